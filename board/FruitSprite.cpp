// Fruit pictures and effects.
#include "board/FruitSprite.h"

#include "app/base/GameGlobals.h"
#include "board/BoardSignals.h"
#include "board/SheetAnimation.h"
#include "engine/actions/Actions.h"

namespace {
// Stripe sheets hold 74-point frames side by side; the arrows above them are 70-point frames.
const SheetAnimation kStripeH{"img_zelka_fruit%d_h_eff", "img/zelka/fruit%d_h.png", 74, 6, 6, 0.1f};
const SheetAnimation kStripeS{"img_zelka_fruit%d_s_eff", "img/zelka/fruit%d_s.png", 74, 6, 6, 0.1f};
const SheetAnimation kArrowsH{"jiantou_h_effect", "img/eff/h_effect.png", 70, 4, 4, 0.12f};
const SheetAnimation kArrowsS{"jiantou_s_effect", "img/eff/s_effect.png", 70, 4, 4, 0.12f};
const SheetAnimation kStar{"star_eff", "img/eff/star_eff.png", 70, 6, 6, 0.1f};
const SheetAnimation kSelect{
    "img_zelka_fruit%d_select", "img/zelka/fruit%d_select.png", 70, 6, 6, 0.1f};
const SheetAnimation kDiscolour{
    "discolour_effect", "img/eff/discolour_effect.png", 70, 12, 4, 0.05f};

// Picture numbers of the main-picture format besides the kind.
constexpr int kPictureNormal = 1, kPictureBomb = 2, kPictureBombOverlay = 3;
}  // namespace

// A fruit whose init fails is deleted by hand, because it has not yet entered the autorelease
// pool, and the caller gets null.
FruitSprite* FruitSprite::create(int colour, int kind) {
    auto* f = new FruitSprite();
    if (!f->init()) {
        delete f;
        return nullptr;
    }
    f->autorelease();
    f->setType(kind);
    f->mainPicture(getImagePath(colour, kind));
    f->setColorValue(colour);
    return f;
}

std::string FruitSprite::getImagePath(int colour, int kind) {
    return fruitPicturePath(colour, kind);
}

std::string FruitSprite::getMoguImagePath(int colour) {
    return formatPath("img/zelka/mogu%d.png", colour);
}

// The colour test keeps a fruit that is already an apple from being chosen again.
bool FruitSprite::canPlaceApple() {
    return getType() == kPieceFruit && !haveEffect() && getColorValue() != kColorApple;
}

// True means that SetState2 has rebuilt the pictures. A bomb offered to a star returns false and
// the star keeps its effect; effect 0 also returns false, but it is stored.
bool FruitSprite::SetState(int effect, bool withSound) {
    bool special = isSpecialEffect(effect);
    if (isStar() && special && effect != kEffectStar) return false;
    // Once the type is ordinary, changeDiscolourFruitColor ignores the piece, so its colour stays
    // the one its stripe or bomb pictures are built with.
    if (isDiscolourFruit() && special) setType(kPieceFruit);
    effect_ = effect;
    if (effect == kEffectNone) return false;
    SetState2(effect, withSound);
    return true;
}

// The old overlay and arrows go first, so a fruit turning from stripe to bomb does not show both.
// The main picture's actions stop too, because a star runs its animation on that picture itself.
void FruitSprite::SetState2(int effect, bool withSound) {
    effect_ = effect;
    removeSlot(effectOverlay_);
    removeSlot(arrows_);
    main_->stopAllActions();
    switch (effect) {
        case kEffectHeng:
        case kEffectShu:
            // The animated stripe takes the place of the main picture; the bomb and star cases
            // show it again.
            main_->setVisible(false);
            addStripe(effect == kEffectHeng);
            if (withSound) playEffect("music/mian_creat_hv.mp3");
            break;
        case kEffectBomb:
            main_->setVisible(true);
            if (withSound) playEffect("music/mian_creat_bomb.mp3");
            addBomb();
            break;
        case kEffectStar:
            main_->setVisible(true);
            addStar();
            if (withSound) playEffect("music/main_creat_star.mp3");
            // The star's pictures need no colour, unlike those of stripes and bombs, so it can be
            // dropped here.
            setColorValue(kColorNone);
            break;
        default:
            mainPicture(getImagePath(getColorValue(), kPictureNormal));
            break;
    }
}

void FruitSprite::addStripe(bool horizontal) {
    const SheetAnimation& stripe = horizontal ? kStripeH : kStripeS;
    const SheetAnimation& arrows = horizontal ? kArrowsH : kArrowsS;
    eng::Sprite* overlay = stripe.sprite(getColorValue());
    addCentred(overlay, 1);
    overlay->runAction(stripe.forever(getColorValue()));
    effectOverlay_ = overlay;
    eng::Sprite* arrow = arrows.sprite();
    // Enlarges the 70-point arrow frames to about 76 points, slightly wider than the 74-point
    // stripe under them.
    arrow->setScale(1.09f);
    addCentred(arrow, 2);
    arrow->runAction(arrows.forever());
    arrows_ = arrow;
}

void FruitSprite::addBomb() {
    // Colour 3 gives fruit3_2.png as the main picture and fruit3_3.png as the overlay that pulses
    // above it, one beat every 0.6 s.
    mainPicture(getImagePath(getColorValue(), kPictureBomb));
    auto* overlay = eng::Sprite::create(getImagePath(getColorValue(), kPictureBombOverlay));
    addCentred(overlay, 1);
    overlay->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::ScaleTo::create(0.3f, 1.05f), eng::ScaleTo::create(0.3f, 1.0f)})));
    effectOverlay_ = overlay;
}

void FruitSprite::addStar() {
    auto* background = eng::Sprite::create("img/eff/star_eff_bg.png");
    // The negative order puts the background behind the main picture; it makes a full turn every
    // two seconds.
    addCentred(background, -1);
    background->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0f, 180)));
    effectOverlay_ = background;
    main_->runAction(kStar.forever(0, 1.0f));
}

void FruitSprite::setSelect() {
    addCursor();
    // The cursor appears on every selected fruit, but only a plain one swaps its picture for the
    // animation. Testing selectAnimation_ keeps a repeated call from adding a second one.
    if (haveEffect() || isDiscolourFruit() || selectAnimation_) return;
    main_->setVisible(false);
    eng::Sprite* select = kSelect.sprite(getColorValue());
    addCentred(select, 0);
    select->runAction(kSelect.forever(getColorValue(), 2.0f));
    selectAnimation_ = select;
}

void FruitSprite::clearSelect() {
    removeCursor();
    // Without a selection animation the main picture was not hidden by setSelect, so it is left
    // alone; showing it here would uncover the picture that a stripe keeps hidden.
    if (!selectAnimation_) return;
    removeSlot(selectAnimation_);
    main_->setVisible(true);
}

void FruitSprite::changeDiscolourFruitColor(int colour) {
    if (!isDiscolourFruit()) return;
    g_discolour_fruit_change_ = true;
    // The old colour must be read before it is overwritten, since the fading picture is made from
    // it.
    int old = getColorValue();
    setColorValue(colour);
    ChangeColor(colour, old);
}

// The type doubles as the picture number, 1 for ordinary and 7 for discolour fruits.
void FruitSprite::showColour() {
    mainPicture(getImagePath(getColorValue(), getType()));
}

// The new picture is set at once and the old one fades out above it. The action count is raised
// first and lowered when the fade ends, so the piece counts as busy for that 0.5 s.
void FruitSprite::ChangeColor(int newColour, int oldColour) {
    addActionCount();
    mainPicture(getImagePath(newColour, getType()));
    auto* fading = eng::Sprite::create(getImagePath(oldColour, getType()));
    addCentred(fading, 3);
    fading->runAction(eng::Sequence::create({
        eng::FadeOut::create(0.5f),
        eng::CallFunc::create([this] { minusActionCount(); }),
        eng::RemoveSelf::create(),
    }));
    // The burst is not counted, so nothing that waits for the action count waits for it.
    eng::Sprite* burst = kDiscolour.sprite();
    addCentred(burst, 4);
    burst->runAction(eng::Sequence::create({kDiscolour.once(), eng::RemoveSelf::create()}));
}
