"""Where the generators write: the bundled pack under assets/."""
import os

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")


def asset(name):
    """The path of the asset name, its folder made if needed."""
    path = os.path.join(ASSETS, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path
