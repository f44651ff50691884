// Share-for-coins dialog.
#include "screens/meta/ShareCoinLayer.h"

#include "engine/ui/Label.h"
#include "net/Base64.h"
#include "net/HttpUtil.h"
#include "net/NetHooks.h"
#include "platform/DeiceInfo.h"
#include "screens/meta/PayOrShareSelectLayer.h"
#include "screens/meta/RewardFlight.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

using namespace eng;

namespace {
// Shows the player's share link with the coins it has earned, and starts a share. init clears the
// three results to -1, sends the request and polls once a second; checkRet fills the labels when
// the answer is in, flies a bottle if new coins came, and ends the polling. The results live in
// the shared NetResults, so the clearing has to come before the request.
constexpr char kPoll[] = "checkRet";

// A null widget or one that is no Label fails the cast and is skipped.
void setText(ui::Widget* w, const std::string& text) {
    if (auto* label = dynamic_cast<ui::Label*>(w)) label->setText(text);
}
}  // namespace

const LayoutUse& ShareCoinLayer::layoutUse() {
    static const LayoutUse use{"publish/share_coin_ui.json",
                               {"Button_exit", "Button_share", "Button_copyurl", "Label_url",
                                "Label_total", "Label_today", "Image_bg"}};
    return use;
}

ShareCoinLayer* ShareCoinLayer::open(Node* parent, int occasion) {
    ShareCoinLayer* dialog = create();
    if (!dialog) return nullptr;
    dialog->setFrom(occasion);
    dialog->openInContainer(parent, 0.8f, 1.0f, 0.5f, false);
    return dialog;
}

std::string ShareCoinLayer::Base64EncodeToChar(const char* data, int length) {
    return data && length > 0 ? base64Encode(std::string(data, size_t(length))) : std::string();
}

bool ShareCoinLayer::init() {
    if (!initWithLayout(layoutUse())) return false;
    // Without an account id the link label keeps the layout's own text.
    if (TUserDefault::GetInstance()->getIntegerForKey(prefs::kAccountId) != 0)
        setText(widget("Label_url"), DeiceInfo::GetInstance()->shareLink());
    setText(widget("Label_total"), "0");
    setText(widget("Label_today"), "0");
    // A result left from an earlier opening would otherwise pass for this one's answer.
    NetResults::retTotalShareCoin = NetResults::retTodayShareCoin = NetResults::retNowShareCoin =
        -1;
    HttpUtil::sharedHttpUtil()->GetShareCoin();
    polling_ = true;
    schedule([this](float dt) { checkRet(dt); }, 1.0f, kPoll);
    wire("Button_copyurl", [this] {
        if (auto* url = dynamic_cast<ui::Label*>(widget("Label_url")))
            DeiceInfo::GetInstance()->toClipboard(url->getStringValue());
    });
    wire(
        "Button_exit", [this] { close(); }, false);
    wire("Button_share", [this] { shareFunc(); });
    return true;
}

void ShareCoinLayer::checkRet(float) {
    if (NetResults::retTotalShareCoin == -1) return;
    setText(widget("Label_total"), std::to_string(NetResults::retTotalShareCoin));
    setText(widget("Label_today"), std::to_string(NetResults::retTodayShareCoin));
    // getShareCoin is asked only when new coins came, as && stops at the first false.
    if (NetResults::retNowShareCoin > 0 && TUserDefault::GetInstance()->getShareCoin()) runPower();
    unschedule(kPoll);
    polling_ = false;
}

// Plays the animation only. The bottle starts 100 from the total on the y axis; with no fade it
// goes away as soon as it lands, and the dialog stays open, since nothing counts the landing.
void ShareCoinLayer::runPower() {
    ui::Widget* total = widget("Label_total");
    if (!total) return;
    IconFlight f;
    f.picture = reward_flight::propPicture("xiaoping.png");
    f.start = reward_flight::worldOf(total) + Vec2(0, 100);
    f.target = reward_flight::kProps;
    f.a = 20, f.b1 = 200, f.b2 = 200;
    f.speed = 500;
    f.scale = 0.5f, f.grow = 0.6f;
    f.fadeOut = 0;
    reward_flight::fly(this, f);
}

// The occasion is read before the dialog goes: it is this dialog's own value.
void ShareCoinLayer::shareFunc() {
    DeiceInfo::GetInstance()->screenShoot();
    // The selection dialog opens only when initShare returns false for this occasion.
    if (!PayOrShareSelectLayer::initShare(from_)) PayOrShareSelectLayer::open();
    close();
}
