#!/usr/bin/env python3
"""Makes a copy of a font whose plain digits are its lining figures, under a family name
of its own.

Usage: lining_figures.py SOURCE.otf TARGET.otf FAMILY

The Garamond that stands in for the windows' serif sets old-style figures unless a text
asks for its lining ones, which neither Qt's labels nor its style sheets can do for a
whole window; a face whose default digits already line up needs no asking. The copy
takes a name of its own so that it never hides, or is hidden by, the installed face.
"""

import sys

from fontTools.ttLib import TTFont


def lining_substitutions(font):
    """The single substitutions of the font's 'lnum' feature, glyph name to glyph name."""
    gsub = font["GSUB"].table
    lookups = set()
    for record in gsub.FeatureList.FeatureRecord:
        if record.FeatureTag == "lnum":
            lookups.update(record.Feature.LookupListIndex)
    mapping = {}
    for index in sorted(lookups):
        for table in gsub.LookupList.Lookup[index].SubTable:
            if table.LookupType == 7:  # an extension holds the real subtable
                table = table.ExtSubTable
            mapping.update(getattr(table, "mapping", None) or {})
    return mapping


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: lining_figures.py SOURCE.otf TARGET.otf FAMILY")
    source, target, family = sys.argv[1:]
    font = TTFont(source)

    lining = lining_substitutions(font)
    digits = [chr(c) for c in range(ord("0"), ord("9") + 1)]
    for table in font["cmap"].tables:
        if not table.isUnicode():
            continue
        for digit in digits:
            glyph = table.cmap.get(ord(digit))
            if glyph in lining:
                table.cmap[ord(digit)] = lining[glyph]
    best = font.getBestCmap()
    missing = [d for d in digits if not best.get(ord(d), "").endswith(".lnum")
               and best.get(ord(d)) not in lining.values()]
    if missing:
        sys.exit(f"{source}: no lining figure for {' '.join(missing)}")

    style = "Regular"
    postscript = family.replace(" ", "") + "-" + style
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (16, 17, 18, 21, 22):  # these would bring back the old family
            names.removeNames(nameID=record.nameID)
    for platform, encoding, language in ((3, 1, 0x409), (1, 0, 0)):
        names.setName(family, 1, platform, encoding, language)
        names.setName(style, 2, platform, encoding, language)
        names.setName(f"{family} {style}", 3, platform, encoding, language)
        names.setName(f"{family} {style}", 4, platform, encoding, language)
        names.setName(postscript, 6, platform, encoding, language)
    if "CFF " in font:
        cff = font["CFF "].cff
        top = cff[cff.fontNames[0]]
        cff.fontNames[0] = postscript
        top.FamilyName = family
        top.FullName = f"{family} {style}"
    font.save(target)


if __name__ == "__main__":
    main()
