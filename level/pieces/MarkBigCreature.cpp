// The 2 x 2 creatures' frame: parts, hit points, the bar and label, and leaving the board.
#include "level/pieces/MarkBigCreature.h"

#include "board/GameObject.h"
#include "engine/actions/Actions.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LoadingBar.h"
#include "level/pieces/CreatureArmature.h"

namespace {
// Hits from all four cells meet at the anchor, which alone holds the points, the bar and the
// parts. A subclass's hit takes a point through takeHit and starts a movement with playThenRest;
// the end of that movement leads to idle or to die. Two counts frame this: the animation count
// spans a movement, while the action count rises with the last point and falls in leaveCells,
// after the "die" delay.
constexpr int kGlyphW = 9, kGlyphH = 13;  // "img/mark/s_p_shuzi.png": "/0123456789"
constexpr float kLabelScale = 1.6f;
}  // namespace

MarkBigCreature* MarkBigCreature::getPart(int i) {
    // A part asked for a part returns null, so the parts hang from one anchor and never form a
    // chain.
    if (parent_ || i < 0 || i >= kParts) return nullptr;
    if (!parts_[i]) {
        parts_[i] = createOther();
        if (parts_[i]) parts_[i]->parent_ = this;
    }
    return parts_[i].get();
}

std::string MarkBigCreature::stateJson() const {
    if (parent_) {
        const GameObject* cell = parent_->getOwner();
        // A part whose anchor stands on no cell has nothing to name and gives an empty string
        // instead of JSON.
        if (!cell) return "";
        return "{\"anchor\":[" + std::to_string(cell->getRow()) + "," +
               std::to_string(cell->getCol()) + "]}";
    }
    return "{\"hp\":" + std::to_string(hp_) + ",\"max\":" + std::to_string(maxHp_) +
           ",\"hits\":" + std::to_string(hits_) + ownStateJson() + "}";
}

void MarkBigCreature::initAnchor(int hp, const std::string& armature, const std::string& barBack,
                                 Defeat defeat) {
    // The floor of 1 also keeps maxHp_ from being a zero divisor in updateBar.
    hp_ = maxHp_ = hp < 1 ? 1 : hp;
    defeat_ = defeat;
    armature_ = creature::makeArmature(armature);
    armature_->setPosition({70, 70});
    addChild(armature_);
    auto* back = eng::Sprite::create(barBack);
    if (back) {
        back->setPosition({72, 26});
        addChild(back);
    }
    bar_ = eng::ui::LoadingBar::create("img/mark/s_p_jindu.png", 100);
    bar_->setPosition({72, 26});
    addChild(bar_);
    label_ = eng::ui::LabelAtlas::create("", "img/mark/s_p_shuzi.png", kGlyphW, kGlyphH, '/');
    label_->setPosition({70, 14});
    label_->setScale(kLabelScale);  // the points read at a glance on a phone
    addChild(label_);
    updateBar();
    idle();
}

bool MarkBigCreature::takeHit() {
    if (getActionCount() != 0 || hp_ <= 0) return false;
    ++hits_;
    --hp_;
    if (hp_ == 0) addActionCount();
    updateBar();
    return true;
}

void MarkBigCreature::playThenRest(const std::string& movement) {
    if (!playing_) addAnimationCount();
    playing_ = true;
    // The armature is a child of this sprite: its callback never outlives it, and holds no
    // reference that would keep the sprite alive.
    creature::playOnce(armature_, movement, [this] {
        playing_ = false;
        minusAnimationCount();
        // The points are read when the movement ends, so a last hit taken while it played still
        // leads to die.
        if (hp_ > 0) {
            idle();
        } else {
            die();
        }
    });
}

void MarkBigCreature::loop(const std::string& movement) {
    creature::playLoop(armature_, movement);
}

void MarkBigCreature::updateBar() {
    // Whole-number division drops the fraction: 2 of 3 points give 200 / 3 = 66 percent.
    if (bar_) bar_->setPercent(float(hp_ * 100 / maxHp_));
    if (label_) label_->setStringValue(std::to_string(hp_) + "/" + std::to_string(maxHp_));
}

void MarkBigCreature::setBarPicture(const std::string& bar) {
    if (bar_ && bar_->getTextureFile() != bar) bar_->loadTexture(bar);
}

void MarkBigCreature::die() {
    // The action holds this reference, so the creature lives until leaveCells has run.
    eng::RefPtr<MarkBigCreature> self(this);
    creature::playOnce(armature_, "die", [] {});
    runAction(eng::Sequence::create({
        eng::DelayTime::create(defeat_.delay),
        eng::CallFunc::create([self] { self->leaveCells(); }),
    }));
}

void MarkBigCreature::leaveCells() {
    // Leaving the board may release the creature, yet defeat_ is still read afterwards; this
    // reference covers the whole method.
    eng::RefPtr<MarkBigCreature> keep(this);
    minusActionCount();
    setType(0);
    setOpacity(0);
    for (auto& part : parts_) {
        if (part) part->leaveBoard();
        part = nullptr;
    }
    // The cell is fetched before leaveBoard because the goal hook and the hit callback still need
    // it.
    GameObject* cell = getOwner();
    leaveBoard();
    if (!cell) return;
    (cell->*defeat_.goal)();
    cell->markHitCallback();
}
