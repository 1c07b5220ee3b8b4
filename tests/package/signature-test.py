#!/usr/bin/env python3
"""The signatures of what ships: every signed file carries two, SHA-1 first
and SHA-256 nested in it, and each verifies against the publisher certificate
with osslsigncode; signing changed nothing of a file but the fields it must
set; a file changed after signing, or signed by another key, fails the check,
and a change to either signature's value breaks that signature; both
signatures carry the description Windows shows as the program's name (the
program's own FileDescription, the package's name for the libraries); a
signing with a time-stamp server (one on the loopback interface) time-stamps
both.
  signature-test.py RELEASE_DIR BIN_DIR STAGE_DIR CERTIFICATE.pem SOURCE_DIR
                    LIBRARY_DESCRIPTION [TIMESTAMP_URL]
BIN_DIR holds the unsigned images as linked; STAGE_DIR the package files;
LIBRARY_DESCRIPTION is what the libraries' signatures name them (they have no
version record); TIMESTAMP_URL is the server the build time-stamps with, if
any."""
import os
import re
import struct
import subprocess
import sys
import tempfile
from typing import List, NamedTuple

sys.dont_write_bytecode = True  # nothing written into the sources
import pe_image  # noqa: E402
from checks import Checks  # noqa: E402
from timestamp_server import LoopbackTimeStamps  # noqa: E402

release, bin_dir, stage, certificate, source, library_description = sys.argv[1:7]
build_timestamp = sys.argv[7] if len(sys.argv) > 7 else ""
check = Checks("signatures")
DIGESTS = ["SHA1", "SHA256"]  # the primary signature, then the nested one


class Signature(NamedTuple):
    digest: str         # the message digest algorithm, as osslsigncode names it
    verified: bool      # its digest, signature value and certificate chain
    time_stamped: bool  # a time stamp whose server signature verified
    description: str    # the text description of its signed attributes, "" for none


def signatures(path: str, anchor: str = certificate, tsa: str = "") -> List[Signature]:
    """Each signature of the file as osslsigncode reports it, in file order.
    Its exit status is 0 whenever the primary signature verifies, whatever
    the nested one gives (measured with 2.9), so each is read on its own."""
    command = ["osslsigncode", "verify", "-CAfile", anchor, "-in", path]
    if tsa:
        command += ["-TSA-CAfile", tsa]
    output = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                            timeout=120).stdout
    found = []
    for part in output.split("Signature Index: ")[1:]:
        digest = re.search(r"^Message digest algorithm\s*:\s*(\S+)", part, re.M)
        description = re.search(r"^\s*Text description: (.*)$", part, re.M)
        found.append(Signature(digest.group(1) if digest else "",
                               re.search(r"^Signature verification: ok$", part, re.M) is not None,
                               re.search(r"^Timestamp Server Signature verification: ok$", part,
                                         re.M) is not None,
                               description.group(1) if description else ""))
    return found


def verified(path: str, anchor: str = certificate, tsa: str = "") -> List[bool]:
    return [s.verified for s in signatures(path, anchor, tsa)]


def verifies(path: str, anchor: str = certificate, tsa: str = "") -> bool:
    """Both signatures are there, SHA-1 then SHA-256, and each verifies."""
    found = signatures(path, anchor, tsa)
    return [s.digest for s in found] == DIGESTS and all(s.verified for s in found)


# The DER of the PKCS#7 data, far enough to find each signature's value.
NESTED_SIGNATURE = bytes.fromhex("2b060104018237020401")  # 1.3.6.1.4.1.311.2.4.1


def der(data: bytes, at: int):
    """(tag, start of the contents, end) of the DER element at `at`."""
    tag, length, at = data[at], data[at + 1], at + 2
    if length & 0x80:
        count = length & 0x7F
        length, at = int.from_bytes(data[at:at + count], "big"), at + count
    return tag, at, at + length


def children(data: bytes, start: int, end: int):
    """(tag, start of the element, start of its contents, end) of each element
    from start to end."""
    while start < end:
        tag, contents, after = der(data, start)
        yield tag, start, contents, after
        start = after


def signature_values(data: bytes, at: int):
    """Where each signer's signature value (encryptedDigest) lies in the
    PKCS#7 ContentInfo at `at`, a nested signature's after its parent's."""
    _, contents, end = der(data, at)
    _, start, end = der(data, list(children(data, contents, end))[1][2])  # [0]: SignedData
    *_, (_, _, infos, infos_end) = children(data, start, end)  # its last field: signerInfos
    for _, _, info, info_end in children(data, infos, infos_end):
        fields = list(children(data, info, info_end))
        value = next(f for f in fields if f[0] == 0x04)
        yield value[2], value[3]
        for tag, _, attributes, attributes_end in fields:
            if tag != 0xA1:  # unauthenticated attributes
                continue
            for _, _, attribute, attribute_end in children(data, attributes, attributes_end):
                kind, values = list(children(data, attribute, attribute_end))[:2]
                if data[kind[2]:kind[3]] == NESTED_SIGNATURE:
                    for _, nested, _, _ in children(data, values[2], values[3]):
                        yield from signature_values(data, nested)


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
    # Each signed file verifies, the x64 library as the PE32+ image it is:
    # both signatures, each on its own, time-stamped only by a build's server.
    for signed, _ in SIGNED:
        check(verifies(signed), f"{signed} does not verify against the publisher certificate")
        found = signatures(signed)
        check([s.digest for s in found] == DIGESTS,
              f"{signed}: signatures {[s.digest for s in found]}, not SHA-1 then nested SHA-256")
        check(verified(signed) == [True, True], f"{signed}: not each signature verifies")
        check(all(s.time_stamped == bool(build_timestamp) for s in found),
              f"{signed}: time stamps {[s.time_stamped for s in found]} for the server "
              f"'{build_timestamp}'")
        # Vista and later show the description as the program's name when
        # they ask for elevation: the name its version record gives it.
        named = pe_image.read(signed).version_text("FileDescription") if signed.endswith(".exe") \
            else library_description
        check(bool(named), f"{signed}: no FileDescription in its version record")
        check([s.description for s in found] == [named, named],
              f"{signed}: signatures describe it as {[s.description for s in found]}, not '{named}'")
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

    def in_value_of(signature: int):
        def where(image):
            _, start, _ = image.directory(4)
            values = list(signature_values(image.data, start + 8))
            check(len(values) == 2, f"{len(values)} signature values found, not 2")
            begin, end = values[signature]
            return (begin + end) // 2
        return where

    # (file, what is changed, where, what each signature then gives)
    cases = [(os.path.join(release, name), "a byte of its resources", in_resources, [False, False])
             for name in ["VocaroInstaller.exe"] + LIBRARIES]
    cases += [
        (os.path.join(stage, "VocaroTray.exe"), "a byte of its resources", in_resources,
         [False, False]),
        (os.path.join(release, "VocaroInstaller.exe"), "its headers' time stamp",
         lambda image: image.pe + 8, [False, False]),
        (os.path.join(release, "VocaroInstaller.exe"), "a byte of the signature value",
         in_signature_value, [True, False]),
        (os.path.join(release, "VocaroResVista7x64.dll"), "a byte of the signature value",
         in_signature_value, [True, False]),
        (os.path.join(release, "VocaroInstaller.exe"), "a byte of the SHA-1 signature's value",
         in_value_of(0), [False, True]),
        (os.path.join(release, "VocaroInstaller.exe"), "a byte of the SHA-256 signature's value",
         in_value_of(1), [True, False]),
        (os.path.join(stage, "VocaroCPL.exe"), "a byte of the SHA-1 signature's value",
         in_value_of(0), [False, True]),
        (os.path.join(stage, "VocaroCPL.exe"), "a byte of the SHA-256 signature's value",
         in_value_of(1), [True, False]),
    ]
    for path, what, where, each in cases:
        out = changed(path, where)
        check(not verifies(out), f"{path} with {what} changed still verifies")
        check(verified(out) == each, f"{path} with {what} changed: signatures give "
              f"{verified(out)}, not {each}")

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
    check(verified(forged) == [False, False],
          f"a file signed by another key: signatures give {verified(forged)} against the publisher's")

    # Without a time-stamp server a signing repeats byte for byte; with one,
    # both signatures are time-stamped and each verifies, time stamp included
    # (signed with the other key: the publisher's may not be at hand).
    sign = os.path.join(source, "package", "sign")
    linked = os.path.join(bin_dir, "VocaroInstaller.exe")
    again = [os.path.join(work, f"again-{n}.exe") for n in (1, 2)]
    for out in again:
        subprocess.run([sign, linked, out, other, key, "1767225600", "Vocaro Install Tool"],
                       check=True, timeout=120)
    check(read(again[0]) == read(again[1]), "two signings without a server differ")
    with LoopbackTimeStamps(work) as stamps:
        stamped = os.path.join(work, "stamped.exe")
        signing = subprocess.run([sign, linked, stamped, other, key, "1767225600",
                                  "Vocaro Install Tool", stamps.url],
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=180)
        asked = stamps.requests
    check(signing.returncode == 0, "the signing with the loopback time-stamp server failed: "
          + signing.stdout.decode(errors="replace"))
    check(asked == 2, f"the time-stamp server was asked {asked} times, not once per signature")
    found = signatures(stamped, other, stamps.certificate)
    check([s.digest for s in found] == DIGESTS and all(s.verified for s in found),
          f"the time-stamped file: signatures {found}")
    check([s.time_stamped for s in found] == [True, True],
          f"the time-stamped file: time stamps {[s.time_stamped for s in found]}")
    check([s.time_stamped for s in signatures(stamped, other, other)] == [False, False],
          "the time stamps verify against a certificate that is not the server's")
    check(verified(changed(stamped, in_resources), other, stamps.certificate) == [False, False],
          "the time-stamped file with a byte of its resources changed still verifies")

check.finish()
