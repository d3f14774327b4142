#!/usr/bin/env python3
"""The refresh of a data directory from the shipped defaults (tools/appdata/refresh.py) on a small template and data
directory: shipped files follow the template, what the machine or its user changed, stored or removed stays."""
import hashlib
import pathlib
import subprocess
import sys
import tempfile
import unittest

TOOL = pathlib.Path(__file__).resolve().parents[2] / "tools" / "appdata" / "refresh.py"


class Refresh(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        root = pathlib.Path(self.dir.name)
        self.template = root / "AppData.template"
        self.data = root / "AppData"
        self.shipped({
            "Pictures.zip": "pictures 1",
            "Help.zip": "help 1",
            "MAC1.xml": "machine set 1",
            "Practical1.xml": "pattern 1",
            "EBY_DATA/Designs/Rose.vp3": "rose 1",
            "EBY_DATA/Designs/List3.xml": "designs: Rose",
            "Old/Dropped.zip": "dropped 1",
            "Old/Changed.zip": "changed 1",
        })
        (self.template / "Personal").mkdir()

    def tearDown(self):
        self.dir.cleanup()

    def shipped(self, files):
        for relative, text in files.items():
            path = self.template / relative
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)

    def drop(self, relative):
        (self.template / relative).unlink()

    def here(self, relative):
        path = self.data / relative
        return path.read_text() if path.exists() else None

    def write(self, relative, text):
        path = self.data / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def refresh(self):
        """Runs the tool as the build does; answers its console lines."""
        result = subprocess.run([sys.executable, str(TOOL), str(self.template), str(self.data)],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, "")
        return result.stdout.splitlines()

    def manifest(self):
        lines = (self.data / ".shipped.sha256").read_text().splitlines()
        return {line[66:]: line[:64] for line in lines}

    def test_a_missing_directory_is_made_as_shipped_with_its_manifest(self):
        self.assertEqual(self.refresh(), [f"{self.data}: made from the shipped defaults (8 files)"])
        self.assertEqual(self.here("EBY_DATA/Designs/Rose.vp3"), "rose 1")
        self.assertTrue((self.data / "Personal").is_dir())
        # The manifest's lines are those of sha256sum.
        self.assertEqual(self.manifest()["Help.zip"], hashlib.sha256(b"help 1").hexdigest())
        self.assertEqual(len(self.manifest()), 8)
        # Nothing changed: nothing to do, nothing said.
        self.assertEqual(self.refresh(), [])

    def test_shipped_files_follow_the_template_and_changed_ones_stay(self):
        self.refresh()
        # The machine ran: it changed its set, stored a design in the list, read in an import file, made its own.
        self.write("MAC1.xml", "machine set, the user's")
        self.write("EBY_DATA/Designs/List3.xml", "designs: Rose, Mine")
        self.write("EBY_DATA/Designs/Mine.vp3", "the user's design")
        (self.data / "Practical1.xml").unlink()
        self.write("ClassCatalog.oba", "archive")
        self.write("Old/Changed.zip", "changed here")
        # A pull changes the shipped data.
        self.shipped({"Pictures.zip": "pictures 2", "Help.zip": "help 2", "MAC1.xml": "machine set 2",
                      "Practical1.xml": "pattern 2", "EBY_DATA/Designs/List3.xml": "designs: Rose, Tulip",
                      "EBY_DATA/Designs/Tulip.vp3": "tulip 1", "Keys/KeyMap.xml": "keys 1"})
        self.drop("Old/Dropped.zip")
        self.drop("Old/Changed.zip")
        lines = self.refresh()

        # Unchanged here: replaced; new: added; dropped and unchanged here: removed, with its emptied folder.
        self.assertEqual(self.here("Pictures.zip"), "pictures 2")
        self.assertEqual(self.here("Help.zip"), "help 2")
        self.assertEqual(self.here("EBY_DATA/Designs/Tulip.vp3"), "tulip 1")
        self.assertEqual(self.here("Keys/KeyMap.xml"), "keys 1")
        self.assertIsNone(self.here("Old/Dropped.zip"))
        # Changed here: kept, each in one line; so is a dropped file changed here, whose folder stays.
        self.assertEqual(self.here("MAC1.xml"), "machine set, the user's")
        self.assertEqual(self.here("EBY_DATA/Designs/List3.xml"), "designs: Rose, Mine")
        self.assertEqual(self.here("Old/Changed.zip"), "changed here")
        # Removed here (the storage read it in): not copied again, and named as having a new version.
        self.assertIsNone(self.here("Practical1.xml"))
        # What the machine and its user wrote is untouched.
        self.assertEqual(self.here("EBY_DATA/Designs/Mine.vp3"), "the user's design")
        self.assertEqual(self.here("ClassCatalog.oba"), "archive")
        self.assertEqual(lines, [
            f"{self.data}: kept EBY_DATA/Designs/List3.xml, changed here; the shipped version is "
            f"{self.template}/EBY_DATA/Designs/List3.xml",
            f"{self.data}: kept MAC1.xml, changed here; the shipped version is {self.template}/MAC1.xml",
            f"{self.data}: kept Old/Changed.zip, changed here and no longer shipped",
            f"{self.data}: 1 shipped files removed here (read in by the storage, or deleted) changed in the "
            "template; not copied back: Practical1.xml",
            f"{self.data}: shipped files 2 added, 2 updated, 1 removed",
        ])
        # Each line comes once a change of the template: the next run says nothing and changes nothing.
        self.assertEqual(self.refresh(), [])
        self.assertEqual(self.here("MAC1.xml"), "machine set, the user's")
        self.assertIsNone(self.here("Practical1.xml"))
        self.assertNotIn("Old/Changed.zip", self.manifest())
        # The next change of a kept file's shipped version is said again; a kept file stays kept.
        self.shipped({"MAC1.xml": "machine set 3"})
        self.assertEqual(self.refresh(), [
            f"{self.data}: kept MAC1.xml, changed here; the shipped version is {self.template}/MAC1.xml"])
        self.assertEqual(self.here("MAC1.xml"), "machine set, the user's")

    def test_a_file_the_user_deleted_stays_deleted_until_copied_back(self):
        self.refresh()
        (self.data / "Help.zip").unlink()
        self.assertEqual(self.refresh(), [])
        self.assertIsNone(self.here("Help.zip"))
        # Copied back by hand from the template, it is shipped again and follows the template.
        (self.data / "Help.zip").write_text((self.template / "Help.zip").read_text())
        self.assertEqual(self.refresh(), [])
        self.shipped({"Help.zip": "help 2"})
        self.refresh()
        self.assertEqual(self.here("Help.zip"), "help 2")

    def test_a_directory_without_manifest_is_adopted(self):
        # An old directory, made and run on before there was a manifest: files as then shipped, some changed by
        # the machine, import files read in by the storage, a shipped file missing, the machine's own files.
        self.write("Pictures.zip", "pictures 0")
        self.write("Help.zip", "help 1")
        self.write("MAC1.xml", "machine set, the user's")
        self.write("EBY_DATA/Designs/List3.xml", "designs: Rose, Mine")
        self.write("ClassCatalog.oba", "archive")
        self.write("Personal/Mine.usd", "the user's stitch")
        lines = self.refresh()
        # Equal to the template: shipped; different: kept, one line each; missing import file at the top: read
        # in, not copied; any other missing file: copied.
        self.assertEqual(self.here("Help.zip"), "help 1")
        self.assertEqual(self.here("MAC1.xml"), "machine set, the user's")
        self.assertEqual(self.here("EBY_DATA/Designs/List3.xml"), "designs: Rose, Mine")
        self.assertIsNone(self.here("Practical1.xml"))
        self.assertEqual(self.here("EBY_DATA/Designs/Rose.vp3"), "rose 1")
        self.assertEqual(self.here("Old/Dropped.zip"), "dropped 1")
        self.assertEqual(self.here("Personal/Mine.usd"), "the user's stitch")
        self.assertEqual(self.here("ClassCatalog.oba"), "archive")
        # An archive at the top, which the program never writes, is as an older build shipped it: replaced, the
        # old copy moved beside the directory.
        self.assertEqual(self.here("Pictures.zip"), "pictures 1")
        adopted = self.data.parent / "AppData.adopted"
        self.assertEqual((adopted / "Pictures.zip").read_text(), "pictures 0")
        self.assertEqual(lines, [
            f"{self.data}: kept EBY_DATA/Designs/List3.xml, changed here; the shipped version is "
            f"{self.template}/EBY_DATA/Designs/List3.xml",
            f"{self.data}: kept MAC1.xml, changed here; the shipped version is {self.template}/MAC1.xml",
            f"{self.data}: 1 archives or screen resources (which the program never writes) were as an older "
            f"build shipped them: replaced, the old copies moved to {adopted}",
            f"{self.data}: shipped files 3 added (adopted: it had no manifest)",
        ])
        # From now on the adopted files follow the template like any shipped file, and kept ones stay kept.
        self.shipped({"Help.zip": "help 2", "Practical1.xml": "pattern 2", "Pictures.zip": "pictures 2"})
        self.drop("Old/Dropped.zip")
        self.refresh()
        self.assertEqual(self.here("Help.zip"), "help 2")
        self.assertEqual(self.here("Pictures.zip"), "pictures 2")
        self.assertIsNone(self.here("Practical1.xml"))
        self.assertIsNone(self.here("Old/Dropped.zip"))
        self.assertEqual(self.here("MAC1.xml"), "machine set, the user's")
        # With a manifest, an archive changed here is the user's: kept.
        self.write("Help.zip", "help, the user's")
        self.shipped({"Help.zip": "help 3"})
        self.assertEqual(self.refresh(), [
            f"{self.data}: kept Help.zip, changed here; the shipped version is {self.template}/Help.zip"])
        # A kept file copied back from the template by hand is shipped again.
        (self.data / "MAC1.xml").write_text("machine set 1")
        self.shipped({"MAC1.xml": "machine set 2"})
        self.assertEqual(self.refresh(), [f"{self.data}: shipped files 1 updated"])
        self.assertEqual(self.here("MAC1.xml"), "machine set 2")

    def test_a_directory_the_storage_never_ran_on_gets_its_import_files(self):
        self.data.mkdir()
        self.write("Help.zip", "help 1")
        self.refresh()
        self.assertEqual(self.here("Practical1.xml"), "pattern 1")
        self.assertEqual(self.here("MAC1.xml"), "machine set 1")

    def test_an_interrupted_refresh_is_finished_by_the_next(self):
        self.refresh()
        self.shipped({"Pictures.zip": "pictures 2"})
        # Stopped after the copy, before the manifest: the copy counts as shipped; a temporary left is removed.
        self.write("Pictures.zip", "pictures 2")
        self.write("Help.zip.refreshing", "help, half")
        self.assertEqual(self.refresh(), [])
        self.assertIsNone(self.here("Help.zip.refreshing"))
        self.assertEqual(self.manifest()["Pictures.zip"], hashlib.sha256(b"pictures 2").hexdigest())

    def test_what_cannot_be_refreshed_is_named_and_the_rest_refreshed(self):
        self.refresh()
        # Where the template now has a folder, the machine has a file of that name.
        self.write("Keys", "a file of the machine's")
        self.shipped({"Keys/KeyMap.xml": "keys 1", "Help.zip": "help 2"})
        lines = self.refresh()
        self.assertEqual(len(lines), 3, lines)
        self.assertTrue(lines[0].startswith(f"{self.data}: could not make the shipped folder Keys: "), lines)
        self.assertTrue(lines[1].startswith(f"{self.data}: could not refresh Keys/KeyMap.xml: "), lines)
        self.assertEqual(lines[2], f"{self.data}: shipped files 1 updated")
        self.assertEqual(self.here("Keys"), "a file of the machine's")
        self.assertEqual(self.here("Help.zip"), "help 2")
        # Once the way is free, the next run copies it.
        (self.data / "Keys").unlink()
        self.assertEqual(self.refresh(), [f"{self.data}: shipped files 1 added"])
        self.assertEqual(self.here("Keys/KeyMap.xml"), "keys 1")

    def test_a_manifest_line_naming_a_path_outside_the_directory_is_ignored(self):
        # The manifest lies in the data directory, which hosts and scripts may write: a line naming a file outside
        # it, with that file's hash, must not make the refresh remove it as a dropped shipped file.
        self.refresh()
        outside = self.data.parent / "Outside.txt"
        outside.write_text("not the machine's")
        digest = hashlib.sha256(b"not the machine's").hexdigest()
        with open(self.data / ".shipped.sha256", "a") as manifest:
            manifest.write(f"{digest}  ../Outside.txt\n{digest}  {outside}\n")
        self.refresh()
        self.assertEqual(outside.read_text(), "not the machine's")
        self.assertNotIn("../Outside.txt", self.manifest())

    def test_a_missing_template_is_an_error(self):
        result = subprocess.run([sys.executable, str(TOOL), str(self.template / "none"), str(self.data)],
                                capture_output=True, text=True)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("no such folder", result.stderr)
        self.assertFalse(self.data.exists())


if __name__ == "__main__":
    unittest.main()
