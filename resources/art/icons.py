# resources/art/icons.py
"""The application icon (one design in all three programs), the tray's
notification icon and the installer's logo bitmap."""

import math

from emblem import AMBER, GREEN, NEON, emblem_square, hex_rgb
from raster import Canvas, arc, capsule, rrect, ring, solid, union, vgrad


def app_image(size):
    """The emblem on its dark square with the green frame, drawn from a layout
    of its own with heavier strokes than the skin's emblem, since an icon is
    seen at 16 to 48 pixels."""
    if size < 32:
        return small_app_image(size)
    cv = Canvas(size, size)
    k = size / 32.0
    cv.fill(rrect(0.0, 0.0, 32.0 * k, 32.0 * k, 5.5 * k), vgrad(0.0, hex_rgb('#303030'), 32.0 * k, hex_rgb('#0A0A0A')))
    cv.fill(ring(rrect(1.6 * k, 1.6 * k, 30.4 * k, 30.4 * k, 4.2 * k), 0.55 * k), solid(NEON))
    metal = vgrad(5.0 * k, hex_rgb('#FFFFFF'), 26.0 * k, hex_rgb('#9C9C9C'))
    cv.fill(arc(16.0 * k, 17.5 * k, 9.6 * k, -math.pi, 0.0, 1.35 * k), metal)
    cv.fill(rrect(4.4 * k, 14.5 * k, 9.4 * k, 25.5 * k, 1.8 * k), metal)
    cv.fill(rrect(22.6 * k, 14.5 * k, 27.6 * k, 25.5 * k, 1.8 * k), metal)
    cv.fill(capsule(5.8 * k, 17.5 * k, 5.8 * k, 22.5 * k, 0.45 * k), solid(GREEN))
    cv.fill(capsule(26.2 * k, 17.5 * k, 26.2 * k, 22.5 * k, 0.45 * k), solid(GREEN))
    card = rrect(11.0 * k, 12.5 * k, 21.0 * k, 25.5 * k, 1.3 * k)
    cv.fill(card, vgrad(12.5 * k, hex_rgb('#2E2E2E'), 25.5 * k, hex_rgb('#141414')))
    cv.fill(ring(card, 0.45 * k), solid(hex_rgb('#C8C8C8')))
    bars = vgrad(15.0 * k, AMBER, 23.5 * k, GREEN)
    for i, top in enumerate((18.0, 15.0, 17.0)):
        x0 = (12.6 + 2.5 * i) * k
        cv.fill(rrect(x0, top * k, x0 + 1.8 * k, 23.6 * k, 0.3 * k), bars)
    return cv.pixels_rgba()


def small_app_image(size):
    cv = Canvas(size, size)
    k = size / 16.0
    sq = rrect(0.0, 0.0, 16.0 * k, 16.0 * k, 3.0 * k)
    cv.fill(sq, vgrad(0.0, hex_rgb('#2E2E2E'), 16.0 * k, hex_rgb('#0A0A0A')))
    cv.fill(ring(rrect(0.5 * k, 0.5 * k, 15.5 * k, 15.5 * k, 2.5 * k), 0.5 * k), solid(NEON))
    metal = vgrad(3.0 * k, hex_rgb('#FFFFFF'), 13.0 * k, hex_rgb('#A8A8A8'))
    cv.fill(arc(8.0 * k, 8.5 * k, 4.5 * k, -math.pi, 0.0, 0.8 * k), metal)
    cv.fill(rrect(2.0 * k, 7.5 * k, 5.0 * k, 13.0 * k, 1.0 * k), metal)
    cv.fill(rrect(11.0 * k, 7.5 * k, 14.0 * k, 13.0 * k, 1.0 * k), metal)
    cv.fill(rrect(6.0 * k, 7.0 * k, 10.0 * k, 13.0 * k, 0.6 * k), vgrad(7.0 * k, AMBER, 13.0 * k, GREEN))
    return cv.pixels_rgba()


def notify_image(size):
    """The tray's notification glyph: headphones around a small card, green
    with a dark outline, so that they read on light and dark task bars alike."""
    cv = Canvas(size, size)
    k = size / 16.0
    band = arc(8.0 * k, 8.6 * k, 5.6 * k, -math.pi, 0.0, 0.85 * k)
    left = rrect(1.2 * k, 7.6 * k, 4.6 * k, 14.6 * k, 1.2 * k)
    right = rrect(11.4 * k, 7.6 * k, 14.8 * k, 14.6 * k, 1.2 * k)
    card = rrect(6.3 * k, 9.6 * k, 9.7 * k, 14.6 * k, 0.6 * k)
    shape = union(band, left, right, card)
    cv.fill(lambda x, y: shape(x, y) - 0.85 * k, solid(hex_rgb('#062A0C')))
    cv.fill(union(band, left, right), vgrad(2.0 * k, hex_rgb('#8CFF9A'), 14.6 * k, hex_rgb('#00B81C')))
    cv.fill(card, vgrad(9.6 * k, AMBER, 14.6 * k, GREEN))
    return cv.pixels_rgba()


def app_icon_images():
    """Icon group 128: 32 and 16 pixels at 24 bits, 48 and 32 at 32 bits."""
    return [(32, 24, app_image(32)), (16, 24, app_image(16)),
            (48, 32, app_image(48)), (32, 32, app_image(32))]


def notify_icon_images():
    """The tray's notification icon 1: 16 and 32 pixels, 24 and 32 bits."""
    return [(16, 24, notify_image(16)), (32, 24, notify_image(32)),
            (16, 32, notify_image(16)), (32, 32, notify_image(32))]


def logo_pixels():
    """Installer logo, 80 x 80 RGB: the emblem square with a soft shadow on the
    white panel it sits on."""
    cv = Canvas(80, 80, (255, 255, 255))
    cv.glow(rrect(5.0, 6.5, 75.0, 76.5, 10.0), (0, 0, 0), 2.0, 0.35)
    emblem = emblem_square(70, 'dark', radius=12.0)
    for j in range(70):
        for i in range(70):
            k = j * 70 + i
            a = emblem.a[k]
            if a <= 0.0:
                continue
            col = (emblem.r[k] / a * 255.0, emblem.g[k] / a * 255.0, emblem.b[k] / a * 255.0, 255)
            cv._blend((j + 4) * 80 + i + 5, col, a)
    return cv.pixels_rgb((255, 255, 255))
