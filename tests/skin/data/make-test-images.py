#!/usr/bin/env python3
"""Writes the coded test images of the skin tests into this folder.

Each image has the size and pixel format of the skin image it stands in for;
pixel (x, y) is red = the image's tag, green = y, blue = x (both mod 256), so
a test can tell from one canvas pixel which image and which row and column
of it was drawn there. corrupt.png has a PNG signature and a damaged body.
coded_172_72dpi.png, a coded 30 x 20 image under the id 172, carries a pHYs
chunk of 72 DPI, as an image editor may save a skin image.
Run it again after changing it; the PNGs are committed.
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# id: (width, height, has alpha)
IMAGES = {
    129: (80, 80, True), 130: (50, 160, False), 131: (19, 19, True),
    132: (19, 19, True), 134: (50, 30, False), 135: (40, 18, True),
    136: (20, 18, True), 137: (50, 60, True), 138: (50, 160, False),
    139: (200, 50, True), 140: (140, 39, False), 141: (140, 39, False),
    142: (80, 80, True), 143: (80, 80, True), 144: (80, 80, True),
    145: (50, 30, False),
}


def tag(image_id):
    # 129 -> 0x29, 145 -> 0x45: the id's last two digits read as hex.
    return int(str(image_id)[1:], 16)


def chunk(kind, body):
    data = kind + body
    return struct.pack(">I", len(body)) + data + struct.pack(">I", zlib.crc32(data))


def png(width, height, alpha, pixel, physical=b""):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            r, g, b = pixel(x, y)
            rows += bytes((r, g, b, 255) if alpha else (r, g, b))
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    # No pHYs chunk: GDI+ then takes the image as 96 DPI, one image pixel to
    # one canvas pixel. (3780 pixels per metre would be 96.012 DPI, which
    # shifts unscaled pieces by a pixel every few hundred.)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + physical +
            chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def main():
    for image_id, (w, h, alpha) in IMAGES.items():
        t = tag(image_id)
        data = png(w, h, alpha, lambda x, y, t=t: (t, y % 256, x % 256))
        with open(os.path.join(HERE, "coded_%d.png" % image_id), "wb") as f:
            f.write(data)
    good = png(4, 4, False, lambda x, y: (1, 2, 3))
    # Signature and header intact, image data cut short and scrambled.
    corrupt = good[:33] + struct.pack(">I", 40) + b"IDAT" + bytes(range(7, 47)) + b"\0\0\0\0"
    with open(os.path.join(HERE, "corrupt.png"), "wb") as f:
        f.write(corrupt)
    # 2835 pixels per metre (unit 1, the metre) is 72 DPI.
    dpi72 = chunk(b"pHYs", struct.pack(">IIB", 2835, 2835, 1))
    with open(os.path.join(HERE, "coded_172_72dpi.png"), "wb") as f:
        f.write(png(30, 20, False, lambda x, y: (tag(172), y, x), dpi72))


if __name__ == "__main__":
    main()
