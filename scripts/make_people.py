#!/usr/bin/env python3
"""Generates the customer looks: people built from primitives, with their clips.

Each look is an object template under content/_Prefabs/People/ (or the folder given with
--out): a walker on a navigation agent, the customer body with its anchors, the talk-to
and job parts every customer carries, and a model of a body, head, arms and legs in the
look's skin, shirt and trouser colours, some with a hat or a backpack. The model's clips
are keyed transforms of its parts, in the order the game plays them by index: walk,
idle, take product, give money, run, push-ups, lift, pedal (the last three the gym's
trainings). The hand and the head are joints a gym machine's part can be put on. The speech bubble template is written
beside them. The output is the same on every run.

    python3 scripts/make_people.py            # rewrites content/_Prefabs/People/
    python3 scripts/make_people.py --out DIR
"""

import argparse
import json
import os

LOOKS = [
    # name, skin, shirt, trousers, shoes, hair, extra
    ("Customer_Anna", "#f1c7a5", "#d9534f", "#2f3e5c", "#3b2a20", "#6b3e1f", "ponytail"),
    ("Customer_Ben", "#c68c5a", "#3a7bd5", "#4a4a4a", "#1e1e1e", "#1d1510", "cap"),
    ("Customer_Chloe", "#8d5a3b", "#f0ad4e", "#5b3a6e", "#2b2b2b", "#120c08", "backpack"),
    ("Customer_Dev", "#e8b990", "#5cb85c", "#6b5233", "#4a3322", "#3a2a1a", "beanie"),
    ("Customer_Emil", "#f5d6c0", "#9b59b6", "#22313f", "#111111", "#d8c27a", "none"),
    ("Customer_Farah", "#b07850", "#1abc9c", "#7f8c8d", "#3d2b1f", "#2a1a10", "hat"),
]

SHOPPING_BAG = "#e8dcc2"


def part(name, position=None, children=None, mesh=None, color=None, scale=None, rotation=None):
    node = {"name": name}
    if position is not None:
        node["position"] = position
    if rotation is not None:
        node["rotation"] = rotation
    if scale is not None:
        node["scale"] = scale
    if mesh is not None:
        node["components"] = [{"type": "MeshRenderer", "mesh": mesh, "color": color}]
    if children:
        node["children"] = children
    return node


def limb(name, at, length, width, color, end_color, end_mesh="Sphere", end_scale=None):
    """A limb hangs from its joint at `at`; turning the joint swings the whole limb."""
    return part(name, at, [
        part("Upper", [0, -length / 2, 0], mesh="Capsule", color=color, scale=[width, length / 2, width]),
        part("End", [0, -length, 0.02], mesh=end_mesh, color=end_color,
             scale=end_scale or [width * 0.95, width * 0.95, width * 0.95]),
    ])


def head(skin, hair, extra):
    children = [
        part("Face", [0, 0, 0], mesh="Sphere", color=skin, scale=[0.24, 0.27, 0.25]),
        part("Hair", [0, 0.05, -0.02], mesh="Sphere", color=hair, scale=[0.25, 0.2, 0.25]),
        part("EyeL", [-0.05, 0.02, 0.115], mesh="Sphere", color="#1b1b1b", scale=[0.035, 0.035, 0.02]),
        part("EyeR", [0.05, 0.02, 0.115], mesh="Sphere", color="#1b1b1b", scale=[0.035, 0.035, 0.02]),
        part("Nose", [0, -0.02, 0.125], mesh="Sphere", color=skin, scale=[0.04, 0.05, 0.04]),
        part("Mouth", [0, -0.075, 0.11], mesh="Box", color="#9a4a44", scale=[0.06, 0.012, 0.01]),
    ]
    if extra == "cap":
        children += [part("Cap", [0, 0.1, 0], mesh="Cylinder", color="#c0392b", scale=[0.27, 0.04, 0.27]),
                     part("Peak", [0, 0.075, 0.14], mesh="Box", color="#c0392b", scale=[0.2, 0.015, 0.12])]
    elif extra == "beanie":
        children.append(part("Beanie", [0, 0.09, 0], mesh="Sphere", color="#e67e22", scale=[0.27, 0.19, 0.27]))
    elif extra == "hat":
        children += [part("Brim", [0, 0.09, 0], mesh="Cylinder", color="#f3e5ab", scale=[0.42, 0.01, 0.42]),
                     part("Crown", [0, 0.15, 0], mesh="Cylinder", color="#f3e5ab", scale=[0.25, 0.06, 0.25])]
    elif extra == "ponytail":
        children.append(part("Ponytail", [0, 0.0, -0.15], mesh="Capsule", color=hair, scale=[0.07, 0.09, 0.07],
                             rotation=[30, 0, 0]))
    return part("Head", [0, 1.6, 0], children)


def joint(joint_id):
    """A point a gym machine's part (a bar, a towel) is put on while its customer trains."""
    return {"type": "StoreClientGymMachineAccessoryJoint", "Id": joint_id}


def keys(path, frames):
    return {"path": path, "keys": frames}


def swing(t, x):
    return {"t": t, "rot": [x, 0, 0]}


def walk_clip():
    """The walk every person of the store shares: legs and arms swing, the body bobs."""
    return {"name": "Walk", "kind": "Keys", "length": 0.9, "loop": True, "tracks": [
        keys("LegL", [swing(0, 25), swing(0.45, -25), swing(0.9, 25)]),
        keys("LegR", [swing(0, -25), swing(0.45, 25), swing(0.9, -25)]),
        keys("ArmL", [swing(0, -20), swing(0.45, 20), swing(0.9, -20)]),
        keys("ArmR", [swing(0, 20), swing(0.45, -20), swing(0.9, 20)]),
        keys("", [{"t": 0, "pos": [0, 0, 0]}, {"t": 0.225, "pos": [0, 0.03, 0]}, {"t": 0.45, "pos": [0, 0, 0]},
                  {"t": 0.675, "pos": [0, 0.03, 0]}, {"t": 0.9, "pos": [0, 0, 0]}]),
    ]}


def clips():
    walk = walk_clip()
    idle = {"name": "Idle", "kind": "Keys", "length": 3, "loop": True, "tracks": [
        keys("Torso", [{"t": 0, "pos": [0, 0, 0]}, {"t": 1.5, "pos": [0, 0.012, 0]}, {"t": 3, "pos": [0, 0, 0]}]),
        keys("ArmL", [{"t": 0, "rot": [0, 0, -4]}, {"t": 1.5, "rot": [0, 0, -7]}, {"t": 3, "rot": [0, 0, -4]}]),
        keys("ArmR", [{"t": 0, "rot": [0, 0, 4]}, {"t": 1.5, "rot": [0, 0, 7]}, {"t": 3, "rot": [0, 0, 4]}]),
        keys("Head", [{"t": 0, "rot": [0, 0, 0]}, {"t": 1.5, "rot": [0, 8, 0]}, {"t": 3, "rot": [0, 0, 0]}]),
    ]}
    take = {"name": "Take", "kind": "Keys", "length": 1.2, "loop": False, "tracks": [
        keys("ArmR", [swing(0, 0), swing(0.4, -85), swing(0.8, -85), swing(1.2, -35)]),
        keys("Torso", [swing(0, 0), swing(0.4, 12), swing(0.8, 12), swing(1.2, 0)]),
        keys("Head", [swing(0, 0), swing(0.4, 15), swing(1.2, 0)]),
    ]}
    give = {"name": "GiveMoney", "kind": "Keys", "length": 0.6, "loop": False, "tracks": [
        keys("ArmR", [swing(0, 0), swing(0.6, -70)]),
        keys("ArmL", [{"t": 0, "rot": [0, 0, 0]}, {"t": 0.6, "rot": [0, 0, -6]}]),
    ]}
    run = {"name": "Run", "kind": "Keys", "length": 0.55, "loop": True, "tracks": [
        keys("LegL", [swing(0, 45), swing(0.275, -45), swing(0.55, 45)]),
        keys("LegR", [swing(0, -45), swing(0.275, 45), swing(0.55, -45)]),
        keys("ArmL", [swing(0, -50), swing(0.275, 50), swing(0.55, -50)]),
        keys("ArmR", [swing(0, 50), swing(0.275, -50), swing(0.55, 50)]),
        keys("", [{"t": 0, "pos": [0, 0, 0]}, {"t": 0.1375, "pos": [0, 0.07, 0]}, {"t": 0.275, "pos": [0, 0, 0]},
                  {"t": 0.4125, "pos": [0, 0.07, 0]}, {"t": 0.55, "pos": [0, 0, 0]}]),
    ]}
    pushups = {"name": "PushUps", "kind": "Keys", "length": 1.4, "loop": True, "tracks": [
        keys("", [{"t": 0, "pos": [0, 0.35, 0.9], "rot": [78, 0, 0]}, {"t": 0.7, "pos": [0, 0.2, 0.9], "rot": [84, 0, 0]},
                  {"t": 1.4, "pos": [0, 0.35, 0.9], "rot": [78, 0, 0]}]),
        keys("ArmL", [swing(0, -80), swing(0.7, -55), swing(1.4, -80)]),
        keys("ArmR", [swing(0, -80), swing(0.7, -55), swing(1.4, -80)]),
    ]}
    lift = {"name": "Lift", "kind": "Keys", "length": 1.6, "loop": True, "tracks": [
        keys("ArmL", [swing(0, -100), swing(0.8, -170), swing(1.6, -100)]),
        keys("ArmR", [swing(0, -100), swing(0.8, -170), swing(1.6, -100)]),
        keys("Head", [swing(0, 0), swing(0.8, -8), swing(1.6, 0)]),
    ]}
    pedal = {"name": "Pedal", "kind": "Keys", "length": 0.8, "loop": True, "tracks": [
        keys("LegL", [swing(0, -75), swing(0.4, -35), swing(0.8, -75)]),
        keys("LegR", [swing(0, -35), swing(0.4, -75), swing(0.8, -35)]),
        keys("ArmL", [swing(0, -60), swing(0.8, -60)]),
        keys("ArmR", [swing(0, -60), swing(0.8, -60)]),
    ]}
    return [walk, idle, take, give, run, pushups, lift, pedal]


def look(name, skin, shirt, trousers, shoes, hair, extra):
    torso_children = [part("Shirt", [0, 0, 0], mesh="Box", color=shirt, scale=[0.42, 0.55, 0.24]),
                      part("Collar", [0, 0.29, 0], mesh="Cylinder", color=skin, scale=[0.12, 0.03, 0.12])]
    if extra == "backpack":
        torso_children.append(part("Backpack", [0, 0.02, -0.19], mesh="Box", color="#34495e", scale=[0.32, 0.4, 0.14]))
    bag = part("ShoppingBag", [0.06, -0.05, 0.1], [
        part("Bag", [0, -0.14, 0], mesh="Box", color=SHOPPING_BAG, scale=[0.26, 0.28, 0.14]),
        part("Handle", [0, 0.02, 0], mesh="Box", color="#b9a77f", scale=[0.16, 0.02, 0.02]),
        part("Goods", [0, -0.08, 0]),
    ])
    arm_r = limb("ArmR", [0.27, 1.42, 0], 0.58, 0.11, shirt, skin)
    hand = part("Hand", [0, -0.62, 0.08])
    hand["components"] = [joint("HandR")]
    arm_r["children"] += [
        hand,
        part("Money", [0, -0.6, 0.12], rotation=[-70, 0, 0]),
        bag,
    ]
    arm_l = limb("ArmL", [-0.27, 1.42, 0], 0.58, 0.11, shirt, skin)
    arm_l["children"].append(part("Wrist", [0, -0.55, 0]))
    model = part("Model", [0, 0, 0], [
        part("Torso", [0, 1.17, 0], torso_children),
        part("Belt", [0, 0.9, 0], mesh="Box", color=trousers, scale=[0.4, 0.14, 0.23]),
        limb("LegL", [-0.1, 0.88, 0], 0.8, 0.15, trousers, shoes, "Box", [0.14, 0.08, 0.26]),
        limb("LegR", [0.1, 0.88, 0], 0.8, 0.15, trousers, shoes, "Box", [0.14, 0.08, 0.26]),
        arm_l,
        arm_r,
        head(skin, hair, extra),
    ])
    model["children"][-1]["components"] = [joint("Head")]
    model["components"] = [
        {"type": "ClipAnimator", "defaultClip": "Idle", "clips": clips()},
        {"type": "ClientModel", "head": "Model/Head", "ShoppingBag": "Model/ArmR/ShoppingBag"},
    ]
    return {
        "name": name,
        "components": [
            {"type": "NavMeshAgent", "speed": 1.6, "angularSpeed": 540, "acceleration": 8, "radius": 0.3,
             "height": 1.8, "stoppingDistance": 0},
            {"type": "WalkingClient", "agentSpeed": 1.4},
            {"type": "StoreClient", "BoughtProductParent": "Model/ArmR/ShoppingBag/Goods",
             "HandProductPos": "Model/ArmR/Hand", "MoneyPos": "Model/ArmR/Money", "InfoPos": "InfoPos",
             "GymBandPos": "Model/ArmL/Wrist", "Pivot": "Model",
             "GymMachineAccessoryJoints": ["Model/ArmR/Hand", "Model/Head"]},
            {"type": "NegotiationsClient"},
            {"type": "JobClient"},
        ],
        "children": [model, part("InfoPos", [0, 2.05, 0])],
    }


BUBBLE = {
    "name": "ClientInfo",
    "components": [
        {"type": "TextLabel3D", "size": 0.13, "background": True, "backgroundColor": [1, 1, 1, 0.85],
         "color": "#202020"},
    ],
}


def write_looks(doc, folder, looks, make_look):
    """Writes one template a look into content/_Prefabs/<folder> (or --out); returns the folder."""
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "content", "_Prefabs", folder))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for entry in looks:
        with open(os.path.join(args.out, entry[0] + ".json"), "w") as f:
            json.dump(make_look(*entry), f, indent=1)
            f.write("\n")
    return args.out


def main():
    out = write_looks(__doc__, "People", LOOKS, look)
    with open(os.path.join(out, "ClientInfo.json"), "w") as f:
        json.dump(BUBBLE, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
