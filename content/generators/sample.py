#!/usr/bin/env python3
"""Paints the sample's pictures: the lobby's, which the web server holds, and the chips on the table."""

import math

from paint import HEART, SPADE, Picture, box, mix, outline, rgb, union
from start_up import CONTENT, GOLD, INK, IVORY, RED, SHADOW, ace, chip

GREEN, NIGHT = rgb("#13734a"), rgb("#1d2f4f")
TILT = 0.42  # how much of a disc's depth is seen


def disc(cx, cy, radius):
    return lambda x, y: (math.hypot(x - cx, (y - cy) / TILT) - radius) * TILT


def stack(picture, cx, cy, radius, count, colour):
    """Chips seen from the side, the lowest lying on (cx, cy)."""
    thickness = radius * 0.2
    picture.fill(disc(cx + 4, cy + 4, radius * 1.08), SHADOW, 0.6, blur=radius * 0.3)
    for level in range(count):
        x0, bottom = cx + radius * 0.04 * math.sin(level * 2.4 + cx), cy - level * thickness
        top = bottom - thickness

        def inlaid(angle):
            return mix(colour, IVORY, 0.5 + 6 * (math.sin(6 * angle + level * 2.1) - 0.55))

        def edge(x, _y):
            across = min(1, max(-1, (x - x0) / radius))
            return mix(inlaid(math.acos(across)), SHADOW, 0.12 + 0.4 * (across + 0.3) ** 2)
        side = union(disc(x0, bottom, radius), box(x0 - radius, top, x0 + radius, bottom))
        picture.fill(lambda x, y: side(x, y - 1), SHADOW, 0.7)
        picture.fill(side, edge)
        picture.fill(disc(x0, top, radius), lambda x, y: inlaid(math.atan2((y - top) / TILT, x - x0)))
    picture.fill(disc(x0, top, radius * 0.74), mix(colour, SHADOW, 0.15))
    picture.fill(outline(disc(x0, top, radius * 0.58), 1), GOLD)


def lobby():
    picture = Picture(560, 420)

    def lamp(x, y):
        return mix(rgb("#02130b"), rgb("#1b7d52"), math.exp(-((x - 270) / 290) ** 2 - ((y - 200) / 230) ** 2))
    picture.fill(lambda x, y: -1, lamp)
    picture.draw(ace(HEART, RED), 236, 390, (100, 330), 1, -15)
    picture.draw(ace(SPADE, INK), 262, 390, (100, 330), 1, 9)
    stack(picture, 452, 306, 54, 13, NIGHT)
    stack(picture, 392, 362, 56, 7, RED)
    stack(picture, 108, 356, 56, 4, GREEN)
    picture.draw(chip(), 236, 338, (80, 80), 0.72, -14)
    return picture


def chips():
    picture = Picture(210, 170)
    stack(picture, 118, 100, 38, 10, NIGHT)
    stack(picture, 54, 126, 38, 6, RED)
    stack(picture, 146, 140, 38, 3, rgb("#b3852d"))
    return picture


if __name__ == "__main__":
    lobby().save(CONTENT / "pictures/lobby.png")
    chips().save(CONTENT / "bundles/sample/Sample_chips.png")
