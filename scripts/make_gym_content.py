#!/usr/bin/env python3
"""Writes the gym's object templates into content/_Prefabs/Gym and the gym scene
content/Scenes/Gym.json.

The templates are two machines built from primitives (a power rack with its bar and a
push-up mat, an exercise bike with its towel), each with the points a customer walks up
to and is posed at, its dirt and damage looks and its warning sign; the band table; and
the band a customer wears. The gym does not open in the game, so no machine stands in
the game scene: the gym scene is the game's store (its shell, one counter, its managers,
interface, player and people, taken from Scenes/Game.json) with the machines and the
band table added. Run from the project root:  python3 scripts/make_gym_content.py
"""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_store_content import ROOT, box, collider, point, r3, write  # noqa: E402  (the store's helpers)

GAME = os.path.join(ROOT, "content", "Scenes", "Game.json")
GYM = os.path.join(ROOT, "content", "Scenes", "Gym.json")

FLOOR = 11
HINT_COLOR = "#ffffff66"
TIP_COLOR = "#e74c3c"
STEEL = "#7f8c8d"
DARK = "#2c3e50"


def write_scene(path, data):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def particles(name, pos, color, speed, size, rate, gravity=0.0, lifetime=1.2, cone=40):
    return {"name": name, "position": r3(pos), "rotation": [-90, 0, 0],
            "components": [{"type": "ParticleSystem", "playOnAwake": False, "looping": True,
                            "startLifetime": lifetime, "startSpeed": speed, "startSize": size,
                            "endSizeFactor": 0.6, "startColor": color, "endColor": color[:3] + [0],
                            "gravityModifier": gravity, "emissionRate": rate, "coneAngle": cone,
                            "maxParticles": 60}]}


def warning_sign(top):
    """A yellow diamond with an exclamation mark above the machine, shown while it is dirty
    or broken."""
    return {"name": "Warning", "active": False, "position": r3((0, top + 0.45, 0)), "children": [
        box("Sign", (0, 0, 0), (0.26, 0.26, 0.03), "#f1c40f", rot=(0, 0, 45)),
        box("Rim", (0, 0, -0.001), (0.3, 0.3, 0.025), DARK, rot=(0, 0, 45)),
        {"name": "Mark", "position": [0, 0, 0],
         "components": [{"type": "TextLabel3D", "text": "!", "size": 0.2, "color": "#1b1b1b"}]},
    ]}


def dirt(spots, flies_at):
    """Brown stains on the machine and a few flies circling over it."""
    children = [box("Stain%d" % i, pos, (w, 0.006, d), "#6e4b2a") for i, (pos, w, d) in enumerate(spots)]
    children.append(particles("Flies", flies_at, [0.1, 0.1, 0.1, 1], 0.25, 0.025, 6, lifetime=2.0, cone=80))
    return {"name": "Dirt", "active": False, "children": children}


def damage(parts, sparks_at):
    """Red and white tape over the broken part and sparks from it."""
    children = list(parts)
    children.append(particles("Sparks", sparks_at, [1, 0.62, 0.1, 1], 1.2, 0.03, 14, gravity=0.6,
                              lifetime=0.6, cone=35))
    return {"name": "Damage", "active": False, "children": children}


def placing(width, depth, top):
    hint = {"name": "PlacingHint", "active": False, "position": [0, 0.003, 0], "scale": r3((width, 0.004, depth)),
            "components": [{"type": "MeshRenderer", "mesh": "Box", "color": HINT_COLOR, "castShadows": False}]}
    tip = {"name": "PlacingTip", "active": False, "position": r3((0, top + 0.3, 0)),
           "children": [box("Bar1", (0, 0, 0), (0.22, 0.05, 0.02), TIP_COLOR, rot=(0, 0, 45)),
                        box("Bar2", (0, 0, 0), (0.22, 0.05, 0.02), TIP_COLOR, rot=(0, 0, -45))]}
    return [hint, tip]


def machine(name, product_id, width, depth, height, frame, extra_children, machine_fields, outline,
            accessories):
    """A gym machine: its frame (solid, so people walk round it), an interactable shell just
    outside it that takes the aim and the taps, the placing hint and sign, its points, its
    looks of dirt and damage and its warning sign."""
    comp = {"type": "GymMachine", "furnitureData": product_id, "AllowedPlacing": [FLOOR],
            "PlacingHintRenderers": ["PlacingHint"], "placingAreaTip": "PlacingTip", "ToOutline": outline,
            "UsesCountToBroke": 12, "UsesCountToBeDirty": 6, "additionalAccessories": accessories,
            "warning": "Warning"}
    comp.update(machine_fields)
    effects = [{"type": "GymMachineEffect", "Type": "Dirty", "stateObjects": ["Dirt"],
                "particleSystems": ["Dirt/Flies"]},
               {"type": "GymMachineEffect", "Type": "Broke", "stateObjects": ["Damage"],
                "particleSystems": ["Damage/Sparks"]}]
    shell = {"name": "Shell", "layer": 6, "children": [
        collider("Body", (0, height / 2, 0), (width + 0.04, height + 0.02, depth + 0.04))]}
    return {"name": name, "components": [comp] + effects,
            "children": [{"name": "Frame", "children": frame}, shell] + extra_children +
                        placing(width, depth, height) + [warning_sign(height)]}


def power_rack():
    """Two posts with a bar on their hooks over a platform; beside it a mat for push-ups."""
    width, depth, height = 1.3, 1.0, 1.7
    frame = [
        box("Platform", (0, 0.02, 0), (width, 0.04, depth), "#3d3d3d"),
        box("PostLeft", (-0.58, 0.85, -0.3), (0.07, 1.7, 0.07), STEEL),
        box("PostRight", (0.58, 0.85, -0.3), (0.07, 1.7, 0.07), STEEL),
        box("Crossbar", (0, 1.68, -0.3), (1.23, 0.06, 0.06), STEEL),
        box("HookLeft", (-0.58, 1.3, -0.24), (0.08, 0.03, 0.1), DARK),
        box("HookRight", (0.58, 1.3, -0.24), (0.08, 0.03, 0.1), DARK),
        box("Mat", (0, 0.012, depth / 2 + 0.95), (0.7, 0.02, 1.9), "#2e86c1"),
        {"name": "Solid", "components": [{"type": "BoxCollider", "size": r3((width, 1.7, depth)),
                                          "center": [0, 0.85, 0]}]},
    ]
    bar = {"name": "Barbell", "position": [0, 1.33, -0.22],
           "components": [{"type": "GymMachineAdditionalAccessory", "accessory": "Barbell", "requiredJointId": "HandR",
                           "positionOffset": [-0.27, 0, 0], "rotationOffset": [0, 0, 0]}],
           "children": [
               box("Bar", (0, 0, 0), (0.03, 0.75, 0.03), "#d0d3d4", rot=(0, 0, 90), mesh="Cylinder"),
               box("PlateLeft", (-0.62, 0, 0), (0.26, 0.025, 0.26), "#1b1b1b", rot=(0, 0, 90), mesh="Cylinder"),
               box("PlateRight", (0.62, 0, 0), (0.26, 0.025, 0.26), "#1b1b1b", rot=(0, 0, 90), mesh="Cylinder"),
           ]}
    points = {"name": "Points", "children": [
        point("ApproachLeft", (-1.05, 0, 0.35), (0, 90, 0)),
        point("ApproachRight", (1.05, 0, 0.35), (0, -90, 0)),
        point("Lift", (0, 0.04, 0.05)),
        # Lying face down along the mat: the push-up clip moves the arms only from here.
        point("PushUps", (0, 0.3, depth / 2 + 0.15), (78, 0, 0)),
    ]}
    extra = [bar, points,
             dirt([((-0.25, 0.044, 0.2), 0.22, 0.14), ((0.3, 0.044, -0.1), 0.16, 0.2),
                   ((0.1, 0.024, depth / 2 + 0.5), 0.25, 0.18)], (0, 0.3, 0.1)),
             damage([box("TapeA", (-0.58, 1.0, -0.26), (0.09, 0.5, 0.02), "#e74c3c", rot=(0, 0, 30)),
                     box("TapeB", (-0.58, 1.0, -0.258), (0.09, 0.5, 0.02), "#ecf0f1", rot=(0, 0, -30)),
                     box("LoosePlate", (0.45, 0.17, 0.3), (0.26, 0.025, 0.26), "#1b1b1b", rot=(80, 0, 20),
                         mesh="Cylinder")],
                    (-0.58, 1.3, -0.2))]
    fields = {"MoveToClientPositions": ["Points/ApproachLeft", "Points/ApproachRight"],
              "defaultClientPositionOnTraining": "Points/Lift",
              "clientPositionsPerTrainingType": ["Points/PushUps"], "clientPositionsTrainingTypes": ["PushUps"]}
    return machine("PowerRack", 800, width, depth, height, frame, extra, fields, "Frame/Crossbar", ["Barbell"])


def exercise_bike():
    """A bike on a floor frame with its flywheel in front; a towel hangs on the handlebar."""
    width, depth, height = 0.6, 1.2, 1.15
    frame = [
        box("Base", (0, 0.03, 0), (0.5, 0.06, 1.1), DARK),
        box("Stem", (0, 0.55, 0.38), (0.08, 0.95, 0.08), STEEL, rot=(-12, 0, 0)),
        box("Handlebar", (0, 1.05, 0.46), (0.52, 0.05, 0.05), "#1b1b1b"),
        box("Console", (0, 1.1, 0.4), (0.2, 0.12, 0.04), "#34495e", rot=(-30, 0, 0)),
        box("SeatPost", (0, 0.42, -0.22), (0.07, 0.8, 0.07), STEEL),
        box("Saddle", (0, 0.84, -0.24), (0.22, 0.07, 0.32), "#1b1b1b"),
        box("Flywheel", (0, 0.34, 0.25), (0.46, 0.04, 0.46), "#c0392b", rot=(0, 0, 90), mesh="Cylinder"),
        box("PedalLeft", (-0.16, 0.32, -0.02), (0.1, 0.03, 0.14), "#1b1b1b"),
        box("PedalRight", (0.16, 0.32, -0.02), (0.1, 0.03, 0.14), "#1b1b1b"),
        {"name": "Solid", "components": [{"type": "BoxCollider", "size": r3((width, 1.15, depth)),
                                          "center": [0, 0.575, 0]}]},
    ]
    towel = {"name": "Towel", "position": [0.18, 1.0, 0.46],
             "components": [{"type": "GymMachineAdditionalAccessory", "accessory": "Towel", "requiredJointId": "Head",
                             "positionOffset": [0, -0.13, -0.02], "rotationOffset": [0, 0, 0]}],
             "children": [box("Cloth", (0, 0, 0), (0.44, 0.03, 0.22), "#ecf0f1")]}
    points = {"name": "Points", "children": [
        point("ApproachLeft", (-0.75, 0, -0.15), (0, 90, 0)),
        point("ApproachRight", (0.75, 0, -0.15), (0, -90, 0)),
        point("Ride", (0, -0.06, -0.26)),
    ]}
    extra = [towel, points,
             dirt([((0.02, 0.88, -0.24), 0.12, 0.16), ((-0.12, 0.064, 0.1), 0.16, 0.22)], (0, 1.0, -0.2)),
             damage([box("TapeA", (0, 0.34, 0.25), (0.5, 0.06, 0.02), "#e74c3c", rot=(0, 90, 35)),
                     box("TapeB", (0, 0.34, 0.255), (0.5, 0.06, 0.02), "#ecf0f1", rot=(0, 90, -35)),
                     box("LoosePedal", (0.3, 0.02, -0.3), (0.1, 0.03, 0.14), "#1b1b1b", rot=(0, 40, 0))],
                    (0, 0.4, 0.3))]
    fields = {"MoveToClientPositions": ["Points/ApproachLeft", "Points/ApproachRight"],
              "defaultClientPositionOnTraining": "Points/Ride"}
    return machine("ExerciseBike", 801, width, depth, height, frame, extra, fields, "Frame/Saddle", ["Towel"])


def band_table():
    """A counter with bands laid out on it; customers stand in front of it, facing it."""
    ring = lambda name, x, color: box(name, (x, 0.81, 0.05), (0.1, 0.012, 0.1), color, mesh="Cylinder")
    return {"name": "GymBandTable",
            "components": [{"type": "GymBandTable", "NpcLookPoint": "Look",
                            "NpcMovePoints": ["StandLeft", "StandRight"]}],
            "children": [
                box("Top", (0, 0.78, 0), (1.4, 0.05, 0.6), "#ecf0f1"),
                box("Body", (0, 0.38, -0.05), (1.3, 0.76, 0.45), "#16a085"),
                box("Sign", (0, 1.25, -0.27), (0.9, 0.3, 0.03), "#1abc9c"),
                {"name": "SignText", "position": [0, 1.25, -0.25],
                 "components": [{"type": "TextLabel3D", "text": "GYM", "size": 0.16, "color": "#ffffff"}]},
                ring("BandA", -0.35, "#1abc9c"), ring("BandB", -0.12, "#e67e22"),
                ring("BandC", 0.12, "#9b59b6"), ring("BandD", 0.35, "#1abc9c"),
                {"name": "Solid", "components": [{"type": "BoxCollider", "size": [1.4, 0.8, 0.6],
                                                  "center": [0, 0.4, 0]}]},
                point("Look", (0, 0.9, 0)),
                point("StandLeft", (-0.35, 0, 0.75), (0, 180, 0)),
                point("StandRight", (0.35, 0, 0.75), (0, 180, 0)),
            ]}


def band():
    """The band on a customer's wrist: a ring round the arm with a chip, tapped without aim
    by the player seated at the counter."""
    return {"name": "GymBand", "layer": 6,
            "components": [{"type": "BoxCollider", "size": [0.2, 0.14, 0.2]},
                           {"type": "GymBandObject", "canInteractWithoutAim": True, "needOutline": True,
                            "ToOutline": "Strap", "CanInteract": False}],
            "children": [box("Strap", (0, 0, 0), (0.13, 0.025, 0.13), "#1abc9c", mesh="Cylinder"),
                         box("Chip", (0, 0, 0.066), (0.05, 0.04, 0.012), "#ecf0f1")]}


# ---- the gym scene ----------------------------------------------------------------------
# Of the game's store: the shell (floor, walls, ceiling, lamps, the open sign, the street)
# and the first counter; the computer, the warehouse, the bin and the kitchen stay out.
STORE_PARTS = {"Floor", "FloorTiles", "LampFixture", "CounterLampFixture", "Ceiling", "Walls", "MovableWall",
               "BaseWallPos", "NextMovePos", "DoorPoint", "OpenSign", "Checkouts", "Cupboards", "GymMachines",
               "Decorations", "Outside"}
MANAGERS = {"DataSaver", "GameTimeManager", "PlayerManager", "LocalizationManager", "SoundEngine", "QualityManager",
            "ProductManager", "FurnitureManager", "Environment", "GameManager", "ClientManager", "PlayerInputSystem",
            "InteractionSystem"}


def child(o, name):
    return next(c for c in o.get("children", []) if c["name"] == name)


def gym_scene():
    with open(GAME, encoding="utf-8") as f:
        game = json.load(f)
    objects = {o["name"]: o for o in game["objects"]}

    store = copy.deepcopy(objects["Store"])
    store["children"] = [c for c in store["children"] if c["name"] in STORE_PARTS]
    child(store, "Checkouts")["children"] = [child(child(store, "Checkouts"), "Checkout")]
    child(store, "GymMachines")["children"] = [
        {"name": "PowerRack", "template": "_Prefabs/Gym/PowerRack", "position": [-2.2, 0, -4.9]},
        {"name": "ExerciseBike", "template": "_Prefabs/Gym/ExerciseBike", "position": [1.0, 0, -5.0]},
    ]
    store["children"].append({"name": "GymBandTable", "template": "_Prefabs/Gym/GymBandTable",
                              "position": [-1.2, 0, 0.6]})
    store["components"][0]["GymBandTable"] = "/Store/GymBandTable"

    managers = copy.deepcopy(objects["Managers"])
    managers["children"] = [c for c in managers["children"] if c["name"] in MANAGERS]
    environment = child(managers, "Environment")["components"][0]
    environment["GymBandTemplates"] = ["_Prefabs/Gym/GymBand"]
    managers["children"].append({"name": "GymMachineManager", "components": [{"type": "GymMachineManager"}]})

    people = copy.deepcopy(objects["People"])
    people["children"] = [c for c in people["children"] if c["name"] != "WorkerSpawner"]

    player = copy.deepcopy(objects["Player"])
    # Beside the counter, looking past the band table to the machines at the back.
    player["position"] = [1.8, 0.02, 2.6]
    player["rotation"] = [0, -150, 0]

    return {"layers": game["layers"],
            "objects": [copy.deepcopy(objects["Lights"]), store, copy.deepcopy(objects["BoxSpawner"]), managers,
                        people, copy.deepcopy(objects["UI"]), player, copy.deepcopy(objects["Canvas"])]}


if __name__ == "__main__":
    write("Gym/PowerRack", power_rack())
    write("Gym/ExerciseBike", exercise_bike())
    write("Gym/GymBandTable", band_table())
    write("Gym/GymBand", band())
    write_scene(GYM, gym_scene())
