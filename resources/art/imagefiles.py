# resources/art/imagefiles.py
"""Writers for the three file formats of the art, written by hand so that
every byte is ours: PNG (IHDR, IDAT, IEND and nothing else, so no pHYs and a
pixel of the image is a pixel on the canvas), ICO with BMP images and their
AND masks, and 24-bit BMP. Pixels are lists of tuples, row-major, top row first."""

import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _filter_rows(rows, bpp):
    """Each row with the filter that gives the smallest sum of absolute
    differences, the usual heuristic; ties go to the lower filter type."""
    out = bytearray()
    prev = bytes(len(rows[0]))
    for row in rows:
        best = None
        for ftype in range(5):
            f = bytearray(len(row))
            for i, x in enumerate(row):
                a = row[i - bpp] if i >= bpp else 0
                b = prev[i]
                c = prev[i - bpp] if i >= bpp else 0
                if ftype == 0:
                    p = 0
                elif ftype == 1:
                    p = a
                elif ftype == 2:
                    p = b
                elif ftype == 3:
                    p = (a + b) >> 1
                else:
                    p = _paeth(a, b, c)
                f[i] = (x - p) & 0xFF
            cost = sum(v if v < 128 else 256 - v for v in f)
            if best is None or cost < best[0]:
                best = (cost, ftype, f)
        out.append(best[1])
        out += best[2]
        prev = row
    return bytes(out)


def png_bytes(width, height, pixels, alpha):
    channels = 4 if alpha else 3
    rows = []
    for j in range(height):
        row = bytearray()
        for p in pixels[j * width:(j + 1) * width]:
            row += bytes(p[:channels])
        rows.append(bytes(row))
    ihdr = struct.pack('>IIBBBBB', width, height, 8, 6 if alpha else 2, 0, 0, 0)
    data = zlib.compress(_filter_rows(rows, channels), 9)
    return b'\x89PNG\r\n\x1a\n' + _chunk(b'IHDR', ihdr) + _chunk(b'IDAT', data) + _chunk(b'IEND', b'')


def _dib(width, height, pixels, bits, mask_threshold=128):
    """The image of one icon entry: BITMAPINFOHEADER (height doubled for the
    mask), the colour rows bottom-up, then the 1-bit AND mask bottom-up.
    The mask is set where alpha is below the threshold; such pixels carry
    black colour in 24-bit images so that the screen shows through."""
    header = struct.pack('<IiiHHIIiiII', 40, width, height * 2, 1, bits, 0, 0, 0, 0, 0, 0)
    colour = bytearray()
    mask = bytearray()
    mask_stride = ((width + 31) // 32) * 4
    for j in range(height - 1, -1, -1):
        row = bytearray()
        mrow = bytearray(mask_stride)
        for i in range(width):
            r, g, b, a = pixels[j * width + i]
            clear = a < mask_threshold
            if clear:
                mrow[i >> 3] |= 0x80 >> (i & 7)
            if bits == 32:
                row += bytes((b, g, r, a))
            else:
                row += bytes((0, 0, 0)) if clear else bytes((b, g, r))
        while len(row) % 4:
            row.append(0)
        colour += row
        mask += mrow
    image = header + bytes(colour) + bytes(mask)
    # biSizeImage: the colour and mask bytes together, as icon editors write it.
    return image[:20] + struct.pack('<I', len(colour) + len(mask)) + image[24:]


def ico_bytes(images):
    """images: list of (size, bits, rgba_pixels), in directory order."""
    count = len(images)
    out = struct.pack('<HHH', 0, 1, count)
    blobs = [_dib(size, size, pixels, bits) for size, bits, pixels in images]
    offset = 6 + 16 * count
    for (size, bits, _), blob in zip(images, blobs):
        out += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, bits, len(blob), offset)
        offset += len(blob)
    return out + b''.join(blobs)


def bmp24_bytes(width, height, pixels):
    stride = (width * 3 + 3) & ~3
    data = bytearray()
    for j in range(height - 1, -1, -1):
        row = bytearray()
        for r, g, b in (p[:3] for p in pixels[j * width:(j + 1) * width]):
            row += bytes((b, g, r))
        row += bytes(stride - len(row))
        data += row
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(data), 3780, 3780, 0, 0)
    head = struct.pack('<2sIHHI', b'BM', 14 + len(info) + len(data), 0, 0, 14 + len(info))
    return head + info + bytes(data)
