#!/usr/bin/env python3
"""Writes the title's particle files into assets/qzr_donghua/startgame/ (standard library only).

Run from anywhere: python3 tools/make_shell_particles.py
"""
import os

from assetlib import plist

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "qzr_donghua", "startgame")

BASE = {
    "duration": -1, "emitterType": 0, "positionType": 2, "textureFileName": "spark.png",
    "blendFuncSource": 770, "blendFuncDestination": 1, "angle": 90, "angleVariance": 20,
    "startParticleSizeVariance": 4, "finishParticleSizeVariance": 2, "rotationStart": 0,
    "rotationEnd": 0, "radialAcceleration": 0, "tangentialAcceleration": 0, "gravityx": 0,
}

# name: (particles, life, speed, start size, end size, gravity y, spread x, spread y, start rgba, end rgba)
EFFECTS = {
    "Incident33_87": (60, 2.5, 60, 14, 4, 20, 60, 10, (1.0, 0.6, 0.2, 0.9), (1.0, 0.2, 0.0, 0.0)),
    "Incident33_93": (40, 3.0, 25, 30, 60, 10, 90, 20, (0.5, 0.4, 0.35, 0.25), (0.2, 0.15, 0.1, 0.0)),
    "Incident33_88": (30, 1.5, 90, 8, 2, 40, 30, 6, (1.0, 0.9, 0.5, 1.0), (1.0, 0.4, 0.1, 0.0)),
    "Incident33_91": (50, 4.0, 15, 10, 10, 0, 320, 300, (0.9, 0.8, 0.6, 0.35), (0.9, 0.8, 0.6, 0.0)),
    "Incident33_90": (40, 2.0, 40, 40, 90, 15, 50, 10, (1.0, 0.5, 0.15, 0.35), (0.6, 0.1, 0.0, 0.0)),
}


def write(name, effect):
    count, life, speed, start, end, gravity, spread_x, spread_y, rgba0, rgba1 = effect
    values = dict(BASE)
    values.update({
        "maxParticles": count, "particleLifespan": life, "particleLifespanVariance": life / 3,
        "speed": speed, "speedVariance": speed / 3, "startParticleSize": start, "finishParticleSize": end,
        "gravityy": gravity, "sourcePositionVariancex": spread_x, "sourcePositionVariancey": spread_y,
        "sourcePositionx": 0, "sourcePositiony": 0,
    })
    for prefix, rgba in (("startColor", rgba0), ("finishColor", rgba1)):
        for channel, v in zip(("Red", "Green", "Blue", "Alpha"), rgba):
            values[prefix + channel] = float(v)
    plist.write(os.path.join(OUT, name + ".plist"), {k: values[k] for k in sorted(values)}, real="%r")


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, effect in EFFECTS.items():
        write(name, effect)
