"""A small painter for the generated pictures. A shape is a function from a point to its signed distance
from the outline, negative inside, in pixels; y runs downwards."""

import math
import struct
import zlib


def rgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def mix(a, b, share):
    share = min(1, max(0, share))
    return tuple(p + (q - p) * share for p, q in zip(a, b))


def gradient(top, bottom, *colours):
    """Paint that runs through the colours from one height to another."""
    def paint(_x, y):
        place = min(0.9999, max(0, (y - top) / (bottom - top))) * (len(colours) - 1)
        return mix(colours[int(place)], colours[int(place) + 1], place % 1)
    return paint


def circle(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) - radius


def box(left, top, right, bottom, radius=0):
    def distance(x, y):
        dx = max(left - x, x - right) + radius
        dy = max(top - y, y - bottom) + radius
        return math.hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0) - radius
    return distance


def polygon(points):
    edges = [(a, b) for a, b in zip(points, points[1:] + points[:1]) if a != b]

    def distance(x, y):
        nearest, inside = math.inf, False
        for (ax, ay), (bx, by) in edges:
            ex, ey = bx - ax, by - ay
            along = min(1, max(0, ((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey)))
            nearest = min(nearest, math.hypot(x - ax - ex * along, y - ay - ey * along))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
                inside = not inside
        return -nearest if inside else nearest
    return distance


def union(*shapes):
    return lambda x, y: min(shape(x, y) for shape in shapes)


def without(shape, hole):
    return lambda x, y: max(shape(x, y), -hole(x, y))


def outline(shape, width):
    return lambda x, y: abs(shape(x, y)) - width / 2


def placed(shape, cx, cy, scale=1, degrees=0):
    """The shape scaled, turned clockwise about its origin, and moved."""
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return lambda x, y: scale * shape(((x - cx) * cos + (y - cy) * sin) / scale,
                                      ((y - cy) * cos - (x - cx) * sin) / scale)


def curve(start, *segments):
    """Points along cubic segments, each given by two handles and an end."""
    points = [start]
    for first, second, end in segments:
        for step in range(1, 11):
            t = step / 10
            weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3)
            points.append(tuple(sum(w * p[i] for w, p in zip(weights, (start, first, second, end)))
                                for i in (0, 1)))
        start = end
    return points


def mirrored(right_half):
    whole = polygon(right_half + [(-x, y) for x, y in reversed(right_half)])
    return lambda x, y: whole(x, y) if max(abs(x), abs(y)) < 1.3 else max(abs(x), abs(y)) - 1


# The suits, reaching about one unit from their centres.
_STEM = mirrored(curve((0, 0.1), ((0.04, 0.6), (0.14, 0.85), (0.36, 1))))
HEART = mirrored(curve((0, -0.48), ((0.2, -1.12), (0.95, -1), (0.95, -0.36)), ((0.95, 0.14), (0.3, 0.5), (0, 1))))
DIAMOND = mirrored(curve((0, -1), ((0.2, -0.62), (0.45, -0.3), (0.76, 0)), ((0.45, 0.3), (0.2, 0.62), (0, 1))))
SPADE = union(_STEM, mirrored(curve((0, -1), ((0.28, -0.55), (0.88, -0.28), (0.88, 0.2)),
                                    ((0.88, 0.72), (0.2, 0.8), (0, 0.28)))))
CLUB = union(_STEM, circle(0, -0.54, 0.43), circle(-0.5, 0.2, 0.43), circle(0.5, 0.2, 0.43), circle(0, 0, 0.25))


class Picture:
    """Pixels with premultiplied alpha, transparent at first."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.rows = [[(0, 0, 0, 0)] * width for _ in range(height)]

    def fill(self, shape, paint, alpha=1, blur=1):
        """`paint` is a colour or a function from a point to one."""
        for y, row in enumerate(self.rows):
            x = 0
            while x < self.width:
                distance = shape(x + 0.5, y + 0.5)
                cover = min(1, max(0, 0.5 - distance / blur))
                if cover:
                    cover = alpha * (cover if blur == 1 else cover * cover * (3 - 2 * cover))
                    colour = paint(x, y) if callable(paint) else paint
                    row[x] = mix(row[x], (*colour, 1), cover)
                x += max(1, int(distance - blur))

    def paste(self, other, left, top):
        for y, row in enumerate(other.rows):
            self.rows[top + y][left:left + other.width] = row

    def draw(self, other, cx, cy, pivot, scale, degrees=0):
        """Another picture, scaled and turned clockwise about its pixel `pivot`, which lands on (cx, cy)."""
        def sample(x, y):
            x, y = x + pivot[0] - 0.5, y + pivot[1] - 0.5
            if 0 <= x < other.width - 1 and 0 <= y < other.height - 1:
                upper, lower = (mix(*row[int(x):int(x) + 2], x % 1) for row in other.rows[int(y):int(y) + 2])
                return mix(upper, lower, y % 1)
            return 0, 0, 0, 0
        cos, sin = (turn(math.radians(degrees)) / scale for turn in (math.cos, math.sin))
        for y, row in enumerate(self.rows):
            for x, below in enumerate(row):
                dx, dy = x + 0.5 - cx, y + 0.5 - cy
                above = sample(dx * cos + dy * sin, dy * cos - dx * sin)
                row[x] = tuple(a + b * (1 - above[3]) for a, b in zip(above, below))

    def save(self, path):
        def straight(r, g, b, a):
            return (*(min(255, round(c / a)) for c in (r, g, b)), round(a * 255)) if a > 0.002 else (0, 0, 0, 0)
        save_png(path, self.width, [bytes(c for pixel in row for c in straight(*pixel)) for row in self.rows])


def save_png(path, width, rows, palette=None):
    """Rows of RGBA bytes, or of indexes into a palette."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    chunks = [chunk(b"IHDR", struct.pack(">IIBBBBB", width, len(rows), 8, 3 if palette else 6, 0, 0, 0))]
    if palette:
        chunks.append(chunk(b"PLTE", bytes(round(c) for colour in palette for c in colour)))
    chunks += [chunk(b"IDAT", zlib.compress(b"".join(b"\0" + row for row in rows), 9)), chunk(b"IEND", b"")]
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + b"".join(chunks))
