"""Simple music from chords: a pad, a bass line, a plucked melody over the chord tones and, when
asked, drums. A loop is rendered on a ring, so the notes that ring past its end sound at its start
and the track loops without a seam."""
import math
from dataclasses import dataclass

from assetlib import sound

SCALES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "minor": [0, 2, 3, 5, 7, 8, 10],
    "pentatonic": [0, 2, 4, 7, 9],
    "phrygian": [0, 1, 3, 5, 7, 8, 10],
}


@dataclass
class Piece:
    root: int                  # semitones from A4 of the key's tonic
    scale: str
    chords: list               # scale degree of each bar's chord, repeated to fill the bars
    bpm: float
    bars: int
    pad: str = "triangle"      # the pad's waveform; None for no pad
    melody_density: float = 0.6  # chance that an eighth note sounds
    melody_octave: int = 1
    drums: bool = False
    drone: bool = False        # a low held tonic and a breath of wind under everything
    loop: bool = True


def _pitch(piece, degree, octave=0):
    steps = SCALES[piece.scale]
    octave += degree // len(steps)
    return sound.note(piece.root + steps[degree % len(steps)] + 12 * octave)


def _kick():
    return sound.envelope(sound.tone(110, 0.22, glide_to=40), 0.002, 0.07)


def _snare(rng):
    body = sound.bandpass(sound.noise(0.18, rng), 1800, 1.2)
    return sound.envelope(sound.add(body, sound.gain(sound.tone(190, 0.18), 0.4)), 0.001, 0.05)


def _hat(rng):
    return sound.envelope(sound.highpass(sound.noise(0.05, rng), 6000), 0.001, 0.012)


def render(piece, rng):
    beat = 60.0 / piece.bpm
    bar = 4 * beat
    length = piece.bars * bar
    out = sound.silence(length)
    wrap = piece.loop
    kick, snare, hat = _kick(), _snare(rng), _hat(rng)
    for b in range(piece.bars):
        degree = piece.chords[b % len(piece.chords)]
        start = b * bar
        if piece.pad:
            for third in (0, 2, 4):
                voice = sound.tone(_pitch(piece, degree + third, -1), bar + 0.6, piece.pad,
                                   vibrato_rate=4.5, vibrato_depth=0.002)
                sound.mix(out, sound.envelope(voice, 0.35, None, 0.6), start, 0.07, wrap)
        for half in (0, 2):
            bass = sound.tone(_pitch(piece, degree, -2), 2 * beat, "triangle")
            sound.mix(out, sound.envelope(bass, 0.01, beat * 0.9, 0.05), start + half * beat, 0.22, wrap)
        for eighth in range(8):
            if rng.random() > piece.melody_density:
                continue
            step = degree + rng.choice([0, 2, 4, 4, 7, 2, 5])
            voice = sound.pluck(_pitch(piece, step, piece.melody_octave - 1), 1.2, rng, 0.994)
            sound.mix(out, sound.envelope(voice, 0.002, 0.5, 0.05), start + eighth * beat / 2, 0.18, wrap)
        if piece.drums:
            for k in range(4):
                sound.mix(out, kick if k % 2 == 0 else snare, start + k * beat, 0.5 if k % 2 == 0 else 0.3, wrap)
            for eighth in range(8):
                sound.mix(out, hat, start + eighth * beat / 2, 0.12, wrap)
    if piece.drone:
        hum = sound.tone(_pitch(piece, 0, -3), length, "saw")
        sound.mix(out, sound.lowpass(hum, 180), 0, 0.12, wrap)
        wind = sound.bandpass(sound.noise(length, rng), 500, 0.7)
        sound.mix(out, sound.tremolo(wind, 1 / (2 * bar), 0.8), 0, 0.1, wrap)
    if piece.loop:
        # Encoders pad the ends with silence: meet it at zero instead of on a step.
        return sound.normalise(_taper(out, 0.004), 0.7)
    return sound.normalise(sound.envelope(out, 0.05, None, min(3.0, length / 4)), 0.7)


def _taper(signal, seconds):
    n = sound.samples(seconds)
    out = list(signal)
    for i in range(n):
        g = math.sin(0.5 * math.pi * i / n)
        out[i] *= g
        out[-1 - i] *= g
    return out
