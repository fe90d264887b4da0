"""Records every spoken line of the game with a neural voice.

The lines are the rows of assets/sound/voice.txt and the `say` layers of the .sounds files. Each
becomes one FLAC file in assets/sound/voice/, which the bake levels, trims and encodes. A line is
recorded again only when its words, the voice or its settings have changed.
"""

import argparse
import hashlib
import json
import re
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

import numpy as np
import onnxruntime

ASSETS = Path(__file__).resolve().parents[2] / "assets"

DEFAULT_VOICE = "en_US-kristin-medium"
# A little slower than the voice's own pace, for a small child, and a short pause at each comma.
SETTINGS = {"length_scale": 1.1, "noise_scale": 0.667, "noise_w": 0.8, "comma_pause": 0.18}
PAUSE_MARKS = ",;:"


# The bake says a line faster, up to this, to fit the seconds that it has, after a breath.
FASTEST = 1.25
MARGIN = 0.1


def spoken_lines(assets):
    """Every line that the game says, by its recording's name: its words, and the seconds that
    it has, if it is cut short."""
    lines = {}
    for row in (assets / "sound" / "voice.txt").read_text().splitlines():
        if not row.strip() or row.startswith("#"):
            continue
        _, file, words, *seconds = (part.strip() for part in row.split("|"))
        lines[recording_name(file)] = (words, float(seconds[0]) if seconds else None)
    for table in sorted(assets.glob("**/*.sounds")):
        for row in table.read_text().splitlines():
            if row.startswith("say "):
                words = row[4:].split(" > ")[0].strip()
                lines[recording_name(words)] = (words, None)
    return lines


def recording_name(key):
    """The clip's own name, or for a `say` layer its words in lower case, as a .flac."""
    if key.endswith(".mp3"):
        return key[:-4] + ".flac"
    return " ".join(re.sub(r"[^a-z0-9']+", " ", key.lower()).split()) + ".flac"


def read_lexicon(file):
    """Words that the voice says wrongly, with the sounds to say instead."""
    lexicon = {}
    if file.exists():
        for row in file.read_text().splitlines():
            if row.strip() and not row.startswith("#"):
                word, sounds = (part.strip() for part in row.split("|"))
                lexicon[word.lower()] = sounds
    return lexicon


class Voice:
    def __init__(self, name, folder):
        self.name = name
        model, config = self._find(name, folder)
        self.config = json.loads(Path(config).read_text())
        self.session = onnxruntime.InferenceSession(str(model))
        self.ids = self.config["phoneme_id_map"]
        self.rate = self.config["audio"]["sample_rate"]

    @staticmethod
    def _find(name, folder):
        if folder:
            return Path(folder) / f"{name}.onnx", Path(folder) / f"{name}.onnx.json"
        from huggingface_hub import hf_hub_download  # Only when the voice must be fetched.

        language, speaker, quality = name.split("-")
        path = f"{language.split('_')[0]}/{language}/{speaker}/{quality}/{name}.onnx"
        return (hf_hub_download("rhasspy/piper-voices", path),
                hf_hub_download("rhasspy/piper-voices", path + ".json"))

    def phonemes(self, words, lexicon):
        """The voice's own sounds for the words, clause by clause, with the marks between them."""
        said = []
        for clause, mark in re.findall(r"([^.,!?;:]+)([.,!?;:]*)", words):
            parts = []
            for piece in re.split(r"(\b[\w']+\b)", clause):
                if piece.lower() in lexicon:
                    parts.append(lexicon[piece.lower()])
                elif piece.strip():
                    parts.append(self._espeak(piece))
            if parts:
                said.append((" ".join(parts), mark[:1]))
        return said

    def _espeak(self, text):
        voice = self.config["espeak"]["voice"]
        out = subprocess.run(["espeak-ng", "-q", "--ipa", "-v", voice, text],
                             capture_output=True, text=True, check=True).stdout
        return " ".join(out.split())

    def speak(self, words, lexicon, seconds=None):
        """Samples from -1 to 1: each clause, and a short pause after a comma. A line that must be
        over in `seconds` is said a little quicker where the bake could not fit it otherwise."""
        pace = SETTINGS["length_scale"]
        samples = self._speak(words, lexicon, pace)
        while seconds and voiced_seconds(samples, self.rate) > (seconds - MARGIN) * FASTEST * 0.9:
            pace *= (seconds - MARGIN) * FASTEST * 0.85 / voiced_seconds(samples, self.rate)
            samples = self._speak(words, lexicon, pace)
        return samples

    def _speak(self, words, lexicon, pace):
        pieces = []
        for sounds, mark in self.phonemes(words, lexicon):
            ids = list(self.ids["^"]) + list(self.ids["_"])
            for sound in sounds + mark:
                if sound in self.ids:
                    ids += self.ids[sound] + self.ids["_"]
            ids += self.ids["$"]
            audio = self.session.run(None, {
                "input": np.array([ids], dtype=np.int64),
                "input_lengths": np.array([len(ids)], dtype=np.int64),
                "scales": np.array([SETTINGS["noise_scale"], pace, SETTINGS["noise_w"]],
                                   dtype=np.float32),
            })[0].reshape(-1)
            pieces.append(audio)
            if mark and mark in PAUSE_MARKS:
                pieces.append(np.zeros(int(SETTINGS["comma_pause"] * self.rate), np.float32))
        return np.concatenate(pieces)


def voiced_seconds(samples, rate):
    """From the first sound to the last, as the bake trims it."""
    loud = np.flatnonzero(np.abs(samples) > 0.001 * np.abs(samples).max())
    return (loud[-1] - loud[0]) / rate if loud.size else 0


def fingerprint(voice, words, lexicon):
    used = {word: sounds for word, sounds in lexicon.items()
            if re.search(rf"\b{re.escape(word)}\b", words, re.IGNORECASE)}
    key = json.dumps([voice, SETTINGS, words, used], sort_keys=True, ensure_ascii=False)
    return hashlib.sha256(key.encode()).hexdigest()[:16]


def write_flac(samples, rate, file):
    peak = max(float(np.abs(samples).max()), 1e-6)
    pcm = (np.clip(samples / peak * 0.89, -1, 1) * 32767).astype(np.int16)
    with tempfile.TemporaryDirectory() as scratch:
        raw = Path(scratch) / "line.wav"
        with wave.open(str(raw), "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(rate)
            out.writeframes(pcm.tobytes())
        subprocess.run(["sox", str(raw), "-C", "8", str(file)], check=True)


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--voice", default=DEFAULT_VOICE, help="a voice's name (%(default)s)")
    options.add_argument("--from", dest="folder", help="a folder with VOICE.onnx and its .json, "
                         "in place of the model hub")
    options.add_argument("--all", action="store_true", help="record every line again")
    options.add_argument("--again", nargs="+", default=[], metavar="NAME",
                         help="record these again, by their recordings' names: a new take of a "
                         "line that a listener finds unclear")
    options.add_argument("--assets", type=Path, default=ASSETS, help="the assets to record for, "
                         "into their sound/voice/ (this project's)")
    arguments = options.parse_args()

    recordings = arguments.assets / "sound" / "voice"
    recordings.mkdir(parents=True, exist_ok=True)
    manifest_file = recordings / "recordings.json"
    manifest = json.loads(manifest_file.read_text()) if manifest_file.exists() else {}
    lexicon = read_lexicon(arguments.assets / "sound" / "lexicon.txt")
    lines = spoken_lines(arguments.assets)
    voice = None
    for name, (words, seconds) in sorted(lines.items()):
        key = fingerprint(arguments.voice, f"{words} | {seconds}", lexicon)
        file = recordings / name
        is_kept = not arguments.all and name not in arguments.again
        if is_kept and file.exists() and manifest.get(name, {}).get("key") == key:
            continue
        voice = voice or Voice(arguments.voice, arguments.folder)
        write_flac(voice.speak(words, lexicon, seconds), voice.rate, file)
        manifest[name] = {"words": words, "voice": arguments.voice, "key": key}
        print(f"recorded {name}: {words}")

    for stale in set(manifest) - set(lines):
        (recordings / stale).unlink(missing_ok=True)
        del manifest[stale]
        print(f"removed {stale}")
    manifest_file.write_text(json.dumps(manifest, indent=1, sort_keys=True, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    sys.exit(main())
