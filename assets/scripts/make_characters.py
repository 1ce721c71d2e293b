#!/usr/bin/env python3
"""Draws the eight Tuftkins and writes their skeletons.

Run from anywhere: python3 assets/scripts/make_characters.py
Writes, for every character Name:
  assets/sprites/Tuftkin<Name>_<pose>_<direction>.svg   one picture per pose and facing
  assets/anim/skeletons/Tuftkin<Name>.json             every clip the game composes for it, in groups
                                                       of clips that share their pictures
and the pictures of what a character holds (assets/sprites/Held*.svg), shared by all eight.

A clip names a pose picture and, for things the character's own picture shows in its hands, an
item picture at the hand. Props that show themselves in the hands (toys, balloons, masks, the
crafted instruments) add no item picture.
"""
import json
import math
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent
SPRITES = ASSETS / "sprites"
SKELETONS = ASSETS / "anim" / "skeletons"

# Every picture is this many pixels; 100 pixels make one world unit, and the middle of the picture
# is the character's origin. The feet rest on FLOOR.
WIDTH, HEIGHT = 160, 180
FLOOR = 172
PIXELS_PER_UNIT = 100

POSES = ["sit", "lie", "stand", "dance", "jump", "swim", "dabble", "walk", "waft", "sing", "bath"]
DIRECTIONS = ["front", "threeqrt", "profile", "back"]
OWNERS = ["unknown", "lumsa", "tovrin", "brasko", "midla", "nerith", "dolvik"]
PLAY_ITEMS = ["trumpet", "guitar", "horns", "strings", "rattles"]
WORK_ITEMS = ["hammer", "saw", "screwtool", "spade", "watercan", "extinguisher"]
DRINK_ITEMS = ["cup", "bottle"]
# Held in the hands, these show themselves: the character's clip draws no picture of them.
SELF_SHOWING = {"horns", "strings", "rattles"}
EAT_SUFFIXES = ["", "_balloon", "_object", "_watercan", "_spade", "_cup"]
BARE_POSES = ["stand", "dance", "swim", "dabble", "walk"]
VARIANTS = 4
MASK_VARIANTS = 3
BLANKET_OFFSET = [0.14, -0.5]
LOOP_SECONDS = 1.0
ONCE_SECONDS = 1.5

# Colours and shapes: each character is told apart by its fur, its body's outline and what grows
# on its head (and the grandparents by their glasses, bun, beard and cap).
CHARACTERS = {
    "Lumsa": dict(fur="#ffd65c", line="#d9a520", belly="#fff2c2", body="round", top="flame", accent="#ffb830"),
    "Tovrin": dict(fur="#b48ce8", line="#7f56c2", belly="#eee2ff", body="egg", top="floppy", accent="#9467d8"),
    "Brasko": dict(fur="#e0a56a", line="#a9703c", belly="#f8e0c4", body="wide", top="bear", accent="#8a5a2e"),
    "Midla": dict(fur="#ff8fbe", line="#d9578f", belly="#ffdcec", body="round", top="curl", accent="#ff5fa0"),
    "Nerith": dict(fur="#7fcf7a", line="#46a04b", belly="#dff5d8", body="pear", top="leaf", accent="#3f9a45"),
    "Dolvik": dict(fur="#6fa3e8", line="#3a70b8", belly="#d8e7fb", body="square", top="antenna", accent="#ffcf3f"),
    "Granma": dict(fur="#d9cfe8", line="#9486b0", belly="#f6f1fb", body="round", top="bun", accent="#ff8fb0"),
    "Granpa": dict(fur="#d9c7a4", line="#9a845a", belly="#f4ebd9", body="wide", top="cap", accent="#5f9a58"),
}

BODY_SIZE = {"round": (44, 44), "egg": (37, 52), "wide": (52, 40), "pear": (42, 46), "square": (44, 44)}
EYE_DARK = "#3b2f4a"
CHEEK = "#ff7f9e"
MOUTH = "#8a3b3b"

# How each pose carries the body: its drop (pixels down from standing), tilt, the arms' angles
# (degrees from hanging down, left and right), the feet, and what is drawn around it.
POSE_SHAPES = {
    "stand": dict(drop=0, tilt=0, arms=(18, -18), feet="stand"),
    "walk": dict(drop=-2, tilt=4, arms=(40, -30), feet="stride"),
    "sit": dict(drop=16, tilt=0, arms=(35, -35), feet="forward"),
    "lie": dict(drop=0, tilt=0, arms=(0, 0), feet="none"),
    "dance": dict(drop=-4, tilt=-9, arms=(150, -120), feet="hop"),
    "jump": dict(drop=-24, tilt=0, arms=(160, -160), feet="tucked", extra="lines"),
    "swim": dict(drop=34, tilt=6, arms=(95, -95), feet="none", extra="water"),
    "dabble": dict(drop=4, tilt=0, arms=(70, -70), feet="stand", extra="splash"),
    "waft": dict(drop=30, tilt=0, arms=(110, -110), feet="none", extra="ring"),
    "sing": dict(drop=0, tilt=0, arms=(120, -35), feet="stand", extra="notes"),
    "bath": dict(drop=20, tilt=0, arms=(140, -140), feet="none", extra="bubbles"),
}


def fmt(value):
    return f"{value:.1f}".rstrip("0").rstrip(".")


def svg(width, height, comment, body):
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n<!-- {comment} -->\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
            + "\n".join(body) + "\n</svg>\n")


def ellipse(cx, cy, rx, ry, fill, line=None, width=3.5, extra=""):
    stroke = f' stroke="{line}" stroke-width="{fmt(width)}"' if line else ""
    return f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{fill}"{stroke}{extra}/>'


def path(d, fill, line=None, width=3.5, extra=""):
    stroke = f' stroke="{line}" stroke-width="{fmt(width)}" stroke-linejoin="round" stroke-linecap="round"' if line else ""
    return f'<path d="{d}" fill="{fill}"{stroke}{extra}/>'


# ----- the body, the head's top and the face -----

def body_outline(c, cx, cy):
    rx, ry = BODY_SIZE[c["body"]]
    if c["body"] == "pear":
        d = (f"M{fmt(cx)},{fmt(cy - ry)} C{fmt(cx + rx * 0.8)},{fmt(cy - ry)} {fmt(cx + rx * 1.25)},{fmt(cy + ry * 0.6)} "
             f"{fmt(cx + rx * 0.9)},{fmt(cy + ry * 0.9)} Q{fmt(cx)},{fmt(cy + ry * 1.15)} {fmt(cx - rx * 0.9)},{fmt(cy + ry * 0.9)} "
             f"C{fmt(cx - rx * 1.25)},{fmt(cy + ry * 0.6)} {fmt(cx - rx * 0.8)},{fmt(cy - ry)} {fmt(cx)},{fmt(cy - ry)} Z")
        return path(d, c["fur"], c["line"], 4)
    if c["body"] == "square":
        return (f'<rect x="{fmt(cx - rx)}" y="{fmt(cy - ry)}" width="{fmt(2 * rx)}" height="{fmt(2 * ry)}" rx="26" '
                f'fill="{c["fur"]}" stroke="{c["line"]}" stroke-width="4"/>')
    return ellipse(cx, cy, rx, ry, c["fur"], c["line"], 4)


def fluff(c, cx, cy):
    """Three soft tufts along the sides, so the fur reads as fur."""
    rx, ry = BODY_SIZE[c["body"]]
    out = []
    for side in (-1, 1):
        for k, dy in enumerate((-0.35, 0.05, 0.45)):
            x = cx + side * (rx - 2 + (2 if k == 1 else 0))
            y = cy + dy * ry
            out.append(ellipse(x, y, 7, 8, c["fur"], c["line"], 2.5))
    return out


def top_behind(c, cx, cy, direction):
    """What grows on the head and shows behind the body's outline."""
    rx, ry = BODY_SIZE[c["body"]]
    t, fur, line = c["top"], c["fur"], c["line"]
    head = cy - ry
    out = []
    if t == "flame":
        for side in ((-1, 1) if direction != "profile" else (1,)):
            x = cx + side * rx * 0.55
            out.append(path(f"M{fmt(x - 12)},{fmt(head + 14)} Q{fmt(x - 6 * side - 8)},{fmt(head - 22)} "
                            f"{fmt(x + 4 * side)},{fmt(head - 26)} Q{fmt(x + 2)},{fmt(head - 4)} {fmt(x + 12)},{fmt(head + 12)} Z",
                            fur, line))
    elif t == "floppy":
        for side in ((-1, 1) if direction != "profile" else (-1,)):
            x = cx + side * (rx + 4)
            out.append(ellipse(x, cy - 4, 11, 30, c["accent"], line, 3.5,
                               f' transform="rotate({fmt(side * 16)} {fmt(x)} {fmt(cy - 4)})"'))
    elif t == "bear":
        for side in ((-1, 1) if direction != "profile" else (-1,)):
            x = cx + side * rx * 0.62
            out.append(ellipse(x, head + 8, 14, 14, fur, line))
            out.append(ellipse(x, head + 8, 7, 7, c["accent"]))
    elif t == "bun":
        out.append(ellipse(cx - (6 if direction == "profile" else 0), head - 6, 17, 15, "#f4f1f8", "#b8aed0", 3.5))
    return out


def top_front(c, cx, cy, direction):
    """What grows on the head in front of the body's outline."""
    rx, ry = BODY_SIZE[c["body"]]
    t, line, accent = c["top"], c["line"], c["accent"]
    head = cy - ry
    lean = {"front": 0, "threeqrt": 6, "profile": 10, "back": 0}[direction]
    out = []
    if t == "flame":
        x = cx + lean
        out.append(path(f"M{fmt(x - 6)},{fmt(head + 8)} Q{fmt(x - 16)},{fmt(head - 14)} {fmt(x - 2)},{fmt(head - 26)} "
                        f"Q{fmt(x)},{fmt(head - 10)} {fmt(x + 8)},{fmt(head - 6)} Q{fmt(x + 14)},{fmt(head - 20)} "
                        f"{fmt(x + 22)},{fmt(head - 20)} Q{fmt(x + 10)},{fmt(head - 4)} {fmt(x + 8)},{fmt(head + 8)} Z",
                        accent, line, 3))
    elif t == "curl":
        x = cx + lean
        out.append(path(f"M{fmt(x - 10)},{fmt(head + 4)} q-6,-22 12,-24 q16,0 10,14 q-5,8 -11,1",
                        "none", accent, 7))
        bx = x + 18
        out.append(path(f"M{fmt(bx)},{fmt(head)} l-10,-8 l0,16 Z M{fmt(bx)},{fmt(head)} l10,-8 l0,16 Z", "#ffffff", accent, 3))
        out.append(ellipse(bx, head, 3.5, 3.5, accent))
    elif t == "leaf":
        x = cx + lean
        out.append(path(f"M{fmt(x)},{fmt(head + 2)} Q{fmt(x - 2)},{fmt(head - 10)} {fmt(x + 2)},{fmt(head - 16)}", "none", line, 4))
        out.append(path(f"M{fmt(x + 2)},{fmt(head - 16)} Q{fmt(x + 24)},{fmt(head - 30)} {fmt(x + 30)},{fmt(head - 14)} "
                        f"Q{fmt(x + 14)},{fmt(head - 4)} {fmt(x + 2)},{fmt(head - 16)} Z", "#a8e070", line, 3))
        out.append(path(f"M{fmt(x + 2)},{fmt(head - 16)} Q{fmt(x - 18)},{fmt(head - 28)} {fmt(x - 22)},{fmt(head - 12)} "
                        f"Q{fmt(x - 10)},{fmt(head - 6)} {fmt(x + 2)},{fmt(head - 16)} Z", "#a8e070", line, 3))
    elif t == "antenna":
        x = cx + lean
        out.append(path(f"M{fmt(x)},{fmt(head + 2)} Q{fmt(x + 6)},{fmt(head - 14)} {fmt(x)},{fmt(head - 22)}", "none", line, 4))
        out.append(ellipse(x, head - 26, 8, 8, accent, "#e0a800", 3))
    elif t == "cap":
        x = cx + lean * 0.5
        out.append(path(f"M{fmt(x - rx * 0.75)},{fmt(head + 12)} Q{fmt(x)},{fmt(head - 16)} {fmt(x + rx * 0.75)},{fmt(head + 12)} Z",
                        accent, "#3f7a3a", 3.5))
        if direction != "back":
            peak = x + (rx * 0.55 if direction in ("threeqrt", "profile") else 0)
            out.append(ellipse(peak, head + 12, rx * 0.5, 6, "#4f8a48", "#3f7a3a", 3))
    return out


def belly(c, cx, cy, direction):
    rx, ry = BODY_SIZE[c["body"]]
    if direction == "back":
        # A little round tail instead.
        return [ellipse(cx, cy + ry * 0.7, 9, 8, c["belly"], c["line"], 2.5)]
    shift = {"front": 0, "threeqrt": 8, "profile": 14}[direction]
    return [ellipse(cx + shift, cy + ry * 0.42, rx * 0.55, ry * 0.4, c["belly"])]


def eye(x, y, size, mood):
    if mood == "closed":
        return [path(f"M{fmt(x - 7 * size)},{fmt(y)} Q{fmt(x)},{fmt(y + 6 * size)} {fmt(x + 7 * size)},{fmt(y)}", "none", EYE_DARK, 3.5)]
    return [ellipse(x, y, 8.5 * size, 10 * size, "#ffffff"),
            ellipse(x + 1.5 * size, y + 2, 5.5 * size, 6 * size, EYE_DARK),
            ellipse(x + 3 * size, y - 1.5, 2 * size, 2 * size, "#ffffff")]


def face(c, cx, cy, direction, pose):
    if direction == "back":
        return []
    rx, ry = BODY_SIZE[c["body"]]
    fx = cx + {"front": 0, "threeqrt": 12, "profile": 24}[direction]
    ey = cy - ry * 0.22
    mood = "closed" if pose == "lie" else "open"
    out = []
    if direction == "front":
        out += eye(fx - 15, ey, 1, mood) + eye(fx + 15, ey, 1, mood)
        cheeks = [fx - 27, fx + 27]
    elif direction == "threeqrt":
        out += eye(fx - 14, ey, 0.8, mood) + eye(fx + 12, ey, 1, mood)
        cheeks = [fx + 24]
    else:
        out += eye(fx + 4, ey, 0.9, mood)
        cheeks = [fx - 6]
    if c["top"] == "bun":
        # Granma's round glasses.
        for x in ([fx - 15, fx + 15] if direction == "front" else [fx + 4] if direction == "profile" else [fx - 14, fx + 12]):
            out.append(ellipse(x, ey, 12, 12, "none", "#7a6a9a", 2.5))
        if direction == "front":
            out.append(path(f"M{fmt(fx - 3)},{fmt(ey)} L{fmt(fx + 3)},{fmt(ey)}", "none", "#7a6a9a", 2.5))
    for x in cheeks:
        out.append(ellipse(x, ey + 14, 7, 4.5, CHEEK, extra=' opacity="0.55"'))
    my = ey + 18
    mx = fx + (6 if direction == "profile" else 0)
    if c["top"] == "cap":
        # Granpa's white moustache and beard.
        out.append(path(f"M{fmt(mx - 20)},{fmt(my - 2)} Q{fmt(mx)},{fmt(my + 34)} {fmt(mx + 20)},{fmt(my - 2)} "
                        f"Q{fmt(mx)},{fmt(my + 8)} {fmt(mx - 20)},{fmt(my - 2)} Z", "#ffffff", "#d6d0c4", 2.5))
        out.append(path(f"M{fmt(mx - 14)},{fmt(my)} Q{fmt(mx - 7)},{fmt(my - 8)} {fmt(mx)},{fmt(my - 2)} "
                        f"Q{fmt(mx + 7)},{fmt(my - 8)} {fmt(mx + 14)},{fmt(my)}", "#ffffff", "#d6d0c4", 2.5))
    elif pose == "sing":
        out.append(ellipse(mx, my + 3, 6, 7, MOUTH))
    elif pose == "lie":
        out.append(path(f"M{fmt(mx - 5)},{fmt(my)} Q{fmt(mx)},{fmt(my + 4)} {fmt(mx + 5)},{fmt(my)}", "none", MOUTH, 3))
    else:
        out.append(path(f"M{fmt(mx - 9)},{fmt(my - 1)} Q{fmt(mx)},{fmt(my + 9)} {fmt(mx + 9)},{fmt(my - 1)}", "none", MOUTH, 4))
    return out


def highlight(c, cx, cy):
    rx, ry = BODY_SIZE[c["body"]]
    return [ellipse(cx - rx * 0.35, cy - ry * 0.62, rx * 0.28, ry * 0.12, "#ffffff", extra=' opacity="0.4"')]


# ----- arms, feet and what a pose adds around the body -----

def arm(c, x, y, angle):
    return ellipse(x, y + 14, 8, 16, c["fur"], c["line"], 3, f' transform="rotate({fmt(angle)} {fmt(x)} {fmt(y)})"')


def arm_roots(c, cx, cy, direction):
    rx, _ = BODY_SIZE[c["body"]]
    if direction == "profile":
        return [(1, cx + 10, cy + 4)]
    near = 4 if direction == "threeqrt" else 0
    return [(-1, cx - rx + 4 + near, cy + 2), (1, cx + rx - 4 + near, cy + 2)]


def hand_point(c, cx, cy, direction, angle):
    """Where the right (or front) hand ends, in pixels."""
    side, x, y = arm_roots(c, cx, cy, direction)[-1]
    a = math.radians(angle)
    return x - 28 * math.sin(a), y + 28 * math.cos(a)


def feet(c, cx, kind, direction):
    fur, line = c["fur"], c["line"]
    near = {"front": 0, "threeqrt": 6, "profile": 12, "back": 0}[direction]
    if kind == "none":
        return []
    if kind == "stand":
        return [ellipse(cx - 18 + near, FLOOR - 8, 15, 8, fur, line), ellipse(cx + 18 + near, FLOOR - 8, 15, 8, fur, line)]
    if kind == "stride":
        return [ellipse(cx - 24 + near, FLOOR - 8, 15, 8, fur, line, extra=f' transform="rotate(-12 {fmt(cx - 24 + near)} {FLOOR - 8})"'),
                ellipse(cx + 24 + near, FLOOR - 12, 15, 8, fur, line, extra=f' transform="rotate(14 {fmt(cx + 24 + near)} {FLOOR - 12})"')]
    if kind == "forward":
        # Seated, the soles face us.
        out = []
        for x in (cx - 17 + near, cx + 17 + near):
            out += [ellipse(x, FLOOR - 8, 13, 11, fur, line), ellipse(x, FLOOR - 7, 7, 6, c["belly"])]
        return out
    if kind == "hop":
        return [ellipse(cx - 16 + near, FLOOR - 8, 15, 8, fur, line), ellipse(cx + 22 + near, FLOOR - 22, 14, 8, fur, line,
                                                                           extra=f' transform="rotate(-25 {fmt(cx + 22 + near)} {FLOOR - 22})"')]
    # tucked, in the air
    return [ellipse(cx - 16 + near, FLOOR - 34, 13, 8, fur, line), ellipse(cx + 16 + near, FLOOR - 34, 13, 8, fur, line)]


def behind_extras(kind, cx, cy):
    if kind == "ring":
        return [ellipse(cx, cy + 30, 62, 20, "#ff5a5f", "#d8434a", 3)]
    return []


def front_extras(kind, cx, cy):
    out = []
    if kind == "water":
        out.append(path(f"M4,{fmt(cy + 22)} Q24,{fmt(cy + 12)} 44,{fmt(cy + 22)} T84,{fmt(cy + 22)} T124,{fmt(cy + 22)} T156,{fmt(cy + 20)} "
                        f"L156,{HEIGHT} L4,{HEIGHT} Z", "#7cc8f0", "#4aa3d8", 3, ' opacity="0.92"'))
        out.append(path(f"M20,{fmt(cy + 30)} q10,-5 20,0 M100,{fmt(cy + 34)} q10,-5 20,0", "none", "#ffffff", 3, ' opacity="0.8"'))
    elif kind == "ring":
        out.append(path(f"M{fmt(cx - 62)},{fmt(cy + 30)} A62,20 0 0 0 {fmt(cx + 62)},{fmt(cy + 30)} L{fmt(cx + 40)},{fmt(cy + 30)} "
                        f"A40,10 0 0 1 {fmt(cx - 40)},{fmt(cy + 30)} Z", "#ff5a5f", "#d8434a", 3))
        out.append(path(f"M{fmt(cx - 52)},{fmt(cy + 36)} l14,8 M{fmt(cx + 52)},{fmt(cy + 36)} l-14,8 M{fmt(cx - 6)},{fmt(cy + 48)} l12,0",
                        "none", "#ffffff", 8))
    elif kind == "bubbles":
        for x, y, r in [(20, 160, 15), (44, 166, 16), (72, 164, 18), (100, 168, 16), (128, 160, 16),
                        (146, 168, 11), (30, 142, 10), (126, 144, 11), (58, 146, 9), (96, 148, 10)]:
            out.append(ellipse(x, y, r, r, "#ffffff", "#b9def5", 2.5))
            out.append(ellipse(x - r * 0.35, y - r * 0.35, r * 0.25, r * 0.18, "#d6efff"))
    elif kind == "splash":
        for x, y in [(30, 168), (50, 160), (110, 160), (130, 168), (80, 176)]:
            out.append(ellipse(x, y, 6, 9, "#9fd8f7", "#5bb2e0", 2))
    elif kind == "notes":
        out.append(path("M126,44 l0,-22 l14,-4 l0,20", "none", "#6a5acd", 3.5))
        out.append(ellipse(122, 44, 6, 4.5, "#6a5acd"))
        out.append(ellipse(136, 40, 6, 4.5, "#6a5acd"))
        out.append(path("M28,60 l0,-18", "none", "#ff6f91", 3.5))
        out.append(ellipse(24, 60, 6, 4.5, "#ff6f91"))
    elif kind == "lines":
        for x in (58, 80, 102):
            out.append(path(f"M{x},{FLOOR - 12} l0,10", "none", "#ffffff", 4, ' opacity="0.8"'))
    return out


def shawl(c, cx, cy, direction):
    if c["top"] != "bun":
        return []
    rx, ry = BODY_SIZE[c["body"]]
    top, low = cy + ry * 0.45, cy + ry * 0.72
    return [path(f"M{fmt(cx - rx + 6)},{fmt(top)} Q{fmt(cx)},{fmt(top + 14)} {fmt(cx + rx - 6)},{fmt(top)} "
                 f"L{fmt(cx + rx - 10)},{fmt(low)} Q{fmt(cx)},{fmt(low + 16)} {fmt(cx - rx + 10)},{fmt(low)} Z",
                 c["accent"], "#e06a90", 3)]


def body_centre(c, pose):
    _, ry = BODY_SIZE[c["body"]]
    return WIDTH / 2, FLOOR - 14 - ry + POSE_SHAPES[pose]["drop"]


def pose_picture(name, c, pose, direction):
    shape = POSE_SHAPES[pose]
    cx, cy = body_centre(c, pose)
    arms = arm_roots(c, cx, cy, direction)
    angles = {-1: shape["arms"][0], 1: shape["arms"][1]}
    extra = shape.get("extra")
    parts = behind_extras(extra, cx, cy)
    # Seated feet stick out in front of the body; the others stand under it.
    seated = shape["feet"] == "forward"
    parts += [] if seated else feet(c, cx, shape["feet"], direction)
    figure = top_behind(c, cx, cy, direction)
    figure += [arm(c, x, y, angles[side]) for side, x, y in arms if direction == "back" or side < 0 or direction == "profile"]
    figure += fluff(c, cx, cy) + [body_outline(c, cx, cy)] + belly(c, cx, cy, direction) + shawl(c, cx, cy, direction)
    figure += face(c, cx, cy, direction, pose) + top_front(c, cx, cy, direction) + highlight(c, cx, cy)
    figure += [arm(c, x, y, angles[side]) for side, x, y in arms if direction != "back" and side > 0 and direction != "profile"]
    if pose == "lie":
        # Lying on its side in bed, head on the pillow to the left.
        parts.append(f'<g transform="translate({fmt(WIDTH / 2)} {FLOOR - 50}) scale(0.85) rotate(-80) '
                     f'translate({fmt(-cx)} {fmt(-cy)})">' + "".join(figure) + "</g>")
    else:
        tilt = shape["tilt"]
        parts.append(f'<g transform="rotate({fmt(tilt)} {fmt(cx)} {fmt(cy + 30)})">' + "".join(figure) + "</g>" if tilt else "".join(figure))
    parts += feet(c, cx, shape["feet"], direction) if seated else []
    parts += front_extras(extra, cx, cy)
    return svg(WIDTH, HEIGHT, f"Tuftkin{name}_{pose}_{direction}: {name} {pose_words(pose)}, {direction_words(direction)}",
               parts)


def pose_words(pose):
    return {"sit": "sitting", "lie": "lying in bed", "stand": "standing", "dance": "dancing", "jump": "jumping",
            "swim": "swimming", "dabble": "dabbling its feet", "walk": "walking", "waft": "floating in a swim ring",
            "sing": "singing", "bath": "in a bubble bath"}[pose]


def direction_words(direction):
    return {"front": "facing us", "threeqrt": "turned halfway", "profile": "seen from the side", "back": "seen from behind"}[direction]


# ----- what the hands show -----

BOOK_COLOURS = {"unknown": ("#f2c14e", "#c9962a"), "lumsa": ("#ffd65c", "#d9a520"), "tovrin": ("#b48ce8", "#7f56c2"),
                "brasko": ("#e0a56a", "#a9703c"), "midla": ("#ff7fb2", "#d94f88"), "nerith": ("#7fcf7a", "#46a04b"),
                "dolvik": ("#6fa3e8", "#3a70b8")}


def held_pictures():
    pictures = {
        "HeldTrumpet": (80, 50, "a shiny golden trumpet, played from the left end", [
            '<g transform="scale(1.25)">',
            path("M6,20 L40,16 L40,24 Z", "#ffd23f", "#d49b14", 3),
            path("M38,10 Q60,4 60,20 Q60,36 38,30 Z", "#ffe27a", "#d49b14", 3),
            ellipse(24, 12, 3, 5, "#d49b14"), ellipse(30, 12, 3, 5, "#d49b14"),
            "</g>"]),
        "HeldGuitar": (84, 84, "a little wooden guitar held across the body to be played", [
            '<g transform="rotate(-50 42 44)">',
            path("M40,4 L44,4 L44,36 L40,36 Z", "#8a5a2e", "#6b4220", 2.5),
            ellipse(42, 58, 22, 20, "#f0a04b", "#c4732a", 3), ellipse(42, 42, 16, 14, "#f0a04b", "#c4732a", 3),
            ellipse(42, 54, 6, 6, "#6b4220"), path("M38,36 L38,70 M42,36 L42,70 M46,36 L46,70", "none", "#fff3d6", 1.5),
            "</g>"]),
        "HeldCup": (40, 40, "a round cup with a handle", [
            path("M6,8 L30,8 L27,34 Q18,38 9,34 Z", "#ffffff", "#9ab7d6", 3),
            path("M30,14 Q40,16 36,26 Q34,30 28,28", "none", "#9ab7d6", 3.5), ellipse(18, 20, 5, 5, "#ff8fb0")]),
        "HeldBottle": (30, 56, "a bottle of juice", [
            path("M11,2 L19,2 L19,14 Q26,20 26,28 L26,50 Q15,56 4,50 L4,28 Q4,20 11,14 Z", "#c8ecff", "#6bb4e0", 3),
            path("M5,32 L25,32 L25,49 Q15,54 5,49 Z", "#ff9f43"), path("M10,2 L20,2 L20,7 L10,7 Z", "#ff5a5f")]),
        "HeldHammer": (50, 60, "a small hammer", [
            path("M22,18 L28,18 L28,58 L22,58 Z", "#c98a4a", "#8a5a2e", 2.5),
            path("M6,6 L44,6 Q48,12 44,20 L6,20 Q2,13 6,6 Z", "#9aa5b4", "#6b7686", 3)]),
        "HeldSaw": (70, 40, "a little saw", [
            path("M20,8 L66,12 L66,30 L20,30 Z", "#d3dbe6", "#8a96a8", 3),
            path("M20,30 l4,6 l4,-6 l4,6 l4,-6 l4,6 l4,-6 l4,6 l4,-6 l4,6 l4,-6 l4,6", "none", "#8a96a8", 2),
            path("M2,6 L22,6 L22,32 L2,32 Q0,19 2,6 Z", "#ff7f50", "#d05a32", 3), ellipse(12, 19, 5, 6, "#ffe2d6")]),
        "HeldScrewtool": (24, 60, "a screwdriver", [
            path("M6,4 L18,4 L18,26 L6,26 Z", "#4fb3ff", "#2a84c8", 3), path("M10,26 L14,26 L14,54 L12,58 L10,54 Z", "#c8d0da", "#8a96a8", 2)]),
        "HeldSpade": (36, 80, "a garden spade", [
            path("M16,2 L20,2 L20,48 L16,48 Z", "#c98a4a", "#8a5a2e", 2.5), path("M8,2 L28,2 L28,10 L8,10 Z", "#c98a4a", "#8a5a2e", 2.5),
            path("M6,48 L30,48 L30,64 Q18,80 6,64 Z", "#a9b4c2", "#6b7686", 3)]),
        "HeldWatercan": (70, 52, "a green watering can", [
            path("M14,16 L44,16 L46,48 L12,48 Z", "#7fcf7a", "#46a04b", 3), path("M44,22 L64,8 L68,12 L48,32", "#7fcf7a", "#46a04b", 3),
            path("M14,22 Q0,24 4,34 Q6,40 13,40", "none", "#46a04b", 4), path("M20,16 Q30,2 40,16", "none", "#46a04b", 4)]),
        "HeldExtinguisher": (34, 66, "a red fire extinguisher", [
            path("M6,18 Q6,10 17,10 Q28,10 28,18 L28,62 L6,62 Z", "#ff4d4d", "#c42f2f", 3),
            path("M12,4 L22,4 L22,10 L12,10 Z", "#444b55"), path("M22,6 Q32,4 32,16", "none", "#444b55", 3),
            path("M9,34 L25,34 L25,44 L9,44 Z", "#ffffff")]),
    }
    for owner, (cover, spine) in BOOK_COLOURS.items():
        label = "" if owner == "unknown" else owner.capitalize()
        pictures["HeldBook" + label] = (50, 44, f"an open picture book{' in ' + label + chr(39) + 's colour' if label else ''}", [
            path("M25,8 Q14,2 3,6 L3,38 Q14,34 25,40 Z", cover, spine, 3),
            path("M25,8 Q36,2 47,6 L47,38 Q36,34 25,40 Z", cover, spine, 3),
            path("M25,10 Q16,6 7,9 L7,34 Q16,31 25,36 Z M25,10 Q34,6 43,9 L43,34 Q34,31 25,36 Z", "#fdf6e3"),
            path("M12,16 l8,1 M12,22 l8,1 M30,17 l8,-1 M30,23 l8,-1", "none", "#c9b98f", 2)])
    return pictures


def world_pictures():
    return {
        "LakeTelescope": (90, 130, "a brass telescope on a wooden tripod by the lake, for looking far away", [
            path("M44,60 L16,126 M46,60 L46,126 M48,60 L76,126", "none", "#a9703c", 6),
            path("M10,40 L76,16 L82,32 L16,56 Z", "#e8b04a", "#a87a22", 3.5),
            path("M70,12 L86,6 L90,26 L76,30 Z", "#ffd26a", "#a87a22", 3),
            ellipse(13, 48, 7, 9, "#6fb7e8", "#3a70b8", 2.5), ellipse(46, 58, 7, 7, "#a9703c")]),
        "StageMicrophone": (50, 150, "a microphone on a stand at the front of the stage, for singing", [
            path("M25,40 L25,140", "none", "#5b5f6b", 5), ellipse(25, 142, 18, 6, "#5b5f6b"),
            ellipse(25, 24, 14, 18, "#c6ccd8", "#7a8090", 3),
            path("M14,18 L36,18 M12,26 L38,26 M14,34 L36,34", "none", "#9aa1b0", 2), ellipse(20, 14, 4, 3, "#ffffff")]),
        "LakePlank": (210, 60, "a springy wooden plank reaching over the water, for jumping in", [
            path("M6,8 L206,14 L206,28 L6,24 Z", "#d9a066", "#a86f3a", 3.5),
            path("M40,10 L40,24 M90,11 L90,26 M140,12 L140,27", "none", "#b87e46", 2.5),
            path("M20,24 L20,58 M54,25 L54,58", "none", "#a86f3a", 7)]),
    }


# ----- the clips -----

def suffixes():
    """Every held-object suffix, with the picture the character's clip shows at its hand."""
    out = [("", None)]
    for item in PLAY_ITEMS + WORK_ITEMS + DRINK_ITEMS:
        out.append(("_" + item, None if item in SELF_SHOWING else "Held" + item.capitalize()))
    out += [("_object", None), ("_balloon", None), ("_mask", None)]
    for owner in OWNERS:
        out.append(("_book_" + owner, "HeldBook" + ("" if owner == "unknown" else owner.capitalize())))
    return out


def mouth_point(c, cx, cy, direction):
    """Where the mouth is, in pixels, as face() draws it."""
    _, ry = BODY_SIZE[c["body"]]
    fx = cx + {"front": 0, "threeqrt": 12, "profile": 24}[direction]
    return fx + (6 if direction == "profile" else 0), cy - ry * 0.22 + 18


def offset(c, pose, direction, item=None):
    """Where a held thing shows, in world units from the character's origin: at the hand, but a
    trumpet at the mouth and a guitar across the belly, so the character is seen playing them."""
    cx, cy = body_centre(c, pose)
    if pose == "lie":
        # By the hands of a character lying on its side.
        return [0.02, -0.12]
    playing = direction != "back"
    if item == "HeldTrumpet" and playing:
        mx, my = mouth_point(c, cx, cy, direction)
        # The mouthpiece, 8 pixels into the 80-pixel picture, touches the lips.
        x, y = mx + 80 / 2 - 8, my
    elif item == "HeldGuitar" and playing:
        _, ry = BODY_SIZE[c["body"]]
        x, y = cx + {"front": 0, "threeqrt": 6, "profile": 12}[direction], cy + ry * 0.3
    else:
        x, y = hand_point(c, cx, cy, direction, POSE_SHAPES[pose]["arms"][1])
    return [round((x - WIDTH / 2) / PIXELS_PER_UNIT, 2), round((HEIGHT / 2 - y) / PIXELS_PER_UNIT, 2)]


def clips(name, c):
    out = []

    def add(clip, pose, direction, item, duration=LOOP_SECONDS):
        entry = {"name": clip, "duration": duration, "pose": f"Tuftkin{name}_{pose}_{direction}"}
        if item:
            entry["item"] = item
            entry["itemOffset"] = offset(c, pose, direction, item)
        out.append(entry)

    bases = []  # (name, pose, direction, numbered)
    for pose in POSES:
        for direction in DIRECTIONS:
            bases.append((f"{pose}_{direction}", pose, direction, pose in ("jump", "dance")))
    bases += [(pose, pose, "front", False) for pose in BARE_POSES]
    bases.append(("lie_dragover", "lie", "front", False))
    for suffix, item in suffixes():
        for base, pose, direction, numbered in bases:
            add(base + suffix, pose, direction, item)
            for n in range(1, VARIANTS + 1) if numbered else ():
                add(f"{base}{suffix}{n}", pose, direction, item)
            if pose == "bath" and base != "bath":
                add(base + suffix + "_shower", pose, direction, item)
        for owner in OWNERS:
            if suffix or owner == "unknown":
                add(f"lie_{owner}{suffix}", "lie", "front", item)
            else:
                add(f"lie_{owner}", "lie", "front", None)
                # Tucked in: the bed's own blanket, which the bed hides while someone lies in it.
                out[-1].update(item="Blanket" + owner.capitalize(), itemOffset=BLANKET_OFFSET)
    for n in range(1, MASK_VARIANTS + 1):
        add(f"stand_front_mask{n}", "stand", "front", None)
    for pose in POSES:
        for direction in DIRECTIONS:
            base = f"{pose}_{direction}"
            add(base + "_telescope", pose, direction, None)
            add(base + "_drink", pose, direction, "HeldCup", ONCE_SECONDS)
            for suffix in EAT_SUFFIXES:
                item = {"_watercan": "HeldWatercan", "_spade": "HeldSpade", "_cup": "HeldCup"}.get(suffix)
                add(base + suffix + "_eat", pose, direction, item, ONCE_SECONDS)
    return out


def clip_groups(all_clips):
    """The clips that share pictures, offset and duration, as one group each, in the order met."""
    groups = {}
    for clip in all_clips:
        looks = {key: value for key, value in clip.items() if key != "name"}
        key = json.dumps(looks, sort_keys=True)
        groups.setdefault(key, {"names": [], **looks})["names"].append(clip["name"])
    return list(groups.values())


def write_skeleton(name, c):
    SKELETONS.mkdir(parents=True, exist_ok=True)
    lines = [json.dumps(group, separators=(",", ":")) for group in clip_groups(clips(name, c))]
    (SKELETONS / f"Tuftkin{name}.json").write_text('{"clipGroups":[\n' + ",\n".join(lines) + "\n]}\n")


def main():
    for name, c in CHARACTERS.items():
        for pose in POSES:
            for direction in DIRECTIONS:
                (SPRITES / f"Tuftkin{name}_{pose}_{direction}.svg").write_text(pose_picture(name, c, pose, direction))
        write_skeleton(name, c)
    for picture, (width, height, words, body) in {**held_pictures(), **world_pictures()}.items():
        (SPRITES / f"{picture}.svg").write_text(svg(width, height, f"{picture}: {words}", body))


if __name__ == "__main__":
    main()
