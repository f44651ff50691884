// Goal icon.
#include "board/ShoujiSprite.h"

void ShoujiSprite::setObject(const std::string& path, int type) {
    if (picture_) picture_->removeFromParent();
    picture_ = eng::Sprite::create(path);
    addChild(picture_);
    path_ = path;
    type_ = type;
}
