#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz target eby_snapshot from a good pair of snapshot files.

Usage: eby_snapshot_seeds.py ebysnapshot.dat ebysnapshot.xml fuzz/corpus/eby_snapshot

The pair is one the combined design wrote itself (two small designs, hoop 1,
basting 1: the first designs of the snapshot unit tests, saved with
`saveSnapshot`). Each seed is the target's input: two bytes, little-endian,
the length of "ebysnapshot.dat" (0xFFFF: no such file), that file, then
"ebysnapshot.xml" (nothing left: no such file).
"""
import pathlib
import struct
import sys


def seed(dat, xml):
    head = struct.pack("<H", 0xFFFF) if dat is None else struct.pack("<H", len(dat)) + dat
    return head + xml


def main():
    dat = pathlib.Path(sys.argv[1]).read_bytes()
    xml = pathlib.Path(sys.argv[2]).read_bytes()
    out = pathlib.Path(sys.argv[3])
    out.mkdir(parents=True, exist_ok=True)
    hoop99 = xml.replace(b"<HoopIndex>1 </HoopIndex>", b"<HoopIndex>99 </HoopIndex>")
    assert hoop99 != xml
    seeds = {
        "good_pair": seed(dat, xml),
        # The design stream shorter than its stated length.
        "truncated_dat": seed(dat[:-3], xml),
        "hoop_99": seed(dat, hoop99),
        "first_integer_1": seed(struct.pack("<i", 1) + dat[4:], xml),
        "position_only": seed(None, xml.replace(b"<HoopIndex>1 </HoopIndex>", b"<HoopIndex>0 </HoopIndex>")),
        "empty": b"",
    }
    for name, data in seeds.items():
        (out / name).write_bytes(data)


if __name__ == "__main__":
    main()
