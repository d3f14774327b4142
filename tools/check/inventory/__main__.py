"""The inventory of the shipped machine: what the shipped data lacks, section by section.

Usage: python3 tools/check/inventory --data DIR --record NAME=FILE... [--resources DIR] [--exceptions FILE]
       [--report FILE]

DIR is the built data directory (build/AppData.template); each record is a
listing the running machine wrote for the section NAME (the black-box test
`ShippedInventory` makes them). The resources folder (data/resources) holds
the pictures list and the picture catalogue the data directory was drawn from. Every section lists its items and marks the
gaps; a gap the exceptions file (docs/inventory-exceptions.md) does not
accept, or an accepted gap that is none any more, fails the run (exit 1). The
whole inventory goes to the report file (stdout without one); the failures
always go to stderr.

A section is a class of core.Section in a module of this folder, entered in
the sections of main below; docs/recipes.md says how to add one.
"""
import argparse
import pathlib
import sys

import core
import helppages
import parameters
import pictures

SOURCE = pathlib.Path(__file__).resolve().parents[3]


def main(argv):
    parser = argparse.ArgumentParser(prog="inventory", description=__doc__.splitlines()[0])
    parser.add_argument("--data", required=True, type=pathlib.Path)
    parser.add_argument("--record", action="append", default=[], metavar="NAME=FILE")
    parser.add_argument("--resources", type=pathlib.Path, default=SOURCE / "data" / "resources")
    parser.add_argument("--exceptions", type=pathlib.Path, default=SOURCE / "docs" / "inventory-exceptions.md")
    parser.add_argument("--report", type=pathlib.Path)
    args = parser.parse_args(argv)

    records = {}
    for given in args.record:
        name, _, file = given.partition("=")
        if not file:
            parser.error(f"--record {given}: NAME=FILE expected")
        records.setdefault(name, []).append(pathlib.Path(file))
    sections = [parameters.ParametersSection(), pictures.PicturesSection(args.resources)]
    accepted, faults = core.read_exceptions(args.exceptions)
    report, failures = core.judge(sections, core.Context(args.data, records), accepted)
    failures = faults + failures
    text = "\n".join(report) + "\n"
    if args.report:
        args.report.write_text(text, encoding="utf-8")
    else:
        sys.stdout.write(text)
    for failure in failures:
        print("inventory: " + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
