#!/usr/bin/env python3
"""Writes assets/scenes/levels/modeN.json: the 50 level objects of each mode's gameplay scene,
each with its goal target, shot limit, rim position and hoop motion, and the mode's HUD
(`ModeHud`) with the seconds its timer allows each level (0 for an untimed level).

Distances are along the court from the shot point to the rim. The gameplay scenes' launcher
gives every natural swipe, a thumb's flick and a careful mouse drag alike (up to half a second),
the same power, which drops a ball through a rim about 5.5 units away; a slower swipe lands
shorter, and nothing reaches much past 6.5 units. Levels get harder by moving the rim nearer (a softer swipe) or a little farther,
higher and to the side, and by moving hoops.
"""
import json
import math
import os

MODES = 5
LEVELS = 50
OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "scenes", "levels")


def lerp(a, b, t):
    return a + (b - a) * t


def wave(level, salt):
    # A deterministic wobble in [-1, 1] so neighbouring levels differ.
    return math.sin(level * 2.39996 + salt * 1.7)


def mode1(level):
    t = level / (LEVELS - 1)
    goals = 1 + min(4, level // 10) + (1 if level % 10 >= 7 else 0)
    slack = max(1, 4 - level // 12)
    shots = goals + slack
    timed = level >= 5 and level % 5 == 4
    seconds = 25 + 10 * goals if timed else 0
    z = 5.5 if level == 0 else 5.5 + lerp(0.25, 0.7, t) * wave(level, 1)
    x = 0.0 if level < 3 else lerp(0.5, 1.6, t) * wave(level, 2)
    y = 3.0 if level == 0 else lerp(3.0, 3.25, t) + 0.08 * wave(level, 3)
    motion, amplitude, period = "none", 0.0, 0.0
    if level >= 10 and level % 3 != 0:
        kinds = ["slide", "bob", "depth", "circle"]
        motion = kinds[(level // 3) % len(kinds)] if level >= 25 else "slide"
        # A hoop swaying along the shot's line keeps to the launcher's reach.
        amplitude = round(lerp(0.5, 0.6 if motion == "depth" else 1.3, t), 2)
        period = round(lerp(5.0, 2.6, t), 2)
    return goals, shots, timed, seconds, x, y, z, motion, amplitude, period


# The other modes are played against the clock: goals are not tallied there.
MODE_MOTION = {0: "none", 2: "slide", 3: "bob", 4: "circle"}


def timed_mode(mode, level):
    t = level / (LEVELS - 1)
    seconds = int(round(lerp(60, 40, t)))
    z = 5.5 + lerp(0.2, 0.7, t) * wave(level, mode)
    x = lerp(0.0, 1.6, t) * wave(level, mode + 5)
    y = lerp(3.0, 3.25, t)
    motion = MODE_MOTION[mode] if level >= 2 or mode != 0 else "none"
    amplitude = 0.0 if motion == "none" else round(lerp(0.5, 1.2, t), 2)
    period = 0.0 if motion == "none" else round(lerp(5.5, 3.0, t), 2)
    return 5, 10, True, seconds, x, y, z, motion, amplitude, period


def level_object(level, row):
    goals, shots, timed, _seconds, x, y, z, motion, amplitude, period = row
    obj = {
        "use": "Level",
        "name": f"Level {level + 1}",
        "position": [round(x, 2), round(y, 2), round(z, 2)],
        "components": {"LevelHandler": {"HasTime": timed, "ShotChance": shots, "TotalGoal": goals}},
    }
    if motion != "none":
        obj["override"] = {"Hoop": {"components": {"HoopMotion": {
            "kind": motion.capitalize(), "amplitude": amplitude, "period": period}}}}
    return obj


def main():
    os.makedirs(OUT, exist_ok=True)
    for mode in range(MODES):
        rows = [mode1(level) if mode == 1 else timed_mode(mode, level) for level in range(LEVELS)]
        names = [f"./Level {level + 1}" for level in range(LEVELS)]
        times = [row[3] if row[2] else 0 for row in rows]
        levels = ",\n".join("        " + json.dumps(level_object(level, row))
                             for level, row in enumerate(rows))
        text = (
            '{\n  "include": ["gameplay/hoop.json"],\n  "templates": {\n    "Levels": {\n'
            '      "name": "Levels",\n'
            f'      "components": {{"LevelsManager": {{"Levels": {json.dumps(names)}}}}},\n'
            f'      "children": [\n{levels}\n      ]\n    }},\n'
            f'    "ModeHud": {{"use": "Hud", "with": {{"levelTimes": {json.dumps(times)}}}}}\n'
            '  }\n}\n')
        with open(os.path.join(OUT, f"mode{mode}.json"), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
