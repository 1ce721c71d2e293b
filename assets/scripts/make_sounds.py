#!/usr/bin/env python3
"""Synthesises the project's own sound clips into assets/sounds/ (16-bit mono WAV).

Run from anywhere: python3 assets/scripts/make_sounds.py
Every clip is made from sines, envelopes and seeded noise, so a run always gives the same files.
"""
import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
OUT = Path(__file__).resolve().parent.parent / "sounds"


def seconds(duration):
    return range(int(duration * RATE))


def envelope(i, total, attack=0.005, release=0.05):
    """Rises over `attack` seconds and falls over the last `release` seconds, so clips never click."""
    t, end = i / RATE, total / RATE
    return min(1.0, t / attack if attack else 1.0, (end - t) / release if release else 1.0)


def tone(freq, duration, amplitude, decay=0.0):
    n = int(duration * RATE)
    return [amplitude * math.exp(-decay * i / RATE) * envelope(i, n) * math.sin(2 * math.pi * freq * i / RATE)
            for i in range(n)]


def mix(*tracks):
    length = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(length)]


def place(track, at, length):
    """The track starting `at` seconds into silence of `length` seconds."""
    out = [0.0] * int(length * RATE)
    start = int(at * RATE)
    for i, s in enumerate(track):
        if start + i < len(out):
            out[start + i] += s
    return out


def noise(duration, amplitude, seed, smoothing):
    """Low-passed white noise: a larger smoothing gives a darker sound."""
    rng = random.Random(seed)
    n = int(duration * RATE)
    out, level = [], 0.0
    for i in range(n):
        level += (rng.uniform(-1, 1) - level) * smoothing
        out.append(level)
    peak = max(abs(s) for s in out) or 1
    return [amplitude * s / peak * envelope(i, n) for i, s in enumerate(out)]


def shaped(track, gain_at):
    return [s * gain_at(i / RATE) for i, s in enumerate(track)]


def test_tone():
    # The tests read this one: exactly one second of 440 Hz at half of full scale, no fades.
    return [0.5 * math.sin(2 * math.pi * 440 * i / RATE) for i in seconds(1.0)]


def pop():
    n = int(0.15 * RATE)
    return [0.7 * math.exp(-30 * i / RATE) * math.sin(2 * math.pi * (900 - 3000 * i / RATE) * i / RATE) for i in range(n)]


def click():
    return tone(2400, 0.04, 0.6, decay=120)


def chime():
    return mix(tone(1046.5, 1.2, 0.35, 3), tone(1568, 1.2, 0.2, 4), tone(2093, 1.2, 0.12, 6))


def whoosh():
    return shaped(noise(0.6, 0.6, 3, 0.08), lambda t: math.sin(math.pi * t / 0.6))


def splash():
    return shaped(noise(0.8, 0.7, 7, 0.35), lambda t: math.exp(-5 * t))


def footsteps_loop():
    step = shaped(noise(0.12, 0.6, 11, 0.2), lambda t: math.exp(-30 * t))
    return mix(place(step, 0.0, 1.0), place(step, 0.5, 1.0))


def swim_loop():
    stroke = shaped(noise(0.5, 0.45, 13, 0.05), lambda t: math.sin(math.pi * t / 0.5))
    return mix(place(stroke, 0.1, 1.5), place(stroke, 0.85, 1.5))


def music_box():
    melody = [72, 76, 79, 76, 74, 77, 81, 77, 72, 76, 79, 84, 83, 79, 74, 72]
    beat = 0.375
    notes = [place(tone(440 * 2 ** ((m - 69) / 12), 0.9, 0.25, 4), i * beat, len(melody) * beat)
             for i, m in enumerate(melody)]
    return mix(*notes)


def birds():
    def chirp(start_freq):
        n = int(0.12 * RATE)
        return [0.3 * envelope(i, n, 0.01, 0.03) * math.sin(2 * math.pi * (start_freq + 4000 * i / RATE) * i / RATE)
                for i in range(n)]
    return mix(*(place(chirp(f), at, 3.0) for f, at in [(2500, 0.2), (2700, 0.4), (2300, 1.3), (2600, 2.1), (2800, 2.3)]))


CLIPS = {
    "test_tone_440": test_tone,
    "pop": pop,
    "click": click,
    "chime": chime,
    "whoosh": whoosh,
    "splash": splash,
    "footsteps_loop": footsteps_loop,
    "swim_loop": swim_loop,
    "music_box": music_box,
    "birds": birds,
}


def write(name, samples, rate=RATE):
    with wave.open(str(OUT / f"{name}.wav"), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(rate)
        f.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, round(s * 32767)))) for s in samples))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, make in CLIPS.items():
        write(name, make())


if __name__ == "__main__":
    main()
