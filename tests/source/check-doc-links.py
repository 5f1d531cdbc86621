#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Every link and picture of the README and the pages it leads to names a file of the tree, and
every page under docs/ is reached from the README. Usage: check-doc-links.py SOURCE_DIR
"""
import pathlib
import re
import sys

# [text](target) and ![text](target), the target up to a space or the closing bracket.
LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)")


def local_targets(page):
    for target in LINK.findall(page.read_text(encoding="utf-8")):
        if not re.match(r"[a-z]+:", target):  # https:, mailto: lie outside the tree
            yield target.split("#")[0]


def main(source_dir):
    root = pathlib.Path(source_dir).resolve()
    failures = 0
    reached, unread = set(), [root / "README.md"]
    while unread:
        page = unread.pop()
        reached.add(page)
        for target in local_targets(page):
            linked = (page.parent / target).resolve() if target else page
            if not linked.is_file():
                print(f"FAIL: {page.relative_to(root)} links to {target}, which is no file")
                failures += 1
            elif linked.suffix == ".md" and linked not in reached:
                unread.append(linked)
    for page in sorted((root / "docs").rglob("*.md")):
        if page not in reached:
            print(f"FAIL: {page.relative_to(root)} is not reached from the README")
            failures += 1
    print(f"{len(reached)} pages read, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
