// The art generator draws every picture the board and head-up display name, at the pixel
// sizes their frame layouts need.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/textures/Texture2D.h"
#include "tests/support/EngineFixture.h"

namespace {

struct Picture {
    std::string name;
    int width, height;
};

// Sizes follow the frame layouts: strips of equal frames side by side unless noted.
std::vector<Picture> expectedPictures() {
    std::vector<Picture> list = {
        {"img/eff/star_eff.png", 6 * 70, 70},
        {"img/eff/h_effect.png", 4 * 70, 70},
        {"img/eff/s_effect.png", 4 * 70, 70},
        {"img/eff/selected.png", 80, 80},
        {"img/eff/fruit_destroy_effect.png", 7 * 96, 96},
        {"img/eff/fruit_destroy_effec_by_bomb.png", 7 * 96, 96},
        {"img/eff/bomb.png", 2 * 128, 4 * 128},            // two frames to a row
        {"img/eff/discolour_effect.png", 4 * 70, 3 * 70},  // four frames to a row
        {"img/eff/wugui_star.png", 5 * 50, 50},
        {"img/eff/fly_score_star.png", 16, 16},
        {"img/eff/tishi_eff.png", 80, 80},
        {"img/loading.png", 4 * 100, 2 * 100},
        {"img/loading_text.png", 160, 3 * 24},  // stacked
        {"img/finger_eff.png", 360, 190},
        {"img/zelka/hetao.png", 70, 70},
        {"img/map_bg/back_center.png", 80, 80},
        {"img/map_bg/heng_up.png", 80, 80},
        {"img/map_bg/heng_all.png", 80, 80},
        {"img/map_bg/yuanjiao_one.png", 80, 80},
        {"img/map_bg/yuanjiao_two.png", 80, 80},
        {"img/map_bg/yuanjiao_all.png", 80, 80},
        {"img/map_bg/jiaoluo.png", 80, 80},
        {"img/eff/armorcloud/cloud.png", 2 * 130, 2 * 130},  // two by two
        {"img/eff/armorcloud/armorcloud.png", 2 * 130, 2 * 130},
        {"img/eff/armorcloud/armorcloud_boss.png", 2 * 150, 2 * 150},
        {"img/eff/armorcloud/armorcloud_birth.png", 3 * 130, 2 * 130},  // three to a row
        {"img/eff/armorcloud/cloud_dead.png", 6 * 130, 130},
        {"img/eff/armorcloud/armorcloud_dead.png", 3 * 130, 130},
        {"img/eff/armorcloud/armorcloud_boss_hit.png", 3 * 150, 150},
        {"img/eff/armorcloud/armorcloud_boss_dead.png", 10 * 150, 150},
        {"img/eff/armorcloud/null.png", 16, 16},
        {"img/eff/blockbreak.png", 6 * 90, 90},
        {"img/eff/duye_eff.png", 6 * 74, 74},
        {"img/eff/duye_dead.png", 2 * 70, 70},
        {"img/eff/duye_generate.png", 5 * 70, 70},
        {"img/weilan1_h.png", 70, 14},
        {"img/weilan1_s.png", 14, 70},
    };
    // Tiles, covers and goal icons are single cells; breaks run five frames.
    for (const char* name : {"img/mark/block1.png", "img/mark/block2.png", "img/mark/block3.png",
                             "img/mark/block4.png", "img/mark/box.png", "img/mark/s_duye.png",
                             "img/rainbow/peach.png", "img/rainbow/mark_rainbow_1.png",
                             "img/rainbow/mark_rainbow_2.png", "img/rainbow/mark_rainbow_gem_1.png",
                             "img/rainbow/mark_rainbow_gem_2.png", "img/eff/s2_destroy_effect.png",
                             "img/eff/s3_destroy_effect.png", "img/eff/s5_destroy_effect.png"})
        list.push_back({name, 70, 70});
    for (int k = 1; k <= 9; ++k)
        list.push_back({"img/mark/s" + std::to_string(k) + ".png", 70, 70});
    for (const char* name :
         {"img/eff/s1_destroy_effect.png", "img/eff/s4_destroy_effect.png",
          "img/eff/s6_destroy_effect.png", "img/eff/s7_destroy_effect.png",
          "img/eff/m1_destroy_effect.png", "img/eff/m2_destroy_effect.png",
          "img/rainbow/mark_rainbow_1_destory.png", "img/rainbow/mark_rainbow_2_destory.png",
          "img/rainbow/mark_rainbow_gem_2_destory.png"})
        list.push_back({name, 5 * 70, 70});
    for (int c = 1; c <= 6; ++c) {
        std::string base = "img/zelka/fruit" + std::to_string(c);
        for (const char* variant : {"_1", "_2", "_3", "_7"})
            list.push_back({base + variant + ".png", 70, 70});
        list.push_back({base + "_h.png", 6 * 74, 74});
        list.push_back({base + "_s.png", 6 * 74, 74});
        list.push_back({base + "_select.png", 6 * 70, 70});
    }
    return list;
}

// Names the layout and the board use without a size of the document's.
const char* const kNamedPictures[] = {
    "img/eff/star_eff_bg.png",   "img/eff/crossh.png",          "img/eff/crossv.png",
    "img/eff/great.png",         "img/eff/excellent.png",       "img/eff/amazing.png",
    "img/game_ui_top_star.png",  "img/game_ui_top_star_bg.png", "img/map_bg/back_dark.png",
    "img/zelka/hetaojiepan.png", "img/zelka/line_xiaochu.png",  "img/image_null.png",
};

// The build draws the pictures before the tests run; this checks the very files the game loads.
TEST(Artgen, DrawsEveryPictureAtItsFrameLayout) {
    const std::string dir = ORCHARD_GENERATED_ASSETS;
    for (const Picture& p : expectedPictures()) {
        int w = 0, h = 0;
        ASSERT_TRUE(eng::readImageSize(dir + "/" + p.name, w, h)) << p.name;
        EXPECT_EQ(w, p.width) << p.name;
        EXPECT_EQ(h, p.height) << p.name;
    }
    for (const char* name : kNamedPictures) {
        int w = 0, h = 0;
        EXPECT_TRUE(eng::readImageSize(dir + "/" + name, w, h)) << name;
    }
}

}  // namespace
