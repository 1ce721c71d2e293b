#!/usr/bin/env python3
"""Draws the pictures of the crafted things into assets/sprites/: the parts the workshops combine
(food bases and toppings, plant pots, bodies and flowers, lamp feet, middles and tops, bowl baskets,
handles and wheels, instrument bodies, type parts and sound parts, mask faces and leaves, the small
character's body, ears, eyes and nose), the sparkle a new craft shows, the house food and its table.

Run from anywhere: python3 assets/scripts/make_craft_parts.py
Parts of one kind share their anchors (the picture's centre, or the bottom middle where a side file
says so), so that every combination the workshops can record looks like one thing. 100 pixels make
a world unit.
"""
import json
import math
import os

SPRITES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sprites")


def darker(colour, amount=0.3):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % tuple(int(c * (1 - amount)) for c in (r, g, b))


def lighter(colour, amount=0.35):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % tuple(int(c + (255 - c) * amount) for c in (r, g, b))


def gradient(name, colour):
    return (f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{lighter(colour)}"/><stop offset="1" stop-color="{colour}"/></linearGradient>')


def soft(shape, colour, fill_id="g", width=3):
    """A shape filled with its soft gradient and a darker outline of round joins."""
    return shape.replace("/>", f' fill="url(#{fill_id})" stroke="{darker(colour)}" stroke-width="{width}" '
                               'stroke-linejoin="round" stroke-linecap="round"/>', 1)


def write(name, width, height, description, body, colour=None, pivot=None, extra_defs=""):
    defs = (gradient("g", colour) if colour else "") + extra_defs
    text = (f'<?xml version="1.0" encoding="UTF-8"?>\n<!-- {name}: {description} -->\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
            + (f"  <defs>{defs}</defs>\n" if defs else "") + f"  {body}\n</svg>\n")
    with open(os.path.join(SPRITES, name + ".svg"), "w") as out:
        out.write(text)
    side = os.path.join(SPRITES, name + ".sprite.json")
    if pivot:
        with open(side, "w") as out:
            json.dump({"pivot": pivot}, out)
            out.write("\n")
    elif os.path.exists(side):
        os.remove(side)


def shine(x, y, rx, ry):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#ffffff" opacity="0.45"/>'


# Food: three bases 140x80 centred on the food's origin, six toppings 40x40 centred on their place.
def food():
    write("FoodBaseRound", 140, 80, "a round pizza crust with tomato sauce", "".join([
        soft('<ellipse cx="70" cy="42" rx="64" ry="32"/>', "#e8b664"),
        '<ellipse cx="70" cy="40" rx="52" ry="24" fill="#e0553d" stroke="#b83a28" stroke-width="2"/>',
        shine(46, 30, 10, 4)]), "#e8b664")
    write("FoodBaseBread", 140, 80, "a thick slice of bread, seen from above", "".join([
        soft('<path d="M10,40 Q10,10 38,12 Q70,2 102,12 Q130,10 130,40 Q130,72 70,74 Q10,72 10,40 Z"/>', "#d99a4e"),
        '<path d="M22,40 Q22,20 42,22 Q70,14 98,22 Q118,20 118,40 Q118,62 70,64 Q22,62 22,40 Z" fill="#fbe7bf"/>',
        shine(48, 28, 12, 4)]), "#d99a4e")
    write("FoodBaseCake", 140, 80, "a round cake with pink icing", "".join([
        soft('<path d="M10,34 L10,58 Q70,84 130,58 L130,34 Z"/>', "#f2c27a"),
        '<ellipse cx="70" cy="34" rx="60" ry="22" fill="#ff9fc0" stroke="#d96a92" stroke-width="3"/>',
        '<path d="M16,40 Q22,52 28,42 Q36,54 44,44 Q52,56 60,46 Q70,58 80,46 Q88,56 96,44 Q104,54 112,42 Q118,52 124,40" '
        'fill="none" stroke="#ff9fc0" stroke-width="6" stroke-linecap="round"/>',
        shine(48, 26, 12, 4)]), "#f2c27a")
    toppings = {
        "FoodTopTomato": ("a slice of tomato", "#f0483c",
                          '<circle cx="20" cy="20" r="16"/>',
                          '<circle cx="20" cy="20" r="10" fill="#ff8a70"/>'
                          '<circle cx="15" cy="17" r="2.2" fill="#ffe08a"/><circle cx="24" cy="16" r="2.2" fill="#ffe08a"/>'
                          '<circle cx="20" cy="25" r="2.2" fill="#ffe08a"/>'),
        "FoodTopCheese": ("a wedge of cheese with holes", "#ffd447",
                          '<path d="M5,32 L35,32 L30,8 Z"/>',
                          '<circle cx="22" cy="24" r="3.5" fill="#e8b22a"/><circle cx="29" cy="17" r="2.4" fill="#e8b22a"/>'),
        "FoodTopOlive": ("a black olive ring", "#4a4360",
                         '<circle cx="20" cy="20" r="13"/>',
                         '<circle cx="20" cy="20" r="5" fill="#2b2238"/>' + shine(15, 14, 4, 2)),
        "FoodTopMushroom": ("a little mushroom", "#c98b5a",
                            '<path d="M5,22 Q6,6 20,6 Q34,6 35,22 Z"/>',
                            '<rect x="15" y="21" width="10" height="14" rx="4" fill="#f6e6cc" stroke="#c9a97c" stroke-width="2"/>'
                            '<circle cx="14" cy="14" r="2.5" fill="#f6e6cc"/><circle cx="25" cy="12" r="2" fill="#f6e6cc"/>'),
        "FoodTopBasil": ("a green basil leaf", "#4fbf52",
                         '<path d="M6,32 Q4,10 30,6 Q36,30 6,32 Z"/>',
                         '<path d="M8,30 Q18,20 28,9" fill="none" stroke="#2f8a36" stroke-width="2"/>'),
        "FoodTopBerry": ("a red strawberry", "#ff4a5c",
                         '<path d="M8,14 Q20,8 32,14 Q32,30 20,36 Q8,30 8,14 Z"/>',
                         '<path d="M12,12 L16,4 L20,10 L24,4 L28,12 Z" fill="#4fbf52" stroke="#2f8a36" stroke-width="2" stroke-linejoin="round"/>'
                         '<circle cx="15" cy="20" r="1.5" fill="#ffe08a"/><circle cx="24" cy="22" r="1.5" fill="#ffe08a"/>'
                         '<circle cx="19" cy="28" r="1.5" fill="#ffe08a"/>'),
    }
    for name, (description, colour, shape, details) in toppings.items():
        write(name, 40, 40, description, soft(shape, colour) + details, colour)


# Plants: pots 90x70 centred on the plant's origin; bodies 100x130 standing on their bottom middle
# (the body's origin, just below the pot's rim); flowers 44x44 centred.
def plants():
    pots = {
        "PlantPotClay": ("a terracotta flower pot", "#d9774a", '<path d="M8,8 L82,8 L72,66 L18,66 Z"/>',
                         '<rect x="4" y="4" width="82" height="14" rx="5" fill="#e88a5c" stroke="#a4532e" stroke-width="3"/>'),
        "PlantPotBlue": ("a round blue pot", "#4aa3e8", '<path d="M8,10 L82,10 Q86,64 45,66 Q4,64 8,10 Z"/>',
                         '<path d="M14,34 Q45,44 76,34" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.7"/>'),
        "PlantPotStriped": ("a yellow pot with stripes", "#ffc93f", '<path d="M10,8 L80,8 L74,66 L16,66 Z"/>',
                            '<path d="M14,26 L76,26 M16,44 L74,44" stroke="#ff7f50" stroke-width="6"/>'),
    }
    for name, (description, colour, shape, details) in pots.items():
        write(name, 90, 70, description, soft(shape, colour) + details + shine(26, 16, 8, 3), colour)
    bodies = {
        "PlantBodyTall": ("a tall stem with two leaves", "#4fbf52",
                          '<path d="M50,130 Q46,70 52,8" fill="none" stroke="#3a9a3f" stroke-width="8" stroke-linecap="round"/>'
                          + soft('<path d="M50,80 Q20,70 14,48 Q40,48 50,80 Z"/>', "#4fbf52")
                          + soft('<path d="M51,60 Q80,50 88,28 Q60,30 51,60 Z"/>', "#4fbf52")),
        "PlantBodyBush": ("a round leafy bush", "#5ccf6b",
                          soft('<path d="M20,130 Q4,100 18,74 Q10,40 40,34 Q50,8 70,26 Q96,30 88,62 Q100,96 80,130 Z"/>',
                               "#5ccf6b")
                          + '<path d="M50,126 Q48,90 54,60" fill="none" stroke="#3a9a3f" stroke-width="4"/>'),
        "PlantBodyVine": ("a curly climbing vine", "#47b36a",
                          '<path d="M50,130 Q30,110 50,90 Q72,70 50,50 Q30,30 52,8" fill="none" stroke="#2f8a4a" '
                          'stroke-width="7" stroke-linecap="round"/>'
                          + soft('<path d="M44,96 Q22,96 16,80 Q36,76 44,96 Z"/>', "#47b36a")
                          + soft('<path d="M56,56 Q80,56 86,40 Q64,36 56,56 Z"/>', "#47b36a")),
    }
    for name, (description, colour, body) in bodies.items():
        write(name, 100, 130, description, body, colour, pivot=[0.5, 0])

    def petals(count, radius, colour, centre):
        shapes = []
        for k in range(count):
            angle = 2 * math.pi * k / count
            x, y = 22 + radius * math.cos(angle), 22 + radius * math.sin(angle)
            shapes.append(soft(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{radius * 0.75:.1f}"/>', colour, width=2))
        return "".join(shapes) + f'<circle cx="22" cy="22" r="{radius * 0.7:.1f}" fill="{centre}" stroke="{darker(centre)}" stroke-width="2"/>'

    write("FlowerDaisy", 44, 44, "a white daisy", petals(8, 11, "#ffffff", "#ffcc33"), "#f4f4f4")
    write("FlowerSun", 44, 44, "a little sunflower", petals(10, 12, "#ffc93f", "#8a5a2b"), "#ffc93f")
    write("FlowerPink", 44, 44, "a round pink flower", petals(5, 11, "#ff8fc7", "#ffffff"), "#ff8fc7")
    write("FlowerTulip", 44, 44, "a red tulip", soft('<path d="M8,14 L15,20 L22,8 L29,20 L36,14 Q38,38 22,40 Q6,38 8,14 Z"/>',
                                                     "#ff4a5c") + shine(16, 24, 3, 6), "#ff4a5c")
    write("FlowerBell", 44, 44, "a blue bell flower", soft('<path d="M12,8 Q22,2 32,8 Q34,30 40,36 Q22,42 4,36 Q10,30 12,8 Z"/>',
                                                           "#7a8cff") + '<circle cx="22" cy="38" r="3" fill="#ffe08a"/>', "#7a8cff")
    write("FlowerViolet", 44, 44, "a small violet flower", petals(6, 10, "#a77bff", "#ffe066"), "#a77bff")


# Lamps: feet 90x36 centred on the lamp's origin, middles 30x90 centred 0.55 above it, tops 100x70
# centred 1.1 above it.
def lamps():
    feet = {
        "LampFootRound": ("a round lamp foot", "#8d7bff", '<ellipse cx="45" cy="20" rx="40" ry="13"/>'),
        "LampFootSquare": ("a square wooden lamp foot", "#c98b5a", '<rect x="8" y="6" width="74" height="26" rx="7"/>'),
        "LampFootPaws": ("a lamp foot on three round paws", "#ff9f5a",
                         '<path d="M10,24 Q10,6 45,6 Q80,6 80,24 Q80,32 72,32 L18,32 Q10,32 10,24 Z"/>'),
    }
    for name, (description, colour, shape) in feet.items():
        write(name, 90, 36, description, soft(shape, colour) + shine(30, 12, 8, 3), colour)
    middles = {
        "LampMiddleStraight": ("a straight lamp stem", "#b0b8c8", '<rect x="9" y="0" width="12" height="90" rx="5"/>'),
        "LampMiddleTwisted": ("a twisted lamp stem", "#ffd447",
                              '<path d="M9,0 Q25,15 9,30 Q25,45 9,60 Q25,75 9,90 L21,90 Q5,75 21,60 Q5,45 21,30 Q5,15 21,0 Z"/>'),
        "LampMiddleBeads": ("a lamp stem of round beads", "#5ccf6b",
                            "".join(f'<circle cx="15" cy="{8 + 15 * k}" r="8"/>' for k in range(6))),
    }
    for name, (description, colour, shapes) in middles.items():
        body = "".join(soft(shape + "/>", colour, width=2) for shape in shapes.split("/>") if shape.strip())
        write(name, 30, 90, description, body, colour)
    tops = {
        "LampTopCone": ("a cone lamp shade", "#ff6f91", '<path d="M30,6 L70,6 L94,60 L6,60 Z"/>'),
        "LampTopDome": ("a dome lamp shade", "#3fa7f5", '<path d="M6,60 Q6,6 50,6 Q94,6 94,60 Z"/>'),
        "LampTopTulip": ("a lamp shade like a tulip", "#ffb13f",
                         '<path d="M8,12 L26,24 L50,6 L74,24 L92,12 Q92,62 50,64 Q8,62 8,12 Z"/>'),
    }
    for name, (description, colour, shape) in tops.items():
        write(name, 100, 70, description, soft(shape, colour) + '<ellipse cx="50" cy="62" rx="20" ry="5" fill="#fff6b0"/>'
              + shine(32, 22, 8, 4), colour)


# Bowls: baskets 120x64 centred on the bowl's origin, handles 110x60 centred 0.45 above it, wheels
# 120x34 centred 0.38 below it.
def bowls():
    baskets = {
        "BowlBasketWicker": ("a wicker basket", "#d9a35a", '<path d="M6,8 L114,8 L100,58 L20,58 Z"/>',
                             '<path d="M12,24 L108,24 M16,40 L104,40" stroke="#a86d36" stroke-width="3"/>'),
        "BowlBasketRound": ("a round red bowl", "#f0584a", '<path d="M6,8 L114,8 Q110,60 60,60 Q10,60 6,8 Z"/>',
                            '<path d="M20,30 Q60,42 100,30" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.7"/>'),
        "BowlBasketBox": ("a green wooden box", "#5ccf6b", '<rect x="8" y="8" width="104" height="50" rx="6"/>',
                          '<path d="M8,32 L112,32" stroke="#3a9a3f" stroke-width="3"/>'),
    }
    for name, (description, colour, shape, details) in baskets.items():
        write(name, 120, 64, description, soft(shape, colour) + details + shine(30, 16, 10, 3), colour)
    handles = {
        "BowlHandleArc": ("a high round handle", "#a86d36", '<path d="M12,58 Q12,4 55,4 Q98,4 98,58"/>'),
        "BowlHandleLoop": ("two little loop handles", "#8d7bff",
                           '<path d="M8,58 Q0,30 20,30 Q34,34 30,58"/><path d="M80,58 Q76,34 90,30 Q110,30 102,58"/>'),
        "BowlHandleBar": ("a straight bar handle on two posts", "#b0b8c8",
                         '<path d="M16,58 L16,12 L94,12 L94,58"/>'),
    }
    for name, (description, colour, shapes) in handles.items():
        body = "".join(f'{shape}/>'.replace("/>", f' fill="none" stroke="{colour}" stroke-width="9" stroke-linecap="round" '
                                                   'stroke-linejoin="round"/>', 1) for shape in shapes.split("/>") if shape.strip())
        write(name, 110, 60, description, body)

    def wheels(xs, radius, colour):
        return "".join(soft(f'<circle cx="{x}" cy="17" r="{radius}"/>', colour)
                       + f'<circle cx="{x}" cy="17" r="{radius * 0.35:.1f}" fill="#ffffff"/>' for x in xs)

    write("BowlWheelsTwo", 120, 34, "two big wheels", wheels([26, 94], 15, "#4a4360"), "#4a4360")
    write("BowlWheelsThree", 120, 34, "three small wheels", wheels([22, 60, 98], 12, "#ff9f5a"), "#ff9f5a")
    write("BowlWheelsRollers", 120, 34, "a row of little rollers", wheels([18, 46, 74, 102], 12.5, "#3fa7f5"), "#3fa7f5")


# Instruments: bodies 80x100 centred on the instrument's origin; the horn 90x60, the strings
# 40x110 and the rattle's handle 50x70 at their own places; sound parts 34x34 on the body.
def instruments():
    bodies = {
        "InstrumentBodyRound": ("a round instrument body", "#ff9f5a", '<circle cx="40" cy="52" r="36"/>'),
        "InstrumentBodyPear": ("a pear-shaped instrument body", "#c98b5a",
                               '<path d="M40,8 Q60,8 58,36 Q78,52 72,76 Q64,96 40,96 Q16,96 8,76 Q2,52 22,36 Q20,8 40,8 Z"/>'),
        "InstrumentBodyBox": ("a square box instrument body", "#5ccf6b", '<rect x="6" y="14" width="68" height="80" rx="12"/>'),
    }
    for name, (description, colour, shape) in bodies.items():
        write(name, 80, 100, description, soft(shape, colour) + '<circle cx="40" cy="54" r="12" fill="#5a3a24" opacity="0.6"/>'
              + shine(26, 34, 8, 4), colour)
    write("InstrumentHorn", 90, 60, "a golden horn with a wide bell", soft(
        '<path d="M4,44 L50,36 Q70,6 86,4 Q90,30 86,56 Q70,52 50,48 L4,54 Z"/>', "#ffd447")
        + shine(70, 18, 5, 8), "#ffd447")
    write("InstrumentStrings", 40, 110, "a long neck with four strings", soft(
        '<rect x="12" y="4" width="16" height="104" rx="5"/>', "#a86d36")
        + "".join(f'<path d="M{15 + 3.5 * k},10 L{15 + 3.5 * k},108" stroke="#f4f4f4" stroke-width="1.5"/>' for k in range(4))
        + soft('<rect x="6" y="2" width="28" height="14" rx="5"/>', "#8a5a2b"), "#a86d36")
    write("InstrumentRattle", 50, 70, "a rattle's handle with a round knob", soft(
        '<rect x="18" y="0" width="14" height="58" rx="6"/>', "#ff6f91")
        + soft('<circle cx="25" cy="58" r="10"/>', "#ff6f91"), "#ff6f91")
    sounds = {
        "InstrumentSoundBell": ("a little bell", "#ffd447", '<path d="M8,26 Q8,6 17,6 Q26,6 26,26 Z"/>'),
        "InstrumentSoundDrop": ("a blue drop", "#3fa7f5", '<path d="M17,4 Q30,20 27,25 Q22,32 17,32 Q10,32 7,25 Q4,20 17,4 Z"/>'),
        "InstrumentSoundStar": ("a yellow star", "#ffc93f",
                                '<path d="M17,3 L21,13 L31,13 L23,20 L26,31 L17,24 L8,31 L11,20 L3,13 L13,13 Z"/>'),
        "InstrumentSoundHeart": ("a red heart", "#ff4a5c", '<path d="M17,30 Q3,20 5,11 Q8,3 17,10 Q26,3 29,11 Q31,20 17,30 Z"/>'),
        "InstrumentSoundNote": ("a music note", "#8d7bff",
                                '<path d="M12,26 Q4,26 5,21 Q7,16 14,18 L14,4 L28,8 L28,14 L18,11 L18,24 Q18,27 12,26 Z"/>'),
    }
    for name, (description, colour, shape) in sounds.items():
        write(name, 34, 34, description, soft(shape, colour, width=2), colour)


# Masks: faces 110x120 centred on the mask's origin; leaves 44x26 centred on their place.
def masks():
    faces = {
        "MaskFaceRound": ("a round sunny mask", "#ffc93f", '<circle cx="55" cy="60" r="50"/>'),
        "MaskFaceOval": ("an oval sky-blue mask", "#7ad0ff", '<ellipse cx="55" cy="60" rx="42" ry="54"/>'),
        "MaskFaceCat": ("a cat mask with pointed ears", "#ff9f5a",
                        '<path d="M10,46 L14,6 L40,26 Q55,20 70,26 L96,6 L100,46 Q104,108 55,112 Q6,108 10,46 Z"/>'),
    }
    eyes = ('<ellipse cx="36" cy="54" rx="11" ry="8" fill="#2b2233"/><ellipse cx="74" cy="54" rx="11" ry="8" fill="#2b2233"/>'
            '<path d="M40,84 Q55,96 70,84" fill="none" stroke="#8a3a2b" stroke-width="4" stroke-linecap="round"/>')
    for name, (description, colour, shape) in faces.items():
        write(name, 110, 120, description, soft(shape, colour) + eyes + shine(34, 28, 10, 5), colour)
    leaves = {
        "MaskLeafGreen": ("a green leaf", "#4fbf52", '<path d="M3,13 Q18,1 41,13 Q18,25 3,13 Z"/>'),
        "MaskLeafRed": ("a red autumn leaf", "#f0584a", '<path d="M3,13 Q18,1 41,13 Q18,25 3,13 Z"/>'),
        "MaskLeafYellow": ("a yellow leaf", "#ffc93f", '<path d="M3,13 Q18,1 41,13 Q18,25 3,13 Z"/>'),
        "MaskLeafFern": ("a little fern", "#3a9a3f",
                         '<path d="M3,13 Q10,4 14,13 Q18,4 22,13 Q26,4 30,13 Q34,4 41,13 Q34,22 30,13 Q26,22 22,13 Q18,22 14,13 Q10,22 3,13 Z"/>'),
        "MaskLeafHeart": ("a heart-shaped leaf", "#ff8fc7", '<path d="M22,24 Q4,16 6,8 Q10,1 22,8 Q34,1 38,8 Q40,16 22,24 Z"/>'),
    }
    for name, (description, colour, shape) in leaves.items():
        vein = '<path d="M6,13 L38,13" stroke="#ffffff" stroke-width="1.5" opacity="0.6"/>'
        write(name, 44, 26, description, soft(shape, colour, width=2) + vein, colour)


# The small character: bodies 80x80 centred on its origin, ears 90x40, eyes 50x24 and noses 20x16,
# three of each for the workshop's shelves (the first of each is the crafted template's own).
def wee():
    for name, colour, description in [("WeeBall", "#b68cff", "a lilac"), ("WeeBallMint", "#5fd3b0", "a mint-green"),
                                      ("WeeBallSun", "#ffc341", "a sunny yellow")]:
        write(name, 80, 80, f"the round furry body of a small character, {description} one",
              soft('<circle cx="40" cy="40" r="35"/>', colour) + shine(28, 24, 10, 6), colour)
    write("WeeEars", 90, 40, "two round ears", soft('<circle cx="16" cy="22" r="14"/>', "#b68cff")
          + soft('<circle cx="74" cy="22" r="14"/>', "#b68cff")
          + '<circle cx="16" cy="22" r="7" fill="#ffb3d1"/><circle cx="74" cy="22" r="7" fill="#ffb3d1"/>', "#b68cff")
    write("WeeEarsPointy", 90, 40, "two pointy ears", soft('<path d="M4,36 L14,4 L28,34 Z"/>', "#ff9a6b")
          + soft('<path d="M62,34 L76,4 L86,36 Z"/>', "#ff9a6b")
          + '<path d="M11,32 L15,14 L22,31 Z" fill="#ffd1bd"/><path d="M68,31 L75,14 L79,32 Z" fill="#ffd1bd"/>', "#ff9a6b")
    write("WeeEarsFluffy", 90, 40, "two fluffy ears", soft('<ellipse cx="15" cy="22" rx="13" ry="16"/>', "#7fc8ff")
          + soft('<ellipse cx="75" cy="22" rx="13" ry="16"/>', "#7fc8ff")
          + '<ellipse cx="15" cy="24" rx="6" ry="9" fill="#e6f5ff"/><ellipse cx="75" cy="24" rx="6" ry="9" fill="#e6f5ff"/>', "#7fc8ff")
    write("WeeEyes", 50, 24, "two bright eyes", '<circle cx="12" cy="12" r="9" fill="#ffffff" stroke="#2b2233" stroke-width="2"/>'
          '<circle cx="38" cy="12" r="9" fill="#ffffff" stroke="#2b2233" stroke-width="2"/>'
          '<circle cx="14" cy="13" r="5" fill="#2b2233"/><circle cx="40" cy="13" r="5" fill="#2b2233"/>')
    write("WeeEyesHappy", 50, 24, "two happy closed eyes",
          '<path d="M4,15 Q12,4 20,15" fill="none" stroke="#2b2233" stroke-width="4" stroke-linecap="round"/>'
          '<path d="M30,15 Q38,4 46,15" fill="none" stroke="#2b2233" stroke-width="4" stroke-linecap="round"/>')
    write("WeeEyesBig", 50, 24, "two big round eyes with a glint",
          '<circle cx="12" cy="12" r="11" fill="#ffffff" stroke="#2b2233" stroke-width="2"/>'
          '<circle cx="38" cy="12" r="11" fill="#ffffff" stroke="#2b2233" stroke-width="2"/>'
          '<circle cx="13" cy="13" r="7" fill="#3a6fd1"/><circle cx="39" cy="13" r="7" fill="#3a6fd1"/>'
          '<circle cx="10" cy="9" r="2.5" fill="#ffffff"/><circle cx="36" cy="9" r="2.5" fill="#ffffff"/>')
    write("WeeNose", 20, 16, "a small pink nose", soft('<ellipse cx="10" cy="8" rx="8" ry="6"/>', "#ff7fa8", width=2), "#ff7fa8")
    write("WeeNoseButton", 20, 16, "a round brown button nose", soft('<circle cx="10" cy="8" r="6.5"/>', "#a8683f", width=2),
          "#a8683f")
    write("WeeNoseHeart", 20, 16, "a little red heart nose",
          soft('<path d="M10,14 Q2,9 3,5 Q5,1 10,5 Q15,1 17,5 Q18,9 10,14 Z"/>', "#ff5a6e", width=2), "#ff5a6e")


# The instrument workshop's shelf shows each type as a plain badge; carried and in its slot the part
# shows its real picture.
def instrument_type_badges():
    badges = {
        "InstrumentHornShelf": ("a badge with a little horn", "#ffc341",
                                '<path d="M22,40 L40,34 Q52,22 60,18 L60,62 Q52,58 40,46 L22,40 Z" fill="#ffffff" opacity="0.9"/>'),
        "InstrumentStringsShelf": ("a badge with three strings", "#5fb8ff",
                                   "".join(f'<path d="M{x},16 L{x},64" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>'
                                           for x in (30, 40, 50))),
        "InstrumentRattleShelf": ("a badge with a rattle", "#ff8a7a",
                                  '<circle cx="40" cy="32" r="14" fill="#ffffff" opacity="0.9"/>'
                                  '<path d="M40,46 L40,66" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>'),
    }
    for name, (description, colour, icon) in badges.items():
        write(name, 80, 80, description, soft('<circle cx="40" cy="40" r="36"/>', colour) + icon, colour)


# The sparkle of a new craft: four frames that grow and fade, then an empty one, so it ends by itself.
def star():
    for frame, (scale, opacity) in enumerate([(0.4, 1.0), (0.8, 1.0), (1.0, 0.9), (0.7, 0.5)]):
        points = []
        for k in range(10):
            radius = (44 if k % 2 == 0 else 18) * scale
            angle = math.pi / 2 + math.pi * k / 5 + frame * 0.2
            points.append(f"{50 + radius * math.cos(angle):.1f},{50 - radius * math.sin(angle):.1f}")
        glints = "".join(f'<circle cx="{50 + 40 * math.cos(a):.1f}" cy="{50 + 40 * math.sin(a):.1f}" r="{3 * scale:.1f}" '
                         f'fill="#ffffff"/>' for a in (0.6 + frame, 2.5 + frame, 4.4 + frame))
        write(f"MagicStar{frame}", 100, 100, f"the sparkle of a new craft, frame {frame}",
              f'<g opacity="{opacity}"><polygon points="{" ".join(points)}" fill="#fff27a" stroke="#ffb13f" stroke-width="3" '
              f'stroke-linejoin="round"/>{glints}</g>')
    write("MagicStar4", 100, 100, "the sparkle of a new craft, gone", "")


# House food: a whole pizza, a bun and an egg in its cup, each on its own; and the kitchen table.
def house_food():
    write("Pizza", 60, 32, "a small whole pizza with cheese and tomato", soft('<ellipse cx="30" cy="17" rx="27" ry="12"/>', "#e8b664")
          + '<ellipse cx="30" cy="16" rx="21" ry="8" fill="#ffd447" stroke="#e0553d" stroke-width="2.5"/>'
          + "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="#e0553d"/>' for x, y in [(21, 15), (31, 12), (39, 17), (27, 19)])
          + shine(18, 10, 4, 1.5), "#e8b664")
    write("Bun", 48, 36, "a round golden bun with seeds", soft('<path d="M3,28 Q3,4 24,4 Q45,4 45,28 Q45,33 39,33 L9,33 Q3,33 3,28 Z"/>',
                                                                 "#e0a050")
          + "".join(f'<ellipse cx="{x}" cy="{y}" rx="2" ry="1.2" fill="#fff4d6"/>' for x, y in [(15, 13), (24, 10), (33, 14), (21, 19)])
          + shine(15, 11, 5, 3), "#e0a050")
    write("Egg", 36, 42, "a boiled egg in a little cup", soft('<ellipse cx="18" cy="16" rx="12" ry="15"/>', "#fff6e6")
          + soft('<path d="M4,22 L32,22 Q32,34 23,36 L23,40 L13,40 L13,36 Q4,34 4,22 Z"/>', "#3fa7f5", fill_id="cup")
          + shine(14, 9, 3, 4), "#f4e6d0", extra_defs=gradient("cup", "#3fa7f5"))
    write("HouseTable", 120, 56, "a low wooden table", soft('<rect x="4" y="4" width="112" height="14" rx="6"/>', "#c98b5a")
          + '<rect x="12" y="16" width="10" height="39" rx="4" fill="#a86d36"/><rect x="98" y="16" width="10" height="39" rx="4" fill="#a86d36"/>'
          + shine(38, 8, 18, 2.5), "#c98b5a", pivot=[0.5, 0.75])


if __name__ == "__main__":
    instrument_type_badges()
    food()
    plants()
    lamps()
    bowls()
    instruments()
    masks()
    wee()
    star()
    house_food()
