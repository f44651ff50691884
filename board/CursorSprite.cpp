// Selection cursor.
#include "board/CursorSprite.h"

#include "engine/actions/Actions.h"

namespace {
const char* const kPicture = "img/eff/selected.png";
}

CursorSprite* CursorSprite::create() {
    auto* s = new CursorSprite();
    // On a failed load the sprite is deleted directly, because the autorelease pool does not hold
    // it yet.
    if (!s->initWithFile(kPicture)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    s->addPulse();
    return s;
}

void CursorSprite::addPulse() {
    auto* pulse = eng::Sprite::create(kPicture);
    pulse->setPosition(40, 40);
    addChild(pulse);
    // One cycle takes 1.01 s: 0.5 s shrinking to 0.8 and fading out, 0.5 s hidden, 0.01 s back to
    // full size.
    pulse->runAction(eng::RepeatForever::create(eng::Sequence::create({
        eng::Spawn::create({eng::ScaleTo::create(0.5f, 0.8f), eng::FadeOut::create(0.5f)}),
        eng::DelayTime::create(0.5f),
        eng::Spawn::create({eng::ScaleTo::create(0.01f, 1.0f), eng::FadeIn::create(0.01f)}),
    })));
}
