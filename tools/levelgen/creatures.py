"""Levels from 61: the creatures, one family at a time, mixed with the obstacles.

Apple trees come first: every hit beside a tree ripens it, and a ripe tree turns four fruits
into apples (goal 6) at the turn's end. Fur balls follow: a match beside a yellow ball (22)
destroys it, green (21) and brown (20) balls need special fruits' hits first, and one ball a
turn jumps onto a fruit and eats it. Codes as in obstacles.py ('F' = 15, the apple tree;
'K', 'L', 'M' = 20, 21, 22 the fur balls).
"""

from levels import Level, rect
from obstacles import BOX1, grid

TREE = "F"
BALL20, BALL21, BALL22 = "K", "L", "M"
BALLS = {"maoqiu": 1}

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
    # 64: fur balls. A match beside a yellow ball destroys it.
    Level(64, rect(9, 9), score=3000, moves=30, goals={}, extra=BALLS,
          covers=grid(".........", ".M.....M.", ".........", ".........", "....M....",
                      ".........", ".........", ".M.....M.", ".........")),
    # 65: green balls take a special fruit's hit before a match finishes them.
    Level(65, rect(9, 9), score=4000, moves=37, goals={}, extra=BALLS,
          covers=grid(".........", "..M...M..", ".........", ".L.....L.", ".........",
                      ".M.....M.", ".........", ".........", ".........")),
    # 66: balls among boxes; a jumping ball leaves its box row.
    Level(66, rect(9, 9), score=4500, moves=32, goals={}, box=1, extra=BALLS,
          covers=grid(".........", ".M..M..M.", ".........", "111...111", ".L.....L.",
                      "111...111", ".........", ".........", ".........")),
    # 67: a brown ball and its greens above double blocks, with an apple tree.
    Level(67, ["111111111", "111111111", "111111111", "111111111", "113333311", "113333311",
               "111111111", "111111111", "111111111"],
          score=5500, moves=50, goals={}, extra=BALLS,
          covers=grid(".........", ".M..K..M.", ".........", "......L..", ".........",
                      ".........", ".........", "....F....", ".........")),
]

