// One row of the friends dialog: a copy of the friend's record (the database thread re-sorts
// the list while the dialog is open, so a row acts by user id), its head and its three states.
#pragma once

#include <functional>
#include <memory>

#include "engine/ui/Widget.h"
#include "screens/meta/HeadPicture.h"
#include "store/FriendData.h"

class FriendList {
public:
    static constexpr int kNormal = 0, kDelete = 1, kDetail = 2;
    static constexpr float kHeight = 110;
    // How much taller a row grows in the detail state.
    static constexpr float kDetailHeight = 100;
    static constexpr const char* kLayout = "publish/friend_list_ui.json";

    // A row of the layout, or null when the layout is unusable.
    static std::unique_ptr<FriendList> create();
    // `place` is the row's position in the list (0 first).
    void init(const FriendData& f, int place, bool deleteMode);

    void showNormal();
    void showDetail();
    void showDelete();
    // Normal <-> detail on a click; a delete-state row toggles its check mark instead.
    void changeState();
    void changeToDel();
    void GetFunc();
    void SendFunc();
    int getHeadState() { return head_.getHeadState(); }

    void TsetPosition(float x, float y) { ui_->setPosition(x, y); }
    void TAddPositionY(float dy) { ui_->setPositionY(ui_->getPositionY() + dy); }
    // Whether the world point lies on the row (its information panel).
    bool click(const eng::Vec2& world) const;

    eng::ui::Widget* getUI() const { return ui_.get(); }
    const FriendData& data() const { return data_; }
    bool isSelf() const { return self_; }
    int state() const { return state_; }
    bool checked() const { return checked_; }
    HeadPicture& head() { return head_; }

private:
    eng::ui::Widget* find(const char* name) const;
    void placeButtons();

    eng::RefPtr<eng::ui::Widget> ui_;
    FriendData data_;
    HeadPicture head_;
    bool self_ = false;
    int state_ = kNormal;
    bool checked_ = false;
};
