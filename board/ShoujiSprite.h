// A goal icon: one child picture and the goal type it stands for.
#pragma once

#include <string>

#include "app/base/BaseSprite.h"

class ShoujiSprite : public BaseSprite {
public:
    static ShoujiSprite* create() { return eng::createNode<ShoujiSprite>(); }

    // Shows `path` and remembers the goal type, together.
    void setObject(const std::string& path, int type);
    int getType() const { return type_; }
    const std::string& getPath() const { return path_; }
    eng::Sprite* getPicture() const { return picture_; }

private:
    eng::Sprite* picture_ = nullptr;
    std::string path_;
    int type_ = 0;
};
