// Reward greeting.
#include "screens/meta/GetRewardLayer.h"

#include "engine/actions/Actions.h"
#include "engine/ui/LabelAtlas.h"
#include "platform/GlobalSchedule.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

using namespace eng;

// Greets the player for an occasion and flies the reward to the counters. open creates the dialog
// and then sets its type, which selects the caption and what getRewardFunc does on a claim. Only
// the first-login bottle is credited here; the other claims just show what was added elsewhere.
// When the icons have landed, leave drops the instance pointer and closes the dialog.
GetRewardLayer* GetRewardLayer::m_pInstance = nullptr;

namespace {
// The position in this list is the reward type, so the order must match the constants in the
// header: index 3 is kFriendInvite, index 4 kInvite.
const char* const kCaptions[] = {"Image_text_account", "Image_text_haoping", "Image_text_update",
                                 "Image_text_friend_invite", "Image_text_invite"};
// Every friend who used the invite code brought this many coins.
constexpr int kCoinsPerFriend = 50;
constexpr int kPileIcons = 9;
constexpr int kZInContainer = 10;
}  // namespace

const LayoutUse& GetRewardLayer::layoutUse() {
    static const LayoutUse use = [] {
        LayoutUse u{"publish/reward_ui.json",
                    {"Button_lingqu", "Button_close", "Image_gm", "AtlasLabel_friend_num"}};
        // The captions are appended from the same table that setRewardType walks, so a caption
        // added there is also declared for the layout.
        for (const char* caption : kCaptions) u.names.push_back(caption);
        return u;
    }();
    return use;
}

GetRewardLayer* GetRewardLayer::open(int type, Node* parent) {
    GetRewardLayer* dialog = create();
    if (!dialog) return nullptr;
    dialog->setRewardType(type);
    if (parent) {
        dialog->openInContainer(parent, 0.3f, 1.0f, 1.0f, true);
    } else {
        dialog->openInContainer(0.3f, 1.0f, 1.0f, true);
    }
    // The dialog has a parent only after openInContainer, so its order among the container's
    // children is set last.
    if (dialog->getParent()) dialog->getParent()->reorderChild(dialog, kZInContainer);
    return dialog;
}

GetRewardLayer* GetRewardLayer::openFriendInvite(int friends) {
    GetRewardLayer* dialog = open(kFriendInvite);
    if (dialog) dialog->setFriendNum(friends);
    return dialog;
}

GetRewardLayer::~GetRewardLayer() {
    if (m_pInstance == this) m_pInstance = nullptr;
    GlobalSchedule::receivers().commentReturned.empty(this);
}

bool GetRewardLayer::init() {
    if (!initWithLayout(layoutUse())) return false;
    m_pInstance = this;
    // The 10 has no effect: runSiler leaves its argument unnamed and flies kPileIcons icons.
    GlobalSchedule::receivers().commentReturned.fill(this, [this] { runSiler(10); });
    icons_.whenLanded = [this] { leave(); };
    wire("Button_lingqu", [this] { getRewardFunc(); });
    wire("Button_close", [this] { backClick(); });
    if (ui::Widget* gm = widget("Image_gm"))
        gm->runAction(RepeatForever::create(RotateBy::create(1000, 36000)));
    // create alone thus gives a first-login greeting; open puts its own type over it after init
    // has run.
    setRewardType(type_);
    return true;
}

void GetRewardLayer::onExit() {
    MetaDialog::onExit();
    if (m_pInstance == this) m_pInstance = nullptr;
    GlobalSchedule::receivers().commentReturned.empty(this);
}

void GetRewardLayer::setRewardType(int type) {
    type_ = type;
    // A type outside the table matches no index and hides all the captions.
    for (int i = 0; i < int(std::size(kCaptions)); ++i)
        if (ui::Widget* caption = widget(kCaptions[i])) caption->setVisible(i == type);
}

void GetRewardLayer::setFriendNum(int friends) {
    // Three friends give "/150".
    if (auto* label = dynamic_cast<ui::LabelAtlas*>(widget("AtlasLabel_friend_num")))
        label->setStringValue("/" + std::to_string(friends * kCoinsPerFriend));
}

void GetRewardLayer::getRewardFunc() {
    TUserDefault* p = TUserDefault::GetInstance();
    switch (type_) {
        case kFirstLogin:
            p->setIntegerForKey(prefs::kPowerBottle5,
                                p->getIntegerForKey(prefs::kPowerBottle5) + 1);
            // backClick clears this flag too, so the first-login greeting is used up whether the
            // player claims or closes it.
            p->setIfFirstLogin(false);
            runPower(1);
            break;
        case kUpdate:  // the two bottles came with the update check
            runPower(2);
            break;
        // Takes in every type without a case of its own, kFriendInvite and kInvite among them.
        default:  // the invite coins were added with the server's answer
            runGold(kPileIcons);
            break;
    }
    // Another press would credit a second bottle on first login and start a second flight.
    if (ui::Widget* claim = widget("Button_lingqu")) claim->setEnabled(false);
}

Vec2 GetRewardLayer::claimPoint() {
    ui::Widget* claim = widget("Button_lingqu");
    // Without the button the icons still need somewhere to start, so a fixed point stands in.
    return claim ? reward_flight::worldOf(claim) : Vec2(320, 400);
}

void GetRewardLayer::runPower(int n) {
    const Vec2 g = claimPoint();
    for (int i = 0; i < n; ++i) {
        IconFlight f;
        f.picture = reward_flight::propPicture("xiaoping.png");
        f.start = g + Vec2(16, 103);
        f.target = reward_flight::kProps;
        f.a = 20, f.b1 = 200, f.b2 = 200;
        f.speed = 600;
        // With two bottles the second follows 0.3 seconds after the first.
        f.delay = 0.3f * float(i);
        f.scale = 0.5f, f.grow = 0.6f;
        icons_.fly(this, f);
    }
}

// The count passed in is ignored; the pile is always kPileIcons coins.
void GetRewardLayer::runGold(int) {
    const Vec2 g = claimPoint();
    for (int i = 0; i < kPileIcons; ++i) {
        IconFlight f;
        f.picture = "img/store/coin.png";
        f.start = reward_flight::pileStart(i, g + Vec2(-45, 160), 20);
        f.base = g + Vec2(0, 100);
        f.target = reward_flight::kCoins;
        f.delay = reward_flight::pileDelay(i);
        icons_.fly(this, f);
    }
}

void GetRewardLayer::runSiler(int) {
    const Vec2 g = claimPoint();
    for (int i = 0; i < kPileIcons; ++i) {
        IconFlight f;
        f.picture = "img/dlg/silver.png";
        f.start = reward_flight::pileStart(i, g + Vec2(0, 100), 20);
        f.target = reward_flight::kSilver;
        f.delay = reward_flight::pileDelay(i);
        f.scale = 0.5f;
        icons_.fly(this, f);
    }
}

bool GetRewardLayer::backClick() {
    if (type_ == kFirstLogin) TUserDefault::GetInstance()->setIfFirstLogin(false);
    leave();
    return true;
}

void GetRewardLayer::leave() {
    // Dropped before closing, so that nobody reaches a dialog on its way out through m_pInstance.
    // onExit and the destructor repeat the check for dialogs that go without passing here.
    if (m_pInstance == this) m_pInstance = nullptr;
    close();
}
