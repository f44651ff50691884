"""Levels of the creatures that fight back or travel: pigs (68 to 71), mice (84 to 87), bears
(88 to 91), snakes (92 to 95) and all the creatures mixed (96 to 100).

A pig or bear fills a 2 x 2 block coded alike ('N' = 23 pig, 'U' = 30 bear); its first cell in
reading order is the anchor. A snake ('V' = 31) crawls along the snake route tiles ('A' = 10 in
the "one" rows) from its cell; at the route's end it bites and the attempt is lost. A mouse
('T' = 29) stands on a start tile ('4'); its route runs along route tiles ('5') to a home ('6'),
and it walks each turn as far as the cells ahead of it were dug. Codes as in obstacles.py.
"""

from levels import Level, rect
from creatures import jam
from obstacles import grid

PIG, BEAR, SNAKE, MOUSE = "N", "U", "V", "T"


def creature(kind, hp, count):
    """The entries of a level whose goal is to beat `count` creatures of `hp` points."""
    return {f"{kind}_num": count, f"{kind}_hp": hp}


def snakes(hp):
    """The entries of a level whose goal is to beat every snake on it, each of `hp` points."""
    return creature("snake", hp, 1)


LEVELS = [
    # 68: pigs. Every hit on its four cells takes a point; left alone it heals.
    Level(68, rect(9, 9), score=3000, moves=30, goals={},
          covers=grid(".........", ".........", ".........", "...NN....", "...NN....",
                      ".........", ".........", ".........", "........."),
          extra=creature("pig", 6, 1)),
    # 69: two pigs to beat before they heal.
    Level(69, rect(9, 9), score=4000, moves=48, goals={},
          covers=grid(".........", ".........", ".NN...NN.", ".NN...NN.", ".........",
                      ".........", ".........", ".........", "........."),
          extra=creature("pig", 9, 2)),
    # 70: two pigs in pens of boxes, and a fruit.
    Level(70, rect(9, 9), score=4500, moves=46, goals={3: 18},
          covers=grid(".........", "1111.1111", "1NN1.1NN1", "1NN1.1NN1", "1111.1111",
                      ".........", ".........", ".........", "........."),
          extra=creature("pig", 8, 2)),
    # 71: two pigs above a band of blocks.
    Level(71, ["111111111", "111111111", "111111111", "111111111", "111111111",
               "222222222", "222222222", "111111111", "111111111"],
          score=5000, moves=52, goals={},
          covers=grid(".........", ".NN...NN.", ".NN...NN.", ".........", ".........",
                      ".........", ".........", ".........", "........."),
          extra=creature("pig", 7, 2)),
    # 88: bears. Hit or not, a bear throws boxes onto the board; at a third it is angry.
    Level(88, rect(9, 9), score=3000, moves=30, goals={},
          covers=grid(".........", ".........", ".........", "...UU....", "...UU....",
                      ".........", ".........", ".........", "........."),
          extra=creature("bear", 6, 1)),
    # 89: a stronger bear and a fruit to gather among its boxes.
    Level(89, rect(9, 9), score=4000, moves=40, goals={2: 20},
          covers=grid(".........", ".........", "...UU....", "...UU....", ".........",
                      ".........", ".........", ".........", "........."),
          extra=creature("bear", 20, 1)),
    # 90: two bears.
    Level(90, rect(9, 9), score=4500, moves=30, goals={},
          covers=grid(".........", ".UU...UU.", ".UU...UU.", ".........", ".........",
                      ".........", ".........", ".........", "........."),
          extra=creature("bear", 16, 2)),
    # 91: a bear and a pig behind boxes of two layers.
    Level(91, rect(9, 9), score=5000, moves=51, goals={},
          covers=grid(".........", ".UU...NN.", ".UU...NN.", "2222.2222", ".........",
                      ".........", ".........", ".........", "........."),
          extra={**creature("bear", 12, 1), **creature("pig", 12, 1)}),
    # 92: snakes. A snake crawls a cell down its track each turn it is not hit; hits beat it.
    Level(92, ["1111A1111"] * 9,
          score=3000, moves=30, goals={},
          covers=grid("....V....", ".........", ".........", ".........", ".........",
                      ".........", ".........", ".........", "........."),
          extra=snakes(2)),
    # 93: a stronger snake on a winding track.
    Level(93, ["1AAAAAAA1", "1A111111A", "1A111111A", "1AAAA111A", "1111A111A", "1111A111A",
               "1111AAAAA", "111111111", "111111111"],
          score=4000, moves=26, goals={},
          covers=grid(".V.......", ".........", ".........", ".........", ".........",
                      ".........", ".........", ".........", "........."),
          extra=snakes(2)),
    # 94: two snakes racing down the sides and in along the bottom, a fruit to gather.
    Level(94, ["A1111111A", "A1111111A", "A1111111A", "A1111111A", "A1111111A", "A1111111A",
               "A1111111A", "A1111111A", "AAAA1AAAA"],
          score=4500, moves=26, goals={4: 14},
          covers=grid("V.......V", ".........", ".........", ".........", ".........",
                      ".........", ".........", ".........", "........."),
          extra=snakes(1)),
    # 95: a snake behind boxes on a short track.
    Level(95, ["111111111", "111111111", "111AAA111", "111A1A111", "111A1A111", "111A1A111",
               "111A1A111", "111111111", "111111111"],
          score=5000, moves=25, goals={},
          covers=grid(".........", ".2222222.", ".2.V...2.", ".2.....2.", ".2.....2.",
                      ".2.....2.", ".2.....2.", ".2222222.", "........."),
          extra=snakes(5)),
    # 84: mice. Matches on the route ahead of the mouse dig it; the mouse walks home.
    Level(84, ["111111111", "111111111", "111111111", "111111111", "114555611", "111111111",
               "111111111", "111111111", "111111111"],
          score=3000, moves=30, goals={},
          covers=grid(".........", ".........", ".........", ".........", "..T......",
                      ".........", ".........", ".........", "........."),
          extra={"mouse": 1}),
    # 85: a mouse down a column between boxes, and a fruit.
    Level(85, ["111111111", "111141111", "111151111", "111151111", "111151111", "111161111",
               "111111111", "111111111", "111111111"],
          score=4000, moves=41, goals={5: 16},
          covers=grid(".........", "....T....", "...1.1...", "...1.1...", "...1.1...",
                      "...1.1...", ".........", ".........", "........."),
          extra={"mouse": 1}),
    # 86: two mice in turn along a route that bends.
    Level(86, ["111111111", "111111111", "114555111", "111115111", "111115561", "111111111",
               "111111111", "111111111", "111111111"],
          score=4500, moves=37, goals={},
          covers=grid(".........", ".........", "..T......", ".........", ".........",
                      ".........", ".........", ".........", "........."),
          extra={"mouse": 2}),
    # 87: two routes, three mice over blocks.
    Level(87, ["111111111", "114555611", "111111111", "222222222", "222222222", "111111111",
               "114555611", "111111111", "111111111"],
          score=5000, moves=44, goals={},
          covers=grid(".........", "..T......", ".........", ".........", ".........",
                      ".........", "..T......", ".........", "........."),
          extra={"mouse": 3}),
    # 96: all the creatures mixed. A pig beside a mouse's route, apple trees and fur balls.
    Level(96, ["111111111", "111111111", "111111111", "111111111", "114555611", "111111111",
               "111111111", "111111111", "111111111"],
          score=5000, moves=24, goals={},
          covers=grid(".........", ".NN...K..", ".NN......", ".........", "..T......",
                      ".........", "..F...L..", ".........", "........."),
          extra={**creature("pig", 4, 1), "mouse": 1}),
    # 97: a bear throwing boxes among jars.
    Level(97, rect(9, 9), score=5000, moves=18, goals={},
          covers=grid(".........", "...UU....", "...UU....", ".........", ".P.....P.",
                      ".........", ".........", "....O....", "........."),
          extra={**creature("bear", 10, 1), **jam(6)}),
    # 98: a snake between vines.
    Level(98, ["1111A1111"] * 9,
          score=5500, moves=12, goals={1: 18},
          covers=grid("....V....", ".........", ".........", ".........", ".........",
                      ".........", ".........", ".........", "Q.......Q"),
          extra=snakes(4)),
    # 99: a pig, a bear and a snake down the whole side.
    Level(99, ["11111111A"] * 9,
          score=6000, moves=57, goals={},
          covers=grid("........V", ".NN...UU.", ".NN...UU.", ".........", ".........",
                      ".........", ".........", ".........", "........."),
          extra={**creature("pig", 6, 1), **creature("bear", 8, 1), **snakes(1)}),
    # 100: every kind of creature on one board.
    Level(100, ["11111111A", "11111111A", "11111111A", "11111111A", "11111111A", "11111111A",
                "11455561A", "11111111A", "11111111A"],
           score=6500, moves=60, goals={},
           covers=grid("F...Q...V", ".NN..UU..", ".NN..UU..", "..K...P..", "....O....",
                       ".........", "..T......", ".........", "........."),
           extra={**creature("pig", 6, 1), **creature("bear", 6, 1), "mouse": 1, **snakes(2), "jam_hp": 5}),
]
