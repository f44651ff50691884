// The ranking panel's contents: the list `SetPara` takes, the four places of the small view, the
// player's own place, the rows of the big view and the names they show.
#include <algorithm>
#include <cctype>
#include <cstdint>

#include "app/base/GameGlobals.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "net/HttpUtil.h"
#include "net/Util.h"
#include "social/RankLayer.h"
#include "social/SocialText.h"
#include "store/GameDao.h"

namespace {
// Fills both views of the panel from one copied list. `SetPara` takes at most 30 entries, paints
// places one to four through `InitSmallRank`, and records where the player stands in `ownIndex`,
// which `loadImg` later reads too. `InitBigRank` works from the same copy, so `SetPara` has to
// come before it, and `loadBigRank` has to have built the rows it fills. Ranks are list positions
// plus one in both views. Each repaint puts stock pictures in place and clears the head progress,
// so that the timer starts the heads over.
constexpr int kSmallPlaces = 4;
constexpr int kNotRanked = 999;
// A row's y is 1827 − 63 · k, so row 0 is the highest and row 29 stands at y = 0.
constexpr float kRowX = 130, kRowTop = 1827, kRowHeight = 63;
constexpr int kLastFirstRow =
    25;  // a short list starts here, so that it fills the view from the top

const std::string& member(const RankLayer::Entry& e, const char* name) {
    // One static empty string, so that a missing field can be returned by reference as well. The
    // reference to a field that is found lives only as long as the entry.
    static const std::string none;
    auto it = e.find(name);
    return it == e.end() ? none : it->second;
}

bool isDecimal(const std::string& text) {
    // 18 digits always fit a `long long`, so `std::stoll` cannot throw on a text that passed.
    // Signs, blanks and the empty text fail.
    return !text.empty() && text.size() <= 18 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::string place(const char* stem, int k) {
    return stem + std::to_string(k);
}
}  // namespace

std::string RankLayer::displayName(const std::string& nickname, const std::string& userId) {
    // Nick names arrive encoded, so the localized names are encoded before they are compared. A
    // missing key gives "", which equals only the empty name already caught.
    auto encoded = [](const char* key) {
        auto it = g_localizable_string.find(key);
        return it == g_localizable_string.end() ? std::string() : Util::EnCodeNickName(it->second);
    };
    if (nickname.empty() || nickname == encoded("nickyouke") ||
        nickname == encoded("nickcomputer")) {
        return "ID:" + userId;
    }
    return SocialText::nickName(nickname);
}

int RankLayer::userNumber(const std::string& userId) {
    if (!isDecimal(userId)) return 0;
    long long id = std::stoll(userId);
    // An id such as 3000000000 passes `isDecimal` but is above 2147483647 and gives 0, the same as
    // a text that is no number.
    return id <= INT32_MAX ? int(id) : 0;
}

std::string RankLayer::defaultHead(const std::string& userId) {
    return HeadPicture::stockPicture(userNumber(userId));
}

bool RankLayer::isShown(const Entry& entry) {
    const std::string& score = member(entry, "score");
    // "7" is left out and "10" is listed. A missing score reads as "" and is left out too.
    return score.size() >= 2 && isDecimal(score);
}

// By text, as the server layer adds the player's own score: a name that is no number is nobody.
bool RankLayer::isOwn(const Entry& entry) const {
    const std::string& id = member(entry, "userid");
    return isDecimal(id) && id == std::to_string(state_.ownId);
}

void RankLayer::SetPara(int n) {
    // An answer can arrive after the panel was hidden; it must not touch the widgets or start the
    // timer then.
    if (!state_.showing) return;
    show("image_getranking", false);
    if (n == -1) {
        show("image_no_internet", true);
        return;
    }
    hidePlaces();
    // Set before the loop because `updateLevelBestRank` below needs the level.
    state_.level = n;
    unschedule("loadImg");
    schedule([this](float dt) { loadImg(dt); }, 1.0f, "loadImg");
    const auto& all = HttpUtil::sharedHttpUtil()->rankList();
    // The cap of 30 also keeps every later index inside `heads_` and the big view's rows.
    list_.assign(all.begin(), all.begin() + std::min<size_t>(all.size(), kRows));
    state_.ownIndex = -1;
    int ownRank = 0;
    // A short score is not listed but keeps its rank number: the ranks after it leave a gap.
    for (int i = 0; i < int(list_.size()); ++i) {
        const Entry& e = list_[i];
        if (!isShown(e)) continue;
        int r = i + 1;
        if (r <= kSmallPlaces) {
            InitSmallRank(r, member(e, "userid"), member(e, "score"), member(e, "nickname"));
        }
        // The first match wins: were the player listed twice, the better place would count.
        if (isOwn(e) && state_.ownIndex < 0) {
            show("Image_pm", true);
            setText("AtlasLabel_pm", std::to_string(r));
            state_.ownIndex = i;
            ownRank = r;
        }
    }
    // A player at index 6 has rank 7, and the fourth place then shows "7" with the player's data.
    // Ranks 1 to 3 keep their own place, and 0 means that the player was not found.
    if (ownRank >= kSmallPlaces) showOwnAsFourth(ownRank, list_[state_.ownIndex]);
    if (state_.ownIndex < 0) {
        show("Image_npm", true);
        GameDao::GetInstance()->updateLevelBestRank(state_.level, kNotRanked);
    }
}

void RankLayer::InitSmallRank(int rank, const std::string& userId, const std::string& score,
                              const std::string& nickname) {
    state_.viewMode = kSmall;
    clearHeads();
    // Only the fourth place has a number label. It is set to "4" here because `showOwnAsFourth`
    // may have left a lower rank in it.
    if (rank == kSmallPlaces) {
        show("AtlasLabel_num4", true);
        setText("AtlasLabel_num4", "4");
    }
    for (const char* stem : {"Image_no", "Image_", "AtlasLabel_score", "Image_id", "Label_id"}) {
        show(place(stem, rank), true);
    }
    setText(place("AtlasLabel_score", rank), score);
    setText(place("Label_id", rank), displayName(nickname, userId));
    setPicture(place("Image_no", rank), defaultHead(userId));
    // Compared as text, as in `isOwn`, so "007" does not match the id 7.
    show(place("Image_me", rank), isDecimal(userId) && userId == std::to_string(state_.ownId));
}

// The fourth place shows the player, whole, also when no fourth entry filled it.
void RankLayer::showOwnAsFourth(int ownRank, const Entry& own) {
    // Taken from `ownId` rather than from the entry; `isOwn` has already found the two texts
    // equal.
    std::string id = std::to_string(state_.ownId);
    for (const char* stem :
         {"Image_no", "Image_", "AtlasLabel_score", "Image_id", "Label_id", "Image_me"}) {
        show(place(stem, kSmallPlaces), true);
    }
    show("AtlasLabel_num4", true);
    setText("AtlasLabel_num4", std::to_string(ownRank));
    setText("AtlasLabel_score4", member(own, "score"));
    setText("Label_id4", displayName(member(own, "nickname"), id));
    setPicture("Image_no4", defaultHead(id));
}

void RankLayer::loadBigRank() {
    eng::ui::ScrollView* view = list();
    // Rows are built once and reused by later expansions; a second build would add another set of
    // children to the same list.
    if (!view || !rows_.empty()) return;
    for (int k = 0; k < kRows; ++k) {
        eng::ui::Widget* row = eng::ui::LayoutReader::widgetFromJsonFile(kRowLayoutFile);
        if (!row) return;
        row->setPosition(kRowX, kRowTop - kRowHeight * k);
        row->setVisible(false);
        view->addChild(row);
        rows_.push_back(row);
    }
}

void RankLayer::InitBigRank() {
    state_.viewMode = kBig;
    clearHeads();
    // Rows keep what the last list put in them, so all are hidden first and `fillRow` shows those
    // in use.
    for (eng::ui::Widget* row : rows_) row->setVisible(false);
    int n = int(list_.size());
    if (eng::ui::ScrollView* view = list()) {
        // The inner height comes before the jump, since the top depends on it. It never goes below
        // the view's own height.
        view->setInnerContainerSize({640, std::max(kRowHeight * n, view->getContentSize().height)});
        view->jumpToTop();
    }
    // The rows sit at fixed heights, so the list is shifted to end at the bottom row. With 10
    // entries the first row is 20, at y = 567, one row height below the top of the 630 high
    // container. With 3 entries 30 − 3 = 27 is cut to 25, and rows 25 to 27 are used.
    state_.firstBigRow = std::min(kRows - n, kLastFirstRow);
    for (int i = 1; i <= n; ++i) {
        // An entry that is not listed still takes its row, which stays hidden, so that row and
        // rank keep in step.
        if (isShown(list_[i - 1])) fillRow(state_.firstBigRow + i - 1, i, list_[i - 1]);
    }
}

// The three best wear their medal; the others a badge with their number. The player's own row
// looks like any other.
void RankLayer::fillRow(int row, int rank, const Entry& entry) {
    // `row` counts the built widgets from the top and `rank` is the number shown; they differ by
    // more than one whenever the list is short.
    eng::ui::Widget* w = getRow(row);
    if (!w) return;
    w->setVisible(true);
    auto set = [&](const char* name, bool on) {
        if (eng::ui::Widget* part = rowWidget(row, name)) part->setVisible(on);
    };
    // Each part is switched on or off explicitly because rows are reused. Rank 2 shows `Image_no2`
    // alone; rank 7 hides all three medals and shows the badge with "7".
    for (int m = 1; m <= 3; ++m) set(place("Image_no", m).c_str(), rank == m);
    set("Image_yuan", rank > 3);
    set("AtlasLabel_rank", rank > 3);
    if (auto* number = dynamic_cast<eng::ui::LabelAtlas*>(rowWidget(row, "AtlasLabel_rank"))) {
        number->setStringValue(std::to_string(rank));
    }
    if (auto* score = dynamic_cast<eng::ui::LabelAtlas*>(rowWidget(row, "AtlasLabel_score"))) {
        score->setStringValue(member(entry, "score"));
    }
    if (auto* name = dynamic_cast<eng::ui::Label*>(rowWidget(row, "Label_id"))) {
        name->setText(displayName(member(entry, "nickname"), member(entry, "userid")));
    }
    if (auto* head = dynamic_cast<eng::ui::ImageView*>(rowWidget(row, "Image_tx"))) {
        // The stock picture stands in until `loadImg` gets to this row's head.
        head->loadTexture(defaultHead(member(entry, "userid")));
    }
}
