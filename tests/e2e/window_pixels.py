#!/usr/bin/env python3
"""Reads a window picture taken by xwd and answers questions about its pixels.

    window_pixels.py PICTURE.xwd png OUT.png
        writes the picture as a PNG (to look at a failed run)
    window_pixels.py PICTURE.xwd near X Y R G B
        succeeds when the pixels around the canvas point X Y are, on average, within 24
        of the colour R G B in every channel
    window_pixels.py PICTURE.xwd count X Y W H R G B
        prints how many pixels of the rectangle (canvas units of the 1080 x 1920
        canvas, mapped into the window as the game maps them) are within 24 of the
        colour R G B in every channel
"""
import struct
import sys
import zlib


def read_xwd(path):
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, _version, _format, _depth, width, height = fields[:6]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask = fields[14], fields[15], fields[16]
    ncolors = fields[19]
    offset = header_size + ncolors * 12
    if bits_per_pixel != 32:
        raise SystemExit(f"window_pixels: {bits_per_pixel} bits a pixel is not handled")
    order = "<" if byte_order == 0 else ">"

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    shifts = [shift(red_mask), shift(green_mask), shift(blue_mask)]
    rows = []
    for y in range(height):
        start = offset + y * bytes_per_line
        values = struct.unpack(f"{order}{width}I", data[start:start + width * 4])
        rows.append([tuple((v >> s) & 0xFF for s in shifts) for v in values])
    return width, height, rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in rows)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw)))
        out.write(chunk(b"IEND", b""))


def fit(width, height):
    # The canvas fitted whole and centred in the window, as the game draws it.
    scale = min(width / 1080.0, height / 1920.0)
    return scale, (width - 1080.0 * scale) / 2.0, (height - 1920.0 * scale) / 2.0


def near(width, height, rows, point, colour):
    scale, left, top = fit(width, height)
    cx, cy = int(left + point[0] * scale), int(top + point[1] * scale)
    patch = [rows[y][x] for y in range(cy - 1, cy + 2) for x in range(cx - 1, cx + 2)
             if 0 <= x < width and 0 <= y < height]
    mean = [sum(p[i] for p in patch) / len(patch) for i in range(3)]
    return all(abs(mean[i] - colour[i]) < 24 for i in range(3))


def count(width, height, rows, area, colour):
    scale, left, top = fit(width, height)
    x, y, w, h = area
    x0, y0 = int(left + x * scale), int(top + y * scale)
    x1, y1 = int(left + (x + w) * scale), int(top + (y + h) * scale)
    n = 0
    for yy in range(max(0, y0), min(height, y1)):
        for xx in range(max(0, x0), min(width, x1)):
            p = rows[yy][xx]
            if all(abs(p[i] - colour[i]) < 24 for i in range(3)):
                n += 1
    return n


def main(argv):
    width, height, rows = read_xwd(argv[1])
    if argv[2] == "png":
        write_png(argv[3], width, height, rows)
    elif argv[2] == "near":
        numbers = [int(float(a)) for a in argv[3:8]]
        sys.exit(0 if near(width, height, rows, numbers[:2], numbers[2:5]) else 1)
    elif argv[2] == "count":
        numbers = [int(float(a)) for a in argv[3:10]]
        print(count(width, height, rows, numbers[:4], numbers[4:7]))
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
