// The bridge's calls that start something on the Java side: payments, logins, sharing, input,
// codes, and the overlays shown meanwhile.
#include <cctype>

#include "BuildSettings.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "net/Base64.h"
#include "net/HttpUtil.h"
#include "net/Util.h"
#include "platform/DeiceInfo.h"
#include "platform/JavaSignatures.h"
#include "store/PayProducts.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {
// Kinds of the pending-call record: argument x 10 + kind.
enum CallKind { kShare = 1, kLogin = 2, kPay = 3, kComment = 4, kInput = 5, kUpdate = 7 };
// The last digits of these two records, 6 and 8, are not used by CallKind, so they can't be
// mistaken for another kind.
constexpr int kRedeemPending = 16;
constexpr int kInvitePending = 18;
// What buyCoin receives: price points x 100000 + the code.
constexpr int kPriceFactor = 100000;
// Index of the network flag in the application state.
constexpr int kNetworkFlag = 15;
constexpr size_t kRedeemLength = 10;
// getCodeById yields values from 128 * 2^32 to just under 223 * 2^32, all of them 12 digits long.
constexpr size_t kInviteDigits = 12;

TUserDefault* store() {
    return TUserDefault::GetInstance();
}

void setPendingCall(int64_t value) {
    store()->setIntegerForKey(prefs::kPendingCall, static_cast<int32_t>(value));
}
}  // namespace

std::string DeiceInfo::startCall(int64_t pending, const char* method, int a) {
    // Written before the call, so that a result arriving while it still runs finds this record and
    // not the previous one. AccountLogin(2) records 22.
    setPendingCall(pending);
    return answerOr({method, java_sig::kInt, a}, "");
}

std::string DeiceInfo::payMoney(int code) {
    // The last two digits of the code are not part of the product: 305 is product 3. Negative
    // codes need their own test below, as -50 / 100 rounds to product 0.
    int product = code / 100;
    // A product off the list has no price; its price points (999999) times 100000 would not
    // even fit the call's int.
    if (code < 0 || !findPayProduct(product)) {
        eng::log("payMoney %d refused: no such product", code);
        return "";
    }
    int64_t now = getSysOpenTime();
    // Holds back a repeated tap: after a payment accepted at 10, calls at 10 and 11 are dropped
    // and one at 12 goes through.
    if (c_.lastPayTime && now - *c_.lastPayTime <= 1) return "";
    // Stamped before the network test, so an attempt that ends with the offline hint also counts
    // for the guard.
    c_.lastPayTime = now;
    // appStateFlag reads the cache, so the state must be fetched anew first. If the Java side
    // gives no answer, every flag is '0' and the payment ends at the offline hint.
    getAppState(true);
    if (appStateFlag(kNetworkFlag) == '0') {
        addNotNetLayer();
        return "";
    }
    addLoadingLayer();
    int pending = code * 10 + kPay;
    setPendingCall(pending);
    // The stored record tells what kind of call is under way; this copy in memory is what
    // takePendingPurchase hands out once. Both are set before buyCoin, which may lead to a result.
    c_.pendingPurchase = pending;
    int price = store()->getPayPrice(product);
    eng::log("payMoney %d %d ", product, price);
    // The code fills the lower five decimal digits and the price stands above them: price 6 and
    // code 305 give 600305.
    return answerOr({"buyCoin", java_sig::kInt, price * kPriceFactor + code}, "");
}

std::string DeiceInfo::AccountLogin(int a) {
    eng::log("AccountLogin");
    return startCall(int64_t(a) * 10 + kLogin, "AccountLogin", a);
}

std::string DeiceInfo::openInput(int a) {
    return startCall(int64_t(a) * 10 + kInput, "openInput", a);
}

std::string DeiceInfo::checkClipboard(int a) {
    return startCall(int64_t(a) * 10 + kInput, "checkClipboard", a);
}

std::string DeiceInfo::commentF(int a) {
    return startCall(int64_t(a) * 10 + kComment, "func3", a);
}

std::string DeiceInfo::showUmengUpdate(int a) {
    return startCall(int64_t(a) * 10 + kUpdate, "showUmengUpdate", a);
}

std::string DeiceInfo::toClipboard(const std::string& text) {
    eng::log("toClipboard %s", text.c_str());
    return answerOr({"toClipboard", java_sig::kText, 0, text}, "");
}

std::string DeiceInfo::shareLink() {
    int32_t id = store()->getIntegerForKey(prefs::kAccountId);
    // An id of 0 means no account yet, so the share goes out with an empty link.
    if (id == 0) return "";
    return std::string(build_settings::kShareLinkBase) +
           "/s.htm?c=" + base64Encode(std::to_string(id));
}

std::string DeiceInfo::shareGame(int kind) {
    addLoadingLayer();
    // Done by hand because startCall passes only an int and this call carries the link as well;
    // the order is the same, record first and call second.
    setPendingCall(int64_t(kind) * 10 + kShare);
    eng::log("shareGame");
    return answerOr({"shareGame", java_sig::kIntText, kind, shareLink()}, "");
}

// Leaves the pending-call record alone, as do installUpdate and haveGetCoin, so a call that is
// still under way keeps its record.
std::string DeiceInfo::checkUpdate(int a) {
    return answerOr({"checkUpdate", java_sig::kInt, a}, "");
}

std::string DeiceInfo::installUpdate(int a) {
    return answerOr({"installUpdate", java_sig::kInt, a}, "");
}

std::string DeiceInfo::haveGetCoin(int a) {
    return answerOr({"haveGetCoin", java_sig::kInt, a}, "");
}

// The banner calls always pass 11; the caller's argument is only logged.
std::string DeiceInfo::showAd(int a) {
    eng::log("showAd %d", a);
    return answerOr({"showAd", java_sig::kInt, 11}, "");
}

std::string DeiceInfo::showInter(int a) {
    eng::log("showInter %d", a);
    return answerOr({"showInter", java_sig::kInt, 11}, "");
}

std::string DeiceInfo::hideAd(int a) {
    eng::log("hideAd %d", a);
    return answerOr({"hideAd", java_sig::kInt, 11}, "");
}

std::string DeiceInfo::loadWebView(const std::string& address) {
    int32_t id = store()->getIntegerForKey(prefs::kAccountId);
    // The id is put directly behind the address, which must therefore end where a number can
    // follow: "u=" becomes "u=12" for id 12. Without an account the address goes out unchanged.
    std::string page = id != 0 ? address + std::to_string(id) : address;
    return answerOr({"loadWebView", java_sig::kIntText, 0, page}, "");
}

std::string DeiceInfo::joinQQGroup() {
    return answerOr({"joinQQGroup", java_sig::kInt, 0}, "");
}

std::string DeiceInfo::loadHeadImg(const std::string& address) {
    eng::log("load imge %s", address.c_str());
    return answerOr({"loadHeadImg", java_sig::kText, 0, address}, "");
}

std::string DeiceInfo::Android_Log(int a) {
    eng::log("Android_Log");
    return answerOr({"ShowLog", java_sig::kInt, a}, "");
}

std::string DeiceInfo::checkRedeemCode(const std::string& text) {
    addLoadingLayer();
    // Set before the checks, so that a code refused here is reported under the redeem record too.
    setPendingCall(kRedeemPending);
    bool valid = text.size() == kRedeemLength;
    std::string code = text;
    for (char& c : code) {
        unsigned char u = static_cast<unsigned char>(c);
        // The limit of 128 keeps out bytes that isalnum might accept as letters in some locales.
        valid = valid && u < 128 && std::isalnum(u);
        // Letter case doesn't matter to the player: "ab12cd34ef" is posted as "AB12CD34EF".
        c = static_cast<char>(std::toupper(u));
    }
    if (valid) {
        HttpUtil::sharedHttpUtil()->postRedeem(code);
    } else {
        // The return value is empty either way, so a refusal is told through the stored call-up
        // result. The loading layer is not taken down here.
        store()->setCallUpResult(TUserDefault::kCallUpFailure);
    }
    return "";
}

std::string DeiceInfo::checkInviteCode(const std::string& text) {
    addLoadingLayer();
    setPendingCall(kInvitePending);
    std::string digits;
    bool valid = true;
    for (char c : text) {
        // Spaces may group the digits: "1234 5678 9012" counts as 12. Any other character that is
        // no digit makes the code invalid.
        if (c == ' ') continue;
        valid = valid && c >= '0' && c <= '9';
        digits += c;
    }
    valid = valid && digits.size() == kInviteDigits;
    int32_t own = store()->getIntegerForKey(prefs::kAccountId);
    // A code that decodes to the player's own id is refused without asking the server. The stored
    // id is signed, so it is cast to compare as the same 32 bits.
    if (valid && Util::getUserIdByCode(digits) != static_cast<uint32_t>(own)) {
        HttpUtil::sharedHttpUtil()->postInvite(digits);
    } else {
        store()->setCallUpResult(TUserDefault::kCallUpFailure);
    }
    return "";
}

void DeiceInfo::addLoadingLayer() {
    // An overlay that was not handed over is skipped, so the bridge also works before setOverlays,
    // for instance without screens.
    if (overlays_.showLoading) overlays_.showLoading();
}

void DeiceInfo::leaveLoadingLayer() {
    if (overlays_.leaveLoading) overlays_.leaveLoading();
}

void DeiceInfo::addPaySelectLayer() {
    if (overlays_.showPaySelect) overlays_.showPaySelect();
}

void DeiceInfo::addNotNetLayer() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) return;
    eng::Sprite* hint = eng::Sprite::create("img/hit_offline.png");
    // Without its image the hint is left out and the payment still ends quietly.
    if (!hint) return;
    hint->setPosition(320, 586);
    // The hint removes itself after 1.5 seconds, so nothing here has to keep the pointer or clean
    // up.
    hint->runAction(
        eng::Sequence::create({eng::DelayTime::create(1.5f), eng::RemoveSelf::create()}));
    scene->addChild(hint, 1);
}

bool DeiceInfo::screenShoot() {
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = director->getRunningScene();
    if (!scene) return false;
    const eng::Size& size = director->getWinSize();
    eng::RenderTexture* texture =
        eng::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    // What is drawn between begin and end goes into the texture, so the scene must be drawn inside
    // the pair and saved after it.
    texture->begin();
    texture->drawNode(scene);
    texture->end();
    return texture->saveToFile("screenshoot.jpg");
}
