"""The building blocks of the recipes. A sound is a list of mono samples; times are seconds, pitches hertz.

Wherever a pitch is wanted, a tuple of pitches will do: a glide through them, evenly spaced in time.
"""

import math
import random
import subprocess
from array import array

RATE = 44100
RAW = ["-t", "f32", "-r", str(RATE)]

# The first three formants of each vowel.
VOWELS = {
    "a": (800, 1200, 2700),
    "e": (560, 1850, 2600),
    "i": (320, 2300, 3000),
    "o": (500, 850, 2600),
    "u": (330, 750, 2400),
}

# Overtones of struck things, as multiples of the fundamental.
WOOD = (1, 2.3, 3.9, 5.6)
METAL = (1, 1.51, 2.76, 4.07, 5.4)
BELL = (1, 2, 3.01)

# Harmonic strengths, few enough that high notes do not alias.
SINE = (1,)
HOLLOW = (1, 0, 0.33, 0, 0.2)
BUZZ = tuple(1 / n for n in range(1, 13))


def frames(seconds):
    return round(seconds * RATE)


def peak(sound):
    return max(map(abs, sound))


def scaled(sound, gain):
    return [sample * gain for sample in sound]


def normalised(sound):
    return scaled(sound, 1 / peak(sound))


def run(*command, stdin=None):
    done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if done.returncode:
        raise RuntimeError(f"{command[0]} failed: {done.stderr.decode()}")
    return done.stdout


def sox(sound, effects, channels=1):
    """Runs sox effects over a sound, turned down meanwhile because sox clips at full scale."""
    headroom = 16
    raw = [*RAW, "-c", channels, "-"]
    quiet = array("f", scaled(sound, 1 / headroom)).tobytes()
    return scaled(array("f", run("sox", "-R", "-D", *raw, *raw, *effects.split(), stdin=quiet)), headroom)


def glide(points, count):
    if not isinstance(points, tuple):
        return [points] * count
    places = (divmod(i * (len(points) - 1) / count, 1) for i in range(count))
    return [points[int(n)] * (points[int(n) + 1] / points[int(n)]) ** part for n, part in places]


def phases(seconds, pitch, vibrato):
    rate, depth = vibrato
    phase = 0
    for i, hertz in enumerate(glide(pitch, frames(seconds))):
        yield phase
        phase += math.tau * hertz * (1 + depth * math.sin(math.tau * rate * i / RATE)) / RATE


def resonate(sound, pitch, q):
    """A band-pass filter whose centre can glide, which sox's cannot."""
    low = band = 0
    out = []
    for sample, hertz in zip(sound, glide(pitch, len(sound))):
        g = math.tan(math.pi * hertz / RATE)
        passed = (band + g * (sample - low)) / (1 + g * (g + 1 / q))
        band = 2 * passed - band
        low += 2 * g * passed
        out.append(passed)
    return out


# Sources


def tone(seconds, pitch, wave=SINE, vibrato=(0, 0)):
    """`vibrato` is (wobbles a second, depth as a fraction of the pitch)."""
    partials = [(n, level) for n, level in enumerate(wave, 1) if level]
    return normalised([sum(level * math.sin(n * p) for n, level in partials) for p in phases(seconds, pitch, vibrato)])


def noise(seconds, pitch, q=1):
    return normalised(resonate([random.uniform(-1, 1) for _ in range(frames(seconds))], pitch, q))


def strike(seconds, pitch, material):
    """A struck object: its higher overtones are weaker and die sooner."""
    partials = [(n, pitch * ratio) for n, ratio in enumerate(material, 1) if pitch * ratio < 16000]
    return mix(*(at(0, decay(tone(seconds / n**0.5, hertz)), 1 / n) for n, hertz in partials))


def voice(seconds, pitch, vowels, vibrato=(7, 0.03), growl=0.0, size=1.0):
    """A cartoon throat gliding through `vowels`. A `size` below 1 is a smaller head; `growl` (0-1) adds a rasp."""
    cords = [
        sum(math.sin(n * p) / n**0.8 for n in range(1, 19)) * (1 + growl * math.sin(p / 2.9))
        + random.uniform(-0.3, 0.3)
        for p in phases(seconds, pitch, vibrato)
    ]
    formants = [tuple(VOWELS[vowel][n] / size for vowel in vowels) for n in range(3)]
    mouth = mix(*(at(0, resonate(cords, path, 6), level) for path, level in zip(formants, (1, 0.7, 0.3))))
    return hold(mouth, 0.025, seconds * 0.35)


# Shapes


def hold(sound, attack, release):
    rise, fall, last = frames(attack), frames(release), len(sound) - 1
    return [sample * min(1, i / rise, (last - i) / fall) for i, sample in enumerate(sound)]


def decay(sound, attack=0.002):
    return hold([sample * math.exp(-5 * i / len(sound)) for i, sample in enumerate(sound)], attack, 0.005)


def swell(sound):
    return [sample * math.sin(math.pi * i / len(sound)) ** 2 for i, sample in enumerate(sound)]


def flutter(sound, rate, depth=0.8):
    return [s * (1 - depth * (1 + math.sin(p)) / 2) for s, p in zip(sound, phases(len(sound) / RATE, rate, (0, 0)))]


def room(sound, size=40):
    return normalised(sox(sound + [0] * RATE, f"reverb {size} 50 {size}"))


# Arrangement


def at(seconds, sound, level=1.0):
    return [0] * frames(seconds) + scaled(sound, level)


def mix(*sounds):
    out = [0] * max(map(len, sounds))
    for sound in sounds:
        out[: len(sound)] = [a + b for a, b in zip(out, sound)]
    return normalised(out)


def series(gap, sounds):
    return mix(*(at(n * gap, sound) for n, sound in enumerate(sounds)))


def scatter(seconds, count, grain, low, high, thinning=0.75):
    """Debris: `count` sounds made by `grain(pitch)` at random pitches and times, growing quieter."""
    places = [(n + random.random()) / count for n in range(count)]
    return mix(*(at(p * seconds, grain(random.uniform(low, high)), 1 - thinning * p) for p in places))


def fold(sound, seconds, channels=1):
    """Makes a loop by laying whatever rings on past its end over its start."""
    length = frames(seconds) * channels
    sound = sound + [0] * (-len(sound) % length)
    return mix(*(sound[start : start + length] for start in range(0, len(sound), length)))


def drone(sound, overlap=0.25):
    """Makes a loop of a steady sound by cross-fading its end into its start."""
    count = frames(overlap)
    turns = [math.pi / 2 * i / count for i in range(count)]
    return [a * math.sin(t) + b * math.cos(t) for a, b, t in zip(sound, sound[-count:], turns)] + sound[count:-count]
