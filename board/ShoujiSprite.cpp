// Goal icon.
#include "board/ShoujiSprite.h"

#include "engine/nodes/Label.h"

namespace {
// The digits of the display's goal counts, under the picture's lower edge.
constexpr int kDigitWidth = 15, kDigitHeight = 24;
constexpr float kCountBelow = 38, kCountScale = 1.3f;
}  // namespace

void ShoujiSprite::setObject(const std::string& path, int type) {
    // The old picture leaves first, so the icon holds one picture however often its goal changes.
    if (picture_) picture_->removeFromParent();
    picture_ = eng::Sprite::create(path);
    addChild(picture_);
    path_ = path;
    type_ = type;
}

void ShoujiSprite::showCount(int count) {
    std::string text = std::to_string(count);
    if (!count_) {
        // Made on the first count only; later calls reuse the label, so its place and scale are
        // set once.
        count_ =
            eng::LabelAtlas::create(text, "img/num/num_goal.png", kDigitWidth, kDigitHeight, '0');
        count_->setPosition(eng::Vec2(0, -kCountBelow));
        count_->setScale(kCountScale);
        addChild(count_, 1);
    }
    count_->setString(text);
    // Brings back a label that hideCount has hidden.
    count_->setVisible(true);
}

void ShoujiSprite::hideCount() {
    // Hidden, not removed: the next showCount finds it again.
    if (count_) count_->setVisible(false);
}

const eng::LabelAtlas* ShoujiSprite::getCountLabel() const {
    // Null both before the first showCount and after hideCount.
    return count_ && count_->isVisible() ? count_ : nullptr;
}
