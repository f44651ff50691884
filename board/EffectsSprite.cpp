// Stripe beams.
#include "board/EffectsSprite.h"

// Builds the beam for one direction; if its picture fails to load, returns null.
EffectsSprite* EffectsSprite::createCard(bool vertical) {
    auto* s = new EffectsSprite();
    s->vertical_ = vertical;
    if (!s->initWithFile(vertical ? "img/eff/crossv.png" : "img/eff/crossh.png")) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}
