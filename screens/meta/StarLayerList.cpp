// Star rewards: the chapter list, its decorations, scrolling to the current chapter and taps.
#include <algorithm>
#include <cstdio>

#include "board/FruitSprite.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "level/pieces/FruitMoveStore.h"
#include "level/pieces/MarkSprite.h"
#include "screens/meta/StarLayer.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

using namespace eng;

namespace {
// Builds the chapter list and handles its taps. addRows makes a row for each chapter, with
// decoration, level range, stars and lock, and sums total_ on the way, which the reward panel
// depends on. jumpList later scrolls to the chapter of the saved level, and touchEvent1 tells a
// tap from a drag, asks onClick for the chapter and passes its first level to jump_. Rows stand at
// kRowStep times the chapter, counted from the bottom, and drawing, scrolling and hit test all
// rely on that.
constexpr int kLevels = 300;
constexpr float kDragLimit = 10;
const Vec2 kDecorationAt{70, 50};

// A skeletal decoration looping one movement.
Node* looping(const std::string& file, const std::string& name, const std::string& movement,
              float scale = 1) {
    // The file is registered first, because the armature is then created by name from the
    // registered data.
    ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
    Armature* a = Armature::create(name);
    // A movement missing from the data is not played, and the decoration stands still.
    if (a->getArmatureData() && a->getArmatureData()->movement(movement))
        a->getAnimation()->play(movement, 1);
    a->setScale(scale);
    return a;
}

// Returns null when the sprite can't be created; addRows then leaves the row without a decoration.
Node* picture(const char* file, float rotation = 0) {
    Sprite* s = Sprite::create(file);
    if (s) s->setRotation(rotation);
    return s;
}

// Searches inside one row, since every row is loaded from the same layout and repeats its names.
// Gives null when the widget is absent or of another type.
template <typename T>
T* named(ui::Widget* row, const char* name) {
    return dynamic_cast<T*>(ui::seekWidgetByName(row, name));
}
}  // namespace

const LayoutUse& StarLayer::rowUse() {
    static const LayoutUse use{
        "publish/element_level_ui.json",
        {"AtlasLabel_level", "Image_14", "Image_lock", "AtlasLabel_star", "ProgressBar_star"}};
    return use;
}

ui::ScrollView* StarLayer::list() {
    return dynamic_cast<ui::ScrollView*>(widget("ScrollView_8"));
}

// Chapters with a positive entry in kCards get a card, so chapter 4 shows card 12; -1 sends the
// chapter on to the switch, as with chapter 3. The range check keeps the index inside the twelve
// entries, and a number outside 0 to 19 gives null.
Node* StarLayer::getNode(int chapter) {
    static const int kCards[] = {-1, 3, 7, -1, 12, 13, -1, 18, -1, -1, -1, 5};
    if (chapter >= 1 && chapter <= 11 && kCards[chapter] > 0)
        return MarkSprite::createCard(kCards[chapter]);
    switch (chapter) {
        case 0:
            return picture("img/mark/block_zhanshi.png");
        case 3:
            return FruitSprite::create(3, 7);
        case 6:
            return looping("img/armature/pgshu.ExportJson", "pgshu", "yao4");
        case 8:
            return looping("img/armature/maoqiu2.ExportJson", "maoqiu2", "mao");
        case 9:
            return FruitMoveStore::create(10);
        case 10:
            return looping("img/armature/chozi.ExportJson", "chozi", "pinshi");
        case 12:
            return looping("img/armature/yezhu.ExportJson", "yezhu", "zhayan1", 0.5f);
        case 13:
            return picture("img/mark/jam2.png");
        case 14:
            return picture("img/mark/vine_bottom.png", 180);
        case 15:
            return looping("img/mouse/dishu.ExportJson", "dishu", "zhayan");
        case 16:
            return picture("img/trans/right.png");
        case 17:
            return looping("img/armature/bears.ExportJson", "bears", "zhayan", 0.5f);
        case 18:
            return looping("img/armature/mushroom.ExportJson", "mushroom", "pinshi");
        case 19:
            return picture("img/mark/s_elephant.png");
        default:
            return nullptr;
    }
}

// Meant to run once for each dialog: it adds rows without removing old ones. If a row fails to
// load it stops there, and total_ holds only the chapters before it.
void StarLayer::addRows() {
    ui::ScrollView* rows = list();
    if (!rows) return;
    rows->setInnerContainerSize(Size(kRowWidth, kChapters * kRowStep));
    rows->setTouchEnabled(true);
    rows->addTouchEventListener(
        [this](ui::Widget* w, ui::TouchEventType type) { touchEvent1(w, type); });
    const int unlocked = TUserDefault::GetInstance()->getIntegerForKey(prefs::kLevel);
    GameDao* dao = GameDao::GetInstance();
    total_ = 0;
    for (int c = 0; c < kChapters; ++c) {
        ui::Widget* row = ui::LayoutReader::widgetFromJsonFile(rowUse().file);
        if (!row) return;
        row->setPosition(Vec2(0, kRowStep * float(c)));
        rows->addChild(row);
        if (Node* decoration = getNode(c)) {
            decoration->setPosition(kDecorationAt);
            row->addChild(decoration);
        }
        // Chapter 0 covers levels 1 to 15 and chapter 19 covers 286 to 300, each with at most 45
        // stars.
        const int first = kChapterLevels * c + 1,
                  last = std::min(first + kChapterLevels - 1, kLevels);
        const int most = 3 * (last - first + 1);
        int stars = 0;
        // Clamping keeps a stored value outside 0 to 3 from distorting the chapter's count and the
        // total that rewards are paid on.
        for (int level = first; level <= last; ++level)
            stars += std::clamp(dao->getJustStar(level), 0, 3);
        total_ += stars;
        char text[32];
        std::snprintf(text, sizeof text, "%d/%d", first, last);
        if (auto* label = named<ui::LabelAtlas>(row, "AtlasLabel_level"))
            label->setStringValue(text);
        std::snprintf(text, sizeof text, "%d/%d", stars, most);
        if (auto* label = named<ui::LabelAtlas>(row, "AtlasLabel_star"))
            label->setStringValue(text);
        // The division is in whole numbers and drops the remainder: 31 of 45 stars give 68
        // percent.
        if (auto* bar = named<ui::LoadingBar>(row, "ProgressBar_star"))
            bar->setPercent(float(stars * 100 / most));
        // A chapter opens with its first level, so chapter 1 stays locked until the saved level
        // reaches 16.
        if (ui::Widget* open = ui::seekWidgetByName(row, "Image_14"))
            open->setVisible(unlocked >= first);
        if (ui::Widget* lock = ui::seekWidgetByName(row, "Image_lock"))
            lock->setVisible(unlocked < first);
    }
}

// The chapter of the highest unlocked level comes into view.
void StarLayer::jumpList(float) {
    unscheduleAllSelectors();
    ui::ScrollView* rows = list();
    if (!rows) return;
    // Levels count from 1, hence the subtraction: level 15 still gives chapter 0 and level 16
    // gives chapter 1.
    const int r =
        (TUserDefault::GetInstance()->getIntegerForKey(prefs::kLevel) - 1) / kChapterLevels;
    Node* inner = rows->getInnerContainer();
    // Moves the chapter's row to height 200 in the list: chapter 7 lies at 700, so the container
    // goes to -500. The limits hold chapters 0 to 2 at 0 and chapters from 17 up at -1500.
    inner->setPositionY(std::clamp(200.0f - kRowStep * float(r), -1500.0f, 0.0f));
}

int StarLayer::onClick(float x, float y) {
    ui::ScrollView* rows = list();
    if (!rows) return -1;
    // Converting into the inner container's space takes the scroll offset into account.
    const Vec2 at = rows->getInnerContainer()->convertToNodeSpace(Vec2(x, y));
    for (int c = 0; c < kChapters; ++c) {
        const float rowY = kRowStep * float(c);
        // Rows are 90 high at a step of 100, so the gap between them belongs to no chapter: y 150
        // hits chapter 1, y 195 hits none.
        if (at.x >= 0 && at.x <= kRowWidth && at.y >= rowY && at.y <= rowY + kRowHeight) return c;
    }
    return -1;
}

void StarLayer::touchEvent1(ui::Widget* w, ui::TouchEventType type) {
    if (type == ui::TouchEventType::BEGAN) {
        dragged_ = false;
    } else if (type == ui::TouchEventType::MOVED) {
        // Once set, dragged_ stays set until the next touch begins, so a drag that returns to its
        // start is still no tap. A move of exactly 10 does not count as a drag.
        const Vec2 d = w->getTouchMovePos() - w->getTouchStartPos();
        if (std::abs(d.x) > kDragLimit || std::abs(d.y) > kDragLimit) dragged_ = true;
    } else if (type == ui::TouchEventType::ENDED && !dragged_) {
        const int c = onClick(w->getTouchEndPos().x, w->getTouchEndPos().y);
        if (c < 0) return;
        log("click %d", c);
        // Chapter 3 passes level 46. The callback belongs to this dialog, so it is called before
        // close().
        if (jump_) jump_(kChapterLevels * c + 1);
        close();
    }
}
