// Reader of XML property lists (dictionaries, arrays and texts) used for levels and text tables.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace eng {

// One value of a property list. Integers, reals, dates, data and booleans are kept as their
// text ("25", "1.5", "true"), so that a number and a string holding it read the same.
class PlistValue {
public:
    enum class Type { None, String, Dict, Array };

    PlistValue() = default;
    static PlistValue text(std::string s);
    static PlistValue dict() { return PlistValue(Type::Dict); }
    static PlistValue array() { return PlistValue(Type::Array); }

    Type type() const { return type_; }
    bool isString() const { return type_ == Type::String; }
    bool isDict() const { return type_ == Type::Dict; }
    bool isArray() const { return type_ == Type::Array; }

    // The text of a string value; "" for every other kind.
    const std::string& asString() const;
    // A dictionary entry, or null when this is no dictionary or has no such key.
    const PlistValue* find(const std::string& key) const;
    // The text under `key`; "" when it is missing or not a text.
    const std::string& stringFor(const std::string& key) const;

    const std::map<std::string, PlistValue>& entries() const { return entries_; }
    const std::vector<PlistValue>& items() const { return items_; }
    // A later entry with the same key replaces the earlier one.
    void set(const std::string& key, PlistValue v) { entries_[key] = std::move(v); }
    void append(PlistValue v) { items_.push_back(std::move(v)); }

private:
    explicit PlistValue(Type t) : type_(t) {}

    Type type_ = Type::None;
    std::string text_;
    std::map<std::string, PlistValue> entries_;
    std::vector<PlistValue> items_;
};

class PropertyList {
public:
    // Either a root value (`ok`) or a text telling what was wrong; never throws.
    struct Result {
        bool ok = false;
        PlistValue root;
        std::string error;
        explicit operator bool() const { return ok; }
    };

    // An asset name found through FileUtils, or an absolute path.
    static Result loadFile(const std::string& name);
    static Result loadString(const std::string& xml);

    // A flat dictionary of display texts (key -> text) such as "GameString.xml"; entries that
    // are not texts are skipped, and a missing or broken file gives an empty dictionary.
    static std::map<std::string, std::string> loadTextDictionary(const std::string& name);

    // Nesting beyond this depth is refused, so that hostile files cannot exhaust the stack.
    static constexpr int kMaxDepth = 64;
};

}  // namespace eng
