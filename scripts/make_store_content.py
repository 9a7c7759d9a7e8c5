#!/usr/bin/env python3
"""Writes the object templates of the store's counters, cupboards, cooking machines,
decorations, money and payment screens into content/_Prefabs, and the two checkout
counters into the game scene.

The spot grids of a cupboard are many small objects laid out by rule, so they are made
here rather than by hand. Run from the project root:  python3 scripts/make_store_content.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
PREFABS = os.path.join(ROOT, "content", "_Prefabs")
SCENE = os.path.join(ROOT, "content", "Scenes", "Game.json")


def write(rel, data):
    path = os.path.join(PREFABS, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def r3(v):
    return [round(x, 4) for x in v]


def box(name, pos, scale, color, layer=None, collider=False, rot=None, mesh="Box"):
    o = {"name": name, "position": r3(pos), "scale": r3(scale),
         "components": [{"type": "MeshRenderer", "mesh": mesh, "color": color}]}
    if rot:
        o["rotation"] = r3(rot)
    if layer is not None:
        o["layer"] = layer
    if collider:
        # The collider sits on its own child so that the mesh keeps its scale.
        o["components"].insert(0, {"type": "BoxCollider", "size": [1, 1, 1]})
    return o


def point(name, pos, rot=None):
    o = {"name": name, "position": r3(pos)}
    if rot:
        o["rotation"] = r3(rot)
    return o


# ---- cupboards -------------------------------------------------------------------------
# A placing type is a grid: across x deep x high; the last number is the stacking step in
# metres for the types that stack. Spots fill the front row left to right, then the rows
# behind, then the next layer up, so the first units of a box are the ones in view.
GRIDS = {
    "Default_Front_4x3x1": (4, 3, 1, 0),
    "Front_2x2x3": (2, 2, 3, 0.165),
    "Front_3x2x1": (3, 2, 1, 0),
    "Front_6x2x1": (6, 2, 1, 0),
    "Front_4x2x1": (4, 2, 1, 0),
    "Front_5x1x2": (5, 1, 2, 0.055),
    "Front_5x1x1": (5, 1, 1, 0),
    "Front_7x1x1": (7, 1, 1, 0),
    "Front_7x2x1": (7, 2, 1, 0),
    "Front_5x2": (5, 2, 1, 0),
    "Vehicle_1x1": (1, 1, 1, 0),
}


def spot_grid(kind, width, depth):
    across, deep, high, step = GRIDS[kind]
    usable_w = width - 0.1
    usable_d = depth - 0.1
    spots = []
    for layer in range(high):
        for row in range(deep):
            for col in range(across):
                x = -usable_w / 2 + usable_w * (col + 0.5) / across
                z = usable_d / 2 - usable_d * (row + 0.5) / deep
                spots.append((x, 0.002 + layer * step, z))
    return spots


def shelf_level(cup_path, index, y, width, depth, kinds, board_color, anim=None):
    name = "Shelf%d" % index
    path = "%s/Part/%s" % (cup_path, name) if cup_path else "Part/%s" % name
    placings = []
    for kind in kinds:
        spots = spot_grid(kind, width, depth)
        placings.append({
            "name": kind,
            "components": [{"type": "ShelfPlacing", "PlacingType": kind,
                            "spots": ["%s/Placings/%s/%d" % (path, kind, i) for i in range(len(spots))]}],
            "children": [point(str(i), p) for i, p in enumerate(spots)],
        })
    shelf = {
        "type": "Shelf", "defaultAction": "PUT_ON", "ToOutline": path + "/Board",
        "ShelfPlacings": ["%s/Placings/%s" % (path, k) for k in kinds],
        "productPricePosition": path + "/PricePos",
    }
    if anim:
        shelf["shelfSelectAnim"] = {"object": anim, "component": "RotateShelfSelectAnim"}
    return {
        "name": name, "layer": 6, "position": [0, round(y, 4), 0],
        "components": [shelf],
        "children": [
            # The board and the back of the level answer the focus ray; units in front
            # of them have colliders of their own, so they can still be tapped.
            box("Board", (0, -0.015, 0), (width, 0.03, depth), board_color, layer=6, collider=True),
            {"name": "Back", "layer": 6, "position": r3((0, 0.2, -depth / 2 + 0.01)),
             "components": [{"type": "BoxCollider", "size": r3((width, 0.4, 0.02))}]},
            point("PricePos", (0, -0.015, depth / 2 + 0.012)),
            {"name": "Placings", "children": placings},
        ],
    }


def cupboard(name, furniture_id, width, depth, height, levels, kinds, body, board, door=None, trim=None):
    parts = []
    frame = [
        box("Left", (-width / 2 - 0.02, height / 2, 0), (0.04, height, depth + 0.02), body, collider=True),
        box("Right", (width / 2 + 0.02, height / 2, 0), (0.04, height, depth + 0.02), body, collider=True),
        box("BackPanel", (0, height / 2, -depth / 2 - 0.015), (width + 0.08, height, 0.03), body, collider=True),
        box("Top", (0, height + 0.02, 0), (width + 0.08, 0.04, depth + 0.02), body, collider=True),
        box("Plinth", (0, 0.04, depth / 2 - 0.02), (width, 0.08, 0.04), trim or body),
    ]
    anim_path = "Door" if door else None
    shelves = [shelf_level("", i, y, width, depth, kinds, board, anim_path) for i, y in enumerate(levels)]
    part = {
        "name": "Part",
        "components": [{"type": "ShelvesList", "Shelves": ["Part/Shelf%d" % i for i in range(len(levels))],
                        "ClientPosition": "Part/ClientPos"}],
        "children": shelves + [point("ClientPos", (0, 0, depth / 2 + 0.55), (0, 180, 0))],
    }
    children = [{"name": "Frame", "children": frame}, part]
    components = [dict({"type": "Cupboard", "furnitureData": furniture_id, "ShelvesParts": ["Part"]},
                       **placing_fields(FLOOR))]
    children += placing_parts(width + 0.08, depth + 0.03, height, (0, 0.003, -0.01), "Frame/BackPanel",
                              frame_handles(width, depth, height))
    if door:
        # The glass door swings open towards the customer while a shelf is in focus.
        children.append({
            "name": "Door",
            "components": [{"type": "RotateShelfSelectAnim", "pivot": "Door/Pivot", "duration": 0.3,
                            "defaultLocalEulerAngles": [0, 0, 0], "openLocalEulerAngles": [0, -105, 0]}],
            "children": [{"name": "Pivot", "position": r3((-width / 2, 0, depth / 2 + 0.03)), "children": [
                box("Glass", (width / 2, height / 2, 0), (width, height - 0.1, 0.015), door),
                box("Handle", (width - 0.06, height / 2, 0.03), (0.025, 0.5, 0.025), "#bdc3c7"),
                box("FrameTop", (width / 2, height - 0.06, 0), (width, 0.04, 0.03), body),
                box("FrameBottom", (width / 2, 0.06, 0), (width, 0.04, 0.03), body),
            ]}],
        })
        children.append(box("Light", (0, height - 0.03, depth / 2 - 0.05), (width - 0.05, 0.015, 0.04), "#fdfefe"))
    return {"name": name, "components": components, "children": children}


SHELF_KINDS = ["Default_Front_4x3x1", "Front_4x2x1", "Front_3x2x1", "Front_2x2x3", "Front_6x2x1",
               "Front_7x1x1", "Front_5x1x1", "Front_7x2x1", "Front_5x2"]
FRIDGE_KINDS = ["Front_6x2x1", "Front_7x2x1", "Front_4x2x1", "Front_5x2", "Front_3x2x1"]
FREEZER_KINDS = ["Front_4x2x1", "Front_5x1x2", "Front_5x2"]


def make_cupboards():
    write("Furniture/Shelf", cupboard("Shelf", 200, 1.2, 0.45, 2.0, [0.12, 0.62, 1.12, 1.62], SHELF_KINDS,
                                      "#d0d3d4", "#f2f3f4", trim="#2e4053"))
    write("Furniture/Fridge", cupboard("Fridge", 201, 0.9, 0.55, 2.0, [0.15, 0.6, 1.05, 1.5], FRIDGE_KINDS,
                                       "#fbfcfc", "#d6eaf8", door="#aed6f12e", trim="#1b4f72"))
    write("Furniture/Freezer", cupboard("Freezer", 202, 0.9, 0.55, 1.7, [0.15, 0.6, 1.05], FREEZER_KINDS,
                                        "#d4e6f1", "#ebf5fb", door="#d6eaf838", trim="#154360"))


# ---- placing furniture -----------------------------------------------------------------
# Every piece carries what placing it needs: the layers it may stand on, its footprint
# shown while it is placed, a sign shown where it cannot stand, and a handle (a child on
# the interactable layer) that a long press moves it by. Layers go by number (11 floor,
# 12 wall, 20 flat surface, 21 ceiling), so the templates need no names from the scene.
FLOOR, WALL, FLAT, CEILING = 11, 12, 20, 21
HINT_COLOR = "#ffffff66"
TIP_COLOR = "#e74c3c"


def placing_fields(layer, spaces=None):
    fields = {"AllowedPlacing": [layer], "PlacingHintRenderers": ["PlacingHint"], "placingAreaTip": "PlacingTip"}
    if spaces:
        fields["allowedSpaces"] = spaces
    return fields


def collider(name, pos, size):
    return {"name": name, "layer": 6, "position": r3(pos), "components": [{"type": "BoxCollider", "size": r3(size)}]}


def placing_parts(width, depth, top, hint_pos, outline, handles, hint_size=None, tip_below=False):
    """The footprint hint, the can't-place sign and the move handle of a piece whose top
    (bottom, for a ceiling piece) is at `top`. The sign hangs above the piece (below a
    ceiling piece), small enough to stay inside its width and depth."""
    hint = {"name": "PlacingHint", "active": False, "position": r3(hint_pos),
            "scale": r3(hint_size or (width, 0.004, depth)),
            "components": [{"type": "MeshRenderer", "mesh": "Box", "color": HINT_COLOR, "castShadows": False}]}
    size = min(0.22, width * 0.8, max(depth, 0.05) * 4)
    tip = {"name": "PlacingTip", "active": False,
           "position": r3((0, top - 0.3 if tip_below else top + 0.3, 0)),
           "children": [box("Bar1", (0, 0, 0), (size, size * 0.22, 0.02), TIP_COLOR, rot=(0, 0, 45)),
                        box("Bar2", (0, 0, 0), (size, size * 0.22, 0.02), TIP_COLOR, rot=(0, 0, -45))]}
    handle = {"name": "MoveHandle", "layer": 6,
              "components": [{"type": "FurnitureReplaceHelper", "defaultAction": "MOVE", "ToOutline": outline}],
              "children": handles}
    return [hint, tip, handle]


def frame_handles(width, depth, height):
    # Just outside the frame's own panels, so the focus finds the handle before them.
    return [collider("Left", (-width / 2 - 0.02, height / 2, 0.0025), (0.05, height + 0.01, depth + 0.035)),
            collider("Right", (width / 2 + 0.02, height / 2, 0.0025), (0.05, height + 0.01, depth + 0.035)),
            collider("Top", (0, height + 0.02, 0), (width + 0.09, 0.05, depth + 0.035))]


# Cooking machines: a steel counter with its cooking surface on top (one shelf of raw
# units); they stand only in a kitchen. The front carries the two lamps (working, ready)
# and the countdown; while the machine holds food a tap area just outside its body takes
# the taps, leaving the cooking surface free for more units from a box.
LAMP_OFF, LAMP_WORKING, LAMP_READY = "#2c3e50", "#f39c12", "#2ecc71"


def lamp_material(color, glow=None):
    m = {"color": color}
    if glow:
        m["emission"] = glow
    return m


def cooking_parts(width, depth, height):
    front = depth / 2 + 0.012
    lamps = {"name": "Lamps",
             "components": [{"type": "CookingMachineWorkingStatusLights",
                             "disabledMaterial": lamp_material(LAMP_OFF),
                             "workingMaterial": lamp_material(LAMP_WORKING, "#7a4a08"),
                             "readyMaterial": lamp_material(LAMP_READY, "#176b3a"),
                             "workingRenderer": "Lamps/Working", "readyRenderer": "Lamps/Ready"}],
             "children": [box("Working", (width / 2 - 0.17, 0.78, front), (0.05, 0.05, 0.02), LAMP_OFF, mesh="Sphere"),
                          box("Ready", (width / 2 - 0.09, 0.78, front), (0.05, 0.05, 0.02), LAMP_OFF, mesh="Sphere")]}
    timer = {"name": "Timer", "position": r3((-width / 2 + 0.2, 0.78, front)),
             "components": [{"type": "TextLabel3D", "text": "--:--", "size": 0.07, "color": "#ff5e3a",
                             "background": True, "backgroundColor": [0.05, 0.05, 0.05, 0.85]}]}
    checker = {"name": "Checker", "layer": 6, "position": r3((0, (height - 0.04) / 2, 0)),
               "components": [{"type": "BoxCollider", "size": r3((width + 0.03, height - 0.04, depth + 0.03))},
                              {"type": "CookingMachineInteractionChecker", "defaultAction": "START_COOKING",
                               "ToOutline": "Frame/Body"}]}
    return [lamps, timer, checker]


def machine(name, furniture_id, width, depth, kinds, body, surface, details, anim):
    height = 0.9
    frame = [box("Body", (0, height / 2, 0), (width, height, depth), body, collider=True),
             box("Rim", (0, height - 0.01, 0), (width + 0.02, 0.02, depth + 0.02), "#bdc3c7")] + details
    level = shelf_level("", 0, height + 0.015, width - 0.1, depth - 0.12, kinds, surface)
    level["components"][0]["acceptOnlyCookingShopProduct"] = True
    part = {"name": "Part",
            "components": [{"type": "ShelvesList", "Shelves": ["Part/Shelf0"], "ClientPosition": "Part/ClientPos"}],
            "children": [level, point("ClientPos", (0, 0, depth / 2 + 0.55), (0, 180, 0))]}
    handles = [collider("Front", (0, height / 2, depth / 2 + 0.003), (width + 0.01, height - 0.04, 0.01)),
               collider("Back", (0, height / 2, -depth / 2 - 0.003), (width + 0.01, height - 0.04, 0.01)),
               collider("Left", (-width / 2 - 0.003, height / 2, 0), (0.01, height - 0.04, depth + 0.01)),
               collider("Right", (width / 2 + 0.003, height / 2, 0), (0.01, height - 0.04, depth + 0.01))]
    comp = dict({"type": "CookingMachine", "furnitureData": furniture_id, "ShelvesParts": ["Part"],
                 "cookingTime": anim.pop("cookingTime"),
                 "cookingAnim": {"object": "Anim", "component": anim["type"]},
                 "furnitureReplaceHelperCollider": "MoveHandle/Front",
                 "otherColliders": ["MoveHandle/Back", "MoveHandle/Left", "MoveHandle/Right"],
                 "cookingMachineInteractionChecker": "Checker", "statusLights": ["Lamps"], "timerText": "Timer"},
                **placing_fields(FLOOR, ["Kitchen"]))
    anim_object = {"name": "Anim", "components": [anim]}
    extra = anim_object.pop("children", None)
    return {"name": name, "components": [comp],
            "children": [{"name": "Frame", "children": frame}, part] + cooking_parts(width, depth, height) +
                        [anim_object] + (extra or []) +
                        placing_parts(width, depth, height + 0.1, (0, 0.003, 0), "Frame/Body", handles)}


def vehicle_spot():
    width, depth = 2.6, 4.4
    level = shelf_level("", 0, 0.06, width, depth, ["Vehicle_1x1"], "#5d6d7e")
    part = {"name": "Part",
            "components": [{"type": "ShelvesList", "Shelves": ["Part/Shelf0"], "ClientPosition": "Part/ClientPos"}],
            "children": [level, point("ClientPos", (width / 2 + 0.6, 0, 0), (0, -90, 0))]}
    frame = [box("Base", (0, 0.02, 0), (width, 0.04, depth), "#34495e", collider=True),
             box("StripeLeft", (-width / 2 + 0.06, 0.047, 0), (0.06, 0.004, depth - 0.1), "#f4d03f"),
             box("StripeRight", (width / 2 - 0.06, 0.047, 0), (0.06, 0.004, depth - 0.1), "#f4d03f"),
             box("Sign", (0, 0.6, -depth / 2 + 0.05), (0.8, 0.5, 0.04), "#2e86c1", collider=True),
             box("SignPost", (0, 0.2, -depth / 2 + 0.05), (0.06, 0.4, 0.06), "#7f8c8d")]
    handles = [collider("Sign", (0, 0.6, -depth / 2 + 0.05), (0.81, 0.51, 0.05)),
               collider("Edge", (0, 0.045, depth / 2 - 0.02), (width + 0.01, 0.05, 0.05))]
    comp = dict({"type": "Cupboard", "furnitureData": 206, "ShelvesParts": ["Part"]}, **placing_fields(FLOOR))
    return {"name": "VehicleSpot", "components": [comp],
            "children": [{"name": "Frame", "children": frame}, part] +
                        placing_parts(width, depth, 0.9, (0, 0.002, 0), "Frame/Base", handles)}


# Decorations: a model whose parts answer the focus (interactable layer), the model's own
# object being the handle.
def decoration(name, furniture_id, layer, parts, outline, width, depth, top, hint_pos, hint_size=None,
               tip_below=False):
    hint, tip, _ = placing_parts(width, depth, top, hint_pos, outline, [], hint_size, tip_below)
    model = {"name": "Model", "layer": 6,
             "components": [{"type": "FurnitureReplaceHelper", "defaultAction": "MOVE", "ToOutline": outline}],
             "children": parts}
    comp = dict({"type": "DecorationFurniture", "furnitureData": furniture_id}, **placing_fields(layer))
    return {"name": name, "components": [comp], "children": [model, hint, tip]}


def part(name, pos, scale, color, mesh="Box", rot=None, solid=True):
    o = box(name, pos, scale, color, layer=6, collider=solid, rot=rot, mesh=mesh)
    if solid and mesh == "Cylinder":
        o["components"][0]["size"] = [1, 2, 1]  # the cylinder mesh is two units tall
    return o


def make_furniture():
    # The fryer lowers its basket into the oil well, which fills while it works.
    write("Furniture/Fryer", machine("Fryer", 203, 0.8, 0.7, ["Front_3x2x1"], "#95a5a6", "#616a6b", [
        box("OilWell", (0, 0.86, 0.05), (0.6, 0.06, 0.45), "#d4ac0d"),
        box("Panel", (0, 0.6, 0.352), (0.6, 0.2, 0.01), "#2c3e50")], {
            "type": "FrierCookingMachineAnim", "cookingTime": 12, "shelvesContainers": ["Part/Shelf0"],
            "defaultShelvesYPosition": 0.915, "cookingShelvesYPosition": 0.84, "fryoil": "Frame/OilWell",
            "defaultFryoilScale": 0.06}))
    # The griller smokes from under its hood.
    write("Furniture/Griller", machine("Griller", 204, 1.0, 0.7, ["Front_4x2x1"], "#7f8c8d", "#1c2833", [
        box("Hood", (0, 1.5, -0.3), (1.0, 0.12, 0.12), "#aab7b8"),
        box("HoodPost", (0, 1.2, -0.33), (0.06, 0.6, 0.06), "#aab7b8"),
        box("Panel", (0, 0.6, 0.352), (0.7, 0.2, 0.01), "#922b21"),
        {"name": "Smoke", "position": [0, 1.0, 0], "rotation": [-90, 0, 0],
         "components": [{"type": "ParticleSystem", "playOnAwake": False, "startLifetime": 1.6, "startSpeed": 0.5,
                         "startSize": 0.16, "endSizeFactor": 2.2, "startColor": [0.85, 0.85, 0.85, 0.55],
                         "endColor": [0.75, 0.75, 0.75, 0], "emissionRate": 14, "coneAngle": 20}]}], {
            "type": "GrillerCookingMachineAnim", "cookingTime": 15, "smoke": "Frame/Smoke"}))
    # The burger oven's door glows while it bakes.
    write("Furniture/BurgerOven", machine("BurgerOven", 205, 1.0, 0.75, ["Front_4x2x1"], "#a6acaf", "#4d5656", [
        box("Door", (0, 0.45, 0.377), (0.8, 0.55, 0.01), "#17202a"),
        box("Handle", (0, 0.76, 0.39), (0.6, 0.03, 0.03), "#d5d8dc")], {
            "type": "OvenBurgerCookingMachineAnim", "cookingTime": 20, "renderer": "Frame/Door",
            "notWorkingMaterial": {"color": "#17202a"},
            "workingMaterial": {"color": "#d35400", "emission": "#6e2c00"}}))
    write("Furniture/VehicleSpot", vehicle_spot())

    # Floor: a potted plant, a bench, a rug, a floor lamp.
    write("Decorations/Plant", decoration("Plant", 300, FLOOR, [
        part("Pot", (0, 0.2, 0), (0.36, 0.2, 0.36), "#a04000", mesh="Cylinder"),
        part("Soil", (0, 0.395, 0), (0.32, 0.005, 0.32), "#4a235a", mesh="Cylinder", solid=False),
        part("Leaves", (0, 0.75, 0), (0.55, 0.65, 0.55), "#1e8449", mesh="Sphere"),
        part("Top", (0.05, 1.05, 0.02), (0.32, 0.32, 0.32), "#27ae60", mesh="Sphere", solid=False),
    ], "Model/Leaves", 0.55, 0.55, 1.2, (0, 0.003, 0)))
    write("Decorations/Bench", decoration("Bench", 301, FLOOR, [
        part("Seat", (0, 0.43, 0), (1.4, 0.05, 0.42), "#a0522d"),
        part("Back", (0, 0.7, -0.19), (1.4, 0.3, 0.04), "#a0522d"),
        part("LegLeft", (-0.62, 0.2, 0), (0.06, 0.4, 0.38), "#2c3e50"),
        part("LegRight", (0.62, 0.2, 0), (0.06, 0.4, 0.38), "#2c3e50"),
    ], "Model/Seat", 1.4, 0.42, 0.85, (0, 0.003, 0)))
    write("Decorations/Rug", decoration("Rug", 303, FLOOR, [
        part("Cloth", (0, 0.006, 0), (1.6, 0.012, 1.0), "#884ea0"),
        part("Border", (0, 0.0125, 0), (1.4, 0.002, 0.8), "#d7bde2", solid=False),
    ], "Model/Cloth", 1.6, 1.0, 0.02, (0, 0.0135, 0)))
    write("Decorations/FloorLamp", decoration("FloorLamp", 304, FLOOR, [
        part("Foot", (0, 0.02, 0), (0.34, 0.02, 0.34), "#1c2833", mesh="Cylinder"),
        part("Pole", (0, 0.8, 0), (0.04, 0.78, 0.04), "#1c2833", mesh="Cylinder"),
        part("Shade", (0, 1.62, 0), (0.42, 0.14, 0.42), "#f9e79f", mesh="Cylinder"),
    ], "Model/Shade", 0.42, 0.42, 1.76, (0, 0.003, 0)))

    # Walls: the back of the model lies at z = 0 - depth / 2 and faces the wall.
    write("Decorations/Poster", decoration("Poster", 302, WALL, [
        part("Board", (0, 0, 0), (0.6, 0.85, 0.02), "#f8f9f9"),
        part("Print", (0, 0.05, 0.011), (0.5, 0.6, 0.002), "#e67e22", solid=False),
        part("Title", (0, -0.33, 0.011), (0.5, 0.08, 0.002), "#1f618d", solid=False),
    ], "Model/Board", 0.6, 0.02, 0.45, (0, 0, -0.008), hint_size=(0.64, 0.89, 0.004)))
    write("Decorations/WallClock", decoration("WallClock", 305, WALL, [
        part("Face", (0, 0, 0), (0.4, 0.015, 0.4), "#fdfefe", mesh="Cylinder", rot=(90, 0, 0)),
        part("Rim", (0, 0, -0.004), (0.44, 0.011, 0.44), "#17202a", mesh="Cylinder", rot=(90, 0, 0), solid=False),
        part("Hour", (0.0, 0.05, 0.017), (0.02, 0.1, 0.004), "#17202a", solid=False),
        part("Minute", (0.06, 0.0, 0.017), (0.14, 0.015, 0.004), "#17202a", solid=False),
    ], "Model/Face", 0.44, 0.03, 0.22, (0, 0, -0.012), hint_size=(0.46, 0.46, 0.004)))

    # A flat surface (the computer desk, say): a vase of flowers.
    write("Decorations/Vase", decoration("Vase", 306, FLAT, [
        part("Body", (0, 0.12, 0), (0.14, 0.12, 0.14), "#2874a6", mesh="Cylinder"),
        part("Flowers", (0, 0.32, 0), (0.22, 0.16, 0.22), "#ec7063", mesh="Sphere", solid=False),
    ], "Model/Body", 0.22, 0.22, 0.4, (0, 0.003, 0), hint_size=(0.2, 0.004, 0.2)))
    # The ceiling: a lamp hanging from its canopy. The pivot is the canopy's underside,
    # so the lamp settles just under the ceiling; the canopy itself has no collider.
    write("Decorations/HangingLamp", decoration("HangingLamp", 307, CEILING, [
        part("Canopy", (0, 0.01, 0), (0.16, 0.01, 0.16), "#1c2833", mesh="Cylinder", solid=False),
        part("Cord", (0, -0.3, 0), (0.015, 0.29, 0.015), "#1c2833", mesh="Cylinder"),
        part("Shade", (0, -0.66, 0), (0.45, 0.08, 0.45), "#f5b041", mesh="Cylinder"),
        part("Bulb", (0, -0.74, 0), (0.12, 0.1, 0.12), "#fef9e7", mesh="Sphere", solid=False),
    ], "Model/Shade", 0.45, 0.45, -0.8, (0, -0.006, 0), hint_size=(0.2, 0.004, 0.2), tip_below=True))


# ---- product units ---------------------------------------------------------------------
# A unit is a coloured box or cylinder; a label band (and a cap on a bottle) makes it read
# as a packet, a can or a bottle on the shelf.

def luminance(hex_color):
    r, g, b = (int(hex_color[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def dress_products():
    folder = os.path.join(PREFABS, "Products")
    for file in sorted(os.listdir(folder)):
        path = os.path.join(folder, file)
        with open(path, encoding="utf-8") as f:
            unit = json.load(f)
        children = [c for c in unit["children"] if c["name"] not in ("Label", "Cap")]
        model = next(c for c in children if c["name"] == "Model")
        renderer = next(c for c in model["components"] if c["type"] == "MeshRenderer")
        w, h, d = model["scale"]
        band = "#fdfefe" if luminance(renderer["color"]) < 0.6 else "#34495e"
        children.append(box("Label", (0, h * 0.55, 0), (w * 1.03, h * 0.32, d * 1.03), band, layer=6,
                            mesh=renderer["mesh"]))
        if renderer["mesh"] == "Cylinder" and h / w > 2.5:
            children.append(box("Cap", (0, h + 0.008, 0), (w * 0.45, 0.016, w * 0.45), "#2c3e50", layer=6,
                                mesh="Cylinder"))
        unit["children"] = children
        with open(path, "w", encoding="utf-8") as f:
            json.dump(unit, f, indent=1, ensure_ascii=False)
            f.write("\n")


# ---- money -----------------------------------------------------------------------------

def payment(name, kind, model_children, collider):
    return {
        "name": name, "layer": 6,
        "components": [{"type": "BoxCollider", "size": collider},
                       {"type": "PaymentObject", "PaymentType": kind, "CanInteract": False}],
        "children": [{"name": "Model", "layer": 6,
                      "components": [{"type": "Outline", "enabled": False, "color": [1, 0.84, 0, 1], "width": 5}],
                      "children": model_children}],
    }


def make_money():
    write("Money/Cash", payment("Cash", "Cash", [
        box("Notes", (0, 0, 0), (0.15, 0.02, 0.07), "#58d68d", layer=6),
        box("Band", (0, 0, 0), (0.03, 0.024, 0.072), "#f7f9f9", layer=6),
    ], [0.3, 0.2, 0.3]))
    for look, color, stripe in (("Blue", "#2874a6", "#f4d03f"), ("Gold", "#d4ac0d", "#1c2833")):
        write("Money/Card_" + look, payment("Card_" + look, "Card", [
            box("Card", (0, 0, 0), (0.085, 0.004, 0.054), color, layer=6),
            box("Chip", (-0.022, 0.003, 0.005), (0.014, 0.002, 0.011), stripe, layer=6),
        ], [0.25, 0.2, 0.25]))
    write("Money/Coin_Copper", {"name": "Coin", "children": [
        box("Model", (0, 0, 0), (0.03, 0.004, 0.03), "#ca6f1e", mesh="Cylinder")]})
    write("Money/Coin_Silver", {"name": "Coin", "children": [
        box("Model", (0, 0, 0), (0.034, 0.004, 0.034), "#bfc9ca", mesh="Cylinder")]})
    write("Money/Note", {"name": "Note", "children": [
        box("Model", (0, 0, 0), (0.15, 0.003, 0.07), "#52be80")]})


# ---- the checkout counter --------------------------------------------------------------

def label(name, pos, text, size, color, background=True):
    return {"name": name, "position": r3(pos),
            "components": [{"type": "TextLabel3D", "text": text, "size": size, "color": color,
                            "background": background}]}


def caption(name, pos, key, size):
    o = label(name, pos, "", size, "#d5dbdb", background=False)
    o["components"].append({"type": "LocalizedText", "key": key, "upperCase": True})
    return o


def checkout_tree():
    # Customers stand on the -x side, the cashier on the +x side; the belt runs along z.
    belt_spots = [point(str(i), (-0.1, 0.912, z)) for i, z in enumerate((-0.95, -0.72, -0.49, -0.26, -0.03))]
    tick = {"name": "PaymentCorrect", "position": [-0.35, 1.7, 0.3], "scale": [0, 0, 0], "active": False,
            "children": [box("Short", (-0.9, -0.4, 0), (0.5, 1.4, 0.5), "#2ecc71", rot=(0, 90, 40)),
                         box("Long", (0.5, 0.4, 0), (0.5, 2.8, 0.5), "#2ecc71", rot=(0, 90, -35))]}
    # The labels are found by their names under the view.
    # The amounts hang above the counter, at the seated player's eye level, so the payment
    # screens below them leave them in view.
    cash_view = {"name": "CashView", "position": [-0.35, 1.55, 0.3], "active": False,
                 "components": [{"type": "ChangeLabels"}],
                 "children": [
                     caption("ReceivedCaption", (0, 0.40, -0.34), "UI_CASH_RECEIVED", 0.032),
                     label("Received", (0, 0.33, -0.34), "0.00", 0.06, "#fdfefe"),
                     caption("ChangeCaption", (0, 0.40, 0), "UI_CHANGE_DUE", 0.032),
                     label("Change", (0, 0.33, 0), "0.00", 0.06, "#f7dc6f"),
                     caption("GivingCaption", (0, 0.40, 0.34), "UI_CHANGE_GIVEN", 0.032),
                     label("Giving", (0, 0.33, 0.34), "0.00", 0.06, "#ff0000"),
                 ]}
    terminal = {"name": "Terminal", "position": [0.18, 0.9, 0.45], "rotation": [0, 0, -10], "children": [
        box("Body", (0, 0.035, 0), (0.11, 0.07, 0.16), "#1c2833", layer=6),
        box("Keys", (0.0, 0.071, 0.02), (0.08, 0.004, 0.09), "#566573", layer=6),
        box("Screen", (0.0, 0.071, -0.05), (0.08, 0.005, 0.04), "#17202a", layer=6),
    ]}
    card_view = {"name": "CardView", "position": [0.18, 0.9, 0.45], "active": False, "children": [
        box("Glow", (0.0, 0.077, -0.05), (0.078, 0.003, 0.038), "#58d68d"),
        label("Value", (0.0, 0.32, -0.05), "", 0.045, "#58d68d"),
    ]}
    children = [
        box("Body", (0, 0.42, 0), (0.8, 0.84, 2.4), "#34495e", layer=6),
        box("Top", (0, 0.87, 0), (0.86, 0.06, 2.46), "#d5d8dc", layer=6),
        box("Belt", (-0.05, 0.905, -0.25), (0.5, 0.012, 1.6), "#1c2833", layer=6),
        box("Scanner", (-0.05, 0.93, 0.75), (0.3, 0.04, 0.25), "#566573", layer=6),
        box("ScannerGlass", (-0.05, 0.952, 0.75), (0.2, 0.004, 0.15), "#e74c3c", layer=6),
        box("RegisterBase", (0.2, 0.97, 0.95), (0.32, 0.12, 0.3), "#2c3e50", layer=6),
        box("RegisterScreen", (0.22, 1.17, 0.95), (0.04, 0.22, 0.3), "#5dade2", layer=6, rot=(0, 0, -15)),
        box("Drawer", (0.25, 0.93, 1.0), (0.2, 0.05, 0.22), "#1b2631", layer=6),
        box("Bag", (-0.05, 0.95, 1.05), (0.28, 0.1, 0.22), "#f5f5dc", layer=6),
        box("ChangeTray", (-0.22, 0.902, 0.55), (0.3, 0.006, 0.3), "#7f8c8d", layer=6),
        label("Display", (-0.35, 2.1, 0.3), "$0.00", 0.08, "#7dcea0"),
        terminal, card_view, cash_view, tick,
        point("CardPos", (0.18, 0.982, 0.43)),
        point("ChangeSpawn", (0.25, 0.96, 0.95)),
        point("ChangePoint", (-0.22, 0.91, 0.55)),
        point("PlayerPosition", (1.0, 0, 0.3), (0, -90, 0)),
        point("WorkerPosition", (1.0, 0, 0.3), (0, -90, 0)),
        point("PlayerLeftPosition", (1.9, 0, 0.3), (0, -90, 0)),
        point("ClientPosition", (-1.0, 0, 0), (0, 90, 0)),
        {"name": "Products", "children": belt_spots},
        {"name": "Queue", "children": [point(str(i), (-1.0, 0, -1.0 * i), (0, 90, 0)) for i in range(5)]},
    ]
    return children


def checkout_fields(prefix):
    p = prefix + "/" if prefix else ""
    return {
        "type": "Checkout",
        "ToOutline": p + "Body",
        "Collider": {"object": prefix or ".", "component": "BoxCollider"},
        "PlayerPosition": p + "PlayerPosition",
        "WorkerPosition": p + "WorkerPosition",
        "PlayerLeftPosition": p + "PlayerLeftPosition",
        "ClientPosition": p + "ClientPosition",
        "queuePositions": [p + "Queue/%d" % i for i in range(5)],
        "productPositions": [p + "Products/%d" % i for i in range(5)],
        "CheckoutBag": p + "Bag",
        "CheckoutAction": {"actionType": "USE", "actionName": "ACTION_CHECKOUT"},
        "LeaveAction": {"actionType": "LEAVE", "actionName": "ACTION_LEAVE"},
        "toPayAmount": p + "Display",
        "changeSpawnPoint": p + "ChangeSpawn",
        "changePoint": p + "ChangePoint",
        "CashPaymentView": p + "CashView",
        "PaymentCorrect": p + "PaymentCorrect",
        "CardPaymentView": p + "CardView",
        "TerminalValue": p + "CardView/Value",
        "CardPos": p + "CardPos",
    }


def make_checkout():
    write("Store/Checkout", {
        "name": "Checkout", "layer": 6,
        "components": [{"type": "BoxCollider", "center": [0, 0.45, 0], "size": [0.8, 0.9, 2.4]},
                       checkout_fields("")],
        "children": checkout_tree(),
    })


def scene_checkout(name, position):
    """A counter of the game scene: the template's references name its own parts from the
    copy's root, wherever it stands."""
    return {"name": name, "template": "_Prefabs/Store/Checkout", "position": position}


def patch_scene():
    with open(SCENE, encoding="utf-8") as f:
        scene = json.load(f)

    def find(o, name):
        if o.get("name") == name:
            return o
        for c in o.get("children", []):
            r = find(c, name)
            if r:
                return r
        return None

    store = next(o for o in scene["objects"] if o["name"] == "Store")
    checkouts = find(store, "Checkouts")
    checkouts["children"] = [scene_checkout("Checkout", [3.6, 0, 3.0]), scene_checkout("Checkout2", [3.6, 0, -0.6])]

    env = find(next(o for o in scene["objects"] if o["name"] == "Managers"), "Environment")
    env_fields = env["components"][0]
    env_fields["CashTemplate"] = "_Prefabs/Money/Cash"
    env_fields["CardTemplates"] = ["_Prefabs/Money/Card_Blue", "_Prefabs/Money/Card_Gold"]

    # The sticks' canvas lies under the game's interface: a screen opened over them takes
    # the touches on it and hides them.
    sticks = next(o for o in scene["objects"] if o["name"] == "Canvas")
    sticks["components"][0]["sortingOrder"] = -1

    managers = next(o for o in scene["objects"] if o["name"] == "Managers")
    if not find(managers, "ClientManager"):
        at = [c["name"] for c in managers["children"]].index("TutorialManager")
        managers["children"].insert(at, {"name": "ClientManager", "components": [{"type": "ClientManager"}]})

    with open(SCENE, encoding="utf-8") as f:
        if json.load(f) == scene:
            return
    with open(SCENE, "w", encoding="utf-8") as f:
        json.dump(scene, f, indent=2, ensure_ascii=False)
        f.write("\n")

# ---- payment screens -------------------------------------------------------------------
# Both sit above the bottom message line (which shows their hints) and leave the counter
# with its amounts in view; references name their parts from the screen's own root.

def rect(anchor_min, anchor_max, pivot, size, pos):
    return {"type": "RectTransform", "anchorMin": anchor_min, "anchorMax": anchor_max, "pivot": pivot,
            "sizeDelta": size, "anchoredPosition": pos}


def text(size, color=(1, 1, 1, 1)):
    return {"type": "Text", "fontSize": size, "alignment": "Center", "color": list(color), "raycastTarget": False}


def button(name, size, pos, color, extra, label_comps):
    return {"name": name,
            "components": [rect([0.5, 1], [0.5, 1], [0.5, 1], size, pos),
                           {"type": "Image", "color": color, "raycastTarget": True},
                           {"type": "AnimatedButton"}] + extra,
            "children": [{"name": "Label", "components": [{"type": "RectTransform", "stretch": True}] + label_comps}]}


def screen(name, rect_comp, children, screen_comp):
    return {"name": name,
            "components": [rect_comp, {"type": "Image", "color": [0.08, 0.1, 0.14, 0.9], "raycastTarget": True},
                           {"type": "View", "startVisible": False,
                            "showAnimation": {"fade": True, "scale": True, "startScale": 0.9, "duration": 0.2},
                            "hideAnimation": {"fade": True, "duration": 0.15}},
                           screen_comp],
            "children": children}


COINS = [(1, "Coin_Copper"), (5, "Coin_Copper"), (10, "Coin_Silver"), (25, "Coin_Silver"), (50, "Coin_Silver")]
NOTES = [1, 5, 10, 20, 50]


def make_change_screen():
    children = []
    for i, (cents, model) in enumerate(COINS):
        name = "Coin%d" % cents
        color = [0.79, 0.44, 0.12, 1] if model == "Coin_Copper" else [0.75, 0.79, 0.79, 1]
        children.append(button(name, [184, 86], [-400 + 200 * i, -16], color,
                               [{"type": "ChangeButton", "ChangeVal": cents, "Dollars": False,
                                 "Label": name + "/Label", "MoneyModel": "_Prefabs/Money/" + model}],
                               [text(40, (0.1, 0.1, 0.1, 1))]))
    for i, dollars in enumerate(NOTES):
        name = "Note%d" % dollars
        children.append(button(name, [184, 86], [-400 + 200 * i, -114], [0.32, 0.75, 0.5, 1],
                               [{"type": "ChangeButton", "ChangeVal": dollars, "Dollars": True,
                                 "Label": name + "/Label", "MoneyModel": "_Prefabs/Money/Note"}],
                               [text(40, (0.05, 0.2, 0.1, 1))]))
    children.append(button("ResetButton", [484, 80], [-250, -212], [0.35, 0.38, 0.44, 1],
                           [{"type": "ButtonCall", "calls": ["GiveChangeScreen.ResetChange"]}],
                           [text(36), {"type": "LocalizedText", "key": "UI_RESET"}]))
    children.append(button("ConfirmButton", [484, 80], [250, -212], [0.18, 0.6, 0.32, 1],
                           [{"type": "ButtonCall", "calls": ["GiveChangeScreen.CofirmChange"]}],
                           [text(36), {"type": "LocalizedText", "key": "UI_CONFIRM"}]))
    write("UI/GiveChangeScreen", screen("GiveChangeScreen", rect([0.5, 0], [0.5, 0], [0.5, 0], [1024, 308], [0, 196]),
                                         children, {"type": "GiveChangeScreen"}))


def make_terminal_screen():
    keys = [("1", "NUMBER", 1), ("2", "NUMBER", 2), ("3", "NUMBER", 3),
            ("4", "NUMBER", 4), ("5", "NUMBER", 5), ("6", "NUMBER", 6),
            ("7", "NUMBER", 7), ("8", "NUMBER", 8), ("9", "NUMBER", 9),
            ("Dot", "DOT", 1), ("0", "NUMBER", 0), ("Back", "BACKSPACE", 1)]
    children = [
        {"name": "Title", "components": [rect([0, 1], [1, 1], [0.5, 1], [-40, 46], [0, -12]), text(32, (0.8, 0.85, 0.9, 1)),
                                         {"type": "LocalizedText", "key": "UI_TYPE_AMOUNT"}]},
        {"name": "Display", "components": [rect([0, 1], [1, 1], [0.5, 1], [-40, 84], [0, -62]),
                                           {"type": "Image", "color": [0.05, 0.16, 0.1, 1], "raycastTarget": False}],
         "children": [{"name": "Payment", "components": [{"type": "RectTransform", "stretch": True},
                                                         text(60, (0.35, 0.85, 0.5, 1))]}]},
    ]
    for i, (name, kind, number) in enumerate(keys):
        col, row = i % 3, i // 3
        caption = {"Dot": ".", "Back": "<"}.get(name, "")
        label = [text(48)]
        key = {"name": "Key" + name,
               "components": [rect([0.5, 1], [0.5, 1], [0.5, 1], [150, 82], [-160 + 160 * col, -158 - 90 * row]),
                              {"type": "Image", "color": [0.2, 0.24, 0.3, 1], "raycastTarget": True},
                              {"type": "AnimatedButton"},
                              {"type": "TerminalButton", "Number": number, "ButtonType": kind,
                               "Label": "Key" + name + "/Label"}],
               "children": [{"name": "Label", "components": [{"type": "RectTransform", "stretch": True}] + label}]}
        if caption:
            key["children"][0]["components"][1]["text"] = caption
        children.append(key)
    children.append(button("ConfirmKey", [470, 82], [0, -520], [0.18, 0.6, 0.32, 1],
                           [{"type": "ButtonCall", "calls": ["TerminalScreen.ConfirmPayment"]}],
                           [text(40), {"type": "LocalizedText", "key": "UI_CONFIRM"}]))
    write("UI/TerminalScreen", screen("TerminalScreen", rect([1, 0], [1, 0], [1, 0], [520, 616], [-30, 196]),
                                       children, {"type": "TerminalScreen", "Payment": "Display/Payment"}))



if __name__ == "__main__":
    make_cupboards()
    make_furniture()
    dress_products()
    make_money()
    make_checkout()
    make_change_screen()
    make_terminal_screen()
    patch_scene()
