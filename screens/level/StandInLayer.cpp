// Stand-in dialogs.
#include "screens/level/StandInLayer.h"

#include "app/base/ZhuyanLayer.h"
#include "engine/base/Log.h"

// Puts a named, empty layer into a fresh container and hands back the container, after logging
// what was opened and how.
ZhuyanLayer* StandInLayer::open(eng::Node* parent, const std::string& name,
                                const std::string& how) {
    note(name, how);
    auto* layer = eng::createNode<StandInLayer>();
    layer->name_ = name;
    layer->setName("standin_" + name);
    ZhuyanLayer* box = ZhuyanLayer::create();
    box->addChild(layer);
    // With a null parent the container is returned unattached, so the caller has to place it.
    if (parent) parent->addChild(box);
    return box;
}

void StandInLayer::note(const std::string& name, const std::string& how) {
    eng::log("stand-in %s: %s", name.c_str(), how.c_str());
}
