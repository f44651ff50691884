// The tutorial overlay on a tutorial level: it darkens the board but for holes over chosen
// cells, shows a picture of explanation, points a finger at the one swap to make, lets only
// that swap through to the board and moves on step by step as the board settles.
#pragma once

#include <string>
#include <vector>

#include "board/BoardGuide.h"
#include "engine/nodes/Layer.h"
#include "screens/level/GuideSteps.h"

class GameLayer;
namespace eng {
class DrawNode;
class RenderTexture;
class Sprite;
namespace ui {
class Widget;
}
}  // namespace eng

class GuideLayer : public eng::LayerColor, public BoardGuide {
public:
    static constexpr const char* kLayoutFile = "publish/guide_ui_zelka.ExportJson";
    static constexpr int kMaxShown = 128;
    static constexpr uint8_t kDarkOpacity = 156, kFadeOpacity = 155;
    static const std::vector<std::string>& widgetNames();

    static GuideLayer* create();
    bool init() override;

    static bool haveGuide(int level) { return guide::haveGuide(level); }
    // The tutorial opens on a tutorial level lost fewer than 3 times and won with fewer than 3
    // stars.
    static bool startsOn(int level);
    static int getColor(int level, int index) { return guide::presetColor(level, index); }
    int presetColor(int level, int index) const override { return getColor(level, index); }

    void setBoard(GameLayer* board) { board_ = board; }
    void setLevel(int level) override;
    // Builds the current step once its fade has ended.
    void callBackFadeIn();
    void levelDecided() override { endGuide(); }
    void playFingerMove(guide::Cell a, guide::Cell b);
    void setDuidiaoArr(guide::Cell a, guide::Cell b);
    void drawRect(eng::DrawNode* holes, guide::Cell cell);
    void drawEraser(eng::DrawNode* holes);
    void addShowWidget(eng::ui::Widget* widget);
    void clearCurrGuide();
    bool checkTouch(int row, int col) const;
    void moveCheck(int row, int col);
    void ContinueFunc();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void keyBackClicked() override {}
    void onExit() override;

    // What a tool or a test reads of the running tutorial.
    enum class Phase { kFading, kGuided, kOk, kBoard };
    int getLevel() const { return level_; }
    int getStep() const { return step_; }
    Phase getPhase() const { return phase_; }
    bool expectsSwap() const { return swapA_.row != -1; }
    guide::Cell swapA() const { return swapA_; }
    guide::Cell swapB() const { return swapB_; }
    bool isSelected() const { return selected_; }
    guide::Cell selectedCell() const { return selectedCell_; }
    std::vector<std::string> shownNames() const;
    const char* okButton() const { return okWired_; }
    const std::vector<guide::Cell>& holes() const { return holes_; }
    // The fixed rectangle of the step; x1 > x0 when there is one.
    const float* rect() const { return rect_; }
    eng::ui::Widget* getRoot() const { return root_; }
    eng::Sprite* getFinger() const { return finger_; }

private:
    void buildStep(const guide::Step& step);
    void endGuide();
    eng::ui::Widget* find(const char* name) const;

    eng::ui::Widget* root_ = nullptr;
    eng::RenderTexture* overlay_ = nullptr;
    eng::Sprite* finger_ = nullptr;
    GameLayer* board_ = nullptr;
    int level_ = 0, step_ = 0;
    guide::Cell selectedCell_, swapA_, swapB_;
    bool selected_ = false, touchValid_ = false;
    std::vector<eng::ui::Widget*> shown_;
    eng::Vec2 touchBegan_;
    Phase phase_ = Phase::kFading;
    const char* okWired_ = nullptr;
    std::vector<guide::Cell> holes_;
    float rect_[4] = {0, 0, 0, 0};
};
