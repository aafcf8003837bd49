#!/usr/bin/env python3
"""Paints the pictures of the start-up screens: the cloth, the logo and its atlas, and the spinner's chip."""

import json
import math
import random
from pathlib import Path

from paint import (CLUB, DIAMOND, HEART, SPADE, Picture, box, circle, gradient, mix, outline, placed, polygon,
                   rgb, save_png, union, without)

CONTENT = Path(__file__).resolve().parents[1]

GOLDS = rgb("#fbeab0"), rgb("#e2bb5c"), rgb("#b3852d")
GOLD, IVORY, INK, RED, SHADOW = rgb("#d9b25a"), rgb("#fbf6e8"), rgb("#15211c"), rgb("#b3202c"), rgb("#01100a")


def cloth(path, width=640, height=360):
    """Green baize under a lamp."""
    shades = 64
    palette = [mix(rgb("#03190f"), rgb("#166b45"), i / (shades - 1)) for i in range(shades)]
    fibres = random.Random(1)

    def shade(x, y):
        light = math.exp(-1.25 * (((x / width - 0.5) * 1.9) ** 2 + ((y / height - 0.44) * 1.65) ** 2))
        return min(shades - 1, max(0, round(light * (shades - 3) + fibres.uniform(-1.1, 1.1))))
    save_png(path, width, [bytes(shade(x, y) for x in range(width)) for y in range(height)], palette)


def ace(suit, colour):
    card = Picture(200, 264)
    face = box(18, 16, 182, 244, 15)
    card.fill(placed(face, -2, 3), SHADOW, 0.5, blur=22)
    card.fill(face, gradient(16, 244, rgb("#fffdf6"), rgb("#eee4c9")))
    card.fill(outline(box(25, 23, 175, 237, 9), 1.6), GOLD)
    letter = union(without(polygon([(-2.5, -13), (2.5, -13), (11.5, 13), (-11.5, 13)]),
                           polygon([(-0.5, -7), (6.5, 14), (-8, 14)])), box(-6, 3.5, 6, 6.5))
    for x, y, turn in ((46, 48, 0), (154, 212, 180)):
        card.fill(placed(union(letter, placed(suit, 0, 29, 11)), x, y, 1, turn), colour)
    card.fill(placed(suit, 100, 130, 40), colour)
    return card


def wordmark():
    """FELT in bracketed serif capitals, 112 pixels high."""
    def foot(x, y, side, up):
        """A serif that leaves a stem's edge at x towards `side`, lying on the line y."""
        block = box(min(x - side, x + side * 14), min(y, y + up * 17), max(x - side, x + side * 14),
                    max(y, y + up * 17))
        return without(block, circle(x + side * 14, y + up * 17.5, 14))

    def stem(x, top_sides, bottom_sides):
        return union(box(x, 0, x + 19, 112), *(foot(x + 19 * (side > 0), 0, side, 1) for side in top_sides),
                     *(foot(x + 19 * (side > 0), 112, side, -1) for side in bottom_sides))

    def arm(start, end, y, down):
        """A hairline that swells into a beak at its end."""
        back = 1 if start > end else -1
        return polygon([(start, y), (end, y), (end - back, y + down * 29), (end + back * 2.5, y + down * 29),
                        (end + back * 7, y + down * 15), (end + back * 13, y + down * 9),
                        (end + back * 24, y + down * 7), (start, y + down * 7)])

    bar = polygon([(20, 51), (52, 51), (58, 47), (61, 38), (64, 38), (64, 71), (61, 71), (58, 62), (52, 58),
                   (20, 58)])
    letters = [(16, union(stem(14, [-1], [-1, 1]), arm(20, 82, 0, 1), bar)),
               (126, union(stem(14, [-1], [-1]), arm(20, 82, 0, 1), bar, arm(20, 86, 112, -1))),
               (242, union(stem(14, [-1, 1], [-1]), arm(20, 84, 112, -1))),
               (336, union(stem(42, [], [-1, 1]), arm(50, 1, 0, 1), arm(50, 102, 0, 1)))]
    word = union(*(placed(letter, x, 12) for x, letter in letters))
    mark = Picture(456, 144)
    mark.fill(placed(word, 0, 5), SHADOW, 0.6, blur=10)
    mark.fill(word, gradient(12, 124, *GOLDS))
    return mark


def rule():
    line = Picture(560, 32)
    wing = polygon([(22, -1.8), (276, 0), (22, 1.8)])
    line.fill(union(placed(wing, 280, 16), placed(wing, 280, 16, 1, 180), placed(DIAMOND, 280, 16, 13)), GOLD)
    return line


def chip():
    disc = Picture(160, 160)
    disc.fill(circle(80, 80, 72), SHADOW, 0.5, blur=14)
    disc.fill(circle(80, 80, 70), rgb("#0f5a3a"))
    for spot in range(8):
        inlay = placed(box(-10, -72, 10, -53, 2), 80, 80, 1, spot * 45)
        disc.fill(lambda x, y: max(inlay(x, y), circle(80, 80, 70)(x, y)), IVORY if spot % 2 else GOLD)
    disc.fill(outline(circle(80, 80, 70), 2.5), GOLD)
    disc.fill(circle(80, 80, 45), rgb("#08331f"))
    disc.fill(outline(circle(80, 80, 45), 3), GOLD)
    disc.fill(placed(SPADE, 80, 79, 26), gradient(53, 105, *GOLDS))
    return disc


def still_logo(aces, mark, line):
    """The last frame of logo_animation_ske.json at the size of the UI, with its origin at (240, 220)."""
    logo, scale = Picture(480, 370), 0.75
    for card, degrees in zip(aces, (-27, -9, 9, 27)):
        logo.draw(card, 240, 220 + 40 * scale, (100, 264 * 1.2), scale, degrees)
    logo.draw(mark, 240, 220 + 90 * scale, (228, 72), scale)
    logo.draw(line, 240, 220 + 178 * scale, (280, 16), scale)
    return logo


def atlas(name, path, width, height, regions):
    sheet = Picture(width, height)
    for picture, left, top in regions.values():
        sheet.paste(picture, left, top)
    sheet.save(path.with_suffix(".png"))
    rectangles = {key: [left, top, p.width, p.height] for key, (p, left, top) in regions.items()}
    path.with_suffix(".json").write_text(json.dumps({"name": name, "regions": rectangles}) + "\n")


def main():
    mark, line = wordmark(), rule()
    suits = {"club": (CLUB, INK), "diamond": (DIAMOND, RED), "heart": (HEART, RED), "spade": (SPADE, INK)}
    aces = {name: (ace(*suit), 202 * i, 0) for i, (name, suit) in enumerate(suits.items())}
    atlas("logo", CONTENT / "builtin/test/logo_animation_tex", 808, 448,
          {**aces, "word": (mark, 0, 266), "rule": (line, 0, 414)})
    chip().save(CONTENT / "builtin/Loading_chip.png")
    cloth(CONTENT / "builtin/StartData/StartUp_cloth.png")
    cloth(CONTENT / "bundles/loading/Loading_Main_cloth.png")
    still_logo([card for card, *_ in aces.values()], mark, line).save(
        CONTENT / "bundles/loading/Loading_Main_logo.png")


if __name__ == "__main__":
    main()
