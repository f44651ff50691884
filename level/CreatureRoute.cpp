// Route searches over the tile codes.
#include "level/CreatureRoute.h"

#include <algorithm>

#include "level/LevelCodes.h"

namespace creature_route {
namespace {
const int kDr[] = {-1, 1, 0, 0}, kDc[] = {0, 0, -1, 1};  // up, down, left, right

bool onRoute(const Route& route, Cell cell) {
    return std::find(route.begin(), route.end(), cell) != route.end();
}

// What a route search makes of a neighbour of the route's last cell that is not on it yet.
enum class Step { kSkip, kTake, kTakeAndEnd, kEnd };

// From `start`, each time the first neighbour (up, down, left, right) that `step` takes.
template <class StepFn>
Route grow(Cell start, StepFn step) {
    Route route = {start};
    while (int(route.size()) < kMaxCells) {
        const Cell last = route.back();
        Step found = Step::kSkip;
        Cell next = last;
        for (int d = 0; d < 4 && found == Step::kSkip; ++d) {
            next = {last.row + kDr[d], last.col + kDc[d]};
            if (!onRoute(route, next)) found = step(route, next);
        }
        if (found == Step::kSkip || found == Step::kEnd) break;
        route.push_back(next);
        if (found == Step::kTakeAndEnd) break;
    }
    return route;
}
}  // namespace

Route mouseRoute(Cell start, const TileAt& tile) {
    return grow(start, [&tile](const Route& route, Cell next) {
        const int code = tile(next.row, next.col);
        if (code == kMapMouseRoute) return Step::kTake;
        // A home ends the route, but never as its second cell.
        if (code == kMapMouseEnd && route.size() > 1) return Step::kTakeAndEnd;
        return Step::kSkip;
    });
}

bool reachesHome(const Route& route, const TileAt& tile) {
    return route.size() > 1 && tile(route.back().row, route.back().col) == kMapMouseEnd;
}

Route snakeRoute(Cell start, const TileAt& tile, const SnakeAt& snake) {
    return grow(start, [&tile, &snake](const Route&, Cell next) {
        if (snake(next.row, next.col)) return Step::kEnd;
        return tile(next.row, next.col) == kMapSnakeRoute ? Step::kTake : Step::kSkip;
    });
}

int directionOf(Cell from, Cell to) {
    for (int d = 0; d < 4; ++d) {
        if (to.row - from.row == kDr[d] && to.col - from.col == kDc[d]) return d;
    }
    return 1;
}

}  // namespace creature_route
