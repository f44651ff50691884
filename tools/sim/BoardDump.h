// One line of JSON telling the state of the board: counters, goals, result and every cell.
#pragma once

#include <string>

class GameLayer;

std::string boardDump(const GameLayer& board);
