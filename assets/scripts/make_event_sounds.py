#!/usr/bin/env python3
"""Synthesises the clips of the boot scene's sound catalogue into assets/sounds/ (16-bit mono WAV).

Run from anywhere: python3 assets/scripts/make_event_sounds.py
Each clip is named after its event and its index in the event (buttonClose_0, release_OverWater_1, ...).
Clips of one event differ in pitch or colour, so a listener (or a test) can tell them apart.
"""
import math

from make_sounds import RATE, mix, noise, place, shaped, tone, write

# The owners of the houses; each has its own curtain and door-button sound.
OWNERS = ["Lumsa", "Tovrin", "Brasko", "Midla", "Nerith", "Dolvik", "Granma", "Granpa"]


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


def event_clips():
    clips = {
        "buttonClose": [button_close()],
        "buttonDayNight": [button_day_night()],
        "dayLoop": [day_loop()],
        "nightLoop": [night_loop()],
        "release_Outside": [thud(pitch, 30 + k) for k, pitch in enumerate([140, 180, 230])],
        "release_Inside": [thud(pitch, 40 + k) for k, pitch in enumerate([320, 400, 500])],
        "release_OverWater": [splash(50, 0.5, 0.5), splash(51, 0.15, 0.9)],
        "wrongYear_ParentPage": [wrong_year()],
        "pickUpToy": [pick_up(420, 760, 1320, 60)],
        "pickUpBook": [mix(shaped(noise(0.2, 0.3, 61, 0.5), lambda t: math.sin(math.pi * t / 0.2)),
                           place(tone(520, 0.12, 0.2, 20), 0.12, 0.26))],
        "pickUpBasket": [pick_up(260, 430, 0, 62)],
        "pickUpBench": [pick_up_heavy(63)],
    }
    for index, owner in enumerate(OWNERS):
        clips["curtain_" + owner] = [curtain(index)]
        clips["doorButton_" + owner] = [door_button(index)]
    return clips


def main():
    for event, clips in event_clips().items():
        for index, samples in enumerate(clips):
            write(f"{event}_{index}", samples)


if __name__ == "__main__":
    main()
