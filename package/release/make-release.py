#!/usr/bin/env python3
"""Finishes a release folder: make-release.py FOLDER TIME FILE...

Writes FOLDER/SHA256SUMS (one "hash  name" line per FILE, in the order given)
and FOLDER.zip with the folder and its files under the folder's name. The zip
is the same bytes on every run: entries in a fixed order, every time TIME
(seconds since 1970, read as UTC), fixed permissions and no extra fields.
Anything else in the folder is an error: the folder is exactly what ships.
"""
import hashlib
import os
import sys
import time
import zipfile


def main() -> None:
    folder, epoch, names = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    expected = set(names) | {"SHA256SUMS"}
    extra = sorted(set(os.listdir(folder)) - expected)
    if extra:
        raise SystemExit(f"make-release: {folder} holds what does not ship: {', '.join(extra)}")

    sums = []
    for name in names:
        with open(os.path.join(folder, name), "rb") as f:
            sums.append(f"{hashlib.sha256(f.read()).hexdigest()}  {name}\n")
    with open(os.path.join(folder, "SHA256SUMS"), "w", newline="\n") as f:
        f.writelines(sums)

    stamp = time.gmtime(max(epoch, 315532800))[:6]  # a zip's times start in 1980
    top = os.path.basename(os.path.normpath(folder))

    def entry(name: str, mode: int) -> zipfile.ZipInfo:
        info = zipfile.ZipInfo(name, date_time=stamp)
        info.create_system = 3  # Unix, so that the permissions below are read
        info.external_attr = mode << 16
        info.compress_type = zipfile.ZIP_DEFLATED
        return info

    partial = folder + ".zip.new"
    with zipfile.ZipFile(partial, "w") as archive:
        directory = entry(top + "/", 0o40755)
        directory.compress_type = zipfile.ZIP_STORED
        directory.external_attr |= 0x10  # the MS-DOS directory flag
        archive.writestr(directory, b"")
        for name in names + ["SHA256SUMS"]:
            with open(os.path.join(folder, name), "rb") as f:
                archive.writestr(entry(f"{top}/{name}", 0o100644), f.read(), compresslevel=9)
    os.replace(partial, folder + ".zip")


if __name__ == "__main__":
    main()
