// Board cell: a vine's segment grows over it.
#include "board/GameObject.h"
#include "level/pieces/MarkVine.h"

void GameObject::AddMarkVineGrid(MarkVine* root, int index) {
    MarkVine* segment = root ? MarkVine::createSegment(root, index) : nullptr;
    if (!segment) return;
    if (mark3_) mark3_->removeFromParent();
    mark3_ = segment;
    placeOnLayer(segment, layers_.cover);
    root->AddChildMarkVine(segment);
}
