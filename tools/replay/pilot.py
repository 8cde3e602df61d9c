#!/usr/bin/env python3
"""Turns a replay's plan (steps, fights, taps) into frame-exact recorded input.

The plan says what a player does ("step left 12", "fight"); the pilot finds the frames by playing
the real headless host from the replay's start folder again and again, reading what it left: the
trace of screens (--trace), the battle's pool by frame (--battle-trace), the map store's
"<map>_point" for the lead's tile and the default store's "battle_dead". It stops at the first command whose outcome is not what the plan expects,
says where, and leaves a picture of that frame. See tools/replay/README.md for the plan's commands.
"""

import argparse
import heapq
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PAD = {"left": (215, 66), "right": (500, 66), "up": (360, 205), "down": (360, 66)}
AUTO_SKILL = (89, 500)
AUTO_SKILL_AT = 60  # frames into a battle that "Auto skill" is tapped
TAKE_ALL = (600, 93)
BOWL = (650, 207)
GO_ON = (360, 640)
FLEE = (360, 444)
STEP_FRAMES = 16  # one pad press and the walk onto the next tile
PRESS_FRAMES = 6
DRAG_MOVES = 4  # finger moves of a drag, one a frame
# A press while the last move ends, or while a toast holds the pad after a battle, is not taken:
# press again a little later.
PRESS_DELAYS = (0, 2, 4, 6, 8, 10, 12, 20, 30, 45, 60, 90)
LOOK_AHEAD = 60  # an encounter a step rolls begins within this many frames
SPOILS_DELAY = 57  # the spoils panel takes touches this long after the map is back
POLL = 100
FLEE_AFTER = 2400  # a battle not won in 80 s is one the party cannot win: flee
LONGEST_BATTLE = 6000
MEAL_DELAYS = (0, 30, 60, 90, 120, 180)  # a meal is tapped again this late while the map is held
MOST_STEP_TRIES = 3  # presses for one tile of a step that battles keep from moving
EARLY_FLEE = 30  # a battle the party was seen to lose is fled this many frames in
REST_READS = (20, 40, 80, 160)  # frames after the first read that the lead's tile is read again
CAST_LANDS = 90  # a skill cast by a tap lands (and is logged) within this many frames
CAST_RETRY = 10  # a tap the battle did not take (paused, a chain hand-over) is tried this much later
MOST_CAST_TRIES = 12


class Stuck(Exception):
    pass


class Outcome:
    """What the host left after a run: the screens by frame, the stores, the battle log."""

    def __init__(self, trace, stores, battle_log, pools):
        self.trace = trace
        self.stores = stores
        self.battle_log = battle_log
        # (frame, pool, monster, flee) whenever a battle's pool, monster or Flee button changed
        self.pools = pools

    def screen_at(self, frame):
        name = "-"
        for at, screen in self.trace:
            if at > frame:
                break
            name = screen
        return name

    def screens_after(self, frame):
        return [(at, screen) for at, screen in self.trace if at > frame]

    def value(self, store, key):
        return self.stores.get(store, {}).get(key)

    def map_name(self):
        return self.value("UserDefault.xml", "current_map_name") or "map1"

    def lead_tile(self):
        """The lead's tile: the map store's, or, before his first move on a fresh descent (when
        the store has none yet), the level's start."""
        current = self.map_name()
        point = self.value(current + "_UserDefault.xml.xml", current + "_point")
        if point:
            return tuple(int(v) for v in point.split(","))
        return Level.start_of(current)

    def fallen(self):
        return self.value("UserDefault.xml", "battle_dead") == "true"

    def party(self):
        """The party's ids in slot order, as the home wrote "RW_List"."""
        listed = self.value("UserDefault.xml", "RW_List") or ""
        return [int(v) for v in listed.split("_") if v.strip().lstrip("-").isdigit()]

    def auto_skill_member(self):
        return int(self.value("UserDefault.xml", "automatic_people_id") or -1)

    def skills_logged(self, member):
        return sum(1 for line in self.battle_log if line.startswith("renwu_%d skill_id_" % member))

    def battle_line_at(self, frame):
        """The battle trace's last (frame, pool, monster, flee) by the end of the frame, or None."""
        held = None
        for line in self.pools:
            if line[0] > frame:
                break
            held = line
        return held

    def pool_at(self, frame):
        """The (pool, monster) of the battle after the frame ran, or None outside a battle's lines."""
        line = self.battle_line_at(frame)
        return line[1:3] if line else None

    def flee_shown(self, frame):
        """Whether the battle shows its Flee button after the frame ran: a battle that cannot be
        fled shows none, and a tap where it would be does nothing."""
        line = self.battle_line_at(frame)
        return bool(line) and line[3] == 1


def read_store(path):
    values = {}
    try:
        root = ElementTree.parse(path).getroot()
    except (ElementTree.ParseError, OSError):
        return values
    for entry in root:
        name = entry.get("name")
        values[name] = entry.get("value") if entry.get("value") is not None else (entry.text or "")
    return values


class Level:
    """A map's cells as the level files give them: floor, encounter group, scripts' tiles."""

    ENCOUNTER_COST = 3  # a step onto a cell that can begin a battle counts as this many more
    SCRIPT_COST = 20  # and onto a script's tile (a trap, a plate, a gate) as this many more

    def __init__(self, floor, groups, scripts):
        self.floor, self.groups, self.scripts = floor, groups, scripts

    @staticmethod
    def start_of(name):
        """The level's start tile, where a descent puts the lead; None for no map of that name."""
        folder = os.path.join(ROOT, "assets", "map", name)
        for path in (os.path.join(folder, name + "_scripts.xml"), os.path.join(folder, name + ".xml")):
            if not os.path.exists(path):
                continue
            start = plist_dict(path).get(name, {}).get("lead_initial_p")
            if start:
                return tuple(int(v) for v in start.split(",")[:2])
        return None

    @staticmethod
    def load(name):
        folder = os.path.join(ROOT, "assets", "map", name)
        cells = plist_dict(os.path.join(folder, name + ".xml"))[name]["MAP"]
        floor, groups = set(), set()
        for record in cells.split("#"):
            fields = record.split("$")
            cell = tuple(int(v) for v in fields[0].split("_"))
            if fields[3] == "0":
                floor.add(cell)
            if int(fields[4]) >= 0:
                groups.add(cell)
        scripts = set()
        for key in plist_dict(os.path.join(folder, name + "_scripts.xml")).get(name, {}):
            match = re.match(r"(\d+)_(\d+)_s$", key)
            if match:
                scripts.add((int(match.group(1)), int(match.group(2))))
        return Level(floor, groups, scripts)

    def way(self, start, goal):
        """The cheapest way from start to goal over floor, both ends included; None if there is none."""
        costs, came, queue = {start: 0}, {start: None}, [(0, start)]
        while queue:
            cost, cell = heapq.heappop(queue)
            if cell == goal:
                way = []
                while cell is not None:
                    way.append(cell)
                    cell = came[cell]
                return way[::-1]
            if cost > costs[cell]:
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                side = (cell[0] + dx, cell[1] + dy)
                if side not in self.floor and side != goal:
                    continue
                step = 1 + (self.ENCOUNTER_COST if side in self.groups else 0)
                step += self.SCRIPT_COST if side in self.scripts and side != goal else 0
                if cost + step < costs.get(side, cost + step + 1):
                    costs[side], came[side] = cost + step, cell
                    heapq.heappush(queue, (cost + step, side))
        return None


def plist_dict(path):
    """The top dictionary of a property list, strings and dictionaries only."""
    def value(node):
        if node.tag == "dict":
            children = list(node)
            return {children[i].text: value(children[i + 1]) for i in range(0, len(children), 2)}
        return node.text or ""
    return value(ElementTree.parse(path).getroot()[0])


def next_tile(tile, direction):
    dx, dy = {"right": (1, 0), "left": (-1, 0), "up": (0, 1), "down": (0, -1)}[direction]
    return (tile[0] + dx, tile[1] + dy)


def direction_between(a, b):
    return {(1, 0): "right", (-1, 0): "left", (0, 1): "up", (0, -1): "down"}[(b[0] - a[0], b[1] - a[1])]


class Host:
    """Plays the replay's start folder with a list of inputs up to a frame."""

    def __init__(self, folder, host, pictures):
        self.folder = folder
        self.host = host
        self.pictures = pictures
        self.start = os.path.join(folder, "start")
        self.args = drop_frames(flag_words(folder))
        self.work = tempfile.mkdtemp(prefix="pilot-")
        self.runs = 0

    def play(self, inputs, frames, picture=None):
        self.runs += 1
        saves = os.path.join(self.work, "saves")
        logs = os.path.join(self.work, "logs")
        shutil.rmtree(saves, ignore_errors=True)
        shutil.rmtree(logs, ignore_errors=True)
        if os.path.isdir(self.start):
            shutil.copytree(self.start, saves)
        else:
            os.makedirs(saves)
        os.makedirs(logs)
        input_file = os.path.join(self.work, "input.txt")
        with open(input_file, "w") as out:
            out.write(render(inputs, comments=False))
        trace_file = os.path.join(self.work, "trace.txt")
        pool_file = os.path.join(self.work, "pool.txt")
        command = [self.host, "--headless", "--save-dir", saves, "--input", input_file, "--frames", str(frames),
                   "--trace", trace_file, "--battle-trace", pool_file, "--debug-log-dir", logs] + self.args
        if picture:
            command += ["--screenshot", picture]
        result = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                                env=dict(os.environ, TZ="UTC"))
        if result.returncode != 0:
            raise Stuck("the host failed (%d): %s" % (result.returncode, result.stderr.strip()))
        trace = []
        with open(trace_file) as lines:
            for line in lines:
                at, _, screen = line.strip().partition(" ")
                trace.append((int(at), screen))
        stores = {name: read_store(os.path.join(saves, name)) for name in os.listdir(saves) if name.endswith(".xml")}
        battle_log = []
        log_file = os.path.join(logs, "tu_vek_log.txt")
        if os.path.exists(log_file):
            with open(log_file) as lines:
                battle_log = [line.rstrip("\n") for line in lines]
        with open(pool_file) as lines:
            pools = [tuple(int(v) for v in line.split()) for line in lines if line.strip()]
        return Outcome(trace, stores, battle_log, pools)

    def picture(self, inputs, frame):
        if not self.pictures:
            return None
        os.makedirs(self.pictures, exist_ok=True)
        path = os.path.join(self.pictures, "%s-%d.png" % (os.path.basename(os.path.normpath(self.folder)), frame))
        self.play(inputs, frame, picture=path)
        return path


def flag_words(folder):
    with open(os.path.join(folder, "flags")) as flags:
        return [w for line in flags for w in shlex.split(line.split("#", 1)[0])]


def drop_frames(words):
    kept, skip = [], False
    for word in words:
        if skip:
            skip = False
        elif word == "--frames":
            skip = True
        else:
            kept.append(word)
    return kept


def render(inputs, comments=True):
    ordered = sorted(enumerate(inputs), key=lambda item: (item[1][0], item[0]))
    lines = []
    for _, (frame, text, comment) in ordered:
        line = "%d %s" % (frame, text)
        if comments and comment:
            line += "  # " + comment
        lines.append(line)
    return "\n".join(lines) + "\n"


class Pilot:
    def __init__(self, host):
        self.host = host
        self.inputs = []
        self.frame = 100
        self.auto_skill = False
        self.casts = []  # (member, pool, monster or None) for the next battle, in order
        self.flee_at = None  # frames into the next battle to flee it
        self.eat_after_fights = False
        self.flee_losses = False
        self.meal_every = 0  # steps between meals, 0: none
        self.steps_since_meal = 0
        self.meal_below = None  # the hunger at or under which a step is followed by a meal
        self.comment = ""

    def add(self, frame, text):
        self.inputs.append((frame, text, self.comment))
        self.comment = ""

    def at(self, frame):
        return self.host.play(self.inputs, frame)

    def stuck(self, message):
        picture = self.host.picture(self.inputs, self.frame)
        raise Stuck(message + (" (picture: %s)" % picture if picture else ""))

    # Commands --------------------------------------------------------------------------------

    def tap(self, x, y, wait=30):
        self.add(self.frame, "tap %d %d" % (x, y))
        self.frame += wait

    def drag(self, x0, y0, x1, y1, wait=30):
        # A finger put down, moved there in even strides, one a frame, and lifted a frame later.
        self.add(self.frame, "down %d %d" % (x0, y0))
        for k in range(1, DRAG_MOVES + 1):
            self.add(self.frame + k, "move %d %d" % (x0 + (x1 - x0) * k // DRAG_MOVES, y0 + (y1 - y0) * k // DRAG_MOVES))
        self.add(self.frame + DRAG_MOVES + 1, "up %d %d" % (x1, y1))
        self.frame += DRAG_MOVES + 1 + wait

    def press(self, x, y, held=20, wait=30):
        # A long press: the finger stays down, unmoved, for HELD frames before it is lifted.
        self.add(self.frame, "down %d %d" % (x, y))
        self.add(self.frame + held, "up %d %d" % (x, y))
        self.frame += held + wait

    def back(self, wait=30):
        self.add(self.frame, "key back")
        self.frame += wait

    def wait(self, frames):
        self.frame += frames

    def shot(self):
        self.add(self.frame, "shot")

    def scene(self, name, longest=600):
        outcome = self.at(self.frame + longest)
        if outcome.screen_at(self.frame) == name:
            return
        for at, screen in outcome.screens_after(self.frame):
            if screen == name:
                self.frame = at
                return
        self.stuck("no %s by frame %d" % (name, self.frame + longest))

    def step(self, direction, count=1):
        if direction not in PAD:
            raise Stuck("no pad direction \"%s\"" % direction)
        tile = self.at(self.frame + LOOK_AHEAD).lead_tile()  # where the last move came to rest
        number, tries = 1, 0
        while number <= count:
            outcome, left_at, fought = self._step_once(direction, tile, "step %s %d of %d" % (direction, number, count))
            if left_at is not None:
                if number < count:
                    self.stuck("step %d of %d left the map at frame %d" % (number, count, left_at))
                return
            came_to = self.at(self.frame + LOOK_AHEAD).lead_tile() if fought else outcome.lead_tile()
            # A battle can begin before the move, and fleeing one can put the lead back: the tile
            # is then pressed for again.
            if fought and came_to != next_tile(tile, direction) and tries < MOST_STEP_TRIES:
                tile, tries = came_to, tries + 1
                continue
            tile, number, tries = came_to, number + 1, 0

    def walk(self, x, y):
        """Steps by the shortest way to (x, y), round the encounter cells and the scripts' tiles
        where a way as short or a little longer exists, finding the way again after each battle
        (fleeing one can put the lead a tile back)."""
        goal = (x, y)
        outcome = self.at(self.frame + LOOK_AHEAD)
        level = Level.load(outcome.map_name())
        tile = outcome.lead_tile()
        while tile != goal:
            way = level.way(tile, goal)
            if way is None:
                self.stuck("no way from %s to %s" % (tile, goal))
            direction = direction_between(tile, way[1])
            outcome, left_at, fought = self._step_once(direction, tile,
                                                       "walk to %s, step %s from %s" % (goal, direction, tile))
            if left_at is not None:
                self.stuck("the walk to %s left the map at frame %d" % (goal, left_at))
            tile = self.at(self.frame + LOOK_AHEAD).lead_tile() if fought else outcome.lead_tile()

    def _step_once(self, direction, tile, what):
        """One press that moves the lead, and the battle it begins: the press's outcome, the frame
        the map was left for another screen (or None) and whether a battle was fought."""
        outcome = self._press(direction, tile)
        if outcome is None:
            self.stuck("%s: the lead stayed on %s" % (what, tile))
        pressed = self.frame
        self.frame = pressed + STEP_FRAMES
        self._count_step(outcome)
        for at, screen in outcome.screens_after(pressed):
            if screen == "BattleScene":
                self.frame = at
                print("  %s began a battle at frame %d" % (what, at), flush=True)
                self.fight(started=at)
                return outcome, None, True
            if screen != "MapScene":
                self.frame = at
                return outcome, at, False
        return outcome, None, False

    def _count_step(self, outcome):
        hunger = outcome.value("UserDefault.xml", "hunger")
        if self.meal_below is not None and hunger is not None and int(hunger) <= self.meal_below:
            self.comment = self.comment or "the bowl: hungry"
            self._meal()
            self.steps_since_meal = 0
            return
        if not self.meal_every:
            return
        self.steps_since_meal += 1
        if self.steps_since_meal >= self.meal_every:
            self.comment = self.comment or "the bowl: a meal on the way"
            self._meal()
            self.steps_since_meal = 0

    def _press(self, direction, tile):
        """Presses the pad at the current frame, or a little later while the last move ends; the
        outcome of the press that moved the lead (or changed the screen), else None."""
        x, y = PAD[direction]
        for delay in PRESS_DELAYS:
            pressed = self.frame + delay
            comment = self.comment
            self.add(pressed, "down %d %d" % (x, y))
            self.add(pressed + PRESS_FRAMES, "up %d %d" % (x, y))
            outcome = self.at(pressed + LOOK_AHEAD)
            left_map = any(screen != "MapScene" for _, screen in outcome.screens_after(pressed))
            if outcome.lead_tile() != tile or left_map:
                self.frame = pressed
                return outcome
            del self.inputs[-2:]
            self.comment = comment
        return None

    def eat(self, *words):
        if words == ("after", "fights"):
            self.eat_after_fights = True
        elif len(words) == 2 and words[0] == "below":
            self.meal_below = int(words[1])
        elif len(words) == 2 and words[0] == "every":
            self.meal_every = int(words[1])
            self.steps_since_meal = 0
        elif words:
            raise Stuck("eat takes nothing, \"after fights\", \"every N\" or \"below N\"")
        else:
            self._meal()

    def _meal(self):
        """Taps the bowl, and again a little later while a toast or a closing panel holds the map,
        until the hunger in the store shows the meal; with no rations left, the last tap stays."""
        for delay in MEAL_DELAYS:
            self.add(self.frame + delay, "tap %d %d" % BOWL)
            hunger = self.at(self.frame + delay + 10).value("UserDefault.xml", "hunger")
            if hunger == "100":
                break
            comment = self.inputs[-1][2]
            del self.inputs[-1]
            self.comment = comment
        else:
            print("  no meal at frame %d (no rations?)" % self.frame, flush=True)
            self.add(self.frame, "tap %d %d" % BOWL)
        self.frame += 30

    def flee(self, *words):
        if words == ("losses",):
            self.flee_losses = True
        else:
            self.flee_at = int(words[0]) if words else 150

    def autoskill(self):
        self.auto_skill = True

    def cast(self, member, pool, monster=None):
        self.casts.append((member, pool, monster))

    def _card_of(self, member, started):
        party = self.at(started).party()
        if member not in party:
            self.stuck("member %d is not in the party %s" % (member, party))
        slot = party.index(member)
        return 130 + 229 * (slot % 3), 285 if slot < 3 else 109

    def _cast(self, started, after, member, pool, monster):
        """Taps the member's skill card at the first frame from `after` on at which the pool holds
        `pool` or more (against `monster`, when given) and the battle takes the tap: a skill of
        the member's is logged soon after. The frame of the tap."""
        card = self._card_of(member, started)
        for _ in range(MOST_CAST_TRIES):
            outcome = self.at(started + LONGEST_BATTLE)
            ended = min([at for at, s in outcome.screens_after(started) if s != "BattleScene"] or [1 << 62])
            frames = [after] + [at for at, *_ in outcome.pools if after < at < ended]
            ready = [f for f in frames if f < ended and outcome.pool_at(f) is not None and
                     outcome.pool_at(f)[0] >= pool and (monster is None or outcome.pool_at(f)[1] == monster)]
            if not ready:
                self.stuck("the pool never held %d%s from frame %d to the battle's end at %d" %
                           (pool, " against monster %d" % monster if monster else "", after, ended))
            tap = ready[0] + 1
            without = self.at(tap + CAST_LANDS)
            self.comment = self.comment or "cast by hand: member %d at a pool of %d" % (member, pool)
            self.add(tap, "tap %d %d" % card)
            tapped = self.at(tap + CAST_LANDS)
            # While auto skill is on, the tap makes the member the one it casts for.
            chosen = without.auto_skill_member() != member and tapped.auto_skill_member() == member
            if chosen or tapped.skills_logged(member) > without.skills_logged(member):
                print("  member %d %s at frame %d (pool %d, monster %d)" %
                      ((member, "chosen for auto skill" if chosen else "cast", tap) + outcome.pool_at(ready[0])),
                      flush=True)
                return tap
            self.comment = self.inputs[-1][2]
            del self.inputs[-1]
            after = tap + CAST_RETRY
        self.stuck("member %d's card did not cast from frame %d on" % (member, after))

    def _battle_start(self):
        outcome = self.at(self.frame)
        if outcome.screen_at(self.frame) != "BattleScene":
            self.stuck("no battle runs at frame %d" % self.frame)
        return max(at for at, screen in outcome.trace if at <= self.frame and screen == "BattleScene")

    def fight(self, started=None):
        started = started if started is not None else self._battle_start()
        before = self.at(started)
        wins_before = before.battle_log.count("win")
        fallen_before = before.fallen()
        after = started
        if self.auto_skill:
            self.comment = self.comment or "auto skill on"
            self.add(started + AUTO_SKILL_AT, "tap %d %d" % AUTO_SKILL)
            self.auto_skill = False
            after = started + AUTO_SKILL_AT + 1  # a card tapped once it is on chooses the auto-skill member
        flee_at = started + (self.flee_at if self.flee_at is not None else FLEE_AFTER)
        can_flee = before.flee_shown(started)
        if self.flee_at is not None:
            if not can_flee:
                self.frame = started
                self.stuck("the battle begun at frame %d cannot be fled: it shows no Flee button" % started)
            self.comment = self.comment or "flee"
            self.add(flee_at, "tap %d %d" % FLEE)
            self.flee_at = None
        fled = flee_at < started + FLEE_AFTER
        for member, pool, monster in self.casts:
            after = self._cast(started, after, member, pool, monster) + 1
        self.casts = []
        fought = len(self.inputs)
        polled = started
        while polled + POLL < started + LONGEST_BATTLE:
            polled += POLL
            outcome = self.at(polled)
            after = [(at, s) for at, s in outcome.screens_after(started) if s != "BattleScene"]
            if after:
                back_at, screen = after[0]
                if screen != "MapScene":
                    self.frame = back_at
                    self.stuck("the battle ended in %s at frame %d" % (screen, back_at))
                self.frame = back_at + SPOILS_DELAY
                if outcome.battle_log.count("win") > wins_before:
                    self.comment = "won: the spoils, take all"
                    self.tap(*TAKE_ALL, wait=60)
                if self.eat_after_fights:
                    self.comment = "the bowl: blood and hunger back"
                    self._meal()
                    self.steps_since_meal = 0
                return
            if outcome.fallen() and not fallen_before:
                if self.flee_losses and not fled and can_flee:
                    # The same battle again from its start, fled at once.
                    print("  the party fell: the battle begun at frame %d is fled" % started, flush=True)
                    del self.inputs[fought:]
                    self.comment = "one the party loses: flee"
                    self.add(started + EARLY_FLEE, "tap %d %d" % FLEE)
                    fled, polled = True, started
                    continue
                self.frame = polled
                self.stuck("the party fell in the battle begun at frame %d" % started)
            if not fled and can_flee and polled >= flee_at:
                self.comment = "no end in sight: flee"
                self.add(polled, "tap %d %d" % FLEE)
                fled = True
        self.stuck("the battle begun at frame %d did not end" % started)

    def lose(self):
        started = self._battle_start()
        fallen_before = self.at(started).fallen()
        for polled in range(started + POLL, started + LONGEST_BATTLE, POLL):
            if self.at(polled).fallen() and not fallen_before:
                self.frame = polled + 2 * POLL
                self.comment = self.comment or "lost: tap to go on"
                self.tap(*GO_ON, wait=0)
                self.scene("HelloWorld", 900)
                return
        self.stuck("the battle begun at frame %d was not lost" % started)

    def _resting_tile(self, expected):
        """The tile the lead comes to rest on: the store has his tile only once he stands, so a
        read that is not the expected tile is read again, a little later each time, until two
        reads agree."""
        last = self.at(self.frame + LOOK_AHEAD).lead_tile()
        if last == expected:
            return last
        for later in REST_READS:
            tile = self.at(self.frame + LOOK_AHEAD + later).lead_tile()
            if tile == last:
                return tile
            last = tile
        return last

    def expect(self, what, *values):
        if what != "tile":
            raise Stuck("expect knows only \"tile\"")
        tile = self._resting_tile(tuple(values))
        if tile != tuple(values):
            self.stuck("the lead stands on %s, not %s" % (tile, tuple(values)))


def parse_plan(path):
    commands = []
    with open(path) as plan:
        for number, line in enumerate(plan, 1):
            text, _, comment = line.partition("#")
            words = text.split()
            if words:
                commands.append((number, words, comment.strip()))
    return commands


def run_command(pilot, words):
    name, args = words[0], words[1:]
    numbers = lambda: [int(a) for a in args]
    if name == "tap":
        pilot.tap(*numbers())
    elif name == "drag":
        pilot.drag(*numbers())
    elif name == "press":
        pilot.press(*numbers())
    elif name == "back":
        pilot.back(*numbers())
    elif name == "wait":
        pilot.wait(*numbers())
    elif name == "shot":
        pilot.shot()
    elif name == "scene":
        pilot.scene(args[0], *[int(a) for a in args[1:]])
    elif name == "step":
        pilot.step(args[0], *[int(a) for a in args[1:]])
    elif name in ("autoskill", "fight", "lose"):
        getattr(pilot, name)()
    elif name == "walk":
        pilot.walk(*numbers())
    elif name == "cast":
        pilot.cast(*numbers())
    elif name == "eat":
        pilot.eat(*args)
    elif name == "flee":
        pilot.flee(*args)
    elif name == "expect":
        pilot.expect(args[0], *[int(a) for a in args[1:]])
    else:
        raise Stuck("unknown command \"%s\"" % name)


def write_frames(folder, frames):
    path = os.path.join(folder, "flags")
    with open(path) as flags:
        text = flags.read()
    text, count = re.subn(r"--frames \d+", "--frames %d" % frames, text)
    if count == 0:
        text = text.rstrip("\n") + " --frames %d\n" % frames
    with open(path, "w") as flags:
        flags.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", help="a replay folder with plan.txt, flags and optionally start/")
    parser.add_argument("--host", default=os.path.join(ROOT, "build-test", "gravelight"))
    parser.add_argument("--pictures", help="where the picture of a stuck frame goes")
    options = parser.parse_args()
    host = Host(options.folder, options.host, options.pictures)
    pilot = Pilot(host)
    try:
        for number, words, comment in parse_plan(os.path.join(options.folder, "plan.txt")):
            pilot.comment = comment
            try:
                run_command(pilot, words)
            except (TypeError, ValueError) as error:
                raise Stuck("bad command (%s)" % error)
            except Stuck as stuck:
                raise Stuck("plan.txt:%d (%s): %s" % (number, " ".join(words), stuck))
            print("plan.txt:%d %-24s frame %d" % (number, " ".join(words), pilot.frame), flush=True)
    except Stuck as stuck:
        print("pilot: " + str(stuck), file=sys.stderr)
        with open(os.path.join(options.folder, "input.txt"), "w") as out:
            out.write(render(pilot.inputs))
        return 1
    finally:
        shutil.rmtree(host.work, ignore_errors=True)
    with open(os.path.join(options.folder, "input.txt"), "w") as out:
        out.write(render(pilot.inputs))
    write_frames(options.folder, pilot.frame)
    print("pilot: %d inputs to frame %d in %d runs" % (len(pilot.inputs), pilot.frame, host.runs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
