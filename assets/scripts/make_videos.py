#!/usr/bin/env python3
"""Makes the project's own videos into assets/videos/ with the `ffmpeg` command.

Run from anywhere: python3 assets/scripts/make_videos.py   (scripts/setup installs ffmpeg)

The intro ("Intro") is a few seconds over the game's own pictures (assets/sprites: sky, hills,
houses, Tuftkins, the title) with a gentle tune made here. Each story starter has a story of about
five seconds named after it (Birdhouse, Microphone, ...): a Tuftkin comes along the meadow, the
story starter builds itself up out of its own pictures, something comes to visit it, and the
Tuftkin hops for joy, to a little tune of its own. The clips named "Pattern..." are test patterns:
two halves of a plain colour with a white square gliding across the middle, and a sine tone as
their sound track; "Pattern" stands in for the intro in the tests, the others for the stories. Everything is H.264 picture and AAC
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
    "PatternBirdhouse": (3.0, "#6a994e", "#bc4749", 392),
    "PatternMicrophone": (3.0, "#7b2cbf", "#ff9e00", 440),
    "PatternBalloon": (3.0, "#e63946", "#a8dadc", 494),
    "PatternJumpPillow": (3.0, "#2a9d8f", "#e9c46a", 523),
    "PatternSeedMachine": (3.0, "#8d6e63", "#90be6d", 587),
    "PatternMask": (3.0, "#264653", "#f4a261", 659),
    "PatternBath": (3.0, "#48cae4", "#ffffff", 698),
    "PatternSandSculpture": (3.0, "#e9d8a6", "#005f73", 784),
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


# The stories. Every one: sky, hills and meadow; its Tuftkin walks in from the left to `stop`;
# the story starter's pictures pop up one after the other; a visitor glides in from the right;
# the Tuftkin hops for joy; the picture fades out. A picture is (sprite, width, height, x, y,
# second it arrives); the visitor is (sprite, width, height, x, y) where it comes to rest.
STORY_SECONDS = 5.0
STORY_BACKGROUND = "#2b3f78"
GROUND = 300
STORIES = {
    "Birdhouse": {
        "tuftkin": "Lumsa", "stop": 290, "tune": [392, 440, 494, 523, 494, 440, 392, 330],
        "parts": [("BirdhousePole", 20, 106, 410, 190, 1.0), ("BirdhouseBodyWood", 80, 73, 380, 122, 1.4),
                  ("BirdhouseRoofRed", 100, 47, 370, 88, 1.8), ("BirdhouseDoorRound", 33, 33, 404, 146, 2.2)],
        "visitor": ("Bird", 56, 45, 470, 60)},
    "Microphone": {
        "tuftkin": "Tovrin", "stop": 300, "tune": [440, 523, 587, 659, 587, 523, 440, 523],
        "parts": [("StageMicrophone", 40, 120, 390, 176, 1.0), ("SandFlag", 33, 33, 394, 150, 1.6)],
        "visitor": ("Bird", 56, 45, 420, 110)},
    "Balloon": {
        "tuftkin": "Brasko", "stop": 280, "tune": [494, 587, 659, 740, 659, 587, 494, 440],
        "parts": [("BalloonBaseRed", 80, 160, 370, 120, 1.0), ("MaskLeafYellow", 40, 24, 390, 200, 1.6)],
        "visitor": ("Bird", 56, 45, 450, 90)},
    "JumpPillow": {
        "tuftkin": "Midla", "stop": 320, "tune": [523, 659, 784, 659, 523, 659, 784, 1047],
        "parts": [("JumpPillow", 220, 69, 300, 250, 1.0)],
        "visitor": ("Bird", 56, 45, 520, 120)},
    "SeedMachine": {
        "tuftkin": "Nerith", "stop": 250, "tune": [587, 494, 587, 659, 587, 494, 440, 392],
        "parts": [("SeedMachine", 130, 130, 350, 150, 1.0), ("SeedMachineFront", 130, 46, 350, 246, 1.0),
                  ("RedYellowSeedWorld", 28, 35, 400, 120, 1.8), ("GreenOrangeSeedWorld", 28, 35, 440, 120, 2.3)],
        "visitor": ("Bird", 56, 45, 490, 90)},
    "Mask": {
        "tuftkin": "Dolvik", "stop": 290, "tune": [659, 587, 523, 587, 659, 659, 659, 523],
        "parts": [("MaskFaceCat", 88, 96, 380, 110, 1.0), ("MaskLeafFern", 44, 26, 372, 96, 1.6),
                  ("MaskLeafRed", 40, 24, 430, 96, 2.0), ("MaskLeafHeart", 30, 30, 410, 180, 2.4)],
        "visitor": ("Bird", 56, 45, 500, 70)},
    "Bath": {
        "tuftkin": "Lumsa", "stop": 230, "tune": [698, 587, 523, 587, 698, 784, 698, 587],
        "parts": [("BathBack", 200, 60, 320, 222, 1.0), ("BathFront", 200, 80, 320, 236, 1.2),
                  ("SandShell", 30, 30, 360, 208, 2.0)],
        "visitor": ("Bird", 56, 45, 470, 150)},
    "SandSculpture": {
        "tuftkin": "Tovrin", "stop": 260, "tune": [392, 494, 587, 784, 587, 494, 392, 494],
        "parts": [("SandMound", 112, 56, 360, 244, 1.0), ("SandCastle", 120, 78, 356, 178, 1.5),
                  ("SandFlag", 33, 33, 404, 148, 2.0), ("SandShell", 33, 33, 346, 262, 2.4)],
        "visitor": ("Bird", 56, 45, 480, 80)},
}


def story_tune(notes):
    # Four notes a second in the first half, then the same tune again an octave lower and slower.
    beat = 0.3
    parts = [place(soft_note(freq, beat + 0.3, 0.22), 0.2 + k * beat, STORY_SECONDS) for k, freq in enumerate(notes)]
    parts += [place(soft_note(freq / 2, 2 * beat + 0.3, 0.18), 2.7 + k * beat, STORY_SECONDS)
              for k, freq in enumerate(notes[:7])]
    parts += [place(tone(notes[0] / 4, 1.2, 0.1, 1.5), k * 1.2, STORY_SECONDS) for k in range(4)]
    return mix(*parts)


def story_pictures(story):
    names = ["WorldSky", "WorldHills", "MenuMeadow", "MenuTuftkin" + story["tuftkin"],
             *(p[0] for p in story["parts"]), story["visitor"][0]]
    return list(dict.fromkeys(names))


def make_story(name, story):
    pictures = story_pictures(story)
    inputs = []
    for picture in pictures:
        inputs += ["-loop", "1", "-framerate", str(FPS), "-t", str(STORY_SECONDS), "-i", str(SPRITES / f"{picture}.svg")]
    index = {picture: i for i, picture in enumerate(pictures)}
    stop = story["stop"]
    graph = [f"[{index['WorldSky']}]scale={WIDTH}:{HEIGHT}[sky]",
             f"[{index['WorldHills']}]scale=720:188[hills]",
             f"[{index['MenuMeadow']}]scale={WIDTH}:114[meadow]",
             "[sky][hills]overlay=x='-40-t*8':y=132[s0]",
             f"[s0][meadow]overlay=x=0:y={HEIGHT - 114}[s1]"]
    last = "s1"
    for k, (picture, w, h, x, y, at) in enumerate(story["parts"]):
        graph.append(f"[{index[picture]}]scale={w}:{h}[p{k}]")
        # Pops up from the ground with a small overshoot.
        graph.append(f"[{last}][p{k}]overlay=x={x}:y='if(lt(t,{at}),{HEIGHT},"
                     f"{y}+max(0,{GROUND - y}*(1-(t-{at})/0.35))-10*sin(min(PI,max(0,(t-{at}-0.35)/0.25*PI))))'"
                     f":enable='gte(t,{at})'[v{k}]")
        last = f"v{k}"
    visitor, vw, vh, vx, vy = story["visitor"]
    graph.append(f"[{index[visitor]}]scale={vw}:{vh}[visitor]")
    graph.append(f"[{last}][visitor]overlay=x='max({vx},{WIDTH}-(t-2.6)*320)':"
                 f"y='{vy}-abs(sin((t-2.6)*9))*12*lt(t,{2.6 + (WIDTH - vx) / 320})':enable='gte(t,2.6)'[vv]")
    # Walks in with little hops, waits, then hops for joy.
    tuftkin = index["MenuTuftkin" + story["tuftkin"]]
    graph.append(f"[{tuftkin}]scale=70:84[walker]")
    graph.append(f"[vv][walker]overlay=x='min({stop},-80+t*260)':"
                 f"y='{GROUND - 84}-abs(sin(t*8))*10*lt(t,{(stop + 80) / 260})-abs(sin((t-3.6)*6))*40*gte(t,3.6)*lt(t,4.65)',"
                 f"fade=in:st=0:d=0.3:color={STORY_BACKGROUND},fade=out:st=4.6:d=0.4:color={STORY_BACKGROUND},format=yuv420p[v]")
    with tempfile.TemporaryDirectory() as folder:
        tune = Path(folder) / "tune.wav"
        write_wav(tune, story_tune(story["tune"]))
        encode([*inputs, "-i", str(tune), "-filter_complex", ";".join(graph), "-map", "[v]", "-map", f"{len(pictures)}:a",
                "-t", str(STORY_SECONDS)], OUT / f"{name}.mp4", crf=33, sound_rate="48k")
    return {"name": name, "seconds": STORY_SECONDS, "pictures": pictures}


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
    manifest["stories"] = [make_story(name, story) for name, story in STORIES.items()]
    make_bench_clip()
    (OUT / "clips.json").write_text(json.dumps(manifest, indent=2) + "\n")


if __name__ == "__main__":
    main()
