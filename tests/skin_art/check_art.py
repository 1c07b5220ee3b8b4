# tests/skin_art/check_art.py
"""Checks the committed art files: sizes and pixel formats, the exact colour
ramps the equalizer draws with (and no colour-space chunk that would shift
them), the slicing rows and columns of the tiles, 96-DPI PNGs, the two switch
plates differing only in their indicator, the icon files' structure, and that
the generator makes the same bytes again.

Usage: python3 check_art.py SOURCE_DIR. PIL is used for reading only."""

import io
import math
import os
import struct
import subprocess
import sys
import tempfile

from PIL import Image

# id: (width, height, PIL mode)
SKIN = {
    129: (80, 80, 'RGBA'), 130: (50, 160, 'RGB'), 131: (19, 19, 'RGBA'), 132: (19, 19, 'RGBA'),
    134: (50, 30, 'RGB'), 135: (40, 18, 'RGBA'), 136: (20, 18, 'RGBA'), 137: (50, 60, 'RGBA'),
    138: (50, 160, 'RGB'), 139: (200, 50, 'RGBA'), 140: (140, 39, 'RGB'), 141: (140, 39, 'RGB'),
    142: (80, 80, 'RGBA'), 143: (80, 80, 'RGBA'), 144: (80, 80, 'RGBA'), 145: (50, 30, 'RGB'),
}
APP_ICON = [(32, 24), (16, 24), (48, 32), (32, 32)]     # icon group 128 of every program
ICONS = {
    'icons/panel.ico': APP_ICON,
    'icons/tray.ico': APP_ICON,
    'icons/installer.ico': APP_ICON,
    'icons/tray_notify.ico': [(16, 24), (32, 24), (16, 32), (32, 32)],
}
INDICATOR_BOX = (4, 7, 25, 28)   # x0, y0, x1, y1 (exclusive) of the switch indicator
PANEL = (0x18, 0x18, 0x18)

failures = []


def fail(what):
    failures.append(what)


def half_up(v):
    return int(math.floor(v + 0.5))


def lerp(lo, hi, t):
    return tuple(half_up(a + (b - a) * t) for a, b in zip(lo, hi))


def expected_130(row):
    green, amber = (0x00, 0xFF, 0x21), (0xFF, 0xD8, 0x00)
    if row <= 13 or row >= 147:
        return green
    return lerp(green, amber, (row - 13) / 67.0 if row <= 80 else (147 - row) / 67.0)


def expected_138(col, row):
    if col < 2 or col >= 48 or row < 2 or row >= 158:
        return (0x80, 0x80, 0x80)
    t = (row - 2) / 78.0 if row <= 80 else (157 - row) / 77.0
    return lerp((0xFB,) * 3, (0xC0,) * 3, t)


def png_chunks(data):
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        return None
    chunks, pos = [], 8
    while pos + 8 <= len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        chunks.append((kind, data[pos + 8:pos + 8 + length]))
        pos += 12 + length
    return chunks


def check_png(rel, data, want):
    chunks = png_chunks(data)
    if chunks is None:
        fail('%s: not a PNG file' % rel)
        return None
    for kind, body in chunks:
        # A decoder may colour-correct by these, which would shift the colours
        # the equalizer takes from the ramps.
        if kind in (b'gAMA', b'cHRM', b'sRGB', b'iCCP'):
            fail('%s: carries a %s chunk' % (rel, kind.decode()))
        if kind == b'pHYs':
            x, y, unit = struct.unpack('>IIB', body)
            if unit != 1 or x != 3780 or y != 3780:
                fail('%s: pHYs of %d x %d (unit %d), not 96 DPI' % (rel, x, y, unit))
    im = Image.open(io.BytesIO(data))
    im.load()
    w, h, mode = want
    if im.size != (w, h) or im.mode != mode:
        fail('%s: %dx%d %s, expected %dx%d %s' % (rel, im.size[0], im.size[1], im.mode, w, h, mode))
        return None
    return im


def check_ramps(img):
    ramp = img[130]
    for y in range(160):
        for x in range(50):
            if ramp.getpixel((x, y)) != expected_130(y):
                fail('skin_130: pixel (%d, %d) is %s, expected %s' % (x, y, ramp.getpixel((x, y)), expected_130(y)))
                return
    tile = img[138]
    for y in range(160):
        for x in range(50):
            if tile.getpixel((x, y)) != expected_138(x, y):
                fail('skin_138: pixel (%d, %d) is %s, expected %s' % (x, y, tile.getpixel((x, y)), expected_138(x, y)))
                return


def check_slicing(img):
    """The panel widget repeats rows 15-34 of a strip image and columns 15-34
    of a band image; the pieces only join seamlessly when those are alike."""
    strip = img[139]
    for y in range(16, 35):
        for x in range(strip.width):
            if strip.getpixel((x, y)) != strip.getpixel((x, 15)):
                fail('skin_139: row %d differs from row 15 at column %d' % (y, x))
                return
    for rid in (137, 138):
        band = img[rid]
        for x in range(16, 35):
            for y in range(band.height):
                if band.getpixel((x, y)) != band.getpixel((15, y)):
                    fail('skin_%d: column %d differs from column 15 at row %d' % (rid, x, y))
                    break
    # The side panel is #181818 inside, opaque, and the RGB plates sit on it.
    if strip.getpixel((100, 25)) != PANEL + (255,):
        fail('skin_139: inside is %s, not #181818' % (strip.getpixel((100, 25)),))
    for rid in (140, 141):
        if img[rid].getpixel((0, 0)) != PANEL:
            fail('skin_%d: its corner %s does not match the side panel' % (rid, img[rid].getpixel((0, 0))))


def check_plates(img):
    off, on = img[140], img[141]
    x0, y0, x1, y1 = INDICATOR_BOX
    differs = 0
    for y in range(off.height):
        for x in range(off.width):
            if off.getpixel((x, y)) != on.getpixel((x, y)):
                differs += 1
                if not (x0 <= x < x1 and y0 <= y < y1):
                    fail('skin_140/141 differ outside the indicator at (%d, %d)' % (x, y))
                    return
    cx, cy = (x0 + x1) // 2, (y0 + y1) // 2
    r, g, _ = off.getpixel((cx, cy))
    if differs == 0 or not r > 2 * g:
        fail('skin_140: indicator at (%d, %d) is not red: %s' % (cx, cy, off.getpixel((cx, cy))))
    r, g, _ = on.getpixel((cx, cy))
    if not g > 2 * r:
        fail('skin_141: indicator at (%d, %d) is not green: %s' % (cx, cy, on.getpixel((cx, cy))))


def check_emblem(img):
    if img[142].tobytes() == img[144].tobytes():
        fail('skin_142 and skin_144 are the same picture: the emblem would not animate')
    for rid in (142, 144, 143, 129):
        alpha = img[rid].getchannel('A')
        if alpha.getpixel((0, 0)) != 0 or alpha.getpixel((40, 40)) != 255:
            fail('skin_%d: expected a transparent corner and an opaque middle' % rid)


def check_ico(rel, data, want):
    if len(data) < 6:
        fail('%s: truncated' % rel)
        return
    reserved, kind, count = struct.unpack('<HHH', data[:6])
    if reserved != 0 or kind != 1 or count != len(want):
        fail('%s: header %d/%d with %d images, expected %d' % (rel, reserved, kind, count, len(want)))
        return
    found = []
    end = 6 + 16 * count
    for k in range(count):
        w, h, colours, res, planes, bits, size, offset = struct.unpack('<BBBBHHII', data[6 + 16 * k:22 + 16 * k])
        w, h = w or 256, h or 256
        found.append((w, bits))
        if offset != end or offset + size > len(data):
            fail('%s: image %d at %d+%d is not packed after the previous one' % (rel, k, offset, size))
            return
        end = offset + size
        hsize, bw, bh, bplanes, bbits, compression = struct.unpack('<IiiHHI', data[offset:offset + 20])
        stride = ((w * bits + 31) // 32) * 4
        mask_stride = ((w + 31) // 32) * 4
        if (hsize, bw, bh, bplanes, bbits, compression) != (40, w, 2 * h, 1, bits, 0) or w != h \
                or colours != 0 or planes != 1 or size != 40 + h * (stride + mask_stride):
            fail('%s: image %d (%dx%d, %d bits) has an inconsistent bitmap header' % (rel, k, w, h, bits))
            return
        pixels = data[offset + 40:offset + 40 + h * stride]
        mask = data[offset + 40 + h * stride:offset + size]
        clear = sum(bin(b).count('1') for b in mask)
        if not 0 < clear < w * h:
            fail('%s: image %d has a mask that is all clear or all set' % (rel, k))
        if bits == 32:
            alphas = set(pixels[3::4])
            if 0 not in alphas or 255 not in alphas:
                fail('%s: 32-bit image %d lacks transparent or opaque pixels' % (rel, k))
    if found != want:
        fail('%s: images %s, expected %s' % (rel, found, want))
    if end != len(data):
        fail('%s: %d bytes after the last image' % (rel, len(data) - end))
    im = Image.open(io.BytesIO(data))
    sizes = set(im.info.get('sizes', []))
    if sizes != {(w, w) for w, _ in want}:
        fail('%s: PIL reads the sizes %s' % (rel, sorted(sizes)))


def check_bmp(rel, data):
    if data[:2] != b'BM' or len(data) < 54:
        fail('%s: not a BMP file' % rel)
        return
    _, width, height, planes, bits, compression = struct.unpack('<IiiHHI', data[14:34])
    if (width, height, planes, bits, compression) != (80, 80, 1, 24, 0):
        fail('%s: %dx%d, %d bits, compression %d; expected 80x80, 24 bits, none'
             % (rel, width, height, bits, compression))
    im = Image.open(io.BytesIO(data))
    if im.size != (80, 80) or im.mode != 'RGB':
        fail('%s: PIL reads %s %s' % (rel, im.size, im.mode))


def committed_files(res):
    names = []
    for folder, ext in (('skin', '.png'), ('icons', '.ico')):
        names += ['%s/%s' % (folder, n) for n in os.listdir(os.path.join(res, folder)) if n.endswith(ext)]
    return sorted(names + ['installer/logo.bmp'])


def check_reproducible(src, res):
    with tempfile.TemporaryDirectory() as out:
        run = subprocess.run([sys.executable, os.path.join(res, 'art', 'make_art.py'), '--out', out],
                             capture_output=True, text=True)
        if run.returncode != 0:
            fail('make_art.py failed: %s' % run.stderr.strip())
            return
        made = sorted(os.path.relpath(os.path.join(d, n), out).replace(os.sep, '/')
                      for d, _, files in os.walk(out) for n in files)
        if made != committed_files(res):
            fail('the generator makes %s, the repository holds %s' % (made, committed_files(res)))
        for rel in made:
            path = os.path.join(res, rel)
            if not os.path.exists(path):
                continue
            with open(os.path.join(out, rel), 'rb') as a, open(path, 'rb') as b:
                if a.read() != b.read():
                    fail('%s: the committed file differs from what make_art.py makes' % rel)


def main(argv):
    src = argv[0] if argv else os.environ.get('VOCARO_SOURCE', '.')
    res = os.path.join(src, 'resources')
    img = {}
    for rid, want in sorted(SKIN.items()):
        rel = 'skin/skin_%d.png' % rid
        with open(os.path.join(res, rel), 'rb') as f:
            im = check_png(rel, f.read(), want)
        if im is not None:
            img[rid] = im
    if len(img) == len(SKIN):
        check_ramps(img)
        check_slicing(img)
        check_plates(img)
        check_emblem(img)
    for rel, want in sorted(ICONS.items()):
        with open(os.path.join(res, rel), 'rb') as f:
            check_ico(rel, f.read(), want)
    with open(os.path.join(res, 'installer/logo.bmp'), 'rb') as f:
        check_bmp('installer/logo.bmp', f.read())
    check_reproducible(src, res)
    for what in failures:
        print('FAIL ' + what)
    print('%d problem(s) in the art files' % len(failures))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
