"""Every clip of the game: its name, its use and how it is made."""

from mastering import Clip, Family
from score import stinger, tune
from synth import (BELL, BUZZ, HOLLOW, METAL, WOOD, at, decay, drone, flutter, fold, hold, mix, noise, room, scatter,
                   series, strike, swell, tone, voice)

C5, E5, G5, C6, E6, G6, C7, E7, G7 = 523.3, 659.3, 784.0, 1046.5, 1318.5, 1568.0, 2093.0, 2637.0, 3136.0


def click(pitch):
    return decay(noise(0.025, pitch, 3), 0.0005)


def bubble(pitch):
    return decay(tone(0.08, (pitch, pitch * 2.4)), 0.004)


def knock(pitch, seconds=0.14):
    return mix(strike(seconds, pitch, WOOD), at(0, click(pitch * 5), 0.5))


def clink(pitch):
    return strike(0.16, pitch, METAL)


def chime(*pitches, gap=0.07):
    return series(gap, [strike(0.45, pitch, BELL) for pitch in pitches])


def thud(pitch, seconds=0.22):
    """The overtones and the puff of noise carry it on speakers too small for the fundamental."""
    body = tone(seconds, (pitch * 2, pitch, pitch * 0.7), (1, 0.4, 0.2))
    return mix(decay(body), at(0, decay(noise(seconds / 2, pitch * 5)), 0.6))


def whoosh(seconds, *pitches):
    return swell(noise(seconds, pitches, 2.5))


def boom(seconds, pitch):
    return mix(thud(pitch, seconds / 2), decay(noise(seconds, (1100, 260, 130, 80))), decay(noise(0.1, 2200, 0.6)))


def splat(seconds):
    wet = decay(flutter(noise(seconds, (2400, 800, 350), 2.5), (45, 18)))
    return mix(wet, at(0, thud(110, 0.15), 0.5), at(0.03, scatter(seconds * 0.8, 7, bubble, 220, 650), 0.35))


def crunch(seconds):
    return scatter(seconds, round(seconds * 70), click, 700, 3200)


def blade(pitch):
    return mix(decay(noise(0.16, (2500, 6500), 3), 0.02), at(0.02, strike(0.4, pitch, METAL), 0.4))


def saw(seconds, *pitches):
    teeth = mix(tone(seconds, pitches, BUZZ, (47, 0.04)), at(0, flutter(noise(seconds, 3200, 2), 70), 0.7))
    return hold(teeth, 0.015, seconds / 2)


def boing(seconds, *pitches):
    return decay(tone(seconds, pitches, (1, 0.5, 0.3, 0.2), (19, 0.16)))


def ratchet(count, gap, pitch, rise=1.0):
    return series(gap, [mix(click(pitch * 3), strike(0.05, pitch * rise**n, METAL)) for n in range(count)])


def sparkle(seconds):
    return scatter(seconds, 10, lambda pitch: strike(0.2, pitch, BELL), 2500, 5000)


def star(*pitches):
    return room(mix(chime(*pitches, gap=0.05), at(0, thud(130), 0.5), at(0.1, sparkle(0.3), 0.2)))


def wail(seconds, *pitches):
    return mix(tone(seconds, pitches, (1, 0.2), (6, 0.03)), at(0, noise(seconds, pitches, 14), 0.6))


MUSIC = Family("Music", -26, channels=2, window=3, clips=[
    Clip("MainScreenBG", "the menus", lambda: tune("tiptoe"), loops=True),
    Clip("GameplayBG-GS", "levels", lambda: tune("light-the-fuse"), loops=True),
    Clip("halloweenBG", "seasonal levels", lambda: tune("pumpkin-waltz"), loops=True),
])

INTERFACE = Family("Interface", -21, [
    Clip("MainButton", "any button, on every popup and in the level's bar",
         lambda: mix(bubble(380), at(0, knock(620, 0.1), 0.6))),
    Clip("EpisodeSelection", "a lab is chosen",
         lambda: room(mix(series(0.06, map(bubble, (260, 330, 390))), at(0.16, chime(G5), 0.6)))),
    Clip("LevelSelectionButton", "a level is chosen", lambda: series(0.07, [knock(C5), knock(G5, 0.25)])),
    Clip("PopupScreen", "a popup opens", lambda: mix(whoosh(0.24, 400, 2200), at(0.17, bubble(330)))),
    Clip("power-select", "a power is picked or bought", lambda: mix(bubble(400), at(0.03, chime(C6, G6)))),
    Clip("denied", "something locked or too dear",
         lambda: series(0.13, [hold(tone(0.11, pitch, HOLLOW), 0.005, 0.04) for pitch in (233, 175)])),
    Clip("whoosh", "a panel or banner slides", lambda: whoosh(0.35, 350, 1900, 700)),
    Clip("countdown-tick", "each second of a countdown", lambda: knock(880, 0.18)),
    Clip("count-up", "a reward is added: one coin, gem or zombie", lambda: chime(G6, C7, gap=0.05)),
    Clip("score-count", "the score runs up (1.5 s)",
         lambda: series(0.06, [decay(tone(0.06, C5 * 2 ** (n / 24), HOLLOW)) for n in range(25)])),
    Clip("loader", "a cheerful bubbling for the load screen",
         lambda: room(scatter(0.9, 12, bubble, 200, 600, thinning=0.3))),
    Clip("pipe-fill", "a pipe fills on the lab map",
         lambda: series(0.075, [bubble(170 * 1.07**n * (1 + n % 2 / 4)) for n in range(16)])),
])

BACKGROUND = Family("Background", -24, [
    Clip("coin-count", "coins or gems are counted",
         lambda: fold(series(0.08, map(clink, (C7, E7, C7, G7, E7, C7, G7, E7))), 0.64), loops=True),
    Clip("typing", "a speech box types its text (2 s)",
         lambda: scatter(2, 24, lambda pitch: mix(click(pitch * 4), knock(pitch, 0.05)), 450, 750, thinning=0)),
    Clip("wheel-tick", "the prize wheel passes one peg", lambda: knock(1050, 0.08)),
    Clip("wheel-spin", "the prize wheel turns",
         lambda: fold(series(0.085, [knock(pitch, 0.08) for pitch in (1050, 940) * 4]), 0.68), loops=True),
    Clip("ghost-loop", "the ghost zombie waits in the cannon",
         lambda: fold(series(1, [swell(wail(2, *path)) for path in ((330, 440, 392), (392, 311, 330))]), 2),
         loops=True),
    Clip("magnet-loop", "the magnet pulls",
         lambda: drone(flutter(mix(tone(1.25, 110, BUZZ), tone(1.25, 330, vibrato=(8, 0.05))), 8, 0.5)), loops=True),
    Clip("fan-loop", "a fan runs", lambda: drone(flutter(noise(2.25, 520, 1.5), 16, 0.5)), loops=True),
])

CONTACTS = Family("Contacts", -19, [
    Clip("ZombieObjectCollide", "a zombie bumps into something", lambda: thud(125)),
    Clip("WoodenCollide", "a crate knocks", lambda: mix(knock(190, 0.22), at(0, thud(100), 0.4))),
    Clip("WoodenStickCollide", "a plank knocks", lambda: mix(knock(420), at(0.06, knock(470), 0.4))),
    Clip("MetalCollide", "metal clangs", lambda: mix(strike(0.55, 410, METAL), at(0, click(2600), 0.7))),
    Clip("WheelRolling", "a wheel rolls", lambda: hold(flutter(noise(0.4, 230, 2), 22), 0.04, 0.2)),
    Clip("chain", "a chain rattles", lambda: scatter(0.35, 9, clink, 1300, 2600)),
    Clip("body-puff", "a spent zombie vanishes",
         lambda: mix(decay(noise(0.35, (1500, 350), 1.5), 0.02), at(0, bubble(210), 0.6))),
    Clip("piece-cut", "a blade meets a loose piece", lambda: mix(at(0, blade(2300), 0.5), splat(0.16))),
    Clip("swish", "an axe, guillotine or mace swings", lambda: whoosh(0.28, 500, 2600, 900)),
    Clip("snip", "scissors or jaws close", lambda: mix(whoosh(0.1, 2500, 5000), at(0.08, clink(1700)))),
])

MACHINES = Family("Machines and powers", -17, [
    Clip("cannon-load", "the cannon winds up and loads for the bonus (1 s)",
         lambda: mix(ratchet(12, 0.075, 520, 1.04), at(0.9, thud(140)))),
    Clip("ghost-start", "the ghost power is switched on", lambda: room(swell(wail(0.8, 260, 620, 520)), 70)),
    Clip("ghost-fire", "the ghost zombie is fired",
         lambda: room(mix(decay(wail(1, 520, 1050, 700, 350), 0.03), at(0, whoosh(0.4, 500, 3000), 0.6)), 70)),
    Clip("magnet-tap", "the magnet is switched on", lambda: decay(flutter(tone(0.45, (110, 330), BUZZ), 28), 0.02)),
    Clip("weapon-remove", "a tapped weapon is removed",
         lambda: mix(decay(tone(0.3, (1400, 220), HOLLOW)), at(0.12, decay(noise(0.3, (1600, 400)), 0.02), 0.6))),
    Clip("portal", "a zombie goes through a portal",
         lambda: room(hold(tone(0.55, (900, 160, 1300), (1, 0.3), (24, 0.2)), 0.02, 0.2), 60)),
    Clip("spark", "electricity crackles",
         lambda: hold(mix(flutter(tone(0.45, 120, BUZZ, (31, 0.3)), 23), scatter(0.4, 45, click, 2500, 7000)),
                      0.003, 0.2)),
    Clip("spring", "a spring throws something", lambda: boing(0.6, 150, 330, 390)),
    Clip("fan", "a fan catches something", lambda: flutter(whoosh(0.8, 350, 1100, 600), 20, 0.5)),
    Clip("gravity-field", "a gravity field takes hold",
         lambda: swell(flutter(tone(0.8, (130, 180, 390), HOLLOW), (7, 20)))),
    Clip("glass", "glass shatters",
         lambda: mix(decay(noise(0.25, 5000)), at(0, scatter(0.5, 26, clink, 1900, 5200), 0.8))),
    Clip("box-break", "a crate splinters",
         lambda: mix(thud(110), crunch(0.2), at(0.04, scatter(0.4, 8, knock, 220, 620), 0.7))),
    Clip("pump", "the pump pushes out a box",
         lambda: mix(decay(noise(0.3, (4200, 1800), 2), 0.04), at(0.16, bubble(170)), at(0.22, knock(210), 0.6))),
    Clip("arrow", "an arrow is shot", lambda: mix(decay(tone(0.25, (260, 190), BUZZ)), whoosh(0.3, 3600, 1200))),
    Clip("saw-entrance", "a saw spins up and slides in", lambda: hold(saw(1.1, 70, 240, 340, 360), 0.2, 0.1)),
    Clip("bonus-arrive", "a bonus weapon arrives",
         lambda: mix(whoosh(0.3, 400, 2400), at(0.25, thud(120)), at(0.25, chime(G5, C6), 0.6))),
])

KILLS = Family("Shots and kills", -14, [
    Clip("cannon-fire", "the cannon fires", lambda: mix(boom(0.7, 85), at(0, decay(tone(0.12, (620, 170))), 0.5))),
    Clip("mine-blast", "a mine explodes", lambda: room(mix(boom(1.3, 60), at(0.1, crunch(0.6), 0.2)))),
    Clip("kill-cut", "an axe, guillotine, scissors or any other blade", lambda: mix(blade(1900), at(0.04, splat(0.4)))),
    Clip("kill-saw", "a circular saw", lambda: mix(at(0, saw(0.55, 380, 240, 330), 0.6), at(0.03, splat(0.45)))),
    Clip("kill-rotor", "a windmill or other rotor",
         lambda: mix(series(0.08, map(blade, (1500, 1750, 1350))), at(0.05, splat(0.45)))),
    Clip("kill-crush", "gears, a mace or a crusher", lambda: mix(thud(80, 0.35), crunch(0.35), at(0.1, splat(0.45)))),
    Clip("kill-spike", "a spike, spear or sickle", lambda: mix(decay(noise(0.07, (5000, 1500), 2)), splat(0.32))),
    Clip("kill-arrow", "an arrow", lambda: mix(knock(240), splat(0.2), at(0.02, boing(0.4, 210, 190), 0.4))),
    Clip("kill-chomp", "the pumpkin bites",
         lambda: mix(series(0.17, [mix(knock(pitch), crunch(0.1)) for pitch in (260, 200)]), at(0.19, splat(0.35)))),
    Clip("kill-acid", "a zombie drops into acid",
         lambda: mix(splat(0.3), at(0.05, decay(noise(1.2, 4800), 0.1), 0.5),
                     at(0.1, scatter(0.9, 18, bubble, 180, 700), 0.6))),
    Clip("kill-bonus", "a bonus weapon scores", lambda: mix(splat(0.3), at(0.04, chime(E6, C7), 0.5))),
    Clip("Zombie Kill/ZombieCut-Gore", "any blade, with less gore",
         lambda: mix(blade(2100), at(0.05, bubble(300)), at(0.05, knock(390), 0.6))),
    Clip("Zombie Kill/KillwithSpike-Gore", "any point, with less gore",
         lambda: mix(knock(330), at(0.01, boing(0.4, 330, 260), 0.7))),
])

VOICES = Family("Voices", -15, [
    Clip("Zombie Scream/ZombieScreamSpike", "impaled",
         lambda: voice(0.7, (190, 400, 360, 280, 170), "iaaou", growl=0.5)),
    Clip("Zombie Scream/ZombieScreamCut", "cut",
         lambda: voice(0.75, (200, 320, 300, 240, 120), "uaaae", (9, 0.05), growl=0.7)),
    Clip("Zombie Scream/ZombieScreamCrush", "crushed",
         lambda: flutter(voice(0.8, (170, 240, 150, 85), "oaeu", growl=0.8), (16, 26), 0.6)),
    Clip("Zombie Scream/ZombieGirlKill", "the girl zombie",
         lambda: voice(0.75, (480, 780, 740, 680, 430), "iiaaa", (8, 0.04), growl=0.2, size=0.82)),
    Clip("Zombie Scream/ZombieScreamSpike-Gore", "impaled, with less gore: \"ow!\"",
         lambda: voice(0.36, (230, 330, 200), "aau")),
    Clip("Zombie Scream/ZombieScreamCut-Gore", "cut, with less gore: \"uh-oh\"",
         lambda: series(0.2, [voice(0.14, (250, 270), "aa"), voice(0.3, (210, 180), "ou")])),
    Clip("Zombie Scream/ZombieScreamCrush-Gore", "crushed, with less gore: \"oof\"",
         lambda: mix(voice(0.24, (220, 125), "ou"), at(0.17, decay(noise(0.18, 2400), 0.03), 0.2))),
    Clip("Zombie Scream/ZombieGirlKill-Gore", "the girl zombie, with less gore: \"eep!\"",
         lambda: voice(0.26, (480, 660, 800), "eii", size=0.82)),
    Clip("scream-burn", "burnt by a mine or acid",
         lambda: voice(1, (240, 440, 380, 430, 330, 170), "iaiaou", (11, 0.08), growl=0.5)),
    Clip("zombie-laugh", "the survivors gloat on the loss panel (1 s)",
         lambda: series(0.18, [voice(0.15, (pitch * 1.15, pitch), "ea", growl=0.5)
                               for pitch in (210, 195, 175, 160, 140)])),
    Clip("zombie-groan", "a zombie talks or idles", lambda: voice(0.9, (105, 140, 120, 85), "uoaeu", growl=0.7)),
])

REWARDS = Family("Jingles and rewards", -17, [
    Clip("star-1", "the first star", lambda: star(G5, C6)),
    Clip("star-2", "the second star", lambda: star(C6, E6)),
    Clip("star-3", "the third star", lambda: star(E6, G6, C7)),
    Clip("win-jingle", "a level is won", lambda: stinger("Win")),
    Clip("loss-jingle", "a level is lost", lambda: stinger("Loss")),
    Clip("new-best", "a best score is beaten", lambda: stinger("New best")),
    Clip("goal-banner", "a goal is completed", lambda: stinger("Goal")),
    Clip("PowerUnlockScreen", "a power is revealed", lambda: stinger("Power")),
    Clip("lab-unlock", "a lab opens", lambda: mix(ratchet(3, 0.07, 600), at(0.22, stinger("Lab")))),
    Clip("zombie-unlock", "a new zombie is revealed", lambda: stinger("Zombie")),
    Clip("offer", "a rescue offer opens", lambda: stinger("Offer")),
    Clip("reward", "a gift, refill or reload is granted",
         lambda: room(mix(chime(C5, E5, G5, C6, E6), at(0.25, sparkle(0.4), 0.25)))),
    Clip("purchase", "something is bought",
         lambda: mix(ratchet(2, 0.06, 700), at(0.13, chime(G6, C7)), at(0.2, scatter(0.35, 7, clink, 2200, 3600), 0.4))),
    Clip("wheel-win", "the prize wheel pays", lambda: stinger("Wheel win")),
    Clip("wheel-lose", "the prize wheel pays nothing", lambda: stinger("Wheel lose")),
])

FAMILIES = [MUSIC, INTERFACE, BACKGROUND, CONTACTS, MACHINES, KILLS, VOICES, REWARDS]
