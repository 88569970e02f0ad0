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


def warm_up(level):
    # Mode 0, where every player starts: one goal from the spot the launcher is made for, then a
    # goal more every few levels, the hoop stepping back and aside only once the player has the
    # feel; a clock that never presses, tightening and a slow sway only in the second half.
    t = level / (LEVELS - 1)
    goals = min(6, 1 + level // 6)
    shots = goals + max(2, 4 - level // 15)
    seconds = 60 if level < 25 else 20 + 8 * shots
    reach = 0.0 if level < 3 else lerp(0.15, 0.65, t)
    z = 5.5 + reach * wave(level, 0)
    x = 0.0 if level < 3 else lerp(0.2, 1.4, t) * wave(level, 5)
    y = lerp(3.0, 3.2, t)
    motion, amplitude, period = "none", 0.0, 0.0
    if level >= 30 and level % 2 == 1:
        motion, amplitude, period = "slide", round(lerp(0.4, 0.9, t), 2), round(lerp(6.0, 4.0, t), 2)
    return goals, shots, True, seconds, x, y, z, motion, amplitude, period


def on_the_move(level):
    # Mode 2: every hoop moves, from a slow sway to quick slides, bobs and circles; goals are
    # few and shots generous, since a moving rim is a hard target.
    t = level / (LEVELS - 1)
    goals = 2 + level // 10
    shots = 2 * goals + max(1, 3 - level // 15)
    seconds = 20 + 7 * shots
    z = 5.5 + lerp(0.1, 0.5, t) * wave(level, 2)
    x = lerp(0.0, 1.0, t) * wave(level, 7)
    y = lerp(3.0, 3.15, t)
    kinds = ["slide", "slide", "bob", "circle", "depth"]
    motion = "slide" if level < 10 else kinds[level % len(kinds)]
    amplitude = round(lerp(0.3, 0.6 if motion == "depth" else 1.3, t), 2)
    period = round(lerp(6.5, 2.8, t), 2)
    return goals, shots, True, seconds, x, y, z, motion, amplitude, period


def beat_the_clock(level):
    # Mode 3: still hoops and shots to spare, but the clock allows less for every goal as the
    # levels go on: quick, steady shooting wins.
    t = level / (LEVELS - 1)
    goals = 3 + level // 6
    shots = 2 * goals + 2
    seconds = int(round(10 + goals * lerp(8.0, 3.6, t)))
    z = 5.5 + lerp(0.1, 0.5, t) * wave(level, 3)
    x = lerp(0.0, 1.0, t) * wave(level, 8)
    y = lerp(3.0, 3.15, t)
    return goals, shots, True, seconds, x, y, z, "none", 0.0, 0.0


def long_range(level):
    # Mode 4: the hoop far back, high up and well to the side, wandering on a bob or a circle
    # from the tenth level; each goal takes a shot or two of finding the range.
    t = level / (LEVELS - 1)
    goals = 2 + level // 12
    shots = goals + max(2, 5 - level // 12)
    seconds = 25 + 8 * shots
    z = 5.5 + lerp(0.3, 0.75, t) * (0.5 + 0.5 * wave(level, 4))
    x = lerp(0.4, 1.8, t) * (1 if level % 2 == 0 else -1) * (0.6 + 0.4 * abs(wave(level, 9)))
    y = lerp(3.05, 3.3, t)
    motion, amplitude, period = "none", 0.0, 0.0
    if level >= 10 and level % 3 != 0:
        motion = "bob" if level % 3 == 1 else "circle"
        amplitude = round(lerp(0.3, 0.8, t), 2)
        period = round(lerp(5.5, 3.2, t), 2)
    return goals, shots, True, seconds, x, y, z, motion, amplitude, period


CURVES = {0: warm_up, 1: mode1, 2: on_the_move, 3: beat_the_clock, 4: long_range}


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
        rows = [CURVES[mode](level) for level in range(LEVELS)]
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
