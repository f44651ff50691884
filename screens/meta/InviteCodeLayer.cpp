// Invite-code dialog.
#include "screens/meta/InviteCodeLayer.h"

#include "engine/ui/LabelAtlas.h"
#include "net/Util.h"
#include "platform/DeiceInfo.h"
#include "platform/GlobalSchedule.h"
#include "screens/meta/GetRewardLayer.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

using namespace eng;

// Shows the player's own invite code and sends a friend's code to the server. Typed text arrives
// through the inviteInput receiver and lands on the input button; lingquFunc submits it, and the
// reply comes through inviteAnswer to backFromInter, which opens the reward greeting or shows an
// error picture. init fills both receivers and leave empties them, from onExit as well as from the
// destructor.
InviteCodeLayer* InviteCodeLayer::m_pInstance = nullptr;

namespace {
constexpr int kShareFlag = 5;
constexpr int kLoggedIn = 3;
constexpr size_t kCodeDigits = 12;
}  // namespace

const LayoutUse& InviteCodeLayer::layoutUse() {
    static const LayoutUse use{"publish/invite_ui.json",
                               {"Button_lingqu", "Button_close", "Button_input", "Button_invite",
                                "Button_copy_yqm", "AtlasLabel_id"}};
    return use;
}

InviteCodeLayer* InviteCodeLayer::open(Node* parent) {
    InviteCodeLayer* dialog = create();
    if (dialog) dialog->openInContainer(parent, 0.8f, 1.0f, 0.5f, false);
    return dialog;
}

// The atlas draws "/" as its separator between the groups of four.
std::string InviteCodeLayer::shownCode(const std::string& code) {
    // Codes of another length pass unchanged; substr would throw on one shorter than eight
    // characters.
    if (code.size() != kCodeDigits) return code;
    return "/" + code.substr(0, 4) + "/" + code.substr(4, 4) + "/" + code.substr(8, 4);
}

InviteCodeLayer::~InviteCodeLayer() {
    leave();
}

void InviteCodeLayer::onExit() {
    leave();
    MetaDialog::onExit();
}

void InviteCodeLayer::leave() {
    if (m_pInstance == this) m_pInstance = nullptr;
    CallUpReceivers& r = GlobalSchedule::receivers();
    r.inviteInput.empty(this);
    r.inviteAnswer.empty(this);
}

bool InviteCodeLayer::init() {
    // Registered ahead of initEntry, which already has the platform check the clipboard, so that
    // text coming back during that call finds its receiver. If initEntry fails, the destructor's
    // leave undoes the registration.
    m_pInstance = this;
    CallUpReceivers& r = GlobalSchedule::receivers();
    r.inviteInput.fill(this, [this](const std::string& text) { backFromJava(text); });
    r.inviteAnswer.fill(this, [this](const std::string& text) { backFromInter(text); });
    if (!initEntry(layoutUse())) return false;
    TUserDefault* p = TUserDefault::GetInstance();
    code_ = Util::getCodeById(uint32_t(p->getIntegerForKey(prefs::kAccountId)));
    if (auto* id = dynamic_cast<ui::LabelAtlas*>(widget("AtlasLabel_id")))
        id->setStringValue(shownCode(code_));
    // Copies the plain code_, without the slashes that only the atlas label needs.
    wire("Button_copy_yqm", [this] { DeiceInfo::GetInstance()->toClipboard(code_); });
    ui::Button* invite =
        wire("Button_invite", [] { DeiceInfo::GetInstance()->shareGame(kShareCode); });
    const bool canShare = DeiceInfo::GetInstance()->appStateFlag(kShareFlag) == '1';
    if (invite) invite->setVisible(canShare), invite->setEnabled(canShare);
    wire(
        "Button_input", [this] { startInput(10); }, false);
    wire("Button_lingqu", [this] { lingquFunc(); });
    wire("Button_close", [this] { close(); });
    return true;
}

void InviteCodeLayer::lingquFunc() {
    // Only an outside login can submit a code; other players get a picture instead, and nothing is
    // sent.
    if (TUserDefault::GetInstance()->getIntegerForKey(prefs::kLoginState) == kLoggedIn) {
        DeiceInfo::GetInstance()->checkInviteCode(title());
    } else {
        showNotice("img/invite_youke.png", 1.0f, 2.0f);
    }
}

// "0": the code was taken but paid nothing (it had been rewarded before).
void InviteCodeLayer::backFromInter(const std::string& text) {
    // An empty answer and "0" end in the same error picture; any other text counts as paid.
    if (!text.empty() && text != "0") {
        runSiler();
    } else {
        showNotice("img/invite_err.png", 1.0f, 2.0f);
    }
}

// Adds no coins itself. The greeting opens without a parent, so it gets its own container on the
// running scene and this dialog stays open beneath it, its claim button disabled.
void InviteCodeLayer::runSiler() {
    if (ui::Widget* claim = widget("Button_lingqu")) claim->setEnabled(false);
    GetRewardLayer::open(GetRewardLayer::kInvite);
}
