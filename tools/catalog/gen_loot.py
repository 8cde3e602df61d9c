#!/usr/bin/env python3
"""Writes the loot tables catalog/PropTable_*.cpp from tools/catalog/loot_shapes.txt.

Usage: gen_loot.py [--check] [shape file] [repository root]

The shape file fixes what every table must hold (ids, blocks, drops per group, chances, counts,
item ids) and writes out the groups other code relies on; every other group is filled here with
content of our own, drawn with the file's fixed seed so that every run writes the same tables.
The result is checked against every shape line before anything is written.

--check writes nothing: it regenerates the tables and reports whether the checked-in files differ.
"""

import random
import re
import subprocess
import sys
from dataclasses import dataclass, field
from pathlib import Path

HERE = Path(__file__).resolve().parent
ITEM_LIMIT = 447
SHOP_COUNT = 999999


def fail(msg):
    sys.exit("gen_loot: " + msg)


# ---------------------------------------------------------------------------
# Reading the shape file.


def id_list(words):
    ids = []
    for w in words:
        if m := re.fullmatch(r"(\d+)-(\d+)", w):
            ids.extend(range(int(m.group(1)), int(m.group(2)) + 1))
        elif re.fullmatch(r"\d+", w):
            ids.append(int(w))
        else:
            fail("bad id or range: " + w)
    return ids


def span(text):
    m = re.fullmatch(r"(\d+)-(\d+)", text)
    if not m:
        fail("bad range: " + text)
    return int(m.group(1)), int(m.group(2))


def histogram(words):
    hist = {}
    for w in words:
        k, n = w.split(":")
        hist[int(k)] = int(n)
    return hist


def drop(text):
    m = re.fullmatch(r"(\d+) (\d+)-(\d+) (\d+)", text.strip())
    if not m:
        fail("bad drop: " + text)
    return tuple(int(g) for g in m.groups())


def row_drop(text):
    """A drop of a row list: its item is a number or one of the placeholders P and Q."""
    m = re.fullmatch(r"(\d+|P|Q) (\d+)-(\d+) (\d+)", text.strip())
    if not m:
        fail("bad row-list drop: " + text)
    item = m.group(1)
    return (item if item in "PQ" else int(item),) + tuple(int(g) for g in m.groups()[1:])


@dataclass
class Sub:
    ids: list
    facts: dict


@dataclass
class Table:
    name: str
    ids: list = field(default_factory=list)
    facts: dict = field(default_factory=dict)
    subs: list = field(default_factory=list)
    blocks: dict = field(default_factory=dict)  # id -> list of blocks, each a list of drops
    same: list = field(default_factory=list)
    sizes: dict = field(default_factory=dict)  # id -> drops the group must have
    families: dict = field(default_factory=dict)  # id -> family
    pools: dict = field(default_factory=dict)
    bulk: set = field(default_factory=set)
    rare: set = field(default_factory=set)
    limits: tuple = (3, 100)  # the lowest chance and the largest most count a drop may take
    files: list = field(default_factory=list)  # (name, ids) when the table is written in parts


@dataclass
class RowLists:
    lead: tuple = None  # the drop every group of a level set begins with
    rows: dict = field(default_factory=dict)  # list name -> row number -> drops


def level_set(rows, words):
    """The groups of `levelset IDS LIST P Q`: the list's rows in turn, with P and Q set."""
    ids, name = id_list([words[0]]), words[1]
    tier = {"P": int(words[2]), "Q": int(words[3])}
    listed = rows.rows.get(name)
    if rows.lead is None or listed is None or len(listed) < len(ids):
        fail("level set %s needs the lead drop and %d rows of list %s" % (words[0], len(ids), name))
    return {gid: [rows.lead] + [(tier.get(d[0], d[0]),) + d[1:] for d in listed[k]] for k, gid in enumerate(ids)}


def parse_sub(words):
    facts, i = {}, 0
    while i < len(words):
        key = words[i]
        if key == "per-group":
            j = i + 1
            while j < len(words) and ":" in words[j]:
                j += 1
            facts[key] = histogram(words[i + 1:j])
            i = j
        elif key in ("least", "most", "counts"):
            facts[key] = span(words[i + 1])
            i += 2
        elif key == "chances":
            facts[key] = set(int(w) for w in words[i + 1].split(","))
            i += 2
        else:
            facts[key] = int(words[i + 1])
            i += 2
    return facts


def read_shapes(path):
    seed, tables, table, row_lists = None, [], None, RowLists()
    for raw in path.read_text().splitlines():
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        words = line.split()
        key = words[0]
        if key == "seed":
            seed = int(words[1])
        elif key == "rowlead":
            row_lists.lead = drop(line[len("rowlead"):])
        elif key == "rowlist":
            head, body = line[len("rowlist"):].split(":", 1)
            name, numbers = head.split()
            drops = [row_drop(d) for d in body.split(",")] if body.strip() else []
            listed = row_lists.rows.setdefault(name, [])
            for k in id_list([numbers]):
                if k != len(listed):
                    fail("row list %s: row %d out of turn" % (name, k))
                listed.append(drops)
        elif key == "table":
            table = Table(words[1])
            tables.append(table)
        elif table is None:
            fail("line before the first table: " + line)
        elif key == "group":
            head, body = line[len("group"):].split(":", 1)
            table.blocks.setdefault(int(head), []).append([drop(d) for d in body.split(",")])
        elif key == "levelset":
            for gid, drops in level_set(row_lists, words[1:]).items():
                table.blocks.setdefault(gid, []).append(drops)
        elif key == "replace":
            head, body = line[len("replace"):].split(":", 1)
            gid, item = (int(w) for w in head.split())
            if gid not in table.blocks:
                fail("replace in group %d, which is not written out" % gid)
            drops = table.blocks[gid][0]
            for n in id_list(body.split()):
                if not 1 <= n <= len(drops):
                    fail("group %d has no drop %d" % (gid, n))
                drops[n - 1] = (item,) + drops[n - 1][1:]
        elif key == "file":
            table.files.append((words[1], set(id_list(words[2:]))))
        elif key == "limits":
            table.limits = (int(words[1]), int(words[2]))
        elif key in ("chance-counts", "most-counts"):
            table.facts[key] = histogram(words[1:])
        elif key == "least-above-one":
            table.facts[key] = set(id_list(words[1:]))
        elif key == "each-certain":
            table.facts[key] = True
        elif key == "cycle":
            head, body = line[len("cycle"):].split(":", 1)
            rows = [drop(d) for d in body.split("|")]
            for n, gid in enumerate(id_list(head.split())):
                table.blocks.setdefault(gid, []).append([rows[n % len(rows)]])
        elif key == "ids":
            table.ids = id_list(words[1:])
        elif key in ("items", "twice"):
            table.facts[key] = set(id_list(words[1:]))
        elif key == "chances":
            table.facts[key] = set(int(w) for w in words[1:])
        elif key == "per-group":
            table.facts[key] = histogram(words[1:])
        elif key in ("drops", "certain", "uncertain-groups", "ranged", "widest", "top-most", "lowest-chance"):
            table.facts[key] = int(words[1])
        elif key == "most-above":
            table.facts[key] = (int(words[1]), set(id_list(words[2:])))
        elif key == "item-most":
            table.facts.setdefault(key, []).append((int(words[1]), set(id_list([words[2]])), int(words[3])))
        elif key == "size":
            for gid in id_list(words[2:]):
                table.sizes[gid] = int(words[1])
        elif key == "same":
            table.same.append((int(words[1]), int(words[2])))
        elif key == "sub":
            table.subs.append(Sub(id_list([words[1]]), parse_sub(words[2:])))
        elif key == "family":
            for gid in id_list(words[2:]):
                table.families[gid] = words[1]
        elif key == "pool":
            table.pools[words[1]] = set(id_list(words[2:]))
        elif key == "bulk":
            table.bulk = set(id_list(words[1:]))
        elif key == "rare":
            table.rare = set(id_list(words[1:]))
        else:
            fail("unknown line: " + line)
    if seed is None:
        fail("no seed")
    for t in tables:
        if not t.ids:
            t.ids = list(t.blocks)
        listed = set(t.ids)
        for sub in t.subs:
            sub.ids = [gid for gid in sub.ids if gid in listed]
        stray = set(t.blocks) - listed
        if stray:
            fail("table %s writes out groups it does not list: %s" % (t.name, sorted(stray)))
    return seed, tables


# ---------------------------------------------------------------------------
# Filling the free groups.


class Slot:
    """One drop of a free group, filled step by step."""

    def __init__(self, gid, family):
        self.gid, self.family = gid, family
        self.item = None
        self.least = self.most = 1
        self.chance = 100
        self.fixed_counts = False


def scope_of(table, gid):
    for sub in table.subs:
        if gid in sub.ids:
            return sub
    return None


def fill(table, rng):
    fixed = {gid: [d for block in blocks for d in block] for gid, blocks in table.blocks.items()}
    copies = {b: a for a, b in table.same if a not in fixed}
    free = [gid for gid in table.ids if gid not in fixed and gid not in copies]
    family = lambda gid: table.families.get(gid, "container")

    # Drops per group, per scope: what the histogram asks for beyond the written-out groups.
    scopes = [(sub.ids, sub.facts["per-group"]) for sub in table.subs] or [(table.ids, table.facts["per-group"])]
    sizes = {}
    rank = {"battle": 0, "container": 1, "story": 2}
    for ids, hist in scopes:
        need = dict(hist)
        for gid in ids:
            if gid in fixed:
                need[len(fixed[gid])] = need.get(len(fixed[gid]), 0) - 1
        if any(n < 0 for n in need.values()):
            fail("table %s: written-out groups exceed the histogram" % table.name)
        bag = [k for k, n in sorted(need.items()) for _ in range(n)]
        units = [gid for gid in free if gid in ids]
        for gid in units:
            if gid in table.sizes:
                bag.remove(table.sizes[gid])
                sizes[gid] = table.sizes[gid]
        units = [gid for gid in units if gid not in sizes]
        # A repeated group and its copies take one size together.
        for src in units:
            mult = 1 + sum(1 for b, a in copies.items() if a == src)
            if mult > 1:
                k = min(k for k in set(bag) if bag.count(k) >= mult)
                for _ in range(mult):
                    bag.remove(k)
                sizes[src] = k
        rest = [gid for gid in units if gid not in sizes]
        rng.shuffle(rest)
        rest.sort(key=lambda gid: rank[family(gid)])
        bag.sort(reverse=True)
        if len(bag) != len(rest):
            fail("table %s: %d sizes for %d free groups" % (table.name, len(bag), len(rest)))
        # Battles take the big sizes, stories the small ones; a little shuffling keeps it from looking sorted.
        for i in range(len(bag) - 1):
            if rng.random() < 0.3 and rank[family(rest[i])] == rank[family(rest[i + 1])]:
                bag[i], bag[i + 1] = bag[i + 1], bag[i]
        sizes.update(zip(rest, bag))

    slots = {gid: [Slot(gid, family(gid)) for _ in range(sizes[gid])] for gid in free}
    sources = set(copies.values())
    for gid in sources:
        for s in slots[gid]:
            s.fixed_counts = True  # repeated groups stay certain and exact, so copies do not skew the totals

    pick_items(table, fixed, slots, rng)
    pick_chances(table, fixed, slots, sources, rng)
    pick_counts(table, fixed, slots, sources, rng)

    groups = dict(fixed)
    for gid, ss in slots.items():
        groups[gid] = [(s.item, s.least, s.most, s.chance) for s in ss]
    for b, a in copies.items():
        groups[b] = list(groups[a])
    return groups


def pick_items(table, fixed, slots, rng):
    items = table.facts["items"]
    story = table.pools.get("story", set())
    battle = table.pools.get("battle", set()) & items
    common = items - table.rare
    pools = {"battle": battle & common, "story": story & common, "container": common - story - battle}
    used = {d[0] for ds in fixed.values() for d in ds}
    open_slots = [s for ss in slots.values() for s in ss]
    rng.shuffle(open_slots)

    def taken(s):
        return {o.item for o in slots[s.gid] if o.item is not None}

    # Every item of the set appears: the missing ones go first, to a group of their own family if one is free.
    for item in sorted(items - used):
        fits = [s for s in open_slots if s.item is None and item in pools[s.family] and item not in taken(s)]
        for family in ("container", "battle"):
            fits = fits or [s for s in open_slots if s.item is None and s.family == family and item not in taken(s)]
        if not fits:
            fail("table %s: no free drop left for item %d" % (table.name, item))
        fits[0].item = item
    for s in open_slots:
        if s.item is None:
            choices = sorted(pools[s.family] - taken(s))
            s.item = rng.choice(choices)


def pick_chances(table, fixed, slots, sources, rng):
    chances = sorted(table.facts["chances"])
    uncertain = []
    if table.subs:
        for ids, target in [(sub.ids, sub.facts["uncertain"]) for sub in table.subs]:
            have = sum(1 for gid in ids if gid in fixed for d in fixed[gid] if d[3] < 100)
            cands = [s for gid in ids if gid in slots and gid not in sources for s in slots[gid]
                     if s.family != "story"]
            rng.shuffle(cands)
            cands.sort(key=lambda s: s.family != "battle" or slots[s.gid].index(s) == 0)
            if target - have > len(cands) or target < have:
                fail("table %s: cannot place %d uncertain drops" % (table.name, target - have))
            uncertain += cands[:target - have]
    else:
        # One scope with a group count as well: spread the drops over exactly that many groups.
        target = table.facts["drops"] - table.facts["certain"]
        have_drops = sum(1 for ds in fixed.values() for d in ds if d[3] < 100)
        have_groups = sum(1 for ds in fixed.values() if any(d[3] < 100 for d in ds))
        groups = [gid for gid in slots if gid not in sources and table.families.get(gid) != "story"]
        rng.shuffle(groups)
        groups.sort(key=lambda gid: (table.families.get(gid) != "battle", -len(slots[gid])))
        chosen = groups[:table.facts["uncertain-groups"] - have_groups]
        left = target - have_drops
        per = {gid: 1 for gid in chosen}
        left -= len(chosen)
        while left > 0:
            room = [gid for gid in chosen if per[gid] < len(slots[gid])]
            if not room:
                fail("table %s: no room for the uncertain drops" % table.name)
            gid = rng.choice(room)
            per[gid] += 1
            left -= 1
        for gid in chosen:
            ss = slots[gid]
            # A battle's first drop stays certain while the group has room for it.
            order = ss[1:] + ss[:1] if table.families.get(gid) == "battle" else rng.sample(ss, len(ss))
            uncertain += order[:per[gid]]
    missing = [c for c in chances if not any(d[3] == c for ds in fixed.values() for d in ds)]
    if "lowest-chance" in table.facts:
        chances = chances[1:]
    rng.shuffle(uncertain)
    for s, c in zip(uncertain, missing):
        s.chance = c
    for s in uncertain[len(missing):]:
        s.chance = rng.choice(chances)
    if len(uncertain) < len(missing):
        fail("table %s: too few uncertain drops for every chance" % table.name)


def count_caps(table, gid, item):
    """The largest least and most count a free drop of this group may take."""
    least_cap, most_cap = 100, 100
    sub = scope_of(table, gid)
    if sub:
        if "least" in sub.facts:
            least_cap = sub.facts["least"][1]
        if "most" in sub.facts:
            most_cap = sub.facts["most"][1]
        if "counts" in sub.facts:
            most_cap = sub.facts["counts"][1]
    if "most-above" in table.facts:
        limit, allowed = table.facts["most-above"]
        if item not in allowed:
            most_cap = min(most_cap, limit)
    for it, ids, n in table.facts.get("item-most", []):
        if it == item and gid in ids:
            most_cap = min(most_cap, n)
    if "top-most" in table.facts:
        most_cap = min(most_cap, 99)
    return least_cap, most_cap


def pick_counts(table, fixed, slots, sources, rng):
    all_slots = [s for ss in slots.values() for s in ss]
    widest = None
    if "widest" in table.facts:
        widest = max(d[2] - d[1] for d in fixed[table.facts["widest"]])
    for s in all_slots:
        least_cap, most_cap = count_caps(table, s.gid, s.item)
        if s.family == "story" or s.fixed_counts:
            s.least = s.most = 1 if s.item not in table.bulk else rng.randint(2, min(10, most_cap))
            continue
        if s.item in table.bulk and s.family != "battle":
            least = rng.randint(1, min(5, least_cap))
            most = min(most_cap, least + rng.randint(4, 40))
        else:
            least = 1
            most = min(most_cap, rng.choice([1, 1, 1, 2, 2, 3]))
        if widest is not None and most - least >= widest:
            most = least + widest - 1
        s.least, s.most = least, most

    # The count extremes that each sub-range names and no written-out group reaches.
    forced = set()
    for sub in table.subs:
        in_sub = [s for s in all_slots if s.gid in sub.ids and s.family == "container" and s.gid not in sources]
        rows = [d for gid in sub.ids if gid in fixed for d in fixed[gid]]
        want_least = sub.facts.get("least", (1, None))[1]
        want_most = (sub.facts.get("most") or sub.facts.get("counts"))[1]
        have_least = max((d[1] for d in rows), default=0)
        have_most = max((d[2] for d in rows), default=0)
        if (want_least is None or have_least >= want_least) and have_most >= want_most:
            continue
        bulk = [s for s in in_sub if s.item in table.bulk] or in_sub
        s = rng.choice(bulk)
        s.least = want_least if want_least is not None and have_least < want_least else rng.randint(5, 20)
        s.most = want_most if have_most < want_most else max(s.least, s.most)
        forced.add(s)
    for it, ids, n in table.facts.get("item-most", []):
        rows = [d for gid in ids if gid in fixed for d in fixed[gid] if d[0] == it]
        if max((d[2] for d in rows), default=0) < n:
            cands = [s for s in all_slots if s.gid in ids and s not in forced and s.family == "container"
                     and s.gid not in sources and it not in {o.item for o in slots[s.gid]}]
            s = rng.choice(cands)
            s.item, s.least, s.most = it, rng.randint(5, 10), n
            forced.add(s)

    if "ranged" in table.facts:
        have = sum(1 for ds in fixed.values() for d in ds if d[1] < d[2])
        ranged = [s for s in all_slots if s.least < s.most]
        flat = [s for s in all_slots if s.least == s.most and not s.fixed_counts and s.family != "story"
                and s not in forced and count_caps(table, s.gid, s.item)[1] > s.least]
        excess = have + len(ranged) - table.facts["ranged"]
        movable = [s for s in ranged if s not in forced]
        rng.shuffle(movable)
        rng.shuffle(flat)
        for s in movable[:max(excess, 0)]:
            s.most = s.least
        for s in flat[:max(-excess, 0)]:
            s.most = s.least + 1
        if -excess > len(flat) or excess > len(movable):
            fail("table %s: cannot reach the count of ranged drops" % table.name)


# ---------------------------------------------------------------------------
# Checking a table against its shape.


def check(table, groups):
    errors = []

    def expect(what, got, want):
        if got != want:
            errors.append("%s: %s, shape says %s" % (what, got, want))

    ids = table.ids
    drops = [d for gid in ids for d in groups[gid]]
    expect("listed ids", sorted(groups), sorted(ids))
    hist = lambda gs: {k: n for k in range(1, 100) if (n := sum(1 for g in gs if len(groups[g]) == k))}
    if "drops" in table.facts:
        expect("drops", len(drops), table.facts["drops"])
    if "per-group" in table.facts:
        expect("drops per group", hist(ids), table.facts["per-group"])
    if "certain" in table.facts:
        expect("certain drops", sum(1 for d in drops if d[3] == 100), table.facts["certain"])
    if "chances" in table.facts:
        expect("chances", {d[3] for d in drops if d[3] < 100}, table.facts["chances"])
    if "uncertain-groups" in table.facts:
        expect("uncertain groups", sum(1 for g in ids if any(d[3] < 100 for d in groups[g])),
               table.facts["uncertain-groups"])
    if "ranged" in table.facts:
        expect("ranged drops", sum(1 for d in drops if d[1] < d[2]), table.facts["ranged"])
    expect("item ids", {d[0] for d in drops}, table.facts["items"])
    if table.name != "listed":
        expect("groups listing an item twice",
               {g for g in ids if len({d[0] for d in groups[g]}) < len(groups[g])}, table.facts.get("twice", set()))
    for a, b in table.same:
        expect("group %d repeats %d" % (b, a), groups[b], groups[a])
    for sub in table.subs:
        f, gs = sub.facts, sub.ids
        sd = [d for g in gs for d in groups[g]]
        name = "%d-%d" % (gs[0], gs[-1])
        expect(name + " groups", len(gs), f["groups"])
        expect(name + " drops", len(sd), f["drops"])
        expect(name + " drops per group", hist(gs), f["per-group"])
        expect(name + " uncertain", sum(1 for d in sd if d[3] < 100), f["uncertain"])
        if "least" in f:
            expect(name + " least", (min(d[1] for d in sd), max(d[1] for d in sd)), f["least"])
        if "most" in f:
            expect(name + " most", (min(d[2] for d in sd), max(d[2] for d in sd)), f["most"])
        if "counts" in f:
            expect(name + " counts", (min(d[1] for d in sd), max(d[2] for d in sd)), f["counts"])
        if "chances" in f:
            expect(name + " chances", {d[3] for d in sd}, f["chances"])
        if f.get("fixed"):
            expect(name + " drops whose counts are not fixed", [d for d in sd if d[1] != d[2]], [])
    for key, column in (("chance-counts", 3), ("most-counts", 2)):
        if key in table.facts:
            counted = {}
            for d in drops:
                counted[d[column]] = counted.get(d[column], 0) + 1
            expect(key, counted, table.facts[key])
    if "least-above-one" in table.facts:
        raised = {(g, n) for g in ids for n, d in enumerate(groups[g]) if d[1] > 1}
        expect("drops with a least count above 1", raised, {(g, n) for g in table.facts["least-above-one"] for n in (0, 1)})
    if table.facts.get("each-certain"):
        expect("groups without a certain drop", [g for g in ids if all(d[3] < 100 for d in groups[g])], [])
    if "widest" in table.facts:
        w = table.facts["widest"]
        top = max(d[2] - d[1] for d in groups[w])
        expect("groups as wide as %d" % w, {g for g in ids if any(d[2] - d[1] >= top for d in groups[g])}, {w})
    if "top-most" in table.facts:
        t = table.facts["top-most"]
        top = max(d[2] for d in drops)
        expect("groups with the largest most count", {g for g in ids if any(d[2] == top for d in groups[g])}, {t})
    if "lowest-chance" in table.facts:
        low = min(d[3] for d in drops)
        expect("groups with the lowest chance", {g for g in ids if any(d[3] == low for d in groups[g])},
               {table.facts["lowest-chance"]})
    if "most-above" in table.facts:
        limit, allowed = table.facts["most-above"]
        expect("items above %d" % limit, {d[0] for d in drops if d[2] > limit} - allowed, set())
    for it, gs, n in table.facts.get("item-most", []):
        expect("largest most of item %d" % it, max(d[2] for g in gs if g in groups for d in groups[g] if d[0] == it), n)
    lowest_chance, top_count = table.limits
    for d in drops:
        shop = d[1] == d[2] == SHOP_COUNT
        if not (0 <= d[0] < ITEM_LIMIT and d[1] >= 1 and lowest_chance <= d[3] <= 100 and (d[2] <= top_count or shop)):
            errors.append("drop out of the limits: %s" % (d,))
    for gid, blocks in table.blocks.items():
        expect("group %d" % gid, groups[gid], [d for b in blocks for d in b])
    for gid, n in table.sizes.items():
        expect("drops of group %d" % gid, len(groups[gid]), n)
    return errors


# ---------------------------------------------------------------------------
# Writing C++.


def rows_in_order(table, groups):
    """The table's rows: every id's first block in id order, second blocks after them."""
    rows = []
    for gid in table.ids:
        first = table.blocks[gid][0] if gid in table.blocks else groups[gid]
        rows.append((gid, first))
    for gid in table.ids:
        for block in table.blocks.get(gid, [])[1:]:
            rows.append((gid, block))
    return rows


def source(name, rows):
    lines = [
        "// Generated by tools/catalog/gen_loot.py from tools/catalog/loot_shapes.txt; edit those, not this file.",
        "",
        '#include "catalog/PropTable.h"',
        "",
        "namespace catalog {",
        "namespace {",
        "",
        "// clang-format off",
        "constexpr PropRow kRows[] = {",
    ]
    for gid, block in rows:
        for d in block:
            lines.append("    {%d, {%d, %d, %d, %d}}," % ((gid,) + tuple(d)))
    lines += [
        "};",
        "// clang-format on",
        "",
        "}  // namespace",
        "",
        "std::span<const PropRow> propRows_%s() {" % name,
        "  return kRows;",
        "}",
        "",
        "}  // namespace catalog",
        "",
    ]
    return clang_format("\n".join(lines))


def clang_format(text):
    done = subprocess.run(["clang-format", "--assume-filename=catalog/PropTable.cpp"], input=text, text=True,
                          capture_output=True, cwd=HERE.parent.parent)
    if done.returncode != 0:
        fail("clang-format failed: " + done.stderr)
    return done.stdout


def read_rows(path):
    """The groups of a checked-in table, each with its drops in table order."""
    groups = {}
    for m in re.finditer(r"\{(\d+), \{(\d+), (\d+), (\d+), (\d+)\}\}", path.read_text()):
        gid, *d = (int(g) for g in m.groups())
        groups.setdefault(gid, []).append(tuple(d))
    return groups


def main():
    args = sys.argv[1:]
    checking = "--check" in args
    args = [a for a in args if a != "--check"]
    shapes = Path(args[0]) if args else HERE / "loot_shapes.txt"
    root = Path(args[1]) if len(args) > 1 else HERE.parent.parent
    seed, tables = read_shapes(shapes)
    differ = []
    for n, table in enumerate(tables):
        rng = random.Random(seed * 10 + n)
        groups = fill(table, rng) if table.name != "listed" else {
            gid: [d for b in bs for d in b] for gid, bs in table.blocks.items()}
        errors = check(table, groups)
        if errors:
            fail("table %s does not match its shape:\n  " % table.name + "\n  ".join(errors))
        rows = rows_in_order(table, groups)
        parts = table.files or [(table.name, set(table.ids))]
        unfiled = set(table.ids) - set().union(*(ids for _, ids in parts))
        if unfiled:
            fail("table %s: no file holds groups %s" % (table.name, sorted(unfiled)))
        if checking:
            # The checked-in parts, read back, must still have the table's shape.
            read = {}
            for part, _ in parts:
                path = root / "catalog" / ("PropTable_%s.cpp" % part)
                if path.exists():
                    read.update(read_rows(path))
            if sorted(read) == sorted(table.ids):
                for error in check(table, read):
                    differ.append("table %s: %s" % (table.name, error))
        for part, ids in parts:
            path = root / "catalog" / ("PropTable_%s.cpp" % part)
            text = source(part, [(gid, block) for gid, block in rows if gid in ids])
            if not checking:
                path.write_text(text)
                continue
            name = str(path.relative_to(root))
            if not path.exists():
                differ.append(name + ": missing")
            elif path.read_text() != text:
                differ.append(name + ": not what the shape file and seed give")
    if checking:
        if differ:
            print("gen_loot: differences:\n  " + "\n  ".join(differ))
            sys.exit(1)
        print("gen_loot: no difference")


if __name__ == "__main__":
    main()
