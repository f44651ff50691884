// Board controller: a collected goal's icon flies to its slot, and the slot shows the count.
#include <cmath>
#include <cstdio>

#include "board/FruitSprite.h"
#include "board/GameLayer.h"
#include "engine/actions/Actions.h"
#include "level/ShoujiType.h"
#include "level/pieces/WalnutSprite.h"

namespace {

struct FlyingIcon {
    // The common base type lets fruit pieces, walnuts and plain sprites share the same flight
    // code.
    eng::Node* node;
    float endScale;
};

// Pictures of the goal types 7 to 24 as they fly, with the scale they arrive at; two icons
// show the 70 x 70 corner of a larger picture.
struct IconLook {
    const char* file;
    float endScale;
    bool corner;
};
// Indexed by type minus kBlock, so the order must follow the type numbers: type 9 reads the entry
// at index 2. The walnut's entry is never drawn from, but removing it would shift all the later
// ones.
const IconLook kIcons[] = {
    {"img/mark/block4.png", 1.1f, false},   {nullptr, 0.8f, false},  // walnut: a piece
    {"img/mark/s1.png", 0.9f, true},        {"img/mark/s_p_sj.png", 0.9f, false},
    {"img/mark/s22.png", 0.9f, false},      {"img/mark/s_duye.png", 0.9f, false},
    {"img/rainbow/peach.png", 0.9f, true},  {"img/zelka/line_xiaochu.png", 0.8f, false},
    {"img/mark/jam2.png", 1.1f, false},     {"img/mouse/mouse.png", 1.1f, false},
    {"img/mark/s_bear.png", 0.9f, false},   {"img/zelka/mogu6.png", 1.1f, false},
    {"img/mark/s_ferret.png", 1.1f, false}, {"img/mark/s_cat.png", 1.1f, false},
    {"img/mark/s_whale.png", 1.1f, false},  {"img/mark/s_elephant.png", 1.1f, false},
    {"img/zelka/monster.png", 1.1f, false}, {"img/mark/snake_head.png", 1.1f, false},
};

FlyingIcon makeIcon(int type) {
    // Fruits and walnuts fly as real pieces and leave before the table is read; a fruit type would
    // give a negative index there.
    if (type <= ShoujiType::kFruit6) return {FruitSprite::create(type, 1), 0.9f};
    if (type == ShoujiType::kHetao) return {WalnutSprite::create(1), 0.8f};
    const IconLook& look = kIcons[type - ShoujiType::kBlock];
    eng::Sprite* icon = look.corner ? eng::Sprite::create(look.file, eng::Rect(0, 0, 70, 70))
                                    : eng::Sprite::create(look.file);
    // Icons that arrive enlarged start a little larger still.
    icon->setScale(look.endScale > 1.0f ? 1.2f : 1.0f);
    return {icon, look.endScale};
}

// Flight distances are taken between whole points.
float distance(const eng::Vec2& a, const eng::Vec2& b) {
    // Each coordinate is cut before subtracting: from (10.9, 0) to (13.2, 4.7) gives 3 and 4, so a
    // distance of 5.
    int dx = static_cast<int>(b.x) - static_cast<int>(a.x);
    int dy = static_cast<int>(b.y) - static_cast<int>(a.y);
    return std::sqrt(static_cast<float>(dx * dx + dy * dy));
}

std::string number(int n) {
    // Room for a 32-bit number with its sign and terminator, at most 12 characters.
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    return text;
}

// A slot plate wobbles when its count changes.
eng::FiniteTimeAction* wobble() {
    // The last turn goes to angle 0, so the plate ends upright after 1.1 seconds.
    return eng::Sequence::create({eng::RotateTo::create(0.2f, 5), eng::RotateTo::create(0.4f, -4),
                                  eng::RotateTo::create(0.3f, 3), eng::RotateTo::create(0.2f, 0)});
}

}  // namespace

void GameLayer::doShoujiObject(const eng::Vec2& from, const eng::Vec2& to, int type) {
    eng::Vec2 slot;
    // Tested before DoShoujiTask lowers the count; afterwards the last unit would read 0 and get
    // no icon.
    if (!GetShoujiPosition(type, slot) || GetShoujiShengyuNum(type) < 1) return;
    FlyingIcon icon = makeIcon(type);
    // The goal is lowered at launch, while its label waits for the landing. IsShoujiFinish can
    // therefore turn true with icons still in the air.
    DoShoujiTask(type);
    // Balanced by callBackUpShouji, so each flight must end in that callback or the board stays
    // busy.
    ++attempt.busyCount;
    icon.node->setPosition(from);
    getLayers().effect->addChild(icon.node);
    auto* arrive = eng::CallFuncN::create([this](eng::Node* n) { callBackUpShouji(n); });
    if (type == ShoujiType::kHetao) {
        // Measured from the exit point, where the second leg starts, at 1200 points a second: 600
        // points take 0.5 seconds.
        float t = distance(to, slot) / 1200;
        // The walnut first moves out to the exit point, turning and scaling to 0.9, and then flies
        // to the slot. Its final 0.8 is written here, so changing endScale in makeIcon would not
        // alter this flight.
        icon.node->runAction(eng::Sequence::create(
            {eng::Spawn::create({eng::MoveTo::create(0.2f, to), eng::ScaleTo::create(0.2f, 0.9f),
                                 eng::RotateTo::create(0.2f, 45)}),
             eng::Spawn::create({eng::MoveTo::create(t, slot), eng::ScaleTo::create(t, 0.8f)}),
             arrive}));
        return;
    }
    // Timed from the piece layer's position, not from where the icon starts. Icons bound for one
    // slot thus take equally long from anywhere on the board: 1000 points give 0.5 seconds.
    float t = distance(getLayers().piece->getPosition(), slot) / 2000;
    // The short delay lets the icon rest on the slot before the callback removes it.
    icon.node->runAction(eng::Sequence::create(
        {eng::Spawn::create({eng::MoveTo::create(t, slot), eng::ScaleTo::create(t, icon.endScale)}),
         eng::DelayTime::create(0.08f), arrive}));
}

void GameLayer::callBackUpShouji(eng::Node* icon) {
    if (attempt.busyCount > 0) --attempt.busyCount;
    if (icon) icon->removeFromParent();
    int count = levelInfo ? levelInfo->shoujiCount : 0;
    // Every slot is refreshed on each landing, not just the one the icon flew to.
    for (int i = 0; i < count; ++i) {
        int type = levelInfo->shoujiType[i];
        bool fromCounter = (type >= ShoujiType::kBlock && type <= ShoujiType::kLineXiaochu) ||
                           type == ShoujiType::kBear;
        // These types take the counter as it stands at landing, which may have dropped further
        // since launch. The others keep what DoShoujiTask stored.
        if (fromCounter) attempt.goalLeft[i] = *goalCounter(type);
        if (attempt.goalLeft[i] > 0) {
            hud.setText("AtlasLabel_shouji_" + number(i + 1), number(attempt.goalLeft[i]));
            // Two fruits launched together take goalLeft from 5 to 3 at once: the first landing
            // shows 3 and wobbles, the second finds 3 already shown and leaves the plate still.
            if (attempt.goalLeft[i] != attempt.goalShown[i]) {
                attempt.goalShown[i] = attempt.goalLeft[i];
                if (eng::Node* plate = hud.get("Image_shouji_pai_%d", i + 1)) {
                    plate->runAction(wobble());
                }
            }
        } else {
            // Label and picture names count from 1, so slot 0 uses the names ending in 1.
            if (eng::Node* label = hud.get("AtlasLabel_shouji_%d", i + 1)) label->setVisible(false);
            if (eng::Node* tick = hud.get("Image_shouji_tok_%d", i + 1)) tick->setVisible(true);
        }
    }
}
