// The ranking panel at the foot of the level dialogs: a small view with the four best and the
// player's place, a big view of up to 30 rows; one panel for the process.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "screens/level/LevelDialog.h"
#include "screens/meta/HeadPicture.h"

namespace eng::ui {
class ImageView;
class ScrollView;
}  // namespace eng::ui

class RankLayer : public LevelDialog {
public:
    using Entry = std::map<std::string, std::string>;
    static constexpr const char* kLayoutFile = "publish/rank_ui.json";
    static constexpr const char* kRowLayoutFile = "publish/rank_bar_ui.json";
    static constexpr int kRows = 30;
    // View modes.
    static constexpr int kInactive = 1, kSmall = 0, kBig = 2;

    static const std::vector<std::string>& widgetNames();
    static const std::vector<std::string>& rowWidgetNames();

    // Made on first use and kept (its own reference) for the process.
    static RankLayer* GetInstance();
    // Tests and tools only: drops the process's panel so the next use makes a fresh one.
    static void destroyInstance();
    // Registers the panel where the level dialogs and the server layer reach it.
    static void install();
    static void uninstall();

    bool init() override;
    void showLayer(int level, int type);
    void hideLayer();
    // The ranking of `n` is ready in the server layer's list, or −1: none could be had.
    void SetPara(int n);

    void rankBigFunc();
    void rankSmallFunc();
    // Fills the big view's rows from the list (the expansion does it; a test or a benchmark may).
    void InitBigRank();
    // One step of the head pictures (every second).
    void loadImg(float dt);

    // What an entry shows as its name; "ID:" + its id for an empty, guest or computer name.
    static std::string displayName(const std::string& nickname, const std::string& userId);
    // The id as a number for the head; one that is no 32-bit decimal is 0.
    static int userNumber(const std::string& userId);
    // "img/rank/%d.png" by the id mod 5 + 1; the first for an id that is not above 0.
    static std::string defaultHead(const std::string& userId);
    // Listed only with a score of at least two digits (and nothing but digits).
    static bool isShown(const Entry& entry);

    bool isShowing() const { return state_.showing; }
    int getViewMode() const { return state_.viewMode; }
    int getLevel() const { return state_.level; }
    int getType() const { return state_.type; }
    int getOwnIndex() const { return state_.ownIndex; }
    float getRestHeight() const { return state_.restHeight; }
    int getFirstBigRow() const { return state_.firstBigRow; }
    const std::vector<Entry>& getList() const { return list_; }
    // The head of the slot'th entry the last `loadImg` walked (0 to 29).
    const HeadPicture& getHead(int slot) const { return heads_[slot].picture; }
    // The big view's row k (0 to 29), null before the first expansion.
    eng::ui::Widget* getRow(int k) const;
    // A widget of row k by name, null when the row or the name is missing.
    eng::ui::Widget* rowWidget(int k, const std::string& name) const;

    void onExit() override;

private:
    // What one showing of the panel keeps; a new showing starts from a fresh one.
    struct Showing {
        bool showing = false;
        int viewMode = kInactive;
        int level = 0, type = 0;
        long long ownId = 0;
        int ownIndex = -1;
        float restHeight = 45;
        int firstBigRow = 25;
    };

    void initMove();
    void InitControl();
    void hidePlaces();
    void InitSmallRank(int rank, const std::string& userId, const std::string& score,
                       const std::string& nickname);
    void showOwnAsFourth(int ownRank, const Entry& own);
    void loadBigRank();
    void fillRow(int row, int rank, const Entry& entry);
    void callBackSetScrollView();
    void clearHeads();
    // The entries whose heads load, in order, with the picture each fills.
    struct HeadSlot {
        int entry;
        eng::ui::ImageView* target;
    };
    std::vector<HeadSlot> headOrder();
    bool isOwn(const Entry& entry) const;
    eng::ui::ScrollView* list() const;

    static RankLayer* instance_;
    Showing state_;
    std::vector<Entry> list_;             // the copy `SetPara` took
    std::vector<eng::ui::Widget*> rows_;  // children of the list, built once
    // The head pictures' progress, one per shown entry; cleared whenever the view changes.
    struct Head {
        HeadPicture picture;
        bool set = false;
    };
    std::array<Head, kRows> heads_;
};
