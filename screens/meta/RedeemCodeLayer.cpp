// Redeem-code dialog.
#include "screens/meta/RedeemCodeLayer.h"

#include <algorithm>
#include <sstream>

#include "platform/DeiceInfo.h"
#include "platform/GlobalSchedule.h"

using namespace eng;

// Sends the typed code off for checking and, when an answer arrives, flies the credited amounts to
// the counters as icons. init registers the dialog for two call-ups, the typed text and the
// server's answer, and leave takes it off again. An answer goes through backFromInter to runSiler,
// which parses it and hands each icon to icons_; when the last one has landed, icons_ closes the
// dialog. Nothing is credited here, the icons are for show.
RedeemCodeLayer* RedeemCodeLayer::m_pInstance = nullptr;

namespace {
// The values index Amounts, so their order must follow the words of the answer: the first word is
// coins, the tenth silver.
enum Amount {
    kCoins,
    kHammer,
    kMagic,
    kAddStep,
    kSuper,
    kAddTime,
    kFlush,
    kBottle5,
    kBottle30,
    kSilver,
    kSwap
};
// The props in the order they fly, with their pictures.
const std::pair<Amount, const char*> kPropFlights[] = {
    {kHammer, "cuizi2.png"},    {kMagic, "mobang2.png"},         {kAddStep, "jia52.png"},
    {kSuper, "wucai2.png"},     {kAddTime, "jishi2.png"},        {kFlush, "shuaxin2.png"},
    {kBottle5, "xiaoping.png"}, {kBottle30, "nengliangpin.png"}, {kSwap, "swap2.png"}};
// A huge amount is credited as answered, but the screen shows at most this many of one prop.
constexpr int64_t kMaxIconsPerProp = 10;
constexpr int kPileIcons = 9, kCoinIcons = 3;
constexpr float kPropStep = 0.3f;
}  // namespace

const LayoutUse& RedeemCodeLayer::layoutUse() {
    static const LayoutUse use{"publish/redeem_ui.json",
                               {"Button_lingqu", "Button_close", "Button_input"}};
    return use;
}

RedeemCodeLayer* RedeemCodeLayer::open(Node* parent) {
    RedeemCodeLayer* dialog = create();
    if (dialog) dialog->openInContainer(parent, 0.8f, 1.0f, 1.5f, true);
    return dialog;
}

// Each word keeps its place, so a bad one costs only itself: "5 x 3" gives 5, 0, 3 and then zeros.
// Negative numbers become 0, and strtoll holds an overflowing one at the largest long long.
RedeemCodeLayer::Amounts RedeemCodeLayer::parseAmounts(const std::string& text) {
    Amounts amounts{};
    std::istringstream in(text);
    for (int64_t& amount : amounts) {
        std::string word;
        if (!(in >> word)) break;
        char* end = nullptr;
        const long long value = std::strtoll(word.c_str(), &end, 10);
        amount = *end == '\0' && value > 0 ? value : 0;
    }
    return amounts;
}

RedeemCodeLayer::~RedeemCodeLayer() {
    leave();
}

void RedeemCodeLayer::onExit() {
    leave();
    MetaDialog::onExit();
}

// Called from both onExit and the destructor: init registers before the layout loads, so a dialog
// that fails there is taken off by the destructor. A newer dialog's m_pInstance is left alone.
void RedeemCodeLayer::leave() {
    if (m_pInstance == this) m_pInstance = nullptr;
    CallUpReceivers& r = GlobalSchedule::receivers();
    r.redeemInput.empty(this);
    r.redeemAnswer.empty(this);
}

bool RedeemCodeLayer::init() {
    m_pInstance = this;
    CallUpReceivers& r = GlobalSchedule::receivers();
    r.redeemInput.fill(this, [this](const std::string& text) { backFromJava(text); });
    r.redeemAnswer.fill(this, [this](const std::string& text) { backFromInter(text); });
    if (!initEntry(layoutUse())) return false;
    icons_.whenLanded = [this] { close(); };
    wire(
        "Button_input", [this] { startInput(12); }, false);
    wire("Button_lingqu", [this] { lingquFunc(); });
    wire("Button_close", [this] { close(); });
    return true;
}

void RedeemCodeLayer::lingquFunc() {
    DeiceInfo::GetInstance()->checkRedeemCode(title());
}

void RedeemCodeLayer::backFromInter(const std::string& text) {
    if (!text.empty()) {
        runSiler(text);
    } else {
        showNotice("img/codeerr.png", 2.5f, 0);
    }
}

void RedeemCodeLayer::runSiler(const std::string& text) {
    const Amounts amounts = parseAmounts(text);
    ui::Button* input = button("Button_input");
    if (ui::Widget* claim = widget("Button_lingqu")) claim->setEnabled(false);
    if (!input) return;
    const Vec2 r = reward_flight::worldOf(input) + Vec2(-30, -2 * input->getContentSize().height);
    auto money = [&](const char* picture, const Vec2& start, const Vec2& target) {
        IconFlight f;
        f.picture = picture;
        f.start = start;
        f.base = r;
        f.target = target;
        return f;
    };
    // Here kSilver is an index into the amounts, while reward_flight::kSilver is a point on the
    // screen.
    for (int i = 0; amounts[kSilver] > 0 && i < kPileIcons; ++i) {
        IconFlight f =
            money("img/dlg/silver.png", reward_flight::pileStart(i, r, 18), reward_flight::kSilver);
        f.delay = reward_flight::pileDelay(i);
        f.scale = 0.4f;
        icons_.fly(this, f);
    }
    for (int i = 0; amounts[kCoins] > 0 && i < kCoinIcons; ++i) {
        IconFlight f =
            money("img/store/coin.png", r + Vec2(10.0f * float(i), 0), reward_flight::kCoins);
        // The coins leave at 1.1, 1.0 and 0.9 seconds, after the last silver icon, which leaves at
        // 0.8.
        f.delay = 0.9f + float(2 - i) * 0.1f;
        f.scale = 0.8f;
        f.fadeIn = true;
        icons_.fly(this, f);
    }
    float delay = 0;
    for (const auto& [amount, picture] : kPropFlights) {
        for (int64_t n = 0; n < std::min(amounts[amount], kMaxIconsPerProp); ++n) {
            IconFlight f =
                money(reward_flight::propPicture(picture).c_str(), r, reward_flight::kProps);
            f.speed = 500;
            // The delay runs on across the kinds, so the props leave one by one: two hammers and a
            // wand go at 0.3, 0.6 and 0.9 seconds.
            f.delay = delay += kPropStep;
            f.scale = 0.5f, f.grow = 0.6f;
            f.fadeIn = true;
            icons_.fly(this, f);
        }
    }
}
