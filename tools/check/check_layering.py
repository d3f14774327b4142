#!/usr/bin/env python3
"""Checks that components reach each other only through interfaces.

A source in src/<NS>/ may include headers of its own folder, of any interface
namespace (a folder whose name ends in "I", such as SWCI or BTI), of the
shared memory layer MMU and of the platform layers. app/ may include anything.
CSI, the command-script interpreter, ends in "I" but is an implementation.
Prints every offending include and exits 1 when there is one.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
SHARED = {"MMU", "oxf", "os", "kit", "window"}
IMPLEMENTATIONS_ENDING_IN_I = {"CSI"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"', re.M)


def allowed(own: str, target: str) -> bool:
    if target == own or target in SHARED:
        return True
    return target.endswith("I") and target not in IMPLEMENTATIONS_ENDING_IN_I


def main() -> int:
    bad = []
    for path in sorted((ROOT / "src").rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        own = path.relative_to(ROOT / "src").parts[0]
        for match in INCLUDE.finditer(path.read_text(errors="replace")):
            if not allowed(own, match.group(1)):
                bad.append(f"{path.relative_to(ROOT)}: includes {match.group(0).strip()}")
    for line in bad:
        print(line)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
