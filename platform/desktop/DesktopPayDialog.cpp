// The desktop payment dialog.
#include "platform/desktop/DesktopPayDialog.h"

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
// Drawing and hit testing share these rectangles, so a moved button keeps its touch area. Pay
// spans x from 140 to 300 and Cancel from 340 to 500; a release between them answers nothing and
// the dialog stays.
const Rect kPayButton(140, 480, 160, 90);
const Rect kCancelButton(340, 480, 160, 90);

void addButton(Node* parent, const Rect& area, const char* text, const Color4B& color) {
    auto* button = LayerColor::create(color, area.size.width, area.size.height);
    button->setPosition(area.origin);
    parent->addChild(button);
    auto* label = Label::create(text, "", 36);
    label->setPosition(area.origin.x + area.size.width / 2, area.origin.y + area.size.height / 2);
    parent->addChild(label);
}
}  // namespace

void DesktopPayDialog::show(Answer answer) {
    Scene* scene = Director::getInstance()->getRunningScene();
    // With no scene to stand on, the refusal is still posted to the game thread, so the caller
    // never gets its answer from inside show.
    if (!scene) {
        Director::getInstance()->getScheduler()->performFunctionInGameThread(
            [answer] { answer(false); });
        return;
    }
    auto* dialog = createNode<DesktopPayDialog>();
    dialog->answer_ = std::move(answer);
    scene->addChild(dialog, kTopZ);
}

bool DesktopPayDialog::init() {
    // The alpha of 160 out of 255 dims the scene without hiding it.
    if (!initWithColor(Color4B(0, 0, 0, 160), 640, 1136)) return false;
    auto* title = Label::create("Desktop payment", "", 40);
    title->setPosition(320, 640);
    addChild(title);
    addButton(this, kPayButton, "Pay", Color4B(46, 125, 50, 255));
    addButton(this, kCancelButton, "Cancel", Color4B(183, 28, 28, 255));
    setTouchPriority(kTopTouchPriority);
    setTouchEnabled(true);
    return true;
}

// Claims the touch wherever it lands, so its release reaches onTouchEnded.
bool DesktopPayDialog::onTouchBegan(Touch*, Event*) {
    return true;
}

void DesktopPayDialog::onTouchEnded(Touch* touch, Event*) {
    Vec2 p = touch->getLocation();
    if (kPayButton.containsPoint(p)) {
        answer(true);
    } else if (kCancelButton.containsPoint(p)) {
        answer(false);
    }
}

void DesktopPayDialog::answer(bool paid) {
    // The callback moves into a local, so calling it does not depend on the node that is about to
    // be removed.
    Answer done = std::move(answer_);
    // Removed after the touch dispatch, so no handler runs on a released node.
    runAction(eng::RemoveSelf::create());
    if (done) done(paid);
}
