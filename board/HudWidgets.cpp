// Head-up display: layout loading, widget lookup and the bar moves.
#include "board/HudWidgets.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TouchGroup.h"

namespace {

// Names with a slot number: goal slots 1 to 4, prop slots 1 to 7.
void addNumbered(std::vector<std::string>& out, const std::vector<const char*>& formats,
                 int count) {
    // Goes format by format, so "Image_n%d" with a count of 7 gives Image_n1 to Image_n7 before
    // the next format begins.
    for (const char* format : formats) {
        for (int i = 1; i <= count; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, format, i);
            out.push_back(name);
        }
    }
}

// The seven prop pictures slide in from below, the two top-bar widgets from above.
const char* const kBottomBar[] = {"Image_hammer",      "Image_magic",          "Image_five_step",
                                  "Image_super_magic", "Image_fifteen_second", "Image_fresh",
                                  "Image_swap"};
const char* const kTopBar[] = {"Image_top_bg", "Image_top_cloud"};
// Added to the y of the layout place; a negative value lies below it, a positive one above.
constexpr float kBottomOffset = -300, kTopOffset = 200;

}  // namespace

const std::vector<std::string>& HudWidgets::names() {
    // Built on the first call and shared from then on. `load` keeps only widgets listed here, so a
    // widget that the layout has but this list lacks is looked up as missing.
    static const std::vector<std::string> all = [] {
        std::vector<std::string> n = {"Button_pause",
                                      "Button_hint",
                                      "Image_wugui",
                                      "Image_game_ui_top_bushu_bg",
                                      "Image_star1_bg",
                                      "Image_star2_bg",
                                      "Image_star3_bg",
                                      "Image_star1_guangmang",
                                      "Image_star2_guangmang",
                                      "Image_star3_guangmang",
                                      "Image_prop6",
                                      "Image_game_ui_tool_linshi",
                                      "Image_top_cloud",
                                      "Image_top_bg",
                                      "Image_6",
                                      "Image_7",
                                      "Image_cloud0",
                                      "Image_hammer",
                                      "Image_magic",
                                      "Image_five_step",
                                      "Image_super_magic",
                                      "Image_fifteen_second",
                                      "Image_fresh",
                                      "Image_swap",
                                      "Button_hammer",
                                      "Button_hammer2",
                                      "Button_swap",
                                      "Button_swap2",
                                      "Button_magic",
                                      "Button_magic2",
                                      "Button_five_step",
                                      "Button_super_magic",
                                      "Button_super_magic2",
                                      "Button_fifteen_second",
                                      "Button_fresh",
                                      "Image_swap_select_fruit1",
                                      "Image_swap_select_fruit2",
                                      "AtlasLabel_moves",
                                      "AtlasLabel_time",
                                      "Image_moves_bg",
                                      "Image_time_bg",
                                      "Image_title_bushu",
                                      "Image_title_time",
                                      "AtlasLabel_score",
                                      "AtlasLabel_level",
                                      "ProgressBar",
                                      "Image_goal",
                                      "AtlasLabel_goal_score"};
        addNumbered(n,
                    {"Image_shouji_bg_%d", "Image_shouji_pai_%d", "Image_shouji_%d",
                     "Image_shouji_tok_%d", "AtlasLabel_shouji_%d"},
                    4);
        // Image_prop6 also stands in the fixed list above; `load` then stores the same widget and
        // place a second time, which changes nothing.
        addNumbered(n, {"Image_n%d", "Image_prop%d", "Image_y%d", "Image_li%d", "AtlasLabel_num%d"},
                    7);
        return n;
    }();
    return all;
}

bool HudWidgets::load(eng::Node* parent, int z) {
    // The former layout's pointers go first, so that a failed load leaves null lookups and not
    // widgets of the old layout.
    clear();
    eng::ui::Widget* root = eng::ui::LayoutReader::widgetFromJsonFile(kLayoutFile);
    if (!root) {
        eng::log("game ui %s not loaded: the board plays without its head-up display", kLayoutFile);
        return false;
    }
    // Set only once the layout has been read: isLoaded and the logging of missing names both go by
    // this pointer.
    group_ = eng::ui::TouchGroup::create();
    group_->addWidget(root);
    parent->addChild(group_, z);
    auto byName = eng::ui::widgetsByName(root);
    for (const std::string& name : names()) {
        auto it = byName.find(name);
        // A listed name the layout lacks is passed over quietly here; `get` logs it when it is
        // asked for.
        if (it == byName.end()) continue;
        widgets_[name] = it->second;
        // The places are taken before the cloud or a bar moves, so later slides have a fixed
        // target however often they are interrupted.
        homes_[name] = it->second->getPosition();
    }
    // The "2" prop buttons stay disabled until their prop is bought in the level.
    for (const char* name :
         {"Button_hammer2", "Button_swap2", "Button_magic2", "Button_super_magic2"}) {
        if (auto* b = get(name)) b->setEnabled(false);
    }
    setVisible("Image_swap_select_fruit1", false);
    setVisible("Image_swap_select_fruit2", false);
    drift(get("Image_cloud0"));
    return true;
}

void HudWidgets::clear() {
    // The pointers are only dropped: nothing is removed from the parent here. Emptying `missing_`
    // as well lets the next layout report its own missing names.
    group_ = nullptr;
    widgets_.clear();
    homes_.clear();
    missing_.clear();
}

eng::ui::Widget* HudWidgets::get(const std::string& name) const {
    auto it = widgets_.find(name);
    if (it != widgets_.end()) return it->second;
    // Without a layout every lookup misses, and its load said so already.
    if (group_ && missing_.insert(name).second) {
        // The set takes a name once, so a lookup repeated every frame logs a single line. It is
        // mutable because lookups are const.
        eng::log("game ui %s has no widget %s", kLayoutFile, name.c_str());
    }
    return nullptr;
}

eng::ui::Widget* HudWidgets::get(const char* format, int number) const {
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    return get(std::string(name));
}

eng::Vec2 HudWidgets::homeOf(const std::string& name) const {
    auto it = homes_.find(name);
    // An unknown name gives a default Vec2, which looks like any other place; check the widget
    // with `get` first, as moveBars does.
    return it == homes_.end() ? eng::Vec2() : it->second;
}

void HudWidgets::setVisible(const std::string& name, bool on) const {
    if (auto* w = get(name)) w->setVisible(on);
}

void HudWidgets::setText(const std::string& name, const std::string& text) const {
    // For a widget of another kind the cast gives null and the text is dropped without a log line,
    // since only missing names are logged.
    if (auto* label = get<eng::ui::LabelAtlas>(name)) label->setStringValue(text);
}

void HudWidgets::setPicture(const std::string& name, const std::string& file) const {
    if (auto* image = get<eng::ui::ImageView>(name)) image->loadTexture(file);
}

// The small cloud of the top bar wanders between three points, 5 s a leg, for ever.
void HudWidgets::drift(eng::ui::Widget* cloud) const {
    if (!cloud) return;
    // Read once as the drift begins. The legs lead to absolute points and the last one ends here,
    // so each 15 s round joins the next without a jump.
    eng::Vec2 home = cloud->getPosition();
    auto* legs = eng::Sequence::create({eng::MoveTo::create(5, home + eng::Vec2(80, 0)),
                                        eng::MoveTo::create(5, home + eng::Vec2(40, -15)),
                                        eng::MoveTo::create(5, home)});
    cloud->runAction(eng::RepeatForever::create(legs));
}

// Sends both groups through the same steps: `away` picks the direction, and a duration of zero or
// less places the widgets at once.
void HudWidgets::moveBars(float seconds, bool away) const {
    auto place = [&](const char* name, float dy) {
        eng::ui::Widget* w = get(name);
        if (!w) return;
        // `load` fills the widgets and their places together, so a widget found above has a
        // recorded home.
        eng::Vec2 home = homeOf(name), off = home + eng::Vec2(0, dy);
        // A slide still under way would go on moving the widget against the new one. This ends
        // every action on the widget, not just slides.
        w->stopAllActions();
        if (seconds <= 0) {
            w->setPosition(away ? off : home);
            return;
        }
        if (away) {
            // Leaves from wherever the widget now stands, so a slide-in cut short turns back
            // without a jump.
            w->runAction(eng::MoveTo::create(seconds, off));
            return;
        }
        // The way in starts from the far place even if the widget was at home: a prop picture with
        // its home at y 100 is set to -200, then eases up to 100.
        w->setPosition(off);
        w->runAction(eng::EaseExponentialOut::create(eng::MoveTo::create(seconds, home)));
    };
    for (const char* name : kBottomBar) place(name, kBottomOffset);
    for (const char* name : kTopBar) place(name, kTopOffset);
}

void HudWidgets::slideIn() const {
    moveBars(1.0f, false);
}

void HudWidgets::slideOut(bool instant) const {
    // Zero seconds takes the branch of moveBars that sets positions and starts no action.
    moveBars(instant ? 0 : 0.8f, true);
}
