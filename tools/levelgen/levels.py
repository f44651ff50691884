"""The level table: board shapes, limits, goals, designated colours and tutorial scripts.

Boards are rows of '1' (cell) and '0' (hole) ('2' and '3' a cell on a block), top row first, starting at row 0 and column 0 so
that the tutorial's cell coordinates are the file's. Goals are {fruit colour: count}. Tutorial
steps name the swap (selected cell, target) as (row, column) pairs, the special fruit it makes
and how many cells it empties; the script is the tutorial's refill colours.
"""

from dataclasses import dataclass, field

from tutorial import BOMB, STAR, STRIPE_H, STRIPE_V

ALL = (1, 2, 3, 4, 5)


@dataclass
class Level:
    number: int
    board: list
    score: int
    goals: dict
    moves: int = 0
    time: int = 0
    colours: tuple = ALL            # colours a designated board is drawn from
    fixed: dict = field(default_factory=dict)      # (row, col): colour
    forbid: dict = field(default_factory=dict)     # (row, col): colours it must not take
    specials: dict = field(default_factory=dict)   # (row, col): (colour, effect)
    steps: list = field(default_factory=list)
    script: list = field(default_factory=list)
    pieces: list = field(default_factory=list)     # the "two" layer, when not all fruits
    walnuts: int = 0
    lines: int = 0
    designate: bool = False
    covers: list = field(default_factory=list)     # the "three" layer
    fences: list = field(default_factory=list)     # the "weilan" layer
    box: int = 0                                   # 1: every box is a goal
    duye: int = 0                                  # poison leaves to destroy
    extra: dict = field(default_factory=dict)      # more entries: {"maoqiu": 1, "jam_hp": 3}

    @property
    def designated(self):
        return self.designate or bool(self.fixed or self.specials or self.steps)


def rect(rows, cols):
    return ["1" * cols for _ in range(rows)]


def step(a, b, clears=0, make=0, specials=False):
    return {"swap": (a, b), "clears": clears, "make": make, "specials": specials}


LEVELS = [
    # 1: a first line of three, then a second one; the goal slot is shown last.
    Level(1, rect(7, 7), score=1000, moves=20, goals={1: 10},
          fixed={(1, 0): 1, (1, 1): 2, (2, 1): 1, (3, 1): 1,
                 (1, 5): 3, (2, 4): 3, (2, 6): 3, (2, 5): 4},
          forbid={(0, 1): (1,), (4, 1): (1,), (2, 3): (3,), (3, 5): (3,)},
          steps=[step((1, 0), (1, 1), clears=3), step((1, 5), (2, 5), clears=3)],
          script=[1, 2, 3, 4, 2, 4]),
    # 2: four in a row makes a striped fruit, which clears its column when matched.
    Level(2, ["01111110", "11111111", "11111111", "11111111", "11111111", "11111111",
              "11111111", "01111110"],
          score=1500, moves=20, goals={2: 14, 4: 14}, colours=(1, 2, 3, 4),
          fixed={(1, 2): 2, (2, 1): 2, (2, 3): 2, (2, 4): 2, (2, 2): 1,
                 (4, 2): 2, (5, 2): 2, (3, 2): 3},
          forbid={(2, 0): (2,), (2, 5): (2,), (6, 2): (2,)},
          steps=[step((1, 2), (2, 2), clears=3, make=STRIPE_V), step((2, 2), (3, 2), clears=3)],
          script=[1, 2, 3, 4]),
    # 3: an L of five makes a bomb; matching the bomb sets it off.
    Level(3, ["11111111", "11111111", "11111111", "11111111", "11111111", "11111111",
              "01111110", "00111100"],
          score=2000, moves=22, goals={3: 18, 5: 18},
          fixed={(1, 0): 5, (1, 1): 1, (1, 2): 5, (1, 3): 5, (2, 1): 5, (3, 1): 5,
                 (3, 2): 2, (3, 3): 5, (3, 4): 5},
          forbid={(0, 1): (5,), (4, 1): (5,), (1, 4): (5,), (3, 5): (5,)},
          steps=[step((1, 0), (1, 1), clears=4, make=BOMB), step((3, 1), (3, 2), clears=3)],
          script=[1, 2, 4, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5]),
    # 4: five in a row makes a star, which takes away every fruit of the colour it is swapped
    # with; then the help button.
    Level(4, ["111111111", "111111111", "111111111", "111111111", "111111111",
              "111111111", "111111111", "011111110"],
          score=2500, moves=22, goals={1: 18, 4: 18},
          fixed={(1, 1): 4, (1, 2): 4, (1, 4): 4, (1, 5): 4, (0, 3): 4, (1, 3): 1},
          forbid={(1, 0): (4,), (1, 6): (4,), (2, 3): (4,)},
          steps=[step((0, 3), (1, 3), clears=4, make=STAR), step((1, 3), (2, 3), specials=True)],
          script=[1, 2, 3, 4, 5]),
    # 5: four in a row makes a striped fruit.
    Level(5, ["011111110", "111111111", "111111111", "111111111", "111111111",
              "111111111", "111111111", "111111111", "011111110"],
          score=3000, moves=24, goals={2: 20, 3: 20},
          fixed={(2, 4): 2, (3, 2): 2, (3, 3): 2, (3, 5): 2, (3, 4): 3},
          forbid={(3, 1): (2,), (3, 6): (2,), (4, 4): (2,)},
          steps=[step((2, 4), (3, 4), clears=3, make=STRIPE_V)]),
    # 6: a lighter board in four colours (the refill leaves out colour 1 here).
    Level(6, ["11111111", "11111111", "11111111", "01111110", "00111100", "01111110",
              "11111111", "11111111", "11111111"],
          score=2500, moves=22, goals={5: 20}, colours=(2, 3, 4, 5),
          fixed={(1, 4): 3, (2, 5): 3, (2, 6): 3, (2, 4): 4},
          forbid={(2, 3): (3,), (2, 7): (3,), (3, 4): (3,)},
          steps=[step((1, 4), (2, 4), clears=3)]),
    # 7
    Level(7, ["111101111", "111101111", "111111111", "111111111", "001111100",
              "111111111", "111111111", "111101111", "111101111"],
          score=3500, moves=22, goals={1: 26, 2: 26}),
    # 8
    Level(8, ["111111111", "110111011", "110111011", "111111111", "111111111",
              "111111111", "110111011", "111111111"],
          score=4000, moves=25, goals={3: 26, 4: 26}),
    # 9: the first timed level.
    Level(9, rect(8, 8), score=4000, time=90, goals={5: 28}),
    # 10: two striped fruits wait on the board.
    Level(10, ["011101110", "111111111", "111111111", "111111111", "111111111",
               "011111110", "001111100", "000111000", "000010000"],
           score=4500, moves=23, goals={1: 30, 3: 30, 5: 30},
           specials={(3, 2): (2, STRIPE_H), (3, 6): (4, STRIPE_V)}),
    # 11: a breather.
    Level(11, rect(8, 7), score=3000, moves=20, goals={2: 22}),
    # 12
    Level(12, ["111111111", "101111101", "111000111", "111101111", "111111111",
               "111101111", "111000111", "101111101", "111111111"],
          score=5000, moves=30, goals={4: 30, 5: 30}),
    # 13: bombs wait on the board.
    Level(13, ["111000111", "111000111", "111111111", "111111111", "111111111",
               "111111111", "111111111", "111000111", "111000111"],
          score=5000, moves=26, goals={1: 34, 2: 34},
          specials={(3, 1): (3, BOMB), (5, 7): (5, BOMB)}),
    # 14
    Level(14, ["111111111", "011111110", "111111111", "111111111", "011111110",
               "111111111", "111111111", "011111110", "111111111"],
          score=5500, moves=23, goals={3: 40, 4: 40}),
    # 15: a star to start with.
    Level(15, ["001111100", "011111110", "111111111", "111111111", "111111111",
               "111111111", "111111111", "011111110", "001111100"],
          score=6000, moves=21, goals={1: 42, 2: 42, 3: 42},
          specials={(4, 4): (0, STAR)}),
    # 16: two special fruits swapped together both go off.
    Level(16, rect(9, 9), score=6000, moves=22, goals={4: 40, 5: 40},
          specials={(4, 4): (2, BOMB), (5, 4): (3, STRIPE_H)},
          steps=[step((4, 4), (5, 4), specials=True)]),
    # 17: a breather.
    Level(17, ["01111110", "11111111", "11111111", "11011011", "11011011", "11111111",
               "11111111", "01111110"],
          score=4000, moves=22, goals={1: 24}),
    # 18: timed.
    Level(18, ["111111111", "111111111", "110111011", "111111111", "111111111",
               "111111111", "110111011", "111111111", "111111111"],
          score=6000, time=100, goals={2: 32, 3: 32}),
    # 19: fruits that change colour after every move.
    Level(19, rect(9, 9), score=6500, moves=23, goals={4: 44, 5: 44},
          pieces=["111111111", "111111111", "117111711", "111111111", "111111111",
                  "111111111", "117111711"]),
    # 20: a star in the middle of a ring.
    Level(20, ["111111111", "111111111", "111000111", "110111011", "110111011",
               "110111011", "111000111", "111111111", "111111111"],
          score=7000, moves=28, goals={1: 30, 2: 30, 3: 30},
          specials={(4, 4): (0, STAR)}),
    # 21
    Level(21, ["011111110", "101111101", "110111011", "111010111", "111101111",
               "111010111", "110111011", "101111101", "011111110"],
          score=7000, moves=32, goals={4: 30, 5: 30}),
    # 22: walnuts to bring down to the bottom.
    Level(22, rect(7, 9), score=5000, moves=52, goals={1: 20}, walnuts=1),
    # 23: a breather.
    Level(23, ["11111111", "11111111", "11111111", "11100111", "11111111", "11111111",
               "11111111", "11111111"], score=5000, moves=24, goals={3: 28}),
    # 24: a goal of striped-fruit lines; two striped fruits to start with.
    Level(24, ["111111111", "111111111", "111111111", "111111111", "111111111",
               "111111111", "111111111", "111111111", "011111110"],
          score=6500, moves=25, goals={2: 34}, lines=8,
          specials={(2, 2): (1, STRIPE_V), (6, 6): (5, STRIPE_H)}),
    # 25
    Level(25, ["111111100", "111111110", "111111111", "011111111", "001111100",
               "111111110", "111111111", "011111111", "001111111"],
          score=7500, moves=28, goals={1: 42, 3: 42, 5: 42},
          pieces=["111111100", "111111110", "117111711", "011111111", "001111100",
                  "111111110", "117111711"]),
    # 26: more walnuts, waiting half way down.
    Level(26, ["111101111", "111000111", "111101111", "111111111", "111111111",
               "111111111"],
          score=6000, moves=50, goals={4: 22}, walnuts=2,
          pieces=["111101111", "111000111", "111101111", "116111611", "111111111",
                  "111111111"]),
    # 27: timed.
    Level(27, ["011111110", "111111111", "111111111", "111111111", "111101111",
               "111111111", "111111111", "111111111", "011111110"],
          score=8000, time=120, goals={1: 40, 2: 40}),
    # 28: a breather.
    Level(28, ["11111111", "11111111", "11111111", "11100111", "11100111", "11111111",
               "11111111", "11111111", "11111111"],
          score=6000, moves=16, goals={5: 32}),
    # 29
    Level(29, ["111010111", "111111111", "111111111", "011111110", "111111111",
               "011111110", "111111111", "111111111", "111010111"],
          score=8500, moves=27, goals={2: 48, 3: 48, 4: 48},
          pieces=["111010111", "111111111", "171111171", "011111110", "111171111",
                  "011111110", "171111171"]),
    # 30: everything so far.
    Level(30, ["111111111", "111111111", "111111111", "111111111", "110111011",
               "111111111", "111111111", "111111111", "111111111"],
          score=9000, moves=54, goals={1: 32, 5: 32}, walnuts=1, lines=3,
          specials={(6, 1): (3, STRIPE_V), (6, 7): (4, BOMB)}),
]
