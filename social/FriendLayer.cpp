// Friends dialog.
#include "social/FriendLayer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/ui/ScrollView.h"
#include "net/HttpUtil.h"
#include "platform/DeiceInfo.h"
#include "screens/meta/AskForPowerLayer.h"
#include "screens/meta/LevelLayer1.h"
#include "social/AddFriendLayer.h"
#include "social/SocialLayouts.h"
#include "social/SocialText.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {

// Room above the first row and below the last.
constexpr float kListMargin = 146;
// Rows are drawn only while on the screen, with this much to spare.
constexpr float kShownFrom = -100, kShownTo = 1100;
// Index into the app state string, which must hold at least 16 characters before this one may be
// read.
constexpr size_t kNoNetworkChar = 15;

// A difference in one of these fields is what makes listChanged report a change and the rows be
// built again.
bool sameEntry(const FriendData& a, const FriendData& b) {
    return a.userId == b.userId && a.bestLevel == b.bestLevel && a.starTotal == b.starTotal &&
           a.nickName == b.nickName && a.headImage == b.headImage && a.surpass == b.surpass;
}

}  // namespace

// Forces a rebuild at the next loadFriends even if the list looks unchanged; rebuild resets it.
bool FriendLayer::update = false;

const LayoutUse& FriendLayer::layoutUse() {
    static const LayoutUse use{"publish/Friends_ui.json",
                               {"Button_Delete", "Button_cancel", "Button_Add", "Button_SuerDelete",
                                "Button_close", "ScrollView_1"}};
    return use;
}

FriendLayer* FriendLayer::open(eng::Node* parent) {
    FriendLayer* dialog = create();
    if (!dialog) return nullptr;
    SocialScreens::hideMap(dialog->popUp(parent));
    return dialog;
}

FriendLayer* FriendLayer::m_pInstance = nullptr;

FriendLayer::~FriendLayer() {
    // Only this dialog's own entry is cleared; a newer one may have replaced it.
    if (m_pInstance == this) m_pInstance = nullptr;
}

bool FriendLayer::init() {
    if (!initWithLayout(layoutUse())) return false;
    m_pInstance = this;
    // Null when the widget is missing or of another type, which is why the list methods test
    // scroll_ before using it.
    scroll_ = dynamic_cast<eng::ui::ScrollView*>(widget("ScrollView_1"));
    wire("Button_Delete", [this] { DeleteFunc(); });
    wire("Button_cancel", [this] { CancelFunc(); });
    wire("Button_SuerDelete", [this] { SureDeFunc(); });
    wire("Button_Add", [this] { AddFunc(); });
    wire("Button_close", [this] { CloseFunc(); });
    update = false;
    list_ = GameDao::GetInstance()->friends();
    setDeleteButtons(false);
    // The list can include the player's own entry, so a single entry leaves nobody to delete. This
    // comes after setDeleteButtons, which would show the button again.
    if (list_.size() <= 1) SocialText::show(root(), "Button_Delete", false);
    layOut();
    HttpUtil::sharedHttpUtil()->PostCheckMsg();
    const std::string& state = DeiceInfo::GetInstance()->getAppState(false);
    if (state.size() > kNoNetworkChar && state[kNoNetworkChar] == '0')
        DeiceInfo::GetInstance()->addNotNetLayer();
    // Adds at most one row per tick, so opening a long list does not build everything at once: 20
    // rows take about 2 seconds.
    schedule([this](float dt) { loadFriends(dt); }, 0.1f, "loadFriends");
    schedule([this](float dt) { loadHeadImage(dt); }, 1.0f, "loadHeadImage");
    return true;
}

void FriendLayer::layOut() {
    if (!scroll_) return;
    const float view = scroll_->getContentSize().height;
    const float count = static_cast<float>(std::min(list_.size(), size_t{kMaxRows}));
    // Ten friends need 10 * 110 + 146 = 1246 units. A shorter list gets at least the height of the
    // view, so the content fills it.
    scroll_->setInnerContainerSize(eng::Size(552, std::max(view, count * 110 + kListMargin)));
    scroll_->jumpToTop();
}

bool FriendLayer::listChanged(const std::vector<FriendData>& now) const {
    // The form with both ends compares lengths too, so an added or removed friend counts as a
    // change, and so does a new order.
    return !std::equal(now.begin(), now.end(), list_.begin(), list_.end(), sameEntry);
}

// Expects list_ to hold the new data already. It only clears the old rows and resizes the area;
// loadFriends then adds the new rows one by one.
void FriendLayer::rebuild() {
    // The nodes leave the scroll view before rows_.clear() destroys the objects that manage them.
    for (auto& row : rows_) row->getUI()->removeFromParent();
    rows_.clear();
    update = false;
    setDeleteButtons(false);
    // Must follow setDeleteButtons(false), which shows the button whatever the length of the list.
    SocialText::show(root(), "Button_Delete", list_.size() > 1);
    layOut();
}

void FriendLayer::loadFriends(float) {
    std::vector<FriendData> now;
    if (!GameDao::GetInstance()->tryFriends(now)) return;  // the database thread holds it
    // Compares a fresh copy with the one on display, so changes made elsewhere reach the screen
    // without a signal. A failed read above just waits for the next tick.
    if (update || listChanged(now)) {
        list_ = std::move(now);
        rebuild();
    }
    if (scroll_ && rows_.size() < std::min(list_.size(), size_t{kMaxRows})) {
        // The number of rows built so far is also the index of the next friend to show.
        const size_t index = rows_.size();
        std::unique_ptr<FriendList> row = FriendList::create();
        if (row) {
            // Passes on deleting_, so a row built while the delete mode is on matches the rows
            // already there.
            row->init(list_[index], static_cast<int>(index), deleting_);
            // Top position, counted from the bottom of the content: at height 1246 it is 1246 - 73
            // - 110 = 1063. The loop then goes down by each row above, with the extra height of an
            // opened one.
            float y = scroll_->getInnerContainerSize().height - kListMargin / 2 - 110;
            for (const auto& above : rows_) {
                y -= FriendList::kHeight +
                     (above->state() == FriendList::kDetail ? FriendList::kDetailHeight : 0);
            }
            row->TsetPosition(0, y);
            scroll_->addChild(row->getUI());
            FriendList* raw = row.get();
            if (eng::ui::Widget* bg =
                    eng::ui::seekWidgetByName(raw->getUI(), "Image_Friend information")) {
                bg->setTouchEnabled(true);
                bg->addTouchEventListener(
                    [this](eng::ui::Widget* w, eng::ui::TouchEventType t) {
                        if (t != eng::ui::TouchEventType::ENDED) return;
                        const eng::Vec2 from = w->getTouchStartPos(), to = w->getTouchEndPos();
                        // A touch that travelled is a scroll, not a click.
                        if (std::abs(to.x - from.x) > 10 || std::abs(to.y - from.y) > 10) return;
                        onClick(to.x, to.y);
                    });
            }
            rows_.push_back(std::move(row));
        }
    }
    showRowsInView();
}

void FriendLayer::showRowsInView() {
    if (!scroll_) return;
    // Turns a row's position inside the content into the space of the scroll view's parent, where
    // the limits apply. With content at -446 and the view at 100, a row at 1063 lies at 717 and is
    // shown.
    const float offset = scroll_->getInnerContainer()->getPositionY() + scroll_->getPositionY();
    for (const auto& row : rows_) {
        const float y = row->getUI()->getPositionY() + offset;
        row->getUI()->setVisible(y >= kShownFrom && y <= kShownTo);
    }
}

void FriendLayer::loadHeadImage(float) {
    // Rows are held by unique_ptr, so the lambda hands the shared stepping code the picture inside
    // each.
    HeadPicture::stepInOrder(rows_, [](std::unique_ptr<FriendList>& r) { return &r->head(); });
}

// Walks down the list once, toggling the clicked row and folding the others that were open.
// `shift` gathers the height gained or lost above, and each row moves by it. If row 1 is open and
// a click opens row 3, rows 2 and 3 move up by kDetailHeight and row 4 onwards stays put.
void FriendLayer::onClick(float x, float y) {
    eng::log("on touch %f %f", x, y);
    float shift = 0;
    for (size_t i = 0; i < rows_.size(); ++i) {
        FriendList& row = *rows_[i];
        const int before = row.state();
        // Tested before this row is moved, so the touch is compared with the place the player saw.
        if (row.click(eng::Vec2(x, y))) {
            eng::log("click %d", static_cast<int>(i));
            row.changeState();
        } else if (before == FriendList::kDetail) {
            row.showNormal();
        }
        row.TAddPositionY(-shift);
        const auto height = [](int state) {
            return state == FriendList::kDetail ? FriendList::kDetailHeight : 0.0f;
        };
        // Added after the row's own move, because a row's height change affects only those below
        // it.
        shift += height(row.state()) - height(before);
    }
    showRowsInView();
}

FriendList* FriendLayer::rowOf(int32_t userId) const {
    for (const auto& row : rows_) {
        if (row->data().userId == userId) return row.get();
    }
    // Also the result for a friend whose row has not been built yet.
    return nullptr;
}

void FriendLayer::setDeleteButtons(bool deleting) {
    deleting_ = deleting;
    SocialText::show(root(), "Button_Delete", !deleting);
    SocialText::show(root(), "Button_Add", !deleting);
    SocialText::show(root(), "Button_cancel", deleting);
    SocialText::show(root(), "Button_SuerDelete", deleting);
}

void FriendLayer::DeleteFunc() {
    float shift = 0;
    for (auto& row : rows_) {
        const bool wasDetail = row->state() == FriendList::kDetail;
        // A positive shift moves the row up to close the gap left by opened rows above it, which
        // showDelete folds.
        row->TAddPositionY(shift);
        row->showDelete();
        if (wasDetail && row->state() != FriendList::kDetail) shift += FriendList::kDetailHeight;
    }
    setDeleteButtons(true);
    showRowsInView();
}

void FriendLayer::CancelFunc() {
    for (auto& row : rows_) row->showNormal();
    setDeleteButtons(false);
}

void FriendLayer::SureDeFunc() {
    GameDao* dao = GameDao::GetInstance();
    for (const auto& row : rows_) {
        // The player's own entry stays even when its row is checked.
        if (!row->checked() || row->isSelf()) continue;
        // Found again by user id at each deletion: the earlier ones moved the later ones up.
        const std::vector<FriendData> now = dao->friends();
        auto it = std::find_if(now.begin(), now.end(), [&row](const FriendData& f) {
            return f.userId == row->data().userId;
        });
        // deleteFriend takes a position in the current list: with friends 2 and 5 checked, the
        // second one sits at 4 once the first is gone. An id no longer in the list is skipped.
        if (it != now.end()) dao->deleteFriend(static_cast<int>(it - now.begin()));
    }
    // Rows are not removed here; the flag makes the next loadFriends read the list again and
    // rebuild.
    update = true;
    LevelLayer1::updateLevel = 1;
    setDeleteButtons(false);
}

void FriendLayer::AddFunc() {
    const int32_t self = TUserDefault::GetInstance()->getIntegerForKey(prefs::kAccountId);
    const std::vector<FriendData> now = GameDao::GetInstance()->friends();
    // The player's own entry is left out, so it does not use up one of the kMaxFriends places.
    const auto count = std::count_if(now.begin(), now.end(),
                                     [self](const FriendData& f) { return f.userId != self; });
    if (count < kMaxFriends) {
        // Goes up past this dialog's own container, so the new dialog becomes a neighbour of that
        // container and not its child.
        AddFriendLayer::open(getParent() ? getParent()->getParent() : nullptr);
        return;
    }
    AskForPowerLayer::showFriendFull(this, text_);
}

void FriendLayer::CloseFunc() {
    // Undoes the hideMap of open(), and does so while the dialog is still attached.
    SocialScreens::showScene(this);
    close();
}

bool FriendLayer::backClick() {
    CloseFunc();
    return true;
}
