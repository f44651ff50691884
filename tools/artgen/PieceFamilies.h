// The families of the special pieces' pictures that the special pieces' family draws with its
// own: conveyors and rescue animals.
#pragma once

#include "tools/artgen/ArtWriter.h"

namespace art {

void drawConveyors(ArtWriter& out);      // the twelve conveyor pieces
void drawRescueAnimals(ArtWriter& out);  // ferret, cat, whale, elephant, icons and wake-ups

}  // namespace art
