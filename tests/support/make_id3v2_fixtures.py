#!/usr/bin/python3
"""Writes the ID3v2 fixtures of the tag tests into a folder, with mutagen (python3-mutagen), a
writer that is not ours. The forms mutagen does not write (version 2.2, unsynchronisation,
extended headers, a 2.4 size written without syncsafe bytes, compressed frames, tags cut short) are
put together here byte by byte and then read back with mutagen, so that each says what an
independent reader finds in it.

    make_id3v2_fixtures.py FOLDER
"""
import os
import struct
import sys

from mutagen.id3 import APIC, ID3, TALB, TCON, TIT2, TPE1, TRCK

AUDIO = b"\xff\xfb\x90\x00" + b"\x00" * 412  # one silent MPEG frame's worth of bytes


def v1_trailer(title=b"", artist=b"", album=b"", track=0, genre=255):
    def field(value, size):
        return value[:size].ljust(size, b"\x00")

    return (b"TAG" + field(title, 30) + field(artist, 30) + field(album, 30) + b"2001"
            + field(b"", 28) + b"\x00" + bytes([track, genre]))


def with_mutagen(path, version, frames, trailer=b""):
    with open(path, "wb") as f:
        f.write(AUDIO + trailer)
    tag = ID3()
    for frame in frames:
        tag.add(frame)
    tag.save(path, v2_version=version, v1=0)
    if trailer:
        # mutagen keeps a trailer that is there when told not to touch it; make sure it is.
        with open(path, "rb") as f:
            data = f.read()
        if not data.endswith(trailer):
            with open(path, "ab") as f:
                f.write(trailer)


def syncsafe(n):
    return bytes([(n >> 21) & 0x7F, (n >> 14) & 0x7F, (n >> 7) & 0x7F, n & 0x7F])


def unsynchronised(data):
    out = bytearray()
    for i, b in enumerate(data):
        out.append(b)
        if b == 0xFF and (i + 1 == len(data) or data[i + 1] == 0 or data[i + 1] >= 0xE0):
            out.append(0)
    return bytes(out)


def frame23(fid, body, flags=b"\x00\x00"):
    return fid + struct.pack(">I", len(body)) + flags + body


def frame24(fid, body, flags=b"\x00\x00", plain_size=False):
    size = struct.pack(">I", len(body)) if plain_size else syncsafe(len(body))
    return fid + size + flags + body


def frame22(fid, body):
    return fid + struct.pack(">I", len(body))[1:] + body


def header(major, flags, size):
    return b"ID3" + bytes([major, 0, flags]) + syncsafe(size)


def by_hand(path, major, flags, body, trailer=b"", declared=None, cut=None):
    tag = header(major, flags, len(body) if declared is None else declared) + body
    data = tag + AUDIO + trailer
    if cut is not None:
        data = data[:cut]
    with open(path, "wb") as f:
        f.write(data)


def latin1(text):
    return b"\x00" + text


def main(folder):
    os.makedirs(folder, exist_ok=True)
    p = lambda name: os.path.join(folder, name)

    with_mutagen(p("v23-latin1.mp3"), 3, [
        TPE1(encoding=0, text="Beyoncé"), TALB(encoding=0, text="I Am... Sasha Fierce"),
        TRCK(encoding=0, text="3/12"), TIT2(encoding=0, text="Halo"), TCON(encoding=0, text="(17)")])
    with_mutagen(p("v24-utf8.mp3"), 4, [
        TPE1(encoding=3, text=["Artist A", "Artist B"]), TALB(encoding=3, text="アルバム"),
        TRCK(encoding=3, text="7"), TIT2(encoding=3, text="夜明けのスキャットと長い長い題名の曲です"),
        TCON(encoding=3, text="Rock")])
    with_mutagen(p("v24-utf16.mp3"), 4, [
        TPE1(encoding=1, text="宇多田ヒカル"), TIT2(encoding=1, text="さくら\nドロップス"),
        TCON(encoding=1, text="(RX)")])
    with_mutagen(p("v24-utf16be.mp3"), 4, [
        TALB(encoding=2, text="ファースト・ラヴ"), TCON(encoding=2, text="17"), TRCK(encoding=2, text="x")])
    # What Japanese taggers wrote for years: CP932 bytes in a frame declared ISO-8859-1.
    with_mutagen(p("v23-cp932.mp3"), 3, [
        TPE1(encoding=0, text="椎名林檎".encode("cp932").decode("latin-1")),
        TIT2(encoding=0, text="ここでキスして。".encode("cp932").decode("latin-1")),
        TCON(encoding=0, text="(17)Rock & Roll")])
    with_mutagen(p("v23-not-cp932.mp3"), 3, [
        TPE1(encoding=0, text="Björk"), TALB(encoding=0, text="Sigur Rós"), TCON(encoding=0, text="(CR)")])
    with_mutagen(p("v23-picture.mp3"), 3, [
        APIC(encoding=0, mime="image/jpeg", type=3, desc="", data=b"\xff\xd8" + b"\x00" * (2 * 1024 * 1024)),
        TIT2(encoding=0, text="After the picture"), TPE1(encoding=0, text="Painter")])
    with_mutagen(p("both.mp3"), 3, [TIT2(encoding=3, text="From ID3v2")],
                 trailer=v1_trailer(b"From ID3v1", b"V1 Artist", b"V1 Album", 9, 8))
    with open(p("neither.mp3"), "wb") as f:
        f.write(AUDIO)
    with open(p("v1-only.mp3"), "wb") as f:
        f.write(AUDIO + v1_trailer(b"Only v1", b"V1 Artist", b"V1 Album", 4, 0))

    by_hand(p("v22.mp3"), 2, 0, frame22(b"TT2", latin1(b"Two Two")) + frame22(b"TP1", latin1(b"Old Tagger"))
            + frame22(b"TAL", latin1(b"Classic")) + frame22(b"TRK", latin1(b"5/9"))
            + frame22(b"TCO", latin1(b"(8)")) + b"\x00" * 32)
    whole = frame23(b"TIT2", latin1(b"\xff\xe0 unsynced")) + frame23(b"TPE1", latin1(b"Sync\xff"))
    by_hand(p("v23-unsync.mp3"), 3, 0x80, unsynchronised(whole) + b"\x00" * 16)
    inner = unsynchronised(latin1(b"\xff\xe2 frame unsync"))
    by_hand(p("v24-frame-unsync.mp3"), 4, 0,
            frame24(b"TIT2", inner, b"\x00\x02") + frame24(b"TPE1", b"\x03Plain") + b"\x00" * 16)
    by_hand(p("v23-extended.mp3"), 3, 0x40,
            struct.pack(">I", 6) + b"\x00\x00" + b"\x00\x00\x00\x00"
            + frame23(b"TIT2", latin1(b"Extended three")) + b"\x00" * 8)
    by_hand(p("v24-extended.mp3"), 4, 0x40,
            syncsafe(6) + b"\x01\x00" + frame24(b"TIT2", b"\x03Extended four") + b"\x00" * 8)
    long_title = b"\x03" + b"L" * 255  # 256 bytes: syncsafe 0x100 reads as 128
    by_hand(p("v24-plain-size.mp3"), 4, 0,
            frame24(b"TIT2", long_title, plain_size=True) + frame24(b"TPE1", b"\x03After") + b"\x00" * 8)
    by_hand(p("v23-compressed.mp3"), 3, 0,
            frame23(b"TPE1", struct.pack(">I", 20) + b"x\x9c compressed", b"\x00\x80")
            + frame23(b"TIT2", latin1(b"Plain title")))
    cut_body = frame23(b"TIT2", latin1(b"Whole")) + frame23(b"TPE1", latin1(b"Cut in the middle"))
    by_hand(p("v23-cut.mp3"), 3, 0, cut_body, cut=10 + len(cut_body) - 5)
    by_hand(p("v23-past-end.mp3"), 3, 0, frame23(b"TIT2", latin1(b"Short file")), declared=1000000)

    # Every file as mutagen reads it, for the test to hold the program's reading against.
    for name in sorted(os.listdir(folder)):
        try:
            tag = ID3(os.path.join(folder, name))
            seen = {k: str(tag[k]) for k in ("TPE1", "TALB", "TRCK", "TIT2", "TCON") if k in tag}
        except Exception as error:  # a file without a tag, or one cut short
            seen = type(error).__name__
        print(name, seen)


if __name__ == "__main__":
    main(sys.argv[1])
