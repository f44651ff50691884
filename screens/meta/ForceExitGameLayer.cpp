// Forced exit dialog.
#include "screens/meta/ForceExitGameLayer.h"

#include "app/base/ZhuyanLayer.h"
#include "board/GameLayer.h"
#include "screens/meta/ExitGameLayer.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

// Locks the player out once the account is found changed: due tells whether to ask, open shows the
// dialog, and its one button ends the game through ExitGameLayer. Creating the dialog is enough to
// empty the local data, so create must not be called just to look at it. open does not consult
// due; the caller has to.
bool& ForceExitGameLayer::show = GameLayer::s_force_exit_shown_;

namespace {
constexpr int kLoggedInOutside = 3;
}  // namespace

const LayoutUse& ForceExitGameLayer::layoutUse() {
    static const LayoutUse use{"publish/force_exit_game.json", {"Button_8"}};
    return use;
}

bool ForceExitGameLayer::due() {
    return !show && GameDao::GetInstance()->accountMismatch.load() &&
           TUserDefault::GetInstance()->getIntegerForKey(prefs::kLoginState) == kLoggedInOutside;
}

void ForceExitGameLayer::open(eng::Node* parent) {
    auto* dialog = create();
    if (!dialog) return;
    // Set only once a dialog exists, so a failed create leaves the flag as it was.
    show = true;
    dialog->openInContainer(parent, 0.8f, 0.99f, 1.5f, true);
    // Only openInContainer gives the dialog its container, so the back key can be locked no
    // earlier than here.
    if (auto* container = dynamic_cast<ZhuyanLayer*>(dialog->getParent())) container->setCanNBack();
}

bool ForceExitGameLayer::init() {
    // The data belong to the account that took over: they go before the player can do anything.
    resetLocalData();
    if (!initWithLayout(layoutUse())) return false;
    wire("Button_8", [this] { ExitFunc(); });
    return true;
}

void ForceExitGameLayer::resetLocalData() {
    GameDao::GetInstance()->emptyLocaldata();
}

void ForceExitGameLayer::ExitFunc() {
    ExitGameLayer::endGame();
}
