// The frame animations of tiles and covers, each cut from its sheet once and cached by name.
#pragma once

#include <string>

#include "board/SheetAnimation.h"

namespace obstacle {

// Resting loops.
extern const SheetAnimation kCloudLoop;
extern const SheetAnimation kArmourCloudLoop;
extern const SheetAnimation kBossLoop;
extern const SheetAnimation kDuyeLoop;
// Births, deaths and breaks.
extern const SheetAnimation kBlockBreak;
extern const SheetAnimation kArmourCloudBirth;
extern const SheetAnimation kBossHit;
extern const SheetAnimation kDuyeGenerate;

// The small empty picture a cover shows between its looks.
constexpr const char* kNullPicture = "img/eff/armorcloud/null.png";

// Makes the sprite show the whole picture `file`.
void showPicture(eng::Sprite* sprite, const std::string& file);

}  // namespace obstacle
