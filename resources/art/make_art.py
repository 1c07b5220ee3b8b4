#!/usr/bin/python3
# resources/art/make_art.py
"""Makes every art file of the three programs:

  resources/skin/skin_<id>.png   the sixteen skin images of the control panel
  resources/icons/panel.ico      application icon, group 128 (control panel)
  resources/icons/tray.ico       application icon, group 128 (tray tool)
  resources/icons/installer.ico  application icon 128 (installer)
  resources/icons/tray_notify.ico  the tray's notification icon 1
  resources/installer/logo.bmp   installer logo bitmap 129, 80 x 80, 24 bits

Usage: python3 resources/art/make_art.py [--out DIR]
DIR is the folder that receives skin/, icons/ and installer/ (default:
resources/ of this repository). The output depends only on this code."""

import os
import sys

sys.dont_write_bytecode = True     # keep the source folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import icons                                            # noqa: E402
import skin                                             # noqa: E402
from imagefiles import bmp24_bytes, ico_bytes, png_bytes  # noqa: E402


def art_files():
    """(relative path, bytes) of every art file, in a fixed order."""
    files = []
    for rid in sorted(skin.MAKERS):
        w, h, alpha, pixels = skin.MAKERS[rid]()
        files.append(('skin/skin_%d.png' % rid, png_bytes(w, h, pixels, alpha)))
    app = ico_bytes(icons.app_icon_images())
    files.append(('icons/panel.ico', app))
    files.append(('icons/tray.ico', app))
    files.append(('icons/installer.ico', app))
    files.append(('icons/tray_notify.ico', ico_bytes(icons.notify_icon_images())))
    files.append(('installer/logo.bmp', bmp24_bytes(80, 80, icons.logo_pixels())))
    return files


def main(argv):
    out = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    if len(argv) == 2 and argv[0] == '--out':
        out = argv[1]
    elif argv:
        sys.stderr.write('usage: make_art.py [--out DIR]\n')
        return 2
    for rel, data in art_files():
        path = os.path.join(out, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'wb') as f:
            f.write(data)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
