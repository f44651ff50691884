// ScaleTo and ScaleBy.
#include "engine/actions/Scale.h"

#include "engine/actions/Lerp.h"
#include "engine/nodes/Node.h"

namespace eng {

// Each axis is blended on its own from the scale read at the start. ScaleBy fills in the same end
// values by multiplying that scale by its factors, then relies on ScaleTo's update.
ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
    return createAction<ScaleTo>(duration, sx, sy);
}

bool ScaleTo::init(float duration, float sx, float sy) {
    endX_ = sx;
    endY_ = sy;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

ScaleBy* ScaleBy::create(float duration, float sx, float sy) {
    return createAction<ScaleBy>(duration, sx, sy);
}

bool ScaleBy::init(float duration, float sx, float sy) {
    byX_ = sx;
    byY_ = sy;
    return initWithDuration(duration);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Uses the start values the base call has just read: a scale of 2 with factor 1.5 ends at 3.
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}

ScaleBy* ScaleBy::reverse() const {
    // The reciprocal undoes a factor: 2 is answered by 0.5.
    return create(duration_, 1 / byX_, 1 / byY_);
}

}  // namespace eng
