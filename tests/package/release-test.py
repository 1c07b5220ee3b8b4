#!/usr/bin/env python3
"""The release folder and its zip: exactly what ships, under the version of
resources/Version.h, with matching SHA256SUMS, a README.txt for the person
installing, and a zip that holds the same bytes in a fixed form.
  release-test.py RELEASE_DIR SOURCE_DIR TIME
TIME is the build's SOURCE_DATE_EPOCH."""
import hashlib
import os
import re
import struct
import sys
import time
import zipfile

sys.dont_write_bytecode = True  # nothing written into the sources
import pe_image  # noqa: E402
from checks import Checks  # noqa: E402

release, source, epoch = sys.argv[1], sys.argv[2], int(sys.argv[3])
check = Checks("release")


def read(name: str) -> bytes:
    with open(os.path.join(release, name), "rb") as f:
        return f.read()


SHIPPED = ["VocaroInstaller.exe", "VocaroRes2000XP.dll", "VocaroResVista7x86.dll",
           "VocaroResVista7x64.dll", "README.txt"]

# The name comes from the version the version records use.
with open(os.path.join(source, "resources", "Version.h")) as f:
    header = f.read()
numbers = [int(re.search(rf"#define VOCARO_VERSION_{part} (\d+)", header).group(1))
           for part in ("MAJOR", "MINOR", "PATCH", "BUILD")]
version = ".".join(map(str, numbers))
check(os.path.basename(os.path.normpath(release)) == f"Vocaro-{version}",
      f"the release folder {release} is not named after version {version}")

installer = pe_image.PeImage(read("VocaroInstaller.exe"))
record = installer.resource(16, 1) or b""
fixed = record.find(struct.pack("<I", 0xFEEF04BD))
ms, ls = struct.unpack_from("<II", record, fixed + 8) if fixed >= 0 else (0, 0)
check([ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF] == numbers,
      "the installer's version record is not the release's version")
for key in ("FileVersion", "ProductVersion"):
    check(installer.version_text(key) == version,
          f"the installer's {key} text is not the release's version")
manifest = (installer.resource(24, 1) or b"").decode("utf-8", "replace")
identity = re.search(r'<assemblyIdentity version="([^"]+)"[^>]*name="Vocaro.VocaroInstaller"', manifest)
check(identity is not None and identity.group(1) == version,
      "the installer's manifest names another version")

# Exactly the shipped files and SHA256SUMS, the sums right and in order.
check(sorted(os.listdir(release)) == sorted(SHIPPED + ["SHA256SUMS"]),
      f"the folder holds {sorted(os.listdir(release))}")
lines = read("SHA256SUMS").decode("ascii").splitlines()
expected = [f"{hashlib.sha256(read(name)).hexdigest()}  {name}" for name in SHIPPED]
check(lines == expected, "SHA256SUMS does not match the files")

# README.txt: for a person on Windows, in CRLF lines.
readme = read("README.txt")
check(b"\n" not in readme.replace(b"\r\n", b""), "README.txt has lines not ended by CRLF")
text = readme.decode("ascii").replace("\r\n", "\n")
for needle in (f"Vocaro {version}", "Windows 2000, XP, Vista and 7", "64-bit", "Install:",
               "Uninstall:", "VocaroInstaller.exe", "GDI+", "SHA256SUMS"):
    check(needle in text, f"README.txt does not say {needle!r}")
check("@" not in text, "README.txt has a placeholder left")

# The zip: the folder and its files in a fixed order, each with the bytes of
# the folder, dated TIME in UTC, with fixed permissions and no extra fields.
top = f"Vocaro-{version}/"
with zipfile.ZipFile(release.rstrip("/") + ".zip") as archive:
    entries = archive.infolist()
    check([e.filename for e in entries] == [top] + [top + n for n in SHIPPED + ["SHA256SUMS"]],
          f"the zip's entries: {[e.filename for e in entries]}")
    stamp = time.gmtime(epoch)[:6]
    stamp = stamp[:5] + (stamp[5] // 2 * 2,)  # a zip keeps even seconds
    for e in entries:
        check(e.date_time == stamp, f"{e.filename} is dated {e.date_time}, not {stamp}")
        check(e.extra == b"", f"{e.filename} has extra fields")
        mode = e.external_attr >> 16
        check(mode in (0o40755, 0o100644), f"{e.filename} has mode {mode:o}")
        if not e.filename.endswith("/"):
            check(archive.read(e) == read(e.filename[len(top):]), f"{e.filename} differs from the folder")

check.finish()
