"""Checks that a tutorial's scripted swaps work on a board of designated colours.

A step swaps two cells; the swap must make the line the tutorial talks about, the board must
then settle without any further line whatever order the columns refill in (the refill colours
of a tutorial are scripted, so each order gives known colours), and the next step's swap must
still be there. Only what a tutorial needs is modelled: lines of three to five with the special
fruit they leave, straight falls and the refill from the top of each column.
"""

import itertools

STRIPE_H, STRIPE_V, BOMB, STAR = 1, 2, 3, 100
HOLE = -1  # a position without a cell; empty cells are None


def lines(colours):
    """Every run of three or more equal colours: (cells, horizontal)."""
    rows, cols = len(colours), len(colours[0])
    found = []
    for horizontal in (True, False):
        outer, inner = (rows, cols) if horizontal else (cols, rows)
        for a in range(outer):
            b = 0
            while b < inner:
                at = (lambda k: colours[a][k]) if horizontal else (lambda k: colours[k][a])
                c, n = at(b), 1
                live = c is not None and c > 0
                while live and b + n < inner and at(b + n) == c:
                    n += 1
                if live and n >= 3:
                    cells = [(a, b + k) if horizontal else (b + k, a) for k in range(n)]
                    found.append((cells, horizontal))
                b += n
    return found


def swapped(colours, a, b):
    grid = [row[:] for row in colours]
    (r1, c1), (r2, c2) = a, b
    grid[r1][c1], grid[r2][c2] = grid[r2][c2], grid[r1][c1]
    return grid


def resolve_swap(colours, effects, a, b):
    """Swaps a and b and clears the lines it makes. Returns the new colours, effects and the
    effect made, or None when the swap makes no line."""
    colours = swapped(colours, a, b)
    effects = swapped(effects, a, b)
    found = lines(colours)
    if not found:
        return None
    cleared, made = set(), 0
    for cells, horizontal in found:
        cleared.update(cells)
    # Lines that cross make a bomb at the crossing; a straight line of 4 or 5 makes a stripe or
    # a star at the swapped cell.
    special_at = None
    runs = [set(cells) for cells, _ in found]
    crossing = set.intersection(*runs) if len(runs) > 1 else set()
    if crossing:
        special_at, made = crossing.pop(), BOMB
    else:
        cells, horizontal = found[0]
        if len(cells) >= 5:
            made = STAR
        elif len(cells) == 4:
            made = STRIPE_V if horizontal else STRIPE_H
        if made:
            special_at = b if b in cells else a
    for r, c in cleared:
        if (r, c) == special_at:
            effects[r][c] = made
            if made == STAR:
                colours[r][c] = 0
        else:
            colours[r][c], effects[r][c] = None, 0
    return colours, effects, made


def fall(colours, effects):
    """Straight falls; returns, per column, how many new fruits it needs (from the top)."""
    need = {}
    for c in range(len(colours[0])):
        cells = [r for r in range(len(colours)) if colours[r][c] != HOLE]
        stack = [(colours[r][c], effects[r][c]) for r in cells if colours[r][c] is not None]
        empty = len(cells) - len(stack)
        for i, r in enumerate(cells):
            colours[r][c], effects[r][c] = (None, 0) if i < empty else stack[i - empty]
        if empty:
            need[c] = empty
    return need


def refill_orders(need):
    """Every order in which the columns may take their new fruits, lowest first per column."""
    slots = [c for c, n in need.items() for _ in range(n)]
    return set(itertools.permutations(slots))


def settle(colours, effects, script, used):
    """Every board that can result from the refill, with the script position after it.
    None when some order makes another line (the tutorial would lose its thread)."""
    need = fall(colours, effects)
    results = []
    for order in refill_orders(need):
        grid = [row[:] for row in colours]
        k = used
        for c in order:
            r = max(r for r in range(len(grid)) if grid[r][c] is None)
            if k >= len(script):
                return None
            grid[r][c] = script[k]
            k += 1
        if lines(grid):
            return None
        results.append((grid, k))
    return results


def swap_works(colours, effects, step):
    """The result of a step's swap, or None when it does not do what the step says."""
    a, b = step["swap"]
    if step.get("specials"):
        # Two special fruits (or a star and a fruit) are swapped whatever lines they make.
        ok = (effects[a[0]][a[1]] and effects[b[0]][b[1]]) or STAR in (
            effects[a[0]][a[1]], effects[b[0]][b[1]])
        return (colours, effects, 0) if ok else None
    out = resolve_swap(colours, [row[:] for row in effects], a, b)
    if out is None or out[2] != step.get("make", 0):
        return None
    cleared = sum(1 for row in out[0] for v in row if v is None)
    return out if cleared == step["clears"] else None


def check(colours, effects, steps, script):
    """True when every step's swap does what it says and the board settles quietly between
    steps, in every order of refill."""
    boards = [(colours, 0)]
    for i, step in enumerate(steps):
        nexts = []
        for grid, used in boards:
            out = swap_works(grid, effects, step)
            if out is None:
                return False
            if i + 1 < len(steps):
                after = [row[:] for row in out[1]]
                settled = settle(out[0], after, script, used)
                if settled is None:
                    return False
                nexts.extend(settled)
                effects_next = after
        boards = nexts
        if i + 1 < len(steps):
            effects = effects_next
    return True
