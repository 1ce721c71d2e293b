#!/usr/bin/env python3
"""Makes the project's own videos into assets/videos/ with the `ffmpeg` command.

Run from anywhere: python3 assets/scripts/make_videos.py   (scripts/setup installs ffmpeg)

The intro ("Intro") is a few seconds over the game's own pictures (assets/sprites: sky, hills,
houses, Tuftkins, the title) with a gentle tune made here. The other clips are test patterns: two
halves of a plain colour with a white square gliding across the middle, and a sine tone as their
sound track; "Pattern" stands in for the intro in the tests. Everything is H.264 picture and AAC
sound in MP4 (the sound's bit rate is high enough that a tone keeps its level through the coding).
What each clip holds is written to assets/videos/clips.json, which the tests compare with what they
decode.
"""
import json
import struct
import subprocess
import tempfile
import wave
from pathlib import Path

from make_sounds import RATE, mix, place, tone

ASSETS = Path(__file__).resolve().parent.parent
OUT = ASSETS / "videos"
SPRITES = ASSETS / "sprites"
WIDTH, HEIGHT, FPS = 640, 360, 30
TONE_AMPLITUDE = 0.4

# name: (seconds, first colour, second colour, tone in Hz)
CLIPS = {
    "Pattern": (4.0, "#3a7bd5", "#f2c14e", 330),
    "Birdhouse": (3.0, "#6a994e", "#bc4749", 392),
    "Microphone": (3.0, "#7b2cbf", "#ff9e00", 440),
    "Balloon": (3.0, "#e63946", "#a8dadc", 494),
    "JumpPillow": (3.0, "#2a9d8f", "#e9c46a", 523),
    "SeedMachine": (3.0, "#8d6e63", "#90be6d", 587),
    "Mask": (3.0, "#264653", "#f4a261", 659),
    "Bath": (3.0, "#48cae4", "#ffffff", 698),
    "SandSculpture": (3.0, "#e9d8a6", "#005f73", 784),
}

# Only for the decoding benchmark: one second of a busy 720p test picture.
BENCH_CLIP = "Benchmark720"


def encode(args, output, crf=30, sound_rate="96k"):
    command = ["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", *args,
               "-c:v", "libx264", "-preset", "slow", "-crf", str(crf), "-pix_fmt", "yuv420p", "-g", str(FPS),
               "-c:a", "aac", "-b:a", sound_rate, "-ac", "1", "-ar", "48000", "-movflags", "+faststart", str(output)]
    subprocess.run(command, check=True)


def make_clip(name, length, first, second, tone):
    half = length / 2
    size = f"{WIDTH}x{HEIGHT}"
    graph = (f"color=c={first}:s={size}:r={FPS}:d={half}[a];"
             f"color=c={second}:s={size}:r={FPS}:d={half}[b];"
             f"[a][b]concat=n=2:v=1:a=0[bg];"
             f"color=c=white:s=60x60:r={FPS}[box];"
             f"[bg][box]overlay=x='40+t*{(WIDTH - 140) / length:.3f}':y={HEIGHT // 2 - 30}:shortest=1[v];"
             f"aevalsrc='{TONE_AMPLITUDE}*sin(2*PI*{tone}*t)':s=48000:d={length}[s]")
    encode(["-filter_complex", graph, "-map", "[v]", "-map", "[s]"], OUT / f"{name}.mp4")


# The intro: seconds, and the notes of its tune (Hz, beats) at two beats a second.
INTRO = "Intro"
INTRO_SECONDS = 8.0
INTRO_MELODY = [(330, 1), (392, 1), (440, 2), (392, 1), (330, 1), (294, 2),
                (330, 1), (392, 1), (523, 2), (440, 1), (392, 1), (330, 2)]
INTRO_BASS = [131, 131, 175, 175, 131, 131, 196, 131]
INTRO_BACKGROUND = "#2b3f78"
# The pictures, where they go (640x360 frame), and when they arrive.
HOUSES = [("LumsaHouseFront", 20, 0.5), ("MidlaHouseFront", 245, 1.1), ("TovrinHouseFront", 470, 1.7)]
TUFTKINS = ["Lumsa", "Tovrin", "Brasko", "Midla", "Nerith", "Dolvik"]


def soft_note(freq, length, amplitude):
    # A sine with a little octave above, fading like a music box.
    return mix(tone(freq, length, amplitude, 2.5), tone(freq * 2, length, amplitude * 0.25, 4))


def intro_tune():
    beat = 0.5
    notes, at = [], 0.25
    for freq, beats in INTRO_MELODY:
        notes.append(place(soft_note(freq, beats * beat + 0.3, 0.22), at, INTRO_SECONDS))
        at += beats * beat
    for k, freq in enumerate(INTRO_BASS):
        notes.append(place(tone(freq, 1.0, 0.12, 1.5), k * 1.0, INTRO_SECONDS))
    return mix(*notes)


def write_wav(path, samples):
    with wave.open(str(path), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, round(s * 32767)))) for s in samples))


def make_intro():
    pictures = ["WorldSky", "WorldHills", "MenuMeadow", *(h for h, _, _ in HOUSES),
                *("MenuTuftkin" + n for n in TUFTKINS), "MenuTitle"]
    inputs = []
    for name in pictures:
        inputs += ["-loop", "1", "-framerate", str(FPS), "-t", str(INTRO_SECONDS), "-i", str(SPRITES / f"{name}.svg")]
    index = {name: i for i, name in enumerate(pictures)}
    graph = [f"[{index['WorldSky']}]scale={WIDTH}:{HEIGHT}[sky]",
             f"[{index['WorldHills']}]scale=720:188[hills]",
             f"[{index['MenuMeadow']}]scale={WIDTH}:114[meadow]",
             "[sky][hills]overlay=x='-80+t*10':y=132[v0]",
             f"[v0][meadow]overlay=x=0:y={HEIGHT - 114}[v1]"]
    last = "v1"
    # The houses rise from below the ground, one after the other.
    for k, (house, x, at) in enumerate(HOUSES):
        graph.append(f"[{index[house]}]scale=150:131[h{k}]")
        graph.append(f"[{last}][h{k}]overlay=x={x}:y='if(lt(t,{at}),{HEIGHT},max(120,{HEIGHT}-(t-{at})*480))'[vh{k}]")
        last = f"vh{k}"
    # The Tuftkins hop in from the left to their places on the meadow.
    for k, name in enumerate(TUFTKINS):
        # The one going furthest starts first, so no one walks over another.
        start, target = 2.4 + 0.35 * (len(TUFTKINS) - 1 - k), 40 + 95 * k
        graph.append(f"[{index['MenuTuftkin' + name]}]scale=70:84[c{k}]")
        graph.append(f"[{last}][c{k}]overlay=x='min({target},-80+(t-{start})*260)':"
                     f"y='{HEIGHT - 100}-abs(sin((t-{start})*7))*14*lt(t,{start + 2.2})'[vc{k}]")
        last = f"vc{k}"
    graph.append(f"[{index['MenuTitle']}]scale=300:87,format=rgba,fade=in:st=5.2:d=0.8:alpha=1[title]")
    graph.append(f"[{last}][title]overlay=x=170:y=14,fade=out:st=7.2:d=0.8:color={INTRO_BACKGROUND},format=yuv420p[v]")
    with tempfile.TemporaryDirectory() as folder:
        tune = Path(folder) / "tune.wav"
        write_wav(tune, intro_tune())
        encode([*inputs, "-i", str(tune), "-filter_complex", ";".join(graph), "-map", "[v]", "-map", f"{len(pictures)}:a",
                "-t", str(INTRO_SECONDS)], OUT / f"{INTRO}.mp4", crf=33, sound_rate="48k")
    return {"name": INTRO, "seconds": INTRO_SECONDS, "pictures": pictures}


def make_bench_clip():
    encode(["-f", "lavfi", "-i", f"testsrc2=s=1280x720:r={FPS}:d=1",
            "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=1"], OUT / f"{BENCH_CLIP}.mp4")


def rgb(colour):
    return [int(colour[i:i + 2], 16) for i in (1, 3, 5)]


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    manifest = {"width": WIDTH, "height": HEIGHT, "fps": FPS, "toneAmplitude": TONE_AMPLITUDE, "clips": []}
    for name, (length, first, second, tone) in CLIPS.items():
        make_clip(name, length, first, second, tone)
        manifest["clips"].append({"name": name, "seconds": length, "firstColour": rgb(first),
                                  "secondColour": rgb(second), "toneHz": tone})
    manifest["intro"] = make_intro()
    make_bench_clip()
    (OUT / "clips.json").write_text(json.dumps(manifest, indent=2) + "\n")


if __name__ == "__main__":
    main()
