// Piece base: pictures and the selection cursor.
#include "board/ElementLayer2.h"

#include "board/CursorSprite.h"
#include "engine/textures/SpriteFrame.h"

// Keeps a piece's pictures centred at (35, 35) in its 70-point square, with pointers that are
// nulled on removal.
bool ElementLayer2::init() {
    if (!CellSprite::init()) return false;
    setContentSize(eng::Size(kSize, kSize));
    return true;
}

eng::Sprite* ElementLayer2::mainPicture(const std::string& file) {
    if (!main_) {
        main_ = eng::Sprite::create(file);
        addCentred(main_, 0);
    } else {
        // Swapping only the frame keeps the same node, so its place among the children is
        // unchanged.
        main_->setDisplayFrame(eng::SpriteFrame::create(file));
    }
    return main_;
}

void ElementLayer2::addCentred(eng::Node* child, int z) {
    child->setPosition(kSize / 2, kSize / 2);
    addChild(child, z);
}

void ElementLayer2::removeSlot(eng::Node*& slot) {
    if (slot) slot->removeFromParent();
    slot = nullptr;
}

void ElementLayer2::addCursor() {
    // A second cursor would overwrite the pointer, and removeCursor could then no longer reach the
    // first.
    if (cursor_) return;
    cursor_ = CursorSprite::create();
    addCentred(cursor_, 10);
}

void ElementLayer2::removeCursor() {
    if (cursor_) cursor_->removeFromParent();
    cursor_ = nullptr;
}
