#!/usr/bin/env python3
"""Puts the browser build's site together in one folder that any static server can serve.

The page's own files are copied, the page's script with the paint record's layout written
into it (from the build's paint record tool, run with node, so that the script reads each
draw command's floats exactly where the game's painter wrote them); the game's and the
sound worker's scripts and modules are copied beside them; Comfortaa is subset to the
letters the game writes (Latin and Turkish) and compressed to WOFF2; the home-screen icons
are drawn by the game's own icon code (the build's icon tool, run with node) and written as
PNG; the service worker gets the list of every file and a cache name made from their
contents, so each build replaces the last; and every file that compresses gets a gzip and a
brotli copy beside it (page.js.gz, page.js.br), for servers that send those to browsers that
take them. The copies are no files of the site's own: the worker neither lists nor keeps them.
"""

import argparse
import gzip
import hashlib
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

# Basic Latin, the Turkish letters (Ç ç Ğ ğ İ ı Ö ö Ş ş Ü ü), the no-break space, the
# middle dot, the signs × and ÷, dashes, quotes, the ellipsis and the minus sign.
UNICODES = ("U+0020-007E,U+00A0,U+00B7,U+00C7,U+00D6,U+00D7,U+00DC,U+00E7,U+00F6,U+00F7,"
            "U+00FC,U+011E-011F,U+0130-0131,U+015E-015F,U+2013-2014,U+2018-201D,U+2026,U+2212")

# Where the page's script takes the paint record's layout, and the names by which it reads
# the record's fields, kinds and flags.
PAINT_RECORD = "@PAINT_RECORD@"
PAINT_NAMES = (("field", "kField"), ("kind", "kKind"), ("flag", "kFlag"))

# Files already compressed in their own format: no copies.
PRECOMPRESSED = (".png", ".woff2")
COMPRESSED_COPIES = (".gz", ".br")

ICONS = [("icon-192.png", 192, False), ("icon-512.png", 512, False),
         ("icon-maskable-512.png", 512, True)]


def png(path, size, rgba):
    """Writes the pixels as a PNG: with a palette when they hold at most 256 colours (the
    icons hold about a hundred, a quarter of the bytes of plain RGBA), else as RGBA."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    stride = size * 4
    rows = [rgba[y * stride:(y + 1) * stride] for y in range(size)]
    palette = {}
    for row in rows:
        for x in range(0, stride, 4):
            palette.setdefault(row[x:x + 4], len(palette))
            if len(palette) > 256:
                break
    chunks = []
    if len(palette) <= 256:
        colours = list(palette)  # in the order first seen, each index its colour
        header = struct.pack(">IIBBBBB", size, size, 8, 3, 0, 0, 0)
        chunks.append((b"PLTE", b"".join(colour[:3] for colour in colours)))
        alphas = bytes(colour[3] for colour in colours).rstrip(b"\xff")
        if alphas:
            chunks.append((b"tRNS", alphas))
        raw = b"".join(b"\x00" + bytes(palette[row[x:x + 4]] for x in range(0, stride, 4))
                       for row in rows)
    else:
        header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
        raw = b"".join(b"\x00" + row for row in rows)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        for kind, data in chunks:
            out.write(chunk(kind, data))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def subset_font(source, target):
    from fontTools import subset  # Debian's python3-fonttools; WOFF2 needs python3-brotli

    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["kern", "liga", "calt", "ccmp", "locl", "mark", "mkmk"]
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6]
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(UNICODES))
    subsetter.subset(font)
    subset.save_font(font, target, options)


def paint_record(node, tool):
    """The paint record's layout as the game's painter writes it: stride, field offsets,
    kinds and flags, each a whole number."""
    output = subprocess.run([node, tool], check=True, capture_output=True, text=True).stdout
    record = json.loads(output)
    numbers = [record["stride"]] + [value for group in ("field", "kind", "flag")
                                    for value in record[group].values()]
    if not all(isinstance(value, int) and value >= 0 for value in numbers):
        sys.exit("make_site: the paint record tool wrote %r" % output)
    return record


def write_page_script(source, target, record):
    with open(source, encoding="utf-8") as page:
        script = page.read()
    if script.count(PAINT_RECORD) != 1:
        sys.exit("make_site: %s must hold %s exactly once" % (source, PAINT_RECORD))
    # Every field, kind and flag that the script reads by name is one the painter writes.
    for group, alias in PAINT_NAMES:
        for name in sorted(set(re.findall(r"\b%s\.(\w+)" % alias, script))):
            if name not in record[group]:
                sys.exit("make_site: %s reads %s.%s, which the paint record has not"
                         % (source, alias, name))
    with open(target, "w", encoding="utf-8") as page:
        page.write(script.replace(PAINT_RECORD, json.dumps(record, separators=(",", ":"))))
    shutil.copystat(source, target)


def compressed_copies(path, data):
    """Writes path.gz and path.br of the data, the same bytes for the same data."""
    import brotli  # Debian's python3-brotli

    with open(path + ".gz", "wb") as out:
        out.write(gzip.compress(data, compresslevel=9, mtime=0))
    with open(path + ".br", "wb") as out:
        out.write(brotli.compress(data, quality=11))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for name in ("out", "site", "game", "clips", "node", "icon-tool", "paint-record-tool",
                 "fonts", "work"):
        parser.add_argument("--" + name, required=True)
    args = parser.parse_args()

    out = args.out
    os.makedirs(os.path.join(out, "fonts"), exist_ok=True)
    os.makedirs(os.path.join(out, "icons"), exist_ok=True)
    os.makedirs(args.work, exist_ok=True)

    record = paint_record(args.node, args.paint_record_tool)
    for name in sorted(os.listdir(args.site)):
        if name == "page.js":
            write_page_script(os.path.join(args.site, name), os.path.join(out, name), record)
        elif name != "sw.js":
            shutil.copy2(os.path.join(args.site, name), os.path.join(out, name))
    for script in (args.game, args.clips):
        base = os.path.splitext(script)[0]
        for suffix in (".js", ".wasm"):
            shutil.copy2(base + suffix, os.path.join(out, os.path.basename(base) + suffix))

    for face in ("Regular", "Bold"):
        source = os.path.join(args.fonts, "Comfortaa-%s.ttf" % face)
        if not os.path.exists(source):
            sys.exit("make_site: no %s (install Debian's fonts-comfortaa)" % source)
        subset_font(source, os.path.join(out, "fonts", "comfortaa-%s.woff2" % face.lower()))

    for name, size, maskable in ICONS:
        raw = os.path.join(args.work, name + ".rgba")
        command = [args.node, args.icon_tool, str(size), raw] + (["maskable"] if maskable else [])
        subprocess.run(command, check=True)
        with open(raw, "rb") as pixels:
            png(os.path.join(out, "icons", name), size, pixels.read())

    files = []
    for folder, _, names in os.walk(out):
        for name in names:
            path = os.path.relpath(os.path.join(folder, name), out)
            if path != "sw.js" and not path.endswith(COMPRESSED_COPIES):
                files.append(path.replace(os.sep, "/"))
    files.sort()
    digest = hashlib.sha256()
    for path in files:
        digest.update(path.encode() + b"\0")
        with open(os.path.join(out, path), "rb") as content:
            digest.update(hashlib.sha256(content.read()).digest())
    build = digest.hexdigest()[:16]
    with open(os.path.join(args.site, "sw.js"), encoding="utf-8") as template:
        worker = template.read()
    worker = worker.replace("@BUILD@", build).replace("@FILES@", json.dumps(["./"] + files))
    for path in files:
        if not path.endswith(PRECOMPRESSED):
            with open(os.path.join(out, path), "rb") as content:
                compressed_copies(os.path.join(out, path), content.read())
    compressed_copies(os.path.join(out, "sw.js"), worker.encode("utf-8"))
    # Written last and whole: the build's output exists only once the site is complete.
    with tempfile.NamedTemporaryFile("w", dir=out, delete=False, encoding="utf-8") as temporary:
        temporary.write(worker)
    os.replace(temporary.name, os.path.join(out, "sw.js"))
    os.chmod(os.path.join(out, "sw.js"), 0o644)
    print("make_site: %s, build %s, %d files" % (out, build, len(files) + 1))


if __name__ == "__main__":
    main()
