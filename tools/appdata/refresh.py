#!/usr/bin/env python3
"""Brings a live data directory up to date with the shipped defaults, keeping what the machine or its user wrote.

Usage: refresh.py TEMPLATE DATA      (the build runs it as TEMPLATE=build/AppData.template DATA=build/AppData)

DATA keeps a manifest, DATA/.shipped.sha256 (the lines of `sha256sum`: hash, two blanks, the path relative to
DATA), of the shipped version of every file last offered from TEMPLATE. For each file of TEMPLATE:

- the same in DATA as in TEMPLATE: nothing to do (the manifest takes the template's hash);
- absent from DATA and never shipped (not in the manifest): copied;
- in DATA as last shipped (its hash is the manifest's) and the template changed: replaced;
- changed in DATA (its hash differs from the manifest's): kept, with one line on the console when the shipped
  version changed; the manifest takes the new hash, so the line comes once a change of the template;
- in the manifest but absent from DATA: the machine or its user removed it (the storage deletes the import files
  "<class><id>.xml" once it has read them into its archives): it stays away, and a changed shipped version is
  named on the console. Copying it from TEMPLATE by hand brings it back.

A file in the manifest that TEMPLATE no longer has is removed when DATA still has it as shipped, else kept (one
line); its folder goes too when that leaves it empty and TEMPLATE has no such folder. Files that are in neither
TEMPLATE nor the manifest are the machine's and the user's (archives, EEPROM, stored designs, personal files):
untouched.

A DATA without manifest (made before there was one) is adopted: a file equal to the template's counts as shipped,
a different one is kept (one line), but for the archives and screen resources at the top ("*.zip", "ui_*"): the
program only reads them (it stores objects of an archive's class as loose files beside it) and its scripts and hosts
may not write them (app/CBootstrap.cpp, kProgramData), so a different one is the copy an older build shipped; it is
replaced, and the old copy is moved to DATA.adopted/ (one line for all). Where the storage has already run on DATA
(its class catalog archive is there), a missing import file at the top of DATA counts as read in and removed, and
is not copied again, because the storage would read it in again over what the machine stored since; any other
missing file is copied.

Replacements go through a temporary file and a rename, and the manifest is written last the same way, so an
interrupted run leaves DATA usable and the next run finishes the work.
"""
import hashlib
import os
import pathlib
import re
import shutil
import sys

MANIFEST = ".shipped.sha256"
# The storage's import files, which it deletes once it has read them into its archives (docs/storage.md).
IMPORT_FILE = re.compile(r"[^/]+\.xml")
# The program's own data that it only reads, at the top of DATA (app/CBootstrap.cpp, kProgramData, less the import
# files and the emulator network, which a user may edit, docs/running.md).
READ_ONLY = re.compile(r"[^/]+\.zip|ui_[^/]*")
# Files that the storage writes at its first start: DATA has been run on when one of them is there.
STORAGE_RAN = ("ClassCatalog.oba", "ClassCatalogSource.xml")


def file_hash(path):
    digest = hashlib.sha256()
    with open(path, "rb") as source:
        for block in iter(lambda: source.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def tree(root):
    """The relative paths of the files below `root` and those of its folders (forward slashes)."""
    files, folders = {}, set()
    for folder, subfolders, names in os.walk(root):
        relative = pathlib.Path(folder).relative_to(root).as_posix()
        prefix = "" if relative == "." else relative + "/"
        folders.update(prefix + name for name in subfolders)
        for name in names:
            files[prefix + name] = pathlib.Path(folder) / name
    return files, folders


def read_manifest(path):
    """The manifest's entries; a line that names no plain path inside DATA (absolute, "..", empty parts) is left
    out: the manifest lies in the data directory, which hosts and scripts may write, and its paths are removed."""
    entries = {}
    for line in path.read_text(encoding="utf-8", errors="replace").splitlines():
        if len(line) > 66 and line[64:66] == "  ":
            relative = line[66:]
            parts = relative.split("/")
            if relative.startswith("/") or "\\" in relative or any(part in ("", ".", "..") for part in parts):
                continue
            entries[relative] = line[:64]
    return entries


def write_atomically(target, write):
    temporary = target.with_name(target.name + ".refreshing")
    try:
        write(temporary)
        os.replace(temporary, target)
    finally:
        if temporary.exists():
            temporary.unlink()


def copy_in(source, target):
    target.parent.mkdir(parents=True, exist_ok=True)
    write_atomically(target, lambda temporary: shutil.copy2(source, temporary))


def hash_in_data(path):
    """The hash of a file of DATA, None when it is absent, "" when something else than a file is there."""
    if not os.path.lexists(path):
        return None
    return file_hash(path) if path.is_file() and not path.is_symlink() else ""


def refresh_file(source, target, shipped, last, read_in, backup):
    """Brings one shipped file of DATA up to date; answers what it found or did (None: nothing to do).

    `read_in`: a missing file counts as read in by the storage; `backup`: where a different file goes before it
    is replaced (adopting an archive the program never writes), else None."""
    leftover = target.with_name(target.name + ".refreshing")
    if leftover.is_file():
        leftover.unlink()
    here = hash_in_data(target)
    if here == shipped:
        return None
    if here is None:
        if last is None and not read_in:
            copy_in(source, target)
            return "added"
        return "gone here" if last is not None and last != shipped else None
    if here == last:
        copy_in(source, target)
        return "updated"
    if backup:
        backup.parent.mkdir(parents=True, exist_ok=True)
        shutil.move(target, backup)
        copy_in(source, target)
        return "adopted"
    return "changed here" if last != shipped else None


def refresh(template, data, say=print):
    """Refreshes `data` from `template`; answers the counts of what it did ("added", "updated", ...)."""
    template, data = pathlib.Path(template), pathlib.Path(data)
    if not template.is_dir():
        raise SystemExit(f"{template}: no such folder (the build lays it out)")
    fresh = not data.exists()
    data.mkdir(parents=True, exist_ok=True)
    manifest_path = data / MANIFEST
    adopting = not manifest_path.exists()
    manifest = {} if adopting else read_manifest(manifest_path)
    storage_ran = any((data / name).exists() for name in STORAGE_RAN)
    shipped_files, shipped_folders = tree(template)
    counts = dict.fromkeys(("added", "updated", "removed", "kept", "not restored", "adopted"), 0)
    backup = data.parent / (data.name + ".adopted")
    absent_changed = []
    new_manifest = {}

    for folder in sorted(shipped_folders):
        try:
            (data / folder).mkdir(parents=True, exist_ok=True)
        except OSError as error:
            say(f"{data}: could not make the shipped folder {folder}: {error}")
    for relative, source in sorted(shipped_files.items()):
        shipped = file_hash(source)
        last = manifest.get(relative)
        new_manifest[relative] = shipped
        try:
            what = refresh_file(source, data / relative, shipped, last,
                                adopting and storage_ran and IMPORT_FILE.fullmatch(relative),
                                adopting and READ_ONLY.fullmatch(relative) and backup / relative)
        except OSError as error:
            # Left as it was, to be tried again at the next run; the machine starts all the same.
            say(f"{data}: could not refresh {relative}: {error}")
            what = None
            if last is None:
                del new_manifest[relative]
            else:
                new_manifest[relative] = last
        if what in counts:
            counts[what] += 1
        elif what == "gone here":
            absent_changed.append(relative)
        elif what == "changed here":
            counts["kept"] += 1
            say(f"{data}: kept {relative}, changed here; the shipped version is {source}")

    for relative, last in sorted(manifest.items()):
        if relative in shipped_files:
            continue
        target = data / relative
        here = hash_in_data(target)
        if here == last:
            try:
                target.unlink()
            except OSError as error:
                say(f"{data}: could not remove {relative}, no longer shipped: {error}")
                new_manifest[relative] = last
                continue
            counts["removed"] += 1
            folder = target.parent
            while folder != data and folder.relative_to(data).as_posix() not in shipped_folders:
                try:
                    folder.rmdir()
                except OSError:
                    break
                folder = folder.parent
        elif here is not None:
            counts["kept"] += 1
            say(f"{data}: kept {relative}, changed here and no longer shipped")

    if absent_changed:
        counts["not restored"] = len(absent_changed)
        named = ", ".join(absent_changed[:3]) + (", ..." if len(absent_changed) > 3 else "")
        say(f"{data}: {len(absent_changed)} shipped files removed here (read in by the storage, or deleted) changed "
            f"in the template; not copied back: {named}")
    if counts["adopted"]:
        say(f"{data}: {counts['adopted']} archives or screen resources (which the program never writes) were as an "
            f"older build shipped them: replaced, the old copies moved to {backup}")
    write_atomically(manifest_path, lambda temporary: temporary.write_text(
        "".join(f"{digest}  {relative}\n" for relative, digest in sorted(new_manifest.items())), encoding="utf-8"))
    done = [f"{counts[what]} {what}" for what in ("added", "updated", "removed") if counts[what]]
    if fresh:
        say(f"{data}: made from the shipped defaults ({counts['added']} files)")
    elif done:
        say(f"{data}: shipped files {', '.join(done)}" + (" (adopted: it had no manifest)" if adopting else ""))
    return counts


def main(arguments):
    if len(arguments) != 2:
        raise SystemExit(__doc__.split("\n\n")[1])
    refresh(arguments[0], arguments[1])


if __name__ == "__main__":
    main(sys.argv[1:])
