#!/usr/bin/env python3
"""The inventory tool on small data directories, records and sources: it finds the gaps, accepts the listed ones, and fails on a stale or faulty exception."""
import pathlib
import subprocess
import sys
import tempfile
import unittest
import zipfile

TOOL = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check" / "inventory"

USES = ("bound", "listened", "read", "asked", "published", "carried")


def record_line(ident, name, served="-", untaken=0, value="-", valued=None, **uses):
    fields = [str(ident), name] + [f"{use}={uses.get(use, '-')}" for use in USES]
    valued = (0 if value == "-" else 1) if valued is None else valued
    return "\t".join(fields + [f"served={served}", f"untaken={untaken}", f"valued={valued}", f"value={value}"])


class InventoryFixture(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.dir.name)
        self.data = self.root / "AppData"
        self.data.mkdir()
        self.lines = []
        self.exceptions = "# Accepted gaps\n\n## parameters\n"

    def tearDown(self):
        self.dir.cleanup()

    def script(self, archive, entry, commands):
        with zipfile.ZipFile(self.data / archive, "a") as zipped:
            zipped.writestr(entry, "<root><CCmdComposite><Commands>" + commands + "</Commands></CCmdComposite></root>")

    def run_tool(self, help_keys=""):
        (self.root / "use.txt").write_text("# listing\n" + "\n".join(self.lines) + "\n")
        (self.root / "help.txt").write_text("# <window>\t<page>\n" + help_keys)
        (self.root / "exceptions.md").write_text(self.exceptions)
        (self.root / "src").mkdir(exist_ok=True)
        done = subprocess.run([sys.executable, str(TOOL), "--data", str(self.data), "--record",
                               f"parameters={self.root / 'use.txt'}", "--record", f"help-pages={self.root / 'help.txt'}",
                               "--sources", str(self.root / "src"), "--exceptions", str(self.root / "exceptions.md"),
                               "--report", str(self.root / "report.txt")], capture_output=True, text=True)
        return done.returncode, done.stderr, (self.root / "report.txt").read_text()


class Inventory(InventoryFixture):
    def test_aParameterBoundWithOwnerAndValue_isNoGap_andUnusedOnesAreNotListed(self):
        self.lines = [record_line(15, "SEW_THREAD_TENSION_OFFSET", served="SWC", value="0.00", bound="UIM"),
                      record_line(16, "EBY_THREAD_TENSION_OFFSET")]
        code, errors, report = self.run_tool()
        self.assertEqual(code, 0, errors)
        self.assertIn("15 SEW_THREAD_TENSION_OFFSET: bound by UIM; owners SWC; value 0.00", report)
        self.assertNotIn("EBY_THREAD_TENSION_OFFSET", report)

    def test_eachKindOfGap_failsTheRun_withItsReason(self):
        cases = [
            (record_line(403, "VXK_TIE_UP_STITCHES_ENABLED", bound="UIM"), "no component owns or publishes it"),
            (record_line(157, "VXK_ACTUAL_MAX_SPEED", asked="UIM", published="USC", value="800"),
             "asked for, but no owner serves its changes"),
            (record_line(58, "SEW_SECURING_STITCH_MODE", read="SWC", served="SWC", untaken=1, value="1"),
             "a change request found no owner"),
            (record_line(307, "SEW_SPEED_LIMIT", listened="USC", served="USC"), "no value at start"),
        ]
        for line, gap in cases:
            with self.subTest(gap=gap):
                self.lines = [line]
                code, errors, _ = self.run_tool()
                self.assertEqual(code, 1)
                self.assertIn(gap, errors)

    def test_aParameterTheCombinationCarries_isOwned_andNeedsNoValueAtStart(self):
        self.lines = [record_line(12, "SEW_BALANCE_X", bound="UIM", served="SWC", carried="SWC"),
                      record_line(26, "SEW_PATTERN_REPEAT_REMAINDER", bound="UIM", carried="SWC")]
        code, errors, report = self.run_tool()
        self.assertEqual(code, 0, errors)
        self.assertIn("12 SEW_BALANCE_X: bound by UIM; owners SWC; carried in the combination by SWC; value none", report)
        self.assertIn("26 SEW_PATTERN_REPEAT_REMAINDER: bound by UIM; owners none; carried", report)

    def test_aValueTheParameterHadBefore_countsAsItsValue(self):
        self.lines = [record_line(102, "ZRG_SHOTMODE_IS_ENABLED", bound="UIM", served="ASL", valued=1)]
        code, errors, report = self.run_tool()
        self.assertEqual(code, 0, errors)
        self.assertIn("value none now, one before", report)

    def test_anAcceptedGap_passes_butAnAcceptanceWithoutItsGapFails(self):
        self.lines = [record_line(141, "SRC_FOOT_CONTROL_POSITION", bound="UIM")]
        self.exceptions += "\n- 141 `SRC_FOOT_CONTROL_POSITION`: a host publishes it during the production test\n"
        code, errors, report = self.run_tool()
        self.assertEqual(code, 0, errors)
        self.assertIn("ok 141 SRC_FOOT_CONTROL_POSITION", report)

        self.lines = [record_line(141, "SRC_FOOT_CONTROL_POSITION", bound="UIM", published="PFE", value="0")]
        code, errors, _ = self.run_tool()
        self.assertEqual(code, 1)
        self.assertIn("141 is accepted", errors)

    def test_exceptionsWithoutAReason_orOutsideASection_areFaults(self):
        self.lines = []
        for text in ("# Accepted\n\n- 141 `X`: outside a section\n", "## parameters\n- 141 `X`\n",
                     "## pictures\n- FOO: a section the inventory has not\n"):
            with self.subTest(text=text):
                self.exceptions = text
                code, errors, _ = self.run_tool()
                self.assertEqual(code, 1)
                self.assertTrue(errors)

    def test_aScriptThatPublishesAResult_ownsIt_andNeedsNoValueAtStart_whileAScriptsRequestNeedsAServer(self):
        self.script("servicescripts.zip", "Measure.xml",
                    '<Element v="CCmdPARParameterChanged"><ParamName>SRC_VALUE</ParamName></Element>'
                    '<Element v="CCmdPARChangeParameter"><ParamName>SRC_TTA_LOWER_TENSION_STEPS</ParamName></Element>')
        self.lines = [record_line(175, "SRC_VALUE", bound="UIM"), record_line(427, "SRC_TTA_LOWER_TENSION_STEPS")]
        code, errors, report = self.run_tool()
        self.assertEqual(code, 1)
        self.assertIn("published by the script servicescripts.zip|Measure.xml", report)
        self.assertNotIn("175 SRC_VALUE", errors)
        self.assertIn("427 SRC_TTA_LOWER_TENSION_STEPS: no component owns or publishes it", errors)

    def test_aScriptNamingNoParameter_isAGap(self):
        self.script("startupscripts.zip", "Typo.xml",
                    '<Element v="CCmdPARParameterToVariable"><ParamName>SEW_NO_SUCH</ParamName></Element>')
        self.lines = []
        code, errors, _ = self.run_tool()
        self.assertEqual(code, 1)
        self.assertIn("SEW_NO_SUCH: no parameter of that name", errors)

    def test_theSetThatHoldsAParameter_isNamedInTheReport(self):
        (self.data / "SWC1.xml").write_text(
            '<root><SWC ID="1" VERSION="0"><ParameterSet ID="0" VERSION="0"><Content>'
            '<Element v="Parameter"><ID>15</ID><Def>0.0</Def></Element></Content></ParameterSet></SWC></root>')
        self.lines = [record_line(15, "SEW_THREAD_TENSION_OFFSET", served="SWC", value="0.00", bound="UIM")]
        code, errors, report = self.run_tool()
        self.assertEqual(code, 0, errors)
        self.assertIn("in the set SWC (SWC1.xml) at 0.0", report)


def page(title, text, links=()):
    """A help page as the archives hold it, with links to `links`."""
    linked = "".join(f'<p><a href="{target}">more</a></p>' for target in links)
    return f"<html><body><b>{title}</b><p>{text}</p>{linked}</body></html>"


class HelpPagesInventory(InventoryFixture):
    def setUp(self):
        super().setUp()
        self.exceptions += "\n## help-pages\n"
        self.pages = {"ui_language_english.zip": {}, "ui_language_german.zip": {}}

    def give(self, entry, english, german):
        self.pages["ui_language_english.zip"][entry] = english
        self.pages["ui_language_german.zip"][entry] = german

    def source(self, name, text):
        (self.root / "src" / "UIM43").mkdir(parents=True, exist_ok=True)
        (self.root / "src" / "UIM43" / name).write_text(text)

    def run_tool(self, help_keys=""):
        for archive, entries in self.pages.items():
            with zipfile.ZipFile(self.data / archive, "w") as zipped:
                for entry, text in entries.items():
                    zipped.writestr(entry, text.encode("latin-1"))
        return super().run_tool(help_keys)

    def test_aKeyAWindowNames_andNamesTheSourcesGive_withPagesInBothLanguages_areNoGap(self):
        self.give("w4744.htm", page("Width and length", "Turn the knob."), page("Breite und L&auml;nge", "Drehen."))
        self.give("m30.htm", page("Replace", "Replace the designs?"), page("Ersetzen", "Die Motive ersetzen?"))
        self.give("sewing.htm", page("Sewing", "Step 1."), page("N&auml;hen", "Schritt 1."))
        self.give("w4981.htm", page("Hoop", "The hoop."), page("Rahmen", "Der Rahmen."))
        self.source("Screen.cpp", 'constexpr const char* kAsk = "htm://m30.htm";\nhelp("sewing.htm");\n')
        (self.data / "Hoops1.xml").write_text("<root><Hoop><HelpText>w4981</HelpText></Hoop></root>")
        self.give("advisor_needle.htm", page("Needle", "Use a new needle."), page("Nadel", "Neue Nadel."))
        (self.data / "Advisor1.xml").write_text('<root><A><Element v="Parameter"><ID>539</ID>'
                                                "<Def>advisor_needle.htm</Def></Element></A></root>")
        code, errors, report = self.run_tool("sewing\tw4744\n")
        self.assertEqual(code, 0, errors)
        self.assertIn("w4744.htm: named by the sewing window; English \"Width and length\", German \"Breite und L\u00e4nge\"",
                      report)
        self.assertIn("m30.htm: named by UIM43/Screen.cpp", report)
        self.assertIn("w4981.htm: named by Hoops1.xml", report)
        self.assertIn("advisor_needle.htm: named by Advisor1.xml", report)

    def test_eachKindOfGap_failsTheRun_withItsReason(self):
        cases = [
            ({}, "w0269.htm: no page in English; no page in German"),
            ({"w0269.htm": (page("Menu", "Opens the menu."), None)}, "w0269.htm: no page in German"),
            ({"w0269.htm": (page("Menu", "Opens."), page("Menu", "Opens."))}, "the German page is the English one"),
            ({"w0269.htm": ("<html><body></body></html>", page("Men&uuml;", "&Ouml;ffnet."))},
             "the English page shows no text"),
            ({"w0269.htm": (page("Menu", "Opens.", ["w0270.htm"]), page("Men&uuml;", "&Ouml;ffnet."))},
             "w0270.htm: no page in English; no page in German"),
            ({"w0269.htm": (page("Menu", "Opens.", ["w0270"]), page("Men&uuml;", "&Ouml;ffnet.", ["w0270"])),
              "w0270.htm": (page("Back", "Back."), None)},
             "the German page's link to w0270 leads to no page"),
        ]
        for given, gap in cases:
            with self.subTest(gap=gap):
                self.pages = {"ui_language_english.zip": {}, "ui_language_german.zip": {}}
                for entry, (english, german) in given.items():
                    self.pages["ui_language_english.zip"][entry] = english
                    if german is not None:
                        self.pages["ui_language_german.zip"][entry] = german
                code, errors, _ = self.run_tool("sewing\tw0269\n")
                self.assertEqual(code, 1)
                self.assertIn(gap, errors)

    def test_aGapTheExceptionsAccept_passes(self):
        self.source("Screen.cpp", 'button(0, 0, "w4981");\n')
        self.exceptions += "- w4981.htm: the widget of a machine of the family that this one is not\n"
        code, errors, report = self.run_tool()
        self.assertEqual(code, 0, errors)
        self.assertIn("ok w4981.htm: named by UIM43/Screen.cpp", report)

    def test_withoutTheWindowsListing_theSectionFails(self):
        (self.root / "src").mkdir(exist_ok=True)
        (self.root / "use.txt").write_text("# listing\n")
        (self.root / "exceptions.md").write_text(self.exceptions)
        done = subprocess.run([sys.executable, str(TOOL), "--data", str(self.data), "--record",
                               f"parameters={self.root / 'use.txt'}", "--sources", str(self.root / "src"),
                               "--exceptions", str(self.root / "exceptions.md")], capture_output=True, text=True)
        self.assertEqual(done.returncode, 1)
        self.assertIn("no listing of the windows' help pages was given", done.stderr)


if __name__ == "__main__":
    unittest.main()
