// Every widget the start screen, its dialogs and the map look up is in its layout, and every
// picture those layouts name is one the art generator draws.
#include <gtest/gtest.h>

#include "app/LevelScene1.h"
#include "engine/textures/Texture2D.h"
#include "engine/ui/LayoutReader.h"
#include "screens/meta/LayoutUse.h"
#include "social/SocialLayouts.h"
#include "tests/meta/MetaFixture.h"

namespace {

// Loads the authored layout files through the real reader and checks them without showing a
// screen. The first test takes the names the screens declare and looks for them in each loaded
// tree; the second walks the two map pages and checks how their buttons are authored. Neither test
// depends on the other.
class LayoutTest : public MetaFixture {};

TEST_F(LayoutTest, EveryNameTheScreensLookUpIsInItsLayout) {
    std::vector<LayoutUse> uses = metaLayoutUses();
    uses.push_back(LevelScene1::layoutUse());
    for (const LayoutUse& use : SocialScreens::layoutUses()) uses.push_back(use);
    // With the cache emptied, loading the layouts has to look up each picture again, so one
    // already cached cannot keep a missing file out of the log checked at the end.
    eng::TextureCache::getInstance()->removeAllTextures();
    for (const LayoutUse& use : uses) {
        eng::RefPtr<eng::ui::Widget> root(eng::ui::LayoutReader::widgetFromJsonFile(use.file));
        ASSERT_NE(root.get(), nullptr) << use.file;
        const auto names = eng::ui::LayoutReader::widgetNames(root.get());
        for (const std::string& name : use.names)
            EXPECT_TRUE(names.count(name)) << use.file << " " << name;
    }
    EXPECT_FALSE(logged("missing picture"));
}

TEST_F(LayoutTest, LevelButtonsAreAuthoredHiddenAndUntitledWithinThePage) {
    for (const char* file : {"publish/level_uin_1.json", "publish/level_uin_2.json"}) {
        eng::RefPtr<eng::ui::Widget> root(eng::ui::LayoutReader::widgetFromJsonFile(file));
        ASSERT_NE(root.get(), nullptr);
        for (const std::string& name : eng::ui::LayoutReader::widgetNames(root.get())) {
            auto* button = eng::ui::seekWidgetByName<eng::ui::Button>(root.get(), name);
            // The names cover widgets of other kinds too; the typed lookup gives null for those
            // and they are skipped.
            if (!button) continue;
            EXPECT_FALSE(button->isVisible()) << file << " " << name;
            EXPECT_TRUE(button->getTitleText().empty()) << file << " " << name;
            EXPECT_GE(button->getPositionY(), 150) << file << " " << name;
            EXPECT_LE(button->getPositionY(), 1110) << file << " " << name;
        }
    }
}

}  // namespace
