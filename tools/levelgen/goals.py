"""Counts the goals a level file's entries ask for, as the game's loader makes them: the level
record keeps four, so a file asking for more would hide a goal from the player."""

MAX_GOALS = 4


def _code(ch):
    return int(ch, 36)


def _cells(entries, key):
    return [_code(ch) for ch in str(entries.get(key, "")) if ch != " "]


def _number(entries, key):
    try:
        return int(str(entries.get(key, "0")))
    except ValueError:
        return 0


def goal_count(entry_list):
    entries = dict(entry_list)
    one, three, rescue = (_cells(entries, k) for k in ("one", "three", "rescue"))
    animals = [c for c in rescue if 10 <= c <= 13]
    goals = [
        not animals and any(c in (2, 3) for c in one),
        _number(entries, "hetao") > 0,
        _number(entries, "maoqiu") == 1 and any(20 <= c <= 22 for c in three),
        _number(entries, "duye") > 0,
        _number(entries, "box") >= 2 or (_number(entries, "box") == 1
                                         and any(1 <= c <= 5 for c in three)),
        _number(entries, "pig_num") > 0,
        _number(entries, "bear_num") > 0,
        _number(entries, "jam") == 1 and 25 in three,
        _number(entries, "mouse") > 0,
        any(c in (18, 19) for c in three),
        _number(entries, "line_xiaochu") > 0,
        _number(entries, "mogu_num") > 0,
        _number(entries, "monster_num") > 0,
        _number(entries, "snake_num") == 1 and 31 in three,
    ]
    kinds = {c for c in animals}
    fruits = [_number(entries, f"fruit_type{k}") > 0 for k in range(1, 7)]
    return sum(goals) + len(kinds) + sum(fruits)
