#!/usr/bin/env python3
"""Delay-loaded imports with MinGW-w64's binutils.

  delay-import.py library NM DLLTOOL IMPORT_LIBRARY DLL OUTPUT
      OUTPUT is a delay-load import library (dlltool --output-delaylib) for
      DLL with every function of the toolchain's IMPORT_LIBRARY; a program
      that links it delay-loads exactly the functions it calls. The module
      definition it is made from is written beside it (OUTPUT.def).

  delay-import.py directory PROGRAM MAP
      Writes the delay-load import directory into PROGRAM's PE header, which
      this linker leaves empty: the loader does not need it (each import's
      thunk passes its descriptor to the delay-load helper), but the tools
      that list a program's imports, and the import audit, read it. MAP is
      the program's link map; the descriptors are the .text$2 sections of the
      delay-load libraries, ended by the null descriptor in .text$3
      (cmake/delay-import-end.c).
"""
import os
import re
import struct
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts", "lib"))
from pe_image import DELAY_DESCRIPTOR_SIZE, DELAY_IMPORT_DIRECTORY, PeImage  # noqa: E402


def make_library(nm: str, dlltool: str, import_library: str, dll: str, output: str) -> None:
    symbols = subprocess.run([nm, import_library], check=True, capture_output=True,
                             text=True).stdout
    # "00000000 I __imp__GdipDisposeImage@4": the import of one function, stdcall decorated.
    functions = sorted(set(re.findall(r"^\S* I __imp__(\S+)$", symbols, re.M)))
    if not functions:
        raise SystemExit(f"delay-import: no imports in {import_library}")
    folder, library = os.path.split(os.path.abspath(output))
    definition = library + ".def"
    with open(os.path.join(folder, definition), "w", newline="\n") as f:
        f.write(f"LIBRARY {dll}\nEXPORTS\n")
        f.writelines(f"{name}\n" for name in functions)
    # --kill-at: the DLL exports the names without their @N, as the import
    # library has them. Run in the output's folder: dlltool names its members
    # and symbols after the output's path, which is then the same in every build.
    subprocess.run([dlltool, "--kill-at", "--input-def", definition, "--dllname", dll,
                    "--output-delaylib", library], check=True, cwd=folder)


def map_sections(link_map: str, name: str):
    """(address, size) of every input section `name` in a GNU ld map."""
    text = open(link_map, encoding="utf-8", errors="replace").read()
    # ld writes " .text$2  0x00452a40  0x20 lib.a(member.o)", or the name alone
    # on its line when it is long.
    pattern = r"^ " + re.escape(name) + r"\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s"
    return [(int(a, 16), int(s, 16)) for a, s in re.findall(pattern, text, re.M)]


def write_directory(program: str, link_map: str) -> None:
    with open(program, "rb") as f:
        image = PeImage(f.read())
    descriptors = sorted(s for s in map_sections(link_map, ".text$2") if s[1])
    ends = map_sections(link_map, ".text$3")
    if not descriptors:
        raise SystemExit(f"delay-import: {program} has no delay-load descriptors")
    start = descriptors[0][0]
    expected = start
    for address, size in descriptors:
        if address != expected or size != DELAY_DESCRIPTOR_SIZE:
            raise SystemExit(f"delay-import: the descriptors of {program} are not one table")
        expected += size
    if len(ends) != 1 or ends[0] != (expected, DELAY_DESCRIPTOR_SIZE):
        raise SystemExit(f"delay-import: {program} lacks the null descriptor after its table")
    rva = start - image.image_base
    size = expected + DELAY_DESCRIPTOR_SIZE - start
    at = image.directory_entry_offset(DELAY_IMPORT_DIRECTORY)
    with open(program, "r+b") as f:
        f.seek(at)
        f.write(struct.pack("<II", rva, size))
    with open(program, "rb") as f:
        written = PeImage(f.read()).delay_imports()
    if not written:
        raise SystemExit(f"delay-import: {program}'s delay-load table could not be read back")


def main() -> None:
    if len(sys.argv) == 7 and sys.argv[1] == "library":
        make_library(*sys.argv[2:])
    elif len(sys.argv) == 4 and sys.argv[1] == "directory":
        write_directory(*sys.argv[2:])
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main()
