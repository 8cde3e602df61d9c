#!/usr/bin/env python3
"""Fails when a source file includes from a higher layer, or from a sibling scene folder.

A folder includes from its own folder or a lower one (docs/architecture.md draws the layers):
engine < common < model < catalog < scripts < screens < map, battle, home < app < platform.
map/, battle/ and home/ never include each other. model/ and catalog/ hold records and rules, so
they include nothing of the engine's nodes and drawing. Only engine/backends/sdl and platform/
include SDL.

Usage: tools/check_includes.py [root]   (root defaults to the repository)
"""
import pathlib
import re
import sys

# Folders of one rank share a layer and may not include each other.
RANKS = {
    "engine": 0,
    "common": 1,
    "model": 2,
    "catalog": 3,
    "scripts": 4,
    "screens": 5,
    "map": 6,
    "battle": 6,
    "home": 6,
    "app": 7,
    "platform": 8,
}
NO_NODES = ("model", "catalog")
NODE_FOLDERS = ("core", "actions", "render", "ui", "layout", "figure", "backends")
SDL_ALLOWED = ("engine/backends/sdl/", "platform/")
QUOTED = re.compile(r'^\s*#\s*include\s+"([^"/]+)/([^"/]+)?')
SDL = re.compile(r"^\s*#\s*include\s+[<\"]SDL")


def problems_of(root, path):
    relative = path.relative_to(root).as_posix()
    folder = relative.split("/", 1)[0]
    rank = RANKS[folder]
    text = path.read_text(encoding="utf-8", errors="replace")
    for number, line in enumerate(text.splitlines(), 1):
        if SDL.match(line) and not relative.startswith(SDL_ALLOWED):
            yield f"{relative}:{number}: includes SDL; only the SDL back end and the host do"
            continue
        match = QUOTED.match(line)
        if not match:
            continue
        target, below = match.group(1), match.group(2)
        if target == folder:
            continue
        if folder in NO_NODES and target == "engine" and below in NODE_FOLDERS:
            yield f"{relative}:{number}: {folder}/ includes engine/{below}/, which holds nodes or drawing"
        elif target not in RANKS:
            yield f"{relative}:{number}: includes from {target}/, which is not a source folder"
        elif RANKS[target] >= rank:
            kind = "a sibling" if RANKS[target] == rank else "a higher layer"
            yield f"{relative}:{number}: {folder}/ includes from {target}/, {kind}"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    problems = []
    for folder in RANKS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in (".h", ".cpp") and path.is_file():
                problems.extend(problems_of(root, path))
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
