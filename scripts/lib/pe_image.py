"""scripts/lib/pe_image.py: what the import audit and the build's delay-load
step read of a PE image (32- or 64-bit): its sections, its data directories,
and the functions it imports directly and delay-loaded."""
import struct
from typing import List, NamedTuple, Optional, Tuple

IMPORT_DIRECTORY = 1
DELAY_IMPORT_DIRECTORY = 13
DELAY_DESCRIPTOR_SIZE = 32  # ImgDelayDescr: eight 32-bit fields


class Import(NamedTuple):
    dll: str                # as the image names it
    name: Optional[str]     # None for an import by ordinal
    ordinal: Optional[int]  # set for an import by ordinal


class PeImage:
    """A PE image read from bytes; raises ValueError when it is not one."""

    def __init__(self, data: bytes):
        self.data = data
        if data[:2] != b"MZ" or len(data) < 0x40:
            raise ValueError("no MZ header")
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("no PE signature")
        sections, optional_size = struct.unpack_from("<2xH12xH", data, pe + 4)
        optional = pe + 24
        magic = struct.unpack_from("<H", data, optional)[0]
        if magic == 0x10B:
            self.pe32_plus = False
            self.image_base = struct.unpack_from("<I", data, optional + 28)[0]
            directories = optional + 96
        elif magic == 0x20B:
            self.pe32_plus = True
            self.image_base = struct.unpack_from("<Q", data, optional + 24)[0]
            directories = optional + 112
        else:
            raise ValueError(f"unknown optional header magic {magic:#x}")
        count = struct.unpack_from("<I", data, directories - 4)[0]
        self.directories_offset = directories
        self.directories = [struct.unpack_from("<II", data, directories + 8 * i)
                            for i in range(count)]
        self.sections = []  # (rva, virtual size, file offset, raw size)
        table = optional + optional_size
        for i in range(sections):
            vsize, rva, raw_size, raw = struct.unpack_from("<8xIIII", data, table + 40 * i)
            self.sections.append((rva, max(vsize, raw_size), raw, raw_size))

    def directory(self, index: int) -> Tuple[int, int]:
        """(rva, size) of a data directory; (0, 0) when the image has none."""
        return self.directories[index] if index < len(self.directories) else (0, 0)

    def directory_entry_offset(self, index: int) -> int:
        """The file offset of a data directory's (rva, size) pair."""
        if index >= len(self.directories):
            raise ValueError(f"the image has no data directory {index}")
        return self.directories_offset + 8 * index

    def offset(self, rva: int) -> Optional[int]:
        """The file offset of `rva`; None when no section's file bytes hold it."""
        for start, size, raw, raw_size in self.sections:
            if start <= rva < start + size and rva - start < raw_size:
                return raw + rva - start
        return None

    def _read(self, fmt: str, rva: int) -> tuple:
        at = self.offset(rva)
        if at is None or at + struct.calcsize(fmt) > len(self.data):
            raise ValueError(f"RVA {rva:#x} lies outside the image")
        return struct.unpack_from(fmt, self.data, at)

    def c_string(self, rva: int) -> str:
        at = self.offset(rva)
        end = self.data.find(b"\0", at) if at is not None else -1
        if end < 0:
            raise ValueError(f"no text at RVA {rva:#x}")
        return self.data[at:end].decode("ascii", "replace")

    def _thunks(self, dll: str, rva: int) -> List[Import]:
        """The functions of one lookup table (names or ordinals), up to its null entry."""
        width, flag = (8, 1 << 63) if self.pe32_plus else (4, 1 << 31)
        found = []
        while True:
            (thunk,) = self._read("<Q" if self.pe32_plus else "<I", rva)
            if thunk == 0:
                return found
            if thunk & flag:
                found.append(Import(dll, None, thunk & 0xFFFF))
            else:
                found.append(Import(dll, self.c_string((thunk & 0x7FFFFFFF) + 2), None))
            rva += width

    def imports(self) -> List[Import]:
        """Every function of the import table, in the table's order."""
        rva, size = self.directory(IMPORT_DIRECTORY)
        found = []
        while rva and size:
            lookup, _, _, name, address = self._read("<IIIII", rva)
            if name == 0:
                break
            found += self._thunks(self.c_string(name), lookup or address)
            rva += 20
        return found

    def delay_imports(self) -> List[Import]:
        """Every function of the delay-load import table, in the table's order."""
        rva, size = self.directory(DELAY_IMPORT_DIRECTORY)
        found = []
        end = rva + size
        while rva and rva + DELAY_DESCRIPTOR_SIZE <= end:
            attributes, name, _, _, lookup = self._read("<IIIII", rva)[:5]
            if name == 0:
                break
            # Without the RVA attribute (the oldest form) the fields are addresses.
            base = 0 if attributes & 1 else self.image_base
            found += self._thunks(self.c_string(name - base), lookup - base)
            rva += DELAY_DESCRIPTOR_SIZE
        return found
