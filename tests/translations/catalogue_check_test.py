#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The catalogue check finds each fault of a small catalogue and nothing else."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import catalogue_check  # noqa: E402

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")
FAULTS = os.path.join(FIXTURES, "faults.ts")


class CatalogueCheck(unittest.TestCase):
    def test_each_fault_is_named_and_sound_entries_pass(self):
        problems = catalogue_check.problems_of(FAULTS)
        cases = [
            ("“unfinished”", "unfinished"),
            ("“missing %1”", "placeholders [] where the source has ['%1']"),
            ("“extra tag”", "tags ['/b', 'b'] where the source has []"),
            ("“plural %n”", "placeholders [] where the source has ['%n']"),
            ("“&Open”", "0 & accelerators where the source has 1"),
            ("“gone”", "vanished"),
        ]
        for source, fault in cases:
            with self.subTest(source=source):
                self.assertTrue(any(source in p and fault in p for p in problems), problems)
        # One problem each: the sound entries (a placeholder, an accelerator, a literal && and
        # %L1, a plural whose form for one says the number in words) pass.
        self.assertEqual(len(problems), len(cases), problems)

    def test_a_language_still_to_translate_may_leave_entries_unfinished(self):
        saved = set(catalogue_check.STILL_TO_TRANSLATE)
        try:
            catalogue_check.STILL_TO_TRANSLATE.add("eo")
            problems = catalogue_check.problems_of(FAULTS)
            self.assertFalse(any("“unfinished”" in p for p in problems), problems)
            self.assertTrue(any("“missing %1”" in p for p in problems), problems)
            # A catalogue edited by hand must be finished whatever its language.
            problems = catalogue_check.problems_of(FAULTS, finished=True)
            self.assertTrue(any("“unfinished”: unfinished" in p for p in problems), problems)
        finally:
            catalogue_check.STILL_TO_TRANSLATE.clear()
            catalogue_check.STILL_TO_TRANSLATE.update(saved)

    @unittest.skipUnless(os.environ.get("LUPDATE"), "LUPDATE names no lupdate")
    def test_a_catalogue_behind_the_code_is_named(self):
        problems = catalogue_check.staleness_of(os.path.join(FIXTURES, "stale.ts"),
                                                os.environ["LUPDATE"],
                                                [os.path.join(FIXTURES, "code")])
        self.assertEqual(len(problems), 2, problems)
        self.assertIn("“in the code”: in the code but not in the catalogue", problems[0])
        self.assertIn("“was in the code”: no longer in the code", problems[1])


if __name__ == "__main__":
    unittest.main()
