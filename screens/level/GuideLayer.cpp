// The tutorial overlay: set-up, steps, the darkening, the finger and the guided touches.
#include "screens/level/GuideLayer.h"

#include <cmath>
#include <cstdlib>

#include "app/base/GameGlobals.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Animation.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TouchGroup.h"
#include "store/GameDao.h"

namespace {
// Half the side of a hole, so drawRect cuts a 70 by 70 square around a cell's centre.
constexpr float kHalfCell = 35;
constexpr float kFadeSeconds = 0.3f;
// Four frames in rows of three put the last frame in a second row of the sheet. The frame size
// must agree with the rect that init() cuts for the finger's first picture.
constexpr int kFingerFrames = 4, kFingerColumns = 3;
const eng::Size kFingerFrame(120, 95);

// The list feeds widgetNames() alone, since buildStep looks a picture up by the name in its step.
// A step with a new picture needs its name added here too, or widgetNames() leaves it out.
const char* const kPictures[] = {
    "Image_1_1",  "Image_1_2",   "Image_1_3",     "Image_2_1",    "Image_2_2",  "Image_2_3",
    "Image_3_1",  "Image_3_2",   "Image_3_3",     "Image_4_1",    "Image_4_2",  "Image_4_3",
    "Image_5_1",  "Image_6_1",   "Image_6_2",     "Image_16_1",   "Image_16_2", "Image_22_1",
    "Image_24_1", "Image_stone", "Image_mouse_1", "Image_mouse_2"};

// Enabled and visible change together so that a hidden button cannot take a press. Null is
// accepted, so a result of find() can be passed straight in.
void setShown(eng::ui::Widget* w, bool on) {
    if (!w) return;
    w->setEnabled(on);
    w->setVisible(on);
}
}  // namespace

const std::vector<std::string>& GuideLayer::widgetNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all(std::begin(kPictures), std::end(kPictures));
        for (const char* ok : guide::okButtons()) all.emplace_back(ok);
        all.emplace_back("Button_skip");
        return all;
    }();
    return names;
}

GuideLayer* GuideLayer::create() {
    return eng::createNode<GuideLayer>();
}

bool GuideLayer::startsOn(int level) {
    GameDao* dao = GameDao::GetInstance();
    return haveGuide(level) && dao->getLostTime(level) < 3 && dao->getJustStar(level) < 3;
}

bool GuideLayer::init() {
    // The layer's own colour starts fully transparent. setLevel fades it in over the whole screen,
    // and drawEraser then swaps it for the overlay texture, which can have holes.
    if (!initWithColor(eng::Color4B(0, 0, 0, 0), g_size_design.width, g_size_design.height))
        return false;
    setTouchPriority(0);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    // Children are added back to front: the dark texture, the layout with its pictures and
    // buttons, then the finger. Adding the texture later would lay the darkness over the
    // explanation.
    overlay_ = eng::RenderTexture::create(static_cast<int>(g_size_design.width),
                                          static_cast<int>(g_size_design.height));
    overlay_->setPosition(g_size_design.width / 2, g_size_design.height / 2);
    addChild(overlay_);
    root_ = eng::ui::LayoutReader::widgetFromJsonFile(kLayoutFile);
    if (root_) {
        auto* group = eng::ui::TouchGroup::create();
        group->addWidget(root_);
        addChild(group);
    } else {
        eng::log("tutorial layout %s not loaded: only its finger shows", kLayoutFile);
    }
    if (eng::ui::Widget* skip = find("Button_skip")) {
        skip->addTouchEventListener([this](eng::ui::Widget*, eng::ui::TouchEventType type) {
            if (type == eng::ui::TouchEventType::ENDED) ContinueFunc();
        });
    }
    // buildStep brings back the button its step names, so all of them must start hidden and
    // disabled.
    for (const char* ok : guide::okButtons()) setShown(find(ok), false);
    finger_ = eng::Sprite::create("img/finger_eff.png", eng::Rect(0, 0, 120, 95));
    finger_->setVisible(false);
    addChild(finger_);
    return true;
}

// Gives null for every name when the layout did not load; callers have to cope with that, as
// setShown and addShowWidget do.
eng::ui::Widget* GuideLayer::find(const char* name) const {
    return root_ ? eng::ui::seekWidgetByName(root_, name) : nullptr;
}

// Each call moves on by one step: step_ starts at 0, so the first call shows step 1. The fade runs
// first, and callBackFadeIn builds the step when it ends.
void GuideLayer::setLevel(int level) {
    ++step_;
    level_ = level;
    const guide::Step* step = guide::stepOf(level, step_);
    if (!step) {
        // Level 5 has one step, so its second call arrives here with step_ 2 and ends the
        // tutorial. On level 1 a fourth call changes nothing on screen, and the overlay waits for
        // OK or skip.
        if (step_ > guide::stepCount(level) && guide::endsAfterLastStep(level)) endGuide();
        return;
    }
    phase_ = Phase::kFading;
    setOpacity(0);
    runAction(eng::Sequence::create({eng::FadeTo::create(kFadeSeconds, kFadeOpacity),
                                     eng::CallFunc::create([this] { callBackFadeIn(); })}));
}

void GuideLayer::callBackFadeIn() {
    if (const guide::Step* step = guide::stepOf(level_, step_)) buildStep(*step);
}

// Shows the picture and button, gathers the holes, paints the darkness around them, and last
// decides whether the step waits for a swap or for OK.
void GuideLayer::buildStep(const guide::Step& step) {
    addShowWidget(find(step.picture));
    okWired_ = nullptr;
    if (step.okButton) {
        eng::ui::Widget* ok = find(step.okButton);
        if (step.ok == guide::Ok::kHidden) {
            setShown(ok, false);
        } else {
            addShowWidget(ok);
        }
        // Steps of a level can share a button, so its listener is set anew each time. Button_ok_1
        // is hidden in step 1 of level 1 and ends the tutorial in step 3; an inactive button is
        // visible but has no listener.
        if (ok && step.ok == guide::Ok::kActive) {
            okWired_ = step.okButton;
            ok->addTouchEventListener([this](eng::ui::Widget*, eng::ui::TouchEventType type) {
                if (type == eng::ui::TouchEventType::ENDED) ContinueFunc();
            });
        } else if (ok) {
            ok->addTouchEventListener(nullptr);
        }
    }
    // A copy, because the walnut's cell may be added below and the step table is shared and
    // constant.
    holes_ = step.holes;
    if (step.walnutHole && board_) {
        // Scans the top row from the left and stops at the first walnut; without one, no hole is
        // added.
        for (int c = 0; c < GameLayer::kSize; ++c) {
            GameObject* cell = board_->getObject(0, c);
            if (cell && cell->haveWalnut()) {
                holes_.push_back({0, c});
                break;
            }
        }
    }
    std::copy(std::begin(step.rect), std::end(step.rect), rect_);
    eng::DrawNode* holes = eng::DrawNode::create();
    for (const guide::Cell& cell : holes_) drawRect(holes, cell);
    // An all-zero rect means the step has none. Level 1's last step has x from 274 to 374, which
    // opens a hole 100 points wide.
    if (rect_[2] > rect_[0]) {
        holes->drawPolygon({{rect_[0], rect_[1]},
                            {rect_[2], rect_[1]},
                            {rect_[2], rect_[3]},
                            {rect_[0], rect_[3]}},
                           eng::Color4B(0, 0, 0, 0), 0, eng::Color4B(0, 0, 0, 0));
    }
    // Without any shape the whole screen goes dark, as in step 3 of level 2.
    drawEraser(holes->getShapes().empty() ? nullptr : holes);
    // A step can have holes and still no swap, such as step 2 of level 226; it then waits for OK.
    if (step.a.valid()) {
        playFingerMove(step.a, step.b);
        phase_ = Phase::kGuided;
    } else {
        phase_ = Phase::kOk;
    }
}

// The centres of all 81 positions are known, so a hole over an edited level's missing cell
// still lands where the cell would be.
void GuideLayer::drawRect(eng::DrawNode* holes, guide::Cell cell) {
    if (!board_ || cell.row < 0 || cell.col < 0 || cell.row >= GameLayer::kSize ||
        cell.col >= GameLayer::kSize)
        return;
    const eng::Vec2& centre = board_->cellPos[cell.row][cell.col];
    // Whole-number centres keep the hole's edges on whole points: a centre at 100.6 gives edges at
    // 65 and 135.
    float x = std::trunc(centre.x), y = std::trunc(centre.y);
    holes->drawPolygon({{x - kHalfCell, y - kHalfCell},
                        {x + kHalfCell, y - kHalfCell},
                        {x + kHalfCell, y + kHalfCell},
                        {x - kHalfCell, y + kHalfCell}},
                       eng::Color4B(0, 0, 0, 0), 0, eng::Color4B(0, 0, 0, 0));
}

// Repaints the overlay from nothing, so holes of an earlier step do not remain. The layer's own
// fade colour is switched off here, otherwise it would still darken the holes.
void GuideLayer::drawEraser(eng::DrawNode* holes) {
    overlay_->clear(eng::Color4B(0, 0, 0, 0));
    setOpacity(0);
    eng::DrawNode* dark = eng::DrawNode::create();
    const float w = g_size_design.width, h = g_size_design.height;
    dark->drawPolygon({{0, 0}, {w, 0}, {w, h}, {0, h}}, eng::Color4B(0, 0, 0, kDarkOpacity), 0,
                      eng::Color4B(0, 0, 0, 0));
    overlay_->begin();
    overlay_->drawNode(dark);
    if (holes) {
        // One and Zero replace what is in the texture instead of blending with it, so the
        // transparent shapes erase the darkness. With ordinary alpha blending they would change
        // nothing. The dark sheet must therefore be drawn first.
        holes->setBlendFunc({eng::BlendFunc::One, eng::BlendFunc::Zero});
        overlay_->drawNode(holes);
    }
    overlay_->end();
}

void GuideLayer::setDuidiaoArr(guide::Cell a, guide::Cell b) {
    swapA_ = a;
    swapB_ = b;
}

void GuideLayer::playFingerMove(guide::Cell a, guide::Cell b) {
    // Stored before the board is checked, because checkTouch and moveCheck judge touches by this
    // pair, whether or not the finger can be shown.
    setDuidiaoArr(a, b);
    if (!board_) return;
    eng::Vec2 from = board_->cellPos[a.row][a.col], to = board_->cellPos[b.row][b.col];
    eng::Vec2 start, end;
    if (a.row == b.row) {
        start = from + eng::Vec2(40, 0), end = to + eng::Vec2(50, 0);
    } else {
        start = from + eng::Vec2(60, 0), end = to + eng::Vec2(60, -20);
    }
    eng::Animation* frames = eng::Animation::createFromSheet("img/finger_eff.png", kFingerFrame,
                                                             kFingerFrames, kFingerColumns, 0.1f);
    // An earlier endless loop must stop first, or both would move the same sprite.
    finger_->stopAllActions();
    finger_->setPosition(start);
    finger_->setRotation(0);
    finger_->setVisible(true);
    finger_->setOpacity(0);
    // The finger waits, appears, plays its frames, slides to the target and rests there. It
    // returns to the start only once faded out, and ends in the state set above, so every round
    // looks the same.
    std::vector<eng::FiniteTimeAction*> loop = {eng::DelayTime::create(0.5f),
                                                eng::FadeTo::create(0.1f, 255)};
    if (frames) loop.push_back(eng::Animate::create(frames));
    loop.push_back(
        eng::Spawn::create({eng::MoveTo::create(0.5f, end), eng::RotateTo::create(0.5f, 15)}));
    loop.push_back(eng::DelayTime::create(1.0f));
    loop.push_back(eng::FadeTo::create(0.01f, 0));
    loop.push_back(
        eng::Spawn::create({eng::MoveTo::create(0.01f, start), eng::RotateTo::create(0.01f, 0)}));
    finger_->runAction(eng::RepeatForever::create(eng::Sequence::create(loop)));
}

// Remembers what it shows so that clearCurrGuide can hide it again; a widget shown by other means
// would stay on screen.
void GuideLayer::addShowWidget(eng::ui::Widget* widget) {
    if (!widget) return;
    setShown(widget, true);
    if (shown_.size() >= kMaxShown) {
        eng::log("tutorial: more than %d widgets shown", kMaxShown);
        return;
    }
    shown_.push_back(widget);
}

// Takes down the current step but keeps step_, selectedCell_ and phase_. With swapA_ empty again,
// expectsSwap() is false and board touches are refused until the next guided step is built.
void GuideLayer::clearCurrGuide() {
    setOpacity(0);
    finger_->stopAllActions();
    finger_->setVisible(false);
    overlay_->clear(eng::Color4B(0, 0, 0, 0));
    swapA_ = swapB_ = guide::Cell{};
    for (eng::ui::Widget* w : shown_) setShown(w, false);
    shown_.clear();
    okWired_ = nullptr;
    holes_.clear();
    std::fill(std::begin(rect_), std::end(rect_), 0.0f);
}

bool GuideLayer::checkTouch(int row, int col) const {
    guide::Cell cell{row, col};
    return expectsSwap() && (cell == swapA_ || cell == swapB_);
}

// Returns true even for a refused touch, so that it is swallowed here and does not reach the
// layers below.
bool GuideLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    touchValid_ = false;
    touchBegan_ = touch->getLocation();
    int row = -1, col = -1;
    if (!board_ || !board_->canTouchBegan() || !board_->hitCell(touchBegan_, row, col) ||
        !checkTouch(row, col))
        return true;
    touchValid_ = true;
    // A second tap tries the swap at once. Tapping the chosen cell again is refused by moveCheck,
    // but a drag may still start from it.
    if (selected_) {
        moveCheck(row, col);
        return true;
    }
    board_->setSelect(row, col);
    // The board may decline the selection, so the cell counts as chosen only when the board
    // reports it.
    if (board_->selection.hasSelection && board_->selection.selRow == row &&
        board_->selection.selCol == col) {
        selectedCell_ = {row, col};
        selected_ = true;
    }
    return true;
}

// Turns a drag into a neighbouring cell along its longer axis. After a swap made by a second tap,
// selected_ is already false, so lifting the finger does not try another.
void GuideLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!touchValid_ || !selected_) return;
    eng::Vec2 end = touch->getLocation();
    int dx = static_cast<int>(end.x - touchBegan_.x), dy = static_cast<int>(end.y - touchBegan_.y);
    guide::Cell target = selectedCell_;
    if (std::abs(dx) > std::abs(dy)) {
        target.col += dx < 0 ? -1 : 1;
    } else if (std::abs(dy) > std::abs(dx)) {
        // Rows count downwards while y grows upwards: a drag of 10, -40 from row 1, column 5 aims
        // at row 2, column 5.
        target.row += dy < 0 ? 1 : -1;
    } else {
        // A plain tap has equal distances of 0 and ends here, leaving the cell chosen for a second
        // tap.
        return;
    }
    if (target.row == -1 || target.col == -1) return;
    moveCheck(target.row, target.col);
}

void GuideLayer::moveCheck(int row, int col) {
    guide::Cell target{row, col};
    // The swap may be made from either of its two cells.
    bool accepted = (selectedCell_ == swapA_ && target == swapB_) ||
                    (selectedCell_ == swapB_ && target == swapA_);
    // A guided cell without a swappable piece (an edited level) never hands the board a move
    // it would refuse, which would leave the tutorial waiting for ever: only skip ends it.
    if (!accepted || !board_ || !board_->canTouch(row, col) ||
        !board_->canTouch(selectedCell_.row, selectedCell_.col))
        return;
    selected_ = false;
    board_->selection.hasSelection = true;
    board_->selection.selRow = selectedCell_.row;
    board_->selection.selCol = selectedCell_.col;
    // The step is cleared and the phase set before the board gets the move, so a setLevel call
    // made during that move would not have its new state overwritten.
    clearCurrGuide();
    phase_ = Phase::kBoard;
    board_->moveCheck(row, col);
}

void GuideLayer::ContinueFunc() {
    endGuide();
}

// The board forgets its tutorial first, so nothing asks a removed overlay.
void GuideLayer::endGuide() {
    if (board_ && board_->attempt.guideLayer == this) board_->attempt.guideLayer = nullptr;
    // Removal is queued because this can run inside a button's listener or the layer's own touch
    // or action. The RefPtr keeps the layer alive until the queued call has run.
    eng::Director::getInstance()->getScheduler()->performFunctionInGameThread(
        [keep = eng::RefPtr<eng::Node>(this)] { keep->removeFromParent(); });
}

void GuideLayer::onExit() {
    // Covers a removal that did not go through endGuide. The comparison leaves the board's pointer
    // alone if it already names another overlay.
    if (board_ && board_->attempt.guideLayer == this) board_->attempt.guideLayer = nullptr;
    setKeypadEnabled(false);
    setTouchEnabled(false);
    LayerColor::onExit();
}

std::vector<std::string> GuideLayer::shownNames() const {
    std::vector<std::string> names;
    for (eng::ui::Widget* w : shown_) names.push_back(w->getName());
    return names;
}
