// New-player gift pack.
#include "screens/meta/GetNewGiftLayer.h"

#include "engine/actions/Actions.h"
#include "platform/GlobalSchedule.h"
#include "screens/meta/PayOrShareSelectLayer.h"

using namespace eng;

// Sells the gift pack and plays its delivery. The claim button starts the purchase; the paid
// message, for which init registers the dialog, runs runSiler, and the last icon to land closes
// the dialog. The flight is only a picture of the delivery: no prop or coin count changes here.
GetNewGiftLayer* GetNewGiftLayer::m_pInstance = nullptr;

const LayoutUse& GetNewGiftLayer::layoutUse() {
    static const LayoutUse use{"publish/new_gift_ui.json",
                               {"Image_gm", "Button_close", "Button_lingqu"}};
    return use;
}

GetNewGiftLayer* GetNewGiftLayer::open(Node* parent) {
    GetNewGiftLayer* dialog = create();
    if (dialog) dialog->openInContainer(parent, 0.8f, 1.0f, 1.5f, true);
    return dialog;
}

GetNewGiftLayer::~GetNewGiftLayer() {
    leave();
}

void GetNewGiftLayer::onExit() {
    leave();
    MetaDialog::onExit();
}

// Runs from onExit and again from the destructor, so it has to bear repeating. The pointer is
// cleared only when it still names this dialog, since a newer one may have taken it over.
void GetNewGiftLayer::leave() {
    if (m_pInstance == this) m_pInstance = nullptr;
    CallUpReceivers& r = GlobalSchedule::receivers();
    r.newPlayerPackPaid.empty(this);
}

bool GetNewGiftLayer::init() {
    if (!initWithLayout(layoutUse())) return false;
    m_pInstance = this;
    GlobalSchedule::receivers().newPlayerPackPaid.fill(this, [this] { runSiler(); });
    icons_.whenLanded = [this] { close(); };
    // 36000 degrees in 1000 seconds is 36 degrees a second, one full turn every ten seconds.
    if (ui::Widget* gm = widget("Image_gm"))
        gm->runAction(RepeatForever::create(RotateBy::create(1000, 36000)));
    wire("Button_close", [this] { close(); });
    wire("Button_lingqu", [this] { lingquFunc(); });
    return true;
}

void GetNewGiftLayer::lingquFunc() {
    // The pay-or-share choice opens only when initPay returns false.
    if (!PayOrShareSelectLayer::initPay(kProduct)) PayOrShareSelectLayer::open();
}

void GetNewGiftLayer::runSiler() {
    ui::Widget* claim = widget("Button_lingqu");
    if (!claim) return;
    // The icons need a while to land, and a press in that time would start another purchase.
    claim->setEnabled(false);
    // Start of a row centred on the button: the props and coins below begin 0, 120, 240 and 350 to
    // the right of it, thus from 175 left to 175 right of the button.
    const Vec2 p = reward_flight::worldOf(claim) + Vec2(-175, 100);
    auto prop = [&](const char* picture, const Vec2& start, float delay) {
        IconFlight f;
        f.picture = reward_flight::propPicture(picture);
        f.start = start;
        f.target = reward_flight::kProps;
        f.a = 20, f.b1 = 200, f.b2 = 200;
        f.speed = 500;
        f.delay = delay;
        f.scale = 0.8f, f.grow = 0.8f;
        f.fadeIn = true;
        icons_.fly(this, f);
    };
    prop("mobang2.png", p, 0);
    for (int i = 0; i < 3; ++i) {
        IconFlight f;
        f.picture = "img/store/coin.png";
        f.start = p + Vec2(120.0f + 6.0f * float(i), 0);
        f.base = p + Vec2(120, 0);
        f.target = reward_flight::kCoins;
        // The delays are 0.7, 0.6 and 0.5 seconds, so the rightmost coin, made last, leaves first.
        f.delay = 0.7f - 0.1f * float(i);
        f.scale = 0.8f;
        f.fadeIn = true;
        icons_.fly(this, f);
    }
    prop("swap2.png", p + Vec2(240, 5), 0.6f);
    prop("wucai2.png", p + Vec2(350, 5), 0.9f);
}
