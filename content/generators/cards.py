#!/usr/bin/env python3
"""Paints the deck and the sparkle, and writes the card asset that lays the faces out (docs/animation.md)."""

import itertools
import math
from pathlib import Path

from paint import (CLUB, DIAMOND, HEART, SPADE, Picture, box, circle, curve, mirrored, outline, placed, polygon,
                   rgb, union, without)

TABLE = Path(__file__).resolve().parents[1] / "bundles" / "table"

ATLAS = 1024
PIXELS_PER_UNIT = 48
MARGIN = 2  # pixels around each picture, so that filtering never reaches a neighbour
RIGHT, TOP, RADIUS = 3.5, 5, 0.5

PAPER, INK, RED, GOLD = rgb("#fdfbf4"), rgb("#171b24"), rgb("#c4202e"), rgb("#dfb04a")
NAVY, CREAM, SKIN, WINE = rgb("#22407e"), rgb("#f7edcf"), rgb("#f9dfc0"), rgb("#8f1626")
SUITS = (DIAMOND, RED), (CLUB, INK), (HEART, RED), (SPADE, INK)


def line(*points):
    """A path without width; `outline` gives it one."""
    shape = polygon(list(points) + list(points[-2:0:-1]))
    return lambda x, y: abs(shape(x, y))


def arc(cx, cy, rx, ry, start=0, end=360):
    angles = (math.radians(start + (end - start) * i / 24) for i in range(25))
    return [(cx + rx * math.cos(angle), cy + ry * math.sin(angle)) for angle in angles]


def both_sides(shape):
    return lambda x, y: shape(abs(x), y)


def within(shape, bounds):
    return lambda x, y: max(shape(x, y), bounds(x, y))


def stroke(width, *points):
    return outline(line(*points), width)


SIX = [arc(0, 0.38, 0.6, 0.62), curve((0.42, -0.94), ((-0.25, -1.15), (-0.6, -0.5), (-0.6, 0.38)))]

# The pen's paths for each rank, from the ace up, two units high.
RANKS = [
    [[(-0.68, 1), (0, -1), (0.68, 1)], [(-0.46, 0.42), (0.46, 0.42)]],
    [arc(0, -0.46, 0.56, 0.54, 185, 395) + [(-0.6, 1), (0.62, 1)]],
    [[(-0.52, -1), (0.52, -1)] + arc(-0.02, 0.38, 0.62, 0.62, -98, 155)],
    [[(0.34, 1), (0.34, -1), (-0.68, 0.45), (0.7, 0.45)]],
    [[(0.52, -1), (-0.42, -1)] + arc(-0.02, 0.36, 0.62, 0.64, -140, 152)],
    SIX,
    [[(-0.6, -1)] + curve((0.62, -1), ((0.2, -0.4), (-0.1, 0.3), (-0.16, 1)))],
    [arc(0, -0.55, 0.5, 0.45), arc(0, 0.45, 0.6, 0.55)],
    [[(-x, -y) for x, y in path] for path in SIX],
    [[(-0.82, -1), (-0.82, 1)], arc(0.3, -0.45, 0.52, 0.55, 180, 360) + arc(0.3, 0.45, 0.52, 0.55, 0, 180)
     + [(-0.22, -0.45)]],
    [[(0, -1), (0.66, -1)], [(0.4, -1)] + arc(-0.1, 0.48, 0.5, 0.52, 0, 175)],
    [arc(0, -0.02, 0.66, 0.98), [(0.08, 0.42), (0.74, 1.08)]],
    [[(-0.54, -1), (-0.54, 1)], [(0.58, -1), (-0.54, 0.3)], [(-0.12, -0.16), (0.64, 1)]],
]


def pip_places(rank):
    """The centres of a number card's pips; y runs upwards."""
    rows = {4: [3], 5: [3], 6: [3, 0], 7: [3, 0], 8: [3, 0], 9: [3, 1], 10: [3, 1]}.get(rank, [])
    middle = {2: [3, -3], 3: [3, 0, -3], 5: [0], 7: [1.5], 8: [1.5, -1.5], 9: [0], 10: [2, -2]}.get(rank, [])
    sides = {(x, y * sign) for y in rows for sign in (1, -1) for x in (-1.16, 1.16)}
    return sorted(sides) + [(0, y) for y in middle]


class Tile:
    """A picture that is painted in card units, from its centre."""

    def __init__(self, width, height, layers):
        self.width, self.height = width, height
        size = (round(side * PIXELS_PER_UNIT) + 2 * MARGIN for side in (width, height))
        self.picture = Picture(*size)
        for shape, colour in layers:
            self.picture.fill(placed(shape, self.picture.width / 2, self.picture.height / 2, PIXELS_PER_UNIT), colour)
        self.left = self.top = None

    def piece(self, x, y, scale=1):
        """Centred on (x, y) as the player sees the face, and upside down in the card's lower half."""
        us = [(self.left + MARGIN) / ATLAS, (self.left + self.picture.width - MARGIN) / ATLAS]
        vs = [1 - (self.top + self.picture.height - MARGIN) / ATLAS, 1 - (self.top + MARGIN) / ATLAS]
        # A card lies face down, so its face is seen from behind: mirrored.
        (vs if y < 0 else us).reverse()
        across, up = self.width * scale / 2, self.height * scale / 2
        return numbers(-x - across, y - up, -x + across, y + up) + "|" + numbers(us[0], vs[0], us[1], vs[1])


def numbers(*values):
    return ",".join(f"{value + 0:.5f}".rstrip("0").rstrip(".") for value in values)


def inked(shape, colour):
    return [(outline(shape, 0.07), INK), (lambda x, y: shape(x, y) + 0.01, colour)]


def robe(suit, cloth, trim):
    body = placed(mirrored(curve((0, -0.3), ((0.3, -0.3), (0.62, -0.26), (0.74, 0)), ((0.8, 0.2), (0.8, 0.4), (0.8, 0.9)))
                           + [(0, 0.9)]), 0, 1.05, 2)
    lapel = both_sides(stroke(0.3, (0.66, 0.62), (0.5, 2.3)))
    studs = both_sides(union(*(circle(0.65 - i * 0.03, 0.8 + i * 0.33, 0.06) for i in range(4))))
    sleeves = both_sides(union(stroke(0.07, (1.12, 0.85), (1.02, 2.3)), stroke(0.07, (1.36, 1.15), (1.3, 2.3))))
    return (inked(body, cloth) + [(within(box(-0.6, 0.5, 0.6, 2.3), body), trim), (sleeves, GOLD)]
            + inked(lapel, GOLD) + [(studs, INK), (placed(suit, 0, 1.45, 0.27), PAPER)])


def face(lips):
    head = polygon(arc(0, -0.25, 0.56, 0.72))
    return (inked(box(-0.24, 0.2, 0.24, 0.75, 0.2), SKIN) + inked(head, SKIN) + [
        (both_sides(circle(0.23, -0.3, 0.06)), INK),
        (both_sides(stroke(0.04, *arc(0.24, -0.33, 0.16, 0.13, 210, 330))), INK),
        (stroke(0.035, (0.02, -0.28), (0.08, -0.02), (-0.03, 0.01)), INK),
        (stroke(lips, *arc(0, 0.08, 0.17, 0.12, 35, 145)), RED)])


def crown(tips, colour):
    """`tips` zigzag from the middle outwards."""
    points = both_sides(polygon(tips + [(0.58, -0.72), (-0.1, -0.72), (-0.1, -1)]))
    pearls = both_sides(union(*(circle(x, y, 0.085) for x, y in tips[::2])))
    jewels = both_sides(union(circle(0, -0.78, 0.06), circle(0.34, -0.78, 0.06)))
    return (inked(points, GOLD) + inked(pearls, PAPER) + inked(box(-0.62, -0.9, 0.62, -0.66, 0.08), GOLD)
            + [(jewels, colour)])


def jack(cloth, trim):
    hair = both_sides(union(box(0, -0.8, 0.72, 0.2, 0.2), circle(0.62, 0.16, 0.2)))
    feather = polygon(curve((0.3, -0.95), ((0.3, -1.5), (0.8, -1.7), (1.25, -1.6)), ((1.1, -1.2), (0.8, -0.95), (0.3, -0.95))))
    cap = placed(polygon(arc(0, 0, 0.85, 0.34)), -0.05, -1.03, 1, -8)
    return (inked(hair, rgb("#b9772e")) + face(0.045) + inked(feather, PAPER)
            + [(stroke(0.03, (0.4, -1.02), (1.12, -1.54)), INK)] + inked(cap, cloth)
            + inked(box(-0.62, -0.88, 0.62, -0.66, 0.08), GOLD) + [(circle(0.36, -0.77, 0.06), trim)])


def queen(_cloth, trim):
    hair = both_sides(union(box(0, -0.85, 0.76, 0.5, 0.3), circle(0.72, 0.2, 0.22), circle(0.8, 0.52, 0.24)))
    necklace = both_sides(union(*(circle(x, y, 0.065) for x, y in arc(0, 0.5, 0.38, 0.4, 18, 90)[::8])))
    return (inked(hair, rgb("#e9c25f")) + face(0.085) + [(both_sides(circle(0.33, -0.04, 0.1)), rgb("#f4b9a4"))]
            + [(necklace, PAPER)] + crown([(0, -1.48), (0.17, -1.08), (0.36, -1.34), (0.47, -1.02), (0.7, -1.16)], trim))


def king(_cloth, trim):
    silver = rgb("#e4e2de")
    hair = both_sides(union(box(0, -0.8, 0.74, 0.25, 0.2), circle(0.66, 0.24, 0.2)))
    beard = without(mirrored(curve((0, -0.1), ((0.2, -0.1), (0.4, -0.1), (0.56, -0.16)), ((0.6, 0.45), (0.3, 0.8), (0, 1.02)))),
                    polygon(arc(0, -0.2, 0.5, 0.46)))
    moustache = both_sides(polygon(curve((0, 0.05), ((0.15, 0), (0.28, 0.16), (0.46, 0.1)), ((0.36, 0.28), (0.1, 0.22), (0, 0.13)))))
    return (inked(hair, silver) + face(0.045) + inked(beard, silver) + inked(moustache, silver)
            + crown([(0, -1.58), (0.2, -1.14), (0.38, -1.52), (0.5, -1.12), (0.74, -1.4)], trim))


def court(figure, suit, colour):
    """The upper half; the lower is the same turned round."""
    cloth, trim = (RED, NAVY) if colour == RED else (NAVY, RED)
    panel = box(-1.82, -1.94, 1.82, 3, 0.2)
    return Tile(3.75, 4, [(panel, CREAM), (outline(panel, 0.07), GOLD), (placed(suit, -1.34, -1.4, 0.33), colour)]
                + robe(suit, cloth, trim) + figure(cloth, trim) + inked(box(-1.6, 1.88, 1.6, 2.3, 0.1), GOLD))


def back():
    """Fills the atlas's lower left quarter, whose margin is the paper that the rest of the card takes."""
    side = ATLAS // 2
    picture = Picture(side, side)
    across, up = (0.48 * ATLAS / (2 * (edge - RADIUS)) for edge in (RIGHT, TOP))

    def lattice(x, y):
        return min(abs((x + y * 0.75 + 0.375) % 0.75 - 0.375), abs((x - y * 0.75 + 0.375) % 0.75 - 0.375)) - 0.02

    field, inner = box(-3, -4.5, 3, 4.5, 0.36), box(-2.66, -4.16, 2.66, 4.16, 0.16)
    suits = union(*(placed(placed(suit, 0, -0.68, 0.38), 0, 0, 1, 90 * i) for i, (suit, _) in enumerate(SUITS)))
    layers = [(lambda x, y: -1, PAPER), (field, WINE), (within(lattice, inner), rgb("#c2515a")),
              (outline(inner, 0.07), GOLD), (circle(0, 0, 1.62), WINE), (outline(circle(0, 0, 1.48), 0.09), GOLD),
              (outline(circle(0, 0, 1.3), 0.03), GOLD), (suits, GOLD), (circle(0, 0, 0.1), GOLD)]
    for shape, colour in layers:
        picture.fill(lambda x, y: shape((x - side / 2) / across, (y - side / 2) / up) * up, colour)
    return picture


def pack(tiles):
    atlas = Picture(ATLAS, ATLAS)
    atlas.paste(back(), 0, ATLAS // 2)
    taken = [(0, ATLAS // 2, ATLAS // 2, ATLAS)]
    for tile in sorted(tiles, key=lambda tile: -tile.picture.height):
        width, height = tile.picture.width, tile.picture.height
        corners = itertools.product(sorted({0} | {t[3] for t in taken}), sorted({0} | {t[2] for t in taken}))
        tile.top, tile.left = next(
            (y, x) for y, x in corners if x + width <= ATLAS and y + height <= ATLAS
            and not any(x < r and l < x + width and y < b and t < y + height for l, t, r, b in taken))
        taken.append((tile.left, tile.top, tile.left + width, tile.top + height))
        atlas.paste(tile.picture, tile.left, tile.top)
    return atlas


def corner(sx, sy):
    """Five points; the right corners start on the side, the left ones on the top or bottom."""
    angles = [math.radians(22.5 * i) for i in range(5)]
    return "|".join(numbers(sx * (RIGHT - RADIUS + RADIUS * math.cos(a)), sy * (TOP - RADIUS + RADIUS * math.sin(a)))
                    for a in (angles if sx > 0 else reversed(angles)))


def deck():
    ranks = {(rank, colour): Tile(1.25, 1.5, [(placed(union(*(stroke(0.34, *path) for path in paths)), 0, 0, 0.57), colour)])
             for rank, paths in enumerate(RANKS, 1) for colour in (RED, INK)}
    pips = [Tile(1.75, 1.75, [(placed(suit, 0, 0, 0.84), colour)]) for suit, colour in SUITS]
    aces = [Tile(3.25, 3.25, [(placed(suit, 0, 0, 1.58), colour)]) for suit, colour in SUITS]
    courts = [[court(figure, suit, colour) for figure in (jack, queen, king)] for suit, colour in SUITS]
    pack([*ranks.values(), *pips, *aces, *itertools.chain(*courts)]).save(TABLE / "CardAtlas.png")

    lines = []
    for (suit, (_, colour)), rank in itertools.product(enumerate(SUITS), range(1, 14)):
        # An index in every corner, because a player may lift any of them.
        pieces = [piece for sx, sy in itertools.product((-1, 1), repeat=2) for piece in (
            ranks[rank, colour].piece(2.66 * sx, 3.95 * sy), pips[suit].piece(2.66 * sx, 2.6 * sy, 0.6))]
        if rank == 1:
            pieces.append(aces[suit].piece(0, 0))
        elif rank > 10:
            pieces += [courts[suit][rank - 11].piece(0, y) for y in (2, -2)]
        else:
            pieces += [pips[suit].piece(x, y, 0.82) for x, y in pip_places(rank)]
        lines.append("=".join(pieces))
    outlines = "=".join(corner(sx, sy) for sx, sy in ((1, -1), (1, 1), (-1, -1), (-1, 1)))
    (TABLE / "CardData.txt").write_text("\n".join(lines) + f"\n${outlines}%{numbers(0.005, 0.005, 0.005, 0.005)}\n")


def sparkle():
    picture = Picture(64, 64)
    white = (255, 255, 255)
    rays = curve((0, -1), ((0.06, -0.3), (0.3, -0.06), (1, 0)), ((0.3, 0.06), (0.06, 0.3), (0, 1)))
    picture.fill(circle(32, 32, 14), white, 0.45, 30)
    picture.fill(placed(mirrored(rays), 32, 32, 30), white)
    picture.save(TABLE / "SparkleStar.png")


if __name__ == "__main__":
    deck()
    sparkle()
