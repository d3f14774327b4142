#!/usr/bin/env python3
"""Finds the sources that cannot share a unity batch with the others.

Usage: unity_apart.py LIST   (LIST: lines "<target>\\t<source>")

A unity build compiles several sources of a target as one translation unit,
so two sources that both define a file-local name (a constant, a helper
function or a type in their anonymous namespace, such as `kSource`) clash.
Reads the names each source defines at file scope (at the start of a line:
sources are formatted without namespace indentation) and prints, one a line
as "<target>\\t<source>", every source whose names meet those of an earlier
source of its target; the build compiles those on their own. A name that is only declared twice (an
overload, a forward declaration) costs a source its batch, never a build.
"""
import re
import sys

SKIPPED_STARTS = re.compile(
    r"^(namespace|using\s+namespace|extern|template|friend|return|public|private|protected|"
    r"static_assert|typedef\s+struct)\b")
TYPE = re.compile(r"^(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)")
DECLARATION_END = re.compile(r"[(={\[;]")
LAST_NAME = re.compile(r"(::\s*~?|~)?\b([A-Za-z_]\w*)\s*$")
MACRO_LIKE = re.compile(r"^[A-Z0-9_]+$")
NOT_NAMES = {"operator", "const", "noexcept", "override", "final", "main"}


def defined_names(text: str):
    """The names a source defines at file scope."""
    names = set()
    for line in text.splitlines():
        if not line or not (line[0].isalpha() or line[0] == "_"):
            continue
        if SKIPPED_STARTS.match(line):
            continue
        match = TYPE.match(line)
        if match:
            names.add(match.group(1))
            continue
        end = DECLARATION_END.search(line)
        if not end:
            continue
        match = LAST_NAME.search(line[: end.start()])
        if not match or match.group(1):
            continue  # a member defined out of its class, or nothing named
        name = match.group(2)
        if name in NOT_NAMES or MACRO_LIKE.match(name):
            continue  # TEST(...), TEST_F(...) and other macro calls
        names.add(name)
    return names


def apart(entries):
    """The sources, in order, whose names clash with an earlier one of their target."""
    seen = {}
    result = []
    for target, source in entries:
        try:
            with open(source, encoding="utf-8", errors="replace") as file:
                names = defined_names(file.read())
        except OSError:
            continue  # generated later; it has no neighbour of its own
        taken = seen.setdefault(target, set())
        if names & taken:
            result.append((target, source))
        else:
            taken |= names
    return result


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    entries = []
    with open(argv[1], encoding="utf-8") as listing:
        for line in listing:
            target, _, source = line.rstrip("\n").partition("\t")
            if source:
                entries.append((target, source))
    for target, source in apart(entries):
        print(f"{target}\t{source}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
