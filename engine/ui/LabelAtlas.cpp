// Number widget over the engine's atlas label.
#include "engine/ui/LabelAtlas.h"

namespace eng::ui {

LabelAtlas* LabelAtlas::create() {
    return createNode<LabelAtlas>();
}

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile,
                               int itemWidth, int itemHeight, int startChar) {
    LabelAtlas* l = create();
    l->setProperty(text, charMapFile, itemWidth, itemHeight, startChar);
    return l;
}

bool LabelAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth,
                             int itemHeight, int startChar) {
    text_ = text;
    atlas_ = eng::LabelAtlas::create(text, charMapFile, itemWidth, itemHeight, startChar);
    setContentSize(atlas_ ? atlas_->getContentSize() : Size());
    return bool(atlas_);
}

void LabelAtlas::setStringValue(const std::string& text) {
    text_ = text;
    if (!atlas_) return;
    atlas_->setString(text);
    setContentSize(atlas_->getContentSize());
}

const std::string& LabelAtlas::getStringValue() const {
    return text_;
}

void LabelAtlas::draw(Renderer& r, const AffineTransform& world, uint8_t opacity) {
    if (!atlas_) return;
    atlas_->setColor(getColor());
    atlas_->draw(r, world, opacity);
}

}  // namespace eng::ui
