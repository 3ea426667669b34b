#!/usr/bin/env python3
"""Writes the program icon, a gold coin with a euro sign: resources/icons/128.ico, a 16-colour
icon file with one 32x32 and one 16x16 image, PNG files of the same design for the desktop's
icon theme (resources/icons/dornavel-SIZE.png), and the sizes above the icon file's as BMP files
for the window (resources/icons/dornavel-SIZE.bmp): 32-bit, top row first, blue-green-red-alpha,
the pixels at an offset of 124 bytes, so that the program shows them as they lie in its resources.
Each size is drawn afresh, never scaled from another: 16 and 32 pixel for pixel as in the icon
file, the larger ones with smoothed edges."""
import math
import os
import struct
import sys
import zlib

# The 16 colours of the standard VGA palette, as (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
TRANSPARENT, OLIVE, NAVY, YELLOW, WHITE = None, 3, 4, 11, 15


def pixel(size, x, y):
    """Colour index of one pixel, or None outside the coin."""
    scale = size / 32.0
    cx = cy = size / 2.0
    px, py = x + 0.5 - cx, y + 0.5 - cy
    r = math.hypot(px, py)
    if r > 15.5 * scale:
        return TRANSPARENT
    if r > 13.5 * scale:
        return OLIVE
    # The euro sign: an open ring with two bars across its left half.
    angle = math.degrees(math.atan2(-py, px))
    in_ring = 6.0 * scale <= r <= 9.0 * scale and not -40 < angle < 40
    bar_x = -11.0 * scale <= px <= 2.0 * scale
    in_bars = bar_x and (-3.5 * scale <= py <= -1.5 * scale or 1.5 * scale <= py <= 3.5 * scale)
    if in_ring or in_bars:
        return NAVY
    if px < -7 * scale and py < -7 * scale and r > 11 * scale:
        return WHITE  # a small highlight on the rim
    return YELLOW


def image(size):
    rows = [[pixel(size, x, y) for x in range(size)] for y in range(size)]
    xor_stride = (size * 4 + 31) // 32 * 4
    and_stride = (size + 31) // 32 * 4
    xor, mask = bytearray(), bytearray()
    for row in reversed(rows):  # bottom-up, as in every DIB
        line = bytearray(xor_stride)
        bits = bytearray(and_stride)
        for x, colour in enumerate(row):
            index = 0 if colour is None else colour
            line[x // 2] |= index << (4 if x % 2 == 0 else 0)
            if colour is None:
                bits[x // 8] |= 0x80 >> (x % 8)
        xor += line
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, len(xor) + len(mask), 0, 0,
                         16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    return header + palette + bytes(xor) + bytes(mask)


# Sizes of the PNG files; up to this size they are exactly the icon file's pixels.
PNG_SIZES = (16, 32, 48, 64, 128, 256)
LARGEST_EXACT_SIZE = 32
SUBSAMPLES = 4  # per axis, for the smoothed edges of the larger sizes


def smooth_pixel(size, x, y):
    """RGBA of one pixel: the average of SUBSAMPLES x SUBSAMPLES points of the design."""
    red = green = blue = alpha = 0
    for sy in range(SUBSAMPLES):
        for sx in range(SUBSAMPLES):
            # The design at size * SUBSAMPLES, one of its pixels per subsample.
            colour = pixel(size * SUBSAMPLES, x * SUBSAMPLES + sx, y * SUBSAMPLES + sy)
            if colour is not None:
                r, g, b = PALETTE[colour]
                red, green, blue, alpha = red + r, green + g, blue + b, alpha + 1
    if alpha == 0:
        return b"\0\0\0\0"
    return bytes((red // alpha, green // alpha, blue // alpha,
                  alpha * 255 // (SUBSAMPLES * SUBSAMPLES)))


def exact_pixel(size, x, y):
    colour = pixel(size, x, y)
    return bytes(PALETTE[colour]) + b"\xff" if colour is not None else b"\0\0\0\0"


def rows(size):
    """The picture at one size: its rows of RGBA pixels, top row first."""
    draw = exact_pixel if size <= LARGEST_EXACT_SIZE else smooth_pixel
    return [b"".join(draw(size, x, y) for x in range(size)) for y in range(size)]


def png(picture):
    """The picture as an RGBA PNG file."""
    size = len(picture)
    raw = b"".join(b"\0" + row for row in picture)  # no filter on any row

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


BMP_PIXEL_OFFSET = 124  # file header and BITMAPV4HEADER, padded to a multiple of four


def bmp(picture):
    """The picture as a top-down 32-bit BMP file with an alpha channel (BI_BITFIELDS)."""
    size = len(picture)
    pixels = bytearray()
    for row in picture:
        for x in range(0, len(row), 4):
            red, green, blue, alpha = row[x:x + 4]
            pixels += bytes((blue, green, red, alpha))
    masks = struct.pack("<IIII", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
    colour_space = b"BGRs" + bytes(36 + 12)  # sRGB; no end points or gamma
    info = struct.pack("<IiiHHIIiiII", 108, size, -size, 1, 32, 3, len(pixels), 0, 0, 0, 0)
    info += masks + colour_space
    header = struct.pack("<2sIHHI", b"BM", BMP_PIXEL_OFFSET + len(pixels), 0, 0, BMP_PIXEL_OFFSET)
    padding = bytes(BMP_PIXEL_OFFSET - len(header) - len(info))
    return header + info + padding + bytes(pixels)


def main(directory):
    for size in PNG_SIZES:
        picture = rows(size)
        with open(os.path.join(directory, "dornavel-%d.png" % size), "wb") as f:
            f.write(png(picture))
        if size > LARGEST_EXACT_SIZE:
            with open(os.path.join(directory, "dornavel-%d.bmp" % size), "wb") as f:
                f.write(bmp(picture))
    images = [(32, image(32)), (16, image(16))]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(data), offset)
        offset += len(data)
    out += b"".join(data for _, data in images)
    with open(os.path.join(directory, "128.ico"), "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "resources/icons")
