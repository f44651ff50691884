// Reading and checking ".ExportJson" armature descriptions.
#include "engine/armature/ArmatureDataManager.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cmath>
#include <cstring>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/MissingAsset.h"
#include "engine/textures/SpriteFrame.h"

namespace eng {
namespace {
using Value = rapidjson::Value;

// Turns a JSON armature description into an ArmatureData and keeps it by armature name.
// addArmatureFileInfo finds and parses the file, readArmature and readMovement check the members
// before using them and return the first fault as text, and a description enters the registry only
// when no fault came back. Unknown members count as faults, so a misspelt optional member is
// reported instead of ignored. The paths of files read with success are remembered, which makes a
// repeated load return at once.
bool onlyMembers(const Value& v, std::initializer_list<const char*> allowed, std::string& odd) {
    for (auto& m : v.GetObject()) {
        bool known = false;
        for (const char* a : allowed) known = known || std::strcmp(a, m.name.GetString()) == 0;
        if (!known) {
            odd = m.name.GetString();
            return false;
        }
    }
    return true;
}

// Fills `m` from a movement object; an empty text when it is sound, else the fault.
std::string readMovement(const Value& v, MovementData& m) {
    if (!v.IsObject()) return "is not an object";
    std::string odd;
    if (!onlyMembers(v, {"name", "duration", "loop", "frames"}, odd)) {
        return "has unknown member \"" + odd + "\"";
    }
    // HasMember comes first in tests like this one because RapidJSON's operator[] asserts on a
    // member that is absent.
    if (!v.HasMember("name") || !v["name"].IsString() || v["name"].GetStringLength() == 0) {
        return "needs a \"name\" text";
    }
    m.name = v["name"].GetString();
    // Whole numbers pass as well, since GetDouble converts them. Zero must be refused because
    // playback divides by the duration.
    if (!v.HasMember("duration") || !v["duration"].IsNumber() ||
        !std::isfinite(v["duration"].GetDouble()) || v["duration"].GetDouble() <= 0) {
        return "\"" + m.name + "\" needs a \"duration\" above 0";
    }
    m.duration = v["duration"].GetDouble();
    if (v.HasMember("loop") && !v["loop"].IsBool())
        return "\"" + m.name + "\": \"loop\" must be true or false";
    m.loop = v.HasMember("loop") && v["loop"].GetBool();
    if (!v.HasMember("frames")) return "";
    if (!v["frames"].IsArray())
        return "\"" + m.name + "\": \"frames\" must be an array of pictures";
    for (const Value& f : v["frames"].GetArray()) {
        if (!f.IsString()) return "\"" + m.name + "\": \"frames\" must be an array of pictures";
        m.frames.emplace_back(f.GetString());
    }
    return "";
}

// Fills `data` from a whole document; an empty text when it is sound, else the fault.
std::string readArmature(const Value& doc, ArmatureData& data) {
    if (!doc.IsObject()) return "is not an object";
    std::string odd;
    if (!onlyMembers(doc, {"armature", "movements"}, odd)) {
        return "has unknown member \"" + odd + "\"";
    }
    if (!doc.HasMember("armature") || !doc["armature"].IsString() ||
        doc["armature"].GetStringLength() == 0) {
        return "needs an \"armature\" name";
    }
    data.name = doc["armature"].GetString();
    if (!doc.HasMember("movements") || !doc["movements"].IsArray()) {
        return "needs a \"movements\" array";
    }
    const Value& list = doc["movements"];
    for (rapidjson::SizeType i = 0; i < list.Size(); ++i) {
        MovementData m;
        std::string fault = readMovement(list[i], m);
        // The index identifies the entry even when its name is what is missing, as in: movement 2
        // needs a "name" text.
        if (!fault.empty()) return "movement " + std::to_string(i) + " " + fault;
        // Tested before m is appended, as it would otherwise find itself. Names must be unique
        // because movement returns the first match, so a second one could never be played, not
        // even by index.
        if (data.movement(m.name)) return "movement \"" + m.name + "\" is given twice";
        data.movements.push_back(std::move(m));
    }
    return "";
}
}  // namespace

ArmatureDataManager* ArmatureDataManager::getInstance() {
    static ArmatureDataManager instance;
    return &instance;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& file) {
    FileUtils* files = FileUtils::getInstance();
    std::string path = files->fullPathForFilename(file);
    // A name that was not found gives an empty path, which is never inserted, so it falls through
    // to the report below.
    if (loadedFiles_.count(path)) return true;
    std::string json;
    if (path.empty() || !files->getContents(path, json)) {
        logMissingOnce("armature file " + file + ": not found");
        return false;
    }
    rapidjson::Document doc;
    // The iterative parser does not recurse, so deeply nested input cannot exhaust the call stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    if (doc.HasParseError()) {
        log("armature file %s: not valid JSON at offset %zu: %s", file.c_str(),
            doc.GetErrorOffset(), rapidjson::GetParseError_En(doc.GetParseError()));
        return false;
    }
    auto data = std::make_shared<ArmatureData>();
    std::string fault = readArmature(doc, *data);
    if (!fault.empty()) {
        log("armature file %s: %s", file.c_str(), fault.c_str());
        return false;
    }
    // The movements' pictures come packed in a sheet beside the description, "<name>0.png"
    // with its frame list "<name>0.plist", so that an armature draws from one texture; without
    // one they are pictures of their own.
    const std::string sheet = file.substr(0, file.rfind('/') + 1) + data->name + "0.plist";
    // For ui/Hero.ExportJson naming Hero this looks for ui/Hero0.plist. In a file name without a
    // slash, npos + 1 wraps to 0 and the directory part is empty.
    if (files->isFileExist(sheet)) SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    armatures_[data->name] = data;
    // Recorded only after success, so a file that failed is read again on the next call.
    loadedFiles_.insert(path);
    return true;
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(
    const std::string& name) const {
    auto it = armatures_.find(name);
    return it == armatures_.end() ? nullptr : it->second;
}

}  // namespace eng
