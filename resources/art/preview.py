#!/usr/bin/python3
# resources/art/preview.py
"""Composes the control panel's widget layout from the committed skin images,
the way the widgets slice and place them, so that the art can be judged
without building the programs; also a sheet of every image and icon.

Usage: python3 resources/art/preview.py OUTDIR
Writes OUTDIR/preview.png (stored defaults: both switches off, flat curve),
OUTDIR/preview_on.png (second emblem frame, both switches on, "Rock" picked)
and OUTDIR/sheet.png. Text is drawn with Liberation Sans, which stands in
for the faces the programs ask for."""

import os
import struct
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.normpath(os.path.join(HERE, '..'))
# The client area of a 640 x 430 dialog with caption, modal frame and client edge.
CLIENT = (630, 401)
FONT_DIR = '/usr/share/fonts/truetype/liberation2'
PRESETS = [('POP', [-1, -1, 0, 1, 2, 2, 1, 0, -1, -1]), ('LIVE', [-1, -2, -1, 1, 3, 3, 2, 1, 0, -1]),
           ('Rock', [3, 2, 1, 0, -1, -1, 0, 1, 2, 3]), ('Dance', [2, 4, 2, 0, 1, 2, 3, 2, 1, 0]),
           ('Jazz', [2, 1, 0, 1, -1, -1, 0, 1, 2, 3]), ('Classical', [3, 2, 1, 1, 0, 0, 1, 2, 3, 3]),
           ('Flat', [0] * 10), ('Piano', [2, 1, 0, 1, 2, 1, 2, 3, 2, 1])]


def img(rid):
    return Image.open(os.path.join(RES, 'skin', 'skin_%d.png' % rid)).convert('RGBA')


def font(bold, points):
    name = 'LiberationSans-Bold.ttf' if bold else 'LiberationSans-Regular.ttf'
    return ImageFont.truetype(os.path.join(FONT_DIR, name), round(points * 96 / 72))


def put(dst, im, x, y, box=None):
    part = im if box is None else im.crop(box)
    dst.alpha_composite(part, (x, y))


def strip(dst, im, left, top, height):
    """Vertical slicing: rows 0-14 cap, 15-34 repeated, the last rows below."""
    o = 0
    while o < height:
        if o == 0:
            put(dst, im, left, top, (0, 0, im.width, 15))
            o = 15
        r = height - o
        if r > 35:
            put(dst, im, left, top + o, (0, 15, im.width, 35))
            o += 20
        else:
            put(dst, im, left, top + o, (0, 50 - r, im.width, 50))
            o += 35


def band(dst, im, left, bottom, width):
    """The same slicing turned sideways, bottom-aligned."""
    top = bottom - im.height
    o = 0
    while o < width:
        if o == 0:
            put(dst, im, left, top, (0, 0, 15, im.height))
            o = 15
        r = width - o
        if r > 35:
            put(dst, im, left + o, top, (15, 0, 35, im.height))
            o += 20
        else:
            put(dst, im, left + o, top, (50 - r, 0, 50, im.height))
            o += 35


def preset_list(rect, selected):
    left, top, right, bottom = rect
    w, h = right - left, bottom - top
    buf = Image.new('RGBA', (w, h), (0, 0, 0, 0))
    band(buf, img(138), 0, h, w)
    yoff, box = h - 160, img(131)
    m = (30 - box.height) // 2
    d = ImageDraw.Draw(buf)
    f = font(True, 12)
    for i, (name, _) in enumerate(PRESETS):
        x, y = m + (i // 5) * 200, m + (i % 5) * 30 + yoff
        put(buf, box, x, y)
        d.text((x + box.width + m, y), name, font=f, fill=(0, 0, 0, 255))
    if selected is not None:
        put(buf, img(132), m + (selected // 5) * 200, yoff + m + (selected % 5) * 30)
    return buf


def graph(rect, levels):
    left, top, right, bottom = rect
    w, h = right - left, bottom - top
    buf = Image.new('RGBA', (w, h), (0, 0, 0, 0))
    band(buf, img(138), 0, h, w)
    bar = img(130)
    yoff, col_w, row_h, b = h - 160, w / 10, 160 // 13, 160
    d = ImageDraw.Draw(buf)
    f = font(False, 8)
    grey, cyan, blue = (0xA9, 0xA9, 0xA9, 255), (0, 0x8B, 0x8B, 255), (0, 0, 0x8B, 255)
    for i, v in enumerate(levels):
        x = int((i + 1) * col_w)
        yc = (7 - v + 0.5) * row_h + yoff
        hh = abs(v) * row_h
        dl, sw = int(x - col_w) + 4, int(col_w) - 8
        if v == 0:
            dt, st, sh = int(yc - 1.5 * row_h), int(bar.height // 2 - row_h / 2), int(row_h)
        elif v >= 1:
            dt, st, sh = int(yc - 1.5 * row_h), int(bar.height / 2 - hh), int(hh + row_h / 2)
        else:
            dt, st, sh = int(yc - hh - row_h), bar.height // 2, int(hh + row_h / 2 + (2 if v == -6 else 0))
        put(buf, bar, dl, dt, (0, st, sw, st + sh))
        d.line([(x, yoff), (x, yoff + b)], fill=grey)
        if i in (0, 3, 6, 8):
            d.text((x, h - 16), {0: '128', 3: '1K', 6: '4K', 8: '16K'}[i], font=f, fill=blue)
    d.line([(0, yoff + b // 2 - 1), (w, yoff + b // 2 - 1)], fill=(0, 0, 0, 255))
    for j in range(12):
        y = (j + 1) * row_h + yoff
        d.line([(0, y), (w, y)], fill=grey)
        if j in (0, 6, 11):
            d.text((4, y - row_h if j != 11 else y), {0: '+6', 6: '0', 11: '-6'}[j], font=f, fill=cyan)
    d.rectangle([0, yoff + 1, w - 1, yoff + b], outline=grey, width=2)
    return buf


def layout(frame, boost, surround, levels, selected):
    w, h = CLIENT
    cv = Image.new('RGBA', (w, h), (255, 255, 255, 255))
    strip(cv, img(139), 0, 0, h)
    put(cv, img(frame), 20, h - 100)
    put(cv, img(141 if boost else 140), 30, 40)
    put(cv, img(141 if surround else 140), 30, 100)
    d = ImageDraw.Draw(cv)
    caption = font(True, 12)
    d.text((56, 106), 'Virtual 3D', font=caption, fill=(255, 255, 255, 255))
    put(cv, graph((220, 160, 620, 380), levels), 220, 160)
    put(cv, preset_list((220, 10, 620, 210), selected), 220, 10)
    d = ImageDraw.Draw(cv)
    d.text((56, 46), 'Boost Volume', font=caption, fill=(255, 255, 255, 255))
    d.text((220, 15), 'Equalizer', font=caption, fill=(0, 0, 0, 255))
    return cv.convert('RGB')


def ico_entries(path):
    """Each image of an ICO file as (size, bits, RGBA image), read by hand so
    that the 24-bit images are shown with their AND masks as Windows does."""
    data = open(path, 'rb').read()
    count = struct.unpack('<H', data[4:6])[0]
    out = []
    for k in range(count):
        w, _, _, _, _, bits, size, off = struct.unpack('<BBBBHHII', data[6 + 16 * k:22 + 16 * k])
        w = w or 256
        stride, mstride = ((w * bits + 31) // 32) * 4, ((w + 31) // 32) * 4
        px, mask = data[off + 40:off + 40 + w * stride], data[off + 40 + w * stride:off + size]
        im = Image.new('RGBA', (w, w))
        for j in range(w):
            row, mrow = (w - 1 - j) * stride, (w - 1 - j) * mstride
            for i in range(w):
                clear = mask[mrow + (i >> 3)] & (0x80 >> (i & 7))
                if bits == 32:
                    b, g, r, a = px[row + 4 * i:row + 4 * i + 4]
                else:
                    b, g, r = px[row + 3 * i:row + 3 * i + 3]
                    a = 0 if clear else 255
                im.putpixel((i, j), (r, g, b, a))
        out.append((w, bits, im))
    return out


def sheet():
    ids = [139, 137, 138, 130, 140, 141, 134, 145, 135, 136, 131, 132, 142, 144, 143, 129]
    zoom = 2
    cv = Image.new('RGBA', (1180, 900), (96, 96, 96, 255))
    x, y, row_h = 10, 10, 0
    for rid in ids:
        im = img(rid)
        big = im.resize((im.width * zoom, im.height * zoom), Image.NEAREST)
        if x + big.width > cv.width - 10:
            x, y, row_h = 10, y + row_h + 10, 0
        cv.alpha_composite(big, (x, y))
        x += big.width + 10
        row_h = max(row_h, big.height)
    y += row_h + 20
    x = 10
    for name in ('panel', 'tray_notify'):
        for size, bits, im in ico_entries(os.path.join(RES, 'icons', name + '.ico')):
            for k, ground in enumerate(((212, 208, 200, 255), (30, 30, 30, 255), (58, 110, 165, 255))):
                tile = Image.new('RGBA', (size + 8, size + 8), ground)
                tile.alpha_composite(im, (4, 4))
                cv.alpha_composite(tile, (x, y + k * 56))
            big = im.resize((size * 4, size * 4), Image.NEAREST)
            cv.alpha_composite(big, (x, y + 170))
            x += max(size * 4, 56) + 10
        x += 20
    logo = Image.open(os.path.join(RES, 'installer', 'logo.bmp')).convert('RGBA')
    cv.alpha_composite(logo, (x, y))
    return cv.convert('RGB')


def main(argv):
    if len(argv) != 1:
        sys.stderr.write('usage: preview.py OUTDIR\n')
        return 2
    out = argv[0]
    os.makedirs(out, exist_ok=True)
    layout(142, False, False, [0] * 10, None).save(os.path.join(out, 'preview.png'))
    layout(144, True, True, PRESETS[2][1], 2).save(os.path.join(out, 'preview_on.png'))
    sheet().save(os.path.join(out, 'sheet.png'))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
