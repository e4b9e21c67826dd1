#!/usr/bin/env python3
"""Writes the two tables of daily-challenge puzzles into resources/CSV.

The tutorial puzzles and the pictures are drawn by hand in content/daily: under a "# name" line, ten
rows of ten cells, "." for an empty one and a digit for the clears that a filled one needs. The rest
of the year is symmetric patterns grown from a fixed seed.

The tables are kept in the repository and not made by the build, because saved days refer to their
puzzle by its row: run this only to change the puzzles on purpose.
"""

import random
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SEED = 20200401
DAYS = 366
SIZE = 10
LAST = SIZE - 1
CELLS = [(row, column) for row in range(SIZE) for column in range(SIZE)]
PATTERN_CELLS = range(16, 33)
MOST_NUMBERED = 8
MOST_EXTRA_CLEARS = 12


def mirrored(row, column):
    return {(r, c) for r in (row, LAST - row) for c in (column, LAST - column)}


def folded(row, column):
    return {(row, column), (row, LAST - column)}


def crossed(row, column):
    return {(row, column), (column, row), (LAST - row, LAST - column), (LAST - column, LAST - row)}


def kaleidoscope(row, column):
    return mirrored(row, column) | mirrored(column, row)


# Each gives the cells that must look like the one at (row, column). All have a mirror line:
# patterns that are only turned come out as hooked crosses.
SYMMETRIES = [kaleidoscope, mirrored, folded, kaleidoscope, mirrored, crossed]


def neighbours(row, column):
    around = ((row - 1, column), (row + 1, column), (row, column - 1), (row, column + 1))
    return [(r, c) for r, c in around if 0 <= r < SIZE and 0 <= c < SIZE]


def has_room(puzzle, height, width):
    return any(
        all((top + r, left + c) not in puzzle for r in range(height) for c in range(width))
        for top in range(SIZE - height + 1)
        for left in range(SIZE - width + 1)
    )


def has_full_line(puzzle):
    return any(
        sum(cell[axis] == line for cell in puzzle) == SIZE for axis in (0, 1) for line in range(SIZE)
    )


def is_fair(puzzle):
    """The largest blocks fit, no cell needs the single block, and the numbers are not too high."""
    walled_in = any(
        cell not in puzzle and all(other in puzzle for other in neighbours(*cell)) for cell in CELLS
    )
    roomy = all(has_room(puzzle, *block) for block in ((3, 3), (1, 5), (5, 1)))
    stubborn = sum(puzzle.values()) - len(puzzle) > MOST_EXTRA_CLEARS
    return roomy and not (walled_in or stubborn or has_full_line(puzzle))


def grow_pattern(rng, symmetry):
    """A few short strokes and their images; some cells, with theirs, need more than one clear."""
    puzzle = {}
    wanted = rng.choice(PATTERN_CELLS)
    while len(puzzle) < wanted:
        cell = rng.choice(CELLS)
        for _ in range(rng.randint(2, 5)):
            puzzle.update(dict.fromkeys(symmetry(*cell), 1))
            cell = rng.choice(neighbours(*cell))
    numbered = set()
    for cell in rng.sample(sorted(puzzle), 2):
        if len(numbered | symmetry(*cell)) <= MOST_NUMBERED:
            numbered |= symmetry(*cell)
            puzzle.update(dict.fromkeys(symmetry(*cell), rng.choice((2, 2, 3))))
    return puzzle


def make_patterns(count):
    rng = random.Random(SEED)
    patterns = {}
    while len(patterns) < count:
        puzzle = grow_pattern(rng, SYMMETRIES[len(patterns) % len(SYMMETRIES)])
        if len(puzzle) in PATTERN_CELLS and is_fair(puzzle):
            patterns.setdefault(frozenset(puzzle), puzzle)
    return list(patterns.values())


def read_drawings(name):
    puzzles = []
    for drawing in (ROOT / "content/daily" / name).read_text().strip().split("\n\n"):
        title, *rows = drawing.splitlines()
        if [len(row) for row in rows] != [SIZE] * SIZE:
            raise SystemExit(f"{name}: {title} is not {SIZE} by {SIZE}")
        puzzle = {(r, c): int(rows[r][c]) for r, c in CELLS if rows[r][c] != "."}
        if has_full_line(puzzle):
            raise SystemExit(f"{name}: {title} starts with a full line")
        puzzles.append(puzzle)
    return puzzles


def write_table(name, puzzles):
    lines = ["id,initialize", "number,row:column:clears of each filled cell"]
    for number, puzzle in enumerate(puzzles, 1):
        cells = (f"{r + 1}:{c + 1}:{clears}" for (r, c), clears in sorted(puzzle.items()))
        lines.append(f"{number},{'|'.join(cells)}")
    (ROOT / "resources/CSV" / name).write_text("\n".join(lines) + "\n")


def main():
    pictures = read_drawings("pictures.txt")
    year = make_patterns(DAYS - len(pictures))
    for index, picture in enumerate(pictures):
        year.insert(index * DAYS // len(pictures), picture)
    write_table("daily_challenge.csv", year)
    write_table("daily_challenge_tutorial.csv", read_drawings("tutorial.txt"))


if __name__ == "__main__":
    main()
