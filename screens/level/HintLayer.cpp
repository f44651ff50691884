// Prop help: the rows, their demonstrations and the taps on the list.
#include "screens/level/HintLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"

namespace {
// Fills a scroll view with rows, each made of a picture, an animation held on its first frame and
// a play button. Touches on the scroll view go to touchEvent1, which tells a tap from a drag and
// passes the starting point to onClick; that finds the row by its own box test, resets the rows
// and plays the one hit. The methods share rows_ and rowCount_, where only slots below rowCount_
// count as present. selectKaishiItem runs after init and replaces the full list with the shorter
// one.
constexpr const char* kArmature = "yindaodh";
constexpr const char* kPlayLook = "img/hint/btn_play.png";
// Each height is the number of rows times kRowHeight, 7 * 242 = 1694 and 3 * 242 = 726, so a
// change to either has to be repeated here.
constexpr float kFullHeight = 1694, kPreLevelHeight = 726;

struct Content {
    const char* movement;
    const char* picture;
};
// Bottom to top.
constexpr Content kFullRows[] = {
    {"hammer", "img/hint/hammer.png"},
    {"magic", "img/hint/magic.png"},
    {"fresh", "img/hint/fresh.png"},
    {"super_magic", "img/hint/super_magic.png"},
    {"swap", "img/hint/swap.png"},
    {"add_step5", "img/hint/add_step5.png"},
    {"add_time15", "img/hint/add_time15.png"},
};
constexpr Content kPreLevelRows[] = {
    {"ls_magic", "img/hint/ls_magic.png"},
    {"fresh", "img/hint/ls_fresh.png"},
    {"ls_add_step3", "img/hint/ls_add_step3.png"},
};

// Stopped on its first frame: played, then stopped at once.
void rewind(eng::Armature* animation, const std::string& movement) {
    if (!animation) return;
    animation->getAnimation()->play(movement);
    animation->getAnimation()->stop();
}
}  // namespace

const std::vector<std::string>& HintLayer::widgetNames() {
    static const std::vector<std::string> names = {"Button_close", "Image_item1", "Image_item2",
                                                   "ScrollView_6"};
    return names;
}

const std::vector<std::string>& HintLayer::rowWidgetNames() {
    static const std::vector<std::string> names = {"Image_hint", "Image_b"};
    return names;
}

HintLayer* HintLayer::create() {
    return eng::createNode<HintLayer>();
}

bool HintLayer::init() {
    if (!initWithLayout(kLayoutFile)) return false;
    onTouchEnd(
        "Button_close", [this] { BackFunc(); }, true);
    show("Image_item1", true);
    show("Image_item2", false);
    scroll_ = find<eng::ui::ScrollView>("ScrollView_6");
    // The dialog still opens without its list: rowCount_ stays 0, and selectKaishiItem and onClick
    // test scroll_ themselves.
    if (!scroll_) return true;
    scroll_->addTouchEventListener([this](eng::ui::Widget* sender, eng::ui::TouchEventType type) {
        touchEvent1(sender, static_cast<int>(type));
    });
    scroll_->setInnerContainerSize(eng::Size(kInnerWidth, kFullHeight));
    // Has to come before the rows are built, because buildRow creates its armatures by name from
    // this data.
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(kAnimationFile);
    for (int i = 0; i < kMaxRows; ++i)
        buildRow(i, kFullRows[i].movement, kFullRows[i].picture, i * kRowHeight, kPlayLook);
    rowCount_ = kMaxRows;
    return true;
}

// Fills slot i of rows_ and adds the row to the scroll view at height y. The caller must have set
// scroll_ and must keep i below kMaxRows, as neither is checked here; rowCount_ is also left to
// the caller.
void HintLayer::buildRow(int i, const char* movement, const char* picture, float y,
                         const char* disabledLook) {
    Row& row = rows_[static_cast<size_t>(i)];
    row.layout = eng::ui::LayoutReader::widgetFromJsonFile(kRowFile);
    row.movement = movement;
    // A row file that fails to load leaves play and animation null in this slot; onClick, resetRow
    // and playingRow each skip such a row.
    if (!row.layout) return;
    if (auto* image = eng::ui::seekWidgetByName<eng::ui::ImageView>(row.layout, "Image_hint"))
        image->loadTexture(picture);
    eng::Vec2 at;
    if (eng::ui::Widget* place = eng::ui::seekWidgetByName(row.layout, "Image_b"))
        at = place->getPosition();
    auto* holder = eng::Node::create();
    holder->setPosition(at);
    row.animation = eng::Armature::create(kArmature);
    holder->addChild(row.animation);
    rewind(row.animation, row.movement);
    row.layout->addChild(holder);
    row.play = eng::ui::Button::create(kPlayLook, kPlayLook, disabledLook);
    row.play->setPosition(at);
    // The button shares the animation's point and is added after it, so it is drawn on top.
    row.layout->addChild(row.play);
    row.layout->setPosition(0, y);
    scroll_->addChild(row.layout);
}

// Each slot is emptied along with its nodes, so no pointer to a removed widget stays behind for
// onClick or playingRow to follow.
void HintLayer::clearRows() {
    for (Row& row : rows_) {
        if (row.layout) row.layout->removeFromParent();
        row = Row();
    }
    rowCount_ = 0;
}

void HintLayer::selectKaishiItem() {
    show("Image_item2", true);
    show("Image_item1", false);
    if (!scroll_) return;
    scroll_->setInnerContainerSize(eng::Size(kInnerWidth, kPreLevelHeight));
    clearRows();
    // A view taller than the three rows keeps them at its top.
    float base = std::max(0.0f, scroll_->getContentSize().height - kPreLevelHeight);
    // In a view 900 high, base is 900 - 726 = 174, so the rows stand at 174, 416 and 658 and the
    // top one ends at 900. In a view of 726 or less, base is 0 and the list scrolls as usual.
    for (int i = 0; i < kPreLevelRows; ++i) {
        // The leading :: selects the table at the top of the file; inside the class the plain name
        // means the row count 3.
        buildRow(i, ::kPreLevelRows[i].movement, ::kPreLevelRows[i].picture, base + i * kRowHeight,
                 "");
    }
    rowCount_ = kPreLevelRows;
}

void HintLayer::BackFunc() {
    closeContainer();
}

void HintLayer::touchEvent1(eng::ui::Widget* sender, int type) {
    switch (static_cast<eng::ui::TouchEventType>(type)) {
        case eng::ui::TouchEventType::BEGAN:
            touchStart_ = sender->getTouchStartPos();
            moved_ = false;
            break;
        case eng::ui::TouchEventType::MOVED: {
            eng::Vec2 now = sender->getTouchMovePos();
            // More than 10 points on either axis makes a drag; exactly 10 is still a tap. moved_
            // stays set until the next BEGAN, so a finger that returns to its starting point does
            // not click.
            if (std::fabs(now.x - touchStart_.x) > kDragLimit ||
                std::fabs(now.y - touchStart_.y) > kDragLimit)
                moved_ = true;
            break;
        }
        case eng::ui::TouchEventType::ENDED:
            if (moved_) break;
            eng::log("on touch %f %f", touchStart_.x, touchStart_.y);
            onClick(touchStart_.x, touchStart_.y);
            break;
        default:
            break;
    }
}

// Button boxes in whole points; the vertical test follows the inner container, so a scrolled
// list still hits the right row.
void HintLayer::onClick(float x, float y) {
    if (!scroll_) return;
    float innerY = scroll_->getInnerContainer()->getPositionY();
    int hit = -1;
    for (int i = 0; i < rowCount_ && hit < 0; ++i) {
        const Row& row = rows_[static_cast<size_t>(i)];
        if (!row.play) continue;
        int w = static_cast<int>(row.play->getContentSize().width);
        int h = static_cast<int>(row.play->getContentSize().height);
        // The button's position is its centre, so half its size is taken off to reach the left
        // edge, in whole points. With the scroll view at 20, the row at 0, the button at 500 and w
        // = 75, left is 520 - 37 = 483 and x hits between 483 and 558, both edges excluded.
        float left =
            scroll_->getPositionX() + row.layout->getPositionX() + row.play->getPositionX() - w / 2;
        // innerY shifts the rows as the list scrolls: at -794 the fifth row, placed at 4 * 242 =
        // 968, counts as standing at 174.
        float bottom = innerY + scroll_->getPositionY() + row.layout->getPositionY() +
                       row.play->getPositionY() - h / 2;
        if (x > left && x < left + w && y > bottom && y < bottom + h) hit = i;
    }
    if (hit < 0) return;
    eng::log("click %d", hit);
    // Resetting the rows before the hit one starts is what keeps a single demonstration running,
    // and it gives the previously played row its button back.
    for (int i = 0; i < rowCount_; ++i) resetRow(rows_[static_cast<size_t>(i)]);
    Row& row = rows_[static_cast<size_t>(hit)];
    if (row.animation) row.animation->getAnimation()->play(row.movement);
    // Must follow the loop above, since resetRow enables the buttons again.
    row.play->setEnabled(false);
}

void HintLayer::resetRow(Row& row) {
    if (row.play) {
        row.play->setTouchEnabled(true);
        row.play->setEnabled(true);
    }
    rewind(row.animation, row.movement);
}

// Asks the armatures instead of keeping an index, so the result returns to -1 as soon as none of
// them reports playing.
int HintLayer::playingRow() const {
    for (int i = 0; i < rowCount_; ++i) {
        const Row& row = rows_[static_cast<size_t>(i)];
        if (row.animation && row.animation->getAnimation()->isPlaying()) return i;
    }
    return -1;
}
