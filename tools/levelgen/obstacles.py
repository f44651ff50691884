"""Levels 31 to 60: one obstacle family at a time, every two or three levels, then mixes.

Families come in this order: blocks, boxes, fences, webs, poison leaves, mushroom covers,
clouds, rainbow clouds, armour clouds, rainbow gems, the cloud boss. The level that brings a
family in is easy; the next ones climb until the next family comes (docs/win-rates.md).

Boards may hold blocks in their "one" rows ('2' single, '3' double). Cover rows are "three"
codes, one character a cell ('0' none; letters from 'A' = 10), fence rows "weilan" codes.
"""

from levels import Level, rect

# Cover codes by name, as the "three" layer writes them.
BOX1, BOX2, BOX3 = "1", "2", "3"
WEB1, WEB2 = "6", "7"
MOGU1, MOGU2 = "8", "9"
CLOUD, LEAF, ARMOUR, BOSS = "B", "C", "D", "E"
RAINBOW1, RAINBOW2, GEM1, GEM2 = "G", "H", "I", "J"


def grid(*rows):
    """Rows written with '.' for an empty cell, for readability; '.' becomes '0'."""
    return [row.replace(".", "0") for row in rows]


LEVELS = [
    # 31: blocks. Clearing the ice under the fruits is the goal.
    Level(31, ["11111111", "11111111", "11222211", "11222211", "11222211", "11222211",
               "11111111", "11111111"],
          score=3000, moves=30, goals={}),
    # 32: double blocks need two eliminations.
    Level(32, ["111111111", "111111111", "112222211", "112333211", "112333211", "112333211",
               "112222211", "111111111", "111111111"],
          score=4000, moves=35, goals={}),
    # 33: single blocks in two bands, double blocks between them.
    Level(33, ["111111111", "222222222", "111111111", "111333111", "111333111", "111333111",
               "111111111", "222222222", "111111111"],
          score=5000, moves=57, goals={2: 20}),
    # 34: boxes. A match beside a box breaks it.
    Level(34, rect(8, 8), score=3000, moves=30, goals={}, box=1,
          covers=grid("........", "........", "........", "11111111", "........", "........",
                      "........", "........")),
    # 35: boxes of two layers over blocks.
    Level(35, ["11111111", "11111111", "11111111", "11111111", "22111122", "22111122",
               "22111122", "11111111"],
          score=4500, moves=59, goals={}, box=1,
          covers=grid("........", "........", "..2222..", "..2222..", "........", "........",
                      "........", "........")),
    # 36: walls of boxes to dig through.
    Level(36, rect(9, 9), score=5500, moves=26, goals={3: 20}, box=1,
          covers=grid(".........", ".........", "333...333", ".........", "..22222..",
                      ".........", "111...111", ".........", ".........")),
    # 37: fences. Nothing falls or swaps across them.
    Level(37, ["001111100"] + rect(7, 9) + ["001111100"], score=4000, moves=30, goals={1: 20, 4: 20},
          fences=grid(".........", ".........", "222222222", ".........", "....5....",
                      "....8....", "555555555", ".........", ".........")),
    # 38: fenced pens of boxes.
    Level(38, rect(9, 9), score=5500, moves=40, goals={2: 20}, box=1,
          covers=grid(".........", ".11...11.", ".11...11.", ".........", ".........",
                      ".........", ".11...11.", ".11...11.", "........."),
          fences=grid(".........", ".........", ".........", "222...222", ".........",
                      "111...111", ".........", ".........", ".........")),
    # 39: spider webs hold their fruit; a match through the fruit tears them.
    Level(39, rect(8, 8), score=3500, moves=28, goals={5: 24},
          covers=grid("........", ".6....6.", "........", "...66...", "...66...", "........",
                      ".6....6.", "........")),
    # 40: double webs.
    Level(40, rect(9, 9), score=5000, moves=25, goals={1: 45, 3: 26},
          covers=grid(".........", "..7...7..", ".........", ".........", "...777...",
                      ".........", ".........", "..7...7..", ".........")),
    # 41: webs over blocks: the ice waits until the web is gone.
    Level(41, ["111111111", "111111111", "111111111", "113333311", "113333311", "113333311",
               "111111111", "111111111", "111111111"],
          score=6000, moves=49, goals={},
          covers=grid(".........", ".........", ".........", "..76767..", "..6...6..",
                      "..76767..", ".........", ".........", ".........")),
    # 42: poison leaves grow one a turn unless one is destroyed.
    Level(42, rect(8, 8), score=3500, moves=30, goals={}, duye=4,
          covers=grid("........", "........", "...CC...", "........", "........", "...CC...",
                      "........", "........")),
    # 43: leaves in the corners.
    Level(43, rect(9, 9), score=5000, moves=30, goals={4: 52}, duye=12,
          covers=grid("CC.....CC", "C.......C", ".........", ".........", ".........",
                      ".........", ".........", "C.......C", "CC.....CC")),
    # 44: mushroom caps sit on their cells.
    Level(44, rect(8, 8), score=3500, moves=28, goals={2: 22},
          covers=grid("........", "........", "..8..8..", "........", "........", "..8..8..",
                      "........", "........")),
    # 45: double caps.
    Level(45, rect(9, 9), score=5000, moves=28, goals={3: 39, 5: 26},
          covers=grid(".........", ".........", "..9...9..", "...999...", ".........",
                      "...999...", "..9...9..", ".........", ".........")),
    # 46: caps and boxes in rows.
    Level(46, rect(9, 9), score=6000, moves=15, goals={1: 22}, box=1,
          covers=grid(".........", ".........", "898989898", ".........", ".........",
                      ".........", "121212121", ".........", ".........")),
    # 47: clouds hide their fruit's colour and drift after every move.
    Level(47, rect(8, 8), score=3500, moves=28, goals={4: 24},
          covers=grid("........", "........", "..B..B..", "........", "........", "..B..B..",
                      "........", "........")),
    # 48: a field of clouds over blocks.
    Level(48, ["111111111", "111111111", "112222211", "112222211", "112222211", "112222211",
               "112222211", "111111111", "111111111"],
          score=6000, moves=41, goals={},
          covers=grid(".........", ".........", "..B.B.B..", ".........", "..B.B.B..",
                      ".........", "..B.B.B..", ".........", ".........")),
    # 49: rainbow clouds.
    Level(49, rect(8, 8), score=3500, moves=28, goals={3: 22},
          covers=grid("........", "........", "..GGGG..", "........", "........", "..GGGG..",
                      "........", "........")),
    # 50: rainbow clouds of two layers.
    Level(50, rect(9, 9), score=5000, moves=28, goals={2: 40, 5: 24},
          covers=grid(".........", ".........", ".HH...HH.", ".HH...HH.", ".........",
                      ".HH...HH.", ".HH...HH.", ".........", ".........")),
    # 51: rainbow clouds and drifting clouds.
    Level(51, rect(9, 9), score=6000, moves=20, goals={1: 48, 4: 26},
          covers=grid(".........", "..B...B..", ".........", "GGHHHHHGG", ".........",
                      ".........", "..B...B..", ".........", ".........")),
    # 52: armour clouds turn into clouds when first hit.
    Level(52, rect(8, 8), score=3500, moves=28, goals={5: 22},
          covers=grid("........", "........", "..D..D..", "........", "........", "..D..D..",
                      "........", "........")),
    # 53: armour clouds over blocks.
    Level(53, ["111111111", "111111111", "111111111", "112222211", "112222211", "112222211",
               "111111111", "111111111", "111111111"],
          score=6000, moves=28, goals={},
          covers=grid(".........", ".........", ".........", "..D.D.D..", "...D.D...",
                      "..D.D.D..", ".........", ".........", ".........")),
    # 54: rainbow gems give peaches.
    Level(54, rect(8, 8), score=3500, moves=28, goals={},
          covers=grid("........", "........", "..I..I..", "........", "........", "..I..I..",
                      "........", "........")),
    # 55: gems in crystal shells.
    Level(55, rect(9, 9), score=5000, moves=21, goals={3: 33},
          covers=grid(".........", ".........", "..J...J..", ".........", "....J....",
                      ".........", "..J...J..", ".........", ".........")),
    # 56: gems among poison leaves.
    Level(56, rect(9, 9), score=6000, moves=18, goals={5: 45}, duye=6,
          covers=grid(".........", ".C.....C.", "..J...J..", ".........", "...CIC...",
                      ".........", "..I...I..", ".C.....C.", ".........")),
    # 57: the cloud boss: only a beam or a bomb reaches it; it splits into armour clouds.
    Level(57, rect(9, 9), score=4000, moves=30, goals={1: 24},
          covers=grid(".........", ".........", ".........", ".........", "....E....",
                      ".........", ".........", ".........", ".........")),
    # 58: the boss behind boxes, with armour clouds and rainbow clouds about.
    Level(58, rect(9, 9), score=5500, moves=38, goals={2: 39}, box=1,
          covers=grid(".........", ".D.....D.", ".........", "...111...", "G..1E1..H",
                      "...111...", ".........", ".D.....D.", ".........")),
    # 59: webs, caps and clouds.
    Level(59, rect(9, 9), score=6000, moves=18, goals={4: 45},
          covers=grid(".........", ".7.....7.", ".........", "...9.9...", "....B....",
                      "...9.9...", ".........", ".7.....7.", ".........")),
    # 60: everything at once: blocks, fences, leaves, gems and the boss.
    Level(60, ["111111111", "111111111", "111111111", "112222211", "112222211", "112222211",
               "111111111", "111111111", "111111111"],
          score=7000, moves=16, goals={}, duye=2,
          covers=grid(".........", ".C.....C.", ".........", ".........", "....E....",
                      ".........", ".........", ".I.....I.", "........."),
          fences=grid(".........", ".........", "222...222", ".........", ".........",
                      ".........", "111...111", ".........", ".........")),
]
