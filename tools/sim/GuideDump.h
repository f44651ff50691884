// The tutorial overlay of a board as JSON: null without one.
#pragma once

#include <string>

class GameLayer;

std::string guideDump(const GameLayer& board);
