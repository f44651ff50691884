// The modal container every dialog is shown in: dims what lies below, swallows its touches,
// counts the open containers and closes itself on the back key when it is the top-most one.
#pragma once

#include "engine/nodes/Layer.h"

class ZhuyanLayer : public eng::LayerColor {
public:
    // Number of containers currently counted as open; 0 means none is open.
    static int addLayer;
    // Whether a container took the back key in the current key dispatch: the screens below, which
    // hear the same key, must not act on it once the container has gone.
    static bool backTakenInThisDispatch();

    // A new container, already counted in.
    static ZhuyanLayer* create() { return eng::createNode<ZhuyanLayer>(); }
    bool init() override;

    // The back key no longer closes this container.
    void setCanNBack() { backAllowed_ = false; }
    // The container stops taking touches, so that they reach the layers below.
    void setCanTouch();
    // Counts the container out (once) and releases its touches.
    void subLayer();
    // Hides every sibling (a level played on the map scene hides the map).
    void hideAll();
    // Closes the container and restores its siblings.
    void rexit();

    int getDepth() const { return depth_; }
    bool isBackAllowed() const { return backAllowed_; }
    bool isCountedOut() const { return countedOut_; }

    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void keyBackClicked() override;
    void onExit() override;

private:
    void releaseTouches();
    void restoreSiblings();

    int depth_ = 0;
    bool backAllowed_ = true, touchesReleased_ = false, countedOut_ = false;
};
