// Widget dump for scripts.
#include "app/UiDump.h"

#include <cxxabi.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/base/Director.h"
#include "engine/nodes/Transition.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"

using namespace eng;

namespace {
using Visit = std::function<void(ui::Widget* widget, const std::string& layout)>;

// Every widget of every layout under `node`, in tree order, with the file of its layout.
void walk(Node* node, const std::string& layout, const Visit& visit) {
    // A copy for this subtree: a widget with its own layout file passes it to its descendants,
    // while its siblings keep the inherited one.
    std::string file = layout;
    if (auto* w = dynamic_cast<ui::Widget*>(node)) {
        if (!w->getLayoutFile().empty()) file = w->getLayoutFile();
        // A widget under no layout is not visited, but its children are still walked.
        if (!file.empty()) visit(w, file);
    }
    for (Node* child : node->getChildren()) walk(child, file, visit);
}

// The first cast that fits decides, so a class derived from another listed one must be tested
// before its base.
const char* typeName(ui::Widget* w) {
    if (dynamic_cast<ui::Button*>(w)) return "Button";
    if (dynamic_cast<ui::CheckBox*>(w)) return "CheckBox";
    if (dynamic_cast<ui::ImageView*>(w)) return "ImageView";
    if (dynamic_cast<ui::LabelAtlas*>(w)) return "LabelAtlas";
    if (dynamic_cast<ui::Label*>(w)) return "Label";
    if (dynamic_cast<ui::LoadingBar*>(w)) return "LoadingBar";
    if (dynamic_cast<ui::ListView*>(w)) return "ListView";
    if (dynamic_cast<ui::ScrollView*>(w)) return "ScrollView";
    if (dynamic_cast<ui::Panel*>(w)) return "Panel";
    return "Widget";
}

std::string textOf(ui::Widget* w) {
    if (auto* b = dynamic_cast<ui::Button*>(w)) return b->getTitleText();
    if (auto* l = dynamic_cast<ui::Label*>(w)) return l->getStringValue();
    if (auto* a = dynamic_cast<ui::LabelAtlas*>(w)) return a->getStringValue();
    return "";
}

std::string imageOf(ui::Widget* w) {
    if (auto* b = dynamic_cast<ui::Button*>(w)) return b->getNormalFile();
    if (auto* i = dynamic_cast<ui::ImageView*>(w)) return i->getTextureFile();
    return "";
}

// Takes the short or the full form: "level_uin_2" matches "publish/level_uin_2.json", and so does
// that path itself.
bool layoutMatches(const std::string& file, const std::string& wanted) {
    return file == "publish/" + wanted + ".json" || file == wanted;
}
}  // namespace

Scene* UiDump::shownScene() {
    Scene* scene = Director::getInstance()->getRunningScene();
    // While a transition runs, it is itself the running scene, so the incoming scene is taken out
    // of it.
    if (auto* t = dynamic_cast<TransitionScene*>(scene)) return t->getInScene();
    return scene;
}

std::string UiDump::sceneName(const Scene* scene) {
    // typeid on a dereferenced null pointer would throw.
    if (!scene) return "";
    int status = 0;
    // __cxa_demangle returns memory from malloc, so the pointer must release it with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(*scene).name(), nullptr, nullptr, &status), std::free);
    // If demangling fails, the raw name is returned, such as "11LevelScene1" under the Itanium
    // ABI. The text is copied into the string before the buffer is freed.
    return status == 0 && name ? name.get() : typeid(*scene).name();
}

bool UiDump::shown(const Node* node) {
    // One hidden ancestor is enough to hide the node; a null node counts as shown.
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

bool UiDump::enabled(const ui::Widget* widget) {
    // Climbs by widget parents, unlike shown, so only widgets are asked whether they are enabled.
    for (; widget; widget = widget->getWidgetParent())
        if (!widget->isEnabled()) return false;
    return true;
}

void UiDump::print(std::ostream& out) {
    Scene* scene = shownScene();
    const std::string name = sceneName(scene);
    const auto frame = int64_t(Director::getInstance()->getTotalFrames());
    int count = 0;
    if (scene) {
        walk(scene, "", [&](ui::Widget* w, const std::string& layout) {
            // A fresh buffer and writer for each widget make every line a complete JSON object of
            // its own.
            rapidjson::StringBuffer buffer;
            rapidjson::Writer<rapidjson::StringBuffer> json(buffer);
            const bool visible = shown(w), on = enabled(w);
            // A position is given in the parent's space, so the parent converts it; a node without
            // a parent keeps its position as it is.
            const Vec2 at = w->getParent() ? w->getParent()->convertToWorldSpace(w->getPosition())
                                           : w->getPosition();
            json.StartObject();
            json.Key("frame"), json.Int64(frame);
            json.Key("scene"), json.String(name.c_str());
            json.Key("layout"), json.String(layout.c_str());
            json.Key("name"), json.String(w->getName().c_str());
            json.Key("type"), json.String(typeName(w));
            json.Key("visible"), json.Bool(visible);
            json.Key("enabled"), json.Bool(on);
            // The widget's own touch switch is not enough: a hidden or disabled ancestor also
            // makes this false.
            json.Key("touchable"), json.Bool(w->isTouchEnabled() && visible && on);
            json.Key("text"), json.String(textOf(w).c_str());
            json.Key("image"), json.String(imageOf(w).c_str());
            // lround takes halves away from zero: 12.5 becomes 13 and -12.5 becomes -13.
            json.Key("x"), json.Int64(std::lround(at.x));
            json.Key("y"), json.Int64(std::lround(at.y));
            if (auto* bar = dynamic_cast<ui::LoadingBar*>(w))
                json.Key("percent"), json.Int64(std::lround(bar->getPercent()));
            json.Key("tag"), json.Int(w->getTag());
            json.EndObject();
            out << buffer.GetString() << '\n';
            ++count;
        });
    }
    // Printed even without a scene, with an empty name and a count of 0, so a reader can rely on
    // this line to end the dump.
    out << "{\"frame\":" << frame << ",\"scene\":\"" << name << "\",\"widgets\":" << count << "}\n";
    out.flush();
}

ui::Widget* UiDump::findVisible(const std::string& wanted) {
    // Splits at the last slash, so a layout may contain slashes:
    // "publish/level_uin_2.json/Button_5" gives the layout "publish/level_uin_2.json" and the name
    // "Button_5". Without a slash every layout is searched.
    const size_t slash = wanted.rfind('/');
    const std::string layout = slash == std::string::npos ? "" : wanted.substr(0, slash);
    const std::string name = slash == std::string::npos ? wanted : wanted.substr(slash + 1);
    ui::Widget* found = nullptr;
    if (Scene* scene = shownScene()) {
        walk(scene, "", [&](ui::Widget* w, const std::string& file) {
            // shown comes last because it climbs the ancestors, which is needed only for a widget
            // whose name and layout fit. Being disabled does not rule a widget out.
            if (w->getName() == name && (layout.empty() || layoutMatches(file, layout)) && shown(w))
                found = w;  // later in tree order is drawn on top
        });
    }
    return found;
}
