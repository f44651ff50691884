// A rectangle of a texture shown by a sprite, and the cache of named frames.
#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/textures/Texture2D.h"

namespace eng {

class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    // The whole picture of an asset as one frame.
    static SpriteFrame* create(const std::string& file);
    static SpriteFrame* create(const std::string& file, const Rect& rect);
    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    Size getOriginalSize() const { return rect_.size; }

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
};

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Loads the atlases an index lists ({"atlases": [frame list, ...]}); each frame list
    // ({"texture": picture, "frames": [{"name", "x", "y", "w", "h"}, ...]}) adds its frames
    // under the names of the pictures packed into it. Returns the number of frames added; a
    // damaged index or list is logged and skipped.
    int addAtlases(const std::string& index);
    // Loads a frame list in property-list form: "frames" (a dictionary of frame names, each
    // with "x", "y", "w" and "h" in pixels) and "metadata"/"textureFileName" (the picture,
    // beside the list). Returns the number of frames added; a damaged list or frame is logged
    // and skipped.
    int addSpriteFramesWithFile(const std::string& list);
    // The frame added under `name` (an atlas's frame, or a picture asked for before), or null.
    SpriteFrame* findSpriteFrame(const std::string& name) const;
    // A named frame; a name that was never added but is an asset picture gives its whole
    // picture. Null when neither.
    SpriteFrame* spriteFrameByName(const std::string& name);
    void removeSpriteFrames() { frames_.clear(); }

private:
    int addAtlas(const std::string& list);
    // Adds the frame when the rectangle lies inside the texture.
    bool addFrame(Texture2D* texture, const std::string& name, int x, int y, int w, int h);

    std::map<std::string, RefPtr<SpriteFrame>> frames_;
};

}  // namespace eng
