// The dump's keys of the special pieces, conveyors and rescue animals of a cell, each written
// only where it applies.
#pragma once

#include <sstream>

class GameObject;

// ',"p":{...}' for a mushroom's countdown or a monster's escape, ',"spawn":true',
// ',"tr":[code,direction]' and ',"r":{"kind":k,"anchor":[r,c]}' (the anchor adds its opacity).
void writePieceKeys(std::ostringstream& out, const GameObject& cell);
