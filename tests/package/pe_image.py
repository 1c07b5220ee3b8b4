"""Reads what the package tests need from a PE32 or PE32+ image: the header
fields that signing sets, resources by type and id, and the version record's
texts."""
import re
import struct


class PeImage:
    def __init__(self, data: bytes):
        self.data = data
        if data[:2] != b"MZ":
            raise ValueError("not an MZ image")
        (self.pe,) = struct.unpack_from("<I", data, 0x3C)
        if data[self.pe:self.pe + 4] != b"PE\0\0":
            raise ValueError("no PE header")
        file_header = self.pe + 4
        self.machine, sections, _, _, _, optional_size, _ = struct.unpack_from(
            "<HHIIIHH", data, file_header)
        self.optional = file_header + 20
        (self.magic,) = struct.unpack_from("<H", data, self.optional)
        self.plus = self.magic == 0x20B
        # The data directories follow 96 (PE32) or 112 (PE32+) bytes of fields.
        self.directories = self.optional + (112 if self.plus else 96)
        table = self.optional + optional_size
        self.sections = [struct.unpack_from("<8sIIII", data, table + 40 * i)
                         for i in range(sections)]

    @property
    def checksum_offset(self) -> int:
        return self.optional + 64

    def directory(self, index: int):
        """(offset of the entry, address, size) of data directory index."""
        at = self.directories + 8 * index
        address, size = struct.unpack_from("<II", self.data, at)
        return at, address, size

    def file_offset(self, rva: int) -> int:
        for _, virtual_size, address, raw_size, raw_offset in self.sections:
            if address <= rva < address + max(virtual_size, raw_size):
                return raw_offset + rva - address
        raise ValueError(f"address {rva:#x} in no section")

    def resource(self, kind, ident):
        """The bytes of resource (kind, ident) in its first language, or None.
        kind and ident are numbers or names ("BIN")."""
        _, root, size = self.directory(2)
        if size == 0:
            return None
        base = self.file_offset(root)

        def entries(offset):
            named, numbered = struct.unpack_from("<HH", self.data, offset + 12)
            for i in range(named + numbered):
                name, target = struct.unpack_from("<II", self.data, offset + 16 + 8 * i)
                if name & 0x80000000:
                    at = base + (name & 0x7FFFFFFF)
                    (length,) = struct.unpack_from("<H", self.data, at)
                    key = self.data[at + 2:at + 2 + 2 * length].decode("utf-16-le")
                else:
                    key = name
                yield key, target

        def find(offset, key):
            for name, target in entries(offset):
                if name == key or (isinstance(name, str) and isinstance(key, str)
                                   and name.upper() == key.upper()):
                    return target
            return None

        level = find(base, kind)
        level = find(base + (level & 0x7FFFFFFF), ident) if level is not None else None
        if level is None:
            return None
        _, leaf = next(entries(base + (level & 0x7FFFFFFF)))
        address, length = struct.unpack_from("<II", self.data, base + leaf)
        start = self.file_offset(address)
        return self.data[start:start + length]

    def version_text(self, key: str):
        """The text of `key` ("FileDescription") in the version record, or None."""
        record = self.resource(16, 1)
        if record is None:
            return None
        # Every key and value of the record is UTF-16 text at an even offset,
        # the value after the key's end and its padding.
        value = re.search(re.escape(key) + "\0+([^\0]*)", record.decode("utf-16-le", "replace"))
        return value.group(1) if value else None


def read(path: str) -> PeImage:
    with open(path, "rb") as f:
        return PeImage(f.read())
