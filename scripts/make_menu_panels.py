#!/usr/bin/env python3
"""Writes the selection panels of the menu, assets/scenes/menu/*.json.

The grids (50 level buttons, 20 ball buttons, the avatars) are laid out here so their
spacing stays even; everything else is plain scene content.
"""
import os

from scene_json import fmt

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "scenes", "menu")
GOLD = [1, 0.82, 0.25, 1]
SOFT = [0.76, 0.78, 0.95, 1]
REASON = [1, 0.62, 0.45, 1]
# Why a watch-video offer is greyed.
OFFER_TEXTS = {"offlineText": "NO CONNECTION", "noConsentText": "ADS NOT ALLOWED",
               "noVideoText": "NO VIDEO YET"}


def write(name, doc):
    with open(os.path.join(OUT, name), "w") as f:
        f.write(fmt(doc) + "\n")


def call(target, component, op, arg=None):
    b = {"target": target, "component": component, "call": op}
    if arg is not None:
        b["arg"] = arg
    return {"Button": {"onClick": b}}


def text(name, place, value, size=52, color=None, align=None):
    o = {"use": "Text", "name": name, "with": {"place": place, "text": value, "fontSize": size}}
    if align:
        o["with"]["align"] = align
    if color:
        o["components"] = {"Text": {"color": color}}
    return o


def button(name, place, label, on, secondary=False):
    return {"use": "SecondaryButton" if secondary else "Button", "name": name,
            "with": {"place": place, "label": label}, "components": on}


def pinned(anchor, position, size):
    return {"pinned": anchor, "position": position, "size": size}


def centered(position, size):
    return {"centered": position, "size": size}


def icon(name, place, shape, color=None):
    w = {"place": place, "shape": shape}
    if color:
        w["color"] = color
    return {"use": "Image", "name": name, "with": w}


def avatar_picture(place):
    """The player's chosen portrait, wherever the profile is shown."""
    o = icon("Picture", place, "Circle", [1, 1, 1, 1])
    o["components"] = {"ChosenAvatar": {}}
    return o


def header(title):
    """The balances along the top and the panel's title under them."""
    return [
        {"use": "PanelBalance", "name": "Coins", "with": {"place": pinned([0, 1], [40, -40], [380, 100]),
                                                     "shape": "Coin", "color": [1, 1, 1, 1]}},
        {"use": "PanelBalance", "name": "Diamonds",
         "with": {"place": pinned([1, 1], [-40, -40], [300, 100]), "shape": "Star",
                  "color": [0.45, 0.85, 1, 1], "diamonds": True}},
        text("Title", pinned([0.5, 1], [0, -170], [1000, 130]), title, 92, GOLD),
    ]


# Clear of the small banner along the bottom edge (120 units tall at every window size).
BACK = pinned([0, 0], [50, 135], [320, 130])
FORWARD = pinned([1, 0], [-50, 135], [420, 130])

kit = {
    "include": ["ui_kit.json"],
    "templates": {
        "PanelBalance": {
            "params": {"place": "fill", "shape": "Coin", "color": [1, 1, 1, 1], "diamonds": False},
            "name": "PanelBalance",
            "components": {"UiRect": {"place": "$place"},
                           "Image": {"color": [0.05, 0.04, 0.16, 0.7], "rounding": 50}},
            "children": [
                {"use": "Image", "name": "Icon",
                 "with": {"place": {"pinned": [0, 0.5], "position": [12, 0], "size": [76, 76]},
                          "shape": "$shape", "color": "$color"}},
                {"use": "Text", "name": "Value",
                 "with": {"place": {"inset": [100, 0, 28, 0]}, "text": "0", "fontSize": 56,
                          "align": "Right"},
                 "components": {"BalanceLabel": {"diamonds": "$diamonds"}}},
            ],
        },
        "PanelHighlight": {
            "params": {"place": {"inset": [-14, -14, -14, -14]}},
            "name": "Hover",
            "components": {"UiRect": {"place": "$place"},
                           "Image": {"color": [1, 1, 1, 0], "rounding": 52, "border": 10,
                                     "borderColor": GOLD}},
        },
        "PanelLock": {
            "params": {"place": "fill", "rounding": 40, "iconPlace": "fill", "shade": 0.72},
            "name": "Lock",
            "components": {"UiRect": {"place": "$place"},
                           "Image": {"color": [0.04, 0.03, 0.12, "$shade"], "rounding": "$rounding"},
                           "Button": {}},
            "children": [{"use": "Image", "name": "Icon",
                          "with": {"place": "$iconPlace", "shape": "Lock", "color": [1, 1, 1, 0.92]}}],
        },
    },
}
write("selection_kit.json", kit)


# --- modes
# Each mode's name and how it plays (its levels are scripts/make_levels.py's curves).
MODES = [("WARM-UP", "Still hoops, a goal more each step"),
         ("SHARPSHOOTER", "Few shots: make every one count"),
         ("ON THE MOVE", "Every hoop slides, bobs or circles"),
         ("BEAT THE CLOCK", "Shots to spare, but hurry up"),
         ("LONG RANGE", "Far, high and wide of the ball")]
mode_rows = []
for i, (title, sub) in enumerate(MODES):
    y = 430 - 245 * i
    mode_rows.append({
        "use": "Button", "name": f"Mode{i + 1}",
        "with": {"place": centered([0, y], [880, 220]), "label": ""},
        "components": call("Canvas/ModePanel", "Mode_Selection", "Selected_Mode", i),
        "children": [
            {"use": "PanelHighlight"},
            text("Name", {"inset": [60, 90, 40, 20]}, title, 76, None, "Left"),
            text("About", {"inset": [60, 30, 40, 120]}, sub, 44, [1, 0.95, 0.85, 1], "Left"),
            {"use": "PanelLock", "with": {"iconPlace": pinned([1, 1], [-40, -28], [100, 100])},
             "components": call("Canvas/ModePanel", "Mode_Selection", "DisplayMsg", i),
             # The offer takes the mode's line, with the reason it cannot be taken under its
             # own words, so neither runs over the mode's name. It stands on an opaque plate: a
             # greyed offer is drawn faded, and the line under it must not show through.
             "children": [{
                 "use": "Image", "name": "Offer",
                 "with": {"place": {"inset": [30, 2, 30, 122]}, "color": [0.1, 0.08, 0.2, 1]},
                 "components": {"Image": {"rounding": 34}},
                 "children": [{
                     "use": "Button", "name": "WatchVideo",
                     "with": {"place": {"inset": [0, 40, 0, 0]}, "label": ""},
                     "components": dict(
                         call("Canvas/ModePanel", "Mode_Selection", "On_presswatchvideoModesUnlock"),
                         Image={"rounding": 34},
                         RewardedOffer=dict(OFFER_TEXTS, reason="../Reason")),
                     "children": [text("Videos", {"inset": [0, 8, 0, 0]}, "", 38)],
                 }, text("Reason", {"inset": [0, 2, 0, 60]}, "", 34, REASON)],
             }]},
        ],
    })
n = len(MODES)
mode_panel = {
    "include": ["menu/selection_kit.json"],
    "templates": {"ModePanel": {
        "use": "Panel", "name": "ModePanel", "active": False,
        "components": {"Mode_Selection": {
            "ModesUnlocked": [True] + [False] * (n - 1),
            "NoofwatchvideoforUnlockvideo": [0, 1, 2, 2, 3],
            "Coinstext": "./Coins/Value", "daimondTxt": "./Diamonds/Value",
            "Modebtn": [f"./Mode{i + 1}" for i in range(n)],
            "Hover": [f"./Mode{i + 1}/Hover" for i in range(n)],
            "locks": [f"./Mode{i + 1}/Lock" for i in range(n)],
            "WatchVideo": [f"./Mode{i + 1}/Lock/Offer" for i in range(n)],
            "VideosText": [f"./Mode{i + 1}/Lock/Offer/WatchVideo/Videos" for i in range(n)],
        }},
        "children": header("CHOOSE A MODE") + mode_rows + [
            button("Back", BACK, "BACK", call("Canvas/ModePanel", "Mode_Selection", "On_PressBack"),
                   True)],
    }},
}
write("mode_panel.json", mode_panel)


# --- levels: 8 rows of 7, the first 50 shown
cols, rows, pitch, size = 7, 8, 140, 124
levels = []
for k in range(cols * rows):
    x = -pitch * (cols - 1) / 2 + pitch * (k % cols)
    y = 470 - pitch * (k // cols)
    levels.append({"use": "LevelGridButton", "name": f"Level{k + 1}",
                   "with": {"place": centered([x, y], [size, size])}})
level_panel = {
    "include": ["menu/selection_kit.json"],
    "templates": {
        "LevelGridButton": {
            "params": {"place": "fill"},
            "use": "Button", "name": "Level", "with": {"place": "$place", "label": ""},
            "components": {
                "Image": {"rounding": 30, "edge": 10},
                "Button": {"onClick": {"target": ".", "component": "LevelButtonListner",
                                       "call": "OnPress_LevelButton", "arg": "."}},
                "LevelButtonListner": {"levelNoTxt": "./Number", "Hover": "./Hover",
                                       "lockObj": "./Lock"},
            },
            "children": [
                {"use": "PanelHighlight", "with": {"place": {"inset": [-10, -10, -10, -10]}},
                 "components": {"Image": {"rounding": 36, "border": 8}, "RotateAlways": {"speed": 0}}},
                text("Number", {"inset": [0, 8, 0, 0]}, "", 58),
                {"use": "PanelLock",
                 "with": {"rounding": 30, "shade": 0.55,
                          "iconPlace": pinned([1, 0], [-2, 2], [42, 42])},
                 "components": {"Button": {"onClick": {
                     "target": "..", "component": "LevelButtonListner",
                     "call": "OnPress_LevelLockButton", "arg": ".."}}}},
            ],
        },
        "LevelPanel": {
            "use": "Panel", "name": "LevelPanel", "active": False,
            "components": {"LevelSelectionListner": {
                "content": "./Grid", "coinsTxt": "./Coins/Value", "daimondTxt": "./Diamonds/Value",
                "PlayButon": "./Play"}},
            "children": header("CHOOSE A LEVEL") + [
                {"use": "Group", "name": "Grid", "children": levels},
                button("Back", BACK, "BACK",
                       call("Canvas/LevelPanel", "LevelSelectionListner", "OnPress_Back"), True),
                dict(button("Play", FORWARD, "PLAY",
                            call("Canvas/LevelPanel", "LevelSelectionListner", "OnPress_Play")),
                     active=False),
            ],
        },
    },
}
write("level_panel.json", level_panel)


# --- themes and environments: three cards each
def cards(panel, component, op, names, colors):
    out = []
    for i, (name, sub) in enumerate(names):
        top, bottom = colors[i]
        out.append({
            "use": "Button", "name": name.title().replace(" ", ""),
            "with": {"place": centered([0, 330 - 360 * i], [900, 320]), "label": "",
                     "top": top, "bottom": bottom, "edge": [c * 0.6 for c in bottom[:3]] + [1]},
            "components": call(f"Canvas/{panel}", component, op, i),
            "children": [
                {"use": "PanelHighlight"},
                text("Name", {"inset": [60, 140, 40, 40]}, name, 84, None, "Left"),
                text("About", {"inset": [60, 50, 40, 190]}, sub, 46, [1, 1, 1, 0.85], "Left"),
            ],
        })
    return out


themes = [("CLASSIC", "Deep blue court, red stands"), ("ROYAL", "Purple walls, evening light"),
          ("MINT", "Cool green, bright light")]
theme_colors = [([0.3, 0.38, 0.6, 1], [0.16, 0.2, 0.32, 1]),
                ([0.42, 0.28, 0.62, 1], [0.2, 0.12, 0.3, 1]),
                ([0.22, 0.56, 0.5, 1], [0.1, 0.26, 0.26, 1])]
theme_cards = cards("ThemePanel", "ThemeSelectionListener", "OnPress_LevelButton", themes, theme_colors)
theme_panel = {
    "include": ["menu/selection_kit.json"],
    "templates": {"ThemePanel": {
        "use": "Panel", "name": "ThemePanel", "active": False,
        "components": {"ThemeSelectionListener": {
            "coinsTxt": "./Coins/Value",
            "Modebtn": [f"./{c['name']}" for c in theme_cards],
            "Hover": [f"./{c['name']}/Hover" for c in theme_cards],
            "PlayButon": "./Play"}},
        "children": header("CHOOSE A THEME") + theme_cards + [
            button("Back", BACK, "BACK",
                   call("Canvas/ThemePanel", "ThemeSelectionListener", "OnPress_Back"), True),
            button("Play", FORWARD, "PLAY",
                   call("Canvas/ThemePanel", "ThemeSelectionListener", "OnPress_Play")),
        ],
    }},
}
write("theme_panel.json", theme_panel)

envs = [("ARENA", "Under the big lights"), ("PLAYGROUND", "Out in the sun"),
        ("ROOFTOP", "Above the city at night")]
env_colors = [([0.95, 0.55, 0.2, 1], [0.7, 0.25, 0.1, 1]),
              ([0.45, 0.78, 0.35, 1], [0.18, 0.45, 0.2, 1]),
              ([0.35, 0.4, 0.75, 1], [0.1, 0.1, 0.3, 1])]
env_cards = cards("EnvironmentPanel", "Envselectionlistener", "Selected_Mode", envs, env_colors)
env_panel = {
    "include": ["menu/selection_kit.json"],
    "templates": {"EnvironmentPanel": {
        "use": "Panel", "name": "EnvironmentPanel", "active": False,
        "components": {"Envselectionlistener": {
            "Coinstext": "./Coins/Value", "Loading": "./Loading",
            "Hover": [f"./{c['name']}/Hover" for c in env_cards]}},
        "children": header("CHOOSE A PLACE") + env_cards + [
            button("Back", BACK, "BACK",
                   call("Canvas/EnvironmentPanel", "Envselectionlistener", "OnPress_Back"), True),
            {"use": "Backdrop", "name": "Loading", "active": False,
             "components": {"Image": {"color": [0.03, 0.02, 0.1, 0.9]}},
             "children": [text("Label", centered([0, 0], [900, 140]), "LOADING...", 84, GOLD)]},
        ],
    }},
}
write("environment_panel.json", env_panel)


# --- balls, the low-coin popup and the avatars
BALLS = 20
row = []
for k in range(BALLS):
    x = -450 + 100 * (k % 10)
    y = -250 - 105 * (k // 10)
    row.append({"use": "BallRowButton", "name": f"Ball{k}",
                "with": {"place": centered([x, y], [92, 92]), "index": k}})
ball_panel_t = {
    "use": "Panel", "name": "BallPanel", "active": False,
    "components": {"VehicleSelectionListner": {
        "GunsUnlocked": [True] + [False] * (BALLS - 1),
        "Gunsbutton": [f"./Row/Ball{k}" for k in range(BALLS)],
        "BarHover": [f"./Row/Ball{k}/Hover" for k in range(BALLS)],
        "GunsbuttonLock": [f"./Row/Ball{k}/Lock" for k in range(BALLS)],
        "rowPictures": [f"./Row/Ball{k}/Picture" for k in range(BALLS)],
        "next": "./Next", "prev": "./Prev", "unlockVehicle": "./Buy", "play": "./Select",
        "Back": "./Back", "lockPanel": "./Preview/Lock", "unlockBtn": "./Price", "tryBtn": "./Try",
        "vehicleName": "./Name", "vehicleCost": "./Price/Value",
        "coinsEarning": "./Coins/Value", "DaimondEarning": "./Diamonds/Value",
        "CharacterSpawnPosition": "./Preview", "previewPicture": "./Preview/Picture",
        "boughtTitle": "BALL UNLOCKED", "boughtMessage": " is yours! Press SELECT to play with it."}},
    "children": header("CHOOSE YOUR BALL") + [
        {"use": "Button", "name": "Profile",
         "with": {"place": pinned([0.5, 1], [0, -40], [100, 100]), "label": "",
                  "top": [0.45, 0.48, 1, 1], "bottom": [0.32, 0.32, 0.86, 1], "edge": [0.17, 0.16, 0.52, 1]},
         "components": dict(call("Canvas/AvatarPanel", "AvatarSelection", "Open"),
                            Image={"rounding": 50, "edge": 6}),
         "children": [avatar_picture({"inset": [8, 8, 8, 8]})]},
        {"use": "Group", "name": "Preview", "with": {"place": centered([0, 330], [480, 480])},
         "children": [
             dict(icon("Picture", "fill", "Ball", [1, 1, 1, 1]), components={"Image": {"spin": 0.125}}),
             {"use": "Image", "name": "Lock",
              "with": {"place": pinned([1, 1], [20, 20], [150, 150]), "shape": "Circle",
                       "color": [0.04, 0.03, 0.12, 0.85]},
              "children": [icon("Icon", {"inset": [30, 30, 30, 30]}, "Lock", [1, 1, 1, 1])]},
         ]},
        button("Prev", centered([-420, 330], [150, 150]), "<",
               call("Canvas/BallPanel", "VehicleSelectionListner", "OnPress_Prev"), True),
        button("Next", centered([420, 330], [150, 150]), ">",
               call("Canvas/BallPanel", "VehicleSelectionListner", "OnPress_Next"), True),
        text("Name", centered([0, 10], [900, 110]), "", 84),
        {"use": "Group", "name": "Price", "with": {"place": centered([0, -100], [420, 90])},
         "children": [icon("Icon", pinned([0, 0.5], [40, 0], [80, 80]), "Coin", [1, 1, 1, 1]),
                      text("Value", {"inset": [140, 0, 20, 0]}, "", 64, GOLD, "Left")]},
        {"use": "Group", "name": "Row", "children": row},
        button("Back", BACK, "BACK",
               call("Canvas/BallPanel", "VehicleSelectionListner", "OnPress_Back"), True),
        dict(button("Try", centered([0, -520], [560, 130]), "TRY FOR A VIDEO",
                    dict(call("Canvas/BallPanel", "VehicleSelectionListner", "TRYWeapon"),
                         RewardedOffer=dict(OFFER_TEXTS, reason="./Reason"))),
             children=[text("Reason", pinned([0.5, 0], [0, -56], [560, 50]), "", 38, REASON)]),
        button("Buy", FORWARD, "BUY",
               call("Canvas/BallPanel", "VehicleSelectionListner", "OnPress_UnlockVehicle")),
        button("Select", FORWARD, "SELECT",
               call("Canvas/BallPanel", "VehicleSelectionListner", "OnPress_Play")),
    ],
}
ball_button = {
    "params": {"place": "fill", "index": 0},
    "name": "Ball",
    "components": {
        "UiRect": {"place": "$place"},
        "Image": {"shape": "Circle", "color": [0.05, 0.04, 0.16, 0.7]},
        "Button": {"onClick": {"target": "Canvas/BallPanel", "component": "VehicleSelectionListner",
                               "call": "ShowGun", "arg": "$index"}},
    },
    "children": [
        {"use": "Image", "name": "Hover", "with": {"place": {"inset": [-8, -8, -8, -8]},
                                                 "shape": "Circle", "color": [1, 1, 1, 0]},
         "components": {"Image": {"border": 8, "borderColor": GOLD}}},
        dict(icon("Picture", {"inset": [8, 8, 8, 8]}, "Ball", [1, 1, 1, 1]),
             components={"Image": {"spin": 0.125}}),
        {"use": "Image", "name": "Lock", "with": {"place": pinned([1, 0], [6, -6], [44, 44]),
                                                "shape": "Lock", "color": [1, 1, 1, 0.95]}},
    ],
}


def popup(name, size, children, component=None):
    o = {"use": "Backdrop", "name": name, "active": False,
         "children": [{"use": "Panel", "name": "Window",
                       "with": {"place": centered([0, 0], size)}, "children": children}]}
    if component:
        o["components"] = component
    return o


low_coin = popup("LowCoinPopup", [900, 700], [
    text("Title", {"topBand": 130, "margin": 60}, "NOT ENOUGH COINS", 76, GOLD),
    {"use": "Text", "name": "Body",
     "with": {"place": {"inset": [70, 260, 70, 220]}, "fontSize": 52,
              "text": "Win a few more levels to earn the coins for this ball."},
     "components": {"Text": {"wrap": True, "color": SOFT}}},
    button("Okay", pinned([0.5, 0], [0, 70], [420, 150]), "OKAY",
           call("Canvas/LowCoinPopup", "LowCoinVehicleBuy", "OnPress_Close")),
], {"LowCoinVehicleBuy": {}})

# The portraits are painted by the game (AvatarPictures); the choices only place them.
AVATARS = 6
avatar_buttons = []
for i in range(AVATARS):
    x = -260 + 260 * (i % 3)
    y = 0 - 260 * (i // 3)
    avatar_buttons.append({
        "use": "Image", "name": f"Avatar{i + 1}",
        "with": {"place": centered([x, y], [220, 220]), "shape": "Circle",
                 "color": [0.05, 0.04, 0.16, 0.7]},
        "components": call("Canvas/AvatarPanel", "AvatarSelection", "SelectAvatar", i),
        "children": [icon("Picture", {"inset": [12, 12, 12, 12]}, "Circle", [1, 1, 1, 1])]})
avatar = popup("AvatarPanel", [900, 1400], [
    text("Title", {"topBand": 130, "margin": 60}, "CHOOSE AN AVATAR", 76, GOLD),
    {"use": "Image", "name": "Profile",
     "with": {"place": centered([0, 380], [260, 260]), "shape": "Circle", "color": [0.45, 0.48, 1, 1]},
     "children": [avatar_picture({"inset": [14, 14, 14, 14]})]},
] + avatar_buttons + [
    button("Done", pinned([0.5, 0], [0, 70], [420, 150]), "DONE",
           call("Canvas/AvatarPanel", "AvatarSelection", "Onpressclose")),
], {"AvatarSelection": {"ProfileAvatar": "./Window/Profile/Picture",
                        "Avatars": [f"./Window/Avatar{i + 1}/Picture" for i in range(AVATARS)]}})

write("ball_panel.json", {
    "include": ["menu/selection_kit.json"],
    "templates": {"BallRowButton": ball_button, "BallPanel": ball_panel_t, "AvatarPanel": avatar,
                  "LowCoinPopup": low_coin},
})
