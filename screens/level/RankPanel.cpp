// The ranking panel's handlers, or a log line while none is registered.
#include "screens/level/RankPanel.h"

#include "engine/base/Log.h"

RankPanel& RankPanel::get() {
    static RankPanel panel;
    return panel;
}

void RankPanel::showLayer(eng::Node* dialog, int level, int type) {
    if (get().show) {
        get().show(dialog, level, type);
    } else {
        eng::log("stand-in ranking: showLayer(%d, %d)", level, type);
    }
}

void RankPanel::hideLayer() {
    if (get().hide) {
        get().hide();
    } else {
        eng::log("stand-in ranking: hide");
    }
}
