// The tutorial's tables.
#include "screens/level/GuideSteps.h"

#include <algorithm>
#include <iterator>

namespace guide {
namespace {

// haveGuide() reads this list alone, while the content comes from steps(), so a new tutorial level
// needs an entry in both.
constexpr int kGuideLevels[] = {1, 2, 3, 4, 5, 6, 16, 22, 24, 135, 142, 198, 226};
// Levels 1 to 4 teach their last lesson on a dark board that stays until OK.
constexpr int kWaitingLevels[] = {1, 2, 3, 4};

// Its row and column of -1 make valid() false, which buildStep takes as a step without a swap.
const Cell kNoCell{};
constexpr float kNoRect[4] = {0, 0, 0, 0};

// A step that opens holes over cells and usually asks for the swap of a and b. The zero rect means
// no fixed rectangle.
Step guided(int level, int number, const char* picture, const char* ok, Ok mode,
            std::vector<Cell> holes, Cell a, Cell b) {
    return {level, number, picture, ok, mode, std::move(holes), {0, 0, 0, 0}, a, b, false};
}

// A step that only explains: no cell holes, no swap, and an active OK button that ends the
// tutorial. The default rect has x1 equal to x0, so no rectangle is cut.
Step notice(int level, int number, const char* picture, const char* ok,
            const float (&rect)[4] = kNoRect) {
    return {level,   number,  picture, ok, Ok::kActive, {}, {rect[0], rect[1], rect[2], rect[3]},
            kNoCell, kNoCell, false};
}

// The hole is the first walnut of the top row, wherever the level put it.
Step walnutNotice(int level, int number, const char* picture, const char* ok) {
    Step s = notice(level, number, picture, ok);
    // Only a flag is stored, since the tables know nothing of the board; buildStep looks for the
    // walnut when the step is shown.
    s.walnutHole = true;
    return s;
}

// Built on first use and unchanged afterwards, so the pointers stepOf() hands out stay valid.
// Numbers must run from 1 without gaps within a level, because setLevel asks for them in turn.
const std::vector<Step>& steps() {
    // These must stay static: the lambda below captures nothing and could not use ordinary locals.
    static const float kLevel1Rect[4] = {274, 940, 374, 1040};
    static const float kLevel4Rect[4] = {521, 963, 625, 1063};
    static const std::vector<Step> table = [] {
        // The holes include both cells of the swap and those it lines up with. In level 1, step 1,
        // the piece from row 1, column 0 moves to column 1, above the open cells in rows 2 and 3.
        std::vector<Step> t = {
            guided(1, 1, "Image_1_1", "Button_ok_1", Ok::kHidden, {{1, 0}, {1, 1}, {2, 1}, {3, 1}},
                   {1, 0}, {1, 1}),
            guided(1, 2, "Image_1_2", nullptr, Ok::kNone, {{1, 5}, {2, 4}, {2, 5}, {2, 6}}, {1, 5},
                   {2, 5}),
            notice(1, 3, "Image_1_3", "Button_ok_1", kLevel1Rect),
            guided(2, 1, "Image_2_1", "Button_ok_2", Ok::kHidden,
                   {{1, 2}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}, {1, 2}, {2, 2}),
            guided(2, 2, "Image_2_2", nullptr, Ok::kNone, {{2, 2}, {3, 2}, {4, 2}, {5, 2}}, {2, 2},
                   {3, 2}),
            notice(2, 3, "Image_2_3", "Button_ok_2"),
            guided(3, 1, "Image_3_1", "Button_ok_3", Ok::kHidden,
                   {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 1}, {3, 1}}, {1, 0}, {1, 1}),
            guided(3, 2, "Image_3_2", nullptr, Ok::kNone, {{3, 1}, {3, 2}, {3, 3}, {3, 4}}, {3, 1},
                   {3, 2}),
            notice(3, 3, "Image_3_3", "Button_ok_3"),
            guided(4, 1, "Image_4_1", "Button_ok_4", Ok::kHidden,
                   {{1, 1}, {1, 2}, {0, 3}, {1, 3}, {1, 4}, {1, 5}}, {0, 3}, {1, 3}),
            guided(4, 2, "Image_4_2", nullptr, Ok::kNone, {{1, 3}, {2, 3}}, {1, 3}, {2, 3}),
            notice(4, 3, "Image_4_3", "Button_ok_4", kLevel4Rect),
            guided(5, 1, "Image_5_1", nullptr, Ok::kNone, {{2, 4}, {3, 4}}, {2, 4}, {3, 4}),
            guided(6, 1, "Image_6_1", "Button_ok_6", Ok::kInactive, {{1, 4}, {2, 4}}, {1, 4},
                   {2, 4}),
            notice(6, 2, "Image_6_2", "Button_ok_6"),
            guided(16, 1, "Image_16_1", "Button_ok_16", Ok::kInactive, {{4, 4}, {5, 4}}, {4, 4},
                   {5, 4}),
            notice(16, 2, "Image_16_2", "Button_ok_16"),
            walnutNotice(22, 1, "Image_22_1", "Button_ok_22"),
            notice(24, 1, "Image_24_1", "Button_ok_24"),
            guided(226, 1, "Image_mouse_1", "Button_ok_mouse", Ok::kInactive,
                   {{2, 3}, {2, 4}, {2, 5}, {2, 6}}, {2, 5}, {2, 6}),
            guided(226, 2, "Image_mouse_2", "Button_ok_mouse", Ok::kActive, {{3, 2}}, kNoCell,
                   kNoCell),
        };
        // These levels share one picture and one button, so each gets the same single step.
        for (int level : {135, 142, 196, 198})
            t.push_back(notice(level, 1, "Image_stone", "Button_ok_stone"));
        return t;
    }();
    return table;
}

// The colours one level drops, in the order of the drop index.
struct Colours {
    int level;
    std::vector<int> colours;
};

const std::vector<Colours>& colourTable() {
    static const std::vector<Colours> table = {
        {1, {1, 2, 3, 4, 2, 4}},
        {2, {1, 2, 3, 4}},
        {3, {1, 2, 4, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5}},
        {4, {1, 2, 3, 4, 5}},
    };
    return table;
}

// std::begin and std::end let it search plain arrays such as kGuideLevels.
template <class T>
bool contains(const T& list, int value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

}  // namespace

bool haveGuide(int level) {
    return contains(kGuideLevels, level);
}

// Null past a level's last step is what tells setLevel that nothing is left to show.
const Step* stepOf(int level, int number) {
    for (const Step& s : steps()) {
        if (s.level == level && s.number == number) return &s;
    }
    return nullptr;
}

// Counts entries rather than reading the highest number, so it equals the last step only while the
// numbering has no gaps.
int stepCount(int level) {
    return static_cast<int>(std::count_if(steps().begin(), steps().end(),
                                          [level](const Step& s) { return s.level == level; }));
}

// A level without steps gives false too, so setLevel does not end the tutorial there.
bool endsAfterLastStep(int level) {
    return stepCount(level) > 0 && !contains(kWaitingLevels, level);
}

// For level 1, index 0 gives 1 and index 5 gives 4; index 6 is past its six colours and gives -1,
// as does a level without a list.
int presetColor(int level, int index) {
    for (const Colours& c : colourTable()) {
        if (c.level != level) continue;
        if (index < 0 || index >= static_cast<int>(c.colours.size())) return -1;
        return c.colours[static_cast<size_t>(index)];
    }
    return -1;
}

// GuideLayer::init hides exactly these, so a step's new button belongs here as well. Level 5 has
// no entry because its only step has no button.
const std::vector<const char*>& okButtons() {
    static const std::vector<const char*> names = {
        "Button_ok_1",  "Button_ok_2",  "Button_ok_3",  "Button_ok_4",     "Button_ok_6",
        "Button_ok_16", "Button_ok_22", "Button_ok_24", "Button_ok_stone", "Button_ok_mouse"};
    return names;
}

}  // namespace guide
