// Board controller: the prop bar, its buttons and the arming of the four props that wait for a
// touched cell.
#include <cstdio>

#include "app/base/GameGlobals.h"
#include "board/BoardShop.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {

// These numbers index kSlots, the handler table in watchPropButtons and props.countShown, so a new
// or moved prop has to change in all of them together.
constexpr int kHammer = 0, kMagic = 1, kAddStep = 2, kSuperMagic = 3, kAddTime = 4, kFresh = 5,
              kSwap = 6;
// Tags let the glow's turn and the pointer's bob be stopped by themselves, without touching other
// actions on the same widget.
constexpr int kTurnTag = 7201, kBobTag = 7202;

struct PropSlot {
    const char* button;
    const char* twin;     // shown while armed; null for the props that act at once
    const char* pointer;  // the prop's picture above its button
    int key;
    int product;  // bought when none is held
    // A pointer to the flag in attempt that says the prop is armed. Null marks a prop that acts at
    // once; selectButton tests for it, while armProp and disarmProp use it unchecked.
    bool Attempt::*mode;
};

// Rows stand in the order of the slot numbers above, since a row is found by its index alone.
const PropSlot kSlots[GameLayer::kPropCount] = {
    {"Button_hammer", "Button_hammer2", "Image_hammer", prefs::kHammer, 201, &Attempt::hammerMode},
    {"Button_magic", "Button_magic2", "Image_magic", prefs::kMagicbar, 202, &Attempt::magicMode},
    {"Button_five_step", nullptr, "Image_five_step", prefs::kAddstep, 203, nullptr},
    {"Button_super_magic", "Button_super_magic2", "Image_super_magic", prefs::kSupermagic, 204,
     &Attempt::superMagicMode},
    {"Button_fifteen_second", nullptr, "Image_fifteen_second", prefs::kAddtime, 205, nullptr},
    {"Button_fresh", nullptr, "Image_fresh", prefs::kFlush, 206, nullptr},
    {"Button_swap", "Button_swap2", "Image_swap", prefs::kToolSwap, 209, &Attempt::swapMode},
};

// Widget names count from 1 and slots from 0: slot 3 with "Image_li%d" gives "Image_li4". A name
// longer than 39 characters would be cut short.
std::string slotName(const char* format, int prop) {
    char name[40];
    std::snprintf(name, sizeof name, format, prop + 1);
    return name;
}

// Visibility and touch go together, so a button and its twin never both answer when one is shown
// and the other hidden. A null name is accepted because props without a twin pass one.
void showButton(const HudWidgets& hud, const char* name, bool on) {
    if (!name) return;
    if (eng::ui::Widget* w = hud.get(name)) {
        w->setVisible(on);
        w->setEnabled(on);
    }
}

int stock(int key) {
    return TUserDefault::GetInstance()->getIntegerForKey(key);
}

}  // namespace

void GameLayer::watchPropButtons() {
    using Handler = void (GameLayer::*)();
    // Same order as kSlots: the handler at index n is hung on the button and twin of row n.
    const Handler handlers[kPropCount] = {
        &GameLayer::BuyCButtonHammer,  &GameLayer::BuyCButtonMagic,
        &GameLayer::BuyCButtonAddStep, &GameLayer::BuyCButtonSuperMagic,
        &GameLayer::BuyCButtonAddTime, &GameLayer::BuyCButtonFresh,
        &GameLayer::BuyCButtonDuidiao};
    for (int prop = 0; prop < kPropCount; ++prop) {
        Handler handler = handlers[prop];
        auto listener = [this, handler](eng::ui::Widget*, eng::ui::TouchEventType type) {
            // initFinish is read at the moment of the touch, not when the listener is added, so
            // the bar can be wired before the board is ready.
            if (type == eng::ui::TouchEventType::ENDED && attempt.initFinish) (this->*handler)();
        };
        // The twins answer as their buttons do, so pressing an armed prop again disarms it.
        for (const char* name : {kSlots[prop].button, kSlots[prop].twin}) {
            if (eng::ui::Widget* w = name ? hud.get(name) : nullptr)
                w->addTouchEventListener(listener);
        }
        showButton(hud, kSlots[prop].twin, false);
    }
}

// Once the level is decided the bar stays on screen through the bonus, but a prop used then
// would be spent for nothing (or, for add moves, make the bonus count below zero).
bool GameLayer::propsLive() const {
    return !attempt.levelOver && !attempt.resultShown;
}

// The number shown on the bar. Free shuffles are added to the stored ones: 2 stored and 1 free
// show as 3.
int GameLayer::propCount(int prop) const {
    int n = stock(kSlots[prop].key);
    return prop == kFresh ? n + props.freeShuffles : n;
}

void GameLayer::FlushToolBar() {
    for (int prop = 0; prop < kPropCount; ++prop) {
        int n = propCount(prop);
        // Widgets are touched only when a count differs from the one last shown, which keeps
        // repeated calls cheap. Code that changes these widgets elsewhere must also upset
        // countShown, or the change stays.
        if (n == props.countShown[prop]) continue;
        props.countShown[prop] = n;
        hud.setVisible(slotName("Image_n%d", prop), n < 1);
        hud.setVisible(slotName("Image_y%d", prop), n >= 1);
        if (n >= 1) hud.setText(slotName("AtlasLabel_num%d", prop), std::to_string(n));
    }
    // Add moves and add time trade places: a level with a time of at least 1 shows only the
    // latter. This must stay last, because the early return below ends the whole method.
    int timed = record.time >= 1 ? 1 : 0;
    if (timed == props.timedShown) return;
    props.timedShown = timed;
    hud.setVisible("Image_five_step", !timed);
    showButton(hud, "Button_five_step", !timed);
    hud.setVisible("Image_fifteen_second", timed);
    showButton(hud, "Button_fifteen_second", timed);
}

// Keeps at most one prop armed. Pressing magic while the hammer is armed arms magic, then the loop
// disarms hammer, super magic and swap. A slot out of range is ignored, and switching off a prop
// that acts at once does nothing.
void GameLayer::selectButton(int prop, bool on) {
    if (prop < 0 || prop >= kPropCount) return;
    if (!kSlots[prop].mode) {
        // The props that act at once only disarm the others.
        if (on) {
            for (int other : {kHammer, kMagic, kSuperMagic, kSwap}) disarmProp(other);
        }
        return;
    }
    if (!on) {
        disarmProp(prop);
        return;
    }
    armProp(prop);
    for (int other : {kHammer, kMagic, kSuperMagic, kSwap}) {
        if (other != prop) disarmProp(other);
    }
}

// Needs a slot with a mode flag. It leaves the other props alone, so selectButton has to disarm
// them.
void GameLayer::armProp(int prop) {
    const PropSlot& slot = kSlots[prop];
    showButton(hud, slot.button, false);
    showButton(hud, slot.twin, true);
    if (eng::ui::Widget* glow = hud.get(slotName("Image_li%d", prop))) {
        glow->setVisible(true);
        // Stopping the old turn first keeps a second arming from stacking two rotations.
        glow->stopActionByTag(kTurnTag);
        // 36000 degrees in 80 seconds is about 450 degrees a second. The turn is not repeated, so
        // the glow stands still if the prop stays armed longer.
        eng::Action* turn = eng::RotateTo::create(80.0f, 36000.0f);
        turn->setTag(kTurnTag);
        glow->runAction(turn);
    }
    if (eng::ui::Widget* pointer = hud.get(slot.pointer)) {
        // The bob is built from the stored home position, not the current one, which may be
        // halfway through an earlier bob and would shift the pointer a little each time.
        eng::Vec2 rest = hud.homeOf(slot.pointer);
        pointer->stopActionByTag(kBobTag);
        pointer->setPosition(rest);
        eng::Action* bob = eng::RepeatForever::create(eng::Sequence::create(
            {eng::MoveTo::create(0.6f, rest + eng::Vec2(0, 8)), eng::MoveTo::create(0.6f, rest)}));
        bob->setTag(kBobTag);
        pointer->runAction(bob);
    }
    if (eng::ui::Widget* picture = hud.get(slotName("Image_prop%d", prop)))
        picture->runAction(eng::ScaleTo::create(0.2f, 0.8f));
    attempt.*slot.mode = true;
    if (prop == kSwap) {
        // Arming swap starts at the first of its two selection pictures; disarmProp hides both.
        hud.setVisible("Image_swap_select_fruit1", true);
        hud.setVisible("Image_swap_select_fruit2", false);
    }
}

// Also run on a prop that is not armed (a reset, another prop armed): it puts the bar back in
// its resting state.
void GameLayer::disarmProp(int prop) {
    const PropSlot& slot = kSlots[prop];
    if (prop == kSwap) {
        hud.setVisible("Image_swap_select_fruit1", false);
        hud.setVisible("Image_swap_select_fruit2", false);
    }
    // Read before the flag is cleared: only a picture that armProp shrank to 0.8 needs to grow
    // back, so disarming an idle prop starts no scaling.
    bool wasArmed = attempt.*slot.mode;
    attempt.*slot.mode = false;
    showButton(hud, slot.twin, false);
    showButton(hud, slot.button, true);
    if (eng::ui::Widget* glow = hud.get(slotName("Image_li%d", prop))) {
        glow->setVisible(false);
        glow->stopActionByTag(kTurnTag);
    }
    if (eng::ui::Widget* pointer = hud.get(slot.pointer)) {
        // The pointer goes home only if it was bobbing; otherwise its position is left as it is.
        if (pointer->getActionByTag(kBobTag)) {
            pointer->stopActionByTag(kBobTag);
            pointer->setPosition(hud.homeOf(slot.pointer));
        }
    }
    if (wasArmed) {
        if (eng::ui::Widget* picture = hud.get(slotName("Image_prop%d", prop)))
            picture->runAction(eng::ScaleTo::create(0.2f, 1.0f));
    }
}

// The shop is an optional callback. With none set, the request is only logged and nothing is
// bought.
void GameLayer::checkPayWay(int product) {
    if (BoardShop::get().checkPayWay) {
        BoardShop::get().checkPayWay(*this, product);
    } else {
        eng::log("no shop: product %d is not bought", product);
    }
}

// Takes one from the stored count without checking it, so callers first make sure it is above
// zero. The bar shows the new number at the next FlushToolBar.
void GameLayer::usePropStock(int prop) {
    TUserDefault* store = TUserDefault::GetInstance();
    store->setIntegerForKey(kSlots[prop].key, store->getIntegerForKey(kSlots[prop].key) - 1);
}

// The press only arms or disarms; nothing is taken from the stock here. With an empty stock it
// leads to the shop and the mode stays unchanged.
void GameLayer::BuyCButtonHammer() {
    if (!propsLive()) return;
    playButtonSound();
    if (stock(prefs::kHammer) <= 0) return checkPayWay(kSlots[kHammer].product);
    selectButton(kHammer, !attempt.hammerMode);
}

void GameLayer::BuyCButtonMagic() {
    if (!propsLive()) return;
    playButtonSound();
    if (stock(prefs::kMagicbar) <= 0) return checkPayWay(kSlots[kMagic].product);
    selectButton(kMagic, !attempt.magicMode);
}

void GameLayer::BuyCButtonSuperMagic() {
    if (!propsLive()) return;
    playButtonSound();
    if (stock(prefs::kSupermagic) <= 0) return checkPayWay(kSlots[kSuperMagic].product);
    selectButton(kSuperMagic, !attempt.superMagicMode);
}

void GameLayer::BuyCButtonDuidiao() {
    if (!propsLive()) return;
    playButtonSound();
    if (stock(prefs::kToolSwap) <= 0) return checkPayWay(kSlots[kSwap].product);
    // Disarming returns before the selection is touched; only arming drops it.
    if (attempt.swapMode) return selectButton(kSwap, false);
    if (selection.hasSelection) {
        // The cell may be gone, so its mark is cleared only if it exists, while the flag is reset
        // either way. Swap thus starts with no cell selected.
        if (GameObject* cell = getObject(selection.selRow, selection.selCol)) cell->clearSelect();
        selection.hasSelection = false;
    }
    selectButton(kSwap, true);
}

void GameLayer::BuyCButtonAddStep() {
    if (!propsLive()) return;
    // Comes before the stock check, so even a press that leads to the shop disarms whatever was
    // armed.
    selectButton(kAddStep, true);
    playButtonSound();
    if (stock(prefs::kAddstep) <= 0) return checkPayWay(kSlots[kAddStep].product);
    // A level without a move limit leaves here, before the stock is charged. Otherwise 3 moves
    // left become 8.
    if (record.moves <= 0) return;
    usePropStock(kAddStep);
    attempt.movesLeft += 5;
    upBushu(attempt.movesLeft);
    ++levelEnd.log.addstep;
}

void GameLayer::BuyCButtonAddTime() {
    if (!propsLive()) return;
    selectButton(kAddTime, true);
    playButtonSound();
    if (stock(prefs::kAddtime) <= 0) return checkPayWay(kSlots[kAddTime].product);
    // As with add moves, a level without a clock costs the player nothing.
    if (record.time <= 0) return;
    usePropStock(kAddTime);
    attempt.timeLeft += 15;
    ++levelEnd.log.addtime;
}

void GameLayer::BuyCButtonFresh() {
    if (!propsLive()) return;
    selectButton(kFresh, true);
    playButtonSound();
    // A shuffle needs a board at rest with no rearranging under way; both the free and the stored
    // shuffle depend on it.
    bool canShuffle = !attempt.rearranging && isIdle();
    if (props.freeShuffles > 0 && canShuffle) {
        // The free shuffle goes first and is not the player's stock: the log does not count it.
        --props.freeShuffles;
        doRandomPaixu();
        if (props.freeShuffles == 0) hud.setVisible("Image_game_ui_tool_linshi", false);
        return;
    }
    if (stock(prefs::kFlush) < 1) return checkPayWay(kSlots[kFresh].product);
    // Stands before usePropStock so that a press on a busy board does not spend a shuffle.
    if (!canShuffle) return;
    usePropStock(kFresh);
    doRandomPaixu();
    ++levelEnd.log.fresh;
}
