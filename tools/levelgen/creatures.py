"""Levels from 61: the creatures, one family at a time, mixed with the obstacles.

Apple trees come first: every hit beside a tree ripens it, and a ripe tree turns four fruits
into apples (goal 6) at the turn's end. Codes as in obstacles.py ('F' = 15, the apple tree).
"""

from levels import Level, rect
from obstacles import BOX1, grid

TREE = "F"

LEVELS = [
    # 61: apple trees. Matches beside a tree ripen it; its apples are the goal.
    Level(61, rect(9, 9), score=3000, moves=30, goals={6: 8},
          covers=grid(".........", ".........", "..F...F..", ".........", ".........",
                      ".........", "..F...F..", ".........", ".........")),
    # 62: two trees behind boxes, apples and a fruit.
    Level(62, rect(9, 9), score=4500, moves=26, goals={6: 10, 2: 15}, box=1,
          covers=grid(".........", ".........", ".111.111.", ".1F1.1F1.", ".111.111.",
                      ".........", ".........", ".........", ".........")),
    # 63: two trees above a band of blocks (a tree over a block would keep it for good).
    Level(63, ["111111111", "111111111", "111111111", "112222211", "112222211", "112222211",
               "111111111", "111111111", "111111111"],
          score=5000, moves=18, goals={6: 10},
          covers=grid(".........", "..F...F..", ".........", ".........", ".........",
                      ".........", ".........", ".........", ".........")),
]
