"""Levels from 61: the creatures, one family at a time, mixed with the obstacles.

Apple trees come first: every hit beside a tree ripens it, and a ripe tree turns four fruits
into apples (goal 6) at the turn's end. Fur balls follow: a match beside a yellow ball (22)
destroys it, green (21) and brown (20) balls need special fruits' hits first, and one ball a
turn jumps onto a fruit and eats it. Worms cannot be harmed and grow a poison leaf beside
them when no leaf died in the turn; the leaves are the goal. Jam jars take the fruits matched
or hammered beside them, up to their strength ("jam_hp"), and are filled for their goal. Vines
grow a segment a turn over the fruits in their direction, taking them out of play until a hit
fells the segments. Codes as in obstacles.py ('F' = 15, the apple tree;
'K', 'L', 'M' = 20, 21, 22 the fur balls; 'O' = 24 the worm; 'P' = 25 the jam; 'Q', 'R', 'S' = 26, 27, 28 vines growing up, left, right).
"""

from levels import Level, rect
from obstacles import BOX1, grid

TREE = "F"
BALL20, BALL21, BALL22 = "K", "L", "M"
BALLS = {"maoqiu": 1}
WORM = "O"
JAM = "P"
VINE_UP, VINE_LEFT, VINE_RIGHT = "Q", "R", "S"


def jam(hp):
    return {"jam": 1, "jam_hp": hp}


LEVELS = [
    # 61: apple trees. Matches beside a tree ripen it; its apples are the goal.
    Level(61, rect(9, 9), score=3000, moves=30, goals={6: 8},
          covers=grid(".........", ".........", "..F...F..", ".........", ".........",
                      ".........", "..F...F..", ".........", ".........")),
    # 62: two trees behind boxes, apples and a fruit.
    Level(62, rect(9, 9), score=4500, moves=43, goals={6: 10, 2: 15}, box=1,
          covers=grid(".........", ".........", ".111.111.", ".1F1.1F1.", ".111.111.",
                      ".........", ".........", ".........", ".........")),
    # 63: two trees above a band of blocks (a tree over a block would keep it for good).
    Level(63, ["111111111", "111111111", "111111111", "112222211", "112222211", "112222211",
               "111111111", "111111111", "111111111"],
          score=5000, moves=28, goals={6: 10},
          covers=grid(".........", "..F...F..", ".........", ".........", ".........",
                      ".........", ".........", ".........", ".........")),
    # 64: fur balls. A match beside a yellow ball destroys it.
    Level(64, rect(9, 9), score=3000, moves=30, goals={}, extra=BALLS,
          covers=grid(".........", ".M.....M.", ".........", ".........", "....M....",
                      ".........", ".........", ".M.....M.", ".........")),
    # 65: a green ball takes a special fruit's hit before a match finishes it.
    Level(65, rect(9, 9), score=4000, moves=55, goals={}, extra=BALLS,
          covers=grid(".........", "..M...M..", ".........", "....L....", ".........",
                      ".M.....M.", ".........", ".........", ".........")),
    # 66: balls among boxes; a jumping ball leaves its box row.
    Level(66, rect(9, 9), score=4500, moves=46, goals={}, box=1, extra=BALLS,
          covers=grid(".........", ".M..M..M.", ".........", "111...111", ".L.....L.",
                      "111...111", ".........", ".........", ".........")),
    # 67: a brown ball and its greens above double blocks, with an apple tree.
    Level(67, ["111111111", "111111111", "111111111", "111111111", "113333311", "113333311",
               "111111111", "111111111", "111111111"],
          score=5500, moves=50, goals={}, extra=BALLS,
          covers=grid(".........", ".M..K..M.", ".........", "......L..", ".........",
                      ".........", ".........", "....F....", ".........")),
    # 72: worms. A poison leaf grows out of a worm each turn no leaf dies; clear the leaves.
    Level(72, rect(9, 9), score=3000, moves=30, goals={}, duye=6,
          covers=grid(".........", ".........", ".........", ".........", "....O....",
                      ".........", ".........", ".........", ".........")),
    # 73: two worms in the corners behind boxes, their leaves and a fruit.
    Level(73, rect(9, 9), score=4500, moves=59, goals={3: 20}, duye=10, box=1,
          covers=grid("O1.......", "11.......", ".........", ".........", ".........",
                      ".........", ".........", ".......11", ".......1O")),
    # 74: worms with fur balls; a ball may eat the fruit a leaf would take.
    Level(74, rect(9, 9), score=5000, moves=20, goals={}, duye=10, extra=BALLS,
          covers=grid(".........", ".M.....M.", ".........", "...C.C...", "O.......O",
                      "...C.C...", ".........", ".M.....M.", ".........")),
    # 75: worms under webs of fruit, leaves and webs on double boxes.
    Level(75, rect(9, 9), score=5500, moves=27, goals={}, duye=12,
          covers=grid("666...666", "6.......6", ".........", "..2...2..", "O.......O",
                      "..2...2..", ".........", "6.......6", "666...666")),
    # 76: jam. Fruits matched beside a jar fill it.
    Level(76, rect(9, 9), score=3000, moves=30, goals={}, extra=jam(5),
          covers=grid(".........", ".........", "..P...P..", ".........", ".........",
                      ".........", "..P...P..", ".........", ".........")),
    # 77: jars at the edges, stronger.
    Level(77, rect(9, 9), score=4500, moves=57, goals={}, extra=jam(8),
          covers=grid("....P....", ".........", ".........", ".........", "P.......P",
                      ".........", ".........", ".........", "....P....")),
    # 78: jars walled in by boxes, whose breaking feeds no jar.
    Level(78, rect(9, 9), score=5000, moves=22, goals={}, box=1, extra=jam(6),
          covers=grid(".........", ".1.....1.", "1P1...1P1", ".1.....1.", ".........",
                      ".........", "...111...", "...1P1...", ".........")),
    # 79: jars, a worm's leaves and a fur ball.
    Level(79, rect(9, 9), score=5500, moves=41, goals={}, duye=4, extra={**jam(6), **BALLS},
          covers=grid(".........", ".P.....P.", ".........", ".........", "....O....",
                      ".........", ".........", ".P..M..P.", ".........")),
    # 80: vines. Two roots at the bottom grow upwards over the fruits; match beside them.
    Level(80, rect(9, 9), score=3000, moves=28, goals={2: 24},
          covers=grid(".........", ".........", ".........", ".........", ".........",
                      ".........", ".........", ".........", "..Q...Q..")),
    # 81: vines from both sides towards two jars.
    Level(81, rect(9, 9), score=4500, moves=41, goals={}, extra=jam(12),
          covers=grid(".........", ".........", "S........", "...P.....", ".........",
                      ".....P...", "........R", ".........", ".........")),
    # 82: vines over a band of blocks.
    Level(82, ["111111111", "111111111", "111111111", "222222222", "222222222", "111111111",
               "111111111", "111111111", "111111111"],
          score=5000, moves=53, goals={},
          covers=grid(".........", ".........", ".........", ".........", ".........",
                      ".........", ".........", ".........", "Q...Q...Q")),
    # 83: vines, fur balls and a worm's leaves.
    Level(83, rect(9, 9), score=5500, moves=42, goals={}, duye=4, extra=BALLS,
          covers=grid(".........", "S.......R", ".........", "..M...M..", "....O....",
                      ".........", "..L...M..", ".........", "Q.......Q")),
]

