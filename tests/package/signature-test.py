#!/usr/bin/env python3
"""The signatures of what ships: every signed file verifies against the
publisher certificate with osslsigncode, signing changed nothing of a file but
the fields it must set, and a file changed after signing, or signed by another
key, fails the check.
  signature-test.py RELEASE_DIR BIN_DIR STAGE_DIR CERTIFICATE.pem SOURCE_DIR
BIN_DIR holds the unsigned images as linked; STAGE_DIR the package files."""
import os
import struct
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written into the sources
import pe_image  # noqa: E402
from checks import Checks  # noqa: E402

release, bin_dir, stage, certificate, source = sys.argv[1:6]
check = Checks("signatures")


def verifies(path: str, anchor: str = certificate) -> bool:
    result = subprocess.run(["osslsigncode", "verify", "-CAfile", anchor, "-in", path],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return result.returncode == 0 and "Signature verification: ok" in result.stdout


def read(path: str) -> bytes:
    with open(path, "rb") as f:
        return f.read()


LIBRARIES = ["VocaroRes2000XP.dll", "VocaroResVista7x86.dll", "VocaroResVista7x64.dll"]
# (signed file, the image as linked)
SIGNED = [(os.path.join(release, "VocaroInstaller.exe"), os.path.join(bin_dir, "VocaroInstaller.exe"))]
SIGNED += [(os.path.join(release, name), os.path.join(bin_dir, name)) for name in LIBRARIES]
SIGNED += [(os.path.join(stage, name), os.path.join(bin_dir, name))
           for name in ("VocaroCPL.exe", "VocaroTray.exe")]

with tempfile.TemporaryDirectory() as work:
    # Each signed file verifies, the x64 library as the PE32+ image it is.
    for signed, _ in SIGNED:
        check(verifies(signed), f"{signed} does not verify against the publisher certificate")
    check(pe_image.read(os.path.join(release, "VocaroResVista7x64.dll")).plus,
          "the x64 library is no PE32+ image")

    # The programs inside every library are the signed ones.
    for library in LIBRARIES:
        image = pe_image.read(os.path.join(release, library))
        for ident, name in ((104, "VocaroCPL.exe"), (105, "VocaroTray.exe")):
            inside = image.resource("BIN", ident)
            check(inside == read(os.path.join(stage, name)), f"{library}: {name} is not the signed one")
            copy = os.path.join(work, f"{library}-{ident}.exe")
            with open(copy, "wb") as f:
                f.write(inside or b"")
            check(verifies(copy), f"{library}: {name} inside does not verify")

    # Signing appended the signature and set the checksum and the certificate
    # entry of the headers; nothing else of the image changed.
    for signed_path, linked_path in SIGNED:
        signed, linked = read(signed_path), read(linked_path)
        image = pe_image.PeImage(signed)
        entry, start, size = image.directory(4)
        kept = bytearray(signed[:len(linked)])
        for at, length in ((image.checksum_offset, 4), (entry, 8)):
            kept[at:at + length] = linked[at:at + length]
        check(bytes(kept) == linked, f"{signed_path}: signing changed more than the headers' two fields")
        check(start >= len(linked) and start % 8 == 0 and start + size == len(signed)
              and signed[len(linked):start] == bytes(start - len(linked)),
              f"{signed_path}: the signature is not what follows the image")
    # The installer's manifest and version record in particular.
    signed = pe_image.read(os.path.join(release, "VocaroInstaller.exe"))
    linked = pe_image.read(os.path.join(bin_dir, "VocaroInstaller.exe"))
    for kind, ident, what in ((24, 1, "manifest"), (16, 1, "version record")):
        check(signed.resource(kind, ident) is not None
              and signed.resource(kind, ident) == linked.resource(kind, ident),
              f"the installer's {what} changed with signing")

    # A change after signing breaks the signature.
    def changed(path: str, where) -> str:
        data = bytearray(read(path))
        at = where(pe_image.PeImage(bytes(data)))
        data[at] ^= 0x01
        out = os.path.join(work, "changed-" + os.path.basename(path))
        with open(out, "wb") as f:
            f.write(data)
        return out

    def in_resources(image):
        _, address, size = image.directory(2)
        return image.file_offset(address + size // 2)

    def in_signature_value(image):
        # The RSA signature value ends the PKCS#7 data that follows the
        # 8-byte certificate header; padding may follow it.
        _, start, _ = image.directory(4)
        (length,) = struct.unpack_from("<I", image.data, start)
        return start + length - 20

    cases = [(os.path.join(release, name), "a byte of its resources", in_resources)
             for name in ["VocaroInstaller.exe"] + LIBRARIES]
    cases += [
        (os.path.join(stage, "VocaroTray.exe"), "a byte of its resources", in_resources),
        (os.path.join(release, "VocaroInstaller.exe"), "its headers' time stamp",
         lambda image: image.pe + 8),
        (os.path.join(release, "VocaroInstaller.exe"), "a byte of the signature value",
         in_signature_value),
        (os.path.join(release, "VocaroResVista7x64.dll"), "a byte of the signature value",
         in_signature_value),
    ]
    for path, what, where in cases:
        check(not verifies(changed(path, where)), f"{path} with {what} changed still verifies")

    # A signature of another key, under the same name, is not the publisher's.
    key = os.path.join(work, "other-key.pem")
    subprocess.run(["openssl", "genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048",
                    "-out", key], check=True, stderr=subprocess.DEVNULL)
    maker = os.path.join(source, "package", "certificate", "make-certificate")
    config = os.path.join(source, "package", "certificate", "orvancodesign.cnf")
    other = os.path.join(work, "other.pem")
    subprocess.run([maker, key, config, os.path.join(work, "other.cer"), other], check=True)
    forged = os.path.join(work, "forged.exe")
    subprocess.run([os.path.join(source, "package", "sign"),
                    os.path.join(bin_dir, "VocaroInstaller.exe"), forged, other, key, "1767225600",
                    "Vocaro Install Tool"], check=True)
    check(verifies(forged, other), "the forged file does not verify against its own certificate")
    check(not verifies(forged), "a file signed by another key verifies against the publisher's")

check.finish()
