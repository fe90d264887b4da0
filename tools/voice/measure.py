"""How well a speech recogniser makes out the game's spoken lines, baked as the game plays them.

For each folder of baked clips it transcribes every line of assets/sound/voice.txt and prints the
share of the line's words that the transcript has, in order, line by line and over all lines. Names
that no recogniser can know are left out of the count, and said.
"""

import argparse
import difflib
import re
import subprocess
import sys
from pathlib import Path

import numpy as np

ASSETS = Path(__file__).resolve().parents[2] / "assets"
UNKNOWABLE = {"zandorvy"}  # The game's own name.
RATE = 16000


def lines():
    for row in (ASSETS / "sound" / "voice.txt").read_text().splitlines():
        if row.strip() and not row.startswith("#"):
            _, file, words, *_ = (part.strip() for part in row.split("|"))
            yield file, words


def words_of(text):
    # Spellings that the recogniser may choose either way.
    text = text.lower().replace("’", "'")
    for british, american in ((r"\bcolour", "color"), (r"\bmaths\b", "math"),
                              (r"\bomelette\b", "omelet"), (r"\bhee\b", "he")):
        text = re.sub(british, american, text)
    return [word for word in re.findall(r"[a-z0-9']+", text) if word not in UNKNOWABLE]


def made_out(said, heard):
    """How many of the words said the transcript has, in order."""
    matcher = difflib.SequenceMatcher(a=said, b=heard, autojunk=False)
    return sum(block.size for block in matcher.get_matching_blocks())


def samples(clip):
    raw = subprocess.run(["sox", str(clip), "-t", "f32", "-r", str(RATE), "-c", "1", "-"],
                         capture_output=True, check=True).stdout
    return np.frombuffer(raw, dtype=np.float32)


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("folders", nargs="+", help="folders of baked clips, such as build/assets")
    options.add_argument("--model", default="openai/whisper-base")
    arguments = options.parse_args()

    from transformers import pipeline  # Slow to load: only once the arguments are good.

    recognise = pipeline("automatic-speech-recognition", model=arguments.model, device="cpu")
    print(f"left out of the count: {', '.join(sorted(UNKNOWABLE))}")
    totals = {folder: [0, 0] for folder in arguments.folders}
    for file, text in lines():
        said = words_of(text)
        row = []
        for folder in arguments.folders:
            heard = recognise({"raw": samples(Path(folder) / file), "sampling_rate": RATE},
                              generate_kwargs={"language": "en", "task": "transcribe"})["text"]
            got = made_out(said, words_of(heard))
            totals[folder][0] += got
            totals[folder][1] += len(said)
            row.append(f"{got}/{len(said)} \"{heard.strip()}\"")
        print(f"{file}: {text}\n    " + "\n    ".join(row))
    for folder, (got, of) in totals.items():
        print(f"{folder}: {got} of {of} words, {100 * got / max(of, 1):.1f} %")


if __name__ == "__main__":
    sys.exit(main())
