#!/usr/bin/env python3
"""Writes the character and monster catalogue tables of catalog/ as C++ source.

Usage: gen_catalog.py <design-tables.md> <repository root>

The input is the catalogue's design document in Markdown: the character tables
("Fixed values by base" and "Blood and attack by grade") and one monster table per
band (columns Id | Key | Type | ... | Skills). The few facts that live in the
document's notes rather than in its tables (tints, starting blood, start buffs, cry
folders, which own-key monsters share a figure, the irregular per-grade cells) are
written out below by hand; every such cell is checked against the document's text
so that a changed document stops the run instead of going stale.

The output is checked in; the game reads nothing at run time.
"""

import re
import subprocess
import sys
from pathlib import Path

# ---------------------------------------------------------------------------
# Facts from the notes.

# Monsters whose figure has no word in the tables: constant name in catalog/NameKeys.h per id.
OWN_KEYS = {
    "heimaozongzi": [22, 40, 157, 202, 505, 515, 701, 710, 906, 915],
    "yinbing": [25, 31, 161, 324],
    "jiutoushe": [153, 204, 208, 305, 508, 518, 702, 711, 921],
    "zhujiuyin": [144, 232, 309, 320, 509, 519],
    "shugui": [155, 164, 175, 176, 177, 178, 410, 420, 708, 717, 923],
    "shiwang": [159],
    "mojiang": [181, 808, 817, 909, 918],
    "guhuo": [222],
    "tongren": [301, 312, 319, 403, 413, 705, 714, 920],
    "muzhu": [326, 332, 333, 919],
    "yinhun": [334, 335, 336, 337, 338, 339, 340, 341, 907, 916],
}
TINTS = {28: (100, 200, 92), 31: (100, 100, 100), 41: (200, 255, 200), 243: (200, 200, 255),
         304: (200, 200, 255), 602: (200, 200, 255), 609: (200, 200, 255)}
CURRENT_BLOOD = {164: 3000, 178: 3000, 180: 750}  # 26 says so in its own cell
START_BUFFS = {216, 224, 225, 234, 238, 245, 248, 332, 333, 606, 613, 615, 802, 811, 922}
CRY_FOLDERS = {7: "shimianhou", 11: "shimianhou"}
MONSTER_COUNT = 294

ALL = (0, 11)

# Irregular character cells: (base, column) -> (the cell's text, its meaning).
PEOPLE_CELLS = {
    (6, "Hire price"): ("700 (grades 0, 6-11); not set (grades 1-5)", [("HirePrice", 700, (0, 0)),
                                                                        ("HirePrice", 700, (6, 11))]),
    (20, "Hire price"): ("650 (grades 0, 6-11); not set (grades 1-5)", [("HirePrice", 650, (0, 0)),
                                                                         ("HirePrice", 650, (6, 11))]),
    (11, "Skill list"): ("7 (grades 0-4); 7, 50043 (grades 5-11)", [(7, ALL), (50043, (5, 11))]),
    (30, "Skill list"): ("51 (grades 0-4); 51, 50043 (grades 5-11)", [(51, ALL), (50043, (5, 11))]),
    (19, "Skill list"): ("24 (grade 2); none (grades 0, 1, 3-11)", [(24, (2, 2))]),
    (34, "Skill list"): ("53 (grades 0 and 2); none (grades 1, 3-11)", [(53, (0, 0)), (53, (2, 2))]),
    (37, "Skill list"): ("887 (note 3)", [(887, ALL)]),
    (16, "Name key"): ("key of base 1 (grades 0, 6-11); own key (grades 1-5)", ("juese01", [("juese16", (1, 5))])),
    (12, "Name key"): ("own key (shared with base 32)", ("juese12", [])),
    (21, "Speed (frames per gauge)"): ("95 (grades 0-4), 110 (grades 5-11)", (95, [("Speed", 110, (5, 11))])),
    (23, "Dodge %"): ("20 (grades 0, 2-11), 5 (grade 1)", (20, [("Dodge", 5, (1, 1))])),
    (30, "Restraint against monster types 1, 2, 4, 3"): ("0, -1 (0 at grades 3-5), 1, 0",
                                                         ([0, -1, 1, 0], [("RestraintType2", 0, (3, 5))])),
    (20, "Main skill"): ("36 with target 5 (note 2)", (36, 5)),
    (22, "Buffs"): ("hit-buff list: 109 with recipient code 5 (note 4)", [(109, 5, None, ALL)]),
    (33, "Buffs"): ("hit-buff list: 702 with frame counter 20 (grade 0) or 15 (grades 1-11) and recipient code 5 (note 2)",
                    [(702, 5, 20, (0, 0)), (702, 5, 15, (1, 11))]),
}

BASES = list(range(1, 27)) + list(range(28, 40))

# ---------------------------------------------------------------------------
# Reading the Markdown tables.


def tables(text):
    """Yields (header cells, rows of cells) for every pipe table."""
    lines = text.splitlines()
    i = 0
    while i < len(lines):
        if lines[i].startswith("|") and i + 1 < len(lines) and lines[i + 1].startswith("|---"):
            header = cells(lines[i])
            rows = []
            i += 2
            while i < len(lines) and lines[i].startswith("|"):
                rows.append(cells(lines[i]))
                i += 1
            yield header, rows
        else:
            i += 1


def cells(line):
    return [c.strip() for c in line.strip().strip("|").split("|")]


def split_top(text, sep):
    """Splits on sep outside parentheses."""
    parts, depth, cur = [], 0, ""
    i = 0
    while i < len(text):
        ch = text[i]
        if ch == "(":
            depth += 1
        elif ch == ")":
            depth -= 1
        if depth == 0 and text.startswith(sep, i):
            parts.append(cur)
            cur = ""
            i += len(sep)
            continue
        cur += ch
        i += 1
    parts.append(cur)
    return [p.strip() for p in parts]


def fail(msg):
    sys.exit("gen_catalog: " + msg)


# ---------------------------------------------------------------------------
# Monsters.

SKILL_FIELDS = {"kind": "kind", "target": "target", "power": "power", "heal": "heal", "cooldown": "cooldown",
                "threshold": "threshold"}


def parse_buff(text):
    m = re.fullmatch(r"buff (\d+): (.*)", text)
    if not m:
        fail("bad buff change: " + text)
    change = {"slot": int(m.group(1))}
    for item in [s.strip() for s in m.group(2).split(",")]:
        if mm := re.fullmatch(r"id (\d+)", item):
            change["id"] = int(mm.group(1))
        elif mm := re.fullmatch(r"recipient (\d+)", item):
            change["recipient"] = int(mm.group(1))
        elif mm := re.fullmatch(r"effect ([1-5]) = (-?\d+)", item):
            change["effect" + mm.group(1)] = int(mm.group(2))
        elif mm := re.fullmatch(r"(\d+) frames?", item):
            change["setMode"], change["setCount"] = 1, int(mm.group(1))
        elif mm := re.fullmatch(r"(\d+) actions?", item):
            change["setMode"], change["setCount"] = 3, int(mm.group(1))
        elif mm := re.fullmatch(r"amount (\d+)", item):
            change["setMode"], change["setCount"] = 2, int(mm.group(1))
        elif item == "lasting":
            change["setMode"] = 5
        elif mm := re.fullmatch(r"mode (\d+)", item):
            change["directMode"] = int(mm.group(1))
        elif mm := re.fullmatch(r"action counter (\d+)", item):
            change["directActionCounter"] = int(mm.group(1))
        elif mm := re.fullmatch(r"chance (\d+) %", item):
            change["chance"] = int(mm.group(1))
        elif mm := re.fullmatch(r"adds effect kind (\d+)", item):
            change["addEffectKind"] = int(mm.group(1))
        else:
            fail("bad buff item: " + item)
    return change


def parse_skill(text):
    m = re.fullmatch(r"(\d+)(?: \((.*)\))?, counter (-?\d+)", text)
    if not m:
        fail("bad skill: " + text)
    skill = {"id": int(m.group(1)), "counter": int(m.group(3)), "buffs": []}
    if m.group(2):
        groups = split_top(m.group(2), "; ")
        for item in [s.strip() for s in groups[0].split(",")]:
            mm = re.fullmatch(r"(kind|target|power|heal|cooldown|threshold) (-?\d+)( %)?", item)
            if not mm:
                fail("bad skill item: " + item)
            skill[SKILL_FIELDS[mm.group(1)]] = int(mm.group(2))
        skill["buffs"] = [parse_buff(g) for g in groups[1:]]
    return skill


def parse_skills(text):
    """Returns (skills, lone counter or None)."""
    if text == "none":
        return [], None
    if m := re.fullmatch(r"none, counter (-?\d+)", text):
        return [], int(m.group(1))
    return [parse_skill(s) for s in split_top(text, "; ")], None


def parse_monster(row):
    (mid, key, mtype, blood, attack, speed, dodge, escape, loot, target, sounds, anims, low, picture, skills) = row
    mid = int(mid)
    m = re.fullmatch(r"(\d+)(?: \(current (\d+)\))?", blood)
    max_blood = int(m.group(1))
    current = int(m.group(2)) if m.group(2) else CURRENT_BLOOD.get(mid, max_blood)
    if key == "own key":
        owners = [k for k, ids in OWN_KEYS.items() if mid in ids]
        if len(owners) != 1:
            fail(f"monster {mid} has no own key")
        key_const = owners[0]
    else:
        key_const = key.strip('"')
    snd = [int(x) for x in sounds.split("/")]
    anim = [int(x) for x in anims.split("/")]
    pm = re.fullmatch(r"\((-?[\d.]+), (-?[\d.]+)\), ([\d.]+)", picture)
    skill_list, lone = parse_skills(skills)
    low_index = -1 if low == "none" else int(low)
    if low_index >= len(skill_list):
        fail(f"monster {mid}: low-blood skill outside its skills")
    return {
        "id": mid, "key": key_const, "type": int(mtype), "maxBlood": max_blood, "blood": current,
        "attack": int(attack), "speed": int(speed), "dodge": int(dodge), "escape": int(escape),
        "loot": int(loot), "target": int(target), "sounds": snd, "anims": anim, "low": low_index,
        "picture": (pm.group(1), pm.group(2), pm.group(3)), "skills": skill_list, "lone": lone,
        "tint": TINTS.get(mid, (0, 0, 0)), "cry": CRY_FOLDERS.get(mid, ""), "startBuffs": 1 if mid in START_BUFFS else 0,
    }


def cfloat(s):
    return (s if "." in s else s + ".0") + "f"


BUFF_ORDER = ["slot", "id", "recipient", "effect1", "effect2", "effect3", "effect4", "effect5", "setMode", "setCount",
              "directMode", "directActionCounter", "chance", "addEffectKind"]
SKILL_ORDER = ["id", "kind", "target", "power", "heal", "cooldown", "threshold"]


def designated(d, order):
    return "{" + ", ".join(f".{k} = {d[k]}" for k in order if k in d) + "}"


ARRAY_PREFIX = {"MonsterSkillEntry": "kSkillsOf", "MonsterBuffChange": "kBuffChangesOf"}


class MonsterWriter:
    def __init__(self):
        self.arrays = {}  # C++ body -> name
        self.decls = []

    def array(self, kind, body, hint):
        if body not in self.arrays:
            name = f"{ARRAY_PREFIX[kind]}{hint}"
            n = 2
            while name in self.arrays.values():
                name = f"k{kind}{hint}_{n}"
                n += 1
            self.arrays[body] = name
            self.decls.append(f"constexpr {kind} {name}[] = {{\n{body}\n}};")
        return self.arrays[body]

    def skills(self, monster):
        if not monster["skills"]:
            return "{}"
        entries = []
        for skill in monster["skills"]:
            fields = designated(skill, SKILL_ORDER)[:-1]
            if skill["buffs"]:
                body = ",\n".join("    " + designated(b, BUFF_ORDER) for b in skill["buffs"])
                fields += ", .buffs = " + self.array("MonsterBuffChange", body, f"{monster['id']}_{skill['id']}")
            fields += f", .counter = {skill['counter']}}}"
            entries.append("    " + fields)
        return self.array("MonsterSkillEntry", ",\n".join(entries), str(monster["id"]))

    def row(self, m):
        tint = "{%d, %d, %d}" % m["tint"]
        cry = f'"{m["cry"]}"' if m["cry"] else '""'
        lone = "kNoCounter" if m["lone"] is None else str(m["lone"])
        x, y, s = m["picture"]
        return (f"    {{{m['id']}, key::{m['key']}, {m['type']}, {m['maxBlood']}, {m['blood']}, {m['attack']}, "
                f"{m['speed']}, {m['dodge']}, {m['escape']}, {m['loot']}, {m['target']}, "
                f"{{{m['sounds'][0]}, {m['sounds'][1]}}}, {{{m['anims'][0]}, {m['anims'][1]}, {m['anims'][2]}}}, "
                f"{m['low']}, {{{cfloat(x)}, {cfloat(y)}}}, {cfloat(s)}, {tint}, {cry}, {m['startBuffs']}, "
                f"{self.skills(m)}, {lone}}},")


MONSTER_FILES = [  # file stem, array name, first and last id, what the band is
    ("MonsterTable_map1", "kMonstersMap1", 1, 84, "the first map"),
    ("MonsterTable_map2", "kMonstersMap2", 144, 182, "the second map"),
    ("MonsterTable_map3", "kMonstersMap3", 201, 249, "the third map"),
    ("MonsterTable_map4", "kMonstersMap4", 301, 341, "the fourth map"),
    ("MonsterTable_map5_low", "kMonstersMap5Low", 401, 521, "the fifth map's levels 1 to 10"),
    ("MonsterTable_map5_mid", "kMonstersMap5Mid", 601, 719, "the fifth map's levels 11 to 20"),
    ("MonsterTable_map5_high", "kMonstersMap5High", 801, 925, "the fifth map's levels 21 to 30 and its bosses"),
]

HEADER_NOTE = "// Generated by tools/catalog/gen_catalog.py; edit the generator's input, not this file.\n"


def write_monsters(monsters, root):
    by_id = {m["id"]: m for m in monsters}
    if len(by_id) != MONSTER_COUNT or len(monsters) != MONSTER_COUNT:
        fail(f"expected {MONSTER_COUNT} monsters, found {len(monsters)}")
    for key, ids in OWN_KEYS.items():
        for i in ids:
            if i not in by_id:
                fail(f"own key {key} names unknown monster {i}")
    covered = 0
    for stem, array, first, last, what in MONSTER_FILES:
        band = sorted((m for m in monsters if first <= m["id"] <= last), key=lambda m: m["id"])
        covered += len(band)
        w = MonsterWriter()
        rows = [w.row(m) for m in band]
        out = [HEADER_NOTE, f"// The monsters of {what}.\n", '#include "catalog/MonsterTable.h"\n',
               '#include "catalog/NameKeys.h"\n\nnamespace catalog {\nnamespace {\n\n// clang-format off']
        out += w.decls
        out.append("// clang-format on\n\n}  // namespace\n")
        out.append("// Id, key, type, max blood, blood, attack, speed, dodge, escape, loot, target, sounds (attack, "
                   "self-skill),\n// animations (idle, attack, self-skill), low-blood skill, picture offset, scale, "
                   "tint, cry folder,\n// start buffs, skills, lone counter.")
        out.append(f"// clang-format off\nextern const MonsterRow {array}[] = {{")
        out += rows
        out.append("};\n// clang-format on")
        out.append(f"extern const int {array}Count = {len(band)};\n\n}}  // namespace catalog")
        (root / "catalog" / f"{stem}.cpp").write_text("\n".join(out) + "\n")
    if covered != MONSTER_COUNT:
        fail("monster bands do not cover every monster")


# ---------------------------------------------------------------------------
# Characters.


def grade_range(r):
    return f", {{{r[0]}, {r[1]}}}"


def people_cell(base, column, text):
    irregular = PEOPLE_CELLS.get((base, column))
    if irregular is not None:
        if irregular[0] != text:
            fail(f"base {base}, {column}: expected '{irregular[0]}', found '{text}'")
        return irregular[1], True
    return text, False


def write_people(text, root):
    fixed, grades = {}, {}
    for header, rows in tables(text):
        if header[0] == "Base":
            for row in rows:
                fixed[int(row[0])] = dict(zip(header, row))
        elif header[0] == "Base and value":
            for row in rows:
                base, what = row[0].split()
                grades.setdefault(int(base), {})[what] = [int(v) for v in row[1:]]
    if sorted(fixed) != BASES or sorted(grades) != BASES:
        fail("character tables do not hold bases 1 to 26 and 28 to 39")

    used = set(PEOPLE_CELLS)
    decls, rows = [], []
    for base in BASES:
        cols = fixed[base]
        overrides = []

        def cell(column):
            value, irregular = people_cell(base, column, cols.get(column, "not set"))
            if irregular:
                used.discard((base, column))
            return value, irregular

        speed, sp = cell("Speed (frames per gauge)")
        if sp:
            speed, extra = speed
            overrides += extra
        dodge, sp = cell("Dodge %")
        if sp:
            dodge, extra = dodge
            overrides += extra
        restraint, sp = cell("Restraint against monster types 1, 2, 4, 3")
        if sp:
            restraint, extra = restraint
            overrides += extra
        else:
            restraint = [int(v) for v in restraint.split(",")]
        hire, sp = cell("Hire price")
        if sp:
            overrides += hire
        elif hire != "not set":
            fail(f"base {base}: unexpected hire price {hire}")
        main, sp = cell("Main skill")
        main, main_target = main if sp else (int(main), None)
        skills, sp = cell("Skill list")
        if not sp:
            skills = [] if skills == "none" else [(int(s), ALL) for s in skills.split(",")]
        buffs, sp = cell("Buffs")
        if not sp:
            if buffs != "none":
                fail(f"base {base}: unexpected buffs {buffs}")
            buffs = []
        key, sp = cell("Name key")
        if sp:
            key, key_overrides = key
            for k, r in key_overrides:
                overrides.append(("NameKey", k, r))
        else:
            m = re.fullmatch(r"own key|key of base (\d+)", key)
            if not m:
                fail(f"base {base}: bad name key {key}")
            key = "juese%02d" % (int(m.group(1)) if m.group(1) else base)

        skill_arr = hit_arr = over_arr = "{}"
        if skills:
            skill_arr = f"kSkills{base}"
            decls.append(f"constexpr PeopleSkillEntry {skill_arr}[] = {{"
                         + ", ".join(f"{{{s}{grade_range(r)}}}" for s, r in skills) + "};")
        if buffs:
            hit_arr = f"kHitBuffs{base}"
            entries = []
            for buff, recipient, frames, r in buffs:
                frames_text = "kKeep" if frames is None else str(frames)
                entries.append(f"{{{buff}, {recipient}, {frames_text}{grade_range(r)}}}")
            decls.append(f"constexpr PeopleHitBuffEntry {hit_arr}[] = {{" + ", ".join(entries) + "};")
        if overrides:
            over_arr = f"kOverrides{base}"
            entries = []
            for field, value, (first, last) in overrides:
                if field == "NameKey":
                    entries.append(f"{{PeopleField::NameKey, {{{first}, {last}}}, 0, key::{value}}}")
                else:
                    entries.append(f"{{PeopleField::{field}, {{{first}, {last}}}, {value}, nullptr}}")
            decls.append(f"constexpr PeopleOverride {over_arr}[] = {{" + ", ".join(entries) + "};")
        target = "kKeep" if main_target is None else str(main_target)
        blood = ", ".join(str(v) for v in grades[base]["blood"])
        attack = ", ".join(str(v) for v in grades[base]["attack"])
        rows.append(f"    {{{base}, {cols['Carrying capacity']}, {cols['Food per meal']}, {speed}, {dodge}, "
                    f"{cols['Trap avoidance %']}, {{{', '.join(str(v) for v in restraint)}}}, {main}, {target}, "
                    f"key::{key}, {skill_arr}, {hit_arr}, {over_arr},\n     {{{blood}}},\n     {{{attack}}}}},")
    if used:
        fail(f"irregular cells not found: {sorted(used)}")

    out = [HEADER_NOTE, "// The roster: one row per character base, blood and attack per grade.\n",
           '#include "catalog/NameKeys.h"\n#include "catalog/PeopleTable.h"\n\nnamespace catalog {\nnamespace {\n',
           "// clang-format off"]
    out += decls
    out.append("// clang-format on\n\n}  // namespace\n")
    out.append("// Base, carrying capacity, food per meal, speed, dodge, trap avoidance, restraint against monster "
               "types\n// 1, 2, 4, 3, main skill, its target, name key, skill list, hit buffs, grade overrides,\n"
               "// blood by grade, attack by grade.")
    out.append("// clang-format off\nextern const PeopleRow kPeopleRows[] = {")
    out += rows
    out.append("};\n// clang-format on")
    out.append(f"extern const int kPeopleRowCount = {len(rows)};\n\n}}  // namespace catalog")
    (root / "catalog" / "PeopleTable_rows.cpp").write_text("\n".join(out) + "\n")


# ---------------------------------------------------------------------------


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    text = Path(sys.argv[1]).read_text()
    root = Path(sys.argv[2])
    monsters = []
    for header, rows in tables(text):
        if header[:2] == ["Id", "Key"]:
            monsters += [parse_monster(r) for r in rows]
    write_monsters(monsters, root)
    write_people(text, root)
    generated = [root / "catalog" / "PeopleTable_rows.cpp"] + [root / "catalog" / f"{f[0]}.cpp" for f in MONSTER_FILES]
    subprocess.run(["clang-format", "-i", *map(str, generated)], check=True)


if __name__ == "__main__":
    main()
