# resources/art/skin.py
"""The sixteen skin images of the control panel, by resource id.

Each maker returns (width, height, has_alpha, pixels). The two colour ramps
(130, 138) are computed exactly, the equalizer reads its colours from them;
the tiles 137, 138 and 139 keep their repeatable middle (rows or columns
15-34) uniform, since the panel widget slices them there."""

import math

from emblem import GREEN as RAMP_GREEN, AMBER as RAMP_AMBER, emblem_square
from raster import (Canvas, capsule, circle, hex_rgb, inset, radial, rrect, ring,
                    solid, subtract, vgrad)

PANEL = hex_rgb('#181818')      # the side panel, and the ground of every RGB plate
PANEL_EDGE = (0, 0, 0)

# Where the switch plates 140 and 141 differ: x0, y0, x1, y1 (x1, y1 excluded).
INDICATOR_BOX = (4, 7, 25, 28)


def ramp_value(lo, hi, t):
    """One channel of a linear ramp, rounded half up."""
    return int(math.floor(lo + (hi - lo) * t + 0.5))


def bar_ramp_colour(row):
    """Image 130: #00FF21 in rows 0-13 and 147-159, linear to #FFD800 at row 80."""
    if row <= 13 or row >= 147:
        t = 0.0
    elif row <= 80:
        t = (row - 13) / 67.0
    else:
        t = (147 - row) / 67.0
    return tuple(ramp_value(g, a, t) for g, a in zip(RAMP_GREEN, RAMP_AMBER))


def band_ramp_colour(col, row):
    """Image 138: a 2-pixel #808080 border; inside, #FBFBFB in rows 2 and 157
    changing linearly to #C0C0C0 at row 80."""
    if col < 2 or col > 47 or row < 2 or row > 157:
        return (0x80, 0x80, 0x80)
    t = (row - 2) / 78.0 if row <= 80 else (157 - row) / 77.0
    v = ramp_value(0xFB, 0xC0, t)
    return (v, v, v)


def make_130():
    return 50, 160, False, [bar_ramp_colour(j) for j in range(160) for _ in range(50)]


def make_138():
    return 50, 160, False, [band_ramp_colour(i, j) for j in range(160) for i in range(50)]


def make_139():
    """Side-panel strip, 200 x 50: #181818 with black top, bottom and left
    edges; its right edge is rounded at the two caps and fades into the page.
    Rows 15-34 are the repeatable middle, all alike."""
    w, h = 200, 50
    cv = Canvas(w, h)
    right, radius = 192.0, 13.0
    # The body: rounded top-right and bottom-right corners; the corner centres
    # lie at rows 13 and 37, so rows 15-34 are identical.
    body = rrect(-40.0, 0.0, right, 50.0, radius)
    cv.glow(body, (0, 0, 0), 3.0, 0.45)           # the fading edge, a soft shadow
    cv.fill(body, solid(PANEL_EDGE))
    inner = rrect(-40.0, 2.0, right - 1.0, 48.0, radius - 2.0)
    cv.fill(subtract(inner, rrect(-40.0, -10.0, 2.0, 60.0, 0.0)), solid(PANEL))
    # Light falls from the top: a sheen in the top cap, a shade in the bottom one.
    cv.fill(inner, vgrad(2.0, hex_rgb('#2C2C2C'), 14.0, PANEL), box=(2, 2, 200, 15))
    cv.fill(inner, vgrad(38.0, PANEL, 48.0, hex_rgb('#0E0E0E')), box=(2, 36, 200, 48))
    # A faint light line inside the left edge and the rounded right edge.
    cv.fill(rrect(2.0, -10.0, 3.0, 60.0, 0.0), solid(hex_rgb('#242424')),
            box=(2, 2, 3, 48))
    cv.fill(ring(inset(inner, 1.0), 0.5), solid(hex_rgb('#262626')), box=(170, 2, 200, 48))
    return w, h, True, cv.pixels_rgba()


def make_137():
    """Band tile, 50 x 60: dark, rounded top corners, a light top edge fading
    to black; columns 15-34 are the repeatable middle."""
    w, h = 50, 60
    cv = Canvas(w, h)
    tile = rrect(0.0, 0.0, 50.0, 80.0, 9.0)
    cv.fill(tile, vgrad(0.0, hex_rgb('#5A5A5A'), 34.0, hex_rgb('#000000')))
    top_line = subtract(tile, rrect(-10.0, 1.5, 60.0, 90.0, 8.0))
    cv.fill(top_line, vgrad(0.0, hex_rgb('#D0D0D0'), 8.0, hex_rgb('#606060')))
    return w, h, True, cv.pixels_rgba()


def switch_plate(indicator):
    """Switch plate, 140 x 39 RGB, on the side panel's colour; `indicator` is
    'red' or 'green'. Only INDICATOR_BOX depends on it. The plate's face takes
    rows 1-33 and a soft shadow the rows below it, so that the face is centred
    on the caption the panel writes at row 6 of the plate."""
    w, h = 140, 39
    cv = Canvas(w, h, PANEL)
    outer = rrect(0.5, 0.5, 139.5, 34.5, 8.0)
    cv.glow(rrect(1.5, 3.0, 138.5, 34.5, 8.0), (0, 0, 0), 1.6, 0.6)
    cv.fill(outer, solid((0, 0, 0)))
    face = rrect(1.5, 1.5, 138.5, 33.5, 7.0)
    cv.fill(face, vgrad(1.5, hex_rgb('#383838'), 33.5, hex_rgb('#1C1C1C')))
    # The top highlight and a darker lower lip.
    cv.fill(subtract(face, rrect(1.5, 2.5, 138.5, 36.0, 7.0)), solid(hex_rgb('#626262')), 0.9)
    cv.fill(subtract(face, rrect(1.5, -2.0, 138.5, 32.5, 7.0)), solid(hex_rgb('#101010')))
    # The indicator: a lamp in a dark well.
    x0, y0, x1, y1 = INDICATOR_BOX
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    well = rrect(cx - 8.5, cy - 8.5, cx + 8.5, cy + 8.5, 3.5)
    cv.fill(well, vgrad(cy - 8.5, hex_rgb('#050505'), cy + 8.5, hex_rgb('#121212')), box=INDICATOR_BOX)
    cv.fill(subtract(well, rrect(cx - 8.5, cy - 9.5, cx + 8.5, cy + 7.5, 3.5)),
            solid(hex_rgb('#4A4A4A')), 0.8, box=INDICATOR_BOX)
    if indicator == 'green':
        lit, deep, halo = hex_rgb('#8CFF9A'), hex_rgb('#00B818'), RAMP_GREEN
    else:
        lit, deep, halo = hex_rgb('#FF8270'), hex_rgb('#B8100A'), hex_rgb('#FF2A1C')
    lamp = rrect(cx - 6.0, cy - 6.0, cx + 6.0, cy + 6.0, 2.2)
    cv.glow(lamp, halo, 1.4, 0.5, box=INDICATOR_BOX)
    cv.fill(lamp, radial(cx - 1.5, cy - 2.0, 9.0, lit, deep), box=INDICATOR_BOX)
    glass = rrect(cx - 4.6, cy - 4.8, cx + 4.6, cy - 0.6, 1.6)
    cv.fill(glass, vgrad(cy - 4.8, (255, 255, 255), cy - 0.6, (255, 255, 255), 110), box=INDICATOR_BOX)
    return w, h, False, cv.pixels_rgb(PANEL)


def make_140():
    return switch_plate('red')


def make_141():
    return switch_plate('green')


def emblem_image(style, variant=''):
    cv = emblem_square(80, style)
    if variant == 'bright':
        # Frame 4: the green square lit from its upper edge.
        cv.glow(rrect(1, 1, 79, 79, 11), (255, 255, 255), 4.0, 0.35, inside=True)
    return 80, 80, True, cv.pixels_rgba()


def make_142():
    return emblem_image('dark')


def make_144():
    return emblem_image('glow')


def make_143():
    return emblem_image('green')


def make_129():
    return emblem_image('green', 'bright')


def check_box(checked):
    cv = Canvas(19, 19)
    box = rrect(1.0, 1.0, 18.0, 18.0, 4.0)
    cv.fill(box, solid(hex_rgb('#6E6E6E')))
    cv.fill(rrect(2.2, 2.2, 16.8, 16.8, 3.0), vgrad(2.0, hex_rgb('#FFFFFF'), 17.0, hex_rgb('#D6D6D6')))
    if checked:
        tick = capsule(5.0, 9.6, 8.0, 12.8, 1.45)
        tick2 = capsule(8.0, 12.8, 14.2, 5.6, 1.45)
        shadow = lambda x, y: min(tick(x, y - 0.8), tick2(x, y - 0.8))
        cv.fill(shadow, solid((0, 0, 0)), 0.25)
        cv.fill(lambda x, y: min(tick(x, y), tick2(x, y)),
                vgrad(5.0, hex_rgb('#1ED838'), 13.0, hex_rgb('#078A1C')))
    return 19, 19, True, cv.pixels_rgba()


def make_131():
    return check_box(False)


def make_132():
    return check_box(True)


def dark_button(icon):
    """Button 50 x 30 RGB on the panel colour, with an icon."""
    w, h = 50, 30
    cv = Canvas(w, h, PANEL)
    cv.fill(rrect(0.5, 0.5, 49.5, 29.5, 6.0), solid((0, 0, 0)))
    face = rrect(1.5, 1.5, 48.5, 28.5, 5.0)
    cv.fill(face, vgrad(1.5, hex_rgb('#3A3A3A'), 28.5, hex_rgb('#1A1A1A')))
    cv.fill(subtract(face, rrect(1.5, 2.5, 48.5, 32.0, 5.0)), solid(hex_rgb('#646464')))
    light = hex_rgb('#D8D8D8')
    if icon == 'sliders':
        for k, knob in enumerate((11.0, 18.0, 14.0)):
            x = 17.0 + 8.0 * k
            cv.fill(capsule(x, 8.0, x, 22.0, 0.9), solid(hex_rgb('#8A8A8A')))
            cv.fill(rrect(x - 3.0, knob - 1.8, x + 3.0, knob + 1.8, 1.0), solid(RAMP_GREEN))
    else:
        cv.fill(lambda x, y: min(circle(20.0, 20.5, 3.2)(x, y), circle(30.0, 18.5, 3.2)(x, y)), solid(light))
        cv.fill(capsule(22.6, 20.0, 22.6, 8.8, 0.8), solid(light))
        cv.fill(capsule(32.6, 18.0, 32.6, 6.8, 0.8), solid(light))
        cv.fill(capsule(22.6, 9.0, 32.6, 7.0, 1.3), solid(RAMP_GREEN))
    return w, h, False, cv.pixels_rgb(PANEL)


def make_134():
    return dark_button('sliders')


def make_145():
    return dark_button('note')


def make_135():
    """A dark rounded pill, 40 x 18."""
    cv = Canvas(40, 18)
    pill = rrect(0.5, 0.5, 39.5, 17.5, 8.5)
    cv.fill(pill, solid((0, 0, 0)))
    face = rrect(1.5, 1.5, 38.5, 16.5, 7.5)
    cv.fill(face, vgrad(1.5, hex_rgb('#3C3C3C'), 16.5, hex_rgb('#161616')))
    cv.fill(subtract(face, rrect(1.5, 2.5, 38.5, 20.0, 7.5)), solid(hex_rgb('#6A6A6A')))
    return 40, 18, True, cv.pixels_rgba()


def make_136():
    """A small round knob, 20 x 18."""
    cv = Canvas(20, 18)
    cv.glow(circle(10.0, 9.5, 7.5), (0, 0, 0), 1.0, 0.5)
    cv.fill(circle(10.0, 9.0, 8.0), solid((0, 0, 0)))
    cv.fill(circle(10.0, 9.0, 7.0), radial(8.0, 6.0, 10.0, hex_rgb('#E8E8E8'), hex_rgb('#5A5A5A')))
    cv.fill(circle(10.0, 9.0, 4.6), radial(11.0, 11.0, 6.0, hex_rgb('#C8C8C8'), hex_rgb('#8A8A8A')))
    cv.fill(capsule(10.0, 3.8, 10.0, 6.2, 0.8), solid(RAMP_GREEN))
    return 20, 18, True, cv.pixels_rgba()


MAKERS = {
    129: make_129, 130: make_130, 131: make_131, 132: make_132, 134: make_134,
    135: make_135, 136: make_136, 137: make_137, 138: make_138, 139: make_139,
    140: make_140, 141: make_141, 142: make_142, 143: make_143, 144: make_144,
    145: make_145,
}
