#!/usr/bin/env python3
"""Tests of the layering check and the link-circle check on small fixture trees."""
import pathlib
import subprocess
import sys
import unittest

HERE = pathlib.Path(__file__).resolve().parent
CHECKS = HERE.parents[1] / "tools" / "check"
FIXTURES = HERE / "fixtures"


def run(script: str, fixture: str):
    result = subprocess.run(
        [sys.executable, str(CHECKS / script), str(FIXTURES / fixture)], capture_output=True, text=True
    )
    return result.returncode, result.stdout


class LayeringCheck(unittest.TestCase):
    def test_a_sound_tree_passes(self):
        self.assertEqual(run("check_layering.py", "good"), (0, ""))

    def test_each_fault_fails_with_its_line(self):
        cases = [
            ("wrong_direction", "src/BTI/CByteArray.h: includes TCSI/Trace.h of the higher layer trace"),
            ("sdl_outside_window", "src/SWC/CSewingMGR.cpp: includes SDL2/SDL.h; SDL belongs to the window port only"),
            ("missing_folder", "src/CMakeLists.txt: component CMD names the missing folder CMD"),
            ("platform_includes_src", "platform/oxf/OMReactive.h: platform/ includes TCSI/Trace.h from src/"),
            ("private_header", "src/TCSI/Trace.h: includes SWC/internal/CStep.h, private to SWC"),
            ("implementation_include", "src/VFM/CFeed.cpp: includes SWC/CSewingMGR.h, an implementation of SWC"),
            ("unused_component", "src/TCSI/Trace.h: includes BTI/CByteArray.h, but TCSI does not use BTI"),
        ]
        for fixture, line in cases:
            with self.subTest(fixture=fixture):
                code, output = run("check_layering.py", fixture)
                self.assertEqual(code, 1)
                self.assertIn(line, output)


class LinkCycleCheck(unittest.TestCase):
    def test_libraries_along_layers_pass(self):
        self.assertEqual(run("check_link_cycles.py", "link_layers"), (0, ""))

    def test_libraries_that_link_each_other_fail(self):
        code, output = run("check_link_cycles.py", "link_circle")
        self.assertEqual(code, 1)
        self.assertIn("libraries that link one another in a circle: vxk_frame vxk_serial", output)


if __name__ == "__main__":
    unittest.main()
