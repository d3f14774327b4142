#!/usr/bin/env python3
"""Finds the sources that cannot share a unity batch with the others.

Usage: unity_apart.py LIST ROOT   (LIST: lines "<target>\\t<source>";
                                   ROOT: the repository)

A unity build compiles several sources of a target as one translation unit,
so a file-local name (a constant, a helper function or a type in an
anonymous namespace, such as each component's `kSource`) clashes with the
same name defined by another source of the batch, or declared by a header
that another source of the batch includes. Reads the names each source and
each header below ROOT defines at file scope (at the start of a line:
sources are formatted without namespace indentation, and a macro call such
as MMU_PLAIN_EVENT(evName, ...) defines its first argument) and prints, one
a line as "<target>\\t<source>", every source whose names meet those of an
earlier source of its target or of a header, or whose classes use a class
of its anonymous namespace (see mixes_linkage); the build compiles those on
their own. A name that is only declared twice (an overload, a forward
declaration, a function a header declares) costs a source its batch, never
a build.
"""
import pathlib
import re
import sys

TEMPLATE_HEAD = re.compile(r"^template\s*<")
UNSCOPED_ENUM = re.compile(r"^enum(?!\s+(?:class|struct)\b)[^;]*$")
ENUMERATOR = re.compile(r"^\s+([A-Za-z_]\w*)\s*(?:=|,|$)")
SKIPPED_STARTS = re.compile(
    r"^(namespace|using\s+namespace|extern|template|friend|return|public|private|protected|"
    r"static_assert|typedef\s+struct)\b")
TYPE = re.compile(r"^(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)")
DECLARATION_END = re.compile(r"[(={\[;]")
LAST_NAME = re.compile(r"(::\s*~?|~)?\b([A-Za-z_]\w*)\s*$")
MACRO_LIKE = re.compile(r"^[A-Z0-9_]+$")
# A macro call that defines its first argument: MMU_PLAIN_EVENT(evName, id, 8).
MACRO_CALL = re.compile(r"^([A-Z][A-Z0-9_]*)\(\s*([A-Za-z_]\w*)\s*[,)]")
# Test and benchmark macros name a suite or a function that is not file-local.
TEST_MACROS = re.compile(r"^(TEST|TYPED_TEST|INSTANTIATE_|GTEST_|BENCHMARK|REGISTER_TYPED_TEST)")
FIXTURE_TEST = re.compile(r"^(TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\(\s*([A-Za-z_]\w*)")
HEADER_SUFFIXES = (".h", ".hpp", ".hh")
ANONYMOUS_OPEN = re.compile(r"^namespace\s*\{")
ANONYMOUS_CLOSE = re.compile(r"^\}\s*//\s*namespace\s*$")
NOT_NAMES = {"operator", "const", "noexcept", "override", "final", "main"}


def after_template_head(line: str):
    """What follows "template <...>" on its line."""
    depth = 0
    for index, char in enumerate(line):
        if char == "<":
            depth += 1
        elif char == ">":
            depth -= 1
            if depth == 0:
                return line[index + 1 :].lstrip()
    return ""


def declared_name(line: str):
    """The name a line at file scope defines or declares, or None."""
    if not line or not (line[0].isalpha() or line[0] == "_"):
        return None
    if TEMPLATE_HEAD.match(line):
        line = after_template_head(line)  # template <typename T> T* make()
    if SKIPPED_STARTS.match(line):
        return None
    match = MACRO_CALL.match(line)
    if match:
        return None if TEST_MACROS.match(match.group(1)) else match.group(2)
    match = TYPE.match(line)
    if match:
        return match.group(1)
    end = DECLARATION_END.search(line)
    if not end:
        return None
    match = LAST_NAME.search(line[: end.start()])
    if not match or match.group(1):
        return None  # a member defined out of its class, or nothing named
    name = match.group(2)
    if name in NOT_NAMES or MACRO_LIKE.match(name):
        return None  # TEST(...), TEST_F(...) and other macro calls
    return name


def defined_names(text: str):
    """(file-local names, all names) that a source defines at file scope.

    File-local: in an anonymous namespace (from "namespace {" to its
    "}  // namespace") or declared static."""
    local, names = set(), set()
    anonymous = False
    enumerators = False  # inside an unscoped enum, whose names are the scope's
    for line in text.splitlines():
        if enumerators:
            if line.startswith("}"):
                enumerators = False
                continue
            match = ENUMERATOR.match(line)
            if match:
                names.add(match.group(1))
                if anonymous:
                    local.add(match.group(1))
            continue
        if UNSCOPED_ENUM.match(line):
            enumerators = True
        if ANONYMOUS_OPEN.match(line):
            anonymous = True
            continue
        if anonymous and ANONYMOUS_CLOSE.match(line):
            anonymous = False
            continue
        name = declared_name(line)
        if name is None:
            continue
        names.add(name)
        if anonymous or line.startswith("static "):
            local.add(name)
    return local, names


def mixes_linkage(text: str):
    """Whether a source defines a class in its anonymous namespace and another
    outside it, or a fixture test of a fixture in it. The compiler warns when a class of an included file uses a
    type of an anonymous namespace (-Wsubobject-linkage), and in a batch every
    source is an included file, so such a source keeps its own unit."""
    local_classes = set()
    own_class = fixture_test = False
    anonymous = False
    for line in text.splitlines():
        if ANONYMOUS_OPEN.match(line):
            anonymous = True
        elif anonymous and ANONYMOUS_CLOSE.match(line):
            anonymous = False
        elif line.startswith(("class ", "struct ")) and ("{" in line or not line.rstrip().endswith(";")):
            if anonymous:
                local_classes.add(TYPE.match(line).group(1) if TYPE.match(line) else "")
            else:
                own_class = True
        elif not anonymous:
            match = FIXTURE_TEST.match(line)
            # The test is a class derived from its fixture.
            fixture_test = fixture_test or bool(match and match.group(2) in local_classes)
    return bool(local_classes) and own_class or fixture_test


def names_of(path):
    """(file-local names, all names, mixes_linkage) of a file, or None."""
    try:
        with open(path, encoding="utf-8", errors="replace") as file:
            text = file.read()
    except OSError:
        return None
    return (*defined_names(text), mixes_linkage(text))


def header_names(root):
    """The names the project's headers define at file scope (build folders aside)."""
    names = set()
    root = pathlib.Path(root)
    for folder in sorted(root.iterdir()):
        if not folder.is_dir() or folder.name.startswith((".", "build")):
            continue
        for path in folder.rglob("*"):
            if path.suffix in HEADER_SUFFIXES and path.is_file():
                scanned = names_of(path)
                if scanned is not None:
                    names |= scanned[1]
    return names


def apart(entries, declared=frozenset()):
    """The sources, in order, that cannot share a batch of their target.

    A source's file-local names must meet no name of a header nor of an
    earlier source of its batch, and its other names no file-local one of
    those sources."""
    kept = {}
    result = []
    for target, source in entries:
        scanned = names_of(source)
        if scanned is None:
            continue  # generated later; it has no neighbour of its own
        local, names, mixed = scanned
        taken_local, taken = kept.setdefault(target, (set(), set()))
        if local & (taken | declared) or names & taken_local or mixed:
            result.append((target, source))
        else:
            taken_local |= local
            taken |= names
    return result


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    entries = []
    with open(argv[1], encoding="utf-8") as listing:
        for line in listing:
            target, _, source = line.rstrip("\n").partition("\t")
            if source:
                entries.append((target, source))
    for target, source in apart(entries, header_names(argv[2])):
        print(f"{target}\t{source}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
