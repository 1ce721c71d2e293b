#!/usr/bin/env python3
"""Makes the project's own short videos into assets/videos/ with the `ffmpeg` command.

Run from anywhere: python3 assets/scripts/make_videos.py   (scripts/setup installs ffmpeg)

Each clip is two halves of a plain colour with a white square gliding across the middle, and a
sine tone as its sound track (H.264 picture, AAC sound, in MP4; the
sound's bit rate is high enough that the tone keeps its level through the coding). What each clip holds is written
to assets/videos/clips.json, which the tests compare with what they decode.
"""
import json
import subprocess
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "videos"
WIDTH, HEIGHT, FPS = 640, 360, 30
TONE_AMPLITUDE = 0.4

# name: (seconds, first colour, second colour, tone in Hz)
CLIPS = {
    "Intro": (4.0, "#3a7bd5", "#f2c14e", 330),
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


def encode(args, output):
    command = ["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", *args,
               "-c:v", "libx264", "-preset", "slow", "-crf", "30", "-pix_fmt", "yuv420p", "-g", str(FPS),
               "-c:a", "aac", "-b:a", "96k", "-ac", "1", "-ar", "48000", "-movflags", "+faststart", str(output)]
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
    make_bench_clip()
    (OUT / "clips.json").write_text(json.dumps(manifest, indent=2) + "\n")


if __name__ == "__main__":
    main()
