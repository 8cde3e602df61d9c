#!/usr/bin/env python3
"""Copies an altar folder (start/, plan.txt, flags) with another party, artefact set, clock or ward.

altar_set.py SOURCE DEST SET [--party IDS] [--cure] [--auto MEMBER] [--plan FILE] [--clock K] [--ward]
    [--manual] [--cast POOL[:MONSTER][@MEMBER] ...]

SET is the artefacts the map takes, in "SQ_List" order, such as 196,200,192 (each held once and at
level 10 in "WP_Sum" and "WP_LV").
--party IDS: the party "RW_List" IDS (ids joined by "_", in slot order); a member of the source's
  party keeps its piece of "peoples_state", a new one comes at full blood, owned at its grade
  ("RW_<id % 100 - 1>_DeDao" and "_DengJi").
--cure: the poison buffs (3004 to 3008, what the map's antidote, item 26, takes off) leave
  "peoples_state".
--auto MEMBER: auto skill on for MEMBER ("automatic_people_id"), as a tap on its card with the
  switch on would leave it, in every battle.
--plan FILE: FILE in place of the source's plan.txt.
--clock K adds K * 613 to the source's clock. --ward gives every member buff 809 (what item 50
gives when used) for 80 steps in "peoples_state", as if talismans were used at the altar's foot.
--manual turns auto skill off ("automatic_people_id" -1), as its button would. --cast
POOL[:MONSTER][@MEMBER] ... puts `cast MEMBER POOL [MONSTER]` lines (member 515's skill 21 unless
@MEMBER) before each altar battle, one a cast.
"""

import argparse
import os
import re
import shutil

from make_start import read, set_int, set_list_entry, set_string

LEVEL = 10
CLOCK_STEP = 613
WARD = "809-80"
POISONS = range(3004, 3009)


def ward(state):
    members = []
    for member in state.split("_"):
        blood, _, buffs = member.partition(",")
        members.append("%s,%s" % (blood, "+".join(filter(None, [buffs, WARD]))))
    return "_".join(members)


def cast_line(word):
    """POOL[:MONSTER][@MEMBER] as the pilot's `cast` line (member 515, skill 21, by default)."""
    word, _, member = word.partition("@")
    return "cast %s %s" % (member or "515", word.replace(":", " "))


def party(text, ids):
    """The party IDS in "RW_List" order, each member's "peoples_state" piece following it."""
    old = read(text, "RW_List").split("_")
    states = dict(zip(old, read(text, "peoples_state").split("_")))
    text = set_string(text, "RW_List", "_".join(ids))
    text = set_string(text, "RW_List_last", "_".join(ids))
    text = set_string(text, "peoples_state", "_".join(states.get(i, "") for i in ids))
    for i in ids:
        text = set_int(text, "RW_%d_DeDao" % (int(i) % 100 - 1), 1)
        text = set_int(text, "RW_%d_DengJi" % (int(i) % 100 - 1), int(i) // 100)
    return text


def cure(state):
    members = []
    for member in state.split("_"):
        blood, _, buffs = member.partition(",")
        kept = [b for b in buffs.split("+") if b and int(b.split("-")[0]) not in POISONS]
        members.append(",".join([blood] + (["+".join(kept)] if kept else [])))
    return "_".join(members)


def edit(text, artefacts, warded, manual, ids, cured, auto):
    if ids:
        text = party(text, ids)
    if cured:
        text = set_string(text, "peoples_state", cure(read(text, "peoples_state")))
    text = set_string(text, "SQ_List", "_".join("%d,%d" % (a, LEVEL) for a in artefacts))
    for artefact in artefacts:
        if float(read(text, "WP_Sum").split(",")[artefact]) < 1:
            text = set_list_entry(text, "WP_Sum", artefact, "%f" % 1)
        text = set_list_entry(text, "WP_LV", artefact, str(LEVEL))
    if warded:
        text = set_string(text, "peoples_state", ward(read(text, "peoples_state")))
    if manual:
        text = set_int(text, "automatic_people_id", -1)
    if auto:
        text = set_int(text, "automatic_people_id", auto)
    return text


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source")
    parser.add_argument("dest")
    parser.add_argument("set")
    parser.add_argument("--party", default="")
    parser.add_argument("--cure", action="store_true")
    parser.add_argument("--plan", default="")
    parser.add_argument("--auto", type=int, default=0)
    parser.add_argument("--clock", type=int, default=0)
    parser.add_argument("--ward", action="store_true")
    parser.add_argument("--cast", nargs="*", default=[])
    parser.add_argument("--manual", action="store_true")
    args = parser.parse_args()
    shutil.rmtree(args.dest, ignore_errors=True)
    shutil.copytree(os.path.join(args.source, "start"), os.path.join(args.dest, "start"))
    artefacts = [int(a) for a in args.set.split(",")]
    base = os.path.join(args.dest, "start", "UserDefault.xml")
    for path in (base, base + ".prev"):
        if os.path.exists(path):
            with open(path) as f:
                text = f.read()
            with open(path, "w") as f:
                f.write(edit(text, artefacts, args.ward, args.manual, args.party.split("_") if args.party else [], args.cure,
                             args.auto))
    with open(os.path.join(args.source, "flags")) as f:
        flags = f.read()
    flags = re.sub(r"--clock (\d+)", lambda m: "--clock %d" % (int(m.group(1)) + args.clock * CLOCK_STEP), flags)
    with open(os.path.join(args.dest, "flags"), "w") as f:
        f.write(flags)
    with open(args.plan or os.path.join(args.source, "plan.txt")) as f:
        plan = f.read()
    if args.cast:
        lines = "".join("\n" + cast_line(c) for c in args.cast)
        plan = re.sub(r"(\ntap 360 640 200 +# the tip closes: battle 51[56])", lines.replace("\\", r"\\") + r"\1", plan)
    with open(os.path.join(args.dest, "plan.txt"), "w") as f:
        f.write(plan)


if __name__ == "__main__":
    main()
