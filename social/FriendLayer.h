// The friends dialog: one row per friend, best first, built one per tenth of a second; a row
// opens to send or ask for power; delete mode removes the checked friends; "Button_Add" opens
// the add-friend dialog.
#pragma once

#include <memory>
#include <vector>

#include "screens/meta/MetaDialog.h"
#include "social/FriendList.h"

namespace eng::ui {
class ScrollView;
}

class FriendLayer : public MetaDialog {
public:
    static constexpr int kMaxRows = 210;
    static constexpr int kMaxFriends = 50;
    // Set to rebuild the open dialog's rows from the list.
    static bool update;
    static const LayoutUse& layoutUse();
    // The open dialog, null when none.
    static FriendLayer* m_pInstance;

    static FriendLayer* create() { return eng::createNode<FriendLayer>(); }
    // In a new container on `parent` (the running scene when null); the map is hidden meanwhile.
    static FriendLayer* open(eng::Node* parent);
    bool init() override;
    ~FriendLayer() override;
    bool backClick() override;

    void loadFriends(float dt);
    void loadHeadImage(float dt);
    // A click at a world point of the list.
    void onClick(float x, float y);
    void DeleteFunc();
    void CancelFunc();
    void SureDeFunc();
    void AddFunc();
    void CloseFunc();

    const std::vector<std::unique_ptr<FriendList>>& rows() const { return rows_; }
    // The row of a user id, null when it has none.
    FriendList* rowOf(int32_t userId) const;

private:
    void rebuild();
    void layOut();
    void showRowsInView();
    void setDeleteButtons(bool deleting);
    bool listChanged(const std::vector<FriendData>& now) const;

    eng::ui::ScrollView* scroll_ = nullptr;
    std::vector<FriendData> list_;  // the copy the rows are built from
    std::vector<std::unique_ptr<FriendList>> rows_;
    bool deleting_ = false;
    eng::ui::Widget* text_ = nullptr;
};
