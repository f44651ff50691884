// The head-up display layout loads with every widget the board looks up, every picture it names
// is drawn by the art generator, and the text dictionaries hold the keys the game asks for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/PropertyList.h"
#include "engine/textures/Texture2D.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineFixture.h"

namespace {

std::vector<std::string> boardWidgetNames() {
    std::vector<std::string> names = {"Button_pause",
                                      "Button_hint",
                                      "Image_wugui",
                                      "Image_game_ui_top_bushu_bg",
                                      "Image_prop6",
                                      "Image_game_ui_tool_linshi",
                                      "Image_top_cloud",
                                      "Image_top_bg",
                                      "Image_6",
                                      "Image_7",
                                      "Image_cloud0",
                                      "Image_hammer",
                                      "Image_magic",
                                      "Image_five_step",
                                      "Image_super_magic",
                                      "Image_fifteen_second",
                                      "Image_fresh",
                                      "Image_swap",
                                      "Button_hammer",
                                      "Button_hammer2",
                                      "Button_swap",
                                      "Button_swap2",
                                      "Button_magic",
                                      "Button_magic2",
                                      "Button_five_step",
                                      "Button_super_magic",
                                      "Button_super_magic2",
                                      "Button_fifteen_second",
                                      "Button_fresh",
                                      "Image_swap_select_fruit1",
                                      "Image_swap_select_fruit2",
                                      "AtlasLabel_moves",
                                      "AtlasLabel_time",
                                      "Image_moves_bg",
                                      "Image_time_bg",
                                      "Image_title_bushu",
                                      "Image_title_time",
                                      "AtlasLabel_score",
                                      "AtlasLabel_level",
                                      "ProgressBar",
                                      "Image_goal",
                                      "AtlasLabel_goal_score"};
    for (int i = 1; i <= 3; ++i) {
        names.push_back("Image_star" + std::to_string(i) + "_bg");
        names.push_back("Image_star" + std::to_string(i) + "_guangmang");
    }
    for (int i = 1; i <= 4; ++i) {
        for (const char* slot : {"Image_shouji_bg_", "Image_shouji_pai_", "Image_shouji_",
                                 "Image_shouji_tok_", "AtlasLabel_shouji_"})
            names.push_back(slot + std::to_string(i));
    }
    for (int i = 1; i <= 7; ++i) {
        for (const char* slot : {"Image_n", "Image_prop", "Image_y", "Image_li", "AtlasLabel_num"})
            names.push_back(slot + std::to_string(i));
    }
    return names;
}

class HudLayout : public EngineFixture {};

TEST_F(HudLayout, HasEveryBoardWidgetAndOnlyGeneratedPictures) {
    eng::TextureCache::getInstance()->removeAllTextures();
    eng::RefPtr<eng::ui::Widget> root(
        eng::ui::LayoutReader::widgetFromJsonFile("publish/game_ui_zelka.json"));
    ASSERT_NE(root.get(), nullptr);
    for (const std::string& name : boardWidgetNames())
        EXPECT_NE(eng::ui::seekWidgetByName(root.get(), name), nullptr) << name;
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
