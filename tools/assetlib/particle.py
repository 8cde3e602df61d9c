"""Writes particle files: a shared base with the few values that tell one effect from another."""
from assetlib import plist

BASE = {
    "emitterType": 0, "positionType": 2, "textureFileName": "spark.png", "blendFuncSource": 770,
    "blendFuncDestination": 1, "angle": 90, "angleVariance": 180, "speedVariance": 40,
    "particleLifespanVariance": 0.2, "startParticleSize": 24, "startParticleSizeVariance": 6,
    "finishParticleSize": 4, "finishParticleSizeVariance": 2, "finishColorRed": 0.6, "finishColorGreen": 0.1,
    "finishColorBlue": 0.0, "finishColorAlpha": 0.0, "sourcePositionx": 0, "sourcePositiony": 0,
    "sourcePositionVariancex": 10, "sourcePositionVariancey": 10, "gravityx": 0, "gravityy": 0,
    "radialAcceleration": 0, "tangentialAcceleration": 0, "rotationStart": 0, "rotationEnd": 0,
}


def write(path, values):
    """The particle file at path; its texture "spark.png" is looked up beside it."""
    merged = dict(BASE, **values)
    plist.write(path, {k: merged[k] for k in sorted(merged)}, real="%r")


def effect(count, duration, life, speed, colour, **extra):
    """The values that tell an effect apart: particle count, emission seconds (-1: for ever), life,
    speed and start colour (r, g, b, a in 0..1), with any other key of the file."""
    values = {"maxParticles": count, "duration": duration, "particleLifespan": life, "speed": speed}
    values.update(zip(("startColorRed", "startColorGreen", "startColorBlue", "startColorAlpha"), colour))
    values.update(extra)
    return values
