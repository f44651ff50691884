// A stack of friends' heads on the level map, for one level: a few heads five points apart,
// opening to a column with their names and stars when touched.
#pragma once

#include <memory>
#include <vector>

#include "engine/nodes/Node.h"
#include "engine/ui/TouchGroup.h"
#include "screens/meta/HeadPicture.h"
#include "store/FriendData.h"

class HeadList : public eng::Node {
public:
    // The level of the next stack made; negative for one opening to the left.
    static int level;
    static constexpr float kColumn = 70;
    static constexpr float kTop = 40;  // stacked heads above this are hidden
    static constexpr float kSpeed = 140;

    static HeadList* create() { return eng::createNode<HeadList>(); }
    bool init() override;
    // The friends standing on the stack's level, in list order; the player goes last.
    void fill(const std::vector<FriendData>& onLevel, int32_t self);
    void addHead(const FriendData& f, bool isSelf);
    void showList();
    void hideList();
    void hideSelf(bool hidden);
    bool hasSelf() const;
    void setTouchT(bool enabled);
    // One step of the heads' pictures; 1 when a download has just started.
    int getHeadState();

    int stackLevel() const { return level_; }
    bool isOpen() const { return open_; }
    bool isMoving() const { return moving_; }
    std::vector<int32_t> userIds() const;
    size_t headCount() const { return heads_.size(); }
    eng::ui::Widget* headWidget(size_t i) const { return heads_[i].ui; }

private:
    struct Head {
        eng::ui::Widget* ui = nullptr;
        int32_t userId = 0;
        bool self = false;
        std::unique_ptr<HeadPicture> picture;
    };
    // The opening distance, towards the side the stack opens to.
    float outward() const { return left_ ? -distance_ : distance_; }
    float rawY(size_t i) const;
    float stackedY(size_t i) const;
    bool stackedShown(size_t i) const;

    eng::ui::TouchGroup* group_ = nullptr;
    std::vector<Head> heads_;
    int level_ = 1;
    bool left_ = false;
    float distance_ = 109;
    bool open_ = false, moving_ = false, selfHidden_ = false;
};
