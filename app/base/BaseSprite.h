// Base of every game sprite: the counters by which the board knows a piece is still busy.
#pragma once

#include "engine/nodes/Sprite.h"

class BaseSprite : public eng::Sprite {
public:
    static BaseSprite* create() { return eng::createNode<BaseSprite>(); }
    static BaseSprite* create(const std::string& file);

    int getTargetRow() const { return targetRow_; }
    int getTargetCol() const { return targetCol_; }
    void setTarget(int row, int col) { targetRow_ = row, targetCol_ = col; }

    void addActionCount() { ++actionCount_; }
    void minusActionCount() { actionCount_ = actionCount_ > 0 ? actionCount_ - 1 : 0; }
    bool actionFinish() const { return actionCount_ == 0; }
    int getActionCount() const { return actionCount_; }
    void addAnimationCount() { ++animationCount_; }
    void minusAnimationCount() { animationCount_ = animationCount_ > 0 ? animationCount_ - 1 : 0; }
    bool animationFinish() const { return animationCount_ == 0; }
    int getAnimationCount() const { return animationCount_; }

    // The node on which board-wide flying animations are drawn; set by the board controller.
    static eng::Node* p_node_animation_;

private:
    int targetRow_ = -1, targetCol_ = -1;
    int actionCount_ = 0, animationCount_ = 0;
};
