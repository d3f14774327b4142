#!/usr/bin/env python3
"""The inventory tool on small data directories, records and sources: it finds the gaps, accepts the listed ones, and fails on a stale or faulty exception."""
import pathlib
import subprocess
import sys
import tempfile
import struct
import unittest
import zipfile
import zlib

TOOL = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check" / "inventory"

USES = ("bound", "listened", "read", "asked", "published", "carried")


def png(width, height):
    """A white picture of that size, as the resource generator writes one."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\0" + b"\xff" * (3 * width) for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def record_line(ident, name, served="-", untaken=0, value="-", valued=None, **uses):
    fields = [str(ident), name] + [f"{use}={uses.get(use, '-')}" for use in USES]
    valued = (0 if value == "-" else 1) if valued is None else valued
    return "\t".join(fields + [f"served={served}", f"untaken={untaken}", f"valued={valued}", f"value={value}"])


class Fixture(unittest.TestCase):
    """A small data directory, resources folder, exceptions file and the machine's records, and the tool run on them."""

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.dir.name)
        self.data = self.root / "AppData"
        self.data.mkdir()
        self.lines = []
        self.exceptions = "# Accepted gaps\n\n## parameters\n"
        self.resources = self.root / "resources"
        self.resources.mkdir()
        self.picture_list = "# pictures\n"
        self.catalogue = "# catalogue\n"
        self.console = ["+++++++ Starting Application +++++++"]

    def tearDown(self):
        self.dir.cleanup()

    def script(self, archive, entry, commands):
        with zipfile.ZipFile(self.data / archive, "a") as zipped:
            zipped.writestr(entry, "<root><CCmdComposite><Commands>" + commands + "</Commands></CCmdComposite></root>")

    def picture(self, archive, name, width, height):
        with zipfile.ZipFile(self.data / archive, "a") as zipped:
            zipped.writestr(name, png(width, height))

    def run_tool(self, console=True):
        (self.root / "use.txt").write_text("# listing\n" + "\n".join(self.lines) + "\n")
        (self.root / "console.txt").write_text("\n".join(self.console) + "\n")
        (self.root / "exceptions.md").write_text(self.exceptions)
        (self.resources / "pictures.txt").write_text(self.picture_list)
        (self.resources / "catalogue.txt").write_text(self.catalogue)
        records = ["--record", f"parameters={self.root / 'use.txt'}"]
        if console:
            records += ["--record", f"pictures={self.root / 'console.txt'}"]
        done = subprocess.run([sys.executable, str(TOOL), "--data", str(self.data), *records, "--resources",
                               str(self.resources), "--exceptions", str(self.root / "exceptions.md"),
                               "--report", str(self.root / "report.txt")], capture_output=True, text=True)
        return done.returncode, done.stderr, (self.root / "report.txt").read_text()


class Inventory(Fixture):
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
                     "## fonts\n- FOO: a section the inventory has not\n"):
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


class InventoryOfPictures(Fixture):
    """The section "pictures" on a small data directory: a list of two pictures, a catalogue, a pattern."""

    def setUp(self):
        super().setUp()
        self.exceptions += "\n## pictures\n"
        self.picture_list = ("# pictures\ngraphics 24 24 ICONNEEDLENORMAL\ngraphics 40 28 ICONBREADCRUMBJEANS NORMAL\n"
                             "thumbnails 48 48 advisor_fabric_denim\n")
        self.catalogue = ('# catalogue\npicture ICONNEEDLE* subject=needle\n'
                          'picture "ICONBREADCRUMBJEANS NORMAL" subject=fabric-denim\n')
        self.picture("ui_graphics.zip", "ICONNEEDLENORMAL.png", 24, 24)
        self.picture("ui_graphics.zip", "ICONBREADCRUMBJEANS NORMAL.png", 40, 28)
        self.picture("ui_thumbnails.zip", "advisor_fabric_denim.png", 48, 48)
        self.picture("ui_graphics.zip", "advisor_technique_seam.png", 58, 52)
        self.picture("ui_language_german.zip", "advisor_technique_seam.png", 58, 52)
        (self.data / "SewStitchAdvisor1.xml").write_text(
            "<root><Advisor><Fabric><Image>advisor_fabric_denim</Image>"
            "<Technic><Image>language::advisor_technique_seam</Image></Technic></Fabric></Advisor></root>")
        (self.data / "Practical1.xml").write_text(
            "<root><ElementTreePacker ID=\"1\" VERSION=\"3\"><Patterns/></ElementTreePacker></root>")
        self.picture("ui_thumbnails.zip", "stitches_Practical1.png", 48, 48)

    def test_everyPictureDrawn_isNoGap_andTheReportSaysWhereEachIsNamed(self):
        code, errors, report = self.run_tool()
        self.assertEqual(code, 0, errors)
        self.assertIn("ICONBREADCRUMBJEANS NORMAL: pictures.txt:3, drawn in ui_graphics.zip", report)
        self.assertIn("advisor_fabric_denim: named by SewStitchAdvisor1.xml, drawn in ui_thumbnails.zip", report)
        self.assertIn("language::advisor_technique_seam: named by SewStitchAdvisor1.xml, drawn in ui_graphics.zip "
                      "and ui_language_german.zip", report)
        self.assertIn("stitches_Practical1: the pattern Practical1.xml, drawn from its stitches", report)

    def test_eachKindOfPictureGap_failsTheRun_withItsReason(self):
        def undrawn(member):
            def change():
                with zipfile.ZipFile(self.data / "ui_graphics.zip", "w") as zipped:
                    for name, size in (("ICONNEEDLENORMAL.png", (24, 24)),
                                       ("ICONBREADCRUMBJEANS NORMAL.png", (40, 28))):
                        if name != member:
                            zipped.writestr(name, png(*size))
            return change

        def listed(row):
            def change():
                self.picture_list += row + "\n"
            return change

        def asked():
            self.console.append("UICUtil/Warning/Default> CUIBitmapStreamFactory bitmap not found: BUTTONLOST")

        def configured():
            (self.data / "EbyStitchAdvisor1.xml").write_text("<root><Image>advisor_fabric_velvet</Image></root>")

        def german_only():
            (self.data / "EbyStitchAdvisor1.xml").write_text(
                "<root><Image>language::advisor_fabric_denim</Image></root>")

        def pattern():
            (self.data / "Quilt1.xml").write_text(
                "<root><ElementTreePacker ID=\"1\" VERSION=\"3\"><Patterns/></ElementTreePacker></root>")

        def catalogued(row):
            def change():
                self.catalogue += row + "\n"
            return change

        cases = [
            (undrawn("ICONNEEDLENORMAL.png"), "ICONNEEDLENORMAL: ui_graphics.zip does not hold it"),
            (listed("graphics 20 20 ICONNEEDLENORMAL"), "ICONNEEDLENORMAL: drawn 24 x 24, listed 20 x 20"),
            (listed("skins 20 20 ICONHOOPNORMAL"), "the archive \"skins\" is none of the screens'"),
            (asked, "BUTTONLOST: no archive holds it (a red cross shows)"),
            (configured, "advisor_fabric_velvet: no archive holds it"),
            (german_only, "language::advisor_fabric_denim: its words have no German picture in ui_language_german.zip"),
            (pattern, "stitches_Quilt1: its button shows no picture of its stitches"),
            (catalogued("picture ICONSPOOLNORMAL subject=spool"), "ICONSPOOLNORMAL: no screen lists it"),
            (catalogued("picture PANELSETUP* family=panel"), "PANELSETUP*: no listed picture begins so"),
        ]
        for change, gap in cases:
            with self.subTest(gap=gap):
                self.tearDown()
                self.setUp()
                change()
                code, errors, _ = self.run_tool()
                self.assertEqual(code, 1)
                self.assertIn(gap, errors)

    def test_withoutTheMachinesConsole_theScreensAsksAreUnknown_andThatIsAGap(self):
        code, errors, _ = self.run_tool(console=False)
        self.assertEqual(code, 1)
        self.assertIn("pictures: record: no console of the running machine was given", errors)

    def test_aPictureAskedForButAccepted_passes(self):
        self.console.append("CUIBitmapStreamFactory bitmap not found: ICONLATER")
        self.exceptions += "- ICONLATER: drawn once the screen that asks for it has its looks\n"
        code, errors, report = self.run_tool()
        self.assertEqual(code, 0, errors)
        self.assertIn("ok ICONLATER: a screen asked for it", report)


if __name__ == "__main__":
    unittest.main()
