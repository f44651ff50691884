// Sprite frames and their cache.
#include "engine/textures/SpriteFrame.h"

#include <cstdint>

#include <rapidjson/document.h>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/PropertyList.h"
#include "engine/textures/Texture2D.h"

namespace eng {
namespace {

// A number of a frame list: digits only, and small enough for an int; -1 otherwise.
int wholeNumber(const std::string& text) {
    // Nine digits reach 999999999 at most, so stoi cannot overflow and throw. The -1 for bad text
    // is later turned down by addFrame() as a negative number.
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoi(text);
}

}  // namespace

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    if (!texture) return nullptr;
    auto* f = new SpriteFrame();
    f->texture_ = texture;
    f->rect_ = rect;
    f->autorelease();
    return f;
}

// A packed frame of this name wins over a picture file. The result is a new frame on the same
// texture, so the cached one is not handed out; otherwise the whole picture becomes the frame.
SpriteFrame* SpriteFrame::create(const std::string& file) {
    if (SpriteFrame* packed = SpriteFrameCache::getInstance()->findSpriteFrame(file)) {
        return create(packed->getTexture(), packed->getRect());
    }
    Texture2D* t = TextureCache::getInstance()->addImage(file);
    Size s = t->getContentSize();
    return create(t, Rect(0, 0, s.width, s.height));
}

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
    if (SpriteFrame* packed = SpriteFrameCache::getInstance()->findSpriteFrame(file)) {
        // The rectangle counts from the packed frame's corner, not the atlas's: (8, 0) in a frame
        // packed at (100, 40) becomes (108, 40).
        const Vec2& origin = packed->getRect().origin;
        return create(packed->getTexture(), Rect(origin.x + rect.origin.x, origin.y + rect.origin.y,
                                                 rect.size.width, rect.size.height));
    }
    return create(TextureCache::getInstance()->addImage(file), rect);
}

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache instance;
    return &instance;
}

// A later frame with the same name replaces the earlier one, so the order in which lists are added
// matters.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name] = frame;
}

// Only looks in the cache, whereas spriteFrameByName() also tries the name as a file.
SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    auto it = frames_.find(name);
    return it != frames_.end() ? it->second.get() : nullptr;
}

int SpriteFrameCache::addAtlases(const std::string& index) {
    rapidjson::Document doc;
    doc.Parse(FileUtils::getInstance()->getStringFromFile(index).c_str());
    // The order of the checks matters: rapidjson asserts when a member is sought in something that
    // is not an object, or read when it is absent.
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("atlases") ||
        !doc["atlases"].IsArray()) {
        log("atlas index %s is missing or damaged", index.c_str());
        return 0;
    }
    int added = 0;
    for (const auto& list : doc["atlases"].GetArray()) {
        // Entries that are not strings are skipped, and a damaged atlas adds 0, so one bad entry
        // does not stop the others.
        if (list.IsString()) added += addAtlas(list.GetString());
    }
    return added;
}

int SpriteFrameCache::addAtlas(const std::string& list) {
    rapidjson::Document doc;
    doc.Parse(FileUtils::getInstance()->getStringFromFile(list).c_str());
    bool valid = !doc.HasParseError() && doc.IsObject() && doc.HasMember("texture") &&
                 doc["texture"].IsString() && doc.HasMember("frames") && doc["frames"].IsArray();
    std::string picture = valid ? doc["texture"].GetString() : "";
    // The picture is checked before addImage(), so that no frames are registered for a missing
    // file.
    if (!valid || !FileUtils::getInstance()->isFileExist(picture)) {
        log("atlas %s is missing or damaged", list.c_str());
        return 0;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(picture);
    int added = 0;
    for (const auto& f : doc["frames"].GetArray()) {
        // A missing or non-integer field reads as -1, which addFrame() refuses, so the frame is
        // logged and the rest of the atlas still loads.
        auto number = [&f](const char* key) {
            return f.IsObject() && f.HasMember(key) && f[key].IsInt() ? f[key].GetInt() : -1;
        };
        const bool named = f.IsObject() && f.HasMember("name") && f["name"].IsString();
        if (named && addFrame(texture, f["name"].GetString(), number("x"), number("y"), number("w"),
                              number("h"))) {
            ++added;
        } else {
            log("atlas %s: a frame is damaged", list.c_str());
        }
    }
    return added;
}

int SpriteFrameCache::addSpriteFramesWithFile(const std::string& list) {
    PropertyList::Result plist = PropertyList::loadFile(list);
    // Both pointers stay null when the list fails to load, and the check below then covers that
    // case too.
    const PlistValue* frames = plist ? plist.root.find("frames") : nullptr;
    const PlistValue* meta = plist ? plist.root.find("metadata") : nullptr;
    const std::string picture = meta ? meta->stringFor("textureFileName") : "";
    // The picture is sought in the list's own folder: "ui/icons.plist" naming "icons.png" gives
    // "ui/icons.png". Without a slash, npos + 1 wraps to 0 and the prefix is empty.
    const std::string beside = list.substr(0, list.rfind('/') + 1) + picture;
    if (!frames || !frames->isDict() || picture.empty() ||
        !FileUtils::getInstance()->isFileExist(beside)) {
        log("frame list %s is missing or damaged", list.c_str());
        return 0;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(beside);
    int added = 0;
    for (const auto& [name, f] : frames->entries()) {
        // The numbers are stored as text here, hence wholeNumber(). The capture names f anew
        // because C++17 lambdas cannot capture a structured binding directly.
        auto number = [&f = f](const char* key) { return wholeNumber(f.stringFor(key)); };
        if (addFrame(texture, name, number("x"), number("y"), number("w"), number("h"))) {
            ++added;
        } else {
            log("frame list %s: the frame %s is damaged", list.c_str(), name.c_str());
        }
    }
    return added;
}

// Both list formats end here. A frame may touch the picture's edge but not cross it: in a picture
// 128 wide, x 96 with w 32 fits and x 97 does not. Nothing is stored for a refused frame.
bool SpriteFrameCache::addFrame(Texture2D* texture, const std::string& name, int x, int y, int w,
                                int h) {
    // The edges are summed in 64 bits: two ints near the top would wrap round.
    if (x < 0 || y < 0 || w < 0 || h < 0 || int64_t{x} + w > texture->getPixelsWide() ||
        int64_t{y} + h > texture->getPixelsHigh())
        return false;
    addSpriteFrame(SpriteFrame::create(texture, Rect(float(x), float(y), float(w), float(h))),
                   name);
    return true;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) {
    auto it = frames_.find(name);
    if (it != frames_.end()) return it->second.get();
    // A name that is neither cached nor a file gives null before anything is loaded.
    if (!FileUtils::getInstance()->isFileExist(name)) return nullptr;
    SpriteFrame* f = SpriteFrame::create(name);
    // The new frame is autoreleased; the cache's reference keeps it alive, and later calls return
    // this same frame without loading again.
    frames_[name] = f;
    return f;
}

}  // namespace eng
