// The desktop stand-in's answers.
#include "platform/desktop/DesktopJavaSide.h"

#include <fstream>

#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/input/Clipboard.h"
#include "platform/JavaCallbacks.h"
#include "platform/desktop/DesktopDialog.h"
#include "platform/desktop/DesktopInputDialog.h"
#include "store/TUserDefault.h"

namespace {
// Answers the bridge's calls by looking the method name up in a table of functions that the
// constructor builds. Simple queries return their value straight away; payments, shares, logins
// and text inputs return an empty string and deliver their outcome later through java_callbacks.
// The options fix an outcome or leave it to a dialog, and a finished login sets the flag that
// opens the account queries. Late answers travel on the director's scheduler.
constexpr size_t kIdLength = 32;
// An outside login takes a moment on a phone; the desktop answers a second later.
constexpr float kLoginDelay = 1.0f;

// Keeps the low four bits of each byte read, so one byte makes one digit: 0xA7 gives '7'. The id
// is 32 lowercase hex digits.
std::string randomHexId() {
    std::ifstream urandom("/dev/urandom", std::ios::binary);
    static const char hex[] = "0123456789abcdef";
    std::string id;
    for (size_t i = 0; i < kIdLength; ++i) {
        unsigned char byte = 0;
        urandom.read(reinterpret_cast<char*>(&byte), 1);
        id += hex[byte & 15];
    }
    return id;
}

eng::Scheduler* scheduler() {
    return eng::Director::getInstance()->getScheduler();
}

// Answers come after the call, as the Java side's do.
void afterCall(std::function<void()> answer) {
    scheduler()->performFunctionInGameThread(std::move(answer));
}
}  // namespace

DesktopJavaSide::DesktopJavaSide(DesktopOptions options) : options_(std::move(options)) {
    // Many of these functions capture this, so the table serves this object only and must not be
    // copied into another one.
    methods_ = {
        {"getDeviceId", [this](const JavaCall&) { return std::optional(deviceId()); }},
        {"getAppState", [this](const JavaCall&) { return std::optional(options_.appState); }},
        {"buyCoin", [this](const JavaCall& c) { return buyCoin(c); }},
        {"AccountLogin", [this](const JavaCall&) { return accountLogin(); }},
        {"getAccountID", [this](const JavaCall&) { return accountValue("DK" + deviceId()); }},
        {"getNickName", [this](const JavaCall&) { return accountValue("Desktop"); }},
        {"getHeadImageUrl", [this](const JavaCall&) { return accountValue("NULL"); }},
        {"shareGame",
         [](const JavaCall&) {
             afterCall([] { java_callbacks::shareResult(TUserDefault::kCallUpFailure); });
             return std::optional<std::string>("");
         }},
        {"openInput", [this](const JavaCall&) { return openInput(); }},
        {"toClipboard",
         [](const JavaCall& c) {
             eng::Clipboard::getInstance()->setText(c.textArg);
             return std::optional<std::string>("");
         }},
        {"checkClipboard", [](const JavaCall&) { return checkClipboard(); }},
        {"loadHeadImg",
         [this](const JavaCall& c) {
             heads_.load(c.textArg);
             return std::optional<std::string>("");
         }},
    };
    // No messenger, store or rating page on the desktop: the call is only logged.
    for (const char* method : {"joinQQGroup", "installUpdate", "func3"}) {
        // The name is captured by value; it points to a string literal, which stays valid after
        // the loop has ended.
        methods_[method] = [method](const JavaCall& c) {
            eng::log("desktop: %s(%d)", method, c.intArg);
            return std::optional<std::string>("");
        };
    }
}

// A login still waiting for its delay captures this; dropping it here keeps it from running on a
// destroyed object.
DesktopJavaSide::~DesktopJavaSide() {
    scheduler()->unscheduleAllForTarget(this);
}

DesktopJavaSide* DesktopJavaSide::standard() {
    // Never deleted, so the destructor, which needs the scheduler, does not run for it at exit.
    static DesktopJavaSide* side = new DesktopJavaSide(DesktopOptions());
    return side;
}

std::optional<std::string> DesktopJavaSide::call(const JavaCall& c) {
    auto it = methods_.find(c.method);
    // No value means the method is missing, while an empty string means it was accepted and has
    // nothing to return.
    if (it == methods_.end()) return std::nullopt;
    return it->second(c);
}

std::string DesktopJavaSide::deviceId() {
    std::string path = eng::FileUtils::getInstance()->getWritablePath() + kDeviceIdFile;
    std::string stored;
    // An empty file counts as no id, so a new one is made and written over it.
    if (eng::FileUtils::readFile(path, stored) && !stored.empty()) return stored;
    std::string id = randomHexId();
    eng::FileUtils::writeFileAtomically(path, id);
    return id;
}

std::optional<std::string> DesktopJavaSide::buyCoin(const JavaCall&) {
    auto answer = [](bool ok) {
        java_callbacks::addCoin(ok ? TUserDefault::kCallUpSuccess : TUserDefault::kCallUpFailure);
    };
    // A set payOk decides first, with or without headless: headless with payOk false fails the
    // payment. Headless alone pays, and otherwise the player decides in the dialog.
    if (options_.payOk || options_.headless) {
        bool ok = options_.payOk.value_or(true);
        afterCall([answer, ok] { answer(ok); });
    } else {
        DesktopDialog::showPayment(answer);
    }
    return std::string();
}

std::optional<std::string> DesktopJavaSide::accountLogin() {
    bool ok = options_.loginOk;
    // Passing this as the target is what lets the destructor cancel the wait.
    scheduler()->scheduleOnce(
        [this, ok](float) {
            // Set before the result goes out, so that account queries made in response to it
            // already see the login. A failed login also clears an earlier success.
            loggedIn_ = ok;
            java_callbacks::loginResult(ok ? TUserDefault::kCallUpSuccess
                                           : TUserDefault::kCallUpFailure);
        },
        this, kLoginDelay, false, "desktopLogin");
    return std::string();
}

std::optional<std::string> DesktopJavaSide::openInput() {
    auto typed = [](bool ok, const std::string& text) {
        if (ok) {
            java_callbacks::inputResult(text);
        } else {
            // A cancelled input answers with a plain result code; this callback posts only that.
            java_callbacks::loginResult(TUserDefault::kCallUpFailure);
        }
    };
    if (options_.input || options_.headless) {
        // The test is on having a value, not on the text: an input option of "" answers as typed
        // empty text, while headless with no option answers as cancelled.
        std::optional<std::string> text = options_.input;
        afterCall([typed, text] { typed(text.has_value(), text.value_or("")); });
    } else {
        DesktopInputDialog::showInput(typed);
    }
    return std::string();
}

// A code the player copied comes back as if typed; an empty clipboard answers nothing.
std::optional<std::string> DesktopJavaSide::checkClipboard() {
    const std::string text = eng::Clipboard::getInstance()->text();
    if (!text.empty()) afterCall([text] { java_callbacks::inputResult(text); });
    return std::string();
}

std::optional<std::string> DesktopJavaSide::accountValue(const std::string& value) const {
    // Before a login the caller gets the same answer as for a method that does not exist.
    if (!loggedIn_) return std::nullopt;
    return value;
}
