// Name resolution and the names inside content files, read with the engine's own readers.
#include "tests/assets/AssetNames.h"

#include <rapidjson/document.h>

#include <cstdio>
#include <filesystem>

#include "engine/base/FileUtils.h"
#include "engine/base/PropertyList.h"
#include "engine/textures/SpriteFrame.h"

namespace {

namespace fs = std::filesystem;
using rapidjson::Value;

// The widget members that name a picture.
const char* const kPictureMembers[] = {"image",       "normal",  "pressed",
                                       "disabled",    "charMap", "box",
                                       "boxSelected", "cross",   "backgroundImage"};

// Gathers the asset names written in content files and decides whether a name resolves.
// namesInContent walks the roots and passes files by extension to jsonNames or propertyListNames;
// jsonNames then chooses a collector by the document's top-level members. They append to one list,
// pairing each name with the file that holds it, and addString drops empty or non-string values.
// Files are read through the engine by root-relative name, so it must be able to find them that
// way. numbers and expand build full names from printf patterns.
void addString(const Value& v, const std::string& where, std::vector<NamedAsset>& out) {
    if (v.IsString() && v.GetStringLength() > 0) out.push_back({v.GetString(), where});
}

// Walks the widget tree depth first, a widget's own pictures before its children's. HasMember has
// to precede each access, since RapidJSON does not allow indexing a missing member.
void layoutNames(const Value& widget, const std::string& where, std::vector<NamedAsset>& out) {
    if (!widget.IsObject()) return;
    for (const char* member : kPictureMembers) {
        if (widget.HasMember(member)) addString(widget[member], where, out);
    }
    if (widget.HasMember("children") && widget["children"].IsArray()) {
        for (const Value& child : widget["children"].GetArray()) layoutNames(child, where, out);
    }
}

// Expects an object, which jsonNames has already made sure of. A frame used by two movements is
// added twice.
void armatureNames(const Value& doc, const std::string& where, std::vector<NamedAsset>& out) {
    if (!doc.HasMember("movements") || !doc["movements"].IsArray()) return;
    for (const Value& m : doc["movements"].GetArray()) {
        if (!m.IsObject() || !m.HasMember("frames") || !m["frames"].IsArray()) continue;
        for (const Value& f : m["frames"].GetArray()) addString(f, where, out);
    }
}

// A JSON file is a layout, an armature, a frame list or the index of frame lists.
void jsonNames(const std::string& name, std::vector<NamedAsset>& out) {
    rapidjson::Document doc;
    doc.Parse(eng::FileUtils::getInstance()->getStringFromFile(name).c_str());
    if (doc.HasParseError() || !doc.IsObject()) {
        // The added words make a name that should match no file or frame, so the lookup reports
        // the damaged file as missing.
        out.push_back({name + " (a damaged file)", name});
    } else if (doc.HasMember("type")) {
        // The first matching member decides: a document with both "type" and "texture" is read as
        // a layout only.
        layoutNames(doc, name, out);
    } else if (doc.HasMember("armature")) {
        armatureNames(doc, name, out);
    } else if (doc.HasMember("texture")) {
        addString(doc["texture"], name, out);
    } else if (doc.HasMember("atlases") && doc["atlases"].IsArray()) {
        for (const Value& list : doc["atlases"].GetArray()) addString(list, name, out);
    }
}

// A particle file or a sheet's frame list names its picture beside itself.
void propertyListNames(const std::string& name, std::vector<NamedAsset>& out) {
    eng::PropertyList::Result plist = eng::PropertyList::loadFile(name);
    if (!plist || !plist.root.isDict()) {
        out.push_back({name + " (a damaged file)", name});
        return;
    }
    const eng::PlistValue* meta = plist.root.find("metadata");
    const std::string& picture = (meta ? *meta : plist.root).stringFor("textureFileName");
    // "a.png" named in "img/eff/x.plist" becomes "img/eff/a.png". Without a slash, rfind gives
    // npos, and adding 1 wraps to 0, leaving the folder empty.
    if (!picture.empty()) out.push_back({name.substr(0, name.rfind('/') + 1) + picture, name});
}

}  // namespace

// The second lookup sees only frames whose lists were loaded beforehand.
bool resolves(const std::string& name) {
    return eng::FileUtils::getInstance()->isFileExist(name) ||
           eng::SpriteFrameCache::getInstance()->findSpriteFrame(name) != nullptr;
}

// Both ends are included; a first number above the last gives an empty list.
std::vector<std::string> numbers(int first, int last) {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) out.push_back(std::to_string(i));
    return out;
}

// Fills the first placeholder from the first list and recurses on the remaining text with the
// remaining lists. If the lists run out before the placeholders, the tails are empty and so is the
// whole result; surplus lists are ignored.
std::vector<std::string> expand(const std::string& pattern,
                                const std::vector<std::vector<std::string>>& values) {
    const size_t percent = pattern.find('%');
    if (percent == std::string::npos) return {pattern};
    const size_t end = pattern.find_first_of("ds", percent);
    if (end == std::string::npos || values.empty()) return {};
    // Keeps flags and precision, so "%03d" turns "7" into "007".
    const std::string format = pattern.substr(percent, end - percent + 1);
    const std::vector<std::vector<std::string>> rest(values.begin() + 1, values.end());
    std::vector<std::string> out;
    for (const std::string& v : values.front()) {
        char piece[256];
        if (pattern[end] == 'd') {
            // The value must be numeric here, as std::stoi throws otherwise.
            std::snprintf(piece, sizeof piece, format.c_str(), std::stoi(v));
        } else {
            std::snprintf(piece, sizeof piece, format.c_str(), v.c_str());
        }
        for (const std::string& tail : expand(pattern.substr(end + 1), rest))
            out.push_back(pattern.substr(0, percent) + piece + tail);
    }
    return out;
}

// Duplicates are kept, and a relative name present under two roots is handled twice.
std::vector<NamedAsset> namesInContent(const std::vector<std::string>& roots) {
    std::vector<NamedAsset> out;
    for (const std::string& root : roots) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string ext = entry.path().extension().string();
            const std::string name = fs::relative(entry.path(), root).generic_string();
            if (ext == ".json" || ext == ".ExportJson") jsonNames(name, out);
            if (ext == ".plist") propertyListNames(name, out);
        }
    }
    return out;
}
