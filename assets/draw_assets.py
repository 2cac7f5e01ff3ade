#!/usr/bin/env python3
"""Draws the editor's pictures into this folder: the three cell lamps, the window
background and the window icon.

    python3 assets/draw_assets.py

Standard library only. The output is deterministic: every run writes the same bytes.
  0.bmp, 1.bmp, ack.bmp  29 x 29, 24-bit BMP: off lamp, lit lamp, "any" lamp
  background.bmp         542 x 477, 24-bit BMP: blue textured surface with the caption (kept
                         uncompressed, so that the window shows it without decoding)
  icon.png               32 x 32, 24-bit PNG: a 3 x 3 grid of lamps on blue
  icons/<N>x<N>.png      the same icon at 16, 32, 48, 64, 128 and 256 pixels, for the desktop
  icons/scalable.svg     the same icon as a drawing
"""
import math
import struct
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent
SEED = 2718


# ---- file writers: pixels are rows from top to bottom of (r, g, b) tuples

def write_bmp(path, pixels):
    height, width = len(pixels), len(pixels[0])
    pad = b"\0" * ((4 - width * 3 % 4) % 4)
    data = b"".join(bytes(c for r, g, b in row for c in (b, g, r)) + pad
                    for row in reversed(pixels))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    path.write_bytes(header + info + data)


def write_png(path, pixels):
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body)))

    ihdr = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
                     + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# ---- colour helpers

def mix(a, b, t):
    t = min(max(t, 0.0), 1.0)
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def scale(c, f):
    return tuple(x * f for x in c)


def to_bytes(c):
    return tuple(min(255, max(0, int(round(x)))) for x in c)


def supersample(width, height, shade, n=4):
    """Renders shade(x, y) -> colour by averaging n x n samples per pixel."""
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            acc = (0.0, 0.0, 0.0)
            for sy in range(n):
                for sx in range(n):
                    c = shade(px + (sx + 0.5) / n, py + (sy + 0.5) / n)
                    acc = tuple(a + b for a, b in zip(acc, c))
            row.append(scale(acc, 1.0 / (n * n)))
        rows.append(row)
    return rows


# ---- lamps

def segment_distance(px, py, ax, ay, bx, by):
    vx, vy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)))
    return math.hypot(px - ax - t * vx, py - ay - t * vy)


STAR_ARMS = [(math.cos(math.radians(a)) * 0.62, math.sin(math.radians(a)) * 0.62)
             for a in (90, 30, 150)]


def lamp_glass(kind, u, v, x, y):
    """Colour of the lamp at (u, v), in lamp radii from its centre; (x, y) in pixels."""
    r = math.hypot(u + 0.15, v + 0.15)  # light falls from the upper left
    glint = max(0.0, 1.0 - ((u + 0.36) ** 2 + (v + 0.40) ** 2) / 0.07)
    if kind == "on":
        if r < 0.35:
            c = mix((255, 244, 180), (255, 172, 60), r / 0.35)
        else:
            c = mix((255, 172, 60), (205, 50, 14), (r - 0.35) / 0.8)
        return mix(c, (255, 255, 255), glint * 0.9)
    if kind == "off":
        c = mix((84, 44, 38), (34, 20, 20), r * r)
        return mix(c, (150, 140, 140), glint * 0.35)
    # "any": a grey glass, hatched, with a dark star
    c = mix((214, 214, 210), (128, 128, 126), r * r)
    if (x + y) % 4.0 < 1.5:
        c = scale(c, 0.62)
    star = min(segment_distance(u, v, -ax, -ay, ax, ay) for ax, ay in STAR_ARMS)
    if star < 0.11:
        return (22, 22, 28)
    if star < 0.19:
        return (240, 240, 236)
    return mix(c, (255, 255, 255), glint * 0.5)


def socket_ring(u, v):
    """The dark rim the lamp sits in, lit from the lower right like an inset."""
    r = math.hypot(u, v) or 1.0
    return mix((18, 18, 22), (118, 120, 128), 0.5 + 0.5 * (0.4 * u + 0.8 * v) / r)


def cell_picture(kind, size=29):
    centre, glass, rim = size / 2, 10.3, 12.8

    def shade(x, y):
        u, v = (x - centre) / glass, (y - centre) / glass
        d = math.hypot(u, v) * glass
        if d <= glass:
            return lamp_glass(kind, u, v, x, y)
        if d <= rim:
            return socket_ring(u, v)
        if x < 1 or y < 1:
            return (104, 108, 118)  # plate bevel, lit edge
        if x > size - 1 or y > size - 1:
            return (26, 28, 32)  # plate bevel, shaded edge
        return mix((66, 70, 80), (46, 48, 56), y / size)

    return [[to_bytes(c) for c in row] for row in supersample(size, size, shade)]


# ---- blue surface

def hash01(ix, iy, seed):
    h = (ix * 374761393 + iy * 668265263 + seed * 2246822519) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0


def value_noise(x, y, cell, seed):
    fx, fy = x / cell, y / cell
    ix, iy = int(fx), int(fy)
    tx, ty = fx - ix, fy - iy
    tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
    top = mix((hash01(ix, iy, seed),), (hash01(ix + 1, iy, seed),), tx)[0]
    bottom = mix((hash01(ix, iy + 1, seed),), (hash01(ix + 1, iy + 1, seed),), tx)[0]
    return top + (bottom - top) * ty


def surface(x, y, width, height):
    """Deep blue, lighter at the top left, with a soft cloudy grain."""
    base = mix((52, 98, 178), (14, 34, 96), 0.65 * y / height + 0.35 * x / width)
    cloud = (0.55 * value_noise(x, y, 61.0, SEED) + 0.30 * value_noise(x, y, 17.0, SEED + 1)
             + 0.15 * value_noise(x, y, 5.0, SEED + 2))
    grain = hash01(x, y, SEED + 3) - 0.5
    return scale(base, 0.82 + 0.36 * cloud + 0.06 * grain)


# ---- caption, in a small bitmap font of our own (5 x 7, lower case where needed)

GLYPHS = {
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "a": [".....", ".....", ".###.", "....#", ".####", "#...#", ".####"],
    "v": [".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "i": ["..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."],
    "m": [".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#"],
    "o": [".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."],
    "e": [".....", ".....", ".###.", "#...#", "#####", "#....", ".###."],
    "d": ["....#", "....#", ".####", "#...#", "#...#", "#...#", ".####"],
    "t": [".#...", ".#...", "###..", ".#...", ".#...", ".#..#", "..##."],
    "r": [".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."],
    " ": ["...", "...", "...", "...", "...", "...", "..."],
}


def text_mask(text, zoom):
    """The set of (x, y) pixels that the text covers, with one column between letters."""
    covered, left = set(), 0
    for ch in text:
        glyph = GLYPHS[ch]
        for gy, line in enumerate(glyph):
            for gx, cell in enumerate(line):
                if cell == "#":
                    covered |= {(left + gx * zoom + i, gy * zoom + j)
                                for i in range(zoom) for j in range(zoom)}
        left += (len(glyph[0]) + 1) * zoom
    return covered, left - zoom, 7 * zoom


def background(width=542, height=477, caption="Tavimo editer", zoom=2):
    pixels = [[surface(x, y, width, height) for x in range(width)] for y in range(height)]
    mask, text_w, text_h = text_mask(caption, zoom)
    left, top = width - 10 - text_w, height - 7 - text_h
    for dx, dy in mask:  # shadow first, then the letters
        x, y = left + dx + 1, top + dy + 1
        pixels[y][x] = mix(pixels[y][x], (6, 12, 34), 0.7)
    for dx, dy in mask:
        pixels[top + dy][left + dx] = (236, 242, 255)
    return [[to_bytes(c) for c in row] for row in pixels]


# ---- icon: a glider of lit lamps on blue

ICON_LIT = [".#.", "..#", "###"]
ICON_SIZES = (16, 32, 48, 64, 128, 256)


def icon(size=32):
    lit = ICON_LIT
    glass, rim = 3.6, 4.6
    unit = 32 / size  # the icon is designed on 32 x 32

    def shade(x, y):
        x, y = x * unit, y * unit
        col, row = min(2, max(0, int((x - 1) // 10))), min(2, max(0, int((y - 1) // 10)))
        cx, cy = 6.5 + 10 * col, 6.5 + 10 * row
        u, v = (x - cx) / glass, (y - cy) / glass
        d = math.hypot(u, v) * glass
        if d <= glass:
            return lamp_glass("on" if lit[row][col] == "#" else "off", u, v, x, y)
        if d <= rim:
            return socket_ring(u, v)
        return mix((60, 110, 196), (16, 40, 110), (x + y) / 64)

    return [[to_bytes(c) for c in row] for row in supersample(size, size, shade)]


def icon_svg():
    """The icon as an SVG drawing on the 32 x 32 design grid."""
    lamps = []
    for row in range(3):
        for col in range(3):
            fill = "url(#lit)" if ICON_LIT[row][col] == "#" else "url(#off)"
            cx, cy = 6.5 + 10 * col, 6.5 + 10 * row
            lamps.append(f'  <circle cx="{cx}" cy="{cy}" r="4.6" fill="url(#ring)"/>\n'
                         f'  <circle cx="{cx}" cy="{cy}" r="3.6" fill="{fill}"/>')
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n'
        '  <defs>\n'
        '    <linearGradient id="sky" x1="0" y1="0" x2="1" y2="1">\n'
        '      <stop offset="0" stop-color="#3c6ec4"/><stop offset="1" stop-color="#10286e"/>\n'
        '    </linearGradient>\n'
        '    <radialGradient id="lit" cx="0.4" cy="0.35" r="0.7">\n'
        '      <stop offset="0" stop-color="#fff3c4"/><stop offset="0.45" stop-color="#ff9a2e"/>\n'
        '      <stop offset="1" stop-color="#b33c00"/>\n'
        '    </radialGradient>\n'
        '    <radialGradient id="ring" cx="0.5" cy="0.5" r="0.5">\n'
        '      <stop offset="0.7" stop-color="#101216"/><stop offset="1" stop-color="#6b717c"/>\n'
        '    </radialGradient>\n'
        '    <radialGradient id="off" cx="0.4" cy="0.35" r="0.7">\n'
        '      <stop offset="0" stop-color="#7a4a3a"/><stop offset="1" stop-color="#2a1410"/>\n'
        '    </radialGradient>\n'
        '  </defs>\n'
        '  <rect width="32" height="32" rx="3" fill="url(#sky)"/>\n'
        + "\n".join(lamps) + "\n</svg>\n")


def main():
    for name, kind in (("0.bmp", "off"), ("1.bmp", "on"), ("ack.bmp", "any")):
        write_bmp(HERE / name, cell_picture(kind))
    write_bmp(HERE / "background.bmp", background())
    write_png(HERE / "icon.png", icon())
    (HERE / "icons").mkdir(exist_ok=True)
    for size in ICON_SIZES:
        write_png(HERE / "icons" / f"{size}x{size}.png", icon(size))
    (HERE / "icons" / "scalable.svg").write_text(icon_svg(), encoding="ascii")


if __name__ == "__main__":
    main()
