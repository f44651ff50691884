#!/usr/bin/env python3
"""Writes the level files assets/level/GameString%03d.xml from the level tables (levels.py for
the first levels, obstacles.py for the obstacle families, creatures.py for the creatures and
mixes.py for the levels from 141, whose moves tune.py finds).

Usage: tools/levelgen/levelgen.py [OUT_DIR]   (default: assets/level of the repository)

Levels that designate colours get a whole board of designated colours, drawn once from a seed
of their own and checked: no line is ready-made, some move exists, preset specials stand where
the level wants them and every tutorial swap makes its line (tutorial.py). The files are written
only when every level passes, so the committed levels always satisfy these rules.
"""

import os
import random
import sys

sys.dont_write_bytecode = True  # the tool leaves nothing behind in the source tree

import beasts  # noqa: E402
import goals  # noqa: E402
import levels  # noqa: E402
import creatures  # noqa: E402
import mixes  # noqa: E402
import obstacles  # noqa: E402
import pieces  # noqa: E402
import tutorial  # noqa: E402
from tutorial import HOLE, STAR  # noqa: E402

EFFECT_CODES = {0: "0", 1: "1", 2: "2", 3: "3", STAR: "4"}


def cells_of(board):
    return [[ch != "0" for ch in row] for row in board]


def triple_risk(grid, r, c, colour):
    """Whether putting `colour` at (r, c) completes three in a row with known colours."""
    rows, cols = len(grid), len(grid[0])
    for dr, dc in ((0, 1), (1, 0)):
        for start in range(-2, 1):
            window = [(r + (start + k) * dr, c + (start + k) * dc) for k in range(3)]
            if not all(0 <= y < rows and 0 <= x < cols for y, x in window):
                continue
            if all((y, x) == (r, c) or grid[y][x] == colour for y, x in window):
                return True
    return False


def has_move(colours, effects):
    rows, cols = len(colours), len(colours[0])
    for r in range(rows):
        for c in range(cols):
            for r2, c2 in ((r + 1, c), (r, c + 1)):
                if r2 >= rows or c2 >= cols or HOLE in (colours[r][c], colours[r2][c2]):
                    continue
                if (effects[r][c] and effects[r2][c2]) or STAR in (effects[r][c], effects[r2][c2]):
                    return True
                if tutorial.lines(tutorial.swapped(colours, (r, c), (r2, c2))):
                    return True
    return False


def design(level):
    """A whole board of designated colours and effects meeting the level's rules."""
    present = cells_of(level.board)
    rows, cols = len(present), len(present[0])
    rng = random.Random(level.number * 7919)
    for _ in range(20000):
        grid = [[None if present[r][c] else HOLE for c in range(cols)] for r in range(rows)]
        effects = [[0] * cols for _ in range(rows)]
        for (r, c), colour in level.fixed.items():
            grid[r][c] = colour
        for (r, c), (colour, effect) in level.specials.items():
            grid[r][c], effects[r][c] = (0 if effect == STAR else colour), effect
        ok = True
        for r in range(rows):
            for c in range(cols):
                if grid[r][c] is not None:
                    continue
                banned = level.forbid.get((r, c), ())
                choices = [k for k in level.colours
                           if k not in banned and not triple_risk(grid, r, c, k)]
                if not choices:
                    ok = False
                    break
                grid[r][c] = rng.choice(choices)
            if not ok:
                break
        if not ok or tutorial.lines(grid) or not has_move(grid, effects):
            continue
        if level.steps and not tutorial.check(grid, effects, level.steps, level.script):
            continue
        return grid, effects
    raise SystemExit(f"level {level.number}: no board meets its rules")


def grid_text(rows):
    return " ".join(rows)


def plist(entries):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
             '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>"]
    for key, value in entries:
        lines.append(f"\t<key>{key}</key>")
        lines.append(f"\t<string>{value}</string>")
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


def level_file(level):
    entries = [("score", level.score), ("moves", level.moves), ("time", level.time),
               ("one", grid_text(level.board))]
    if level.designated:
        grid, effects = design(level)
        entries.append(("zhiding", grid_text(
            "".join("0" if v == HOLE or v == 0 else str(v) for v in row) for row in grid)))
        if any(any(row) for row in effects):
            entries.append(("eff_set", grid_text(
                "".join(EFFECT_CODES[v] for v in row) for row in effects)))
    if level.pieces:
        entries.append(("two", grid_text(level.pieces)))
    if level.walnuts:
        entries.append(("hetao", level.walnuts))
        entries.append(("hetaojiepan", "1" * len(level.board[0])))
    if level.lines:
        entries.append(("line_xiaochu", level.lines))
    if level.covers:
        entries.append(("three", grid_text(level.covers)))
    if level.fences:
        entries.append(("weilan", grid_text(level.fences)))
    if level.box:
        entries.append(("box", level.box))
    if level.duye:
        entries.append(("duye", level.duye))
    entries += list(level.extra.items())
    for colour, count in sorted(level.goals.items()):
        entries.append((f"fruit_type{colour}", count))
    asked = goals.goal_count(entries)
    if asked > goals.MAX_GOALS:
        sys.exit(f"level {level.number}: {asked} goals, more than four")
    return plist(entries)


def every_level():
    return (levels.LEVELS + obstacles.LEVELS + creatures.LEVELS + beasts.LEVELS + pieces.LEVELS
            + mixes.LEVELS)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "level")
    files = {level.number: level_file(level) for level in every_level()}
    os.makedirs(out, exist_ok=True)
    for number, text in files.items():
        with open(os.path.join(out, f"GameString{number:03d}.xml"), "w") as f:
            f.write(text)
    print(f"{len(files)} level files written to {out}")


if __name__ == "__main__":
    main()
