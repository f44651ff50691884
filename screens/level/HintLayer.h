// The prop help: a scrolling list of the props, each with a picture and a short demonstration
// that plays on request, one at a time. The entry dialog turns it into the pre-level list.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "screens/level/LevelDialog.h"

namespace eng {
class Armature;
namespace ui {
class Button;
class ScrollView;
}  // namespace ui
}  // namespace eng

class HintLayer : public LevelDialog {
public:
    static constexpr const char* kLayoutFile = "publish/hint_ui_zelka.json";
    static constexpr const char* kRowFile = "publish/hint_list_ui.json";
    static constexpr const char* kAnimationFile = "img/hint/yindaodh.ExportJson";
    static constexpr int kMaxRows = 7, kPreLevelRows = 3;
    static constexpr float kRowHeight = 242, kInnerWidth = 606;
    static constexpr float kDragLimit = 10;  // points a finger may move and still tap
    static const std::vector<std::string>& widgetNames();
    static const std::vector<std::string>& rowWidgetNames();

    static HintLayer* create();
    bool init() override;
    // Turns a newly created dialog into the pre-level list.
    void selectKaishiItem();

    void BackFunc();
    void touchEvent1(eng::ui::Widget* sender, int type);
    void onClick(float x, float y);

    struct Row {
        eng::ui::Widget* layout = nullptr;
        eng::ui::Button* play = nullptr;
        eng::Armature* animation = nullptr;
        std::string movement;
    };
    int getRowCount() const { return rowCount_; }
    const Row& getRow(int i) const { return rows_[static_cast<size_t>(i)]; }
    eng::ui::ScrollView* getScroll() const { return scroll_; }
    // The row that plays its demonstration, or -1.
    int playingRow() const;

private:
    void buildRow(int i, const char* movement, const char* picture, float y,
                  const char* disabledLook);
    void resetRow(Row& row);
    void clearRows();

    eng::ui::ScrollView* scroll_ = nullptr;
    std::array<Row, kMaxRows> rows_;
    int rowCount_ = 0;
    eng::Vec2 touchStart_;
    bool moved_ = false;
};
