#!/usr/bin/python3
"""Builds the page's font: the glyphs in TEXT_FILE taken from DejaVu Sans Mono,
as WOFF2, under a family name of its own. The font's licence allows modified
copies (a subset is one) only under another name.

Usage: make_font.py SOURCE.ttf TEXT_FILE OUTPUT.woff2 FAMILY
"""
import sys

from fontTools import subset


def rename(font, family):
    # Every name that carries the family: family, full name, unique id,
    # PostScript name, typographic family, and the WWS family.
    postscript = family.replace(" ", "")
    names = {1: family, 3: family + " Regular", 4: family, 6: postscript,
             16: family, 21: family}
    table = font["name"]
    for record in table.names:
        if record.nameID in names:
            record.string = names[record.nameID]
    # The old names must not survive in the records not rewritten above.
    table.names = [r for r in table.names
                   if r.nameID in names or r.nameID in (0, 2, 5, 13, 14)]


def main():
    source, text_file, output, family = sys.argv[1:5]
    with open(text_file, encoding="utf-8") as f:
        text = f.read()
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = []
    options.hinting = False
    options.name_IDs = ["*"]
    options.name_languages = [0x409]
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    rename(font, family)
    subset.save_font(font, output, options)


if __name__ == "__main__":
    main()
