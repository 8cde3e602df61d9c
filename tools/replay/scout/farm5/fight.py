#!/usr/bin/env python3
"""Measures one scripted battle of a scouting start for a chosen party, headless.

fight.py FOLDER PARTY [--auto-skill] [--artefacts SQ_LIST [--late 100]] [--seed S] [--frames N]

FOLDER holds start/, flags and input.txt, whose inputs lead into the battle; the inputs from the
first one commented as fleeing or as the spoils on are dropped. PARTY is "RW_List" as the map store keeps it: grade * 100 + character + 1,
joined by "_" (the lead first). The battle is played to its end or to --frames without fleeing;
the host's battle log says which monsters were fought, how much blood the party dealt to the last,
and whether the party won or fell.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(HERE))))
HOST = os.path.join(ROOT, "build-test", "gravelight")
AUTO_SKILL = (89, 500)
MAP_OPENS = 200
HIT = re.compile(r"renwu_(\d+) chenggong (\d+) guaiwushengyu (\d+)")


def flags(folder, seed):
    words = []
    with open(os.path.join(folder, "flags")) as lines:
        for line in lines:
            words += line.split("#", 1)[0].split()
    keep, skip = [], False
    for word in words:
        if skip:
            skip = False
        elif word == "--frames" or (word == "--seed" and seed is not None):
            skip = True
        else:
            keep.append(word)
    return keep + (["--seed", str(seed)] if seed is not None else [])


def inputs_to_battle(folder):
    """The recorded inputs before the battle's own (fleeing it, taking its spoils), and the last one's frame."""
    kept, last = [], 0
    with open(os.path.join(folder, "input.txt")) as lines:
        for line in lines:
            text, _, comment = line.partition("#")
            text = text.strip()
            if not text:
                continue
            if "flee" in comment or "spoils" in comment:
                break
            kept.append(text)
            last = int(text.split()[0])
    return kept, last


def shift(line, late):
    frame, _, rest = line.partition(" ")
    return "%d %s" % (int(frame) + late if int(frame) > MAP_OPENS else int(frame), rest)


def set_store(path, key, value):
    with open(path) as f:
        text = f.read()
    text, n = re.subn(r'(<string name="%s">)[^<]*(</string>)' % re.escape(key), r"\g<1>%s\g<2>" % value, text)
    if n == 0:
        text = text.replace("</map>", '    <string name="%s">%s</string>\n</map>' % (key, value))
    with open(path, "w") as f:
        f.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("party")
    parser.add_argument("--auto-skill", action="store_true")
    parser.add_argument("--artefacts", default=None, help='"SQ_List", e.g. 190,10_185,10')
    parser.add_argument("--frames", type=int, default=40000)
    parser.add_argument("--seed", type=int, help="in place of the flags' seed")
    parser.add_argument("--late", type=int, default=0,
                        help="frames to put off every input after the map opens (artefacts make it open later)")
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="fight-")
    saves, logs = os.path.join(work, "saves"), os.path.join(work, "logs")
    shutil.copytree(os.path.join(args.folder, "start"), saves)
    os.makedirs(logs)
    store = os.path.join(saves, "UserDefault.xml")
    set_store(store, "RW_List", args.party)
    if args.artefacts is not None:
        set_store(store, "SQ_List", args.artefacts)
    kept, begins = inputs_to_battle(args.folder)
    if args.late:
        kept = [shift(line, args.late) for line in kept]
        begins += args.late
    if args.auto_skill:
        kept.append("%d tap %d %d" % ((begins + 200,) + AUTO_SKILL))
    input_file = os.path.join(work, "input.txt")
    with open(input_file, "w") as out:
        out.write("\n".join(kept) + "\n")
    command = [HOST, "--headless", "--save-dir", saves, "--input", input_file, "--frames", str(args.frames),
               "--debug-log-dir", logs] + flags(args.folder, args.seed)
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   env=dict(os.environ, TZ="UTC"))

    with open(os.path.join(logs, "tu_vek_log.txt")) as f:
        log = f.read().splitlines()
    fought, dealt = [], {}
    for line in log:
        hit = HIT.search(line)
        if not hit:
            continue
        monster = int(hit.group(3))
        if not fought or fought[-1] != monster:
            fought.append(monster)
        dealt[monster] = dealt.get(monster, 0) + int(hit.group(2))
    with open(store) as f:
        fell = re.search(r'name="battle_dead"[^>]*value="true"|name="battle_dead">true<', f.read())
    outcome = "won" if "win" in log else ("fell" if fell else "no end")
    last = fought[-1] if fought else None
    print("%s%s%s: %s; fought %s; blood dealt to %s: %d" %
          (args.party, " auto skill" if args.auto_skill else "",
           " artefacts " + args.artefacts if args.artefacts else "", outcome,
           " ".join(map(str, fought)), last, dealt.get(last, 0)))
    shutil.rmtree(work)


if __name__ == "__main__":
    sys.exit(main())
