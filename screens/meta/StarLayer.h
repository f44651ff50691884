// The star rewards: the 300 levels in twenty chapters with the stars won in each, and two props
// for every 100 stars (the first at 50). A tap on a chapter takes the map there.
#pragma once

#include <functional>

#include "screens/meta/MetaDialog.h"

namespace eng::ui {
class ScrollView;
}

class StarLayer : public MetaDialog {
public:
    static constexpr int kChapters = 20, kChapterLevels = 15, kSteps = 12;
    static constexpr float kRowStep = 100, kRowWidth = 530, kRowHeight = 90;
    // One reward step: its star target, the prop it pays twice (a preference key) and its picture.
    struct Step {
        int stars;
        int key;
        const char* picture;
    };

    static const LayoutUse& layoutUse();
    static const LayoutUse& rowUse();
    static StarLayer* create() { return eng::createNode<StarLayer>(); }
    // Opens the dialog on `parent`; a chosen chapter calls `jump` with its first level.
    static StarLayer* open(eng::Node* parent, std::function<void(int)> jump);
    // The first step target above `stars` (50, 150, 250, ...).
    static int firstTargetAbove(int stars);

    bool init() override;
    void initRule();
    void initStar();
    void jumpList(float);
    // A release at world point (x, y) on the list: the chapter under it, or -1.
    int onClick(float x, float y);
    void touchEvent1(eng::ui::Widget* list, eng::ui::TouchEventType type);
    void getRewardFunc();
    void runToolEff(int step);
    eng::Node* getNode(int chapter);

    int totalStars() const { return total_; }
    int target() const { return target_; }
    void setJump(std::function<void(int)> jump) { jump_ = std::move(jump); }

private:
    void addRows();
    int currentStep() const;
    eng::ui::ScrollView* list();

    Step steps_[kSteps] = {};
    int total_ = 0, target_ = 0;
    std::function<void(int)> jump_;
    bool dragged_ = false;
};
