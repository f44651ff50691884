// Member tables of the widget types and the layout check built on them.
#include "engine/ui/LayoutSchema.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"

namespace eng::ui {
namespace {
enum class Kind { Number, Int, Bool, String, Char, Choice, Color3, Color4, Rect4, Children };

struct Member {
    const char* name;
    Kind kind;
    bool required = false;
    double min = -1e9, max = 1e9;
    const char* choices = "";  // for Choice: "a|b|c"
};

using Members = std::vector<Member>;

const Members kCommon = {
    {"type", Kind::String, true}, {"name", Kind::String, true},
    {"x", Kind::Number},          {"y", Kind::Number},
    {"anchorX", Kind::Number},    {"anchorY", Kind::Number},
    {"visible", Kind::Bool},      {"enabled", Kind::Bool},
    {"touchEnabled", Kind::Bool}, {"tag", Kind::Int},
    {"zOrder", Kind::Int},        {"opacity", Kind::Int, false, 0, 255},
    {"color", Kind::Color3},      {"scaleX", Kind::Number},
    {"scaleY", Kind::Number},     {"rotation", Kind::Number},
    {"children", Kind::Children},
};
// Every type but LabelAtlas, whose size follows its characters.
const Members kSized = {{"width", Kind::Number, false, 0}, {"height", Kind::Number, false, 0}};
const Members kPanel = {
    {"backgroundColor", Kind::Color4},
    {"backgroundImage", Kind::String},
    {"clipping", Kind::Bool},
};

struct TypeRule {
    const char* type;
    std::vector<const Members*> groups;
    Members own;
};

const std::vector<TypeRule>& types() {
    static const std::vector<TypeRule> rules = {
        {"Panel", {&kCommon, &kSized, &kPanel}, {}},
        {"Button",
         {&kCommon, &kSized},
         {{"normal", Kind::String, true},
          {"pressed", Kind::String},
          {"disabled", Kind::String},
          {"text", Kind::String},
          {"fontSize", Kind::Number, false, 1}}},
        {"ImageView",
         {&kCommon, &kSized},
         {{"image", Kind::String, true}, {"scale9", Kind::Bool}, {"capInsets", Kind::Rect4}}},
        {"LabelAtlas",
         {&kCommon},
         {{"text", Kind::String},
          {"charMap", Kind::String, true},
          {"itemWidth", Kind::Int, true, 1},
          {"itemHeight", Kind::Int, true, 1},
          {"startChar", Kind::Char, true}}},
        {"Label",
         {&kCommon, &kSized},
         {{"text", Kind::String},
          {"font", Kind::String},
          {"fontSize", Kind::Number, false, 1},
          {"hAlign", Kind::Choice, false, 0, 0, "left|center|right"},
          {"vAlign", Kind::Choice, false, 0, 0, "top|center|bottom"}}},
        {"LoadingBar",
         {&kCommon, &kSized},
         {{"image", Kind::String, true},
          {"percent", Kind::Number, false, 0, 100},
          {"direction", Kind::Choice, false, 0, 0, "left|right"}}},
        {"ScrollView",
         {&kCommon, &kSized, &kPanel},
         {{"innerWidth", Kind::Number, false, 0},
          {"innerHeight", Kind::Number, false, 0},
          {"direction", Kind::Choice, false, 0, 0, "vertical|horizontal"}}},
        {"ListView",
         {&kCommon, &kSized, &kPanel},
         {{"itemMargin", Kind::Number, false, 0},
          {"direction", Kind::Choice, false, 0, 0, "vertical|horizontal"}}},
        {"CheckBox",
         {&kCommon, &kSized},
         {{"box", Kind::String, true},
          {"boxSelected", Kind::String},
          {"cross", Kind::String, true},
          {"selected", Kind::Bool}}},
    };
    return rules;
}

const TypeRule* findType(const std::string& type) {
    for (const TypeRule& t : types()) {
        if (type == t.type) return &t;
    }
    return nullptr;
}

const Member* findMember(const TypeRule& rule, const char* name) {
    for (const Members* group : rule.groups) {
        for (const Member& m : *group) {
            if (std::strcmp(m.name, name) == 0) return &m;
        }
    }
    for (const Member& m : rule.own) {
        if (std::strcmp(m.name, name) == 0) return &m;
    }
    return nullptr;
}

bool isChoice(const char* choices, const std::string& value) {
    std::string all = std::string("|") + choices + "|";
    return !value.empty() && value.find('|') == std::string::npos &&
           all.find("|" + value + "|") != std::string::npos;
}

bool isIntArray(const rapidjson::Value& v, unsigned size) {
    if (!v.IsArray() || v.Size() != size) return false;
    for (auto& e : v.GetArray()) {
        if (!e.IsInt() || e.GetInt() < 0 || e.GetInt() > 255) return false;
    }
    return true;
}

bool isNumberArray(const rapidjson::Value& v, unsigned size) {
    if (!v.IsArray() || v.Size() != size) return false;
    for (auto& e : v.GetArray()) {
        if (!e.IsNumber()) return false;
    }
    return true;
}

// An empty text when the value suits the member, else what it should have been.
std::string problem(const Member& m, const rapidjson::Value& v) {
    switch (m.kind) {
        case Kind::Number:
        case Kind::Int: {
            bool ok = m.kind == Kind::Int ? v.IsInt() : v.IsNumber();
            if (!ok) return m.kind == Kind::Int ? "an integer" : "a number";
            double d = v.GetDouble();
            if (std::isfinite(d) && d >= m.min && d <= m.max) return "";
            if (m.max < 1e9) {
                return "from " + std::to_string(int(m.min)) + " to " + std::to_string(int(m.max));
            }
            return "at least " + std::to_string(int(m.min));
        }
        case Kind::Bool:
            return v.IsBool() ? "" : "true or false";
        case Kind::String:
            return v.IsString() ? "" : "a string";
        case Kind::Char:
            return v.IsString() && v.GetStringLength() == 1 ? "" : "a string of one character";
        case Kind::Choice:
            return v.IsString() && isChoice(m.choices, v.GetString())
                       ? ""
                       : std::string("one of ") + m.choices;
        case Kind::Color3:
            return isIntArray(v, 3) ? "" : "[r, g, b] with values from 0 to 255";
        case Kind::Color4:
            return isIntArray(v, 4) ? "" : "[r, g, b, a] with values from 0 to 255";
        case Kind::Rect4:
            return isNumberArray(v, 4) ? "" : "[x, y, width, height]";
        case Kind::Children:
            return v.IsArray() ? "" : "an array of widgets";
    }
    return "";
}

// Real layouts nest a few levels; a runaway file must not exhaust the stack.
constexpr int kMaxDepth = 64;

class Checker {
public:
    explicit Checker(const std::string& file) : file_(file) {}

    bool widget(const rapidjson::Value& v, const std::string& path, int depth = 0) {
        if (!v.IsObject()) return fail(v, path, "not an object");
        if (depth > kMaxDepth) return fail(v, path, "nested too deeply");
        auto type = v.FindMember("type");
        if (type == v.MemberEnd() || !type->value.IsString()) {
            return fail(v, path, "no \"type\" string");
        }
        const TypeRule* rule = findType(type->value.GetString());
        if (!rule) {
            return fail(v, path, std::string("unknown type \"") + type->value.GetString() + "\"");
        }
        return members(v, *rule, path) && children(v, path, depth);
    }

private:
    bool members(const rapidjson::Value& v, const TypeRule& rule, const std::string& path) {
        for (auto& m : v.GetObject()) {
            const char* name = m.name.GetString();
            const Member* member = findMember(rule, name);
            if (!member) {
                return fail(v, path,
                            std::string("unknown member \"") + name + "\" for a " + rule.type);
            }
            std::string want = problem(*member, m.value);
            if (!want.empty()) {
                return fail(v, path, std::string("member \"") + name + "\" must be " + want);
            }
        }
        std::vector<const Members*> all = rule.groups;
        all.push_back(&rule.own);
        for (const Members* group : all) {
            for (const Member& m : *group) {
                if (m.required && !v.HasMember(m.name)) {
                    return fail(v, path, std::string("the member \"") + m.name + "\" is missing");
                }
            }
        }
        if (v.HasMember("width") != v.HasMember("height")) {
            return fail(v, path, "\"width\" and \"height\" must come together");
        }
        return true;
    }

    bool children(const rapidjson::Value& v, const std::string& path, int depth) {
        auto kids = v.FindMember("children");
        if (kids == v.MemberEnd()) return true;
        for (rapidjson::SizeType i = 0; i < kids->value.Size(); ++i) {
            std::string at = path + ".children[" + std::to_string(i) + "]";
            if (!widget(kids->value[i], at, depth + 1)) {
                return false;
            }
        }
        return true;
    }

    bool fail(const rapidjson::Value& v, const std::string& path, const std::string& what) {
        std::string name;
        if (v.IsObject() && v.HasMember("name") && v["name"].IsString()) {
            name = std::string("\"") + v["name"].GetString() + "\" ";
        }
        log("layout %s: widget %sat %s: %s", file_.c_str(), name.c_str(), path.c_str(),
            what.c_str());
        return false;
    }

    const std::string& file_;
};
}  // namespace

bool LayoutSchema::validate(const rapidjson::Value& root, const std::string& file) {
    return Checker(file).widget(root, "root");
}

}  // namespace eng::ui
