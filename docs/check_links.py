#!/usr/bin/env python3
"""Checks the links of README.md and docs/*.md: every relative link names a file of the checkout,
and every #anchor a heading of the page it points into (as the anchors of rendered Markdown are
made: lower case, punctuation dropped, blanks as hyphens).
Usage: docs/check_links.py   (from anywhere; exits 1 on a broken link)"""
import pathlib
import re
import sys

top = pathlib.Path(__file__).resolve().parent.parent
pages = [top / "README.md"] + sorted((top / "docs").glob("*.md"))


def anchors(page):
    found = set()
    in_code = False
    for line in page.read_text(encoding="utf-8").splitlines():
        if line.startswith("```"):
            in_code = not in_code
        if in_code or not line.startswith("#"):
            continue
        title = line.lstrip("#").strip().lower()
        slug = re.sub(r"[^\w\- ]", "", title).replace(" ", "-")
        found.add(slug)
    return found


broken = 0
for page in pages:
    text = page.read_text(encoding="utf-8")
    for target in re.findall(r"\]\(([^)\s]+)\)", text):
        if re.match(r"[a-z]+:", target):
            continue
        path, _, anchor = target.partition("#")
        linked = (page.parent / path).resolve() if path else page
        if not linked.exists():
            print(f"{page.relative_to(top)}: no file {target}")
            broken += 1
        elif anchor and linked.suffix == ".md" and anchor not in anchors(linked):
            print(f"{page.relative_to(top)}: no heading for {target}")
            broken += 1
sys.exit(1 if broken else 0)
