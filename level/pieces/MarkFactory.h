// Makes the sprite of a "three" code: a creature's own class, or a cover.
#pragma once

#include "level/pieces/MarkSprite.h"

// `hp`: the creature's strength from the level ("pig_hp" and its siblings); covers ignore it.
MarkSprite* createMark3(int kind, int hp);
