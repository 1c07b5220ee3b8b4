# resources/art/raster.py
"""A tiny anti-aliased rasteriser: shapes are signed distance functions
(negative inside, in pixels), paints are functions of the pixel centre that
give a straight RGBA colour, and a Canvas composites them with "over".

Pure Python floats only, so the same inputs give the same bytes everywhere."""

import math


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def smoothstep(e0, e1, v):
    t = clamp((v - e0) / (e1 - e0))
    return t * t * (3.0 - 2.0 * t)


def hex_rgb(text):
    text = text.lstrip('#')
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def mix(c0, c1, t):
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


# ---- shapes: each returns a function (x, y) -> signed distance in pixels ----

def rrect(x0, y0, x1, y1, r):
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    hw, hh = (x1 - x0) / 2.0 - r, (y1 - y0) / 2.0 - r

    def d(x, y):
        qx, qy = abs(x - cx) - hw, abs(y - cy) - hh
        ox, oy = max(qx, 0.0), max(qy, 0.0)
        return math.hypot(ox, oy) + min(max(qx, qy), 0.0) - r
    return d


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry):
    # Not exact away from the curve, but exact enough for 1-pixel edges.
    k = min(rx, ry)

    def d(x, y):
        u, v = (x - cx) / rx, (y - cy) / ry
        return (math.hypot(u, v) - 1.0) * k
    return d


def capsule(x0, y0, x1, y1, hw):
    dx, dy = x1 - x0, y1 - y0
    ll = dx * dx + dy * dy

    def d(x, y):
        t = 0.0 if ll == 0 else clamp(((x - x0) * dx + (y - y0) * dy) / ll)
        return math.hypot(x - x0 - t * dx, y - y0 - t * dy) - hw
    return d


def polyline(points, hw):
    parts = [capsule(a[0], a[1], b[0], b[1], hw) for a, b in zip(points, points[1:])]
    return union(*parts)


def arc(cx, cy, radius, a0, a1, hw, round_caps=True):
    """Stroke of a circle arc from angle a0 to a1 (radians, y down, a0 < a1)."""
    p0 = (cx + radius * math.cos(a0), cy + radius * math.sin(a0))
    p1 = (cx + radius * math.cos(a1), cy + radius * math.sin(a1))

    def d(x, y):
        a = math.atan2(y - cy, x - cx)
        while a < a0:
            a += 2 * math.pi
        if a <= a1:
            return abs(math.hypot(x - cx, y - cy) - radius) - hw
        e = min(math.hypot(x - p0[0], y - p0[1]), math.hypot(x - p1[0], y - p1[1]))
        if round_caps:
            return e - hw
        return max(e, abs(math.hypot(x - cx, y - cy) - radius)) - hw
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def intersect(*shapes):
    return lambda x, y: max(s(x, y) for s in shapes)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def ring(shape, hw):
    """The outline of a shape, hw pixels either side of its edge."""
    return lambda x, y: abs(shape(x, y)) - hw


def inset(shape, by):
    return lambda x, y: shape(x, y) + by


# ---- paints: each returns a function (x, y) -> (r, g, b, a), 0..255 ----

def solid(rgb, a=255):
    c = tuple(rgb) + (a,)
    return lambda x, y: c


def vgrad(y0, c0, y1, c1, a=255):
    def p(x, y):
        c = mix(c0, c1, clamp((y - y0) / (y1 - y0)))
        return (c[0], c[1], c[2], a)
    return p


def hgrad(x0, c0, x1, c1, a=255):
    def p(x, y):
        c = mix(c0, c1, clamp((x - x0) / (x1 - x0)))
        return (c[0], c[1], c[2], a)
    return p


def radial(cx, cy, r, c0, c1, a=255):
    def p(x, y):
        c = mix(c0, c1, clamp(math.hypot(x - cx, y - cy) / r))
        return (c[0], c[1], c[2], a)
    return p


class Canvas:
    """Premultiplied RGBA floats, row-major; (0, 0) is the top-left corner and
    pixel (i, j) is sampled at its centre (i + 0.5, j + 0.5)."""

    def __init__(self, width, height, fill=None):
        self.w, self.h = width, height
        n = width * height
        self.r = [0.0] * n
        self.g = [0.0] * n
        self.b = [0.0] * n
        self.a = [0.0] * n
        if fill is not None:
            self.fill(lambda x, y: -1e9, solid(fill[:3], fill[3] if len(fill) > 3 else 255))

    def _blend(self, k, col, alpha):
        if alpha <= 0.0:
            return
        if alpha > 1.0:
            alpha = 1.0
        inv = 1.0 - alpha
        self.r[k] = col[0] / 255.0 * alpha + self.r[k] * inv
        self.g[k] = col[1] / 255.0 * alpha + self.g[k] * inv
        self.b[k] = col[2] / 255.0 * alpha + self.b[k] * inv
        self.a[k] = alpha + self.a[k] * inv

    def _box(self, box):
        if box is None:
            return 0, 0, self.w, self.h
        x0, y0, x1, y1 = box
        return (max(0, int(math.floor(x0))), max(0, int(math.floor(y0))),
                min(self.w, int(math.ceil(x1))), min(self.h, int(math.ceil(y1))))

    def fill(self, shape, paint, opacity=1.0, box=None, soft=1.0):
        """Paints the inside of a shape; the edge is blended over `soft` pixels."""
        x0, y0, x1, y1 = self._box(box)
        for j in range(y0, y1):
            for i in range(x0, x1):
                px, py = i + 0.5, j + 0.5
                cov = clamp(0.5 - shape(px, py) / soft)
                if cov > 0.0:
                    col = paint(px, py)
                    self._blend(j * self.w + i, col, col[3] / 255.0 * cov * opacity)

    def glow(self, shape, rgb, radius, strength, box=None, inside=False):
        """A halo that falls off with the distance from a shape's edge; with
        `inside` it lies within the shape instead of around it."""
        x0, y0, x1, y1 = self._box(box)
        for j in range(y0, y1):
            for i in range(x0, x1):
                d = shape(i + 0.5, j + 0.5)
                if inside:
                    d = -d
                if d < 0.0:
                    continue
                self._blend(j * self.w + i, rgb, strength * math.exp(-d / radius))

    def pixels_rgba(self):
        """Straight 8-bit RGBA tuples; fully transparent pixels come out as 0."""
        out = []
        for k in range(self.w * self.h):
            a = self.a[k]
            if a <= 0.0:
                out.append((0, 0, 0, 0))
                continue
            out.append((q8(self.r[k] / a), q8(self.g[k] / a), q8(self.b[k] / a), q8(a)))
        return out

    def pixels_rgb(self, background):
        """8-bit RGB tuples of the canvas laid over an opaque background."""
        br, bg, bb = (c / 255.0 for c in background)
        out = []
        for k in range(self.w * self.h):
            inv = 1.0 - self.a[k]
            out.append((q8(self.r[k] + br * inv), q8(self.g[k] + bg * inv), q8(self.b[k] + bb * inv)))
        return out


def q8(v):
    """A channel value 0..1 as a byte, rounding half up."""
    return int(math.floor(clamp(v) * 255.0 + 0.5))
