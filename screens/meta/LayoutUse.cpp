// The layouts of the start screen, its dialogs and the map's pages.
#include "screens/meta/LayoutUse.h"

#include "screens/meta/AccountLoginSuccLayer.h"
#include "screens/meta/AccountSelectLayer.h"
#include "screens/meta/LevelLayer1.h"
#include "screens/meta/MergeDataHintLayer.h"
#include "screens/meta/ServerErrorLayer.h"
#include "screens/meta/StartLayer.h"

const std::vector<LayoutUse>& metaLayoutUses() {
    static const std::vector<LayoutUse> uses = {StartLayer::layoutUse(),
                                                AccountSelectLayer::layoutUse(),
                                                MergeDataHintLayer::layoutUse(),
                                                ServerErrorLayer::layoutUse(),
                                                AccountLoginSuccLayer::layoutUse(),
                                                LevelLayer1::lowerPageUse(),
                                                LevelLayer1::upperPageUse()};
    return uses;
}
