// Level map.
#include "screens/meta/LevelLayer1.h"

#include "app/base/GameGlobals.h"
#include "engine/nodes/Sprite.h"

bool LevelLayer1::init() {
    BaseLayer::init();
    auto* bg = eng::Sprite::create("img/game_bg.png");
    bg->setPosition(g_size_design.width / 2, g_size_design.height / 2);
    addChild(bg);
    return true;
}
