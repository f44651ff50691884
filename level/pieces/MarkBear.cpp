// The bear: its hits, anger, throws and death.
#include "level/pieces/MarkBear.h"

#include "board/GameObject.h"

namespace {
// Decides each turn which box the bear throws, from the hits since the last turn, the calm turns
// in a row and its anger. throwBoxAttack() clears hits_ at its end, so it should run once a turn,
// after that turn's hits.
constexpr int kCalmTurnsBeforeThrow = 2;  // a bear left alone throws on the third turn
constexpr float kRemoval = 0.8f;
}  // namespace

MarkBear* MarkBear::createCard(int hp) {
    return createAnchor<MarkBear>(kMarkBear, hp, "bears", "img/mark/s_p_jindu_bg2.png",
                                  {kRemoval, &GameObject::clearMarkBear});
}

MarkBigCreature* MarkBear::createOther() {
    return make<MarkBear>(kMarkBear, "");
}

void MarkBear::idle() {
    if (!weak()) {
        loop("zhayan");
        return;
    }
    setBarPicture("img/mark/s_p_jindu2.png");
    loop("fennu");
}

void MarkBear::hit() {
    if (takeHit()) playThenRest("hit");
}

void MarkBear::throwBoxAttack() {
    if (hp_ <= 0) return;
    if (weak()) {
        playThenRest("angry");
        // Set before the choices below, so the first weak turn already throws level 2 in place of
        // level 1.
        angry_ = true;
    }
    if (hits_ > 0) {
        calm_ = 0;
        // An unhit bear counts calm_ 1, 2, 3 and throws at 3, as 3 > 2; throwBox(1) then resets it
        // to 0.
        if (!angry_) throwBox(1);
    } else if (++calm_ > kCalmTurnsBeforeThrow && !angry_) {
        throwBox(1);
    }
    if (angry_) throwBox(2);
    hits_ = 0;
}

void MarkBear::throwBox(int level) {
    if (level == 1) calm_ = 0;
    playThenRest("throw");
    if (GameObject* cell = getOwner()) cell->PlayMarkBearAttack(level);
}

std::string MarkBear::ownStateJson() const {
    return ",\"calm\":" + std::to_string(calm_) + ",\"angry\":" + (angry_ ? "true" : "false");
}
