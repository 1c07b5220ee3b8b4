#!/usr/bin/env python3
"""Turns a resource-only PE32 library into the same library as a PE32+ (x64)
image: make-pe32plus.py IN.dll OUT.dll

The i686 tools of the build make only PE32 images. A resource-only library has
no code, relocations or import thunks, so only the headers differ: the machine,
the optional header's magic and its 64-bit fields. Sections, their RVAs and the
resource data stay byte for byte as they are.
"""
import struct
import sys

PE32_MAGIC, PE32PLUS_MAGIC = 0x10B, 0x20B
MACHINE_AMD64 = 0x8664
FILE_32BIT_MACHINE = 0x0100


def convert(image: bytes) -> bytes:
    data = bytearray(image)
    (pe,) = struct.unpack_from("<I", data, 0x3C)
    if data[:2] != b"MZ" or data[pe:pe + 4] != b"PE\0\0":
        raise SystemExit("not a PE image")
    fh = pe + 4
    machine, sections, stamp, symtab, symbols, opt_size, flags = struct.unpack_from("<HHIIIHH", data, fh)
    opt = fh + 20
    (magic,) = struct.unpack_from("<H", data, opt)
    if magic != PE32_MAGIC or opt_size != 224:
        raise SystemExit("not a PE32 image with the standard optional header")
    (entry,) = struct.unpack_from("<I", data, opt + 16)
    if entry != 0:
        raise SystemExit("the image has code (an entry point)")

    # PE32 optional header fields, in order.
    (magic, major_linker, minor_linker, size_code, size_init, size_uninit, entry, base_code,
     _base_data, image_base, section_align, file_align, major_os, minor_os, major_image,
     minor_image, major_sub, minor_sub, win32_version, size_image, size_headers, checksum,
     subsystem, dll_flags, stack_reserve, stack_commit, heap_reserve, heap_commit, loader_flags,
     rva_count) = struct.unpack_from("<HBBIIIIIIIIIHHHHHHIIIIHHIIIIII", data, opt)
    directories = data[opt + 96:opt + 96 + 8 * rva_count]
    section_table = data[opt + opt_size:opt + opt_size + 40 * sections]

    header64 = struct.pack(
        "<HBBIIIIIQIIHHHHHHIIIIHHQQQQII", PE32PLUS_MAGIC, major_linker, minor_linker, size_code,
        size_init, size_uninit, entry, base_code, 0x180000000 + (image_base & 0x0FFF0000),
        section_align, file_align, major_os, minor_os, major_image, minor_image, major_sub,
        minor_sub, win32_version, size_image, size_headers, 0, subsystem, dll_flags,
        stack_reserve, stack_commit, heap_reserve, heap_commit, loader_flags, rva_count)
    optional64 = header64 + directories
    end_of_headers = opt + len(optional64) + len(section_table)
    if end_of_headers > size_headers:
        raise SystemExit("no room for the larger optional header")

    struct.pack_into("<HHIIIHH", data, fh, MACHINE_AMD64, sections, stamp, symtab, symbols,
                     len(optional64), flags & ~FILE_32BIT_MACHINE)
    data[opt:end_of_headers] = optional64 + section_table
    data[end_of_headers:size_headers] = bytes(size_headers - end_of_headers)
    return bytes(data)


def main() -> None:
    with open(sys.argv[1], "rb") as f:
        image = f.read()
    with open(sys.argv[2], "wb") as f:
        f.write(convert(image))


if __name__ == "__main__":
    main()
