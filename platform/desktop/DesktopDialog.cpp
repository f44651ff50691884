// The desktop dialogs' frame and buttons.
#include "platform/desktop/DesktopDialog.h"

#include "engine/actions/ActionInstant.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"

using namespace eng;

namespace {
// Above every dialog and the busy layer of the scene.
constexpr int kTopZ = 20000;
// Takes touches before every other layer, and keeps them.
constexpr int kTopTouchPriority = -100000;
// Both areas serve for drawing and for hit testing, so moving one here moves the button and its
// touch area together.
const Rect kOkButton(140, 480, 160, 90);
const Rect kCancelButton(340, 480, 160, 90);

// Only draws: the coloured layer is placed by its corner and the label by the middle of the area.
// Presses are handled by the dialog itself.
void addButton(Node* parent, const Rect& area, const std::string& text, const Color4B& color) {
    auto* button = LayerColor::create(color, area.size.width, area.size.height);
    button->setPosition(area.origin);
    parent->addChild(button);
    auto* label = Label::create(text, "", 36);
    label->setPosition(area.origin.x + area.size.width / 2, area.origin.y + area.size.height / 2);
    parent->addChild(label);
}
}  // namespace

void DesktopDialog::showPayment(Answer answer) {
    auto* dialog = createNode<DesktopDialog>();
    dialog->setTexts("Desktop payment", "Pay", "Cancel");
    show(dialog, std::move(answer));
}

void DesktopDialog::show(DesktopDialog* dialog, Answer answer) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) {
        // The refusal is posted instead of called here, so the caller finishes its own work before
        // the answer arrives.
        Director::getInstance()->getScheduler()->performFunctionInGameThread(
            [answer] { answer(false); });
        return;
    }
    dialog->answer_ = std::move(answer);
    scene->addChild(dialog, kTopZ);
}

bool DesktopDialog::init() {
    if (!initWithColor(Color4B(0, 0, 0, 160), 640, 1136)) return false;
    setTouchPriority(kTopTouchPriority);
    setTouchEnabled(true);
    return true;
}

void DesktopDialog::setTexts(const std::string& title, const std::string& ok,
                             const std::string& cancel) {
    auto* label = Label::create(title, "", 40);
    label->setPosition(320, 700);
    addChild(label);
    addButton(this, kOkButton, ok, Color4B(46, 125, 50, 255));
    addButton(this, kCancelButton, cancel, Color4B(183, 28, 28, 255));
}

bool DesktopDialog::onTouchBegan(Touch*, Event*) {
    // Claiming the touch wherever it lands is what brings its end to onTouchEnded.
    return true;
}

void DesktopDialog::onTouchEnded(Touch* touch, Event*) {
    // Only the point of release counts: a press begun elsewhere and lifted over a button still
    // answers, and a release outside both leaves the dialog open.
    Vec2 p = touch->getLocation();
    if (kOkButton.containsPoint(p)) {
        answer(true);
    } else if (kCancelButton.containsPoint(p)) {
        answer(false);
    }
}

void DesktopDialog::answer(bool ok) {
    // The callback moves into a local, so it no longer depends on the dialog's lifetime. It runs
    // last, once the removal is already under way.
    Answer done = std::move(answer_);
    if (!done) return;
    // Removed by an action, after the touch dispatch, so no handler runs on a released node.
    runAction(RemoveSelf::create());
    done(ok);
}
