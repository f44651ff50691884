// A goal icon: one child picture and the goal type it stands for, and the count it shows on
// the opening banner.
#pragma once

#include <string>

#include "app/base/BaseSprite.h"

namespace eng {
class LabelAtlas;
}

class ShoujiSprite : public BaseSprite {
public:
    static ShoujiSprite* create() { return eng::createNode<ShoujiSprite>(); }

    // Shows `path` and remembers the goal type, together.
    void setObject(const std::string& path, int type);
    int getType() const { return type_; }
    const std::string& getPath() const { return path_; }
    eng::Sprite* getPicture() const { return picture_; }

    // Shows `count` under the picture; hideCount takes it away again (the display's slot
    // shows the count once the icon has landed).
    void showCount(int count);
    void hideCount();
    // The count shown, or null while none is.
    const eng::LabelAtlas* getCountLabel() const;

private:
    eng::Sprite* picture_ = nullptr;
    eng::LabelAtlas* count_ = nullptr;
    std::string path_;
    int type_ = 0;
};
