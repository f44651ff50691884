// Board controller: pictures and sounds of fired specials, and the score stars' target.
#include "app/base/GameGlobals.h"
#include "board/EffectsSprite.h"
#include "board/GameLayer.h"
#include "board/SheetAnimation.h"
#include "engine/actions/Actions.h"

namespace {
const SheetAnimation kBomb{"bomb_eff", "img/eff/bomb.png", 128, 8, 2, 0.1f};
// The marker of the score bar starts here when no head-up display moved it.
constexpr float kMarkerStartX = -166;
constexpr float kStarTargetDx = 316, kStarTargetY = 1100;

void playBeam(eng::Node* layer, const eng::Vec2& point, bool vertical) {
    EffectsSprite* beam = EffectsSprite::createCard(vertical);
    beam->setPosition(point);
    // The beam starts narrow and stretches along its line.
    if (vertical) {
        beam->setScale(0.8f, 0.5f);
    } else {
        beam->setScale(0.5f, 0.8f);
    }
    layer->addChild(beam);
    beam->runAction(eng::Sequence::create({
        vertical ? eng::ScaleTo::create(0.4f, 1.2f, 3.0f) : eng::ScaleTo::create(0.4f, 3.0f, 1.2f),
        eng::RemoveSelf::create(),
    }));
    playEffect(vertical ? "music/main_active_crossV.mp3" : "music/main_active_crossH.mp3");
}

void playBomb(eng::Node* layer, const eng::Vec2& point) {
    eng::Sprite* blast = kBomb.sprite();
    blast->setPosition(point);
    blast->setScale(1.5f);
    layer->addChild(blast);
    blast->runAction(eng::Sequence::create({
        eng::Spawn::create({kBomb.once(), eng::RotateTo::create(0.5f, 90)}),
        eng::RemoveSelf::create(),
    }));
    playEffect("music/main_active_boom.mp3");
}
}  // namespace

void GameLayer::PlayEffectXiaochu(const eng::Vec2& point, int type) {
    eng::Node* layer = getLayers().effect;
    if (!layer) return;
    if (type == 2) {
        playBomb(layer, point);
    } else {
        playBeam(layer, point, type == 1);
    }
}

eng::Vec2 GameLayer::scoreStarTarget() const {
    eng::ui::Widget* marker = hud.get("Image_wugui");
    float x = marker ? marker->getPositionX() : kMarkerStartX;
    return eng::Vec2(x + kStarTargetDx, kStarTargetY);
}
