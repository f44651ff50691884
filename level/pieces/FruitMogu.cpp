// Mushroom piece: its colour picture, hidden countdown, idle looks, glow and burst.
#include "level/pieces/FruitMogu.h"

#include "app/base/GameGlobals.h"
#include "app/base/GameRandom.h"
#include "board/FruitSprite.h"
#include "board/GameObject.h"
#include "board/SheetAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "level/pieces/CreatureArmature.h"

namespace {
constexpr const char* kArmature = "mushroom";
// Each look is followed by a rest that grows with its length.
constexpr float kLookRest[] = {2.5f, 4.5f, 6.5f};
constexpr float kShakeStep = 0.04f;
constexpr float kShakeAngle = 15;
}  // namespace

FruitMogu* FruitMogu::create(int colour, int kind) {
    auto* m = make<FruitMogu>(kind, "");
    if (!m) return nullptr;
    m->setColorValue(colour);
    m->mainPicture(FruitSprite::getMoguImagePath(colour));
    m->label_ = eng::LabelAtlas::create("0", "img/mark/s_p_shuzi3.png", 18, 23, '0');
    m->label_->setAnchorPoint({0.5f, 0.5f});
    m->label_->setPosition(kSize / 2, kSize / 2 - 10);
    m->label_->setVisible(false);
    m->addChild(m->label_, 3);
    m->idle_ = creature::makeArmature(kArmature);
    m->idle_->setPosition(kSize / 2, kSize / 2 - 5);
    m->addChild(m->idle_, 1);
    m->playLook();
    return m;
}

void FruitMogu::setBaoZhaBushu(int turns) {
    countdown_ = turns < 0 ? 0 : turns;
    updateBaoZhaBushu();
}

bool FruitMogu::labelShown() const {
    return label_->isVisible();
}

void FruitMogu::updateBaoZhaBushu() {
    label_->setString(std::to_string(countdown_));
    if (countdown_ == 0) label_->setVisible(false);
}

// The countdown hides while the mushroom looks about, and shows again when it rests.
void FruitMogu::playLook() {
    if (bursting_) return;  // the burst has the armature now
    label_->setVisible(false);
    const int look = static_cast<int>(GameRandom::next(3));
    creature::playOnce(idle_, formatPath("look%d", look + 1), [this, look] {
        if (countdown_ >= 1) label_->setVisible(true);
        runAction(eng::Sequence::create({
            eng::DelayTime::create(kLookRest[look]),
            eng::CallFunc::create([this] { playLook(); }),
        }));
    });
}

void FruitMogu::doYinbaoMogu() {
    if (countdown_ >= 1) {
        --countdown_;
        updateBaoZhaBushu();
    }
    if (countdown_ <= kGlowFrom && !glow_) playGuang();
    if (countdown_ == 0) playZhayan();
}

void FruitMogu::playGuang() {
    glow_ = creature::makeArmature(kArmature);
    glow_->setPosition(kSize / 2, kSize / 2 - 5);
    addChild(glow_, 2);
    creature::playLoop(glow_, "guang");
}

// The shake is counted as the piece's action, so no turn or search starts before the burst.
void FruitMogu::playZhayan() {
    if (bursting_) return;
    bursting_ = true;
    addActionCount();
    std::vector<eng::FiniteTimeAction*> turns;
    for (int k = 0; k < 2; ++k) {
        for (float angle : {kShakeAngle, -kShakeAngle, -kShakeAngle, kShakeAngle})
            turns.push_back(eng::RotateBy::create(kShakeStep, angle));
    }
    turns.push_back(eng::CallFunc::create([this] {
        minusActionCount();
        playBoom();
    }));
    runAction(eng::Sequence::create(turns));
}

void FruitMogu::playBoom() {
    playEffect("music/main_active_boom.mp3");
    addActionCount();
    // The spores go from an action of the piece, never from inside its armature's own callback:
    // spreading removes the piece.
    creature::playOnce(idle_, "boom",
                       [this] { runAction(eng::CallFunc::create([this] { callBackShatter(); })); });
}

void FruitMogu::callBackShatter() {
    minusActionCount();
    if (GameObject* cell = getOwner()) cell->PlayMoguzhaBirth();
}
