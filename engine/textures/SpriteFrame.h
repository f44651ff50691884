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
    // A named frame; a name that was never added but is an asset picture gives its whole
    // picture. Null when neither.
    SpriteFrame* spriteFrameByName(const std::string& name);
    void removeSpriteFrames() { frames_.clear(); }

private:
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
};

}  // namespace eng
