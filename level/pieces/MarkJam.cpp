// The jam jar: its filling bar and number, the squash of every fruit absorbed and its burst.
#include "level/pieces/MarkJam.h"

#include <string>

#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"

namespace {
// Works off the received fruits as one run. Arrivals only raise pending_; jamShatter starts the
// run, raising the action count and the board's flag once, and absorb and absorbed then alternate,
// one fruit per squash. The run ends in absorbed when no fruit waits, or through burst and emptied
// when the strength is gone, and both ends lower the count and the flag.
constexpr float kSquash = 0.1f, kShake = 0.04f;
constexpr float kBarShare = 0.624f;  // the bar fills the jar's glass, not the whole picture

// The shake of a full jar: 15, -15, -15, 15 degrees, twice.
eng::FiniteTimeAction* shake() {
    std::vector<eng::FiniteTimeAction*> turns;
    for (int round = 0; round < 2; ++round) {
        // Each round adds up to zero degrees, so the jar ends upright.
        for (float angle : {15.f, -15.f, -15.f, 15.f})
            turns.push_back(eng::RotateBy::create(kShake, angle));
    }
    return eng::Sequence::create(turns);
}
}  // namespace

MarkJam* MarkJam::createCard(int hp) {
    auto* jam = make<MarkJam>(kMarkJam, "img/mark/jam1.png");
    if (!jam) return nullptr;
    // At least 1, since showHp divides by total_.
    jam->total_ = jam->hp_ = hp < 1 ? 1 : hp;
    jam->bar_ = eng::Sprite::create("img/mark/jam_jindu.png");
    if (jam->bar_) {
        jam->barRect_ = jam->bar_->getTextureRect();
        jam->bar_->setAnchorPoint({0.5f, 0});
        // Anchored at its bottom edge and placed half its height below 35, the full bar is centred
        // there and a shorter one still starts at the same foot.
        jam->bar_->setPosition({35, 35 - jam->barRect_.size.height / 2});
        jam->addChild(jam->bar_);
    }
    jam->label_ = eng::LabelAtlas::create("", "img/mark/s_p_shuzi2.png", 15, 24, '0');
    if (jam->label_) {
        jam->label_->setAnchorPoint({0.5f, 0.5f});
        jam->label_->setPosition({52, 14});
        jam->addChild(jam->label_);
    }
    jam->showHp();
    return jam;
}

// The bar shows the part absorbed, from the bottom up.
void MarkJam::showHp() {
    if (bar_) {
        // With 4 left of 10, 60 percent is absorbed, and 0.624 of that shows about 0.374 of the
        // bar's height.
        float part = float((total_ - hp_) * 100 / total_) * kBarShare / 100;
        eng::Rect shown = barRect_;
        shown.size.height = barRect_.size.height * part;
        // The origin moves by the part cut off, which keeps the lower strip: of rows 0 to 100, a
        // part of 0.3 shows 70 to 100.
        shown.origin.y = barRect_.origin.y + barRect_.size.height - shown.size.height;
        bar_->setTextureRect(shown);
    }
    if (label_) {
        label_->setString(std::to_string(hp_));
        label_->setVisible(hp_ > 0);
    }
}

std::string MarkJam::stateJson() const {
    return "{\"hp\":" + std::to_string(hp_) + ",\"max\":" + std::to_string(total_) +
           ",\"pending\":" + std::to_string(pending_) + "}";
}

void MarkJam::jamShatter() {
    // A refused call leaves pending_ as it is, so the fruits wait for a later call.
    if (pending_ <= 0 || busy() || hp_ <= 0) return;
    updateBoardFlag(getOwner(), true);
    addActionCount();
    absorb();
}

void MarkJam::absorb() {
    --hp_;
    showHp();
    eng::RefPtr<MarkJam> self(this);
    runAction(eng::Sequence::create({
        eng::ScaleTo::create(kSquash, 1.3f, 0.7f),
        eng::ScaleTo::create(kSquash, 1.0f),
        eng::CallFunc::create([self] { self->absorbed(); }),
    }));
}

void MarkJam::absorbed() {
    // The fruit counts as pending until its squash is over, so hasPending stays true while the
    // last one goes in.
    --pending_;
    if (hp_ == 0) {
        burst();
    } else if (pending_ > 0) {
        absorb();
    } else {
        minusActionCount();
        updateBoardFlag(getOwner(), false);
    }
}

void MarkJam::burst() {
    eng::RefPtr<MarkJam> self(this);
    runAction(eng::Sequence::create({shake(), eng::CallFunc::create([self] { self->emptied(); })}));
}

void MarkJam::emptied() {
    // Read before leaveBoard, as the flag, the goal and the callback need the cell afterwards.
    GameObject* cell = getOwner();
    setType(kMarkNone);
    minusActionCount();
    leaveBoard();
    updateBoardFlag(cell, false);
    if (!cell) return;
    cell->clearMarkJam();
    cell->markHitCallback();
}

void MarkJam::updateBoardFlag(GameObject* cell, bool on) {
    GameLayer* board = cell ? cell->getBoard() : nullptr;
    // Switching off only asks again: the flag stays up while another jar on the board has fruits
    // pending.
    if (board) board->attempt.jamBusy = on || board->anyJamPending();
}
