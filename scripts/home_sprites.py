#!/usr/bin/env python3
"""Writes the home screen's level-node sprites into assets/sprites/home/.

Plain Python (zlib + struct), so it needs nothing beyond the interpreter:
    python3 scripts/home_sprites.py
Each node is a glossy disc: a darker lip, a face with a vertical gradient and
a soft highlight across its top half.
"""
import math
import os
import struct
import zlib

SIZE = 192
OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "sprites", "home")


def write_png(path, w, h, rows):
    raw = b"".join(b"\x00" + bytes(r) for r in rows)

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def cover(d, edge=1.0):
    """Coverage of a pixel whose centre is d from an edge (inside negative)."""
    return max(0.0, min(1.0, 0.5 - d / edge))


def over(dst, src, a):
    """Source over destination, premultiplied-free straight alpha."""
    da = dst[3]
    oa = a + da * (1 - a)
    if oa <= 0:
        return (0, 0, 0, 0)
    rgb = tuple((src[i] * a + dst[i] * da * (1 - a)) / oa for i in range(3))
    return rgb + (oa,)


def node(top, bottom, lip):
    c = SIZE / 2
    r_lip, r_face = SIZE * 0.47, SIZE * 0.41
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            px, py = x + 0.5, y + 0.5
            d = math.hypot(px - c, py - c - 3)
            col = (0, 0, 0, 0)
            # Lip: a darker ring, a little lower, so the face stands out of it.
            col = over(col, lip, cover(math.hypot(px - c, py - c - 6) - r_lip, 1.5))
            col = over(col, (255, 255, 255), cover(d - r_lip + 5, 1.5) * 0.95)
            # Face with its gradient.
            t = max(0.0, min(1.0, (py - (c - r_face)) / (2 * r_face)))
            col = over(col, mix(top, bottom, t), cover(d - r_face, 1.5))
            # Highlight: an ellipse over the upper part of the face.
            hd = math.hypot((px - c) / (r_face * 0.78), (py - (c - r_face * 0.42)) / (r_face * 0.46)) - 1
            col = over(col, (255, 255, 255), cover(hd * r_face * 0.5, 6) * 0.32 * cover(d - r_face + 2, 1.5))
            row.extend(int(round(v)) if i < 3 else int(round(v * 255)) for i, v in enumerate(col))
        rows.append(row)
    return rows


def main():
    os.makedirs(OUT, exist_ok=True)
    nodes = {
        "level_active": ((255, 205, 64), (255, 128, 24), (150, 64, 10)),
        "level_passed": ((120, 222, 110), (46, 160, 70), (22, 92, 40)),
        "level_locked": ((150, 160, 200), (96, 104, 150), (52, 56, 96)),
    }
    for name, (top, bottom, lip) in nodes.items():
        write_png(os.path.join(OUT, name + ".png"), SIZE, SIZE, node(top, bottom, lip + (255,)))


if __name__ == "__main__":
    main()
