"""Brings a sound to its family's loudness, writes it as Ogg Vorbis, and measures what was written."""

import math
from array import array
from dataclasses import dataclass
from itertools import accumulate
from typing import Callable

from synth import RATE, RAW, frames, hold, peak, run, scaled, sox

KNEE, CEILING = 0.55, 0.8  # Peaks are rounded off between these, leaving room for the encoder's overshoot.
SILENCE = 0.004  # Of the clip's own peak.


@dataclass(frozen=True)
class Clip:
    name: str
    use: str
    recipe: Callable[[], list]
    loops: bool = False


@dataclass(frozen=True)
class Family:
    title: str
    loudness: float
    clips: list
    channels: int = 1
    window: float = 0.2


def decibels(level):
    return 20 * math.log10(level)


def loudness(sound, family):
    """The level of the loudest stretch of `family.window` seconds, weighted roughly as the ear hears it."""
    heard = sox(sound, "highpass 60 treble 4 1500", family.channels)
    span = frames(family.window) * family.channels
    energy = list(accumulate((sample * sample for sample in heard + [0] * span), initial=0))
    return decibels(math.sqrt(max(energy[i + span] - energy[i] for i in range(0, len(heard), 64)) / span))


def limit(sample):
    over, reach = abs(sample) - KNEE, CEILING - KNEE
    return sample if over <= 0 else math.copysign(KNEE + reach * math.tanh(over / reach), sample)


def trimmed(sound):
    floor = peak(sound) * SILENCE
    audible = [i for i, sample in enumerate(sound) if abs(sample) > floor]
    body = sound[audible[0] : audible[-1]]
    # The silent lead-in takes the encoder's pre-echo, which would otherwise start the clip with a click.
    return [0] * frames(0.005) + hold(body, 0.001, len(body) / RATE / 8) + [0] * frames(0.005)


def master(clip, family):
    sound = clip.recipe()
    if not clip.loops:
        sound = trimmed(sox(sound, "highpass 35 lowpass 12000"))
    for _ in range(2):  # Limiting costs a little loudness; the second pass wins it back.
        gain = 10 ** ((family.loudness - loudness(sound, family)) / 20)
        sound = [limit(sample) for sample in scaled(sound, gain)]
    return sound


def write(path, sound, family):
    path.parent.mkdir(parents=True, exist_ok=True)
    samples = array("h", (round(sample * 32767) for sample in sound))
    run("oggenc", "--quiet", "--serial", 1, "--quality", 4, "--raw", "--raw-rate", RATE, "--raw-chan", family.channels,
        "--output", path, "-", stdin=samples.tobytes())


def seam_jumps(channel):
    """Whether the step from a loop's end to its start stands out from the steps around it."""
    around = (channel[-200:], channel[:200])
    usual = max(abs(b - a) for side in around for a, b in zip(side, side[1:]))
    return abs(channel[0] - channel[-1]) > 1.5 * usual + 0.002


def inspect(path, clip, family):
    """Returns a line of measurements of the encoded file, and its faults."""
    sound = list(array("f", run("sox", path, *RAW, "-")))
    level, top = loudness(sound, family), peak(sound)
    channels = [sound[n :: family.channels] for n in range(family.channels)]
    faults = {
        "off its family's loudness": abs(level - family.loudness) > 1,
        "clips": top > 0.97,
        "clicks at an end": not clip.loops and max(abs(sound[0]), abs(sound[-1])) > 0.01,
        "jumps at the seam": clip.loops and any(map(seam_jumps, channels)),
    }
    line = f"{clip.name:38}{len(channels[0]) / RATE:6.2f} s  loudness {level:5.1f} dB  peak {decibels(top):5.1f} dB"
    return line, [fault for fault, found in faults.items() if found]
