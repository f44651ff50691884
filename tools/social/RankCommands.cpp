// orchard-social's ranking commands: a stand-in dialog over the map shows the ranking panel as
// the level dialogs do; the panel's widgets are read and its buttons pressed through the touch
// path.
#include "tools/social/RankCommands.h"

#include <cstdlib>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "app/base/ZhuyanLayer.h"
#include "engine/base/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "net/Util.h"
#include "screens/level/RankPanel.h"
#include "social/RankLayer.h"
#include "tools/social/SocialCommands.h"

namespace {

using Step = ScriptRunner::Step;
using Status = ScriptRunner::Status;

// Adds the script commands that open, unfold, fold and close the ranking panel and print what it
// shows as JSON lines. A command's handler checks its arguments and hands back a Step, which the
// runner calls again and again until it is Done or Failed. The panel is reached through the
// RankLayer singleton and its widgets by name, while g_standIn_ holds the dialog that rank put on
// the scene. expand and fold press a button of a panel already showing, so a rank must come before
// them. What a step remembers between calls sits in shared pointers, so that copies of it stay in
// step. Each call counts as one frame, 60 to the second.
constexpr int kFrames = 60;
constexpr int kRankSeconds = 30, kExpandSeconds = 40;

eng::RefPtr<ZhuyanLayer> g_standIn_;  // the stand-in dialog's container while it is open

RankLayer* panel() {
    return RankLayer::GetInstance();
}

// A widget shows only if it and all its ancestors are visible. For null the loop does not run and
// the answer is false, so a name that finds nothing may be passed in.
bool shown(eng::ui::Widget* w) {
    for (eng::Node* n = w; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return w != nullptr;
}

// An image has no text, so its texture file stands for it; that is how the output tells which head
// is displayed. Null or another kind of widget gives an empty string.
std::string textOf(eng::ui::Widget* w) {
    if (auto* atlas = dynamic_cast<eng::ui::LabelAtlas*>(w)) return atlas->getStringValue();
    if (auto* label = dynamic_cast<eng::ui::Label*>(w)) return label->getStringValue();
    if (auto* image = dynamic_cast<eng::ui::ImageView*>(w)) return image->getTextureFile();
    return "";
}

// A member that is the widget's text when the widget shows, else null.
std::string member(const char* key, eng::ui::Widget* w, bool on) {
    return on ? Util::toJsonString(key, textOf(w)) : "\"" + std::string(key) + "\":null";
}

std::string flag(const char* key, bool on) {
    return "\"" + std::string(key) + "\":" + (on ? "true" : "false");
}

eng::ui::Widget* w(const std::string& name) {
    return panel()->find(name);
}

// The small view at rest with its list taken and the shown places' heads settled.
bool smallSettled() {
    eng::ui::Widget* small = w("Image_small");
    // Still busy while the loading picture shows or the view is moving.
    if (!small || shown(w("image_getranking")) || small->getNumberOfRunningActions() > 0)
        return false;
    // Place k uses head k - 1. A place beyond the list has no head to wait for: with two entries,
    // places 3 and 4 do not hold this up.
    for (int k = 1; k <= 4; ++k) {
        if (shown(w("Image_no" + std::to_string(k))) && !panel()->getHead(k - 1).settled() &&
            panel()->getViewMode() == RankLayer::kSmall && k <= int(panel()->getList().size()))
            return false;
    }
    return true;
}

bool bigSettled() {
    eng::ui::Widget* big = w("Image_big");
    eng::ui::Widget* small = w("Image_small");
    // Both views must have stopped moving, not just the big one.
    if (!big || big->getNumberOfRunningActions() > 0 || small->getNumberOfRunningActions() > 0)
        return false;
    int n = int(panel()->getList().size());
    for (int i = 0; i < n; ++i) {
        // List entry i sits in row getFirstBigRow() + i but keeps head i: with a first row of 2,
        // entry 0 is row 2 with head 0. An empty list is settled once the views rest.
        eng::ui::Widget* row = panel()->getRow(panel()->getFirstBigRow() + i);
        if (shown(row) && !panel()->getHead(i).settled()) return false;
    }
    return true;
}

// One line for the panel, then always four lines for the places, so that a hidden place still
// appears, with shown false and its texts null.
void printSmall(std::ostream& out) {
    RankLayer* p = panel();
    bool pm = shown(w("Image_pm"));
    out << "{\"rank\":" << p->getLevel() << ",\"type\":" << p->getType()
        << ",\"view\":\"small\",\"rest\":" << int(w("Image_small")->getPositionY()) << ","
        << flag("loading", shown(w("image_getranking"))) << ","
        << flag("noInternet", shown(w("image_no_internet"))) << ","
        << flag("npm", shown(w("Image_npm"))) << "," << member("pm", w("AtlasLabel_pm"), pm)
        << "}\n";
    for (int k = 1; k <= 4; ++k) {
        auto at = [k](const char* stem) { return w(stem + std::to_string(k)); };
        // A place counts as shown only with all four of its parts; a half-filled one prints as not
        // shown.
        bool on = shown(at("Image_no")) && shown(at("Image_")) && shown(at("Image_id")) &&
                  shown(at("AtlasLabel_score"));
        // There is one such label, for the fourth place; the other places print num as null.
        eng::ui::Widget* num = w("AtlasLabel_num4");
        out << "{\"place\":" << k << "," << flag("shown", on) << ","
            << flag("me", shown(at("Image_me"))) << ","
            << member("score", at("AtlasLabel_score"), on) << ","
            << member("name", at("Label_id"), on) << "," << member("num", num, k == 4 && shown(num))
            << "," << member("head", at("Image_no"), on) << "}\n";
    }
}

void printBig(std::ostream& out) {
    RankLayer* p = panel();
    int rows = 0;
    // Counted ahead of the loop below because the number goes out before the rows do.
    for (int k = 0; k < RankLayer::kRows; ++k) rows += shown(p->getRow(k));
    out << "{\"view\":\"big\",\"rows\":" << rows << "}\n";
    for (int k = 0; k < RankLayer::kRows; ++k) {
        // Hidden rows are skipped but k is not renumbered, so the printed row is the panel's own
        // index and need not begin at 0.
        if (!shown(p->getRow(k))) continue;
        int medal = 0;
        // Of the three medal pictures the highest-numbered one showing is taken; with none, medal
        // stays 0 and prints as null.
        for (int m = 1; m <= 3; ++m)
            if (shown(p->rowWidget(k, "Image_no" + std::to_string(m)))) medal = m;
        eng::ui::Widget* rank = p->rowWidget(k, "AtlasLabel_rank");
        out << "{\"row\":" << k << "," << member("rank", rank, shown(rank))
            << ",\"medal\":" << (medal ? std::to_string(medal) : "null") << ","
            << flag("badge", shown(p->rowWidget(k, "Image_yuan"))) << ","
            << member("score", p->rowWidget(k, "AtlasLabel_score"), true) << ","
            << member("name", p->rowWidget(k, "Label_id"), true) << ","
            << member("head", p->rowWidget(k, "Image_tx"), true) << "}\n";
    }
}

// Waits for `ready` (at most `seconds` of frames), then prints.
Step waitThenPrint(bool (*ready)(), int seconds, void (*print)(std::ostream&), std::ostream& out,
                   const char* what) {
    // Made anew for each command, so the wait starts from zero every time. `out` is held by
    // reference and must outlive the step.
    auto frames = std::make_shared<int>(0);
    return [=, &out](std::string& why) {
        if (ready()) {
            print(out);
            return Status::Done;
        }
        // Readiness is tested first, so a settled panel prints without delay. With 30 s, 1800
        // unready calls are let pass and the 1801st fails.
        if (++*frames > seconds * kFrames) {
            why = std::string(what) + " not settled within " + std::to_string(seconds) + " s";
            return Status::Failed;
        }
        return Status::Running;
    };
}

// Presses the panel's button through the touch path, then waits and prints.
Step press(const char* button, Step then) {
    // 0 puts the finger down, 1 lifts it, and from then on each call goes to `then`. Down and up
    // fall in separate calls, as they would for a real touch.
    auto phase = std::make_shared<int>(0);
    auto at = std::make_shared<eng::Vec2>();
    return [=](std::string& why) {
        eng::TouchDispatcher* touches = eng::Director::getInstance()->getTouchDispatcher();
        if (*phase == 0) {
            eng::ui::Widget* b = w(button);
            if (!panel()->isShowing() || !shown(b)) {
                why = std::string("no ranking panel showing ") + button;
                return Status::Failed;
            }
            // The middle of the button in world coordinates, kept for the release so that both
            // touches land on the same point even if the button moves meanwhile.
            const eng::Size size = b->getContentSize();
            *at = b->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
            touches->touchBegan(0, *at);
            *phase = 1;
            return Status::Running;
        }
        if (*phase == 1) {
            touches->touchEnded(0, *at);
            *phase = 2;
            return Status::Running;
        }
        return then(why);
    };
}

// May be called with nothing open. The panel is hidden before its container leaves; the parent is
// checked because the container may already have left the scene, and the reference is dropped
// last.
void closeStandIn() {
    RankPanel::hideLayer();
    if (g_standIn_ && g_standIn_->getParent()) g_standIn_->rexit();
    g_standIn_ = nullptr;
}

bool rankLine(std::istringstream& args, Step& step, std::string& error, std::ostream& out) {
    std::vector<std::string> words;
    for (std::string word; args >> word;) words.push_back(word);
    // The whole word must be a number; "12a" stops at the a and is refused.
    auto number = [](const std::string& text, long& value) {
        char* end = nullptr;
        value = std::strtol(text.c_str(), &end, 10);
        return !text.empty() && *end == 0;
    };
    long level = 0, type = 1;
    // "rank 12" means level 12 with type 1, "rank 12 8" sets the type as well. No words, three
    // words, level 302 or type 6 are refused. An overflowing number is clamped by strtol and so
    // fails the range test.
    bool good = (words.size() == 1 || words.size() == 2) && number(words[0], level) && level >= 1 &&
                level <= 301 && (words.size() == 1 || number(words[1], type)) &&
                (type == 1 || type == 2 || type == 3 || type == 4 || type == 5 || type == 8);
    if (!good) {
        error = "rank takes a level from 1 to 301 and a type (1, 2, 3, 4, 5 or 8)";
        return false;
    }
    auto opened = std::make_shared<bool>(false);
    Step wait = waitThenPrint(smallSettled, kRankSeconds, printSmall, out, "rank");
    // The line is only checked here; the scene is touched when the step first runs. That call
    // opens the panel, the later ones wait for it to settle and print.
    step = [=](std::string& why) {
        if (!*opened) {
            // A dialog left from an earlier rank goes first, so that two are never stacked.
            closeStandIn();
            eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
            // The panel hangs in the host layer, the host in the container and the container in
            // the running scene, if there is one.
            g_standIn_ = ZhuyanLayer::create();
            BaseLayer* host = BaseLayer::create();
            g_standIn_->addChild(host);
            if (scene) scene->addChild(g_standIn_.get());
            RankPanel::showLayer(host, int(level), int(type));
            *opened = true;
            return Status::Running;
        }
        return wait(why);
    };
    return true;
}

bool nothingMore(std::istringstream& args, const char* command, std::string& error) {
    std::string extra;
    // Reading a word skips blanks, so trailing spaces are no argument.
    if (args >> extra) {
        error = std::string(command) + " takes nothing";
        return false;
    }
    return true;
}

}  // namespace

// A handler returns false with the error text filled in, or true with the step set. The handlers
// keep a reference to `out`, so it must live as long as the runner uses them.
void addRankCommands(ScriptRunner& runner, std::ostream& out) {
    runner.addCommand("rank", [&out](std::istringstream& a, Step& s, std::string& e) {
        return rankLine(a, s, e, out);
    });
    runner.addCommand("expand", [&out](std::istringstream& a, Step& s, std::string& e) {
        if (!nothingMore(a, "expand", e)) return false;
        s = press("Button_zhankai",
                  waitThenPrint(bigSettled, kExpandSeconds, printBig, out, "expand"));
        return true;
    });
    runner.addCommand("fold", [&out](std::istringstream& a, Step& s, std::string& e) {
        if (!nothingMore(a, "fold", e)) return false;
        s = press("Button_zhedie",
                  waitThenPrint(smallSettled, kRankSeconds, printSmall, out, "fold"));
        return true;
    });
    // Also the social dialogs' close: whatever is open closes.
    runner.addCommand("close", [](std::istringstream& a, Step& s, std::string& e) {
        if (!nothingMore(a, "close", e)) return false;
        auto frames = std::make_shared<int>(0);
        s = [frames](std::string&) {
            // Closing happens on the first call alone. The following ones let frames pass: kFrames
            // / 10 is 6, so the seventh call is Done.
            if (*frames == 0) {
                closeStandIn();
                closeOpenDialogs();
            }
            return ++*frames > kFrames / 10 ? Status::Done : Status::Running;
        };
        return true;
    });
}
