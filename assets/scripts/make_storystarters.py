#!/usr/bin/env python3
"""Draws the pictures of the story starters in the world into assets/sprites/: the key of a story
starter with its hook and glow, the signs where the keys are dropped, the parts the workshops
build (balloon bases and decorations, sand castles and beach finds, microphone horns, birdhouse
bodies, roofs and doors, the bird), the jump pillow, the bath's back and front, the seed machine
with its worm and its animation frames, and the world picture of every hybrid seed.

Run from anywhere: python3 assets/scripts/make_storystarters.py
It draws in the style of make_craft_parts.py (soft gradients, darker round outlines, a shine) and
uses its helpers. 100 pixels make a world unit.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_craft_parts import darker, gradient, lighter, shine, soft, write  # noqa: E402

GOLD = "#f2c14e"
WOOD = "#b8834f"
SAND = "#e9c98b"

KINDS = ["Birdhouse", "Microphone", "Balloon", "JumpPillow", "SeedMachine", "Mask", "Bath", "SandSculpture"]


# The story-starter key: a round bow at the top (its top collider), a shaft and two teeth.
def key_shape(colour, glow=""):
    return (glow + soft('<circle cx="30" cy="26" r="20"/>', colour)
            + '<circle cx="30" cy="26" r="8" fill="#fff8e6" stroke="' + darker(colour) + '" stroke-width="3"/>'
            + soft('<path d="M25,44 L35,44 L35,128 Q35,134 30,134 Q25,134 25,128 Z"/>', colour)
            + soft('<path d="M35,104 L48,104 Q51,104 51,108 L51,112 Q51,115 48,115 L35,115 Z"/>', colour)
            + soft('<path d="M35,120 L44,120 Q47,120 47,123 L47,126 Q47,129 44,129 L35,129 Z"/>', colour)
            + shine(22, 17, 6, 3))


def keys():
    write("StorystarterKey", 60, 140, "the golden key of a story starter, at rest on its hook", key_shape(GOLD), GOLD)
    write("StorystarterKeyDrag", 60, 140, "the key of a story starter lifted, a little brighter", key_shape(lighter(GOLD, 0.2)),
          lighter(GOLD, 0.2))
    glow = '<circle cx="30" cy="26" r="29" fill="#fff2a8" opacity="0.7"/>'
    write("StorystarterKeyInHole", 60, 140, "the key of a story starter glowing over its story starter",
          key_shape("#ffd95e", glow), "#ffd95e")
    write("StorystarterKeyGlow", 90, 170, "a soft glow behind a story-starter key waiting on its hook",
          '<ellipse cx="45" cy="85" rx="42" ry="82" fill="url(#glow)"/>',
          extra_defs='<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff2a8" stop-opacity="0.8"/>'
                     '<stop offset="1" stop-color="#fff2a8" stop-opacity="0"/></radialGradient>')
    write("StorystarterKeyHook", 70, 60, "a wooden peg with a brass hook for a story-starter key",
          soft('<rect x="5" y="5" width="60" height="22" rx="10"/>', WOOD)
          + '<path d="M35,24 L35,44 Q35,54 26,54" fill="none" stroke="#c9a227" stroke-width="6" stroke-linecap="round"/>'
          + shine(22, 11, 12, 3), WOOD)


# What each sign shows: a small picture of what its workshop builds.
SIGN_ICONS = {
    "Birdhouse": '<path d="M60,44 L84,64 L36,64 Z" fill="#e0553d"/><rect x="42" y="62" width="36" height="30" rx="4" fill="#c98b5a"/>'
                 '<circle cx="60" cy="76" r="6" fill="#5a3a22"/>',
    "Microphone": '<ellipse cx="60" cy="58" rx="12" ry="15" fill="#c6ccd8"/><path d="M60,72 L60,96" stroke="#5b5f6b" stroke-width="5"/>'
                  '<path d="M72,56 Q88,50 90,40" fill="none" stroke="#f2c14e" stroke-width="6" stroke-linecap="round"/>',
    "Balloon": '<ellipse cx="60" cy="60" rx="18" ry="22" fill="#e0553d"/><path d="M60,82 Q54,90 62,98" fill="none" stroke="#5b5f6b" stroke-width="2"/>'
               '<circle cx="54" cy="54" r="4" fill="#ffffff" opacity="0.6"/>',
    "JumpPillow": '<path d="M30,86 Q30,70 60,70 Q90,70 90,86 Q90,96 60,96 Q30,96 30,86 Z" fill="#7cc4f5"/>'
                  '<path d="M52,60 Q60,44 68,60" fill="none" stroke="#5b5f6b" stroke-width="3" stroke-linecap="round"/>',
    "SeedMachine": '<rect x="40" y="52" width="40" height="40" rx="8" fill="#8fc857"/><circle cx="60" cy="66" r="7" fill="#fff8e6"/>'
                   '<path d="M60,52 Q58,40 66,38" fill="none" stroke="#f28fb0" stroke-width="6" stroke-linecap="round"/>',
    "Mask": '<ellipse cx="60" cy="68" rx="22" ry="20" fill="#f5a742"/><ellipse cx="52" cy="64" rx="5" ry="4" fill="#5a3a22"/>'
            '<ellipse cx="68" cy="64" rx="5" ry="4" fill="#5a3a22"/><path d="M52,78 Q60,84 68,78" fill="none" stroke="#5a3a22" stroke-width="3"/>',
    "Bath": '<path d="M34,68 L86,68 Q86,94 60,94 Q34,94 34,68 Z" fill="#f7f7ff" stroke="#7a8090" stroke-width="3"/>'
            '<circle cx="50" cy="60" r="5" fill="#bfe6ff"/><circle cx="62" cy="54" r="4" fill="#bfe6ff"/><circle cx="72" cy="60" r="5" fill="#bfe6ff"/>',
    "SandSculpture": '<path d="M34,94 L38,64 L48,64 L48,56 L56,56 L56,64 L64,64 L64,56 L72,56 L72,64 L82,64 L86,94 Z" fill="#e9c98b"/>'
                     '<path d="M60,56 L60,42 L70,46 L60,50" fill="#e0553d"/>',
}


def signs():
    for kind in KINDS:
        board = (soft('<rect x="52" y="100" width="16" height="115" rx="6"/>', WOOD, fill_id="post")
                 + soft('<circle cx="60" cy="70" r="54"/>', "#f6e7c8")
                 + SIGN_ICONS[kind]
                 + '<circle cx="60" cy="112" r="6" fill="#5a3a22"/><path d="M57,114 L63,114 L62,124 L58,124 Z" fill="#5a3a22"/>'
                 + shine(40, 36, 16, 6))
        write("StorystarterSign" + kind, 120, 220, f"the sign where the key of the {kind} workshop is dropped", board,
              "#f6e7c8", pivot=[0.5, 0.02], extra_defs=gradient("post", WOOD))


def balloons():
    for name, colour in [("Red", "#e0553d"), ("Blue", "#3fa7f5"), ("Yellow", "#ffd447")]:
        write("BalloonBase" + name, 130, 260, f"a {name.lower()} toy balloon on its string",
              '<path d="M65,170 Q52,200 70,225 Q80,240 64,256" fill="none" stroke="#5b5f6b" stroke-width="3" stroke-linecap="round"/>'
              + soft('<path d="M65,6 Q124,6 124,80 Q124,150 65,166 Q6,150 6,80 Q6,6 65,6 Z"/>', colour)
              + soft('<path d="M58,164 L72,164 L68,176 L62,176 Z"/>', colour) + shine(42, 40, 16, 24), colour, pivot=[0.5, 0.35])
    decorations = {
        "DecoStar": ("a yellow star sticker", "#ffd447",
                     '<path d="M25,3 L31,18 L47,18 L34,28 L39,44 L25,34 L11,44 L16,28 L3,18 L19,18 Z"/>'),
        "DecoHeart": ("a pink heart sticker", "#f28fb0",
                      '<path d="M25,44 Q4,30 4,16 Q4,4 15,4 Q22,4 25,12 Q28,4 35,4 Q46,4 46,16 Q46,30 25,44 Z"/>'),
        "DecoDot": ("a round white dot", "#fff8e6", '<circle cx="25" cy="25" r="19"/>'),
        "DecoFlower": ("a small blue flower", "#7cc4f5",
                       '<path d="M25,6 Q33,6 33,16 Q43,14 44,23 Q45,32 35,34 Q37,44 27,45 Q18,46 17,36 Q6,37 6,27 '
                       'Q6,18 16,17 Q16,6 25,6 Z"/>'),
        "DecoMoon": ("a yellow crescent moon sticker", "#f2c14e",
                     '<path d="M30,4 Q12,8 10,25 Q12,42 30,46 Q44,46 46,36 Q30,40 24,26 Q22,12 30,4 Z"/>'),
        "DecoBow": ("a red ribbon bow", "#e0553d",
                    '<path d="M25,22 Q12,6 5,12 Q2,25 5,38 Q12,44 25,28 Q38,44 45,38 Q48,25 45,12 Q38,6 25,22 Z"/>'),
    }
    for name, (description, colour, shape) in decorations.items():
        write(name, 50, 50, description + " for the balloon", soft(shape, colour) + shine(18, 15, 5, 3), colour)


def sand_sculptures():
    # Drawn large and scaled down, so the castle fits the narrow shore of the lake.
    castle = ('<path d="M10,164 L22,70 L48,70 L48,40 L60,40 L60,52 L72,52 L72,40 L84,40 L84,70 L176,70 L176,40 L188,40 '
              'L188,52 L200,52 L200,40 L212,40 L212,70 L238,70 L250,164 Z"/>')
    write("SandCastle", 182, 119, "a castle of sand with two towers",
          '<g transform="scale(0.7)">' + soft(castle, SAND)
          + '<path d="M116,164 L116,124 Q130,106 144,124 L144,164 Z" fill="#c9a064"/>' + shine(60, 90, 30, 6) + "</g>",
          SAND, pivot=[0.5, 0.05])
    write("SandMound", 168, 84, "a smooth mound of wet sand",
          '<g transform="scale(0.7)">' + soft('<path d="M6,114 Q30,20 120,14 Q210,20 234,114 Z"/>', SAND) + shine(90, 40, 34, 8)
          + "</g>", SAND, pivot=[0.5, 0.05])
    tower = ('<path d="M30,204 L40,60 L34,60 L34,30 L50,30 L50,44 L64,44 L64,30 L80,30 L80,44 L94,44 L94,30 L110,30 L110,44 '
             'L124,44 L124,30 L140,30 L140,60 L134,60 L144,204 Z"/>')
    write("SandTower", 120, 150, "a tall sand tower with its battlements and a window",
          '<g transform="scale(0.7)">' + soft(tower, SAND)
          + '<path d="M74,204 L74,164 Q87,148 100,164 L100,204 Z" fill="#c9a064"/><circle cx="87" cy="100" r="12" fill="#c9a064"/>'
          + shine(60, 80, 16, 6) + "</g>", SAND, pivot=[0.5, 0.05])
    finds = {
        "SandShellSpiral": ("a spiral snail shell", "#f5c8a0",
                            '<path d="M25,45 Q6,44 5,27 Q5,8 24,6 Q42,6 44,22 Q45,36 31,37 Q20,37 20,27 Q20,19 27,19 Q33,20 32,26"/>'),
        "SandFlagBlue": ("a little blue flag on a stick", "#3fa7f5", '<path d="M14,6 L44,14 L14,24 Z"/>'),
        "SandShell": ("a pink sea shell", "#f7b2b7",
                      '<path d="M25,44 L6,20 Q6,6 25,6 Q44,6 44,20 Z"/>'),
        "SandStarfish": ("an orange starfish", "#f5a742",
                         '<path d="M25,3 Q29,17 30,19 Q45,18 47,20 Q36,28 34,31 Q39,44 38,46 Q27,38 25,36 Q23,38 12,46 Q11,44 16,31 '
                         'Q14,28 3,20 Q5,18 20,19 Q21,17 25,3 Z"/>'),
        "SandPebble": ("a smooth grey pebble", "#a9b0bb", '<ellipse cx="25" cy="27" rx="20" ry="14"/>'),
        "SandFlag": ("a little red flag on a stick", "#e0553d", '<path d="M14,6 L44,14 L14,24 Z"/>'),
    }
    for name, (description, colour, shape) in finds.items():
        stick = '<path d="M14,4 L14,47" stroke="#8a5a2c" stroke-width="3" stroke-linecap="round"/>' if name.startswith("SandFlag") else ""
        write(name, 50, 50, description + " for the sand sculpture", stick + soft(shape, colour) + shine(20, 18, 5, 3), colour)


def horns():
    shapes = {
        "HornSmall": ("a small brass horn", '<path d="M4,26 Q30,22 44,8 Q56,20 56,26 Q56,32 44,44 Q30,30 4,30 Z"/>'),
        "HornCurly": ("a curly brass horn", '<path d="M4,20 Q20,6 34,14 Q44,20 38,30 Q32,38 24,32 L48,40 Q56,30 56,22 Q56,8 40,4 '
                                            'Q22,0 4,14 Z"/>'),
        "HornBell": ("a wide bell horn", '<path d="M4,22 L30,18 Q46,2 56,4 L56,44 Q46,46 30,30 L4,28 Z"/>'),
        "HornTwist": ("a twisted brass horn", '<path d="M4,24 Q16,10 28,24 Q40,38 50,14 L56,10 L56,40 L48,36 Q38,46 26,32 Q16,20 4,30 Z"/>'),
        "HornTrumpet": ("a long trumpet horn", '<path d="M4,22 L40,20 Q50,8 56,6 L56,42 Q50,40 40,28 L4,26 Z"/>'),
    }
    for name, (description, shape) in shapes.items():
        write(name, 60, 48, description + " for the microphone", soft(shape, GOLD) + shine(40, 14, 5, 3), GOLD)


# The microphones of the workshop's first step; the world's stand shows whichever is chosen the
# same, so they differ only in their head's colour.
def microphones():
    for name, head in {"MicrophoneSilver": "#c6ccd8", "MicrophoneGold": "#f2c14e", "MicrophoneRed": "#e0553d"}.items():
        write(name, 50, 150, "a microphone on its stand with a coloured head",
              '<path d="M25,40 L25,140" stroke="#5b5f6b" stroke-width="5" stroke-linecap="round"/>'
              '<ellipse cx="25" cy="142" rx="18" ry="6" fill="#5b5f6b"/>'
              + soft('<ellipse cx="25" cy="24" rx="14" ry="18"/>', head)
              + '<path d="M14,18 L36,18 M12,26 L38,26 M14,34 L36,34" fill="none" stroke="' + darker(head) + '" stroke-width="2"/>'
              + shine(20, 14, 4, 3), head)
    write("HornAreaGlow", 300, 300, "a soft round glow round a microphone's head where horns go, clear in its corners",
          '<circle cx="150" cy="150" r="140" fill="url(#glow)"/>',
          extra_defs='<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff2a8" stop-opacity="0.9"/>'
                     '<stop offset="1" stop-color="#fff2a8" stop-opacity="0.25"/></radialGradient>')
    write("StorystarterPictureMicrophone", 640, 420, "the microphone's workshop picture: a microphone with horns on a stage",
          '<rect x="0" y="0" width="640" height="420" fill="#3b4a8c"/><rect x="0" y="320" width="640" height="100" fill="#c98b5a"/>'
          '<path d="M0,0 L120,0 Q90,160 130,320 L0,320 Z M640,0 L520,0 Q550,160 510,320 L640,320 Z" fill="#e0553d"/>'
          '<path d="M320,150 L320,330" stroke="#5b5f6b" stroke-width="10" stroke-linecap="round"/>'
          '<ellipse cx="320" cy="334" rx="44" ry="12" fill="#5b5f6b"/>'
          + soft('<ellipse cx="320" cy="120" rx="34" ry="44"/>', "#c6ccd8")
          + soft('<path d="M350,110 L400,100 Q420,70 440,66 L440,150 Q420,146 400,120 L350,124 Z"/>', GOLD, fill_id="horn")
          + soft('<path d="M290,110 L240,100 Q220,70 200,66 L200,150 Q220,146 240,120 L290,124 Z"/>', GOLD, fill_id="horn")
          + '<circle cx="180" cy="60" r="6" fill="#ffe27a"/><circle cx="470" cy="40" r="5" fill="#ffe27a"/>',
          "#c6ccd8", extra_defs=gradient("horn", GOLD))


def birdhouse():
    bodies = {"BirdhouseBodyWood": WOOD, "BirdhouseBodyBlue": "#3fa7f5"}
    for name, colour in bodies.items():
        write(name, 120, 110, "the body of a birdhouse", soft('<rect x="6" y="4" width="108" height="102" rx="10"/>', colour)
              + '<path d="M6,90 L114,90" stroke="' + darker(colour) + '" stroke-width="3"/>' + shine(30, 20, 12, 4), colour)
    roofs = {"BirdhouseRoofRed": "#e0553d", "BirdhouseRoofGreen": "#5db14a"}
    for name, colour in roofs.items():
        write(name, 150, 70, "the roof of a birdhouse", soft('<path d="M75,4 L146,64 L4,64 Z"/>', colour) + shine(60, 28, 14, 4),
              colour)
    doors = {"BirdhouseDoorRound": '<circle cx="25" cy="25" r="20"/>',
             "BirdhouseDoorHeart": '<path d="M25,46 Q4,30 4,17 Q4,5 15,5 Q22,5 25,13 Q28,5 35,5 Q46,5 46,17 Q46,30 25,46 Z"/>'}
    for name, shape in doors.items():
        write(name, 50, 50, "the door of a birdhouse", soft(shape, "#5a3a22"), "#5a3a22")
    write("BirdhousePole", 30, 160, "the pole a birdhouse stands on", soft('<rect x="6" y="2" width="18" height="156" rx="6"/>', WOOD),
          WOOD)
    write("Bird", 70, 56, "a round little bird",
          soft('<ellipse cx="32" cy="32" rx="24" ry="20"/>', "#ffd447")
          + '<path d="M54,28 L68,32 L54,36 Z" fill="#f5a742"/><circle cx="44" cy="26" r="4" fill="#3b2a1e"/>'
          + '<path d="M18,30 Q26,44 38,36" fill="none" stroke="' + darker("#ffd447") + '" stroke-width="3"/>' + shine(26, 20, 7, 4),
          "#ffd447")


# The birdhouse of the workshop: a house with its roof and door, a lamp that hangs at its side, a
# wheel that turns on its pole and a little bird figure for the roof's top.
def birdhouse_parts():
    houses = {"BirdhouseHouseWood": (WOOD, "#e0553d"), "BirdhouseHouseBlue": ("#3fa7f5", "#f2c14e"),
              "BirdhouseHousePink": ("#f7a8c4", "#5db14a")}
    for name, (body, roof) in houses.items():
        write(name, 150, 175, "a birdhouse with its roof and round door",
              soft('<rect x="18" y="64" width="114" height="106" rx="12"/>', body)
              + soft('<path d="M75,5 Q80,5 84,9 L144,62 Q148,68 140,70 L10,70 Q2,68 6,62 L66,9 Q70,5 75,5 Z"/>', roof, fill_id="roof")
              + '<circle cx="75" cy="118" r="20" fill="#5a3a22"/><rect x="70" y="142" width="10" height="14" rx="4" fill="#5a3a22"/>'
              + shine(40, 86, 12, 4) + shine(56, 34, 12, 4), body, extra_defs=gradient("roof", roof))
    lamps = {"BirdhouseLampYellow": "#ffd447", "BirdhouseLampOrange": "#f5a742", "BirdhouseLampGreen": "#8fc857"}
    for name, glass in lamps.items():
        write(name, 50, 80, "a little lantern that hangs at the birdhouse's side",
              '<path d="M25,4 L25,16" stroke="#5b5f6b" stroke-width="4" stroke-linecap="round"/>'
              + soft('<rect x="8" y="14" width="34" height="12" rx="5"/>', "#5b5f6b", fill_id="cap")
              + soft('<path d="M12,26 L38,26 Q44,48 38,66 L12,66 Q6,48 12,26 Z"/>', glass)
              + soft('<rect x="8" y="64" width="34" height="10" rx="5"/>', "#5b5f6b", fill_id="cap") + shine(18, 38, 4, 8),
              glass, extra_defs=gradient("cap", "#5b5f6b"))
    wheels = {"BirdhouseWheelRed": ("#e0553d", "#ffd447"), "BirdhouseWheelBlue": ("#3fa7f5", "#f7f7ff"),
              "BirdhouseWheelPurple": ("#c9a7f5", "#5db14a")}
    for name, (first, second) in wheels.items():
        blades = "".join(soft(f'<path d="M40,40 Q44,14 40,4 Q60,12 58,34 Z" transform="rotate({angle} 40 40)"/>',
                              first if angle % 180 == 0 else second, fill_id="a" if angle % 180 == 0 else "b")
                         for angle in (0, 90, 180, 270))
        write(name, 80, 80, "a wind wheel that turns on the birdhouse's pole",
              blades + '<circle cx="40" cy="40" r="7" fill="#fff8e6" stroke="#5b5f6b" stroke-width="3"/>',
              extra_defs=gradient("a", first) + gradient("b", second))
    birds = {"BirdhouseBirdBlue": "#3fa7f5", "BirdhouseBirdRed": "#e0553d", "BirdhouseBirdGreen": "#5db14a"}
    for name, colour in birds.items():
        write(name, 64, 54, "a little wooden bird that sits on the birdhouse's roof",
              soft('<path d="M8,40 Q4,20 24,16 Q28,4 40,6 Q52,8 52,20 L62,24 L52,28 Q50,44 30,48 Q14,50 8,40 Z"/>', colour)
              + '<circle cx="42" cy="16" r="3.5" fill="#3b2a1e"/>'
              + '<path d="M16,34 Q26,42 36,34" fill="none" stroke="' + darker(colour) + '" stroke-width="3" stroke-linecap="round"/>'
              + shine(22, 26, 6, 3), colour)


# What the workshops' pages show: the empty slot's outline, Next, the video's buttons and the
# start page's picture of each part-by-part story starter.
def workshop_pages():
    write("SlotOutline", 200, 200, "the dashed outline of an empty slot on a workshop stage",
          '<rect x="8" y="8" width="184" height="184" rx="30" fill="#ffffff" fill-opacity="0.35" stroke="#ffffff" stroke-width="8" '
          'stroke-dasharray="26 16" stroke-linecap="round"/>')
    write("NextButton", 160, 160, "a round green button with a white arrow pointing on",
          soft('<circle cx="80" cy="80" r="70"/>', "#5db14a")
          + '<path d="M84,46 L116,78 L84,110 M112,78 H46" fill="none" stroke="#ffffff" stroke-width="16" stroke-linecap="round" '
            'stroke-linejoin="round"/>' + shine(60, 44, 26, 12), "#5db14a")
    write("VideoButton", 160, 160, "a round blue button with a film and a play arrow",
          soft('<circle cx="80" cy="80" r="70"/>', "#3fa7f5")
          + '<rect x="38" y="52" width="84" height="58" rx="10" fill="#ffffff"/><path d="M70,64 L96,81 L70,98 Z" fill="#3fa7f5"/>'
          + shine(60, 40, 24, 10), "#3fa7f5")
    write("PauseButton", 130, 130, "a round button with two white pause bars",
          soft('<circle cx="65" cy="65" r="58"/>', "#f5a742")
          + '<rect x="44" y="38" width="14" height="54" rx="6" fill="#ffffff"/><rect x="72" y="38" width="14" height="54" rx="6" '
            'fill="#ffffff"/>', "#f5a742")
    write("ResumeButton", 130, 130, "a round button with a white play arrow",
          soft('<circle cx="65" cy="65" r="58"/>', "#f5a742") + '<path d="M50,38 L92,65 L50,92 Z" fill="#ffffff" stroke="#ffffff" '
                                                               'stroke-width="8" stroke-linejoin="round"/>', "#f5a742")
    write("StorystarterPictureBirdhouse", 640, 420, "the birdhouse's workshop picture: a birdhouse in a green meadow",
          '<rect x="0" y="0" width="640" height="420" fill="#bfe6ff"/><path d="M0,300 Q320,250 640,300 L640,420 L0,420 Z" fill="#8fc857"/>'
          '<circle cx="540" cy="80" r="44" fill="#ffe27a"/><rect x="310" y="210" width="20" height="150" rx="8" fill="#b8834f"/>'
          + soft('<rect x="262" y="132" width="116" height="100" rx="12"/>', WOOD)
          + soft('<path d="M320,66 L390,134 L250,134 Z"/>', "#e0553d", fill_id="roof")
          + '<circle cx="320" cy="182" r="18" fill="#5a3a22"/>'
          + '<ellipse cx="404" cy="176" rx="22" ry="18" fill="#ffd447" stroke="#b29431" stroke-width="3"/>'
          + '<circle cx="412" cy="170" r="3" fill="#3b2a1e"/><path d="M424,174 L436,178 L424,182 Z" fill="#f5a742"/>',
          extra_defs=gradient("roof", "#e0553d"))


def workshop_pictures():
    meadow = ('<rect x="0" y="0" width="640" height="420" fill="#bfe6ff"/>'
              '<path d="M0,300 Q320,250 640,300 L640,420 L0,420 Z" fill="#8fc857"/><circle cx="540" cy="80" r="44" fill="#ffe27a"/>')
    write("StorystarterPictureBalloon", 640, 420, "the balloon's workshop picture: a red balloon with stickers over a meadow",
          meadow + '<path d="M320,250 Q306,290 326,320 Q338,340 318,372" fill="none" stroke="#5b5f6b" stroke-width="4" '
                   'stroke-linecap="round"/>'
          + soft('<path d="M320,60 Q400,60 400,160 Q400,240 320,252 Q240,240 240,160 Q240,60 320,60 Z"/>', "#e0553d")
          + soft('<path d="M300,120 L307,136 L324,137 L311,148 L315,165 L300,156 L285,165 L289,148 L276,137 L293,136 Z"/>', "#ffd447",
                 fill_id="star")
          + '<circle cx="352" cy="190" r="14" fill="#fff8e6"/>' + shine(290, 100, 16, 24),
          "#e0553d", extra_defs=gradient("star", "#ffd447"))
    write("StorystarterPictureSandSculpture", 640, 420, "the sand sculpture's workshop picture: a sand castle with a flag on a beach",
          '<rect x="0" y="0" width="640" height="420" fill="#bfe6ff"/><rect x="0" y="200" width="640" height="70" fill="#7cc4f5"/>'
          '<path d="M0,250 Q320,220 640,250 L640,420 L0,420 Z" fill="#f3dfae"/><circle cx="540" cy="80" r="44" fill="#ffe27a"/>'
          + soft('<path d="M200,340 L214,230 L246,230 L246,196 L262,196 L262,212 L278,212 L278,196 L294,196 L294,230 L346,230 '
                 'L346,196 L362,196 L362,212 L378,212 L378,196 L394,196 L394,230 L426,230 L440,340 Z"/>', SAND)
          + '<path d="M300,340 L300,290 Q320,268 340,290 L340,340 Z" fill="#c9a064"/>'
          + '<path d="M270,196 L270,150" stroke="#8a5a2c" stroke-width="4" stroke-linecap="round"/>'
          + '<path d="M270,150 L300,160 L270,172 Z" fill="#e0553d"/>'
          + soft('<path d="M470,360 L452,338 Q452,324 470,324 Q488,324 488,338 Z"/>', "#f7b2b7", fill_id="shell"),
          SAND, extra_defs=gradient("shell", "#f7b2b7"))


def jump_pillow():
    colour = "#c9a7f5"
    buttons = "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{darker(colour)}"/>' for x, y in [(90, 50), (160, 44), (230, 50)])
    write("JumpPillow", 320, 100, "a big puffy jump pillow with three buttons",
          soft('<path d="M10,60 Q10,14 160,14 Q310,14 310,60 Q310,94 160,94 Q10,94 10,60 Z"/>', colour) + buttons
          + '<path d="M40,70 Q160,84 280,70" fill="none" stroke="' + darker(colour) + '" stroke-width="3" stroke-linecap="round"/>'
          + shine(100, 30, 40, 6), colour)


def bath():
    write("BathBack", 300, 90, "the back of a white bath tub with its water",
          soft('<path d="M10,30 Q10,10 40,10 L260,10 Q290,10 290,30 L290,80 L10,80 Z"/>', "#f7f7ff")
          + '<rect x="22" y="28" width="256" height="30" rx="12" fill="#9fd8ff"/>', "#f7f7ff")
    write("BathFront", 300, 120, "the front of a white bath tub on little feet",
          soft('<path d="M4,8 L296,8 Q292,96 150,100 Q8,96 4,8 Z"/>', "#f7f7ff")
          + '<circle cx="40" cy="108" r="9" fill="#c9a227"/><circle cx="260" cy="108" r="9" fill="#c9a227"/>' + shine(70, 30, 36, 6),
          "#f7f7ff")


# Each machine part has a dashed outline of its own shape, the slot it goes into on the machine.
def part_with_outline(name, width, height, description, shape, colour, details=""):
    write(name, width, height, description, soft(shape, colour) + details, colour)
    outline = shape.replace("/>", ' fill="#ffffff" fill-opacity="0.35" stroke="#ffffff" stroke-width="5" '
                                   'stroke-dasharray="14 9" stroke-linecap="round"/>')
    write(name + "Outline", width, height, "the dashed outline where " + description + " goes", outline)


PATCH_COLOURS = ["#e0553d", "#f5a742", "#ffd447", "#8fc857", "#7cc4f5", "#c9a7f5", "#f7a8c4"]


# The jump pillow's workshop: a puffy pillow backing of the world pillow's lilac, three times its
# size, and seven soft patchwork tiles with stitches that cover it side by side.
def jump_pillow_workshop():
    write("JumpPillowBacking", 960, 300, "the soft lilac backing of a jump pillow, waiting for its patches",
          soft('<path d="M20,150 Q20,20 480,20 Q940,20 940,150 Q940,280 480,280 Q20,280 20,150 Z"/>', "#e6dafa"), "#e6dafa")
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="#ffffff" opacity="0.7"/>' for x, y in [(40, 60), (84, 120), (40, 180)])
    for index, colour in enumerate(PATCH_COLOURS):
        stitches = ('<rect x="14" y="14" width="96" height="192" rx="18" fill="none" stroke="#ffffff" stroke-width="3" '
                    'stroke-dasharray="8 7" opacity="0.8"/>')
        part_with_outline(f"JumpPillowTile{index + 1}", 124, 220, "a soft patchwork tile of the jump pillow",
                          '<rect x="4" y="4" width="116" height="212" rx="24"/>', colour, stitches + dots + shine(40, 34, 14, 8))
    write("StorystarterPictureJumpPillow", 640, 420, "the jump pillow's workshop picture: a patchwork pillow with a jumping tuft",
          '<rect x="0" y="0" width="640" height="420" fill="#bfe6ff"/><path d="M0,300 Q320,250 640,300 L640,420 L0,420 Z" fill="#8fc857"/>'
          '<circle cx="540" cy="80" r="44" fill="#ffe27a"/>'
          + "".join(soft(f'<rect x="{140 + 52 * i}" y="260" width="48" height="80" rx="14"/>', c, fill_id=f"p{i}")
                    for i, c in enumerate(PATCH_COLOURS))
          + soft('<circle cx="320" cy="150" r="40"/>', "#f5a742", fill_id="tuft")
          + '<circle cx="306" cy="140" r="6" fill="#3b2a1e"/><circle cx="334" cy="140" r="6" fill="#3b2a1e"/>'
          + '<path d="M300,214 Q320,226 340,214 M270,236 Q320,250 370,236" fill="none" stroke="#ffffff" stroke-width="5" '
            'stroke-linecap="round"/>',
          extra_defs="".join(gradient(f"p{i}", c) for i, c in enumerate(PATCH_COLOURS)) + gradient("tuft", "#f5a742"))


# The bath's workshop: the white tub of the world's bath with its water, two golden feet, the
# shower pipe that rises at its side, and the red tap handle that goes on the pipe last.
def bath_workshop():
    part_with_outline("BathTub", 600, 240, "the white bath tub with its water",
                      '<path d="M8,40 L592,40 Q588,226 300,232 Q12,226 8,40 Z"/>', "#f7f7ff",
                      '<path d="M30,52 L570,52 Q566,90 300,94 Q34,90 30,52 Z" fill="#9fd8ff"/>' + shine(140, 130, 60, 12))
    part_with_outline("BathFoot", 70, 70, "a round golden foot of the bath",
                      '<path d="M10,8 L60,8 Q64,8 62,14 Q56,62 35,62 Q14,62 8,14 Q6,8 10,8 Z"/>', "#f2c14e", shine(26, 22, 8, 5))
    part_with_outline("BathShowerPipe", 200, 420, "the shower pipe with its round head",
                      '<path d="M150,412 L150,80 Q150,30 100,30 Q60,30 54,60 L40,60 Q24,60 24,76 L24,84 Q24,100 40,100 '
                      'L100,100 Q116,100 116,84 L116,76 Q116,64 104,62 Q106,62 108,62 Q122,64 122,80 L122,412 Z"/>',
                      "#c6ccd8", '<circle cx="50" cy="112" r="4" fill="#7cc4f5"/><circle cx="70" cy="118" r="4" fill="#7cc4f5"/>'
                                 '<circle cx="90" cy="112" r="4" fill="#7cc4f5"/>' + shine(140, 200, 4, 40))
    part_with_outline("BathTapHandle", 90, 90, "the red tap handle of the shower",
                      '<path d="M38,6 L52,6 Q56,6 56,10 L56,34 L80,34 Q84,34 84,38 L84,52 Q84,56 80,56 L56,56 L56,80 Q56,84 52,84 '
                      'L38,84 Q34,84 34,80 L34,56 L10,56 Q6,56 6,52 L6,38 Q6,34 10,34 L34,34 L34,10 Q34,6 38,6 Z"/>',
                      "#e0553d", '<circle cx="45" cy="45" r="9" fill="#fff8e6"/>' + shine(40, 18, 4, 6))
    write("StorystarterPictureBath", 640, 420, "the bath's workshop picture: a bath with bubbles under a shower",
          '<rect x="0" y="0" width="640" height="420" fill="#dff3ff"/><rect x="0" y="330" width="640" height="90" fill="#f6e7c8"/>'
          '<path d="M470,340 L470,90 Q470,60 440,60 L400,60" fill="none" stroke="#9aa3b5" stroke-width="14" stroke-linecap="round"/>'
          '<ellipse cx="392" cy="70" rx="30" ry="14" fill="#9aa3b5"/><circle cx="470" cy="200" r="16" fill="#e0553d"/>'
          + soft('<path d="M150,220 L490,220 Q486,340 320,344 Q154,340 150,220 Z"/>', "#f7f7ff")
          + '<circle cx="230" cy="206" r="22" fill="#ffffff" stroke="#bfe6ff" stroke-width="4"/>'
          '<circle cx="280" cy="196" r="28" fill="#ffffff" stroke="#bfe6ff" stroke-width="4"/>'
          '<circle cx="340" cy="204" r="20" fill="#ffffff" stroke="#bfe6ff" stroke-width="4"/>'
          '<circle cx="200" cy="352" r="12" fill="#c9a227"/><circle cx="440" cy="352" r="12" fill="#c9a227"/>'
          '<path d="M390,96 L386,120 M404,96 L404,124 M418,96 L422,120" stroke="#7cc4f5" stroke-width="4" stroke-linecap="round"/>',
          "#f7f7ff")


# What the machine workshops' pages show besides: the making page's soft backdrop (scaled to the
# page) and the Finish button.
def machine_pages():
    write("MachineBackdrop", 100, 100, "a plain soft green backdrop, scaled to cover a workshop page",
          '<rect x="0" y="0" width="100" height="100" fill="#e6f4dc"/>')
    write("FinishButton", 200, 200, "a round green button with a big white tick",
          soft('<circle cx="100" cy="100" r="88"/>', "#5db14a")
          + '<path d="M58,104 L88,134 L144,72" fill="none" stroke="#ffffff" stroke-width="20" stroke-linecap="round" '
            'stroke-linejoin="round"/>' + shine(74, 56, 30, 14), "#5db14a")


def machine_body(worm_height):
    worm = ""
    if worm_height:
        top = 40 - worm_height
        worm = (soft(f'<path d="M88,44 L88,{top + 10} Q88,{top} 100,{top} Q112,{top} 112,{top + 10} L112,44 Z"/>', "#f28fb0", fill_id="worm")
                + f'<circle cx="96" cy="{top + 10}" r="3" fill="#3b2a1e"/><circle cx="105" cy="{top + 10}" r="3" fill="#3b2a1e"/>')
    return (worm + soft('<rect x="20" y="40" width="160" height="150" rx="24"/>', "#8fc857")
            + soft('<rect x="84" y="30" width="32" height="18" rx="6"/>', "#5db14a", fill_id="chimney")
            + '<circle cx="60" cy="90" r="16" fill="#fff8e6" stroke="#3c6e2a" stroke-width="4"/>'
            + '<circle cx="140" cy="90" r="16" fill="#fff8e6" stroke="#3c6e2a" stroke-width="4"/>'
            + '<path d="M60,90 L60,80 M140,90 L148,84" stroke="#3c6e2a" stroke-width="3" stroke-linecap="round"/>'
            + shine(50, 56, 18, 6))


def seed_machine():
    defs = gradient("chimney", "#5db14a") + gradient("worm", "#f28fb0")
    write("SeedMachine", 200, 200, "the seed machine, a round green box with two dials and a chimney", machine_body(0), "#8fc857",
          pivot=[0.5, 0.05], extra_defs=defs)
    for frame, height in enumerate([12, 26, 38]):
        write(f"SeedMachineWormOut{frame}", 200, 200, "the seed machine with its worm coming out of the chimney",
              machine_body(height), "#8fc857", pivot=[0.5, 0.05], extra_defs=defs)
    write("SeedMachineFront", 200, 70, "the tray at the front of the seed machine where a new seed waits",
          soft('<path d="M30,10 L170,10 Q178,10 176,20 L166,60 Q164,66 156,66 L44,66 Q36,66 34,60 L24,20 Q22,10 30,10 Z"/>', "#5db14a")
          + shine(70, 20, 30, 4), "#5db14a")
    write("SeedMachineWormBody", 40, 40, "the worm's body curled on the seed machine",
          soft('<path d="M4,30 Q4,10 20,10 Q36,10 36,30 Z"/>', "#f28fb0"), "#f28fb0")
    write("SeedMachineWormHead", 36, 36, "the worm's head peeking out",
          soft('<circle cx="18" cy="18" r="14"/>', "#f28fb0") + '<circle cx="13" cy="16" r="3" fill="#3b2a1e"/>'
          + '<circle cx="23" cy="16" r="3" fill="#3b2a1e"/><path d="M12,24 Q18,28 24,24" fill="none" stroke="#3b2a1e" stroke-width="2"/>',
          "#f28fb0")


SEED_COLOURS = {"Red": "#e0553d", "Yellow": "#ffd447", "Orange": "#f5a742", "Green": "#5db14a"}
HYBRIDS = ["RedYellow", "RedOrange", "RedGreen", "YellowRed", "YellowOrange", "YellowGreen", "OrangeRed", "OrangeYellow",
           "OrangeGreen", "GreenRed", "GreenYellow", "GreenOrange"]


def seeds():
    for hybrid in HYBRIDS:
        first = next(name for name in SEED_COLOURS if hybrid.startswith(name))
        second = hybrid[len(first):]
        top, bottom = SEED_COLOURS[first], SEED_COLOURS[second]
        defs = (f'<linearGradient id="seed" x1="0" y1="0" x2="0" y2="1"><stop offset="0.45" stop-color="{top}"/>'
                f'<stop offset="0.55" stop-color="{bottom}"/></linearGradient>')
        write(hybrid + "SeedWorld", 40, 50, f"a hybrid seed, {first.lower()} above and {second.lower()} below",
              f'<path d="M20,4 Q36,22 34,34 Q32,46 20,46 Q8,46 6,34 Q4,22 20,4 Z" fill="url(#seed)" stroke="{darker(bottom)}" '
              'stroke-width="2.5" stroke-linejoin="round"/>' + shine(15, 22, 3, 6), extra_defs=defs)


if __name__ == "__main__":
    keys()
    signs()
    balloons()
    sand_sculptures()
    horns()
    birdhouse()
    birdhouse_parts()
    microphones()
    workshop_pages()
    workshop_pictures()
    jump_pillow()
    bath()
    seed_machine()
    seeds()
    jump_pillow_workshop()
    bath_workshop()
    machine_pages()
