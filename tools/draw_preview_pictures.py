#!/usr/bin/env python3
"""Draws the preview window's tool-button pictures and its zoom and pan cursors as XPM files
in resources/preview/. Run it from anywhere; it rewrites every file it makes."""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "preview")

COLOURS = {
    " ": "None", "k": "#000000", "w": "#FFFFFF", "g": "#808080", "s": "#C0C0C0",
    "b": "#000080", "c": "#80C0FF", "r": "#C00000", "y": "#FFFF80", "n": "#804000",
}


class Picture:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.rows = [[" "] * width for _ in range(height)]

    def dot(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = colour

    def box(self, x0, y0, x1, y1, edge, fill=None):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if x in (x0, x1) or y in (y0, y1):
                    self.dot(x, y, edge)
                elif fill:
                    self.dot(x, y, fill)

    def line(self, x0, y0, x1, y1, colour):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            self.dot(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), colour)

    def disc(self, cx, cy, radius, edge, fill):
        for y in range(self.height):
            for x in range(self.width):
                d = math.hypot(x - cx, y - cy)
                if d <= radius - 1:
                    self.dot(x, y, fill)
                elif d <= radius + 0.3:
                    self.dot(x, y, edge)

    def save(self, name, hot_spot=None):
        used = sorted({c for row in self.rows for c in row})
        header = f"{self.width} {self.height} {len(used)} 1"
        if hot_spot:
            header += f" {hot_spot[0]} {hot_spot[1]}"
        lines = ["/* XPM */", f"static const char* {name}[] = {{", f'"{header}",']
        lines += [f'"{c} c {COLOURS[c]}",' for c in used]
        lines += [f'"{"".join(row)}",' for row in self.rows]
        lines[-1] = lines[-1].rstrip(",")
        lines.append("};")
        with open(os.path.join(OUT, name + ".xpm"), "w") as file:
            file.write("\n".join(lines) + "\n")


def sheet(p, x0, y0, x1, y1, text_rows=True):
    p.box(x0, y0, x1, y1, "k", "w")
    if text_rows:
        for y in range(y0 + 3, y1 - 1, 2):
            p.line(x0 + 2, y, x1 - 2, y, "g")


def magnifier(p, cx, cy, r, handle):
    p.disc(cx, cy, r, "k", "c")
    for t in range(handle):
        for w in (0, 1):
            p.dot(cx + r - 1 + t + w, cy + r - 1 + t, "n")
            p.dot(cx + r - 1 + t, cy + r - 1 + t + w, "n")


def hand(p, x, y, s):
    """A raised open hand; s scales it (1: 20 pixels, 1.5: 30 pixels)."""
    def r(v):
        return round(v * s)
    for i, (fx, top) in enumerate(((3, 3), (6, 1), (9, 1), (12, 3))):
        p.box(x + r(fx), y + r(top), x + r(fx + 2.5), y + r(11), "k", "y")
    p.box(x + r(3), y + r(9), x + r(15), y + r(18), "k", "y")
    p.line(x + r(15), y + r(12), x + r(18), y + r(8), "k")
    p.line(x + r(18), y + r(8), x + r(18), y + r(11), "k")
    p.line(x + r(18), y + r(11), x + r(15), y + r(15), "k")
    for i in (4, 7, 10, 13):
        p.line(x + r(i), y + r(9), x + r(i), y + r(10), "y")


def buttons():
    p = Picture(20, 20); magnifier(p, 8, 8, 6, 6); p.save("zoom_button")
    p = Picture(20, 20); hand(p, 0, 0, 1); p.save("pan_button")
    p = Picture(20, 20); sheet(p, 2, 1, 12, 18)
    for d in range(4):
        p.line(13 + d, 6 + d, 13 + d, 14 - d, "b")
    p.save("move_button")
    p = Picture(20, 20); sheet(p, 4, 1, 15, 18); p.save("single_button")
    p = Picture(20, 20); sheet(p, 0, 2, 9, 17); sheet(p, 10, 2, 19, 17); p.save("double_button")
    p = Picture(20, 20); sheet(p, 7, 1, 18, 18, False)
    p.line(10, 6, 16, 6, "b"); p.line(10, 9, 16, 9, "b"); p.line(11, 4, 11, 11, "b"); p.line(15, 4, 15, 11, "b")
    p.line(0, 14, 9, 14, "r"); p.line(6, 11, 9, 14, "r"); p.line(6, 17, 9, 14, "r")
    p.save("goto_button")
    p = Picture(20, 20); p.box(1, 1, 18, 18, "b", "w")
    for v in (5, 9, 13):
        p.line(v, 1, v, 18, "s"); p.line(1, v, 18, v, "s")
    p.box(1, 1, 18, 18, "b"); p.save("grid_button")
    p = Picture(20, 20); sheet(p, 3, 1, 16, 18, False)
    for y in range(4, 17, 3):
        p.line(5, y, 9, y, "k"); p.line(12, y, 14, y, "g")
    p.box(15, 3, 18, 6, "k", "r"); p.save("index_button")
    p = Picture(20, 20); p.box(5, 1, 14, 8, "k", "w"); p.box(1, 8, 18, 15, "k", "s")
    p.box(4, 13, 15, 18, "k", "w"); p.dot(16, 10, "r"); p.line(6, 16, 13, 16, "g"); p.save("print_button")
    p = Picture(20, 20); p.box(5, 1, 15, 18, "k", "n"); p.box(7, 3, 13, 18, "k", "w")
    p.line(2, 10, 9, 10, "r"); p.line(2, 10, 4, 8, "r"); p.line(2, 10, 4, 12, "r"); p.save("close_button")


def cursors():
    p = Picture(32, 32); magnifier(p, 11, 11, 9, 9)
    p.line(7, 11, 15, 11, "k"); p.line(11, 7, 11, 15, "k")
    p.save("zoom_cursor", (11, 11))
    p = Picture(32, 32); hand(p, 1, 1, 1.5); p.save("hand_cursor", (14, 15))


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    buttons()
    cursors()
