#!/usr/bin/env python3
"""Writes the road vehicles' content: the client cars, the fuel tanker and the car wash's
filler truck as object templates from primitives (content/_Prefabs/Cars), the dirt a
car brings to the wash (content/Textures/Dirt.png), the ways in and out that the pumps,
the cisterns and the washing bay lead their vehicles along (the path children of their
templates), and the scene object that holds the car manager, the spawner, the trucks'
manager, the help lamp in the store and the road's ends.

Ways are laid in world metres for the game scene's forecourt (pumps at z 2, cisterns at
x 17.3) and car wash (the bay at x -21, turned about), and written relative to the object
that owns them. Cars come along the near lane (z 12) from the west and leave by the
lanes of the road's ends. Run from the project root:  python3 scripts/make_car_content.py
"""
import json
import os
import random
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_store_content import ROOT, box, point, r3, write  # noqa: E402  (the store's helpers)

PREFABS = os.path.join(ROOT, "content", "_Prefabs")
VEHICLE_LAYER = 23
# People (on the interactable layer), the player and other vehicles stop a vehicle.
OBSTACLES = [6, 8, VEHICLE_LAYER]
DIRT = "Textures/Dirt.png"
TYRE = "#1c1c1c"
GLASS = "#34495e"
STEEL = "#95a5a6"


def load(rel):
    with open(os.path.join(PREFABS, rel + ".json"), encoding="utf-8") as f:
        return json.load(f)


# ---- the dirt texture ------------------------------------------------------------------

def write_png(path, width, height, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def make_dirt():
    """Light where the paint shows through, brown blotches and splashes low down."""
    size = 64
    rnd = random.Random(7)
    spots = [(rnd.uniform(0, size), rnd.uniform(0, size), rnd.uniform(3, 9)) for _ in range(26)]
    pixels = []
    for y in range(size):
        for x in range(size):
            shade = 1.0
            for sx, sy, r in spots:
                d = ((x - sx) ** 2 + (y - sy) ** 2) ** 0.5
                if d < r:
                    shade = min(shade, 0.35 + 0.5 * d / r)
            # Splashes thicken toward the bottom of the texture (the sills).
            shade *= 1.0 - 0.35 * (y / size) ** 2
            shade *= rnd.uniform(0.92, 1.0)
            pixels += [int(255 * shade), int(225 * shade), int(180 * shade), 255]
    path = os.path.join(ROOT, "content", DIRT)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    write_png(path, size, size, pixels)


# ---- vehicles --------------------------------------------------------------------------

def wheel(name, pos, radius):
    """A tyre with a hub bar, spinning about the axle (x) while the vehicle moves."""
    return {"name": name, "position": r3(pos),
            "components": [{"type": "RotatingObject", "enabled": False, "rotateSpeed": [-540, 0, 0]}],
            "children": [box("Tyre", (0, 0, 0), (radius * 2, 0.13, radius * 2), TYRE, rot=(0, 0, 90), mesh="Cylinder"),
                         box("Hub", (0, 0, 0), (0.27, radius * 1.3, 0.09), STEEL)]}


def vehicle_root(name, kind, length, width, height, speed, fields):
    """The vehicle's object: its path follower, its own component and its body's collider
    on the vehicles' layer; the obstacle box stands ahead of the front bumper."""
    comps = [{"type": "SplineFollower", "follow": False, "followSpeed": speed},
             dict({"type": kind, "moveSpeed": speed, "startCheckObstaclesPoint": "ObstacleCheck",
                   "checkObstaclesBoxSize": [width - 0.2, 1.2, 1.6], "obstaclesMask": OBSTACLES}, **fields),
             {"type": "BoxCollider", "center": [0, height / 2, 0], "size": r3((width, height, length))}]
    return {"name": name, "layer": VEHICLE_LAYER, "components": comps,
            "children": [point("ObstacleCheck", (0, 0.7, length / 2 + 0.95))]}


def filler(side_x, z):
    """The fuel flap on the driver's side with its close-up camera and the nozzle that
    shows in it while the player fuels."""
    return {"name": "Filler", "layer": 6, "position": r3((side_x, 0.82, z)),
            "components": [{"type": "BoxCollider", "size": [0.12, 0.3, 0.3]},
                           {"type": "FuelFiller", "defaultAction": "USE", "CanInteract": False, "ToOutline": "Filler/Flap",
                            "flap": "Filler/Flap", "arrow": "Filler/Arrow", "camera": "Filler/Camera",
                            "pairRenderers": ["Filler/Flap/Lid"], "pairMaterialIndices": [0],
                            "pistolObjects": ["Filler/Nozzle"], "pistolEnds": ["Filler/Nozzle/End"],
                            "pistolLines": ["Filler/Nozzle/Hose"], "pistolFuelTypes": [[700, 701]]}],
            "children": [
                {"name": "Flap", "layer": 6, "position": [-0.02, 0, 0.11],
                 "children": [box("Lid", (0, 0, -0.11), (0.03, 0.2, 0.22), "#ffffff", layer=6)]},
                box("Neck", (0.01, 0, 0), (0.02, 0.12, 0.12), TYRE, layer=6, mesh="Cylinder", rot=(0, 0, 90)),
                {"name": "Arrow", "active": False, "position": [-0.45, 0.45, 0],
                 "children": [box("Head", (0, 0, 0), (0.16, 0.16, 0.16), "#f1c40f", rot=(45, 0, 45))]},
                {"name": "Camera", "active": False, "tag": "MainCamera", "position": [-1.4, 0.5, -0.6],
                 "rotation": [20, 60, 0],
                 "components": [{"type": "Camera", "fieldOfView": 55, "nearClipPlane": 0.05,
                                 "backgroundColor": "#8fb8e0"}]},
                {"name": "Nozzle", "active": False, "position": [-0.12, 0.02, 0], "rotation": [0, 0, -30],
                 "children": [box("Grip", (-0.06, 0, 0), (0.14, 0.05, 0.05), "#27ae60"),
                              box("Spout", (0.04, 0, 0), (0.1, 0.025, 0.025), STEEL),
                              {"name": "End", "position": [-0.13, 0, 0]},
                              {"name": "Hose", "components": [{"type": "LineRenderer", "width": 0.03,
                                                               "color": "#17202a"}]}]}]}


def car(name, length, width, body_h, cabin):
    """A client car: a painted body (the paint slot and the dirt go on it), a cabin of
    glass, four spinning wheels, lights, the fuel flap on the driver's (left) side and the
    point the driver gets out at beside the driver's door."""
    half_l, half_w = length / 2, width / 2
    root = vehicle_root(name, "ClientCar", length, width, body_h + cabin[1] + 0.3, 6,
                        {"getInOutPoint": "GetInOut", "bodyRenderer": "Body", "bodyMaterialIndex": 0,
                         "fuelFiller": "Filler", "dirtTexture": DIRT})
    root["children"] += [
        box("Body", (0, 0.3 + body_h / 2, 0), (width, body_h, length), "#ffffff"),
        box("Cabin", (0, 0.3 + body_h + cabin[1] / 2, cabin[2]), (width - 0.16, cabin[1], cabin[0]), GLASS),
        box("Bumper", (0, 0.38, half_l), (width - 0.1, 0.16, 0.1), "#2d3436"),
        box("RearBumper", (0, 0.38, -half_l), (width - 0.1, 0.16, 0.1), "#2d3436"),
        box("LightL", (-half_w + 0.25, 0.62, half_l + 0.01), (0.3, 0.12, 0.02), "#fdfefe"),
        box("LightR", (half_w - 0.25, 0.62, half_l + 0.01), (0.3, 0.12, 0.02), "#fdfefe"),
        box("TailL", (-half_w + 0.25, 0.62, -half_l - 0.01), (0.3, 0.1, 0.02), "#c0392b"),
        box("TailR", (half_w - 0.25, 0.62, -half_l - 0.01), (0.3, 0.1, 0.02), "#c0392b"),
        wheel("WheelFL", (-half_w + 0.05, 0.32, half_l - 0.75), 0.32),
        wheel("WheelFR", (half_w - 0.05, 0.32, half_l - 0.75), 0.32),
        wheel("WheelRL", (-half_w + 0.05, 0.32, -half_l + 0.75), 0.32),
        wheel("WheelRR", (half_w - 0.05, 0.32, -half_l + 0.75), 0.32),
        filler(-half_w - 0.02, -half_l + 0.9),
        point("GetInOut", (-half_w - 0.55, 0, 0.45)),
    ]
    return root


def truck(name, tank, fields):
    """A delivery truck: a cab in front of a tank (or a box) on six wheels."""
    length, width = 7.0, 2.4
    root = vehicle_root(name, "Tanker", length, width, 3.0, 5, fields)
    root["children"] += [
        box("Chassis", (0, 0.6, 0), (width - 0.2, 0.25, length), "#2d3436"),
        box("Cab", (0, 1.45, length / 2 - 0.9), (width, 1.5, 1.7), "#e67e22"),
        box("Windscreen", (0, 1.75, length / 2 - 0.04), (width - 0.3, 0.6, 0.04), GLASS),
        tank,
        box("LightL", (-0.9, 0.95, length / 2 + 0.01), (0.3, 0.15, 0.02), "#fdfefe"),
        box("LightR", (0.9, 0.95, length / 2 + 0.01), (0.3, 0.15, 0.02), "#fdfefe"),
    ]
    for i, z in enumerate((length / 2 - 1.0, -length / 2 + 2.0, -length / 2 + 0.9)):
        root["children"].append(wheel(f"Wheel{i}L", (-width / 2 + 0.1, 0.45, z), 0.45))
        root["children"].append(wheel(f"Wheel{i}R", (width / 2 - 0.1, 0.45, z), 0.45))
    return root


def make_vehicles():
    write("Cars/ClientCar_Sedan", car("ClientCar_Sedan", 4.3, 1.8, 0.62, (2.2, 0.55, -0.25)))
    write("Cars/ClientCar_Hatchback", car("ClientCar_Hatchback", 3.8, 1.75, 0.66, (2.1, 0.6, -0.45)))
    write("Cars/Tanker", truck("Tanker",
                               box("Tank", (0, 1.65, -0.9), (2.1, 4.8, 2.1), "#ecf0f1", rot=(90, 0, 0),
                                   mesh="Cylinder"), {}))
    write("Cars/FillerTruck", truck("FillerTruck",
                                    box("Tank", (0, 1.55, -0.9), (2.2, 1.7, 4.9), "#3498db"), {}))


# ---- ways in and out -------------------------------------------------------------------

def path(name, points):
    return {"name": name, "components": [{"type": "SplineComputer", "splineType": "CatmullRom", "sampleRate": 8}],
            "children": [point(f"P{i}", (x, 0, z)) for i, (x, z) in enumerate(points)]}


def replace_paths(rel, names, paths):
    data = load(rel)
    data["children"] = [c for c in data["children"] if c.get("name") not in names] + paths
    write(rel, data)


def make_paths():
    # A pump's car stands west of it, nose to the back, the pump on the driver's side; it
    # comes off the near lane and leaves round the back of the forecourt to the east.
    replace_paths("Fuel/GasPump", ("InPath", "OutPath"), [
        path("InPath", [(-60, 10), (-7.6, 10), (-3.1, 9.2), (-1.6, 7), (-1.6, 3.5), (-1.6, 0)]),
        path("OutPath", [(-1.6, 0), (-1.6, -4.5), (0.2, -6.2), (9.4, -6.2), (11, -4.7), (11, 7.5), (12.4, 10),
                         (50, 10)]),
    ])
    pump = load("Fuel/GasPump")
    for c in pump["children"]:
        if c.get("name") == "UsePosition":
            c["position"] = [-0.62, 0, -0.72]
    write("Fuel/GasPump", pump)
    # A tanker stands east of its cistern and leaves the same way, further out.
    replace_paths("Fuel/Cistern", ("TankerIn", "TankerOut"), [
        path("TankerIn", [(-65, 7.3), (-5.3, 7.3), (0.6, 6.6), (2.6, 4.8), (2.6, 2.5), (2.6, 0)]),
        path("TankerOut", [(2.6, 0), (2.6, -5.5), (4.4, -7.8), (11, -7.8), (12.6, -6.2), (12.6, 6), (14, 8.1),
                           (50, 8.1)]),
    ])
    # The bay is turned about: its own +z points away from the road. A car drives through
    # to its centre and out of the back, round to the far lane westward.
    replace_paths("CarWash/WashingBay", ("InPath", "OutPath"), [
        path("InPath", [(27, -9.5), (6, -9.5), (1.5, -8.7), (0, -6.5), (0, -3), (0, 0.8)]),
        path("OutPath", [(0, 0.8), (0, 5.5), (1.5, 7), (6, 7), (7.5, 5.5), (7.5, -7.5), (7.5, -11), (9, -12.5),
                         (27, -12.5)]),
    ])
    # The canopy's posts step out of the cars' lanes beside the pumps.
    forecourt = load("Fuel/Forecourt")
    for c in forecourt["children"]:
        if c.get("name") == "Canopy":
            c["scale"] = [9.8, 0.2, 3]
        elif c.get("name") == "CanopyPostA":
            c["position"] = [-4.6, 1.6, -0.5]
        elif c.get("name") == "CanopyPostB":
            c["position"] = [4.6, 1.6, -0.5]
    write("Fuel/Forecourt", forecourt)


# ---- the scene object ------------------------------------------------------------------

COLORS = ["#c0392b", "#2980b9", "#27ae60", "#f1c40f", "#ecf0f1", "#2c3e50", "#8e44ad", "#d35400"]


def road_end(name, x):
    return {"name": name, "position": [x, 0, 0], "children": [
        box("Road", (0, -0.04, 13.5), (30, 0.1, 6), "#3d3d3d"),
        *[box(f"Stripe{i}", (-12 + 4 * i, 0.012, 13.5), (2, 0.005, 0.15), "#f5f5f5") for i in range(7)]]}


def make_scene_object():
    # On the wall the seated player faces across the store, above the shelves' height.
    lamp = {"name": "HelpLamp", "position": [-5.8, 2.55, 3.0], "children": [
        box("Mount", (-0.17, 0, 0), (0.08, 0.4, 0.4), "#7f8c8d"),
        {"name": "Bulb", "scale": [0.5, 0.5, 0.5],
         "components": [{"type": "MeshRenderer", "mesh": "Sphere", "color": "#404040", "castShadows": False},
                        {"type": "ClientsHelpNeedIndicator", "renderer": "HelpLamp/Bulb",
                         "material": {"color": "#404040", "unlit": True},
                         "enabledColor": "#ff8c1a", "disabledColor": "#404040", "suppliesLeftColor": "#f1c40f"}]}]}
    write("Cars/ClientCars", {
        "name": "ClientCars",
        "components": [
            {"type": "ClientCarManager", "ClientCarSpawner": "Spawner", "BaseSpawnTime": 60, "RandomSpawnTime": 60},
            {"type": "TankersManager", "tankerModel": "_Prefabs/Cars/Tanker",
             "washingStationFillerModel": "_Prefabs/Cars/FillerTruck"}],
        "children": [
            {"name": "Spawner", "components": [
                {"type": "ClientCarSpawner",
                 "carsModels": ["_Prefabs/Cars/ClientCar_Sedan", "_Prefabs/Cars/ClientCar_Hatchback"],
                 "Colors": COLORS, "SpawnParent": "Cars", "SpawnPoint": "SpawnPoint"}]},
            point("SpawnPoint", (-48, 0, 12), (0, 90, 0)),
            {"name": "Cars"},
            lamp,
            road_end("RoadWest", -35),
            road_end("RoadEast", 35),
        ]})


if __name__ == "__main__":
    make_dirt()
    make_vehicles()
    make_paths()
    make_scene_object()
