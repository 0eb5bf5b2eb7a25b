#!/usr/bin/env python3
"""Draws the program icon: a 32x32 picture of a small Sudoku board in the
16 standard VGA colours. Writes sudoku.ico (4-bit BMP inside) and sudoku.png.
Run it from this folder; the outputs are kept in the repository."""
import struct
import zlib

PALETTE = [  # the 16 VGA colours, index = colour number
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, NAVY, SILVER, GREY, RED, BLUE, AQUA, WHITE = 0, 4, 7, 8, 9, 12, 14, 15

# Along each axis: 2-px box lines, 1-px cell lines, 2-px cells (32 px in all).
def cell_starts():
    starts, pos = [], 2
    for i in range(9):
        starts.append(pos)
        pos += 2 + (2 if i % 3 == 2 else 1)
    return starts

# A few givens (navy on sky blue) and typed digits (red), as on the board.
GIVENS = {(0, 0), (0, 4), (1, 7), (2, 2), (3, 5), (4, 1), (4, 4), (4, 7),
          (5, 3), (6, 6), (7, 1), (8, 4), (8, 8)}
TYPED = {(0, 8), (2, 5), (5, 0), (6, 2), (7, 6)}


def draw():
    px = [[GREY] * 32 for _ in range(32)]
    starts = cell_starts()
    for k in range(4):  # box lines
        p = 10 * k
        for i in range(32):
            px[p][i] = px[p + 1][i] = BLACK
            px[i][p] = px[i][p + 1] = BLACK
    for r, top in enumerate(starts):
        for c, left in enumerate(starts):
            colour = WHITE
            if (r, c) in GIVENS:
                colour = AQUA
            elif (r, c) in TYPED:
                colour = WHITE
            for y in range(top, top + 2):
                for x in range(left, left + 2):
                    px[y][x] = colour
            if (r, c) in GIVENS:
                px[top + 1][left + 1] = NAVY
                px[top][left] = NAVY
            elif (r, c) in TYPED:
                px[top][left + 1] = RED
                px[top + 1][left] = RED
    return px


def write_png(px, path):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    raw = b"".join(b"\0" + bytes((row[x] << 4) | row[x + 1] for x in range(0, 32, 2))
                   for row in px)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", 32, 32, 4, 3, 0, 0, 0))
    png += chunk(b"PLTE", b"".join(bytes(c) for c in PALETTE))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    open(path, "wb").write(png)


def write_ico(px, path):
    xor = b"".join(bytes((row[x] << 4) | row[x + 1] for x in range(0, 32, 2))
                   for row in reversed(px))
    mask = bytes(4 * 32)  # every pixel opaque
    header = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    colours = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    image = header + colours + xor + mask
    ico = struct.pack("<HHH", 0, 1, 1)
    ico += struct.pack("<BBBBHHII", 32, 32, 16, 0, 1, 4, len(image), 6 + 16)
    open(path, "wb").write(ico + image)


if __name__ == "__main__":
    picture = draw()
    write_png(picture, "sudoku.png")
    write_ico(picture, "sudoku.ico")
