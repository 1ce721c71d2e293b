#!/usr/bin/env python3
"""Synthesises the clips of the boot scene's sound catalogue into assets/sounds/ (16-bit mono WAV).

Run from anywhere: python3 assets/scripts/make_event_sounds.py
Each clip is named after its event and its index in the event (buttonClose_0, release_OverWater_1, ...).
Clips of one event differ in pitch or colour, so a listener (or a test) can tell them apart.
The characters' own sounds are written at half the rate: small voices and toys need no more, and
there are many of them.
"""
import math

from make_sounds import RATE, mix, noise, place, shaped, tone, write

# The owners of the houses; each has its own curtain and door-button sound.
OWNERS = ["Lumsa", "Tovrin", "Brasko", "Midla", "Nerith", "Dolvik", "Granma", "Granpa"]
# Each character's voice, in hertz: the little ones high, the grandparents and Brasko low.
VOICES = {"Lumsa": 560, "Tovrin": 450, "Brasko": 300, "Midla": 620, "Nerith": 500, "Dolvik": 380, "Granma": 410,
          "Granpa": 250}
CHARACTER_RATE = RATE // 2
# A major scale from a root, for the little tunes.
SCALE = [0, 2, 4, 5, 7, 9, 11, 12]


def glide(start, end, duration, amplitude):
    n = int(duration * RATE)
    phase, out = 0.0, []
    for i in range(n):
        freq = start + (end - start) * i / n
        phase += 2 * math.pi * freq / RATE
        out.append(amplitude * min(1.0, i / (0.005 * RATE), (n - i) / (0.03 * RATE)) * math.sin(phase))
    return out


def button_close():
    return mix(place(tone(880, 0.08, 0.5, 20), 0.0, 0.2), place(tone(660, 0.1, 0.5, 20), 0.08, 0.2))


def button_day_night():
    return glide(500, 1200, 0.25, 0.5)


def day_loop():
    # Birdsong over a soft breeze; three seconds that repeat without a seam (silence at both ends).
    breeze = shaped(noise(3.0, 0.12, 21, 0.02), lambda t: 0.6 + 0.4 * math.sin(2 * math.pi * t / 3.0))
    chirps = [place(glide(2400 + 150 * k, 3600 + 150 * k, 0.1, 0.25), at, 3.0)
              for k, at in enumerate([0.3, 0.45, 1.4, 2.2, 2.35])]
    return mix(breeze, *chirps)


def night_loop():
    # Crickets: short bursts of a high tone, four a second.
    chirp = tone(4200, 0.05, 0.3, 30)
    return mix(*(place(chirp, 0.25 * k + 0.02, 3.0) for k in range(12)))


def thud(pitch, seed):
    body = tone(pitch, 0.18, 0.6, 25)
    knock = shaped(noise(0.05, 0.3, seed, 0.3), lambda t: math.exp(-60 * t))
    return mix(body, knock)


def splash(seed, smoothing, length):
    return shaped(noise(length, 0.7, seed, smoothing), lambda t: math.exp(-5 * t / length))


def curtain(index):
    length = 0.5 + 0.03 * index
    return shaped(noise(length, 0.5, 100 + index, 0.04 + 0.03 * index), lambda t: math.sin(math.pi * t / length))


def door_button(index):
    root = 440 * 2 ** (index / 12)
    return mix(tone(root, 0.4, 0.4, 6), place(tone(root * 1.5, 0.3, 0.3, 8), 0.12, 0.4))


def lamp_click(index):
    # A soft click and a little bright hum as the light comes on; one pitch per owner.
    root = 660 * 2 ** (index / 12)
    click = shaped(noise(0.03, 0.4, 200 + index, 0.3), lambda t: math.exp(-80 * t))
    return mix(click, place(tone(root, 0.18, 0.25, 12), 0.02, 0.22))


def pinwheel_whirr():
    # A breezy whirr of one second that repeats: noise pulsing with the turning blades.
    return shaped(noise(1.0, 0.35, 210, 0.08), lambda t: 0.6 + 0.4 * math.sin(2 * math.pi * 8 * t))


def frog_croak():
    # Two low, bubbly croaks.
    croak = shaped(glide(190, 150, 0.18, 0.6), lambda t: 0.6 + 0.4 * math.sin(2 * math.pi * 40 * t))
    return mix(place(croak, 0.0, 0.5), place(croak, 0.26, 0.5))


def wrong_year():
    # Two soft falling notes: "not this one", gentle enough for a child nearby.
    return mix(place(tone(523, 0.22, 0.4, 8), 0.0, 0.55), place(tone(392, 0.3, 0.4, 6), 0.2, 0.55))


def pick_up(start, end, sparkle, seed):
    """A lift: a rising glide with a soft rustle, and a little bell for light things."""
    lift = glide(start, end, 0.16, 0.35)
    rustle = shaped(noise(0.14, 0.12, seed, 0.25), lambda t: math.exp(-18 * t))
    bell = place(tone(sparkle, 0.18, 0.18, 14), 0.08, 0.26) if sparkle else [0.0]
    return mix(lift, rustle, bell)


def pick_up_heavy(seed):
    """Something big is heaved up: a low creak and a wooden knock."""
    creak = glide(110, 170, 0.22, 0.3)
    knock = place(thud(210, seed), 0.05, 0.3)
    return mix(creak, knock)


def note(root, step):
    return root * 2 ** (SCALE[step % len(SCALE)] / 12 + step // len(SCALE))


def voice(start, end, duration, amplitude, wobble=6.0):
    """A sung or called syllable: a glide with a little vibrato and a soft second harmonic."""
    n = int(duration * RATE)
    phase, out = 0.0, []
    for i in range(n):
        t = i / RATE
        freq = (start + (end - start) * i / n) * (1 + 0.02 * math.sin(2 * math.pi * wobble * t))
        phase += 2 * math.pi * freq / RATE
        level = min(1.0, t / 0.02, (duration - t) / 0.06)
        out.append(amplitude * level * (math.sin(phase) + 0.3 * math.sin(2 * phase)) / 1.3)
    return out


def tune(root, steps, beat, maker, length):
    return mix(*(place(maker(note(root, step), beat), k * beat, length) for k, step in enumerate(steps)))


def horn(freq, duration):
    n = int(duration * RATE)
    return [0.32 * min(1.0, i / (0.03 * RATE), (n - i) / (0.05 * RATE)) *
            sum(math.sin(2 * math.pi * freq * h * i / RATE) / h for h in (1, 2, 3)) for i in range(n)]


def pluck(freq, duration):
    return mix(tone(freq, duration, 0.4, 7), tone(freq * 2, duration, 0.12, 10))


def sung(freq, duration):
    return voice(freq, freq, duration * 0.95, 0.35)


def shake(seed, duration):
    return shaped(noise(duration, 0.5, seed, 0.9), lambda t: math.exp(-25 * t))


def rattle(order):
    beat = 0.125 + 0.025 * order
    hits = [k * beat for k in range(int(1.0 / beat))]
    return mix(*(place(shake(200 + order * 10 + k, beat), at, 1.0) for k, at in enumerate(hits)))


def strum(root):
    """A soft chord, its strings plucked one after another."""
    return mix(*(place(tone(root * ratio, 0.45, 0.13, 7), 0.03 * k, 0.55) for k, ratio in enumerate((1, 1.26, 1.5, 2))))


def clink():
    """Two high, quickly fading bell tones, as china touching china."""
    return mix(tone(1760, 0.35, 0.25, 18), tone(2640, 0.25, 0.12, 24))


def footsteps():
    return mix(place(thud(160, 70), 0.0, 0.6), place(thud(190, 71), 0.3, 0.6))


def strokes(seed, count, length):
    return mix(*(place(splash(seed + k, 0.3, 0.3), k * length / count, length) for k in range(count)))


def snore(root):
    breath = shaped(noise(1.2, 0.25, int(root), 0.05), lambda t: math.sin(math.pi * t / 1.2) ** 2)
    hum = shaped(tone(root / 4, 1.2, 0.2), lambda t: math.sin(math.pi * min(1.0, t / 0.7)) ** 2)
    return mix(breath, hum)


def rustle(seed, length):
    return shaped(noise(length, 0.45, seed, 0.2), lambda t: math.sin(math.pi * t / length))


def munch():
    return mix(*(place(shaped(noise(0.12, 0.6, 80 + k, 0.6), lambda t: math.exp(-20 * t)), 0.3 * k, 1.2) for k in range(4)))


def taps(pitch, seed, beat, length):
    return mix(*(place(mix(tone(pitch, 0.08, 0.4, 40), shaped(noise(0.05, 0.4, seed + k, 0.7), lambda t: math.exp(-80 * t))),
                       k * beat, length) for k in range(int(length / beat))))


def sawing():
    return mix(*(place(shaped(noise(0.35, 0.45, 90 + k, 0.5 + 0.2 * k), lambda t: math.sin(math.pi * t / 0.35)), 0.4 * k, 0.8)
                 for k in range(2)))


def boing(root, k):
    spring = [0.4 * math.exp(-5 * i / RATE) * math.sin(2 * math.pi * (220 + 60 * k) * i / RATE *
                                                       (1 + 0.15 * math.sin(2 * math.pi * 14 * i / RATE)))
              for i in range(int(0.45 * RATE))]
    return mix(spring, place(voice(root * (1 + 0.1 * k), root * (1.3 + 0.1 * k), 0.25, 0.3), 0.05, 0.45))


def worm_out():
    """The seed machine's worm wriggling up out of its chimney."""
    return mix(voice(260, 620, 0.6, 0.3, wobble=14), place(rustle(72, 0.4), 0.1, 0.6))


def character_clips(name):
    root = VOICES[name]
    return {
        "pickUp_" + name: [voice(root * f, root * f * 1.35, 0.26, 0.4) for f in (1.0, 1.12, 1.26)],
        "giveMask_" + name: [mix(voice(root * f, root * f * 0.8, 0.2, 0.35), place(voice(root * f * 1.3, root * f * 1.5, 0.18, 0.35), 0.17, 0.36))
                             for f in (1.0, 1.1, 1.2)],
        "jumpPlank_" + name: [boing(root, k) for k in range(4)],
        "releseAbove_" + name: [voice(root * 2, root * 0.9, 0.6, 0.4, 9)],
        "sleep_" + name: [snore(root)],
        "drink_" + name: [mix(tone(root * f / 2, 0.12, 0.4, 12), place(tone(root * f / 1.5, 0.1, 0.3, 14), 0.12, 0.24))
                          for f in (1.0, 1.2)],
        "trumpet_" + name: [tune(root, [0, 2, 4, 2], 0.25, horn, 1.0)],
        "guitar_" + name: [tune(root / 2, [0, 4, 7, 4], 0.25, pluck, 1.0)],
        "book_" + name: [mix(tune(root, [2, 1, 0, 1], 0.25, lambda f, d: voice(f, f, d * 0.9, 0.2), 1.0), rustle(300, 1.0))],
        "sing_" + name: [tune(root, [4, 5, 7, 5], 0.25, sung, 1.0)],
        "singMic_Tuftkin" + name: [tune(root, [0, 4, 7, 9, 7, 4], 0.2, sung, 1.2)],
    }


def instrument_tunes():
    # Five tunes per instrument type, one per sound order.
    return {
        "horns": [tune(330 + 20 * k, [0, 2, 4, 7][k % 4:] + [0, 2, 4, 7][:k % 4], 0.25, horn, 1.0) for k in range(5)],
        "strings": [tune(220 + 15 * k, [0, 4, 7, 4, 9][k:] + [0, 4, 7, 4, 9][:k], 0.2, pluck, 1.0) for k in range(5)],
        "rattles": [rattle(k) for k in range(5)],
    }


def shared_character_clips():
    return {
        "walk": [footsteps()],
        "swim": [strokes(110, 2, 1.0)],
        "dabbleCharacter": [mix(*(place(splash(120 + k, 0.6, 0.12), 0.2 * k, 0.8) for k in range(4)))],
        "coverWithBlanket": [rustle(130, 0.5)],
        "eat": [munch()],
        "hammer": [taps(700, 140, 0.4, 0.8)],
        "saw": [sawing()],
        "screwtool": [taps(1800, 150, 0.1, 0.8)],
        **{"play_" + kind: tunes for kind, tunes in instrument_tunes().items()},
    }


def half_rate(samples):
    """Every pair of samples averaged into one: the clip at CHARACTER_RATE."""
    return [(samples[i] + samples[i + 1]) / 2 for i in range(0, len(samples) - 1, 2)]


def key_pickup():
    # A jingle of small bells as the key comes off its hook.
    return mix(*(place(tone(freq, 0.12, 0.3, 25), at, 0.3) for freq, at in [(1568, 0.0), (2093, 0.06), (1760, 0.12)]))


def key_turn():
    # Two clicks of a lock turning.
    click = shaped(noise(0.03, 0.5, 70, 0.6), lambda t: math.exp(-120 * t))
    return mix(place(click, 0.0, 0.25), place(click, 0.12, 0.25), place(tone(300, 0.1, 0.3, 20), 0.12, 0.25))


def key_fail():
    # A soft falling whistle: the key flies home.
    return glide(900, 420, 0.35, 0.4)


def button_close_tool():
    return mix(place(tone(660, 0.08, 0.5, 20), 0.0, 0.25), place(tone(440, 0.12, 0.5, 20), 0.09, 0.25))


def shelf_slider(root):
    # A wooden rumble that repeats without a seam, one pitch per shelf.
    rumble = shaped(noise(1.0, 0.25, 80 + root, 0.15), lambda t: 0.7 + 0.3 * math.sin(2 * math.pi * 4 * t))
    return mix(rumble, tone(root, 1.0, 0.08, 0))


def chime(root, steps, gap=0.07):
    # A quick rising run of bell tones: a part finds its place, a button says yes.
    return mix(*(place(tone(note(root, step), 0.16, 0.35, 18), gap * k, gap * len(steps) + 0.2)
                 for k, step in enumerate(steps)))


def pop(root, seed):
    # A soft wooden pop with a short tone: a part snapped into its slot.
    knock = shaped(noise(0.04, 0.3, seed, 0.35), lambda t: math.exp(-70 * t))
    return mix(knock, tone(root, 0.14, 0.35, 22))


def fail_bump():
    # A low, friendly "boing" going down: the part goes back to its shelf.
    return mix(glide(420, 220, 0.28, 0.35), place(tone(180, 0.12, 0.2, 25), 0.16, 0.3))


def workshop_clips():
    """The tool workshops: buttons, every step's placement (two clips or more), Done, and the sounds
    an instrument's sound part plays while it is carried (one per sound order)."""
    clips = {
        "Tool_newButton": [chime(523, [0, 4, 7, 12])],
        "deleteFoodButton": [mix(glide(700, 300, 0.2, 0.3), shaped(noise(0.12, 0.2, 90, 0.2), lambda t: math.exp(-20 * t)))],
        "partPlaced_fail": [fail_bump()],
        "nextButtonPlant": [chime(587, [0, 7])],
        "Carrier_Button_Done": [chime(392, [0, 4, 7, 12, 16])],
        "plantDoneButton": [chime(440, [0, 2, 4, 7, 12])],
        "weeTool_ButtonDone": [chime(659, [0, 4, 7, 12, 7, 12])],
        "foodTool_ButtonDone": [chime(349, [0, 4, 7, 9, 12])],
    }
    placements = ["bowlTool_ReleaseCarrierBase", "bowlTool_ReleaseHandle", "bowlTool_ReleaseWheels",
                  "lampTool_ChooseFoot", "lampTool_ChooseMiddle", "lampTool_ChooseTops",
                  "weeTool_ChooseWeeBody", "weeTool_ChooseWeeEars", "weeTool_ChooseWeeEyes", "weeTool_ChooseWeeNose",
                  "instrumentTool_ReleaseBase", "instrumentTool_ReleaseHorn", "instrumentTool_ReleaseString",
                  "instrumentTool_ReleaseRattle", "foodTool_ChooseBottom", "foodTool_ChooseTopping",
                  "plantTool_ReleaseFlowerpot", "plantTool_ReleaseFlowerbody", "plantTool_ReleaseFlower"]
    for k, event in enumerate(placements):
        clips[event] = [pop(330 + 25 * k + 60 * variant, 100 + 3 * k + variant) for variant in range(2)]
    # The instrument's own tunes (see the characters' "play_" sounds), so the child hears it while carrying.
    clips.update({"instrumentTool_" + kind: tunes for kind, tunes in instrument_tunes().items()})
    return clips


def new_craft_button():
    # The bright double chime of a page opening.
    return mix(place(tone(784, 0.12, 0.45, 14), 0.0, 0.35), place(tone(1175, 0.18, 0.4, 12), 0.09, 0.35))


def part_placed(root, seed):
    # A part snapping onto the stage: a soft knock and a little rising note.
    knock = shaped(noise(0.04, 0.3, seed, 0.3), lambda t: math.exp(-70 * t))
    return mix(knock, place(glide(root, root * 1.25, 0.16, 0.35), 0.02, 0.2))


def placing(root, seed):
    """Three placements of one kind, a step apart, so a child hears the same thing a little differently."""
    return [part_placed(root * 2 ** (step / 12), seed + step) for step in (0, 2, 4)]


def workshop_done(root):
    # A little rising fanfare when a story starter is finished.
    return tune(root, [0, 2, 4, 7], 0.12, lambda f, d: tone(f, d, 0.4, 6), 0.8)


def character_event_clips():
    clips = shared_character_clips()
    for name in OWNERS:
        clips.update(character_clips(name))
    return clips


def event_clips():
    clips = {
        "buttonClose": [button_close()],
        "buttonDayNight": [button_day_night()],
        "dayLoop": [day_loop()],
        "nightLoop": [night_loop()],
        # The crafted things each lift with a colour of their own.
        "pickUpFood": [pick_up(480, 820, 1560, 80)],
        "pickUpPlant": [pick_up(360, 620, 1180, 81)],
        "pickUpLamp": [pick_up(300, 540, 1760, 82)],
        "pickUpBowl": [pick_up(280, 460, 0, 83)],
        "pickUpInstrument": [pick_up(440, 880, 1980, 84)],
        "pickUpMask": [pick_up(520, 760, 1320, 85)],
        "pickUpWee": [pick_up(600, 1000, 2100, 86)],
        "release_Outside": [thud(pitch, 30 + k) for k, pitch in enumerate([140, 180, 230])],
        "release_Inside": [thud(pitch, 40 + k) for k, pitch in enumerate([320, 400, 500])],
        "release_OverWater": [splash(50, 0.5, 0.5), splash(51, 0.15, 0.9)],
        "wrongYear_ParentPage": [wrong_year()],
        "pickUpToy": [pick_up(420, 760, 1320, 60)],
        "pickUpBook": [mix(shaped(noise(0.2, 0.3, 61, 0.5), lambda t: math.sin(math.pi * t / 0.2)),
                           place(tone(520, 0.12, 0.2, 20), 0.12, 0.26))],
        "pickUpBasket": [pick_up(260, 430, 0, 62)],
        "pickUpBench": [pick_up_heavy(63)],
        "pickUpGuitar": [mix(pick_up(300, 520, 0, 64), place(strum(196), 0.1, 0.6))],
        "pickUpTrumpet": [mix(pick_up(380, 640, 0, 65), place(horn(523, 0.22), 0.16, 0.4))],
        "pickUpHammer": [mix(pick_up(240, 400, 0, 66), place(thud(420, 67), 0.16, 0.4))],
        "pickUpScrewtool": [mix(pick_up(460, 780, 0, 68), place(taps(1600, 69, 0.06, 0.18), 0.12, 0.34))],
        "pickUpCup": [mix(pick_up(520, 880, 0, 70), place(clink(), 0.12, 0.5))],
        "pinwheel": [pinwheel_whirr()],
        "frogCroak": [frog_croak()],
        "key_Pickup": [key_pickup()],
        "key_Turn": [key_turn()],
        "key_Fail": [key_fail()],
        "buttonCloseTool": [button_close_tool()],
        "toolShelf_Slider": [shelf_slider(root) for root in (110, 147, 196)],
        "seedMachine_wormOut": [worm_out()],
        "newPlantButton": [new_craft_button()],
        "toolBirdhouse_placeHouse": placing(330, 300),
        "toolBirdhouse_placeLamp": placing(440, 310),
        "toolBirdhouse_placeWheel": placing(392, 320),
        "toolBirdhouse_placeBird": placing(523, 330),
        "toolMicrophone_placeBase": placing(294, 340),
        "toolBalloon_placeBase": placing(349, 350),
        "toolSandSculpture_placeBase": placing(262, 360),
        "toolBalloon_placeDecoration": placing(587, 370),
        "toolSandSculpture_placeDecoration": placing(494, 380),
        "toolMicrophone_placeHorn": placing(659, 390),
        # One clip per patchwork tile, up a major scale, so the pillow plays a little tune as it is sewn.
        "toolJumpPillow_placePiece": [part_placed(392 * 2 ** (SCALE[tile] / 12), 400 + tile) for tile in range(7)],
        "toolBath_placePiece": placing(311, 410),
        "toolBalloon_button_balloonDone": [workshop_done(392)],
        "toolMicrophone_buttonDone": [workshop_done(440)],
        "toolSandSculpture_buttonDone": [workshop_done(349)],
    }
    clips.update(workshop_clips())
    for index, owner in enumerate(OWNERS):
        clips["curtain_" + owner] = [curtain(index)]
        clips["doorButton_" + owner] = [door_button(index)]
        clips["lamp_" + owner] = [lamp_click(index)]
    return clips


def main():
    for event, clips in event_clips().items():
        for index, samples in enumerate(clips):
            write(f"{event}_{index}", samples)
    for event, clips in character_event_clips().items():
        for index, samples in enumerate(clips):
            write(f"{event}_{index}", half_rate(samples), CHARACTER_RATE)


if __name__ == "__main__":
    main()
