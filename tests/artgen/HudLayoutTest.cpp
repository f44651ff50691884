// Every picture the head-up display layout names is drawn by the art generator, and the text
// dictionaries hold the keys the game asks for.
#include <gtest/gtest.h>

#include "engine/base/PropertyList.h"
#include "engine/textures/Texture2D.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineFixture.h"

namespace {

class HudLayout : public EngineFixture {};

// The board's own test checks that every widget it looks up is in the layout.
TEST_F(HudLayout, NamesOnlyGeneratedPictures) {
    eng::TextureCache::getInstance()->removeAllTextures();
    eng::RefPtr<eng::ui::Widget> root(
        eng::ui::LayoutReader::widgetFromJsonFile("publish/game_ui_zelka.json"));
    ASSERT_NE(root.get(), nullptr);
    EXPECT_FALSE(logged("missing picture"));
    // The four armed props' twins start disabled.
    for (const char* twin :
         {"Button_hammer2", "Button_magic2", "Button_super_magic2", "Button_swap2"})
        EXPECT_FALSE(eng::ui::seekWidgetByName(root.get(), twin)->isEnabled()) << twin;
}

TEST_F(HudLayout, DictionariesHoldTheResultAndStoreTexts) {
    auto localizable = eng::PropertyList::loadTextDictionary("localizable.xml");
    for (int i = 1; i <= 7; ++i)
        EXPECT_TRUE(localizable.count("succ_power_" + std::to_string(i))) << i;
    for (const char* key : {"succ_1", "hammer", "magic", "five_step", "super_magic",
                            "fifteen_second", "fresh", "swap", "power5bottle", "power30bottle"})
        EXPECT_TRUE(localizable.count(key)) << key;
    EXPECT_TRUE(eng::PropertyList::loadTextDictionary("GameString.xml").count("friendfull"));
}

}  // namespace
