#!/usr/bin/env python3
"""Builds the program's icons and button glyphs in res/ from the pixel maps res/*.txt."""

import argparse
import pathlib
import struct
import sys

# The 16-colour VGA palette in the order Windows uses for 4-bit pictures.
PALETTE = [
    ("black", 0x000000), ("maroon", 0x800000), ("green", 0x008000), ("olive", 0x808000),
    ("navy", 0x000080), ("purple", 0x800080), ("teal", 0x008080), ("silver", 0xC0C0C0),
    ("gray", 0x808080), ("red", 0xFF0000), ("lime", 0x00FF00), ("yellow", 0xFFFF00),
    ("blue", 0x0000FF), ("fuchsia", 0xFF00FF), ("aqua", 0x00FFFF), ("white", 0xFFFFFF),
]
COLOUR_INDEX = {name: index for index, (name, _) in enumerate(PALETTE)}

# Each output file and the pixel maps it is made of; an icon holds one image per map.
TARGETS = [
    ("Chip.ico", ["Chip32.txt", "Chip16.txt"]),
    ("Mivo.ico", ["Mivo32.txt", "Mivo16.txt"]),
    ("GlyphOK.bmp", ["GlyphOK.txt"]),
    ("GlyphClose.bmp", ["GlyphClose.txt"]),
]
ICON_SIZES = {16, 32}
GLYPH_SIZE = 18
PIXELS_PER_METRE = 3780  # 96 pixels per inch


class PictureError(Exception):
    pass


def read_picture(path):
    """Returns the pixel rows (top row first) as palette indices, None where transparent.

    A map holds legend lines 'X = colour' and then rows of legend characters; '#' starts a comment.
    """
    legend, rows = {}, []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        where = f"{path.name}:{number}"
        if not line.strip() or line.startswith("#"):
            continue
        key, sep, name = line.partition(" = ")
        if sep:
            if len(key) != 1 or name not in COLOUR_INDEX and name != "transparent":
                raise PictureError(f"{where}: expected 'X = colour', colour one of the 16 or 'transparent'")
            legend[key] = COLOUR_INDEX.get(name)
            continue
        unknown = set(line) - set(legend)
        if unknown:
            raise PictureError(f"{where}: not in the legend: {''.join(sorted(unknown))}")
        rows.append(line)
    if not rows or any(len(row) != len(rows[0]) for row in rows):
        raise PictureError(f"{path.name}: the pixel rows must all have the same length")
    # Two keys of one colour would hide a glyph's background colour inside its picture.
    used = {legend[key] for row in rows for key in row}
    if len(used) != len({key for row in rows for key in row}):
        raise PictureError(f"{path.name}: two legend keys in use share a colour")
    return [[legend[key] for key in row] for row in rows]


def pack_row(values, bits):
    """Packs one row at 1 or 4 bits a pixel, leftmost in the high bits, padded to 4 bytes."""
    per_byte = 8 // bits
    out = bytearray()
    for start in range(0, len(values), per_byte):
        byte = 0
        for offset, value in enumerate(values[start:start + per_byte]):
            byte |= value << (8 - bits * (offset + 1))
        out.append(byte)
    out.extend(bytes(-len(out) % 4))
    return bytes(out)


def info_header(width, height, image_size, pixels_per_metre):
    """A BITMAPINFOHEADER for a 4-bit picture with the full 16-colour table."""
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, image_size,
                       pixels_per_metre, pixels_per_metre, 16, 0)


def colour_table():
    """The palette as RGBQUADs, which store blue first."""
    return b"".join(struct.pack("<4B", rgb & 0xFF, (rgb >> 8) & 0xFF, rgb >> 16, 0) for _, rgb in PALETTE)


def icon_image(rows):
    """One icon image: header, colours, then the colour and AND bitmaps, both bottom row first."""
    size = len(rows)
    if len(rows[0]) != size or size not in ICON_SIZES:
        raise PictureError(f"an icon image is 16 x 16 or 32 x 32, not {len(rows[0])} x {size}")
    # Transparent pixels are black in the colour bitmap so that the screen shows through unchanged.
    colour = b"".join(pack_row([p or 0 for p in row], 4) for row in reversed(rows))
    mask = b"".join(pack_row([int(p is None) for p in row], 1) for row in reversed(rows))
    # An icon's header counts both bitmaps in its height.
    return info_header(size, 2 * size, len(colour) + len(mask), 0) + colour_table() + colour + mask


def icon_file(pictures):
    """An .ico file: the directory of images, then the images."""
    images = [icon_image(rows) for rows in pictures]
    offset = 6 + 16 * len(images)
    directory = struct.pack("<3H", 0, 1, len(images))
    for rows, image in zip(pictures, images):
        directory += struct.pack("<4B2H2I", len(rows), len(rows), 16, 0, 1, 4, len(image), offset)
        offset += len(image)
    return directory + b"".join(images)


def glyph_file(rows):
    """A 4-bit .bmp; button drawing takes its bottom-left pixel's colour as transparent."""
    if len(rows) != GLYPH_SIZE or len(rows[0]) != GLYPH_SIZE:
        raise PictureError(f"a glyph is {GLYPH_SIZE} x {GLYPH_SIZE}")
    if any(p is None for row in rows for p in row):
        raise PictureError("a glyph marks its background by a colour, not as transparent")
    pixels = b"".join(pack_row(row, 4) for row in reversed(rows))
    header = info_header(GLYPH_SIZE, GLYPH_SIZE, len(pixels), PIXELS_PER_METRE) + colour_table()
    file_header = struct.pack("<2sI2HI", b"BM", 14 + len(header) + len(pixels), 0, 0, 14 + len(header))
    return file_header + header + pixels


def build(folder, name, sources):
    pictures = [read_picture(folder / source) for source in sources]
    return icon_file(pictures) if name.endswith(".ico") else glyph_file(pictures[0])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail if a file differs from its maps")
    args = parser.parse_args()
    folder = pathlib.Path(__file__).resolve().parent
    stale = []
    for name, sources in TARGETS:
        try:
            data = build(folder, name, sources)
        except PictureError as error:
            sys.exit(f"{name}: {error}")
        target = folder / name
        if target.exists() and target.read_bytes() == data:
            continue
        stale.append(name)
        if not args.check:
            target.write_bytes(data)
    if stale:
        print(("out of date: " if args.check else "written: ") + ", ".join(stale))
    return 1 if args.check and stale else 0


if __name__ == "__main__":
    sys.exit(main())
