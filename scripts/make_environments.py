#!/usr/bin/env python3
"""Writes the settings of the gameplay scene, assets/scenes/gameplay/environments.json.

Each environment is a template built in a theme's colors (`backdrop`, `stands`, `accent`);
the Theme template of court.json holds all three, and its EnvironmentManager shows the saved
one. What no theme colors is built once, in `Settings`, which the Court template places. The
indoor hall (`Arena`) is plain content of court.json; the outdoor court and the rooftop are
laid out here, so their trees, fences and skyline stay evenly spaced.
"""
import os
import random

from scene_json import fmt


OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "scenes", "gameplay")
BLACK = [0, 0, 0, 1]
THEME = {"backdrop": [0, 0, 0, 1], "stands": [0, 0, 0, 1], "accent": [0, 0, 0, 1]}


def piece(name, position, scale, color, mesh="Box", specular=0.1, emissive=None,
          collider=None, texture=None, rotation=None):
    material = {"color": color, "specular": specular}
    if emissive:
        material["emissive"] = emissive
    if texture:
        material.update(texture)
    renderer = {"mesh": mesh, "material": material, "castShadows": False}
    obj = {"name": name, "position": position, "scale": scale,
           "components": {"MeshRenderer": renderer}}
    if rotation:
        obj["rotation"] = rotation
    if collider is not None:
        obj["components"]["BoxCollider"] = {"material": {"bounciness": collider}}
    return obj


def glow(name, position, scale, light, mesh="Box"):
    """A surface that shows its own light alone: sky, sun, lit windows."""
    return piece(name, position, scale, BLACK, mesh=mesh, specular=0, emissive=light)


SPHERE = {"kind": "Sphere", "detail": 24}
CYLINDER = {"kind": "Cylinder", "detail": 12}
CHAIN_LINK = {"texture": "net", "transparent": True, "doubleSided": True}


def fence(name, position, length, height, along_x, color):
    """A chain-link run that balls bounce off, with posts every 4 m and a top rail."""
    scale = [length, height, 0.02] if along_x else [0.02, height, length]
    link = piece(name, position, scale, [0.78, 0.8, 0.84, 0.9], specular=0.4, collider=0.3,
                 texture=dict(CHAIN_LINK, tiling=[length * 1.5, height * 1.5]))
    rail_scale = [length, 0.1, 0.1] if along_x else [0.1, 0.1, length]
    top = position[1] + height / 2
    parts = [link, piece(name + "Rail", [position[0], top, position[2]], rail_scale, color,
                         specular=0.5)]
    posts = int(length // 10) + 1
    for k in range(posts):
        offset = -length / 2 + k * length / (posts - 1)
        at = [position[0] + offset, top / 2, position[2]] if along_x else \
             [position[0], top / 2, position[2] + offset]
        parts.append(piece(name + "Post", at, [0.14, top, 0.14], color, mesh=CYLINDER,
                           specular=0.5))
    return parts


def sky(bands, sun=None):
    parts = [glow("Sky", [0, 60, 230], [1000, 400, 1], bands[0])]
    for k, light in enumerate(bands[1:]):
        parts.append(glow("Horizon", [0, 4 + 12 * k, 229 - k * 0.5], [1000, 16, 1], light))
    if sun:
        parts.append(glow(sun[0], sun[1], [sun[2]] * 3, sun[3], mesh=SPHERE))
    return parts


def playground_shared():
    parts = sky([[0.3, 0.56, 0.95], [0.78, 0.88, 0.98], [0.55, 0.74, 0.98]],
                ("Sun", [-70, 80, 225], 16, [1, 0.96, 0.78]))
    for k, (x, y, z) in enumerate([(-45, 42, 205), (28, 55, 210), (75, 36, 212), (-95, 60, 215)]):
        for dx, dy, sx in [(-5, 0, 15), (5, 2, 13)]:
            parts.append(glow("Cloud", [x + dx, y + dy, z], [sx, sx * 0.45, 6],
                              [0.93, 0.95, 0.99], mesh=SPHERE))
    parts.append(scoreboard_pole())
    parts.append(piece("Grass", [0, 0.0025, 60], [500, 1, 400], [0.36, 0.6, 0.27, 1],
                       mesh="Plane", specular=0.02))
    for x, y, z, sx, sy in [(-90, -12, 170, 170, 50), (55, -16, 185, 210, 64), (160, -8, 160, 150, 44)]:
        parts.append(piece("Hill", [x, y, z], [sx, sy, 40], [0.27, 0.47, 0.24, 1], mesh=SPHERE,
                           specular=0.02))
    for x, z in [(-18, 23), (-11, 27), (-3, 29), (6, 28), (13, 25), (19, 21), (-21, 8), (22, 6)]:
        parts.append(piece("Trunk", [x, 1.5, z], [0.5, 3, 0.5], [0.4, 0.26, 0.15, 1], mesh=CYLINDER,
                           specular=0.05))
        parts.append(piece("Crown", [x, 4.8, z], [4.2, 4.6, 4.2], [0.2, 0.46, 0.19, 1], mesh=SPHERE,
                           specular=0.05))
    return parts


def playground():
    parts = fence("BackFence", [0, 2, 18], 28, 4, True, "$accent")
    parts += fence("SideFence", [-14, 2, 8], 20, 4, False, "$accent")
    parts += fence("SideFence", [14, 2, 8], 20, 4, False, "$accent")
    for x in (-11.5, 11.5):
        parts.append(piece("Bench", [x, 0.5, 6], [0.7, 0.12, 4], "$stands"))
        parts.append(piece("BenchBack", [x + (0.35 if x < 0 else -0.35) * -1, 0.85, 6],
                           [0.1, 0.6, 4], "$stands"))
    parts.append(piece("Clubhouse", [-30, 3, 36], [14, 6, 7], "$backdrop", specular=0.05))
    parts.append(piece("ClubhouseRoof", [-30, 6.2, 36], [15, 0.4, 8], "$accent", specular=0.2))
    return parts


def rooftop_shared():
    parts = sky([[0.04, 0.06, 0.16], [0.32, 0.2, 0.34], [0.13, 0.11, 0.27]],
                ("Moon", [55, 72, 222], 10, [0.95, 0.95, 0.86]))
    rng = random.Random(7)
    for k in range(6):
        parts.append(glow("Star", [rng.uniform(-160, 160), rng.uniform(45, 140), 226], [0.7] * 3,
                          [0.9, 0.9, 1]))
    parts.append(piece("Roof", [0, 0.0025, 4], [34, 1, 34], [0.34, 0.35, 0.38, 1], mesh="Plane",
                       specular=0.05))
    for x in (-15.5, 15.5):
        parts.append(piece("LightPole", [x, 4.5, 18.5], [0.22, 9, 0.22], [0.2, 0.21, 0.25, 1],
                           mesh=CYLINDER, specular=0.4))
        parts.append(piece("Lamp", [x, 9, 18.3], [1.8, 0.5, 0.4], [0.9, 0.9, 0.85, 1], specular=0,
                           emissive=[1, 0.95, 0.8]))
    parts += skyline(rng)
    parts.append(scoreboard_pole())
    return parts


def rooftop():
    parts = []
    for name, at, size in [("Parapet", [0, 0.6, 20.5], [35, 1.2, 0.6]),
                           ("Parapet", [-17.2, 0.6, 4], [0.6, 1.2, 33.6]),
                           ("Parapet", [17.2, 0.6, 4], [0.6, 1.2, 33.6])]:
        parts.append(piece(name, at, size, "$stands", collider=0.4))
        parts.append(piece(name + "Cap", [at[0], 1.25, at[2]],
                           [size[0] + 0.1, 0.1, size[2] + 0.1], "$accent", specular=0.3))
    parts += fence("SafetyNet", [0, 2.8, 20.5], 34, 3, True, "$accent")
    parts += fence("SafetyNet", [-17.2, 2.8, 6], 28, 3, False, "$accent")
    parts += fence("SafetyNet", [17.2, 2.8, 6], 28, 3, False, "$accent")
    for at in ([-14, 0.6, 14], [14, 0.6, 11], [-14, 0.6, -4]):
        parts.append(piece("AirUnit", at, [2.2, 1.2, 2.2], "$backdrop", specular=0.3))
    return parts


def skyline(rng):
    parts = []
    # The skyline: a near row with lit window bands and a far row in silhouette, both unlit
    # by the court's sun (night). Tops are what shows; each tower reaches far below the roof.
    x = -150.0
    while x < 150:
        width = rng.uniform(15, 24)
        top = rng.uniform(14, 40) if abs(x) > 25 else rng.uniform(8, 20)
        z = rng.uniform(75, 95)
        parts.append(glow("Tower", [x + width / 2, top - 60, z], [width, 120, 10],
                          [0.03, 0.035, 0.07]))
        for band in range(2):
            y = top - 2.5 - band * 3.2
            if y > 3:
                parts.append(glow("Windows", [x + width / 2, y, z - 5.05],
                                  [width * 0.76, 0.8, 0.1], [0.62, 0.48, 0.24]))
        x += width + rng.uniform(2, 7)
    x = -220.0
    while x < 220:
        width = rng.uniform(26, 38)
        top = rng.uniform(30, 75)
        parts.append(glow("FarTower", [x + width / 2, top - 80, rng.uniform(140, 170)],
                          [width, 160, 14], [0.05, 0.045, 0.1]))
        x += width + rng.uniform(0, 4)
    return parts


def scoreboard_pole():
    """Out of the hall, the scene's scoreboard stands on a pole."""
    return piece("ScoreboardPole", [-3.4, 3, 16.4], [0.25, 6, 0.25], [0.2, 0.21, 0.25, 1],
                 mesh=CYLINDER, specular=0.4)


def template(name, objects):
    return {"params": dict(THEME), "name": name, "active": False, "children": objects}


def main():
    # What no theme colors (sky, trees, skyline) is built once, in `Settings`, beside the
    # court; each theme builds only its own pieces of a setting.
    settings = {
        "name": "Settings",
        "components": {"EnvironmentManager": {"Environments": ["./Arena", "./Playground",
                                                               "./Rooftop"]}},
        "children": [{"name": "Arena"},
                     {"name": "Playground", "active": False, "children": playground_shared()},
                     {"name": "Rooftop", "active": False, "children": rooftop_shared()}]}
    doc = {"templates": {
        "Settings": settings,
        "Playground": template("Playground", playground()),
        "Rooftop": template("Rooftop", rooftop()),
    }}
    with open(os.path.join(OUT, "environments.json"), "w") as f:
        f.write(fmt(doc) + "\n")


if __name__ == "__main__":
    main()
