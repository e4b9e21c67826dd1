#!/usr/bin/env python3
"""Turns the Quest level drawings into the game's level files and thumbnail borders.

Usage: make_quest_levels.py <folder of drawings> <packaged resources folder>
The drawings are described in content/quest/README.md.
"""

import functools
import itertools
import math
import random
import struct
import sys
import zlib
from dataclasses import dataclass
from pathlib import Path

MAX_PICTURE_SIDE = 9  # what fits between the title and the tray
TRAY_COLUMNS, TRAY_ROWS = 22, 9
GAME_AREA, LOCK = 1, 2
BLOCK_BASE = 20  # a record names block n as 20 + n

BORDER_CELL = 32  # pixels; "Prefabs/Tiny/CompleteIcon" shows the picture at the same pitch
WELL, GOLD = (0x0B, 0x20, 0x29, 255), (0xFF, 0xD2, 0x7A, 255)
CLEAR, GLAZE, LIP = (0, 0, 0, 0), (255, 255, 255, 60), (0, 0, 0, 55)

OUTPUTS = {
    "tiles": "TinyGameMaps/TinyGameMap{}.bytes",
    "tray": "TinyGameMapDrag/TinyGameDragMap{}.bytes",
    "tips": "TinyGameMapTips/TinyGameTips{}.bytes",
    "border": "Sprites/TinySideAtlas/TinySide/TinyGameMap{}.png",
}


@dataclass
class Level:
    """Cells are (column, row), with a ring of empty ones around the picture."""

    width: int
    height: int
    blocks: dict
    locks: list

    def kinds(self):
        covered = {cell: GAME_AREA for cells in self.blocks.values() for cell in cells}
        return covered | {cell: LOCK for cell in self.locks}


def is_connected(cells):
    unseen, frontier = set(cells[1:]), cells[:1]
    for x, y in frontier:
        near = unseen & {(x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)}
        unseen -= near
        frontier += near
    return not unseen


def bounds(cells):
    """Left, top, width and height."""
    xs, ys = zip(*cells)
    return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1


def grip_first(cells):
    """A lifted block grows around its first piece; from low in the middle it clears the finger."""
    left, top, width, height = bounds(cells)
    grip = (left + width / 2 - 1, top + height - 1)
    return sorted(cells, key=lambda cell: math.dist(cell, grip))


def parse(drawing):
    rows = [line.split() for line in drawing.splitlines() if line.strip()]
    if not rows or any(len(row) != len(rows[0]) for row in rows):
        raise ValueError("the rows must be equally long")
    if max(len(rows), len(rows[0])) > MAX_PICTURE_SIDE:
        raise ValueError(f"a picture is at most {MAX_PICTURE_SIDE} cells each way")

    blocks, locks = {}, []
    for y, row in enumerate(rows, 1):
        for x, mark in enumerate(row, 1):
            if mark in set("12345678"):
                blocks.setdefault(int(mark), []).append((x, y))
            elif mark == "o":
                locks.append((x, y))
            elif mark != ".":
                raise ValueError(f"unknown mark '{mark}'")
    if not blocks:
        raise ValueError("there is no block")
    for block, cells in blocks.items():
        if not is_connected(cells):
            raise ValueError(f"block {block} is not in one piece")
    gripped = {block: grip_first(cells) for block, cells in blocks.items()}
    return Level(len(rows[0]) + 2, len(rows) + 2, gripped, locks)


def spread(lengths, room, widest_gap):
    """Where each length starts when they are centred in `room`, a cell apart at least; or None."""
    spare = room - sum(lengths)
    if spare < len(lengths) - 1:
        return None
    gap = max(1, min(widest_gap, spare // (len(lengths) + 1)))
    first = (spare - gap * (len(lengths) - 1)) // 2
    return list(itertools.accumulate((length + gap for length in lengths[:-1]), initial=first))


def place_on_shelves(level, shelves):
    """The tray cells of every block, or None when the shelves overflow the tray."""
    boxes = {block: bounds(cells) for block, cells in level.blocks.items()}
    heights = [max(boxes[block][3] for block in shelf) for shelf in shelves]
    tops = spread(heights, TRAY_ROWS, 1)
    lefts = [spread([boxes[block][2] for block in shelf], TRAY_COLUMNS, 3) for shelf in shelves]
    if tops is None or None in lefts:
        return None
    tray = {}
    for shelf, starts, top, height in zip(shelves, lefts, tops, heights):
        for block, left in zip(shelf, starts):
            x0, y0, _, block_height = boxes[block]
            dx, dy = left - x0, top + (height - block_height) // 2 - y0
            tray[block] = [(x + dx, y + dy) for x, y in level.blocks[block]]
    return tray


def lay_out_tray(level, number):
    """Shuffles the blocks, so that their order gives nothing away, onto one shelf or two."""
    shuffled = random.Random(number).sample(list(level.blocks), len(level.blocks))
    half = (len(shuffled) + 1) // 2
    for order in itertools.permutations(shuffled):
        one, two = [order], [order[:half], order[half:]]
        for shelves in [one, two] if len(order) <= 4 else [two]:
            if all(shelves) and (tray := place_on_shelves(level, shelves)):
                return tray
    raise ValueError("the blocks do not fit into the tray")


def block_records(blocks):
    return b"".join(
        bytes([x, y, BLOCK_BASE + block]) for block, cells in blocks.items() for x, y in cells
    )


def grid_header(level):
    """The board's cell lookup is centred only on an even number of rows and an odd one of columns."""
    return bytes([level.height + level.height % 2, level.width + 1 - level.width % 2])


def tile_records(level):
    return b"".join(bytes([y, x, kind]) for (x, y), kind in sorted(level.kinds().items()))


def distance_to_square(x, y, centre_x, centre_y, half):
    return math.hypot(max(abs(x - centre_x) - half, 0), max(abs(y - centre_y) - half, 0))


def mix(inside, outside, distance):
    """`inside` up to an edge `distance` pixels back, `outside` beyond it, smoothed across it."""
    share = min(max(distance + 0.5, 0), 1)
    weights = (inside[3] * (1 - share), outside[3] * share)
    alpha = sum(weights)
    colour = [(a * weights[0] + b * weights[1]) / (alpha or 1) for a, b in zip(inside, outside)]
    return tuple(round(channel) for channel in colour[:3] + [alpha])


def border_pixel(x, y, filled_near):
    """At (x, y) from a cell's centre: a mask that rounds a filled cell, or the outline beside one."""
    if (0, 0) in filled_near:
        shade = GLAZE if y < -9 else LIP if y > 10 else CLEAR
        return mix(shade, WELL, distance_to_square(x, y, 0, 0, 9.5) - 5)
    centres = [(dx * BORDER_CELL, dy * BORDER_CELL) for dx, dy in filled_near]
    distance = min((distance_to_square(x, y, *c, BORDER_CELL / 2) for c in centres), default=99)
    return mix(mix(WELL, GOLD, distance - 2), CLEAR, distance - 6)


@functools.cache
def border_cell(filled_near):
    """The pixel rows of one cell, given the offsets of the filled cells at and around it."""
    if (0, 0) in filled_near and len(filled_near) > 1:
        return border_cell(((0, 0),))
    steps = [step + 0.5 - BORDER_CELL / 2 for step in range(BORDER_CELL)]
    return [b"".join(bytes(border_pixel(x, y, filled_near)) for x in steps) for y in steps]


def png(width, height, rows):
    def chunk(body):
        return struct.pack(">I", len(body) - 4) + body + struct.pack(">I", zlib.crc32(body))

    header = b"IHDR" + struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    pixels = b"IDAT" + zlib.compress(b"".join(b"\0" + row for row in rows))
    return b"\x89PNG\r\n\x1a\n" + chunk(header) + chunk(pixels) + chunk(b"IEND")


def border_image(level):
    filled = level.kinds()
    around = list(itertools.product((-1, 0, 1), repeat=2))
    rows = []
    for y in range(level.height):
        cells = [
            border_cell(tuple((dx, dy) for dx, dy in around if (x + dx, y + dy) in filled))
            for x in range(level.width)
        ]
        rows += [b"".join(parts) for parts in zip(*cells)]
    return png(level.width * BORDER_CELL, level.height * BORDER_CELL, rows)


def level_files(drawing, number):
    level = parse(drawing)
    return {
        "tiles": grid_header(level) + tile_records(level),
        "tray": block_records(lay_out_tray(level, number)),
        "tips": grid_header(level) + block_records(level.blocks),
        "border": border_image(level),
    }


def main(source_folder, packaged_folder):
    files = {}
    for number, source in enumerate(sorted(source_folder.glob("*.txt")), 1):
        try:
            if not source.name.startswith(f"{number:02}-"):
                raise ValueError(f"the name must start with {number:02}-")
            for kind, content in level_files(source.read_text(), number).items():
                files[packaged_folder / OUTPUTS[kind].format(number)] = content
        except ValueError as error:
            sys.exit(f"{source}: {error}")

    # The game counts the levels by their files, so none may linger.
    for pattern in OUTPUTS.values():
        for stale in set(packaged_folder.glob(pattern.format("*"))) - set(files):
            stale.unlink()
    for target, content in files.items():
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(content)


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
