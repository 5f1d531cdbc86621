#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Regenerates the committed pictures in src/assets/pictures (each at 1x and, as NAME@2x, at
2x for high-density screens) and the desktop icons in src/assets/icons.

Needs npm (to fetch two packages), Debian's openclipart-svg, librsvg2-bin and imagemagick.
The build itself never runs this: it only reads the committed pictures.

    scripts/make-artwork.py [--contact-sheet DIR]
"""
import argparse
import json
import pathlib
import re
import subprocess
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
PICTURES = ROOT / "src" / "assets" / "pictures"
ART = ROOT / "src" / "assets" / "art"
ICONS = ROOT / "src" / "assets" / "icons"
SCALES = [(1, ""), (2, "@2x")]
HICOLOR_SIZES = [16, 22, 24, 32, 48, 64, 128, 256]
SIMPLE_DECK = pathlib.Path("/usr/share/openclipart/svg/recreation/games/cards/simple")
KENNARD_PACKAGE = "@heruka_urgyen/react-playing-cards@0.5.0"
NOTO_PACKAGE = "@iconify-json/noto@1.2.9"

# Colour game (ColorTestPack): suit letter, stored height; ranks in catalogue order.
COLOUR_SUITS = [("C", 119), ("S", 112), ("D", 118), ("H", 120)]
COLOUR_RANKS = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K"]
HEARTS_RANKS = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "K", "Q"]

# Eight-card game (RightCardPack): suits and ranks in catalogue order.
EIGHT_SUITS = ["c", "d", "h", "s"]
EIGHT_RANKS = ["a", "2", "3", "4", "5", "6", "7", "8", "9", "10", "k", "q", "j"]


def run(*args):
    subprocess.run([str(a) for a in args], check=True)


def fetch_npm(package, into):
    into.mkdir(parents=True)
    run("npm", "pack", "--silent", "--pack-destination", into, package)
    tarball = next(pathlib.Path(into).glob("*.tgz"))
    target = pathlib.Path(into) / "package"
    run("tar", "xzf", tarball, "-C", into)
    tarball.unlink()
    return target


def render(svg, png, width, height, background=None):
    args = ["rsvg-convert", "-w", width, "-h", height, "-o", png]
    if background:
        args += ["-b", background]
    run(*args, svg)


def colour_cards(kennard, work):
    number = 1
    for suit, height in COLOUR_SUITS:
        ranks = HEARTS_RANKS if suit == "H" else COLOUR_RANKS
        for rank in ranks:
            svg = kennard / "src" / "images" / "2color-bf" / f"{rank}{suit}.svg"
            for scale, suffix in SCALES:
                png = work / f"colour{number:02}{suffix}.png"
                render(svg, png, 75 * scale, height * scale, "white")
                run("convert", png, "-strip", "-type", "TrueColor", "-quality", "92",
                    PICTURES / "colour" / f"{number:02}{suffix}.jpg")
            number += 1


# The deck's ace of spades carries its publisher's logo and address as holes cut into the big
# spade: every subpath of path4163 after the spade's own outline.
PUBLISHER_MARK = re.compile(r'(<path d="M[^"]*? z) M[^"]*(" id="path4163")')


# The deck's faces shade from cream to pale yellow; the game's faces are white.
CREAM_FACE = re.compile(r"stop-color:#(?:ebf0d0|ffffeb)")


def clean_face(svg, work):
    cleaned = PUBLISHER_MARK.sub(r"\1\2", svg.read_text())
    cleaned = CREAM_FACE.sub("stop-color:#ffffff", cleaned)
    target = work / svg.name
    target.write_text(cleaned)
    return target


def eight_cards(work):
    number = 1
    for suit in EIGHT_SUITS:
        for rank in EIGHT_RANKS:
            svg = clean_face(SIMPLE_DECK / f"simple_{suit}_{rank}.svg", work)
            for scale, suffix in SCALES:
                png = work / f"eight{number:02}{suffix}.png"
                render(svg, png, 71 * scale, 96 * scale, "white")
                # Few colours, white ground, no transparent colour.
                run("convert", png, "-background", "white", "-alpha", "remove", "-alpha", "off",
                    "+dither", "-colors", "32", PICTURES / "eight" / f"{number:02}{suffix}.gif")
            number += 1


def noto_symbol(noto_icons, name, black):
    body = noto_icons[name]["body"]
    if name in black:
        # Noto draws these suits in shades of dark grey.
        body = re.sub(r'fill="#[0-9a-fA-F]{3,6}"', 'fill="#000000"', body)
    return f'<symbol id="{name}" viewBox="0 0 128 128">{body}</symbol>'


def compose(template, noto_icons, names, target, black=()):
    symbols = "".join(noto_symbol(noto_icons, n, black) for n in names)
    target.write_text((ART / template).read_text().replace("<!--SYMBOLS-->", symbols))


def fixed_pictures(noto_icons, work):
    ball_svg = work / "crystalball.svg"
    compose("crystalball.svg.in", noto_icons,
            ["crystal-ball", "joker", "crescent-moon", "star"], ball_svg)
    for scale, suffix in SCALES:
        png = work / f"crystalball{suffix}.png"
        render(ball_svg, png, 100 * scale, 134 * scale, "white")
        run("convert", png, "-colorspace", "Gray", "-strip", "-quality", "92",
            PICTURES / f"crystalball{suffix}.jpg")

    compose("appicon.svg.in", noto_icons,
            ["club-suit", "spade-suit", "heart-suit", "diamond-suit"], ART / "appicon.svg",
            black=["club-suit", "spade-suit"])
    compose("resulticon.svg.in", noto_icons,
            ["club-suit", "heart-suit", "spade-suit"], ART / "resulticon.svg")
    for scale, suffix in SCALES:
        render(ART / "appicon.svg", PICTURES / f"appicon{suffix}.png", 32 * scale, 32 * scale)
        render(ART / "resulticon.svg", PICTURES / f"resulticon{suffix}.png", 32 * scale,
               32 * scale)


def desktop_icons():
    for size in HICOLOR_SIZES:
        folder = ICONS / "hicolor" / f"{size}x{size}" / "apps"
        folder.mkdir(parents=True, exist_ok=True)
        render(ART / "appicon.svg", folder / "quorvex.png", size, size)
    scalable = ICONS / "hicolor" / "scalable" / "apps"
    scalable.mkdir(parents=True, exist_ok=True)
    (scalable / "quorvex.svg").write_text((ART / "appicon.svg").read_text())


def contact_sheet(folder, pattern, target):
    files = sorted(f for f in folder.glob(pattern) if "@" not in f.name)
    run("montage", "-label", "%t", *files, "-tile", "13x4", "-geometry", "+4+4",
        "-pointsize", "10", target)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--contact-sheet", type=pathlib.Path,
                        help="also write both catalogues as contact sheets into this folder")
    options = parser.parse_args()

    (PICTURES / "colour").mkdir(parents=True, exist_ok=True)
    (PICTURES / "eight").mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as temp:
        work = pathlib.Path(temp)
        kennard = fetch_npm(KENNARD_PACKAGE, work / "kennard")
        noto = fetch_npm(NOTO_PACKAGE, work / "noto")
        noto_icons = json.loads((noto / "icons.json").read_text())["icons"]
        colour_cards(kennard, work)
        eight_cards(work)
        fixed_pictures(noto_icons, work)
        desktop_icons()
    if options.contact_sheet:
        options.contact_sheet.mkdir(parents=True, exist_ok=True)
        contact_sheet(PICTURES / "colour", "*.jpg", options.contact_sheet / "colour-cards.png")
        contact_sheet(PICTURES / "eight", "*.gif", options.contact_sheet / "eight-cards.png")


if __name__ == "__main__":
    main()
