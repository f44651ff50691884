"""Levels 101 to 140: the special pieces, one family at a time, mixed with what came before.

Families come in this order, every four or five levels: mushrooms (101), monsters (106),
conveyors (111), ferrets (116), cats (121), whales (126) and elephants (131); walnut levels
stand between them, stones make shapes throughout, and 136 to 140 mix everything.

Piece rows are "two" codes ('.' a fruit, 'A' = 10 a stone, 'B' = 11 a stone that swaps,
'C' = 12 a mushroom, 'D' = 13 a monster, '6' a walnut). Conveyor rows are "trans" codes
(1 up, 2 down, 3 left, 4 right, 5 a corner found from its neighbours); they always close, a
whole row or column through the wrap-around or a ring with corners. Rescue rows are "rescue"
codes ('A' ferret 1 x 2, 'B' cat 2 x 1, 'C' whale 3 x 2, 'D' elephant 3 x 3), lying under the
blocks ('2' single, '3' double) of the board rows. Cover codes as in obstacles.py.
"""

from levels import Level, rect
from obstacles import BOX1, BOX2, grid


def pieces(*rows):
    """Piece rows with '.' for a fruit."""
    return [row.replace(".", "1") for row in rows]


def mogu(count, low, high, most=0):
    """A mushroom goal of `count`, countdowns from `low` to `high`, up to `most` grown anew."""
    out = {"mogu_num": count, "mogu_minhp": low, "mogu_maxhp": high}
    if most:
        out["mogu_maxnum"] = most
    return out


def trans(*rows):
    return {"trans": " ".join(grid(*rows))}


def rescue(*rows):
    return {"rescue": " ".join(grid(*rows))}


# A ring of conveyors around the 5 x 5 middle of a 9 x 9 board, turning clockwise.
RING = trans(".........", ".........", "..54445..", "..1...2..", "..1...2..", "..1...2..",
             "..53335..", ".........", ".........")
# Two whole rows going opposite ways, each closing through the wrap-around.
ROWS = trans(".........", ".........", "444444444", ".........", ".........", ".........",
             "333333333", ".........", ".........")
BAND = ["111111111", "111111111", "111111111", "222222222", "222222222", "111111111",
        "111111111", "111111111", "111111111"]

LEVELS = [
    # 101: mushrooms. Each counts down a turn; at 0 it bursts into caps. Match them away.
    Level(101, rect(9, 9), score=3000, moves=13, goals={},
          pieces=pieces(".........", ".........", "..C...C..", ".........", ".........",
                        ".........", "..C...C..", ".........", "........."),
          extra=mogu(4, 12, 15, 4)),
    # 102: mushrooms among stones.
    Level(102, rect(9, 9), score=4000, moves=52, goals={},
          pieces=pieces(".........", ".........", ".C..A..C.", "...A.A...", "..A...A..",
                        "...A.A...", ".C..A..C.", ".........", "........."),
          extra=mogu(6, 8, 12, 3)),
    # 103: mushrooms that grow back, behind boxes.
    Level(103, rect(9, 9), score=5000, moves=18, goals={2: 20}, box=1,
          covers=grid(".........", ".........", ".111.111.", ".........", ".........",
                      ".........", ".111.111.", ".........", "........."),
          pieces=pieces(".........", ".........", ".........", "..C...C..", ".........",
                        "..C...C..", ".........", ".........", "........."),
          extra=mogu(8, 4, 7, 4)),
    # 104: mushrooms over a band of blocks.
    Level(104, BAND, score=5500, moves=33, goals={},
          pieces=pieces(".........", "...C.C...", ".........", ".........", ".........",
                        ".........", ".........", "...C.C...", "........."),
          extra=mogu(8, 3, 6, 4)),
    # 105: walnuts past a row of boxes.
    Level(105, rect(9, 9), score=4500, moves=58, goals={}, walnuts=2,
          covers=grid(".........", ".........", ".........", ".........", "1.1.1.1.1",
                      ".........", ".........", ".........", ".........")),
    # 106: monsters climb a row a turn; one that reaches the top gets away.
    Level(106, rect(9, 9), score=3000, moves=19, goals={},
          pieces=pieces(".........", ".........", ".........", ".........", ".........",
                        ".........", ".........", ".........", "..D...D.."),
          extra={"monster_num": 4}),
    # 107: monsters around a diamond of stones.
    Level(107, rect(9, 9), score=4500, moves=57, goals={},
          pieces=pieces(".........", ".........", "....A....", "...A.A...", "..A...A..",
                        "...A.A...", "....A....", ".........", ".D.....D."),
          extra={"monster_num": 6}),
    # 108: monsters below webs.
    Level(108, rect(9, 9), score=5000, moves=18, goals={3: 25},
          covers=grid(".........", ".........", "..6...6..", ".........", "....6....",
                      ".........", "..6...6..", ".........", "........."),
          pieces=pieces(".........", ".........", ".........", ".........", ".........",
                        ".........", ".........", ".........", "D...D...D"),
          extra={"monster_num": 6}),
    # 109: monsters and mushrooms.
    Level(109, rect(9, 9), score=5500, moves=25, goals={},
          pieces=pieces(".........", ".........", "..C...C..", ".........", ".........",
                        ".........", ".........", ".........", "...D.D..."),
          extra={"monster_num": 5, **mogu(4, 5, 8, 2)}),
    # 110: walnuts and monsters.
    Level(110, rect(9, 9), score=5000, moves=42, goals={}, walnuts=1,
          pieces=pieces(".........", ".........", ".........", ".........", ".........",
                        ".........", ".........", ".........", ".D.....D."),
          extra={"monster_num": 4}),
    # 111: conveyors. After every move each belt carries its cell's content one cell on.
    Level(111, rect(8, 9) + ["111101111"], score=3000, moves=14, goals={1: 45, 4: 45}, extra=ROWS),
    # 112: a ring of conveyors around a stone.
    Level(112, rect(9, 9), score=4500, moves=38, goals={2: 70},
          pieces=pieces(".........", ".........", ".........", ".........", "....A....",
                        ".........", ".........", ".........", "........."),
          extra=RING),
    # 113: boxes riding a ring.
    Level(113, rect(9, 9), score=5000, moves=17, goals={}, box=1,
          covers=grid(".........", ".2.....2.", "..2.2.2..", ".........", "..2...2..",
                      ".........", "..2.2.2..", ".2.....2.", "........."),
          extra=RING),
    # 114: mushrooms riding two rows.
    Level(114, rect(9, 9), score=5500, moves=16, goals={},
          pieces=pieces(".........", ".........", "..C...C..", ".........", ".........",
                        ".........", "...C.C...", ".........", "........."),
          extra={**ROWS, **mogu(10, 5, 8, 3)}),
    # 115: walnuts riding a ring, on a board with its top corners cut.
    Level(115, ["011111110"] + rect(8, 9), score=5000, moves=46, goals={}, walnuts=2, extra=RING),
    # 116: ferrets sleep under the ice; break every block over one to wake it.
    Level(116, ["111111111", "111111111", "112111211", "112111211", "111111111",
                "111121111", "111121111", "111111111", "111111111"],
          score=3000, moves=23, goals={},
          extra=rescue(".........", ".........", "..A...A..", "..A...A..", ".........",
                       "....A....", "....A....", ".........", ".........")),
    # 117: ferrets under double ice.
    Level(117, ["111111111", "111111111", "113111311", "113111311", "111111111",
                "111111111", "113111311", "113111311", "111111111"],
          score=4500, moves=45, goals={},
          extra=rescue(".........", ".........", "..A...A..", "..A...A..", ".........",
                       ".........", "..A...A..", "..A...A..", ".........")),
    # 118: ferrets between stones.
    Level(118, ["111111111", "111111111", "113121311", "113121311", "111111111",
                "111111111", "111111111", "111111111", "111111111"],
          score=5000, moves=18, goals={4: 20},
          pieces=pieces(".........", ".........", ".A.....A.", ".A.....A.", ".........",
                        ".........", ".........", ".........", "........."),
          extra=rescue(".........", ".........", "..A.A.A..", "..A.A.A..", ".........",
                       ".........", ".........", ".........", ".........")),
    # 119: ferrets and monsters.
    Level(119, ["111111111", "111111111", "113111311", "113111311", "111111111",
                "111111111", "111111111", "111111111", "111111111"],
          score=5500, moves=26, goals={},
          pieces=pieces(".........", ".........", ".........", ".........", ".........",
                        ".........", ".........", ".........", "...D.D..."),
          extra={"monster_num": 4,
                 **rescue(".........", ".........", "..A...A..", "..A...A..", ".........",
                          ".........", ".........", ".........", ".........")}),
    # 120: walnuts over a row of blocks, and a fruit goal.
    Level(120, rect(4, 9) + ["111222111"] + rect(4, 9), score=5000, moves=55, goals={5: 25}, walnuts=2),
    # 121: cats lie two cells long under the ice.
    Level(121, ["111111111", "111111111", "112211111", "111111111", "111112211",
                "111111111", "112211111", "111111111", "111111111"],
          score=3000, moves=24, goals={},
          extra=rescue(".........", ".........", "..BB.....", ".........", ".....BB..",
                       ".........", "..BB.....", ".........", ".........")),
    # 122: cats under double ice.
    Level(122, ["111111111", "111111111", "113311111", "111111111", "111113311",
                "111111111", "113311111", "111111111", "111111111"],
          score=4500, moves=41, goals={},
          extra=rescue(".........", ".........", "..BB.....", ".........", ".....BB..",
                       ".........", "..BB.....", ".........", ".........")),
    # 123: cats beside two rows of conveyors.
    Level(123, ["111111111", "111111111", "111111111", "113311331", "111111111",
                "113311331", "111111111", "111111111", "111111111"],
          score=5000, moves=18, goals={},
          extra={**ROWS, **rescue(".........", ".........", ".........", "..BB..BB.",
                                  ".........", "..BB..BB.", ".........", ".........",
                                  ".........")}),
    # 124: cats and mushrooms.
    Level(124, ["111111111", "111111111", "113311331", "111111111", "111111111",
                "111111111", "113311331", "111111111", "111111111"],
          score=5500, moves=33, goals={},
          pieces=pieces(".........", ".........", ".........", ".........", "...C.C...",
                        ".........", ".........", ".........", "........."),
          extra={**mogu(4, 5, 8, 2),
                 **rescue(".........", ".........", "..BB..BB.", ".........", ".........",
                          ".........", "..BB..BB.", ".........", ".........")}),
    # 125: walnuts past double boxes.
    Level(125, rect(9, 9), score=5500, moves=58, goals={}, walnuts=2, box=1,
          covers=grid(".........", ".........", ".........", "22.....22", ".........",
                      ".........", ".........", ".........", ".........")),
    # 126: whales, three cells wide and two high.
    Level(126, ["111111111", "111111111", "111222111", "111222111", "111111111",
                "111111111", "111111111", "111111111", "111111111"],
          score=3000, moves=16, goals={},
          extra=rescue(".........", ".........", "...CCC...", "...CCC...", ".........",
                       ".........", ".........", ".........", ".........")),
    # 127: two whales, one under double ice.
    Level(127, ["111111111", "111111111", "222111111", "222111111", "111111111",
                "111111333", "111111333", "111111111", "111111111"],
          score=4500, moves=58, goals={},
          extra=rescue(".........", ".........", "CCC......", "CCC......", ".........",
                       "......CCC", "......CCC", ".........", ".........")),
    # 128: a whale and monsters.
    Level(128, ["111111111", "111111111", "111333111", "111333111", "111111111",
                "111111111", "111111111", "111111111", "111111111"],
          score=5000, moves=14, goals={},
          pieces=pieces(".........", ".........", ".........", ".........", ".........",
                        ".........", ".........", ".........", ".D.....D."),
          extra={"monster_num": 4,
                 **rescue(".........", ".........", "...CCC...", "...CCC...", ".........",
                          ".........", ".........", ".........", ".........")}),
    # 129: whales under webs.
    Level(129, ["111111111", "111111111", "333111333", "333111333", "111111111",
                "111111111", "111111111", "111111111", "111111111"],
          score=5500, moves=55, goals={},
          covers=grid(".........", ".........", ".6.....6.", ".........", ".........",
                      ".........", ".........", ".........", "........."),
          extra=rescue(".........", ".........", "CCC...CCC", "CCC...CCC", ".........",
                       ".........", ".........", ".........", ".........")),
    # 130: walnuts, a ring and mushrooms.
    Level(130, rect(9, 9), score=5500, moves=25, goals={}, walnuts=1,
          pieces=pieces(".........", ".........", ".........", ".........", "....C....",
                        ".........", ".........", ".........", "........."),
          extra={**RING, **mogu(3, 5, 8, 2)}),
    # 131: an elephant, three by three.
    Level(131, ["111111111", "111111111", "111111111", "111222111", "111222111",
                "111222111", "111111111", "111111111", "111111111"],
          score=3000, moves=23, goals={},
          extra=rescue(".........", ".........", ".........", "...DDD...", "...DDD...",
                       "...DDD...", ".........", ".........", ".........")),
    # 132: an elephant under double ice.
    Level(132, ["111111111", "111111111", "111111111", "111333111", "111333111",
                "111333111", "111111111", "111111111", "111111111"],
          score=4500, moves=41, goals={3: 20},
          extra=rescue(".........", ".........", ".........", "...DDD...", "...DDD...",
                       "...DDD...", ".........", ".........", ".........")),
    # 133: an elephant below two rows of conveyors.
    Level(133, ["111111111", "111111111", "111111111", "111111111", "111111111",
                "111111111", "111333111", "111333111", "111333111"],
          score=5000, moves=34, goals={},
          extra={**trans(".........", "444444444", ".........", ".........", "333333333",
                         ".........", ".........", ".........", "........."),
                 **rescue(".........", ".........", ".........", ".........", ".........",
                          ".........", "...DDD...", "...DDD...", "...DDD...")}),
    # 134: an elephant and a cat with mushrooms.
    Level(134, ["111111111", "111111111", "333111111", "333113311", "333111111",
                "111111111", "111111111", "111111111", "111111111"],
          score=5500, moves=36, goals={},
          pieces=pieces(".........", ".........", ".........", ".........", ".........",
                        ".........", "...C.C...", ".........", "........."),
          extra={**mogu(4, 5, 8, 2),
                 **rescue(".........", ".........", "DDD......", "DDD..BB..", "DDD......",
                          ".........", ".........", ".........", ".........")}),
    # 135: a walnut and monsters among stones; the walnut starts in the middle column, clear of
    # the stones, which would hold it for good.
    Level(135, rect(9, 9), score=5500, moves=23, goals={}, walnuts=1,
          pieces=pieces("....6....", ".........", "..A...A..", ".........", ".........",
                        ".........", "..A...A..", ".........", "...D.D..."),
          extra={"monster_num": 2}),
    # 136: mushrooms, monsters and a ring.
    Level(136, rect(9, 9), score=6000, moves=9, goals={},
          pieces=pieces(".........", ".........", ".........", "...C.....", ".........",
                        ".....C...", ".........", ".........", "..D...D.."),
          extra={**RING, "monster_num": 4, **mogu(4, 5, 8, 2)}),
    # 137: a ferret, a cat and a whale under the ice, with stones.
    Level(137, ["111111111", "111111111", "213311111", "211111333", "111111333",
                "111111111", "111111111", "111111111", "111111111"],
          score=6000, moves=38, goals={},
          pieces=pieces(".........", ".........", ".........", ".........", ".........",
                        ".........", "..A...A..", ".........", "........."),
          extra=rescue(".........", ".........", "A.BB.....", "A.....CCC", "......CCC",
                       ".........", ".........", ".........", ".........")),
    # 138: an elephant, monsters and double boxes.
    Level(138, ["111111111", "111111111", "111111111", "111333111", "111333111",
                "111333111", "111111111", "111111111", "111111111"],
          score=6500, moves=22, goals={}, box=1,
          covers=grid(".........", ".........", ".2.....2.", ".........", ".........",
                      ".........", ".2.....2.", ".........", "........."),
          pieces=pieces(".........", ".........", ".........", ".........", ".........",
                        ".........", ".........", ".........", "D.......D"),
          extra={"monster_num": 4,
                 **rescue(".........", ".........", ".........", "...DDD...", "...DDD...",
                          "...DDD...", ".........", ".........", ".........")}),
    # 139: walnuts, two rows of conveyors, mushrooms and stones.
    Level(139, rect(9, 9), score=6500, moves=25, goals={}, walnuts=1,
          pieces=pieces(".........", ".........", ".........", "....A....", ".........",
                        ".........", ".........", "..C...C..", "........."),
          extra={**ROWS, **mogu(4, 5, 8, 2)}),
    # 140: everything: a ring, cats, monsters, mushrooms, stones.
    Level(140, ["111111111", "111111111", "111111111", "111111111", "111111111",
                "111111111", "111111111", "113311331", "111111111"],
          score=7000, moves=13, goals={},
          pieces=pieces(".........", ".........", ".........", ".........", "....A....",
                        ".........", ".........", ".........", "..D.C.D.."),
          extra={**RING, "monster_num": 4, **mogu(3, 5, 8, 2),
                 **rescue(".........", ".........", ".........", ".........", ".........",
                          ".........", ".........", "..BB..BB.", ".........")}),
]
