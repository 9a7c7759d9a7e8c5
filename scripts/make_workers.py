#!/usr/bin/env python3
"""Generates the hired workers' looks: people built from primitives, in the store's uniform.

Each look is an object template under content/_Prefabs/Workers/ (or the folder given with
--out): a walker on a navigation agent, the worker figure with its outline, and a model of
the customers' build (scripts/make_people.py) in a green shirt, a cream apron with a name
badge and a green cap, so a worker never passes for a customer. The model's clips are
idle, walk and the scan-and-book gesture. The output is the same on every run.

    python3 scripts/make_workers.py            # rewrites content/_Prefabs/Workers/
    python3 scripts/make_workers.py --out DIR
"""


from make_people import head, keys, limb, part, swing, walk_clip, write_looks

UNIFORM = "#1f8a4c"
APRON = "#f3ead2"
TROUSERS = "#2b2b2b"
SHOES = "#151515"

LOOKS = [
    # name, skin, hair
    ("Worker_Marta", "#f1c7a5", "#5a3a22"),
    ("Worker_Tomas", "#b07850", "#161008"),
    ("Worker_Ines", "#e8b990", "#c9a45a"),
]


def clips():
    walk = walk_clip()
    idle = {"name": "Idle", "kind": "Keys", "length": 3, "loop": True, "tracks": [
        keys("Torso", [{"t": 0, "pos": [0, 0, 0]}, {"t": 1.5, "pos": [0, 0.012, 0]}, {"t": 3, "pos": [0, 0, 0]}]),
        keys("Head", [{"t": 0, "rot": [0, 0, 0]}, {"t": 1.5, "rot": [0, -6, 0]}, {"t": 3, "rot": [0, 0, 0]}]),
    ]}
    # Reaches over the counter with the scanner hand and brings it back.
    interact = {"name": "Interact", "kind": "Keys", "length": 0.5, "loop": False, "tracks": [
        keys("ArmR", [swing(0, 0), swing(0.25, -70), swing(0.5, -10)]),
        keys("Torso", [swing(0, 0), swing(0.25, 8), swing(0.5, 0)]),
    ]}
    return [idle, walk, interact]


def look(name, skin, hair):
    torso = [
        part("Shirt", [0, 0, 0], mesh="Box", color=UNIFORM, scale=[0.42, 0.55, 0.24]),
        part("Collar", [0, 0.29, 0], mesh="Cylinder", color=skin, scale=[0.12, 0.03, 0.12]),
        part("Apron", [0, -0.06, 0.125], mesh="Box", color=APRON, scale=[0.36, 0.5, 0.02]),
        part("Badge", [0.09, 0.14, 0.14], mesh="Box", color="#ffffff", scale=[0.08, 0.04, 0.01]),
    ]
    h = head(skin, hair, "none")
    h["children"] += [part("Cap", [0, 0.1, 0], mesh="Cylinder", color=UNIFORM, scale=[0.27, 0.04, 0.27]),
                      part("Peak", [0, 0.075, 0.14], mesh="Box", color=UNIFORM, scale=[0.2, 0.015, 0.12])]
    arm_r = limb("ArmR", [0.27, 1.42, 0], 0.58, 0.11, UNIFORM, skin)
    arm_r["children"].append(part("Scanner", [0, -0.6, 0.06], mesh="Box", color="#333333", scale=[0.05, 0.1, 0.08]))
    model = part("Model", [0, 0, 0], [
        part("Torso", [0, 1.17, 0], torso),
        part("Belt", [0, 0.9, 0], mesh="Box", color=TROUSERS, scale=[0.4, 0.14, 0.23]),
        limb("LegL", [-0.1, 0.88, 0], 0.8, 0.15, TROUSERS, SHOES, "Box", [0.14, 0.08, 0.26]),
        limb("LegR", [0.1, 0.88, 0], 0.8, 0.15, TROUSERS, SHOES, "Box", [0.14, 0.08, 0.26]),
        limb("ArmL", [-0.27, 1.42, 0], 0.58, 0.11, UNIFORM, skin),
        arm_r,
        h,
    ])
    model["components"] = [
        {"type": "ClipAnimator", "defaultClip": "Idle", "clips": clips()},
        {"type": "WorkerModel", "_animation": "Model", "_idleAnimationClip": "Idle",
         "_walkingAnimationClip": "Walk", "_interactionAnimationClip": "Interact"},
    ]
    return {
        "name": name,
        "components": [
            {"type": "NavMeshAgent", "speed": 1.6, "angularSpeed": 540, "acceleration": 8, "radius": 0.3,
             "height": 1.8, "stoppingDistance": 0},
            {"type": "WalkingClient", "agentSpeed": 1.4},
            {"type": "Outline", "enabled": False, "color": [0.3, 0.9, 0.5, 1], "width": 3},
            {"type": "WorkerNPC", "_workerModel": "Model"},
        ],
        "children": [model],
    }


def main():
    write_looks(__doc__, "Workers", LOOKS, look)


if __name__ == "__main__":
    main()
