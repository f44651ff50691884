// Monster piece: its armature by colour, its resting and jumping movements.
#include "level/pieces/FruitMonster.h"

#include "engine/actions/Actions.h"
#include "level/pieces/CreatureArmature.h"
#include "level/pieces/CreatureLooks.h"

namespace {
// Builds the coloured monster and switches its one armature between a looping rest, "pingshi", and
// a single "tiao". create() starts the rest; playMonsterJump() moves the piece and starts "tiao"
// shortly after, whose completion returns to the rest.
constexpr float kTiaoDelay = 0.05f;
}

const char* FruitMonster::armatureName(int colour) {
    static const char* const names[] = {"cai_xiong_cheng", "cai_xiong_lu", "cai_xiong_huang",
                                        "cai_xiong_lan", "cai_xiong_zi"};
    // Colours run from 1 to 5, so 3 reads names[2], "cai_xiong_huang"; 0, 6 or any other value
    // takes the first name instead of reading outside the table.
    return colour >= 1 && colour <= 5 ? names[colour - 1] : names[0];
}

FruitMonster* FruitMonster::create(int colour, int kind) {
    auto* m = make<FruitMonster>(kind, "");
    if (!m) return nullptr;
    m->setColorValue(colour);
    m->mainPicture(creature::kNullMark);
    m->armature_ = creature::makeArmature(armatureName(colour));
    m->addCentred(m->armature_, 1);
    m->playPingshi();
    return m;
}

void FruitMonster::playMonsterJump(const eng::Vec2& from, const eng::Vec2& to) {
    setPosition(from);
    runAction(eng::MoveTo::create(kJumpTime, to));
    // Runs beside the move, not after it: "tiao" starts 0.05 s into the 0.15 s flight.
    runAction(eng::Sequence::create({
        eng::DelayTime::create(kTiaoDelay),
        eng::CallFunc::create([this] { playTiao(); }),
    }));
}

void FruitMonster::playTiao() {
    creature::playOnce(armature_, "tiao", [this] { playPingshi(); });
}

void FruitMonster::playPingshi() {
    creature::playLoop(armature_, "pingshi");
}
