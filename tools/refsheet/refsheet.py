#!/usr/bin/env python3
"""Contact sheet of changed reference pictures: old | new | difference, one row per picture.

Usage:
  tools/refsheet/refsheet.py [--base REV] [--out SHEET.png] [PATH ...]
  tools/refsheet/refsheet.py --new [--out SHEET.png]
  tools/refsheet/refsheet.py --accept [PATH ...]

Without paths, every PNG of the work tree that differs from REV (default HEAD)
is taken, new ones included. The old picture is the one REV holds (shown dark
grey when REV has none), the new one the work tree's (dark grey when it was
deleted).

With --new the rows are the pictures the tests wrote beside their references
while refreshing them (UPDATE_REFS=1): each "<name>.new.png" of the work tree
as new beside its "<name>.png" as old. --accept moves the new pictures given
(default: every one) over their references, once a person has looked at them. The difference shows the changed pixels red over a dimmed copy of the
new picture; pictures of different sizes are compared where both have pixels
and the rest counts as changed. A yellow bar separates the rows; the name and
the count of changed pixels of each row are printed.

Needs only Python 3; reads 8-bit PNGs of any colour type (palette, grey,
RGB, with or without alpha; interlaced ones are refused).
"""
import argparse
import os
import struct
import subprocess
import sys
import zlib

MISSING = (40, 40, 40)
GAP = (255, 255, 255)
BAR = (255, 255, 0)
CHANGED = (255, 0, 0)


def decode_png(data, name):
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError(f'{name}: not a PNG')
    pos = 8
    idat = b''
    width = height = depth = colour = interlace = 0
    palette = b''
    while pos + 8 <= len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b'IHDR':
            width, height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', body[:13])
        elif kind == b'IDAT':
            idat += body
        elif kind == b'PLTE':
            palette = body
        elif kind == b'IEND':
            break
    if depth != 8 or interlace != 0 or colour not in (0, 2, 3, 4, 6):
        raise ValueError(f'{name}: depth {depth}, colour type {colour}, interlace {interlace} not read')
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    stride = width * channels
    raw = zlib.decompress(idat)
    rows = []
    previous = bytearray(stride)
    at = 0
    for _ in range(height):
        kind = raw[at]
        line = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = previous[x]
            c = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + ((a + b) >> 1)) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else (b if pb <= pc else c))) & 255
        rows.append(bytes(line))
        previous = line
    pixels = []
    for row in rows:
        out = []
        for x in range(width):
            if colour == 2:
                out.append(tuple(row[x * 3:x * 3 + 3]))
            elif colour == 6:
                out.append(tuple(row[x * 4:x * 4 + 3]))
            elif colour == 3:
                out.append(tuple(palette[row[x] * 3:row[x] * 3 + 3]))
            else:
                out.append((row[x * channels],) * 3)
        pixels.append(out)
    return width, height, pixels


def encode_png(width, height, pixels):
    raw = b''.join(b'\x00' + bytes(v for p in row for v in p) for row in pixels)

    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff)

    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(raw, 6)) + chunk(b'IEND', b''))


def git(*args):
    return subprocess.run(['git', *args], check=True, capture_output=True).stdout


def old_picture(base, path):
    try:
        return git('show', f'{base}:{path}')
    except subprocess.CalledProcessError:
        return None


def changed_pictures(base):
    names = git('diff', '--name-only', base, '--', '*.png').decode().split('\n')
    names += git('ls-files', '--others', '--exclude-standard', '--', '*.png').decode().split('\n')
    return sorted({name for name in names if name})


def new_pictures():
    """The pictures the tests wrote beside their references (ignored by git)."""
    names = git('ls-files', '--others', '--ignored', '--exclude-standard', '--', '*.new.png').decode().split('\n')
    return sorted(name for name in names if name)


def reference_of(path):
    return path[:-len('.new.png')] + '.png'


def blank(width, height):
    return [[MISSING] * width for _ in range(height)]


def sheet_rows(old, new):
    """The rows of old | new | difference and the count of changed pixels."""
    width = max(old[0], new[0])
    height = max(old[1], new[1])
    rows = []
    changed = 0
    for y in range(height):
        o = old[2][y] if y < old[1] else []
        n = new[2][y] if y < new[1] else []
        o = o + [MISSING] * (width - len(o))
        n = n + [MISSING] * (width - len(n))
        difference = []
        for x in range(width):
            inside = y < old[1] and y < new[1] and x < old[0] and x < new[0]
            if not inside or o[x] != n[x]:
                difference.append(CHANGED)
                changed += 1
            else:
                difference.append(tuple(v // 3 for v in n[x]))
        rows.append(o + [GAP] * 4 + n + [GAP] * 4 + difference)
    return rows, changed


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--base', default='HEAD', help='the revision holding the old pictures (default HEAD)')
    parser.add_argument('--out', default='refsheet.png', help='the contact sheet to write (default refsheet.png)')
    parser.add_argument('--new', action='store_true',
                        help='show the new pictures the tests wrote beside their references')
    parser.add_argument('--accept', action='store_true',
                        help='move the new pictures (given, or every one) over their references')
    parser.add_argument('paths', nargs='*', help='pictures to show (default: every PNG changed since the base)')
    options = parser.parse_args()
    top = git('rev-parse', '--show-toplevel').decode().strip()
    out = os.path.abspath(options.out)
    paths = [os.path.relpath(os.path.abspath(path), top) for path in options.paths]
    os.chdir(top)
    if options.accept:
        for path in paths or new_pictures():
            if not path.endswith('.new.png') or not os.path.exists(path):
                print(f'{path}: not a new picture', file=sys.stderr)
                return 1
            os.replace(path, reference_of(path))
            print(f'{reference_of(path)}: replaced by {path}')
        return 0
    if options.new:
        paths = paths or new_pictures()
        if any(not path.endswith('.new.png') for path in paths):
            print('--new shows pictures named <name>.new.png only', file=sys.stderr)
            return 1
    else:
        paths = paths or changed_pictures(options.base)
    if not paths:
        print('no new pictures' if options.new else 'no changed pictures')
        return 0
    rows = []
    for path in paths:
        if options.new:
            old_path = reference_of(path)
            data = open(old_path, 'rb').read() if os.path.exists(old_path) else None
            old_name = old_path
        else:
            data = old_picture(options.base, path)
            old_name = f'{options.base}:{path}'
        new_data = open(path, 'rb').read() if os.path.exists(path) else None
        new = decode_png(new_data, path) if new_data is not None else None
        old = decode_png(data, old_name) if data is not None else None
        if old is None and new is None:
            print(f'{path}: in neither the base nor the work tree', file=sys.stderr)
            return 1
        old = old or (new[0], new[1], blank(new[0], new[1]))
        new = new or (old[0], old[1], blank(old[0], old[1]))
        block, changed = sheet_rows(old, new)
        rows += block + [None] * 4
        print(f'{path}: {old[0]}x{old[1]} -> {new[0]}x{new[1]}, {changed} pixels changed')
    width = max(len(row) for row in rows if row is not None)
    rows = [([BAR] * width) if row is None else row + [(0, 0, 0)] * (width - len(row)) for row in rows]
    with open(out, 'wb') as sheet:
        sheet.write(encode_png(width, len(rows), rows))
    print(f'{out}: {len(paths)} pictures')
    return 0


if __name__ == '__main__':
    sys.exit(main())
