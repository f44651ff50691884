// The busy layer shown while the game waits for the platform or a server; it leaves by itself
// after about five seconds if nobody removes it first.
#pragma once

#include "app/base/BaseLayer.h"

class LoadingLayer : public BaseLayer {
public:
    static LoadingLayer* m_pInstance;

    static LoadingLayer* create() { return eng::createNode<LoadingLayer>(); }
    // Shows a busy layer over the running scene, inside a container the back key cannot close.
    static LoadingLayer* showLoading();
    bool init() override;
    ~LoadingLayer() override;

    void checkRes(float dt);
    // Removes the layer's container (and with it the layer).
    void leaveLoading();

private:
    int checkCount_ = 0;
};
