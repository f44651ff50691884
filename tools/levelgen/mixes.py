"""Levels 141 to 300: every element of the game, mixed two or three groups at a time.

Each level is drawn from its number: a board shape, the elements its place in the schedule
names, where they stand (mirrored left to right, so the board reads as designed) and its goals.
The moves, or the seconds of a timed level, come from limits.py, measured against the
difficulty curve (tune.py, docs/difficulty.md). Codes as in obstacles.py.
"""

import random

import goals
from levels import Level, step
from limits import DRAWS, LIMITS
from obstacles import (ARMOUR, BOSS, BOX1, BOX2, BOX3, CLOUD, GEM1, GEM2, LEAF, MOGU1, MOGU2,
                       RAINBOW1, RAINBOW2, WEB1, WEB2)
from tutorial import BOMB, STAR, STRIPE_H, STRIPE_V

FIRST, LAST = 141, 300
TREE, WORM = "F", "O"
BALL21, BALL22 = "L", "M"  # green and yellow fur balls
PIG, BEAR = "N", "U"      # 2 x 2 creatures, coded alike on their four cells
SNAKE = "V"               # at the head of its track, the "one" rows' 'A' cells
JAM = "P"
MOUSE = "T"  # on a start tile ('4' in the "one" rows), routes '5', home '6'
STONE, SWAP_STONE = "A", "B"  # "two" codes 10 and 11
MUSHROOM, MONSTER = "C", "D"  # "two" codes 12 and 13
VINE_UP, VINE_LEFT, VINE_RIGHT = "Q", "R", "S"  # roots, as creatures.py places them
PEAK_SLOT = 7  # the 8th level of each ten is its hardest: it gets more to do

SHAPES = [
    ["111111111"] * 9,
    ["011111110"] + ["111111111"] * 7 + ["011111110"],
    ["001111100", "011111110"] + ["111111111"] * 5 + ["011111110", "001111100"],
    ["111111111"] * 4 + ["111101111"] + ["111111111"] * 4,
    ["111111111", "111111111", "110111011"] + ["111111111"] * 3
    + ["110111011", "111111111", "111111111"],
    ["111000111", "111000111"] + ["111111111"] * 5 + ["111000111", "111000111"],
    ["011101110"] + ["111111111"] * 7 + ["111111111"],
    ["111111111"] * 3 + ["011111110", "001111100", "011111110"] + ["111111111"] * 3,
    ["11111111"] * 9,
    ["111111111"] * 8,
    ["101111101", "111111111", "111111111", "111010111", "111111111", "111010111",
     "111111111", "111111111", "111111111"],
    ["000111000", "001111100", "011111110"] + ["111111111"] * 6,
    ["111111111", "011111110", "111111111", "111111111", "011111110", "111111111",
     "111111111", "011111110", "111111111"],
    ["11111111"] * 8,
]

OBSTACLES = ["block", "box", "web", "mushroom-cover", "cloud", "poison-leaf", "armour-cloud",
             "rainbow-cloud", "fence", "rainbow-gem", "double-block", "armour-boss"]
# The creatures and special pieces the board builds; each joins the schedule as it comes.
CREATURES = ["apple-tree", "fur-ball", "pig", "worm", "jam", "bear", "snake", "vine"]
PIECES = ["walnut", "discolour", "stone", "mushroom", "monster", "conveyor", "ferret", "cat",
          "whale", "elephant"]
# Levels whose tutorial shows the stones.
STONE_NOTICES = (142, 196, 198)
# Mice come back on these levels (226's tutorial shows them).
MICE = (206, 236, 256, 276)


class Board:
    """The layers of one level being drawn, with the goals its elements bring."""

    def __init__(self, number, shape, rng):
        self.number, self.rng = number, rng
        self.one = [list(row) for row in shape]
        self.rows, self.cols = len(shape), len(shape[0])
        self.three = [["0"] * self.cols for _ in range(self.rows)]
        self.two = None
        self.fences = None
        self.goals, self.extra = {}, {}
        self.heavy = False  # a creature that takes long to beat: one fruit goal at most

    def free(self, r, c):
        return self.one[r][c] == "1" and self.three[r][c] == "0" and (
            self.two is None or self.two[r][c] == "1")

    def mirrored(self, count, rows=None, test=None):
        """Up to `count` cells chosen on the left half and mirrored, where `test` holds."""
        test = test or self.free
        rows = rows if rows is not None else range(self.rows)
        half = [(r, c) for r in rows for c in range((self.cols + 1) // 2)]
        self.rng.shuffle(half)
        chosen = []
        for r, c in half:
            m = self.cols - 1 - c
            pair = [(r, c)] if m == c else [(r, c), (r, m)]
            if len(chosen) + len(pair) > count or not all(test(y, x) for y, x in pair):
                continue
            chosen += pair
        return chosen

    def top(self, r, c):
        """Whether (r, c) is its column's top cell, where the refill comes in."""
        return all(self.one[y][c] == "0" for y in range(r))

    def cover(self, codes, count, rows=None):
        # A cover in a column's top cell would hold the refill out of the column.
        cells = self.mirrored(count, rows, test=lambda r, c: self.free(r, c) and not self.top(r, c))
        for i, (r, c) in enumerate(cells):
            self.three[r][c] = codes[i // 2 % len(codes)]
        return cells

    def band(self, code, height, inset):
        top = self.rng.randrange(1, self.rows - height)
        for r in range(top, top + height):
            for c in range(inset, self.cols - inset):
                if self.one[r][c] == "1" and self.three[r][c] in "0" + BOX1 + WEB1 + CLOUD:
                    self.one[r][c] = code

    def pieces(self):
        if self.two is None:
            self.two = [["1" if ch != "0" else "0" for ch in row] for row in self.one]
        return self.two

    def fence_rows(self):
        if self.fences is None:
            self.fences = [["0"] * self.cols for _ in range(self.rows)]
        return self.fences


def _block(b):
    b.band("2", 2, b.rng.choice((1, 2, 3)))


def _double_block(b):
    b.band("3", b.rng.choice((1, 2)), 3)


def _box(b):
    b.cover(b.rng.choice(((BOX1,), (BOX2, BOX1), (BOX3, BOX2))), b.rng.choice((6, 8)))
    b.extra["box"] = 1


def _web(b):
    b.cover(b.rng.choice(((WEB1,), (WEB2,), (WEB1, WEB2))), b.rng.choice((4, 6, 8)))


def _mushroom_cover(b):
    b.cover(b.rng.choice(((MOGU1,), (MOGU2,), (MOGU1, MOGU2))), b.rng.choice((4, 6)))


def _cloud(b):
    b.cover((CLOUD,), b.rng.choice((4, 6)))


def _poison_leaf(b):
    corners = list(range(2)) + list(range(b.rows - 2, b.rows))
    cells = b.cover((LEAF,), b.rng.choice((2, 4)), rows=corners)
    b.extra["duye"] = len(cells)


def _armour_cloud(b):
    b.cover((ARMOUR,), 4)


def _rainbow_cloud(b):
    b.cover(b.rng.choice(((RAINBOW1,), (RAINBOW2,), (RAINBOW1, RAINBOW2))), b.rng.choice((4, 6)))


def _rainbow_gem(b):
    b.cover(b.rng.choice(((GEM1,), (GEM2,), (GEM1, GEM2))), b.rng.choice((2, 4)))


def _armour_boss(b):
    mid = b.cols // 2
    r = b.rng.randrange(2, b.rows - 2)
    if b.free(r, mid) and b.cols % 2:
        b.three[r][mid] = BOSS
    else:
        b.cover((BOSS,), 2, rows=[r])


def _fence(b):
    fences = b.fence_rows()
    kind = b.rng.choice((0, 4))
    # Each fence leaves a gap in the middle, so the refill reaches the cells below it.
    for r in b.rng.sample(range(1, b.rows - 2), 2):
        side = b.rng.choice(("1", "2"))
        for c in list(range(0, 3)) + list(range(b.cols - 3, b.cols)):
            if b.one[r][c] != "0":
                fences[r][c] = str(int(side) + kind)


def _apple_tree(b):
    """Trees ripen from matches beside them: each stands clear of blocks, covers and fences,
    with four free neighbours."""
    def clear(r, c):
        return 0 <= r < b.rows and 0 <= c < b.cols and b.free(r, c) and (
            b.fences is None or b.fences[r][c] == "0")

    def room(r, c):
        return all(clear(y, x) for y, x in ((r, c), (r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)))
    cells = b.mirrored(b.rng.choice((2, 4)), rows=range(1, b.rows // 2 + 1), test=room)
    for r, c in cells:
        b.three[r][c] = TREE
    if cells:
        b.goals[6] = 2 * len(cells) + b.rng.choice((0, 2))


def _fur_ball(b):
    b.cover(b.rng.choice(((BALL22,), (BALL22, BALL21))), b.rng.choice((2, 4)))
    b.extra["maoqiu"] = 1


def _worm(b):
    """Worms grow poison leaves for good: two of those leaves are to be destroyed."""
    b.cover((WORM,), 2, rows=range(1, b.rows - 1))
    b.extra["duye"] = b.extra.get("duye", 0) + 2


def _big(b, code, kind, hp):
    """One or two 2 x 2 creatures (mirrored), each on four free cells off the top row."""
    spots = [(r, c) for r in range(1, b.rows - 2) for c in range(0, b.cols // 2 - 1)]
    b.rng.shuffle(spots)
    pairs = b.rng.choice((1, 1, 2))
    for r, c in spots:
        m = b.cols - 2 - c
        cells = [(r + y, x + dx) for x in ((c, m) if pairs == 2 else (b.cols // 2 - 1,))
                 for y in (0, 1) for dx in (0, 1)]
        if all(b.free(y, x) and b.one[y][x] == "1" and not b.top(y, x) for y, x in cells):
            for y, x in cells:
                b.three[y][x] = code
            b.extra[f"{kind}_num"] = len(cells) // 4
            b.extra[f"{kind}_hp"] = hp
            b.heavy = True
            return


def _pig(b):
    _big(b, PIG, "pig", b.rng.choice((4, 6, 8)))


def _bear(b):
    _big(b, BEAR, "bear", b.rng.choice((6, 8, 10)))


def _snake(b):
    """A snake at the top of a straight track down a column; it bites at the track's end."""
    columns = [c for c in range(2, b.cols - 2)
               if all(b.one[r][c] == "1" and b.three[r][c] == "0" and (
                   b.fences is None or b.fences[r][c] == "0") for r in range(b.rows))]
    if not columns:
        return
    c = b.rng.choice(columns)
    for r in range(b.rows):
        b.one[r][c] = "A"
    b.three[0][c] = SNAKE
    b.extra.update({"snake_num": 1, "snake_hp": b.rng.choice((1, 2))})


def _jam(b):
    b.cover((JAM,), b.rng.choice((2, 4)), rows=range(1, b.rows - 1))
    b.extra.update({"jam": 1, "jam_hp": b.rng.choice((4, 5, 6))})


def _vine(b):
    """Roots on the bottom row grow upwards, or on both sides inwards."""
    if b.rng.random() < 0.5:
        b.cover((VINE_UP,), 2, rows=[b.rows - 1])
        return
    r = b.rng.randrange(2, b.rows - 2)
    if b.free(r, 0) and b.free(r, b.cols - 1):
        b.three[r][0], b.three[r][b.cols - 1] = VINE_LEFT, VINE_RIGHT


def _stone(b):
    """Stones stand where they are put; one kind may be swapped. None in a column's top cell,
    which would hold the refill out."""
    two = b.pieces()
    for r, c in b.mirrored(b.rng.choice((2, 4)), rows=range(2, b.rows - 1),
                           test=lambda r, c: b.free(r, c) and not b.top(r, c)):
        two[r][c] = b.rng.choice((STONE, SWAP_STONE))


def _mushroom(b):
    """Mushrooms count down and burst; the goal is each one matched away."""
    two = b.pieces()
    cells = b.mirrored(b.rng.choice((2, 4)), rows=range(1, b.rows - 1),
                       test=lambda r, c: b.free(r, c) and not b.top(r, c))
    for r, c in cells:
        two[r][c] = MUSHROOM
    if cells:
        # They grow back up to their number: one that bursts first stays to be matched.
        b.extra.update({"mogu_num": len(cells), "mogu_minhp": 10, "mogu_maxhp": 15,
                        "mogu_maxnum": len(cells)})


def _monster(b):
    """Monsters start on the bottom row and climb; two catches each."""
    two = b.pieces()
    cells = b.mirrored(2, rows=[b.rows - 1])
    for r, c in cells:
        two[r][c] = MONSTER
    if cells:
        b.extra["monster_num"] = 2 * len(cells)


def _conveyor(b):
    """Two whole rows of belts going opposite ways, each closing through the wrap-around."""
    def plain(r):
        return all(b.free(r, c) and (b.fences is None or b.fences[r][c] == "0")
                   for c in range(b.cols))
    rows = [r for r in range(1, b.rows - 1) if plain(r)]
    if len(rows) < 2:
        return
    top, bottom = sorted(b.rng.sample(rows, 2))
    belts = [["0"] * b.cols for _ in range(b.rows)]
    belts[top], belts[bottom] = ["4"] * b.cols, ["3"] * b.cols
    b.extra["trans"] = " ".join("".join(row) for row in belts)


def _rescue(b, code, width, height):
    """An animal (two when it fits twice, mirrored) under single blocks, woken when they go."""
    spots = [(r, c) for r in range(2, b.rows - height) for c in range(b.cols - width + 1)]
    b.rng.shuffle(spots)
    for r, c in spots:
        m = b.cols - width - c
        starts = [c] if m <= c + width - 1 and m >= c - width + 1 else [c, m]
        cells = [(r + y, x + dx) for x in starts for y in range(height) for dx in range(width)]
        if len(set(cells)) == len(cells) and all(b.free(y, x) for y, x in cells):
            animals = [["0"] * b.cols for _ in range(b.rows)]
            for y, x in cells:
                b.one[y][x], animals[y][x] = "2", code
            b.extra["rescue"] = " ".join("".join(row) for row in animals)
            return


def _mouse(b, row=None, start=None):
    """A mouse on its start tile at the left end of a straight route of five cells to its home;
    matches on the route dig it and the mouse walks home."""
    rows = [row] if row is not None else range(2, b.rows - 2)
    spots = [(r, c) for r in rows for c in ([start] if start is not None else range(b.cols - 4))
             if all(b.free(r, c + k) for k in range(5))]
    if not spots:
        return
    r, c = b.rng.choice(spots)
    for k, code in enumerate("45556"):
        b.one[r][c + k] = code
    b.three[r][c] = MOUSE
    b.extra["mouse"] = 1


def _walnut(b):
    """Walnuts wait half way down, so bringing them out takes a few lines below them. Their
    columns below them hold no cover and no fence: a walnut could not pass them to its exit."""
    def way_out(r, c):
        return b.free(r, c) and all(b.one[y][c] != "0" and b.three[y][c] == "0"
                                    for y in range(r + 1, b.rows))
    two = b.pieces()
    mid = b.rows // 2
    cells = b.mirrored(b.rng.choice((1, 2)), rows=range(mid, mid + 2),
                       test=lambda r, c: 2 <= c < b.cols - 2 and way_out(r, c))
    for r, c in cells:
        two[r][c] = "6"
        for y in range(r, b.rows):
            if b.fences:
                b.fences[y][c] = "0"
    b.extra["hetao"] = len(cells)


def _discolour(b):
    two = b.pieces()
    for r, c in b.mirrored(b.rng.choice((4, 6))):
        two[r][c] = "7"


PAINTERS = {
    "block": _block, "double-block": _double_block, "box": _box, "web": _web,
    "mushroom-cover": _mushroom_cover, "cloud": _cloud, "poison-leaf": _poison_leaf,
    "armour-cloud": _armour_cloud, "rainbow-cloud": _rainbow_cloud, "rainbow-gem": _rainbow_gem,
    "armour-boss": _armour_boss, "fence": _fence, "apple-tree": _apple_tree, "walnut": _walnut,
    "discolour": _discolour, "fur-ball": _fur_ball, "worm": _worm, "pig": _pig, "bear": _bear,
    "snake": _snake, "jam": _jam, "vine": _vine, "stone": _stone, "mushroom": _mushroom,
    "monster": _monster, "conveyor": _conveyor, "mouse": _mouse,
    # Rescue codes: ferret 1 x 2, cat 2 x 1, whale 3 x 2, elephant 3 x 3 (width x height).
    "ferret": lambda b: _rescue(b, "A", 1, 2), "cat": lambda b: _rescue(b, "B", 2, 1),
    "whale": lambda b: _rescue(b, "C", 3, 2), "elephant": lambda b: _rescue(b, "D", 3, 3),
}


# The tutorial of level 226 swaps (2, 5) with (2, 6) to line up (2, 3) to (2, 5), digging the
# route of the mouse on (2, 2), then points at (3, 2): those cells stay plain but for the mouse's
# route and the swap is designed in.
GUIDED = {
    226: {"plain": [(2, 2), (2, 3), (2, 4), (2, 5), (2, 6), (3, 2)], "mouse": (2, 2),
          "fixed": {(2, 3): 1, (2, 4): 1, (2, 5): 2, (2, 6): 1},
          "forbid": {(2, 2): (1,), (2, 7): (2,)},
          "steps": [step((2, 5), (2, 6), clears=3)]},
}


def schedule(number):
    """The elements of a level: an obstacle or two, most often a creature or a piece or both,
    and every tenth level a timed one, a line goal or preset specials."""
    i = number - FIRST
    names = [OBSTACLES[i % len(OBSTACLES)]]
    if i % 3 == 0 or i % 10 == PEAK_SLOT:
        names.append(OBSTACLES[(i * 5 + 3) % len(OBSTACLES)])
    if i % 3 != 1:
        names.append(CREATURES[(i // 3) % len(CREATURES)])
    if i % 2 == 0 or i % 3 == 1:
        names.append(PIECES[(i // 2) % len(PIECES)])
    # Apple trees turn fruits into apples while walnuts wait for lines below them: together
    # the bot hardly ever wins, so a tree level takes the other piece.
    if "apple-tree" in names and "walnut" in names:
        names[names.index("walnut")] = "discolour"
    if number in MICE:
        names = [n for n in names if n not in CREATURES] + ["mouse"]
    if number in STONE_NOTICES:
        names = [n for n in names if n not in PIECES] + ["stone"]
    if number == LAST:
        names = ["apple-tree", "block", "box", "armour-boss", "fence", "discolour"]
    return list(dict.fromkeys(names))


def specials(b):
    cells = b.mirrored(2)
    kinds = b.rng.choice(((1, STRIPE_H), (2, STRIPE_V), (3, BOMB), (0, STAR)))
    return {cell: kinds for cell in cells}


def entries_goal_count(level):
    entries = [("one", " ".join(level.board)), ("three", " ".join(level.covers)),
               ("hetao", level.walnuts), ("duye", level.duye), ("box", level.box),
               ("line_xiaochu", level.lines)]
    entries += list(level.extra.items())
    entries += [(f"fruit_type{k}", n) for k, n in level.goals.items()]
    return goals.goal_count(entries)


def make(number, draw=None):
    """Level `number`, drawn the `draw`-th time (limits.py keeps the draw tune.py settled on)."""
    draw = DRAWS.get(number, 0) if draw is None else draw
    rng = random.Random(number * 104729 + draw)
    shape = SHAPES[(number * 5) % len(SHAPES)]
    if number % 2:
        shape = shape[::-1]
    b = Board(number, shape, rng)
    names = schedule(number)
    for name in names:
        PAINTERS[name](b)
    guided = GUIDED.get(number)
    if guided:
        for r, c in guided["plain"]:
            b.one[r][c], b.three[r][c] = "1", "0"
            if b.two:
                b.two[r][c] = "1"
        _mouse(b, *guided["mouse"])
    fruit_goals = dict(b.goals)
    colours = rng.sample(range(1, 6), 2)
    slot = (number - FIRST) % 10
    for k in colours:
        fruit_goals.setdefault(k, rng.choice((14, 18, 22)) * (3 if slot == PEAK_SLOT else 2) // 2)
    limit = LIMITS.get(number, 30 if slot != 2 else 90)
    level = Level(number, ["".join(row) for row in b.one], score=3000 + 20 * (number - FIRST),
                  goals=fruit_goals, covers=["".join(row) for row in b.three],
                  fences=["".join(row) for row in b.fences] if b.fences else [],
                  pieces=["".join(row) for row in b.two] if b.two else [],
                  walnuts=b.extra.pop("hetao", 0), box=b.extra.pop("box", 0),
                  duye=b.extra.pop("duye", 0), extra=b.extra)
    if slot == 2:
        level.time, level.moves = limit, 0
    else:
        level.moves = limit
    if slot == 4:
        level.lines = rng.choice((3, 4, 5))
    if slot == 7:
        level.specials = specials(b)
    # Fruit goals give way first: one beside two goals of the board's own, none beside more;
    # then the line goal, then the boxes' goal (the boxes stay).
    for k in colours:
        if entries_goal_count(level) > 3 or (b.heavy and k == colours[0]):
            del level.goals[k]
    if entries_goal_count(level) > goals.MAX_GOALS:
        level.lines = 0
    if entries_goal_count(level) > goals.MAX_GOALS:
        level.box = 0
    if guided:
        level.fixed, level.forbid, level.steps = guided["fixed"], guided["forbid"], guided["steps"]
    if not level.covers or all(set(row) == {"0"} for row in level.covers):
        level.covers = []
    return level


LEVELS = [make(n) for n in range(FIRST, LAST + 1)]
