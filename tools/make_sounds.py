#!/usr/bin/env python3
"""Writes every sound file the game names into assets/ as MP3 (synthesised, fixed seed).

Run from anywhere: python3 tools/make_sounds.py [--only SUBSTRING]
It installs lame through tools/env.sh when it is missing. The same table gives the same files
on every run; the checked-in files need nothing at run time.
"""
import argparse
import os
import random
import shutil
import subprocess
import sys
import zlib

from assetlib import music, sound
from assetlib.paths import asset
from assetlib.sound import (add, bandpass, concat, envelope, gain, highpass, lowpass, mix, noise, normalise,
                            note, partials, pluck, silence, swell, tone, tremolo)

SEED = 20260101
MUSIC_KBPS = 40
EFFECT_KBPS = 32
# Music sits under the effects played over it.
MUSIC_PEAK = 0.55
EFFECT_PEAK = 0.8


# ---- recipes: one per kind of sound, each taking its random source and the row's settings ----

def click(rng, pitch=1.0, notes=(0,), spacing=0.06):
    """A button: short bright blips, one per note (semitones over the base)."""
    out = []
    for k, step in enumerate(notes):
        blip = envelope(tone(1400 * pitch * 2 ** (step / 12), 0.09, "triangle"), 0.001, 0.02)
        tick = envelope(highpass(noise(0.01, rng), 3000), 0.0005, 0.003)
        mix(out, add(blip, gain(tick, 0.5)), k * spacing)
    return out


def bells(rng, notes=(0, 4, 7), base=5, spacing=0.12, ring=1.2):
    """A chime: bell partials on a rising arpeggio."""
    out = []
    for k, step in enumerate(notes):
        bell = partials(note(base + step), ring, (1, 2.76, 5.4), (0.5, 0.25, 0.12))
        mix(out, envelope(bell, 0.002, None, 0.05), k * spacing)
    return out


def jingle(rng, notes, beat=0.16, base=3, shape="square", hold=1.2):
    """A short tune: the last note held; 'r' is a rest."""
    out = []
    at = 0.0
    for k, step in enumerate(notes):
        if step == "r":
            at += beat
            continue
        length = hold if k == len(notes) - 1 else beat * 1.6
        voice = lowpass(tone(note(base + step), length, shape), 2500)
        mix(out, envelope(voice, 0.005, length * 0.5, 0.05), at, 0.6)
        mix(out, envelope(tone(note(base + step - 12), length, "triangle"), 0.005, length * 0.5, 0.05), at, 0.4)
        at += beat
    return out


def thud(rng, pitch=90, length=0.25, grit=0.4):
    """A heavy soft impact: a falling low tone and a dull burst."""
    body = envelope(tone(pitch, length, glide_to=pitch * 0.5), 0.002, length / 4)
    burst = envelope(lowpass(noise(length, rng), 600), 0.001, length / 8)
    return add(body, gain(burst, grit))


def footsteps(rng, steps=2, spacing=0.28, pitch=1.0):
    out = []
    for k in range(steps):
        step = envelope(bandpass(noise(0.09, rng), 350 * pitch * rng.uniform(0.9, 1.1), 1.5), 0.003, 0.025)
        grit = envelope(bandpass(noise(0.05, rng), 2400, 2), 0.001, 0.01)
        mix(out, add(step, gain(grit, 0.3)), k * spacing)
    return out


def creak(rng, pitch=180, length=0.9, close=True, pitch_end=None):
    """A door: a creaking hinge, then the slam when it closes."""
    hinge = tone(pitch, length, "saw", glide_to=pitch_end or pitch * 1.5, vibrato_rate=23, vibrato_depth=0.04)
    hinge = envelope(bandpass(hinge, 900, 3), 0.08, None, 0.1)
    out = gain(tremolo(hinge, 11, 0.6), 0.8)
    if close:
        mix(out, thud(rng, 70, 0.4, 0.6), length * 0.85)
    return out


def grind(rng, length=1.4, centre=300, rumble=0.6):
    """Stone on stone: rough low noise that shudders, over a rumble."""
    rough = tremolo(bandpass(noise(length, rng), centre, 1.2), 9, 0.7)
    low = lowpass(noise(length, rng), 90)
    return envelope(add(rough, gain(normalise(low, 1), rumble)), 0.1, None, 0.25)


def ratchet(rng, clicks=6, spacing=0.07, pitch=2500, clunk=True):
    """A mechanism: a run of metal clicks and a clunk as it catches."""
    out = []
    for k in range(clicks):
        tick = envelope(bandpass(noise(0.03, rng), pitch * rng.uniform(0.9, 1.1), 6), 0.0005, 0.006)
        mix(out, tick, k * spacing)
    if clunk:
        mix(out, partials(320, 0.4, (1, 2.3, 3.9), (0.1, 0.06, 0.03)), clicks * spacing, 0.6)
        mix(out, thud(rng, 80, 0.3), clicks * spacing, 0.7)
    return out


def pry(rng, cracks=3, pitch=600):
    """Wood forced open: a strained creak and splintering cracks."""
    out = creak(rng, 140, 0.7, False)
    for k in range(cracks):
        crack = envelope(bandpass(noise(0.08, rng), pitch * rng.uniform(0.8, 1.4), 2), 0.0005, 0.015)
        mix(out, crack, 0.5 + k * rng.uniform(0.08, 0.16))
    return out


def crackle(rng, length=1.2, pops=30):
    """Fire: a soft roar with random pops."""
    out = envelope(lowpass(noise(length, rng), 700), 0.1, None, 0.3)
    out = gain(out, 0.6)
    for _ in range(pops):
        pop = envelope(bandpass(noise(0.015, rng), rng.uniform(1500, 5000), 3), 0.0005, 0.003)
        mix(out, pop, rng.uniform(0, length - 0.05), rng.uniform(0.3, 1.0))
    return out


def bubbles(rng, count=8, length=0.8, low=300, high=900):
    """Water: quick rising chirps."""
    out = silence(length)
    for _ in range(count):
        f = rng.uniform(low, high)
        bubble = envelope(tone(f, 0.06, glide_to=f * 1.8), 0.003, 0.02)
        mix(out, bubble, rng.uniform(0, length - 0.08), rng.uniform(0.4, 1.0))
    return out


def gulps(rng, count=3, spacing=0.3):
    out = []
    for k in range(count):
        gulp = envelope(tone(180, 0.14, glide_to=90), 0.01, 0.05)
        mix(out, add(gulp, gain(bubbles(rng, 3, 0.14, 400, 700), 0.5)), k * spacing)
    return out


def crunch(rng, bites=3, spacing=0.25):
    """Eating: bursts of crisp noise."""
    out = []
    for k in range(bites):
        for j in range(4):
            chip = envelope(bandpass(noise(0.04, rng), rng.uniform(1500, 3500), 1.5), 0.001, 0.012)
            mix(out, chip, k * spacing + j * 0.03)
    return out


def rustle(rng, length=0.6, centre=4000):
    """Paper: fluttering high noise."""
    flutter = tremolo(bandpass(noise(length, rng), centre, 1.0, centre * 0.6), 17, 0.8)
    return swell(flutter, 0.3)


def strokes(rng, count=8, spacing=0.22):
    """A brush or pen scratching: short hissing strokes."""
    out = []
    for k in range(count):
        stroke = swell(bandpass(noise(rng.uniform(0.08, 0.16), rng), rng.uniform(3000, 5000), 2), 0.4)
        mix(out, stroke, k * spacing + rng.uniform(0, 0.04))
    return out


def whoosh(rng, length=0.5, start=400, end=3000, q=2.0):
    return swell(bandpass(noise(length, rng), start, q, end), 0.5)


def hit(rng, pitch=140, crack=2500):
    """A blow landing: a thump and a sharp crack."""
    snap = envelope(bandpass(noise(0.08, rng), crack, 1.5), 0.0005, 0.02)
    return add(thud(rng, pitch, 0.3, 0.5), snap)


def slash(rng, ring=2200):
    """A blade: a fast swish and a metallic ring."""
    out = whoosh(rng, 0.22, 800, 5000, 1.5)
    blade = partials(ring, 0.5, (1, 1.52, 2.7), (0.12, 0.08, 0.05))
    return mix(out, blade, 0.16, 0.4)


def cast(rng, base=-5, rise=12, length=0.8):
    """A spell: a shimmering rising sweep."""
    sweep = tone(note(base), length, "saw", glide_to=note(base + rise), vibrato_rate=9, vibrato_depth=0.03)
    shimmer = bandpass(noise(length, rng), 3000, 2, 7000)
    return envelope(add(lowpass(sweep, 2000), gain(shimmer, 0.5)), 0.05, None, 0.3)


def growl(rng, pitch=70, length=0.8, vowel=600, rise=1.3):
    """A creature: a rough buzzing cry through a throat-like band."""
    cry = tone(pitch, length, "saw", glide_to=pitch * rise, vibrato_rate=28, vibrato_depth=0.08)
    rough = add(bandpass(cry, vowel, 2), gain(bandpass(cry, vowel * 2.4, 3), 0.5),
                gain(lowpass(noise(length, rng), 500), 0.3))
    return swell(rough, 0.3)


VOWELS = {"a": (800, 1200), "o": (500, 900), "e": (500, 1800), "i": (300, 2300), "u": (350, 700)}


def voice(rng, pitch=140, vowel="a", length=0.35, fall=0.8):
    """A short shout: a buzz through the two bands of a vowel."""
    buzz = tone(pitch, length, "saw", glide_to=pitch * fall, vibrato_rate=6, vibrato_depth=0.02)
    first, second = VOWELS[vowel]
    breath = gain(highpass(noise(length, rng), 2000), 0.08)
    shout = add(bandpass(buzz, first, 4), gain(bandpass(buzz, second, 5), 0.6), breath)
    return envelope(shout, 0.02, length * 0.6, 0.05)


def boom(rng, length=1.4):
    """An explosion: a blast of noise closing down into a low roll."""
    blast = envelope(lowpass(noise(length, rng), 4000, 150), 0.002, length / 4)
    return add(blast, gain(thud(rng, 60, length, 0.8), 0.8))


def shatter(rng, shards=14, length=0.8):
    """Breaking pottery or glass: a crash and tinkling pieces."""
    out = envelope(highpass(noise(0.25, rng), 1500), 0.001, 0.06)
    for _ in range(shards):
        shard = partials(rng.uniform(1800, 4500), 0.2, (1, 2.1), (0.04, 0.02))
        mix(out, shard, rng.uniform(0.02, length - 0.2), rng.uniform(0.2, 0.5))
    return out


def hiss(rng, length=1.0):
    return envelope(highpass(noise(length, rng), 2500), 0.03, None, 0.4)


def rumble(rng, length=1.6):
    """The ground shaking."""
    low = normalise(lowpass(noise(length, rng), 70), 1)
    return swell(tremolo(add(low, gain(lowpass(noise(length, rng), 250), 0.3)), 7, 0.5), 0.25)


def gurgle(rng, length=1.0):
    """An empty stomach: a low tone whose pitch wanders."""
    growl_ = tone(110, length, "triangle", glide_to=75, vibrato_rate=7, vibrato_depth=0.15)
    return swell(lowpass(growl_, 400), 0.4)


def squeaks(rng, count=3):
    out = []
    for k in range(count):
        f = rng.uniform(2800, 3600)
        mix(out, envelope(tone(f, 0.08, glide_to=f * 1.2, vibrato_rate=40, vibrato_depth=0.03), 0.005, 0.03),
            k * 0.14 + rng.uniform(0, 0.04))
    return out


def strings(rng, notes, spacing=0.45, base=-9):
    """A plucked zither: the notes one after another, each ringing on."""
    out = []
    for k, step in enumerate(notes):
        string = pluck(note(base + step), 1.6, rng, 0.997)
        mix(out, envelope(string, 0.002, None, 0.1), k * spacing, 0.7)
    return out


def knocks(rng, count=2, spacing=0.18, pitch=420):
    """Wood struck: hollow short tones."""
    out = []
    for k in range(count):
        knock = partials(pitch * rng.uniform(0.95, 1.05), 0.2, (1, 2.5, 4.1), (0.05, 0.025, 0.01))
        mix(out, add(knock, gain(envelope(bandpass(noise(0.02, rng), 1500, 2), 0.0005, 0.004), 0.5)), k * spacing)
    return out


def clank(rng, pitch=600, count=1, spacing=0.2):
    """Metal struck."""
    out = []
    for k in range(count):
        mix(out, partials(pitch, 0.6, (1, 2.76, 4.1, 5.4), (0.2, 0.12, 0.08, 0.05)), k * spacing)
    return out


def coins(rng, count=6):
    out = []
    for _ in range(count):
        mix(out, partials(rng.uniform(3000, 4200), 0.25, (1, 1.5), (0.06, 0.03)), rng.uniform(0, 0.25),
            rng.uniform(0.4, 0.8))
    return out


def cards(rng, flicks=1, spacing=0.05):
    """Card flicks: short papery snaps."""
    out = []
    for k in range(flicks):
        snap = envelope(bandpass(noise(0.04, rng), rng.uniform(2500, 3500), 1.2), 0.0005, 0.008)
        mix(out, snap, k * spacing + rng.uniform(0, 0.01))
    return out


def ticks(rng, count=3, spacing=0.5):
    out = []
    for k in range(count):
        mix(out, envelope(tone(1000 if k < count - 1 else 1500, 0.08), 0.001, 0.02), k * spacing)
    return out


def splash(rng):
    out = envelope(bandpass(noise(0.5, rng), 1500, 0.8, 600), 0.005, 0.12)
    return add(out, gain(bubbles(rng, 6, 0.6), 0.5))


def fall(rng):
    """A fall into a pit: a falling whistle of air and the landing."""
    air = whoosh(rng, 0.6, 2500, 400, 1.5)
    return mix(air, thud(rng, 80, 0.5, 0.8), 0.55)


def spikes(rng):
    """Blades springing out of the floor: a steel shing and a stab."""
    shing = partials(2600, 0.6, (1, 1.41, 2.23), (0.15, 0.1, 0.06))
    return mix(add(whoosh(rng, 0.15, 1500, 6000), shing), hit(rng, 160, 3000), 0.1, 0.7)


def dig(rng, scoops=3):
    """Earth dug or scattered: a scrape and falling soil for each scoop."""
    out = []
    for k in range(scoops):
        scrape = swell(bandpass(noise(0.2, rng), 900, 1.5), 0.3)
        soil = envelope(lowpass(noise(0.25, rng), 1200), 0.01, 0.08)
        mix(out, add(scrape, gain(soil, 0.6)), k * 0.35)
    return out


def rummage(rng, count=6):
    """Things moved about: knocks, scrapes and rustles."""
    out = []
    for k in range(count):
        piece = knocks(rng, 1, 0, rng.uniform(300, 700)) if k % 2 else rustle(rng, 0.12, 2500)
        mix(out, piece, k * 0.12 + rng.uniform(0, 0.04), 0.8)
    return out


def rod(rng):
    """A fishing line cast: a whoosh and the reel's whirr."""
    reel = ratchet(rng, 12, 0.025, 3200, False)
    return mix(whoosh(rng, 0.4, 600, 4000, 2), reel, 0.35, 0.6)


def hammer(rng, count=3):
    out = []
    for k in range(count):
        mix(out, add(clank(rng, 900), gain(thud(rng, 150, 0.2), 0.5)), k * 0.35)
    return out


def fuse(*parts):
    """Recipes played together, each a (recipe, settings) pair."""
    def recipe(rng):
        return add(*[gain(make(rng, **settings), level) for make, settings, level in parts])
    return recipe


def piece(**fields):
    return lambda rng: music.render(music.Piece(**fields), rng)


# ---- the table: every file the game names, by kind ----

MUSIC = [
    # The opening film, played once.
    ("res/kaichangdonghua/piantou.mp3", piece(root=-12, scale="minor", chords=[0, 5, 3, 4], bpm=70, bars=8,
                                             melody_density=0.45, drone=True, loop=False)),
    # Home: warm and major.
    ("yx/jiali/jiali.mp3", piece(root=-9, scale="major", chords=[0, 3, 4, 0, 5, 3, 4, 4], bpm=92, bars=8,
                                 melody_density=0.55)),
    # The tombs: slow, dark, a drone and wind.
    ("yx/muli/muli.mp3", piece(root=-14, scale="minor", chords=[0, 5, 0, 6], bpm=60, bars=6, pad="sine",
                               melody_density=0.25, drone=True)),
    ("yx/muli/muli1.mp3", piece(root=-16, scale="phrygian", chords=[0, 1, 0, 6], bpm=58, bars=6, pad="sine",
                                melody_density=0.25, drone=True)),
    ("yx/muli/muli2.mp3", piece(root=-11, scale="pentatonic", chords=[0, 3, 1, 4], bpm=66, bars=6, pad="sine",
                                melody_density=0.3, drone=True)),
    ("yx/muli/muli3.mp3", piece(root=-13, scale="minor", chords=[0, 3, 4, 0], bpm=54, bars=6, pad="triangle",
                                melody_density=0.2, drone=True)),
    ("yx/muli/muli4.mp3", piece(root=-10, scale="minor", chords=[5, 3, 0, 4], bpm=62, bars=6, pad="sine",
                                melody_density=0.3, drone=True)),
    # Battle: fast, minor, with drums.
    ("yx/zhandou/zhandou.mp3", piece(root=-12, scale="minor", chords=[0, 0, 5, 6, 0, 3, 4, 4], bpm=140, bars=8,
                                     pad="saw", melody_density=0.75, drums=True)),
    # The closing credits, played once.
    ("yx/pianwei/pianwei.mp3", piece(root=-9, scale="major", chords=[0, 5, 3, 4, 0, 3, 4, 0], bpm=76, bars=8,
                                     melody_density=0.4, loop=False)),
]

EFFECTS = [
    # Buttons.
    ("yx/anniu/anniu.mp3", click, {}),
    ("yx/anniu/kai.mp3", click, {"pitch": 0.7, "notes": (0, 7)}),
    ("yx/anniu/guan.mp3", click, {"pitch": 0.7, "notes": (7, 0)}),
    ("yx/anniu/wancheng.mp3", bells, {"notes": (0, 4, 7, 12), "base": 10, "spacing": 0.09}),
    # The map.
    ("yx/donghua/zou/zou.mp3", footsteps, {}),
    ("yx/donghua/caishui/caishui.mp3", fuse((footsteps, {"pitch": 1.6}, 0.6), (splash, {}, 0.7))),
    ("yx/donghua/men/men.mp3", creak, {}),
    ("yx/donghua/men/men1.mp3", creak, {"pitch": 120, "length": 1.2}),
    ("yx/donghua/men/men2.mp3", creak, {"pitch": 220, "length": 0.7, "pitch_end": 150}),
    ("yx/donghua/men/youxiamen.mp3", fuse((creak, {"pitch": 90, "length": 1.4, "close": False}, 0.7),
                                          (grind, {"length": 1.5}, 0.6))),
    ("yx/donghua/men/zhuandiaoxiang.mp3", grind, {"length": 1.8, "centre": 220}),
    ("yx/donghua/men/jiguan.mp3", ratchet, {}),
    ("yx/donghua/jiguan/zheduan.mp3", fuse((knocks, {"count": 1, "pitch": 300}, 0.7), (shatter, {"shards": 4}, 0.5))),
    ("yx/donghua/jiguan/zheduan1.mp3", fuse((ratchet, {"clicks": 3, "pitch": 1800}, 0.8),
                                             (knocks, {"count": 1, "pitch": 250}, 0.6))),
    ("yx/donghua/kaiditu/dianditu.mp3", rustle, {"length": 0.7}),
    ("yx/donghua/zitiao/zitiao.mp3", rustle, {"length": 0.45, "centre": 5500}),
    ("yx/donghua/bwl/xiezi.mp3", strokes, {}),
    ("yx/donghua/chiganliang/chi.mp3", crunch, {}),
    ("yx/donghua/chiganliang/heshui.mp3", gulps, {}),
    ("yx/donghua/duzijiao/duzijiao.mp3", gurgle, {}),
    ("yx/donghua/huoba/huoba.mp3", fuse((whoosh, {"length": 0.35, "start": 300, "end": 1500}, 0.8),
                                        (crackle, {"length": 1.0}, 0.8))),
    ("yx/donghua/wafeixu/fandongxi.mp3", rummage, {}),
    ("yx/donghua/wafeixu/wafeixu.mp3", dig, {"scoops": 2}),
    ("yx/donghua/wafeixu/guanzisui.mp3", shatter, {}),
    ("yx/donghua/watu/watu.mp3", dig, {}),
    ("yx/donghua/qiaoguancai/qiaoguancai.mp3", pry, {"cracks": 3, "pitch": 500}),
    ("yx/donghua/qiaobaoxiang/qiaobaoxiang.mp3", fuse((pry, {"cracks": 2, "pitch": 900}, 0.8),
                                                      (clank, {"pitch": 700}, 0.4))),
    ("yx/donghua/heiying/heiying.mp3", fuse((whoosh, {"length": 0.9, "start": 1200, "end": 200, "q": 1.2}, 0.9),
                                            (growl, {"pitch": 55, "length": 0.9, "vowel": 400, "rise": 0.7}, 0.4))),
    ("yx/donghua/pendu/pendu.mp3", hiss, {}),
    ("yx/donghua/baozha/baozha.mp3", boom, {}),
    ("yx/donghua/xianjing/diaokeng.mp3", fall, {}),
    ("yx/donghua/xianjing/cizhong.mp3", spikes, {}),
    ("yx/donghua/zhendong.mp3", rumble, {}),
    ("yx/donghua/jushi.mp3", fuse((rumble, {"length": 2.0}, 0.8), (grind, {"length": 2.0, "centre": 160}, 0.6))),
    ("yx/donghua/suilie.mp3", fuse((shatter, {"shards": 8}, 0.7), (thud, {"pitch": 100}, 0.6))),
    ("yx/donghua/guzheng.mp3", strings, {"notes": (0, 2, 4, 7, 9, 7, 4, 2, 0, -3, 0, 4, 7, 12, 9, 7)}),
    ("yx/donghua/laoshu.mp3", squeaks, {}),
    ("yx/donghua/yisheng.mp3", voice, {"pitch": 110, "vowel": "o", "length": 0.6, "fall": 0.7}),
    ("yx/bianse.mp3", bells, {"notes": (0, 7, 12), "base": 8, "spacing": 0.08, "ring": 0.8}),
    ("yx/jiali/jiaru.mp3", bells, {"notes": (0, 4, 7), "base": 3}),
    # The home base.
    ("yx/jiali/men.mp3", creak, {"pitch": 260, "length": 0.6}),
    ("yx/jiali/fang.mp3", knocks, {"count": 1, "pitch": 600}),
    ("yx/jiali/jiaoyi.mp3", coins, {}),
    ("yx/jiali/shuaigan.mp3", rod, {}),
    ("yx/jiali/yu.mp3", splash, {}),
    ("yx/jiali/mutou.mp3", knocks, {"count": 3, "pitch": 300}),
    ("yx/jiali/mei.mp3", fuse((rummage, {"count": 4}, 0.6), (dig, {"scoops": 1}, 0.6))),
    ("yx/jiali/shangren.mp3", bells, {"notes": (0, 0, 5), "base": 12, "spacing": 0.2, "ring": 0.6}),
    ("yx/jiali/qiaoji.mp3", hammer, {}),
    ("yx/jiali/yaoshui.mp3", bubbles, {"count": 14, "length": 1.0}),
    ("yx/jiali/huo.mp3", crackle, {}),
    ("yx/jiali/shengji.mp3", jingle, {"notes": (0, 4, 7, 12), "beat": 0.1, "base": 6, "hold": 0.6}),
    ("yx/jiali/baoxing.mp3", bells, {"notes": (0, 4, 7, 11, 14), "base": 10, "spacing": 0.07}),
    ("yx/jiali/cangku.mp3", fuse((thud, {"pitch": 120, "length": 0.3}, 0.8), (knocks, {"count": 1}, 0.5))),
    # The sliding-block puzzle and the card game.
    ("yx/huarongdao/yidong.mp3", fuse((whoosh, {"length": 0.15, "start": 600, "end": 900, "q": 3}, 0.7),
                                      (knocks, {"count": 1, "pitch": 350}, 0.6))),
    ("yx/huarongdao/zhendong.mp3", thud, {"pitch": 130, "length": 0.2}),
    ("yx/huarongdao/chongzhi.mp3", whoosh, {"length": 0.4, "start": 3000, "end": 500}),
    ("yx/huarongdao/jinshu.mp3", clank, {"pitch": 800, "count": 2, "spacing": 0.12}),
    ("yx/huarongdao/daowei.mp3", fuse((ratchet, {"clicks": 2, "clunk": False}, 0.6), (bells, {"base": 10}, 0.6))),
    ("yx/pai/dumiao.mp3", ticks, {}),
    ("yx/pai/koupai.mp3", cards, {}),
    ("yx/pai/chupai.mp3", cards, {"flicks": 2, "spacing": 0.07}),
    ("yx/pai/bipai.mp3", fuse((thud, {"pitch": 110}, 0.7), (cards, {"flicks": 2}, 0.6))),
    ("yx/pai/huanpai.mp3", cards, {"flicks": 10, "spacing": 0.035}),
    ("yx/pai/paishengli.mp3", jingle, {"notes": (0, 4, 7, 12), "beat": 0.12, "base": 5, "hold": 0.8}),
    ("yx/pai/paishibai.mp3", jingle, {"notes": (7, 3, 0), "beat": 0.2, "base": -2, "shape": "triangle", "hold": 0.8}),
    # Battle.
    ("yx/shengli/shengli.mp3", jingle, {"notes": (0, 4, 7, "r", 4, 7, 12), "beat": 0.15, "base": 3}),
    ("yx/shibai/shibai.mp3", jingle, {"notes": (7, 6, 5, 3, 0), "beat": 0.35, "base": -5, "shape": "triangle",
                                      "hold": 1.8}),
    ("yx/shibai/mojinfu.mp3", fuse((cast, {"base": 0, "rise": 7}, 0.6), (bells, {"notes": (0, 7, 12, 19)}, 0.7))),
    ("yx/guaiwu/siwang/1.mp3", growl, {"pitch": 90, "length": 0.9, "vowel": 700, "rise": 0.5}),
    ("yx/guaiwu/siwang/2.mp3", growl, {"pitch": 60, "length": 1.1, "vowel": 450, "rise": 0.6}),
    ("yx/guaiwu/siwang/3.mp3", fuse((growl, {"pitch": 130, "length": 0.7, "vowel": 900, "rise": 0.4}, 0.7),
                                    (thud, {"pitch": 80, "length": 0.5}, 0.6))),
    ("yx/guaiwu/shimianhou/guaizimu.mp3", growl, {"pitch": 200, "length": 0.6, "vowel": 1100, "rise": 1.5}),
    # Monster attacks, one sound each.
    ("yx/guaiwu/gongji/1.mp3", hit, {}),
    ("yx/guaiwu/gongji/2.mp3", fuse((growl, {"pitch": 80, "length": 0.3}, 0.5), (hit, {"pitch": 100}, 0.8))),
    ("yx/guaiwu/gongji/3.mp3", slash, {"ring": 1700}),
    ("yx/guaiwu/gongji/4.mp3", cast, {"base": -10, "rise": 10, "length": 0.6}),
    ("yx/guaiwu/gongji/5.mp3", fuse((whoosh, {"length": 0.25, "start": 500, "end": 2500}, 0.7),
                                    (thud, {"pitch": 70}, 0.9))),
    ("yx/guaiwu/gongji/6.mp3", fuse((hiss, {"length": 0.5}, 0.5), (hit, {"pitch": 180, "crack": 4000}, 0.8))),
    ("yx/guaiwu/gongji/7.mp3", fuse((boom, {"length": 0.7}, 0.7), (growl, {"pitch": 50, "length": 0.5}, 0.4))),
    # Monster skills without targets.
    ("yx/guaiwu/buff/1.mp3", cast, {"base": -5, "rise": 12}),
    ("yx/guaiwu/buff/2.mp3", fuse((cast, {"base": -17, "rise": 5, "length": 0.9}, 0.7),
                                  (growl, {"pitch": 60, "length": 0.9, "vowel": 350}, 0.5))),
    ("yx/guaiwu/buff/3.mp3", fuse((hiss, {"length": 0.8}, 0.6), (cast, {"base": 2, "rise": -12}, 0.6))),
    ("yx/guaiwu/buff/4.mp3", fuse((bells, {"notes": (0, 3, 6, 9), "base": -2}, 0.6), (cast, {"base": -8}, 0.5))),
    ("yx/guaiwu/buff/5.mp3", fuse((rumble, {"length": 0.9}, 0.7), (cast, {"base": -20, "rise": 7}, 0.5))),
]


def voice_rows():
    """The characters' voices: a skill shout, a line and an attack cry for each voice number, in
    voices of their own (pitch and vowel from the number)."""
    rows = []
    vowels = "aoeiu"
    for n in range(1, 19):
        pitch = (105 if n % 3 else 210) * (1 + 0.06 * (n % 5))
        vowel = vowels[n % len(vowels)]
        rows.append(("yx/renwu/jineng/%d.mp3" % n, fuse((voice, {"pitch": pitch, "vowel": vowel, "length": 0.5,
                                                                "fall": 1.15}, 0.8), (cast, {"base": n - 10}, 0.35))))
        rows.append(("yx/renwu/zimu/%d.mp3" % n, lambda rng, p=pitch, v=vowel, w=vowels[(n + 2) % 5]: concat(
            voice(rng, p, v, 0.25), voice(rng, p * 1.12, w, 0.35, 0.85))))
        rows.append(("yx/renwu/renpugong/%d.mp3" % n, fuse((voice, {"pitch": pitch * 1.1, "vowel": "a",
                                                                    "length": 0.22, "fall": 0.7}, 0.7),
                                                           (slash, {"ring": 1500 + 60 * n}, 0.5))))
    # The one monster that fights with a character's attack cry.
    rows.append(("yx/renwu/juese15/renpugong.mp3", lambda rng: voice(rng, 95, "a", 0.3, 0.6)))
    return rows


def table():
    rows = [(path, recipe, MUSIC_KBPS, MUSIC_PEAK) for path, recipe in MUSIC]
    for path, make, *settings in EFFECTS:
        rows.append((path, lambda rng, make=make, settings=(settings or [{}])[0]: make(rng, **settings), EFFECT_KBPS,
                     EFFECT_PEAK))
    rows += [(path, recipe, EFFECT_KBPS, EFFECT_PEAK) for path, recipe in voice_rows()]
    return rows


def ensure_lame():
    if shutil.which("lame"):
        return
    env = os.path.join(os.path.dirname(os.path.abspath(__file__)), "env.sh")
    subprocess.run(["bash", "-c", 'source "$0" && gravelight_install_packages "${GRAVELIGHT_SOUND_TOOL_PACKAGES[@]}"',
                    env], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--only", default="", help="write only the files whose name holds this text")
    args = parser.parse_args()
    ensure_lame()
    for path, recipe, kbps, peak in table():
        if args.only not in path:
            continue
        # Each file draws from its own seed, so one row's change leaves the others as they were.
        rng = random.Random(SEED ^ zlib.crc32(path.encode()))
        sound.write_mp3(asset(path), normalise(recipe(rng), peak), kbps)
        print(path, file=sys.stderr)


if __name__ == "__main__":
    main()
