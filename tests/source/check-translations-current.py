#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Each catalogue in translations/ holds exactly the texts the code asks to be translated: none
missing, none left over, none unfinished. Usage: check-translations-current.py LUPDATE SOURCE_DIR TRANSLATIONS_DIR
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def texts(catalogue):
    found = set()
    for context in ElementTree.parse(catalogue).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = "".join(message.find("source").itertext())
            found.add((name, source, message.findtext("comment") or ""))
    return found


def unfinished(catalogue):
    return sorted("".join(message.find("source").itertext())
                  for message in ElementTree.parse(catalogue).getroot().iter("message")
                  if message.find("translation").get("type") == "unfinished"
                  or not "".join(message.find("translation").itertext()))


def main(lupdate, sources, translations):
    catalogues = sorted(pathlib.Path(translations).glob("*.ts"))
    if not catalogues:
        print(f"FAIL: no catalogue in {translations}")
        return 1
    failed = False
    with tempfile.TemporaryDirectory() as work:
        for catalogue in catalogues:
            current = pathlib.Path(work) / catalogue.name
            shutil.copy(catalogue, current)
            subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                            "-extensions", "cpp,h", sources, "-ts", str(current)], check=True)
            wanted, held = texts(current), texts(catalogue)
            for context, source, _ in sorted(wanted - held):
                print(f"FAIL: {catalogue.name} lacks {context}: {source!r}")
            for context, source, _ in sorted(held - wanted):
                print(f"FAIL: {catalogue.name} holds {context}: {source!r}, which no code asks for")
            for source in unfinished(catalogue):
                print(f"FAIL: {catalogue.name} leaves {source!r} unfinished")
            failed = failed or wanted != held or bool(unfinished(catalogue))
            print(f"{catalogue.name}: {len(held)} texts")
    if failed:
        print("Run: cmake --build build --target update_translations")
        return 1
    print("PASS: every catalogue is current")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
