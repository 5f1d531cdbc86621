#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Prints what a Windows shortcut (.lnk) starts and the icon it shows, one per line:

    target=C:\\...\\program.exe
    icon=C:\\...\\program.exe,0

read as the shell reads them (the Shell Link format: a header, an item list, the link's
information with the target's local path, then counted strings).

    read-shortcut.py FILE.lnk
"""
import struct
import sys

HAS_ITEM_LIST = 0x01
HAS_LINK_INFO = 0x02
# The counted strings, in the order they follow the link's information.
STRINGS = [(0x04, "name"), (0x08, "relative path"), (0x10, "working folder"),
           (0x20, "arguments"), (0x40, "icon")]
IS_UNICODE = 0x80
HEADER_SIZE = 0x4C
LOCAL_PATH_GIVEN = 0x01


def read(data):
    if len(data) < HEADER_SIZE or struct.unpack_from("<I", data, 0)[0] != HEADER_SIZE:
        raise ValueError("not a shortcut")
    flags, = struct.unpack_from("<I", data, 0x14)
    icon_index, = struct.unpack_from("<i", data, 0x38)
    at = HEADER_SIZE
    if flags & HAS_ITEM_LIST:
        at += 2 + struct.unpack_from("<H", data, at)[0]
    target = None
    if flags & HAS_LINK_INFO:
        size, _, info_flags, _, local_path, _, suffix = struct.unpack_from("<7I", data, at)
        if info_flags & LOCAL_PATH_GIVEN:
            target = ansi_at(data, at + local_path) + ansi_at(data, at + suffix)
        at += size
    strings = {}
    unit = 2 if flags & IS_UNICODE else 1
    for bit, name in STRINGS:
        if flags & bit:
            count, = struct.unpack_from("<H", data, at)
            at += 2
            raw = data[at:at + count * unit]
            at += count * unit
            # Wine counts a terminating null in; Windows does not.
            strings[name] = raw.decode("utf-16-le" if unit == 2 else "latin-1").rstrip("\0")
    return target, strings.get("icon"), icon_index


def ansi_at(data, at):
    return data[at:data.index(b"\0", at)].decode("latin-1")


def main():
    target, icon, icon_index = read(open(sys.argv[1], "rb").read())
    print(f"target={target or ''}")
    print(f"icon={icon or ''},{icon_index}")


if __name__ == "__main__":
    main()
