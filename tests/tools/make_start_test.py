#!/usr/bin/env python3
"""tools/replay/make_start.py over a small replay that ends 100 s after its clock."""

import filecmp
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TOOL = os.path.join(ROOT, "tools", "replay", "make_start.py")
LINK = os.path.join(ROOT, "tests", "fixtures", "make_start", "link")


def read(path):
    with open(path) as f:
        return f.read()


class MakeStartTest(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.TemporaryDirectory()
        self.next = os.path.join(self.work.name, "next")

    def tearDown(self):
        self.work.cleanup()

    def make(self, *args):
        return subprocess.run([sys.executable, TOOL, self.next, "--from", LINK] + list(args),
                              capture_output=True, text=True)

    def test_the_start_is_the_end_without_its_logs(self):
        self.assertEqual(self.make().returncode, 0)
        start = os.path.join(self.next, "start")
        self.assertEqual(sorted(os.listdir(start)), ["UserDefault.xml", "data0"])
        expected = os.path.join(LINK, "expected")
        self.assertTrue(filecmp.cmp(os.path.join(start, "UserDefault.xml"), os.path.join(expected, "UserDefault.xml"),
                                    shallow=False))

    def test_new_flags_take_the_seed_openid_and_the_end_clock_plus_the_wait(self):
        for args, clock in (([], 1400), (["--after", "0"], 1100), (["--after", "3600"], 4700), (["--clock", "5"], 5)):
            with self.subTest(args=args):
                self.assertEqual(self.make(*args).returncode, 0)
                self.assertEqual(read(os.path.join(self.next, "flags")),
                                 "--seed 7 --clock %d --openid fixture-player --frames 100\n" % clock)
                os.remove(os.path.join(self.next, "flags"))

    def test_existing_flags_keep_everything_but_the_clock(self):
        os.makedirs(self.next)
        flags = os.path.join(self.next, "flags")
        with open(flags, "w") as f:
            f.write("# The next link, a minute --clock 99 later.\n--seed 1 --clock 12 --openid p --frames 4242  # end\n")
        self.assertEqual(self.make("--after", "60").returncode, 0)
        self.assertEqual(read(flags),
                         "# The next link, a minute --clock 99 later.\n--seed 1 --clock 1160 --openid p --frames 4242  # end\n")

    def test_a_scratch_start_changes_only_the_values_given(self):
        made = self.make("--set", "RW_List=511_502", "--set", "automatic_people_id=506", "--entry", "WP_LV:2=10")
        self.assertEqual(made.returncode, 0, made.stderr)
        store = read(os.path.join(self.next, "start", "UserDefault.xml"))
        original = read(os.path.join(LINK, "expected", "UserDefault.xml"))
        self.assertEqual(store, original.replace('"RW_List"></', '"RW_List">511_502</')
                         .replace("0,0,3,0", "0,0,10,0").replace('value="502"', 'value="506"'))

    def test_a_key_or_entry_the_store_lacks_is_refused(self):
        for args in (["--set", "RW_Lists=1"], ["--entry", "WP_LV:4=1"], ["--entry", "automatic_people_id:0=1"]):
            with self.subTest(args=args):
                made = self.make(*args)
                self.assertNotEqual(made.returncode, 0)
                self.assertIn("make_start.py:", made.stderr)


if __name__ == "__main__":
    unittest.main()
