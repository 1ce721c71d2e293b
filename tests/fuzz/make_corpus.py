#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets (tests/fuzz/corpus/<target>/seed-*) from the game's
real assets: its scenes, animation data and sounds, and save files, scripts and label texts in the
forms the game writes and reads. Findings are kept beside the seeds as finding-*; this script
never touches them. Run it again when the assets change: python3 tests/fuzz/make_corpus.py"""

import json
import pathlib
import struct
import wave

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
CORPUS = ROOT / "tests" / "fuzz" / "corpus"


def write_seeds(target, seeds):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("seed-*"):
        old.unlink()
    for name, data in seeds.items():
        if isinstance(data, str):
            data = data.encode("utf-8")
        (folder / f"seed-{name}").write_bytes(data)


def asset_files(folder, pattern="*.json"):
    return {path.stem: path.read_bytes() for path in sorted((ASSETS / folder).glob(pattern))}


def save_files():
    typed = {
        "Bench_position": {"type": "vector3", "value": [1.5, 2.0, 0.0]},
        "Bench_painted": {"type": "flag", "value": True},
        "Bench_locationID": {"type": "int", "value": 7},
        "Bench_sortingLayer": {"type": "text", "value": "HouseMiddle"},
        "Lamp3_color": {"type": "color", "value": [1.0, 0.8, 0.25, 1.0]},
        "Crafts_names": {"type": "textList", "value": ["Plant", "Wee", "Lumsa\u00e9"]},
        "Crafts_numbers": {"type": "intList", "value": [0, 1, -2, 2147483647]},
        "Crafts_screen": {"type": "vector2List", "value": [[0.1, 0.2], [3.0, -4.5]]},
        "Crafts_world": {"type": "vector3List", "value": [[0.1, 0.2, 0.3]]},
    }
    preferences = {
        "introSeen": {"type": "flag", "value": False},
        "language": {"type": "int", "value": 3},
    }
    return {
        "world": json.dumps(typed, indent=2),
        "preferences": json.dumps(preferences, indent=2),
        "empty": "{}",
        "wrong-type": '{"Bench_position": {"type": "vector3", "value": [1, 2]}}',
    }


def scripts():
    return {
        "clock": json.dumps([{"frames": 4}, {"wait": 0.5}, {"key": "back"}, {"pause": True},
                             {"pause": False}, {"focus": False}, {"focus": True}, {"quit": True}]),
        "files": json.dumps([{"dump": "dump.json"}, {"screenshot": "shot.png"}]),
        "touches": json.dumps([
            {"down": [960, 540], "finger": 1}, {"move": {"world": [2, 1]}, "finger": 1, "seconds": 0.5},
            {"up": True, "finger": 1}, {"tap": {"at": "World/Holder"}},
            {"drag": {"from": [100, 200], "to": {"at": "Stage"}, "seconds": 1}, "finger": 2}]),
    }


def label_texts():
    return {
        "tags": 'a <b>bold</b> <size=150%>big</size> <color=#FF8000AA>o</color> <color=red>r</color>',
        "links": 'see <link="about">this</link> and <link=more>that</link>!<br>next line',
        "misnested": "<b><color=blue>x</b> y</color> a < b <i>z</i> </b>",
        "arabic": "\u0645\u0631\u062d\u0628\u0627 <b>\u0628\u0643</b> \u0644\u0627 12",
        "japanese": "\u3053\u3093\u306b\u3061\u306f <size=80%>\u4e16\u754c</size>",
    }


def wav_bytes(channels, rate, bits, frames, encoding=1, extensible=False):
    """A RIFF/WAVE file of the given format holding the frames (lists of floats in -1..1)."""
    block = channels * bits // 8
    samples = bytearray()
    for frame in frames:
        for value in frame[:channels]:
            if encoding == 3:
                samples += struct.pack("<f", value)
            elif bits == 8:
                samples += struct.pack("<B", int(value * 127 + 128))
            else:
                samples += int(value * (2 ** (bits - 1) - 1)).to_bytes(bits // 8, "little", signed=True)
    fmt = struct.pack("<HHIIHH", 0xFFFE if extensible else encoding, channels, rate, rate * block, block, bits)
    if extensible:
        fmt += struct.pack("<HHI", 22, bits, 0) + struct.pack("<H", encoding) + bytes(14)
    chunks = b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(samples)) + bytes(samples)
    return b"RIFF" + struct.pack("<I", 4 + len(chunks)) + b"WAVE" + chunks


def real_frames(name, count=64):
    """The first frames of a real sound, as floats, whatever its sample width."""
    with wave.open(str(ASSETS / "sounds" / f"{name}.wav")) as sound:
        width, channels = sound.getsampwidth(), sound.getnchannels()
        raw = sound.readframes(count)
    scale = float(2 ** (8 * width - 1))
    values = [int.from_bytes(raw[i:i + width], "little", signed=width > 1) / scale
              for i in range(0, len(raw), width)]
    return [values[i:i + channels] * (2 // channels or 1) for i in range(0, len(values), channels)]


def sounds():
    frames = real_frames("click")
    return {
        "pcm16-mono": wav_bytes(1, 22050, 16, frames),
        "pcm8-stereo": wav_bytes(2, 8000, 8, frames),
        "pcm24-stereo": wav_bytes(2, 48000, 24, frames),
        "pcm32-mono": wav_bytes(1, 44100, 32, frames),
        "float-stereo": wav_bytes(2, 48000, 32, frames, encoding=3),
        "extensible-pcm16": wav_bytes(2, 44100, 16, frames, extensible=True),
    }


def main():
    write_seeds("save_file_fuzz", save_files())
    scenes = asset_files("scenes")
    scenes.update({f"template-{k}": v for k, v in asset_files("templates").items()})
    write_seeds("scene_fuzz", scenes)
    write_seeds("script_fuzz", scripts())
    write_seeds("rich_text_fuzz", label_texts())
    write_seeds("text_table_fuzz", asset_files("text", "*.tsv"))
    write_seeds("wav_fuzz", sounds())
    # The characters' skeletons share one form; one of them seeds it, the rest would only slow the runs.
    skeletons = {k: v for k, v in asset_files("anim/skeletons").items() if not k.startswith("Tuftkin") or k == "TuftkinLumsa"}
    anim = {f"skeleton-{k}": v for k, v in skeletons.items()}
    anim.update({f"controller-{k}": v for k, v in asset_files("anim/controllers").items()})
    write_seeds("animation_data_fuzz", anim)


if __name__ == "__main__":
    main()
