#!/usr/bin/env python3
"""Compares two sets of the game's PNG pictures pixel by pixel.

    compare-pictures.py TOLERANCE BEFORE_DIR AFTER_DIR
        for every PNG in BEFORE_DIR, the one of the same name in AFTER_DIR must have the
        same size and differ by at most TOLERANCE levels in every channel of every pixel;
        prints, for each, how many pixels differ at all and by how much at most
"""
import os
import struct
import sys
import zlib


def read_png(path):
    """(width, height, rows of RGBA or RGB bytes) of an 8-bit truecolour PNG."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"compare-pictures: {path} is not a PNG")
    at, idat = 8, bytearray()
    width = height = channels = 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunk = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", chunk[:10])
            if depth != 8 or colour not in (2, 6) or chunk[12] != 0:
                raise SystemExit(f"compare-pictures: {path}: only 8-bit RGB(A) without interlace")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += chunk
        at += 12 + length
    raw = zlib.decompress(bytes(idat))
    stride = width * channels
    low, high = int.from_bytes(b"\x7f" * stride, "big"), int.from_bytes(b"\x80" * stride, "big")

    def add(a, b):  # bytewise a + b mod 256, a whole row at once
        x, y = int.from_bytes(a, "big"), int.from_bytes(b, "big")
        return (((x & low) + (y & low)) ^ ((x ^ y) & high)).to_bytes(stride, "big")

    rows, above = [], bytes(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind == 2:
            line = bytearray(add(line, above))
        elif kind in (1, 3, 4):
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                up = above[i]
                if kind == 1:
                    guess = left
                elif kind == 3:
                    guess = (left + up) >> 1
                else:
                    corner = above[i - channels] if i >= channels else 0
                    p = left + up - corner
                    pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                    guess = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + guess) & 0xFF
        elif kind != 0:
            raise SystemExit(f"compare-pictures: {path}: unknown row filter {kind}")
        rows.append(bytes(line))
        above = rows[-1]
    return width, height, channels, rows


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    tolerance, before_dir, after_dir = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    failed = False
    for name in sorted(n for n in os.listdir(before_dir) if n.endswith(".png")):
        w0, h0, c0, before = read_png(os.path.join(before_dir, name))
        w1, h1, c1, after = read_png(os.path.join(after_dir, name))
        if (w0, h0, c0) != (w1, h1, c1):
            print(f"{name}: {w0} x {h0} became {w1} x {h1}")
            failed = True
            continue
        differing, worst = 0, 0
        for a, b in zip(before, after):
            if a == b:
                continue
            for x in range(0, len(a), c0):
                d = max(abs(a[x + k] - b[x + k]) for k in range(c0))
                if d:
                    differing += 1
                    worst = max(worst, d)
        verdict = "ok" if worst <= tolerance else "TOO FAR"
        print(f"{name}: {differing} pixels differ, by at most {worst} ({verdict})")
        failed |= worst > tolerance
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
