# resources/art/emblem.py
"""The emblem of the skin and of the icons: headphones around a sound card,
drawn at any size from one layout given in an 80-pixel square."""

import math

from raster import Canvas, arc, capsule, hex_rgb, mix, rrect, ring, solid, union, vgrad

GREEN = hex_rgb('#00FF21')      # the green end of the bar ramp
AMBER = hex_rgb('#FFD800')      # its amber middle
NEON = hex_rgb('#1FD83A')       # frame green, a touch softer than the ramp
GLOW = hex_rgb('#3CFF5A')
DARK_TOP = hex_rgb('#2C2C2C')
DARK_BOTTOM = hex_rgb('#0C0C0C')
LIGHT_TOP = hex_rgb('#F4F4F4')
LIGHT_BOTTOM = hex_rgb('#9C9C9C')

# Heights of the five spectrum bars on the card, in 80-pixel units.
BAR_HEIGHTS = (9.0, 15.0, 11.0, 17.0, 7.0)


class Layout:
    """Emblem geometry for a square of `size` pixels at (ox, oy)."""

    def __init__(self, size, ox=0.0, oy=0.0):
        self.s = size / 80.0
        self.ox, self.oy = ox, oy

    def p(self, v):
        return v * self.s

    def x(self, v):
        return self.ox + v * self.s

    def y(self, v):
        return self.oy + v * self.s

    def width(self, v, least=1.0):
        return max(v * self.s, least)

    def band(self):
        return arc(self.x(40), self.y(45), self.p(22), -math.pi, 0.0, self.width(2.7, 1.0))

    def cups(self):
        r = self.p(4.5)
        return (rrect(self.x(12), self.y(40), self.x(24), self.y(62), r),
                rrect(self.x(56), self.y(40), self.x(68), self.y(62), r))

    def card(self):
        return rrect(self.x(27), self.y(34), self.x(53), self.y(62), self.p(3))

    def pins(self):
        return [rrect(self.x(30.5 + 4 * k), self.y(61), self.x(32.5 + 4 * k), self.y(66), self.p(0.6))
                for k in range(5)]

    def bars(self):
        out = []
        for k, h in enumerate(BAR_HEIGHTS):
            x0 = self.x(30.0 + 4.4 * k)
            out.append(rrect(x0, self.y(57 - h), x0 + self.p(3.0), self.y(57), self.p(0.5)))
        return out

    def silhouette(self):
        left, right = self.cups()
        return union(self.band(), left, right, self.card())


def bar_paint(lay, bright):
    """Spectrum bars: green at the foot, amber at the top, like the bar ramp."""
    top, foot = lay.y(40), lay.y(57)
    c_top, c_foot = (mix(AMBER, (255, 255, 255), 0.3), mix(GREEN, (255, 255, 255), 0.3)) if bright \
        else (AMBER, GREEN)
    return vgrad(top, c_top, foot, c_foot)


def draw_emblem(cv, lay, style):
    """style: 'dark' light emblem for a dark ground, 'glow' the same lit up
    with a green halo, 'green' a dark emblem for a bright green ground."""
    left, right = lay.cups()
    card = lay.card()
    band = lay.band()
    if style == 'glow':
        cv.glow(lay.silhouette(), GLOW, lay.width(2.0), 0.8)
    if style == 'green':
        metal = vgrad(lay.y(22), hex_rgb('#3A3A3A'), lay.y(62), hex_rgb('#101010'))
        card_body = vgrad(lay.y(34), hex_rgb('#161616'), lay.y(62), hex_rgb('#050505'))
        card_edge = solid(hex_rgb('#062A0C'))
        pin_paint = solid(hex_rgb('#0A3A12'))
    else:
        lit = style == 'glow'
        top = (255, 255, 255) if lit else LIGHT_TOP
        bottom = mix(LIGHT_BOTTOM, (255, 255, 255), 0.25) if lit else LIGHT_BOTTOM
        metal = vgrad(lay.y(22), top, lay.y(62), bottom)
        card_body = vgrad(lay.y(34), hex_rgb('#2A2A2A'), lay.y(62), hex_rgb('#121212'))
        card_edge = solid(hex_rgb('#D8FFDD') if lit else hex_rgb('#BEBEBE'))
        pin_paint = solid(hex_rgb('#9AE6A6') if lit else hex_rgb('#8A8A8A'))
    for pin in lay.pins():
        cv.fill(pin, pin_paint)
    cv.fill(band, metal)
    cv.fill(card, card_body)
    cv.fill(ring(card, lay.width(0.65, 0.5)), card_edge)
    for bar in lay.bars():
        if style == 'green':
            cv.fill(bar, solid((255, 255, 255)))
        else:
            cv.fill(bar, bar_paint(lay, style == 'glow'))
    for cup in (left, right):
        cv.fill(cup, metal)
    # The cushions: a darker inner half, so the cups read as round pads.
    shade = hex_rgb('#1A1A1A') if style != 'green' else hex_rgb('#000000')
    cv.fill(rrect(lay.x(19), lay.y(42.5), lay.x(22.5), lay.y(59.5), lay.p(1.6)), solid(shade), 0.55)
    cv.fill(rrect(lay.x(57.5), lay.y(42.5), lay.x(61), lay.y(59.5), lay.p(1.6)), solid(shade), 0.55)
    # Speaker accents on the outer side of each cup.
    accent = solid((255, 255, 255)) if style == 'green' else solid(GREEN)
    cv.fill(capsule(lay.x(15.2), lay.y(46), lay.x(15.2), lay.y(56), lay.width(1.0, 0.6)), accent)
    cv.fill(capsule(lay.x(64.8), lay.y(46), lay.x(64.8), lay.y(56), lay.width(1.0, 0.6)), accent)


def emblem_square(size, style, radius=11.0, frame=True):
    """The emblem on its rounded square, as an RGBA canvas of size x size."""
    cv = Canvas(size, size)
    lay = Layout(size)
    sq = rrect(lay.p(1), lay.p(1), lay.p(79), lay.p(79), lay.p(radius))
    if style == 'green':
        cv.fill(sq, vgrad(lay.p(1), hex_rgb('#4DFF66'), lay.p(79), hex_rgb('#00B81C')))
    else:
        cv.fill(sq, vgrad(lay.p(1), DARK_TOP, lay.p(79), DARK_BOTTOM))
    if frame:
        fr = rrect(lay.p(4.5), lay.p(4.5), lay.p(75.5), lay.p(75.5), lay.p(radius - 3))
        if style == 'green':
            cv.fill(ring(fr, lay.width(0.9, 0.5)), solid(hex_rgb('#008A16')))
        elif style == 'glow':
            cv.glow(fr, GLOW, lay.width(1.6), 0.45, inside=True)
            cv.glow(fr, GLOW, lay.width(1.5), 0.6)
            cv.fill(ring(fr, lay.width(1.3, 0.6)), solid(hex_rgb('#8CFF9C')))
        else:
            cv.fill(ring(fr, lay.width(1.1, 0.5)), solid(NEON))
    # A faint sheen on the upper half of the square.
    sheen = rrect(lay.p(2), lay.p(2), lay.p(78), lay.p(40), lay.p(radius - 1))
    cv.fill(sheen, vgrad(lay.p(2), (255, 255, 255), lay.p(40), (255, 255, 255), 14))
    draw_emblem(cv, lay, style)
    return cv
