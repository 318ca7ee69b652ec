"""Plays the ABC scores in scores/ on a General MIDI sound font."""

import re
import tempfile
from array import array
from fractions import Fraction
from pathlib import Path

from synth import RATE, fold, normalised, run

SCORES = Path(__file__).parent / "scores"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS_PER_WHOLE_NOTE = 1920


def write_midi(score, number, midi):
    log = run("abc2midi", score, number, "-o", midi).decode()
    if re.search("Error|Warning", log):
        raise RuntimeError(f"{score.name}: {log}")


def play(midi):
    """Returns interleaved stereo samples, including the ring after the last note."""
    raw = midi.with_suffix(".raw")
    run("fluidsynth", "-niq", "-g", 0.4, "-r", RATE, "-o", "synth.reverb.room-size=0.5", "-o", "synth.reverb.level=0.6",
        "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi)
    return list(array("f", raw.read_bytes()))


def duration(score, midi):
    """Seconds to the end of the bar that holds the last note."""
    text = score.read_text()
    bar = Fraction(re.search(r"^M:(\S+)", text, re.M)[1])
    beat, tempo = map(Fraction, re.search(r"^Q:(\S+)=(\d+)", text, re.M).groups())
    starts = re.findall(r"^(\d+) \d+ ", run("midi2abc", midi, "-midigram").decode(), re.M)
    bars = max(map(int, starts)) // (bar * TICKS_PER_WHOLE_NOTE) + 1
    return float(bars * bar / beat * 60 / tempo)


def tune(name):
    """scores/NAME.abc as a stereo loop."""
    score = SCORES / f"{name}.abc"
    with tempfile.TemporaryDirectory() as folder:
        midi = Path(folder) / "tune.mid"
        write_midi(score, 1, midi)
        return fold(play(midi), duration(score, midi), channels=2)


def stinger(title):
    """The tune of that title in scores/stingers.abc, in mono."""
    score = SCORES / "stingers.abc"
    number = re.search(rf"^X:(\d+)\nT:{title}$", score.read_text(), re.M)[1]
    with tempfile.TemporaryDirectory() as folder:
        midi = Path(folder) / "stinger.mid"
        write_midi(score, number, midi)
        stereo = play(midi)
    return normalised([left + right for left, right in zip(stereo[::2], stereo[1::2])])
