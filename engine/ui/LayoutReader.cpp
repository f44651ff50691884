// Layout files: read, check against the schema, then build the widget tree.
#include "engine/ui/LayoutReader.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <functional>
#include <map>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/MissingAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LayoutSchema.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"

namespace eng::ui {
namespace {
using Value = rapidjson::Value;

// Readers of members the schema has already checked; absent members give the fallback.
float number(const Value& v, const char* key, float fallback) {
    auto it = v.FindMember(key);
    return it == v.MemberEnd() ? fallback : it->value.GetFloat();
}
bool flag(const Value& v, const char* key, bool fallback) {
    auto it = v.FindMember(key);
    return it == v.MemberEnd() ? fallback : it->value.GetBool();
}
std::string text(const Value& v, const char* key, const std::string& fallback = "") {
    auto it = v.FindMember(key);
    return it == v.MemberEnd() ? fallback : std::string(it->value.GetString());
}
uint8_t byteAt(const Value& a, unsigned i) {
    return static_cast<uint8_t>(a[i].GetInt());
}

void applyPanel(Panel* p, const Value& v) {
    if (v.HasMember("backgroundColor")) {
        const Value& c = v["backgroundColor"];
        p->setBackgroundColor(Color4B(byteAt(c, 0), byteAt(c, 1), byteAt(c, 2), byteAt(c, 3)));
    }
    p->setBackgroundImage(text(v, "backgroundImage"));
    p->setClippingEnabled(flag(v, "clipping", p->isClippingEnabled()));
}

void applyScrollDirection(ScrollView* s, const Value& v) {
    if (text(v, "direction") == "horizontal") s->setDirection(ScrollDirection::HORIZONTAL);
}

Widget* makePanel(const Value& v) {
    Panel* p = Panel::create();
    applyPanel(p, v);
    return p;
}

Widget* makeButton(const Value& v) {
    Button* b = Button::create(text(v, "normal"), text(v, "pressed"), text(v, "disabled"));
    b->setTitleText(text(v, "text"));
    b->setTitleFontSize(number(v, "fontSize", b->getTitleFontSize()));
    return b;
}

Widget* makeImageView(const Value& v) {
    ImageView* i = ImageView::create(text(v, "image"));
    i->setScale9Enabled(flag(v, "scale9", false));
    if (v.HasMember("capInsets")) {
        const Value& r = v["capInsets"];
        i->setCapInsets(Rect(r[0].GetFloat(), r[1].GetFloat(), r[2].GetFloat(), r[3].GetFloat()));
    }
    return i;
}

Widget* makeLabelAtlas(const Value& v) {
    return LabelAtlas::create(text(v, "text"), text(v, "charMap"), v["itemWidth"].GetInt(),
                              v["itemHeight"].GetInt(),
                              static_cast<unsigned char>(v["startChar"].GetString()[0]));
}

Widget* makeLabel(const Value& v) {
    Label* l = Label::create(text(v, "text"), text(v, "font"), number(v, "fontSize", 20));
    static const std::map<std::string, TextHAlignment> h = {{"left", TextHAlignment::LEFT},
                                                            {"center", TextHAlignment::CENTER},
                                                            {"right", TextHAlignment::RIGHT}};
    static const std::map<std::string, TextVAlignment> vert = {{"top", TextVAlignment::TOP},
                                                               {"center", TextVAlignment::CENTER},
                                                               {"bottom", TextVAlignment::BOTTOM}};
    l->setTextHorizontalAlignment(h.at(text(v, "hAlign", "center")));
    l->setTextVerticalAlignment(vert.at(text(v, "vAlign", "top")));
    return l;
}

Widget* makeLoadingBar(const Value& v) {
    LoadingBar* b = LoadingBar::create(text(v, "image"), number(v, "percent", 100));
    if (text(v, "direction") == "right") b->setDirection(LoadingBarDirection::RIGHT);
    return b;
}

Widget* makeScrollView(const Value& v) {
    ScrollView* s = ScrollView::create();
    applyPanel(s, v);
    applyScrollDirection(s, v);
    s->setInnerContainerSize(Size(number(v, "innerWidth", 0), number(v, "innerHeight", 0)));
    return s;
}

Widget* makeListView(const Value& v) {
    ListView* l = ListView::create();
    applyPanel(l, v);
    applyScrollDirection(l, v);
    l->setItemsMargin(number(v, "itemMargin", 0));
    return l;
}

Widget* makeCheckBox(const Value& v) {
    CheckBox* c = CheckBox::create(text(v, "box"), text(v, "boxSelected"), text(v, "cross"));
    c->setSelectedState(flag(v, "selected", false));
    return c;
}

Widget* makeOfType(const Value& v) {
    static const std::map<std::string, std::function<Widget*(const Value&)>> makers = {
        {"Panel", makePanel},           {"Button", makeButton},     {"ImageView", makeImageView},
        {"LabelAtlas", makeLabelAtlas}, {"Label", makeLabel},       {"LoadingBar", makeLoadingBar},
        {"ScrollView", makeScrollView}, {"ListView", makeListView}, {"CheckBox", makeCheckBox},
    };
    return makers.at(v["type"].GetString())(v);
}

void applyCommon(Widget* w, const Value& v) {
    w->setName(text(v, "name"));
    if (v.HasMember("width")) {
        Size size(number(v, "width", 0), number(v, "height", 0));
        // A text label lays its text out in the area; other widgets take it as their size.
        if (auto* label = dynamic_cast<Label*>(w)) {
            label->setTextAreaSize(size);
        } else {
            w->setSize(size);
        }
    }
    w->setPosition(number(v, "x", 0), number(v, "y", 0));
    const Vec2& a = w->getAnchorPoint();
    w->setAnchorPoint({number(v, "anchorX", a.x), number(v, "anchorY", a.y)});
    w->setVisible(flag(v, "visible", true));
    w->setEnabled(flag(v, "enabled", true));
    w->setTouchEnabled(flag(v, "touchEnabled", w->isTouchEnabled()));
    if (v.HasMember("tag")) w->setTag(v["tag"].GetInt());
    if (v.HasMember("zOrder")) w->setZOrder(v["zOrder"].GetInt());
    if (v.HasMember("opacity")) w->setOpacity(static_cast<uint8_t>(v["opacity"].GetInt()));
    if (v.HasMember("color")) {
        const Value& c = v["color"];
        w->setColor(Color3B(byteAt(c, 0), byteAt(c, 1), byteAt(c, 2)));
    }
    w->setScale(number(v, "scaleX", 1), number(v, "scaleY", 1));
    w->setRotation(number(v, "rotation", 0));
}

Widget* build(const Value& v) {
    Widget* w = makeOfType(v);
    applyCommon(w, v);
    auto kids = v.FindMember("children");
    if (kids == v.MemberEnd()) return w;
    for (const Value& child : kids->value.GetArray()) w->addChild(build(child));
    return w;
}

void collectNames(const Node* node, std::set<std::string>& names) {
    if (dynamic_cast<const Widget*>(node) && !node->getName().empty()) {
        names.insert(node->getName());
    }
    for (const Node* child : node->getChildren()) collectNames(child, names);
}
}  // namespace

Widget* LayoutReader::widgetFromJsonFile(const std::string& file) {
    std::string json;
    if (!FileUtils::getInstance()->getContents(file, json)) {
        logMissingOnce("layout " + file + ": file not found");
        return nullptr;
    }
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    if (doc.HasParseError()) {
        log("layout %s: not valid JSON at offset %zu: %s", file.c_str(), doc.GetErrorOffset(),
            rapidjson::GetParseError_En(doc.GetParseError()));
        return nullptr;
    }
    if (!LayoutSchema::validate(doc, file)) return nullptr;
    Widget* root = build(doc);
    if (root) root->setLayoutFile(file);
    return root;
}

std::set<std::string> LayoutReader::widgetNames(Widget* root) {
    std::set<std::string> names;
    if (root) collectNames(root, names);
    return names;
}

}  // namespace eng::ui
