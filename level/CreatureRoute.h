// The routes of mice and snakes, found on the tiles of the "one" layer. One search serves the
// board's set-up and the level check.
#pragma once

#include <functional>
#include <vector>

namespace creature_route {

struct Cell {
    int row, col;
    bool operator==(const Cell& o) const { return row == o.row && col == o.col; }
};
using Route = std::vector<Cell>;
constexpr int kMaxCells = 80;

// The tile code at a position (0 off the board).
using TileAt = std::function<int(int row, int col)>;
using SnakeAt = std::function<bool(int row, int col)>;

// From the mouse's start, each time the first neighbour (up, down, left, right) that is a route
// or a home tile and not yet on the route; a home ends it, but never as the second cell.
Route mouseRoute(Cell start, const TileAt& tile);
// True when the route ends on a home tile.
bool reachesHome(const Route& route, const TileAt& tile);
// From the snake's cell, each time the first neighbour that is a snake route tile and not on
// the route; a neighbour holding a snake ends it.
Route snakeRoute(Cell start, const TileAt& tile, const SnakeAt& snake);

// The direction from one cell to the next: 0 up, 1 down, 2 left, 3 right.
int directionOf(Cell from, Cell to);

}  // namespace creature_route
