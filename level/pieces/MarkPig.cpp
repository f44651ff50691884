// The pig: its hits, death, stun and healing.
#include "level/pieces/MarkPig.h"

#include "board/GameObject.h"
#include "level/pieces/CreatureArmature.h"

namespace {
// Counts hits through a turn and settles them in huiXue, which stuns, heals or does nothing and
// then clears the tally. A stun lasts until the next accepted hit, and blocks healing meanwhile.
constexpr int kStunHits = 3, kStunHp = 3;  // more hits than this in a turn stun a pig above this
constexpr float kRemoval = 0.5f;
}  // namespace

MarkPig* MarkPig::createCard(int hp) {
    auto* pig = createAnchor<MarkPig>(kMarkPig, hp, "yezhu", "img/mark/s_p_jindu_bg.png",
                                      {kRemoval, &GameObject::clearMarkPig});
    if (!pig) return nullptr;
    pig->healing_ = creature::makeArmature("huifu");
    pig->healing_->setPosition({70, 70});
    pig->healing_->setVisible(false);
    pig->addChild(pig->healing_);
    return pig;
}

MarkBigCreature* MarkPig::createOther() {
    return make<MarkPig>(kMarkPig, "");
}

void MarkPig::idle() {
    // The half is rounded down: of 5 points, 3 or more play "zhayan1".
    loop(hp_ > maxHp_ / 2 ? "zhayan1" : "zhayan2");
}

void MarkPig::hit() {
    // Read before takeHit lowers the points: with 3 of 6 left, this hit still plays "baozha1".
    const bool strong = hp_ >= maxHp_ / 2;
    if (!takeHit()) return;
    stunned_ = false;
    playThenRest(strong ? "baozha1" : "baozha2");
}

void MarkPig::huiXue() {
    if (hp_ <= 0) return;
    if (hits_ > 0) {
        // Four hits with 4 points left stun; with 3 left they do not.
        if (hits_ > kStunHits && hp_ > kStunHp) {
            stunned_ = true;
            loop("touyun");
        }
    } else if (!stunned_ && hp_ < maxHp_) {
        ++hp_;
        updateBar();
        healing_->setVisible(true);
        creature::playOnce(healing_, "huifu", [this] { healing_->setVisible(false); });
        // The regained point may cross the half, so the loop is chosen anew.
        idle();
    }
    hits_ = 0;
}

std::string MarkPig::ownStateJson() const {
    return std::string(",\"stunned\":") + (stunned_ ? "true" : "false");
}
