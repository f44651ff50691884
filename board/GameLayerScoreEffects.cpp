// Board controller: the glow of a star reached and the praise that comes with it.
#include <cstdio>

#include "app/base/GameGlobals.h"
#include "board/GameLayer.h"
#include "engine/actions/Actions.h"

namespace {
// Row is the star less one; column 0 is the picture, column 1 the sound.
const char* const kPraise[3][2] = {{"img/eff/great.png", "music/layer/great.mp3"},
                                   {"img/eff/excellent.png", "music/layer/excellent.mp3"},
                                   {"img/eff/amazing.png", "music/layer/amazing.mp3"}};
}  // namespace

void GameLayer::showStarGuangmang(int star) {
    // The longest name, such as "Image_star2_guangmang", has 21 characters and fits with its end
    // mark.
    char name[32];
    std::snprintf(name, sizeof name, "Image_star%d_bg", star);
    hud.setPicture(name, "img/game_ui_top_star.png");
    if (eng::Node* image = hud.get(name)) {
        image->stopAllActions();
        image->setScale(0.2f);
        image->runAction(eng::Sequence::create(
            {eng::ScaleTo::create(0.3f, 2.0f), eng::ScaleTo::create(0.2f, 1.0f)}));
    }
    std::snprintf(name, sizeof name, "Image_star%d_guangmang", star);
    eng::Node* glow = hud.get(name);
    if (!glow) return;
    // The last run leaves the glow hidden, faded to 100 and scaled to 0.6, so its looks are all
    // set again before it restarts.
    glow->stopAllActions();
    glow->setVisible(true);
    glow->setOpacity(255);
    glow->setScale(0.4f);
    glow->runAction(eng::Sequence::create(
        {eng::Spawn::create({eng::ScaleTo::create(0.5f, 2.0f), eng::RotateBy::create(0.5f, 150)}),
         eng::Spawn::create({eng::ScaleTo::create(0.3f, 0.6f), eng::RotateBy::create(0.3f, 90),
                             eng::FadeTo::create(0.3f, 100)}),
         eng::Hide::create()}));
}

void GameLayer::PlayEffectGeate(int n) {
    // 1 and 2 pick the first two rows and any other number the third, so the index stays inside
    // the table.
    const char* const* praise = kPraise[n == 1 ? 0 : n == 2 ? 1 : 2];
    playEffect(praise[1]);
    eng::Sprite* picture = eng::Sprite::create(praise[0]);
    picture->setPosition(eng::Vec2(320, 568));
    picture->setScale(0.2f);
    // Depth 30 lifts the praise over the display at 20 and the goal icons at 21.
    addChild(picture, 30);
    picture->runAction(
        eng::Sequence::create({eng::EaseElasticOut::create(eng::ScaleTo::create(0.8f, 1.0f)),
                               eng::RemoveSelf::create()}));
}
