// The level dialogs' layouts.
#include "screens/level/LevelDialogCatalog.h"

#include "screens/level/Add3buLayer.h"
#include "screens/level/EnterLevelLayer.h"
#include "screens/level/GameLoseLayer.h"
#include "screens/level/GameUseOutLayer.h"
#include "screens/level/GameWinLayer.h"
#include "screens/level/GuideLayer.h"
#include "screens/level/HappyTimeLayer.h"
#include "screens/level/HintLayer.h"
#include "screens/level/PauseLayer.h"
#include "screens/level/WinallLayer.h"

// Pairs layout files with the widget names looked up in them. The table is built on the first call
// and the same object is returned from then on. Its entries hold references to the name lists, so
// those lists must outlive it, as the function-local statics in HintLayer, HappyTimeLayer and
// PauseLayer do. HintLayer has two entries because it loads a second layout for its rows.
const std::vector<DialogLayout>& levelDialogLayouts() {
    static const std::vector<DialogLayout> all = {
        {EnterLevelLayer::kLayoutFile, EnterLevelLayer::widgetNames()},
        {GameWinLayer::kLayoutFile, GameWinLayer::widgetNames()},
        {GameUseOutLayer::kLayoutFile, GameUseOutLayer::widgetNames()},
        {GameLoseLayer::kLayoutFile, GameLoseLayer::widgetNames()},
        {HappyTimeLayer::kLayoutFile, HappyTimeLayer::widgetNames()},
        {Add3buLayer::kLayoutFile, Add3buLayer::widgetNames()},
        {WinallLayer::kLayoutFile, WinallLayer::widgetNames()},
        {PauseLayer::kLayoutFile, PauseLayer::widgetNames()},
        {HintLayer::kLayoutFile, HintLayer::widgetNames()},
        {HintLayer::kRowFile, HintLayer::rowWidgetNames()},
        {GuideLayer::kLayoutFile, GuideLayer::widgetNames()},
    };
    return all;
}
