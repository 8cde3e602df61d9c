#!/usr/bin/env python3
"""Makes a replay's start from where another replay ended.

make_start.py FOLDER --from REPLAY [--after SECONDS | --clock CLOCK] [--set KEY=VALUE ...]
    [--entry KEY:INDEX=VALUE ...]

FOLDER/start becomes REPLAY's expected/ without its logs/, as the next link of the campaign starts.
FOLDER/flags gets the clock REPLAY ended at plus SECONDS (default 300; its --frames at 30 a
second), or CLOCK; an existing flags file keeps its comments and other flags, a new one gets
REPLAY's seed and openid and --frames 100 (the pilot sets where the plan ends).

A scratch start for trying things out changes values of its "UserDefault.xml": --set gives a key
that is there a new value ("RW_List=511_502_306_518_517", "RW_16_DengJi=5"); --entry one entry of
a comma-separated list ("WP_Sum:70=5.000000" for five party places, "WP_LV:196=10").
"""

import argparse
import os
import re
import shutil
import sys
from xml.sax.saxutils import escape, quoteattr

FRAMES_A_SECOND = 30
STORE = "UserDefault.xml"


def flag_words(text):
    return [word for line in text.splitlines() for word in line.split("#", 1)[0].split()]


def flag_value(words, flag):
    return words[words.index(flag) + 1]


def end_clock(replay_flags):
    words = flag_words(replay_flags)
    return int(flag_value(words, "--clock")) + int(flag_value(words, "--frames")) // FRAMES_A_SECOND


def with_clock(flags, clock):
    """The flags' text with --clock set to CLOCK, every other word and comment kept."""
    lines = flags.splitlines(keepends=True)
    for i, line in enumerate(lines):
        flags_part, hash_, comment = line.partition("#")
        replaced, n = re.subn(r"(--clock\s+)-?\d+", r"\g<1>%d" % clock, flags_part, count=1)
        if n:
            lines[i] = replaced + hash_ + comment
            return "".join(lines)
    raise SystemExit("make_start.py: the flags give no --clock")


def new_flags(replay_flags, clock):
    words = flag_words(replay_flags)
    return "--seed %s --clock %d --openid %s --frames 100\n" % (flag_value(words, "--seed"), clock,
                                                                flag_value(words, "--openid"))


def read_value(text, key):
    match = re.search(r'<string name=%s>([^<]*)</string>' % re.escape(quoteattr(key)), text)
    if not match:
        raise SystemExit("make_start.py: %s holds no text %s" % (STORE, key))
    return match.group(1)


def set_value(text, key, value):
    """KEY's element with VALUE, of the type the store already gives it."""
    name = re.escape(quoteattr(key))
    text, n = re.subn(r'<string name=%s(?: />|>[^<]*</string>)' % name,
                      lambda _: '<string name=%s>%s</string>' % (quoteattr(key), escape(value)), text)
    if n:
        return text
    text, n = re.subn(r'<(int|long|float|boolean) name=%s value="[^"]*" />' % name,
                      lambda m: '<%s name=%s value=%s />' % (m.group(1), quoteattr(key), quoteattr(value)), text)
    if n:
        return text
    raise SystemExit("make_start.py: %s holds no %s" % (STORE, key))


def set_entry(text, key, index, value):
    entries = read_value(text, key).split(",")
    if not 0 <= index < len(entries):
        raise SystemExit("make_start.py: %s has %d entries, not %d" % (key, len(entries), index + 1))
    entries[index] = value
    return set_value(text, key, ",".join(entries))


def key_value(text):
    key, equals, value = text.partition("=")
    if not equals or not key:
        raise argparse.ArgumentTypeError("not KEY=VALUE: %s" % text)
    return key, value


def entry_value(text):
    key, value = key_value(text)
    key, colon, index = key.rpartition(":")
    if not colon or not index.isdigit():
        raise argparse.ArgumentTypeError("not KEY:INDEX=VALUE: %s" % text)
    return key, int(index), value


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--from", dest="replay", required=True, help="the replay folder whose end it starts from")
    clock = parser.add_mutually_exclusive_group()
    clock.add_argument("--after", type=int, default=300, help="seconds after the replay's end (default 300)")
    clock.add_argument("--clock", type=int)
    parser.add_argument("--set", type=key_value, action="append", default=[], metavar="KEY=VALUE")
    parser.add_argument("--entry", type=entry_value, action="append", default=[], metavar="KEY:INDEX=VALUE")
    args = parser.parse_args()

    expected = os.path.join(args.replay, "expected")
    if not os.path.isdir(expected):
        sys.exit("make_start.py: %s has no expected/ to start from" % args.replay)
    with open(os.path.join(args.replay, "flags")) as f:
        replay_flags = f.read()

    start = os.path.join(args.folder, "start")
    shutil.rmtree(start, ignore_errors=True)
    shutil.copytree(expected, start, ignore=lambda folder, names: ["logs"] if folder == expected else [])
    if args.set or args.entry:
        store = os.path.join(start, STORE)
        with open(store) as f:
            text = f.read()
        for key, value in args.set:
            text = set_value(text, key, value)
        for key, index, value in args.entry:
            text = set_entry(text, key, index, value)
        with open(store, "w") as f:
            f.write(text)

    at = args.clock if args.clock is not None else end_clock(replay_flags) + args.after
    flags = os.path.join(args.folder, "flags")
    if os.path.exists(flags):
        with open(flags) as f:
            text = with_clock(f.read(), at)
    else:
        text = new_flags(replay_flags, at)
    with open(flags, "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
