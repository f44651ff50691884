#!/usr/bin/env python3
"""Finds the moves (the seconds of a timed level) that put each level's wins on the curve.

Usage: tools/levelgen/tune.py [--jobs J] [--write] [--sim PATH] [--band LO-HI] LEVEL|A-B ...

Each level is played as the difficulty report plays it (orchard-sim, greedy bot, seeds 1 to 100,
a fresh data folder) with a trial limit, and the limit is searched until its wins fall in the
level's band: levels 1-10 and an element's first two levels 90 or more, the peak of each block
of ten (its 8th level, or the 6th or 10th when the 8th brings an element in, or the one PEAKS
names) 40 to 50, the others a band that slopes down through the block. A level from 141 that no
limit puts in its band is drawn afresh (up to three times). With --write the limits and draws
found for levels from 141 go to limits.py; other levels' limits are printed, for their tables.
--band gives every level named the same band instead.
"""

import concurrent.futures
import dataclasses
import json
import os
import re
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import levelgen  # noqa: E402
import mixes  # noqa: E402

GAMES = 100
SLOPE = {1: (80, 97), 2: (74, 95), 3: (70, 93), 4: (66, 90), 5: (62, 88), 6: (60, 86),
         7: (58, 84), 9: (80, 97), 0: (60, 86)}
PEAK = (40, 50)
FIRSTS = (90, 100)


def every_level():
    return {lv.number: lv for lv in levelgen.every_level()}


def element_firsts(elements_json):
    """The first two levels of each element, from `orchard-level elements` lines."""
    seen = {}
    for line in elements_json.splitlines():
        if not line.startswith("{"):
            continue
        row = json.loads(line)
        for name in row["elements"]:
            seen.setdefault(name, [])
            if len(seen[name]) < 2:
                seen[name].append(row["level"])
    return {n for uses in seen.values() for n in uses}


# Blocks whose peak is set by hand: in 61-70 the brown fur ball of 67 stays the hardest, and
# 68 (the pigs coming in) is the easy level after it.
PEAKS = {61: 67}


def peak_of(block_start, firsts):
    if block_start in PEAKS:
        return PEAKS[block_start]
    for slot in (8, 6, 10, 9, 7):
        if block_start + slot - 1 not in firsts:
            return block_start + slot - 1
    return block_start + 7


def band(number, firsts):
    if number <= 10 or number in firsts:
        return FIRSTS
    start = (number - 1) // 10 * 10 + 1
    if number == peak_of(start, firsts):
        return PEAK
    if number == peak_of(start, firsts) + 1:
        return SLOPE[9]
    return SLOPE[number % 10 if number % 10 != 9 else 7]


def wins(sim, level, number):
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "level.xml")
        with open(path, "w") as f:
            f.write(levelgen.level_file(level))
        data = os.path.join(tmp, "data")
        os.mkdir(data)
        out = subprocess.run([sim, "--level", path, "--number", str(number), "--seed", "1",
                              "--bot", "greedy", "--games", str(GAMES), "--data-dir", data],
                             capture_output=True, text=True)
    last = [line for line in out.stdout.splitlines() if '"wins"' in line]
    return json.loads(last[-1])["wins"] if last else 0


def with_limit(level, limit):
    if level.time:
        return dataclasses.replace(level, time=limit)
    return dataclasses.replace(level, moves=limit)


def tune(sim, level, low_high):
    """Bisects the limit; returns (limit, wins, tries) of the try closest to the band."""
    low, high = low_high
    step = 5 if level.time else 1
    # The search stays within these limits: a level that needs more is drawn too heavy.
    least, most = (30, 250) if level.time else (6, 60)
    limit = min(max(level.time or level.moves, least), most)
    tried = {}
    for _ in range(8):
        w = tried[limit] = wins(sim, with_limit(level, limit), level.number)
        if low <= w <= high:
            break
        if w < low:
            least = limit + step
        else:
            most = limit - step
        if least > most:
            break
        limit = (least + most) // 2 // step * step
        if limit < least:
            limit += step
    centre = (low + high) / 2
    best = min(tried, key=lambda k: (not (low <= tried[k] <= high), abs(tried[k] - centre)))
    return best, tried[best], tried


def settle(sim, table, number, low_high):
    """Tunes a level; a level from 141 that misses its band at every limit is drawn afresh,
    up to three times. Returns (draw, limit, wins, tries)."""
    low, high = low_high
    draw = mixes.DRAWS.get(number, 0) if number >= mixes.FIRST else None
    best = None
    for attempt in range(4 if draw is not None else 1):
        level = table[number] if draw is None else mixes.make(number, draw + attempt)
        limit, w, tried = tune(sim, level, low_high)
        miss = 0 if low <= w <= high else min(abs(w - low), abs(w - high))
        if best is None or miss < best[0]:
            best = (miss, None if draw is None else draw + attempt, limit, w, tried)
        if miss == 0:
            break
    return best[1:]


def parse_levels(args):
    numbers = []
    for arg in args:
        m = re.fullmatch(r"(\d+)(?:-(\d+))?", arg)
        if not m:
            sys.exit(f"tune.py: bad level {arg}")
        a, b = int(m.group(1)), int(m.group(2) or m.group(1))
        numbers += range(a, b + 1)
    return numbers


def write_limits(found):
    import limits
    merged = dict(limits.LIMITS)
    draws = dict(limits.DRAWS)
    for n, (draw, limit) in found.items():
        merged[n] = limit
        draws.pop(n, None)
        if draw:
            draws[n] = draw
    path = os.path.join(HERE, "limits.py")
    with open(path) as f:
        head = f.read().split("LIMITS = ")[0]

    def table(name, values):
        return name + " = {\n" + "".join(f"    {n}: {values[n]},\n" for n in sorted(values)) + "}\n"
    with open(path, "w") as f:
        f.write(head + table("LIMITS", merged) + "\n# Levels drawn afresh: their draw number.\n"
                + table("DRAWS", draws))


def main():
    args = sys.argv[1:]
    jobs, write, fixed = 3, False, None
    root = os.path.join(HERE, "..", "..")
    sim = os.path.join(root, "build", "orchard-sim")
    while args and args[0].startswith("--"):
        flag = args.pop(0)
        if flag == "--jobs":
            jobs = int(args.pop(0))
        elif flag == "--write":
            write = True
        elif flag == "--sim":
            sim = args.pop(0)
        elif flag == "--band":
            fixed = tuple(int(x) for x in args.pop(0).split("-"))
        else:
            sys.exit(f"tune.py: unknown option {flag}")
    numbers = parse_levels(args)
    table = every_level()
    tool = os.path.join(root, "build", "orchard-level")
    listing = subprocess.run([tool, "elements", os.path.join(root, "assets", "level")],
                             capture_output=True, text=True).stdout
    firsts = element_firsts(listing)
    found = {}
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        bands = {n: fixed or band(n, firsts) for n in numbers}
        runs = {pool.submit(settle, sim, table, n, bands[n]): n for n in numbers}
        for run in concurrent.futures.as_completed(runs):
            n = runs[run]
            draw, limit, w, tried = run.result()
            lo, hi = bands[n]
            mark = "" if lo <= w <= hi else "  OFF"
            print(f"level {n}: draw {draw} limit {limit} wins {w} band {lo}-{hi} tried {tried}"
                  f"{mark}", flush=True)
            if n >= mixes.FIRST:
                found[n] = (draw, limit)
    if write and found:
        write_limits(found)


if __name__ == "__main__":
    main()
