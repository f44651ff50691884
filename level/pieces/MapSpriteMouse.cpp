// Tiles of the mouse routes: their borders, hints and the home's ring.
#include "engine/actions/Actions.h"
#include "level/pieces/MapSprite.h"

namespace {
// Decorates a route tile with child sprites: border lines, hidden hint copies of them and a
// pulsing ring. addRouteBorder() tags each hint by its side and showRouteHint() finds it by that
// tag, so a side without a border lights nothing.
constexpr int kHintTag = 101;  // 101 to 104: the hint copies of the four sides
// Indexed by side, so a side must be 0 to 3; the pictures are drawn for the top and turned for the
// others, the bottom by 180 degrees.
constexpr float kSideTurn[] = {0, 180, -90, 90};
constexpr float kPulse = 0.5f, kHintFade = 1.0f;
const eng::Vec2 kCentre(35, 35);
}  // namespace

void MapSprite::addRouteBorder(int side) {
    auto place = [this, side](const char* picture) {
        auto* line = eng::Sprite::create(picture);
        if (!line) return line;
        line->setPosition(kCentre);
        line->setRotation(kSideTurn[side]);
        addChild(line);
        return line;
    };
    place("img/mouse/map_line.png");
    if (eng::Sprite* hint = place("img/mouse/map_hint.png")) {
        hint->setTag(kHintTag + side);
        hint->setVisible(false);
    }
}

void MapSprite::addHomeRing() {
    auto* ring = eng::Sprite::create("img/mouse/huan.png");
    if (!ring) return;
    ring->setPosition(kCentre);
    addChild(ring);
    ring->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::ScaleTo::create(kPulse, 0.8f), eng::ScaleTo::create(kPulse, 1.0f)})));
}

void MapSprite::showRouteHint(float delay) {
    for (int side = 0; side < 4; ++side) {
        eng::Node* hint = getChildByTag(kHintTag + side);
        if (!hint) continue;
        hint->stopAllActions();
        // The fade of an earlier hint leaves the opacity at 0; without this a second hint would
        // stay invisible.
        hint->setOpacity(255);
        hint->runAction(
            eng::Sequence::create({eng::DelayTime::create(delay), eng::Show::create(),
                                   eng::FadeOut::create(kHintFade), eng::Hide::create()}));
    }
}
