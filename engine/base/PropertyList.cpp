// Property-list reading on top of pugixml: XML elements become a PlistValue tree.
#include "engine/base/PropertyList.h"

#include <pugixml.hpp>

#include <cstring>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

// Turns property-list XML into a tree of PlistValue. loadFile() finds and reads the file and hands
// its text to loadString(), which parses it with pugixml and lets a Converter walk the elements
// recursively. The first failure stops the walk, and its text ends up in Result::error. Lookups
// that find no text return a reference to the shared kEmpty, never to a temporary.
const std::string kEmpty;

// Joins the direct text children, because a CDATA section or a comment splits the text into
// several nodes: a<![CDATA[b]]>c gives "abc". Text inside nested elements is left out.
std::string elementText(const pugi::xml_node& node) {
    std::string s;
    for (auto child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            s += child.value();
        }
    }
    return s;
}

bool isTextElement(const char* name) {
    for (const char* t : {"string", "integer", "real", "date", "data"}) {
        if (std::strcmp(name, t) == 0) return true;
    }
    return false;
}

class Converter {
public:
    bool convert(const pugi::xml_node& node, int depth, PlistValue& out) {
        // Checked before any recursion. The root has depth 0, so depth 64 still passes and 65 is
        // refused.
        if (depth > PropertyList::kMaxDepth) return fail("nesting deeper than 64 levels");
        const char* name = node.name();
        if (isTextElement(name)) {
            out = PlistValue::text(elementText(node));
        } else if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
            out = PlistValue::text(name);
        } else if (std::strcmp(name, "dict") == 0) {
            return convertDict(node, depth, out);
        } else if (std::strcmp(name, "array") == 0) {
            out = PlistValue::array();
            for (auto child : node.children()) {
                if (child.type() != pugi::node_element) continue;
                PlistValue item;
                if (!convert(child, depth + 1, item)) return false;
                out.append(std::move(item));
            }
        } else {
            return fail(std::string("unexpected element <") + name + ">");
        }
        return true;
    }

    const std::string& error() const { return error_; }

private:
    bool convertDict(const pugi::xml_node& node, int depth, PlistValue& out) {
        out = PlistValue::dict();
        pugi::xml_node child = node.first_child();
        // Steps over anything that is not an element, so that stray text between entries cannot
        // upset the pairing of keys and values.
        auto nextElement = [](pugi::xml_node n) {
            while (n && n.type() != pugi::node_element) n = n.next_sibling();
            return n;
        };
        // Each round uses up two elements: the body moves child from the key to its value, and the
        // loop header then moves on to the next key. A final key "b" with nothing after it
        // therefore fails with: key "b" has no value.
        for (child = nextElement(child); child; child = nextElement(child.next_sibling())) {
            if (std::strcmp(child.name(), "key") != 0) {
                return fail(std::string("expected <key> in a dictionary, found <") + child.name() +
                            ">");
            }
            std::string key = elementText(child);
            child = nextElement(child.next_sibling());
            if (!child) return fail("key \"" + key + "\" has no value");
            PlistValue value;
            if (!convert(child, depth + 1, value)) return false;
            out.set(key, std::move(value));
        }
        return true;
    }

    // Returns false so that callers can fail in one statement; outer levels pass the false on
    // without touching the text, so the innermost reason is the one reported.
    bool fail(std::string e) {
        error_ = std::move(e);
        return false;
    }

    std::string error_;
};

}  // namespace

PlistValue PlistValue::text(std::string s) {
    PlistValue v(Type::String);
    v.text_ = std::move(s);
    return v;
}

const std::string& PlistValue::asString() const {
    return isString() ? text_ : kEmpty;
}

// The pointer leads into this value's own map, so it is good only while that entry exists. Kinds
// other than a dictionary normally have no entries, so no type check is needed.
const PlistValue* PlistValue::find(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

const std::string& PlistValue::stringFor(const std::string& key) const {
    const PlistValue* v = find(key);
    return v ? v->asString() : kEmpty;
}

PropertyList::Result PropertyList::loadString(const std::string& xml) {
    Result r;
    pugi::xml_document doc;
    // The extra flag keeps whitespace that is an element's only content, so a string holding one
    // space reads as " " and not as "".
    auto parsed =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) {
        r.error = std::string("XML error at offset ") + std::to_string(parsed.offset) + ": " +
                  parsed.description();
        return r;
    }
    // A parsed document always has its element; pugixml reports a missing one as an error.
    pugi::xml_node top = doc.document_element();
    // The <plist> wrapper is optional: a bare <dict> or <array> is accepted as the root. Inside a
    // wrapper only the first element is converted.
    if (std::strcmp(top.name(), "plist") == 0) {
        top =
            top.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
        if (!top) {
            r.error = "empty <plist>";
            return r;
        }
    }
    Converter converter;
    r.ok = converter.convert(top, 0, r.root);
    if (!r.ok) {
        r.error = converter.error();
        // The converter fills the root as it goes, so a failure can leave half a tree there; it is
        // dropped.
        r.root = PlistValue();
    }
    return r;
}

PropertyList::Result PropertyList::loadFile(const std::string& name) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(name);
    std::string xml;
    if (path.empty() || !FileUtils::readFile(path, xml)) {
        Result r;
        r.error = path.empty() ? "file not found" : "file cannot be read";
        return r;
    }
    return loadString(xml);
}

std::map<std::string, std::string> PropertyList::loadTextDictionary(const std::string& name) {
    std::map<std::string, std::string> texts;
    Result r = loadFile(name);
    if (!r) {
        log("text dictionary %s not loaded: %s", name.c_str(), r.error.c_str());
        return texts;
    }
    // A root that is not a dictionary has no entries, so it gives an empty map without a log line.
    for (auto& [key, value] : r.root.entries()) {
        if (value.isString()) texts[key] = value.asString();
    }
    return texts;
}

}  // namespace eng
