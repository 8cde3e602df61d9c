"""Sound synthesis for the asset generators: oscillators, noise, filters, envelopes, simple music,
and MP3 encoding through lame. Signals are lists of floats in [-1, 1] at RATE samples a second,
mono. Every random draw comes from a random.Random the caller seeds, so the output repeats."""
import math
import os
import shutil
import subprocess
import tempfile
import wave

RATE = 22050
TAU = 2 * math.pi


def samples(seconds):
    return max(1, int(round(seconds * RATE)))


def silence(seconds):
    return [0.0] * samples(seconds)


WAVES = {
    "sine": lambda p: math.sin(TAU * p),
    "triangle": lambda p: 4 * abs(p - 0.5) - 1,
    "saw": lambda p: 2 * p - 1,
    "square": lambda p: 1.0 if p < 0.5 else -1.0,
}


def tone(freq, seconds, shape="sine", glide_to=None, vibrato_rate=0.0, vibrato_depth=0.0):
    """An oscillator; with glide_to the pitch slides exponentially to that frequency."""
    n = samples(seconds)
    wave_of = WAVES[shape]
    ratio = (glide_to or freq) / freq
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        f = freq * ratio ** (i / n)
        if vibrato_depth:
            f *= 1 + vibrato_depth * math.sin(TAU * vibrato_rate * i / RATE)
        phase += f / RATE
        phase -= math.floor(phase)
        out[i] = wave_of(phase)
    return out


def partials(freq, seconds, ratios, decays):
    """A struck body: sine partials at freq times each ratio, each dying away at its own rate."""
    n = samples(seconds)
    out = [0.0] * n
    for k, (ratio, decay) in enumerate(zip(ratios, decays)):
        step = TAU * freq * ratio / RATE
        fall = math.exp(-1 / (decay * RATE))
        level = 1 / (k + 1)
        for i in range(n):
            out[i] += level * math.sin(step * i)
            level *= fall
    return out


def pluck(freq, seconds, rng, damping=0.996):
    """A plucked string (a delay line fed back through an average)."""
    period = max(2, int(RATE / freq))
    line = [rng.uniform(-1, 1) for _ in range(period)]
    n = samples(seconds)
    out = [0.0] * n
    for i in range(n):
        k = i % period
        value = line[k]
        out[i] = value
        line[k] = damping * 0.5 * (value + line[(k + 1) % period])
    return out


def noise(seconds, rng):
    return [rng.uniform(-1, 1) for _ in range(samples(seconds))]


def lowpass(signal, cutoff, cutoff_end=None):
    """One-pole low-pass; the cutoff may sweep to cutoff_end."""
    n = len(signal)
    end = cutoff_end or cutoff
    out = [0.0] * n
    y = 0.0
    for i, x in enumerate(signal):
        fc = cutoff * (end / cutoff) ** (i / n)
        a = 1 - math.exp(-TAU * fc / RATE)
        y += a * (x - y)
        out[i] = y
    return out


def highpass(signal, cutoff):
    low = lowpass(signal, cutoff)
    return [x - y for x, y in zip(signal, low)]


def bandpass(signal, centre, q=4.0, centre_end=None):
    """A resonant two-pole band-pass (unit gain at the centre); the centre may sweep."""
    n = len(signal)
    end = centre_end or centre
    out = [0.0] * n
    x1 = x2 = y1 = y2 = 0.0
    b0 = a1 = a2 = 0.0
    for i, x in enumerate(signal):
        if i % 32 == 0:
            fc = min(centre * (end / centre) ** (i / n), RATE * 0.45)
            w = TAU * fc / RATE
            alpha = math.sin(w) / (2 * q)
            norm = 1 + alpha
            b0 = alpha / norm
            a1 = -2 * math.cos(w) / norm
            a2 = (1 - alpha) / norm
        y = b0 * x - b0 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        out[i] = y
    return out


def envelope(signal, attack=0.005, decay=None, release=0.01):
    """A linear rise over attack, then an exponential fall with time constant decay (none: held),
    and a short fade at the end so a sound never stops on a click."""
    n = len(signal)
    rise = max(1, samples(attack))
    fade = min(n, samples(release))
    fall = math.exp(-1 / (decay * RATE)) if decay else 1.0
    out = [0.0] * n
    level = 1.0
    for i, x in enumerate(signal):
        g = min(1.0, i / rise)
        if i >= rise:
            level *= fall
        if i >= n - fade:
            g *= (n - i) / fade
        out[i] = x * g * level
    return out


def swell(signal, peak_at=0.5):
    """Rises to full at peak_at (a share of the length) and falls back to nothing."""
    n = len(signal)
    top = max(1, int(n * peak_at))
    return [x * (i / top if i < top else (n - i) / max(1, n - top)) for i, x in enumerate(signal)]


def tremolo(signal, rate, depth):
    return [x * (1 - depth * 0.5 * (1 + math.sin(TAU * rate * i / RATE))) for i, x in enumerate(signal)]


def gain(signal, amount):
    return [x * amount for x in signal]


def mix(into, signal, at=0.0, amount=1.0, wrap=False):
    """Adds signal into `into` from at seconds on, growing it; with wrap the tail that passes the
    end comes round to the start (a loop stays seamless)."""
    start = samples(at) if at else 0
    if wrap:
        n = len(into)
        for i, x in enumerate(signal):
            into[(start + i) % n] += x * amount
        return into
    need = start + len(signal)
    if need > len(into):
        into.extend([0.0] * (need - len(into)))
    for i, x in enumerate(signal):
        into[start + i] += x * amount
    return into


def add(*signals):
    """The sum of signals laid over each other from the start."""
    out = []
    for s in signals:
        mix(out, s)
    return out


def concat(*signals):
    out = []
    for s in signals:
        out.extend(s)
    return out


def normalise(signal, peak=0.8):
    top = max((abs(x) for x in signal), default=0.0)
    return gain(signal, peak / top) if top > 0 else signal


def note(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12)


def write_wav(path, signal):
    frames = bytearray()
    for x in signal:
        v = int(round(max(-1.0, min(1.0, x)) * 32767))
        frames += v.to_bytes(2, "little", signed=True)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))


def write_mp3(path, signal, kbps):
    """Encodes the signal as a constant-bit-rate mono MP3 at path (its folder made if needed)."""
    lame = shutil.which("lame")
    if not lame:
        raise RuntimeError("lame is not installed")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "sound.wav")
        write_wav(source, signal)
        subprocess.run([lame, "--quiet", "--cbr", "-b", str(kbps), "-m", "m", "-q", "2", "--noreplaygain",
                        source, path], check=True)
