// All-levels-done dialog.
#include "screens/level/WinallLayer.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "platform/DeiceInfo.h"
#include "screens/level/StandInLayer.h"
#include "store/GameDao.h"

const std::vector<std::string>& WinallLayer::widgetNames() {
    static const std::vector<std::string> names = {"Button_exit",         "Button_share",
                                                   "Image_guangm",        "AtlasLabel_level",
                                                   "AtlasLabel_star_all", "AtlasLabel_star_3"};
    return names;
}

WinallLayer* WinallLayer::create() {
    return eng::createNode<WinallLayer>();
}

bool WinallLayer::init() {
    if (!initWithLayout(kLayoutFile)) return false;
    int all = 0, three = 0;
    for (int level = 1; level <= kLevels; ++level) {
        int stars = GameDao::GetInstance()->getJustStar(level);
        // A negative result counts as no stars, so it cannot lower the sum: 3, -1 and 2 give 5
        // stars and one three-star level.
        if (stars < 0) stars = 0;
        all += stars;
        if (stars >= 3) ++three;
    }
    setText("AtlasLabel_level", std::to_string(kLevels));
    setText("AtlasLabel_star_all", std::to_string(all));
    setText("AtlasLabel_star_3", std::to_string(three));
    if (eng::ui::Widget* glow = find("Image_guangm")) {
        glow->runAction(eng::RotateTo::create(700, 18000));
    }
    onTouchEnd("Button_exit", [this] { BackFunc(); });
    onTouchEnd("Button_share", [this] { shareFunc(); });
    return true;
}

void WinallLayer::BackFunc() {
    eng::log("map: FlushHeadList");
    closeContainer();
}

// Unlike BackFunc, this does not close the container itself; it logs and returns false.
bool WinallLayer::backClick() {
    eng::log("map: FlushHeadList");
    return false;
}

void WinallLayer::shareFunc() {
    DeiceInfo::GetInstance()->screenShoot();
    StandInLayer::open(getParent(), "share", "initShare(1002)");
}
