// Game sprite base.
#include "app/base/BaseSprite.h"

// Creates an autoreleased sprite from a file, or deletes it and returns null when loading fails.
eng::Node* BaseSprite::p_node_animation_ = nullptr;

BaseSprite* BaseSprite::create(const std::string& file) {
    auto* s = new BaseSprite();
    if (!s->initWithFile(file)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}
