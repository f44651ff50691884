// Picture atlases: the generator's atlases hold each packed picture pixel for pixel, a packed
// name shows its frame of the atlas, and a damaged frame list is logged and skipped.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <SDL_image.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/textures/SpriteFrame.h"
#include "tests/sdl/SdlFixture.h"

using namespace eng;

namespace {
// Checks the sprite frame cache from two sides: against the atlases built with the game's assets,
// and against small atlases and property lists written into the data folder with damage put in on
// purpose. In each case the lists are loaded into the cache first, and frames or sprites are then
// looked up by picture name. One test goes as far as drawing a packed sprite in a window and
// reading its pixels back. The cache is a single shared instance, so frames have to be added
// before a sprite is created under a packed name.
const std::string kGenerated = ORCHARD_GENERATED_ASSETS;

// A picture file as ARGB pixels, rows from the top.
struct Pixels {
    // A file that cannot be loaded leaves `surface` null, so callers check it before they use
    // at(). Converting to one fixed format lets pictures stored in different formats be compared
    // as plain numbers.
    explicit Pixels(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return;
        surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
    }
    // The object owns its surface, so hand it on by reference, not by copy. Freeing a null surface
    // does nothing.
    ~Pixels() { SDL_FreeSurface(surface); }
    uint32_t at(int x, int y) const {
        // The pitch is a row's length in bytes and may include padding, so it is used instead of
        // the width; dividing by 4 turns bytes into pixels.
        return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
    }
    SDL_Surface* surface = nullptr;
};

rapidjson::Document readJson(const std::string& path) {
    rapidjson::Document doc;
    // Relative names are found through the search paths, which therefore have to be set first.
    doc.Parse(FileUtils::getInstance()->getStringFromFile(path).c_str());
    return doc;
}

void writeText(const std::string& path, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything reads it.
    std::ofstream(path) << text;
}
}  // namespace

using AtlasTest = SdlFixture;

TEST_F(AtlasTest, GeneratedAtlasesHoldEachPictureAsDrawn) {
    FileUtils::getInstance()->setSearchPaths({kGenerated});
    rapidjson::Document index = readJson("img/atlases.json");
    ASSERT_TRUE(index.IsObject() && index["atlases"].IsArray());
    int frames = 0;
    for (const auto& list : index["atlases"].GetArray()) {
        rapidjson::Document atlas = readJson(list.GetString());
        // SDL_image knows nothing of the engine's search paths, so the folder is put in front by
        // hand here and for each single picture.
        Pixels packed(kGenerated + "/" + atlas["texture"].GetString());
        ASSERT_NE(packed.surface, nullptr) << list.GetString();
        for (const auto& f : atlas["frames"].GetArray()) {
            Pixels own(kGenerated + "/" + f["name"].GetString());
            ASSERT_NE(own.surface, nullptr) << f["name"].GetString();
            ASSERT_EQ(own.surface->w, f["w"].GetInt());
            ASSERT_EQ(own.surface->h, f["h"].GetInt());
            // Differing pixels are counted, so a bad picture gives one failure with its name
            // instead of one for each pixel.
            int x0 = f["x"].GetInt(), y0 = f["y"].GetInt(), wrong = 0;
            for (int y = 0; y < own.surface->h; ++y) {
                for (int x = 0; x < own.surface->w; ++x)
                    wrong += packed.at(x0 + x, y0 + y) != own.at(x, y);
            }
            EXPECT_EQ(wrong, 0) << f["name"].GetString();
            ++frames;
        }
    }
    // The return value is the number of frames added over all atlases, which must match those just
    // compared. The sprites below depend on this call having run.
    EXPECT_EQ(SpriteFrameCache::getInstance()->addAtlases("img/atlases.json"), frames);
    // The board's fruits share one texture.
    Sprite* apple = Sprite::create("img/zelka/fruit1_1.png");
    Sprite* pear = Sprite::create("img/zelka/fruit2_3.png");
    EXPECT_EQ(apple->getTexture(), pear->getTexture());
    // The texture goes by the atlas's name, while the sprite's size stays that of its own picture.
    EXPECT_EQ(apple->getTexture()->getName(), "img/zelka/fruits.png");
    EXPECT_EQ(apple->getContentSize().width, 70);
}

TEST_F(AtlasTest, PackedNamesShowTheirFrameAndDamageIsSkipped) {
    // Left half red, right half green; the frame "img/green.png" is the right half.
    std::string picture = writePicture(
        "atlas.png", 10, 10, [](int x, int) { return x < 5 ? 0xFFFF0000u : 0xFF00FF00u; });
    std::string list = dataDir() + "/atlas.json", index = dataDir() + "/index.json";
    // Only the first of the four frames is usable. The second ends at 8 + 5 = 13 in a picture 10
    // wide, the third has a number for a name, and the last one's x + w does not fit an int.
    writeText(list, "{\"texture\":\"" + picture +
                        "\",\"frames\":[{\"name\":\"img/green.png\",\"x\":5,\"y\":0,\"w\":5,"
                        "\"h\":10},{\"name\":\"img/outside.png\",\"x\":8,\"y\":0,\"w\":5,\"h\":10}"
                        ",{\"name\":7},{\"name\":\"img/far.png\",\"x\":2147483647,\"y\":0,"
                        "\"w\":2147483647,\"h\":1}]}");
    // The second list does not exist; the frame from the first must be added all the same.
    writeText(index, "{\"atlases\":[\"" + list + "\",\"" + dataDir() + "/gone.json\"]}");
    EXPECT_EQ(SpriteFrameCache::getInstance()->addAtlases(index), 1);
    EXPECT_TRUE(logged("a frame is damaged"));
    EXPECT_TRUE(logged("gone.json is missing or damaged"));
    EXPECT_EQ(SpriteFrameCache::getInstance()->addAtlases(dataDir() + "/none.json"), 0);
    EXPECT_TRUE(logged("atlas index " + dataDir() + "/none.json is missing or damaged"));
    EXPECT_EQ(SpriteFrameCache::getInstance()->findSpriteFrame("img/outside.png"), nullptr);
    // An edge past the int range is outside too, not a sum that wraps round.
    EXPECT_EQ(SpriteFrameCache::getInstance()->findSpriteFrame("img/far.png"), nullptr);

    // A rectangle of a packed picture is a rectangle of its frame.
    SpriteFrame* part = SpriteFrame::create("img/green.png", Rect(1, 2, 3, 4));
    // The frame starts at x = 5 in the atlas, so the rectangle's x of 1 becomes 6; y stays 2
    // because the frame starts at 0.
    EXPECT_EQ(part->getRect().origin.x, 6);
    EXPECT_EQ(part->getRect().origin.y, 2);

    auto window = std::make_unique<SdlWindow>(kSide, kSide, "atlas test");
    ASSERT_TRUE(window->isOpen());
    Director::getInstance()->setRenderer(&window->renderer());
    Scene* scene = Scene::create();
    Sprite* green = Sprite::create("img/green.png");
    green->setPosition(50, 50);
    scene->addChild(green);
    Director::getInstance()->runWithScene(scene);
    HeadlessRunner::step();
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    window->renderer().readFrame(pixels, w, h);
    // The director holds a pointer to the window's renderer, so it is reset before the window is
    // destroyed.
    Director::getInstance()->reset();
    window.reset();
    // The sprite is 5 x 10 around (50, 50): green all over, and none of the red half beside.
    auto at = [&](int x) { return Rgba(pixels[size_t(50) * size_t(w) + size_t(x)]); };
    // The sprite covers about 47.5 to 52.5, so these columns lie well inside it. Had the whole
    // picture been drawn, it would reach from 45 to 55 and column 45 would be red.
    for (int x : {48, 50, 51}) {
        EXPECT_EQ(at(x).g, 255) << x;
        EXPECT_EQ(at(x).r, 0) << x;
    }
    EXPECT_EQ(at(45).r, 0);
    EXPECT_EQ(at(54).r, 0);
}

// An armature's sheet: a property list naming its frames and, in its metadata, the picture
// beside it.
TEST_F(AtlasTest, ASheetsFrameListAddsItsFramesAndSkipsDamage) {
    writePicture("sheet.png", 10, 10, [](int x, int) { return x < 5 ? 0xFFFF0000u : 0xFF00FF00u; });
    // The numbers are passed as text so that a frame can also carry something that is no number.
    auto frame = [](const std::string& name, const std::string& x, const std::string& w) {
        return "<key>" + name + "</key><dict><key>x</key><integer>" + x +
               "</integer><key>y</key><integer>0</integer><key>w</key><integer>" + w +
               "</integer><key>h</key><integer>10</integer></dict>";
    };
    auto list = [&](const std::string& frames, const std::string& picture) {
        return "<plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
               "</dict><key>metadata</key><dict><key>textureFileName</key><string>" + picture +
               "</string></dict></dict></plist>";
    };
    const std::string good = dataDir() + "/good.plist";
    // One good frame among three damaged ones: 8 + 5 runs past the picture's width of 10, -1
    // starts before it, and "two" is not a number.
    writeText(good, list(frame("a/green.png", "5", "5") + frame("a/outside.png", "8", "5") +
                             frame("a/minus.png", "-1", "5") + frame("a/word.png", "two", "5"),
                         "sheet.png"));
    EXPECT_EQ(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(good), 1);
    SpriteFrame* green = SpriteFrameCache::getInstance()->findSpriteFrame("a/green.png");
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(green->getRect().origin.x, 5);
    // The metadata holds only the bare file name, which is resolved against the folder of the
    // list.
    EXPECT_EQ(green->getTexture()->getName(), dataDir() + "/sheet.png");
    for (const char* damaged : {"a/outside.png", "a/minus.png", "a/word.png"}) {
        EXPECT_EQ(SpriteFrameCache::getInstance()->findSpriteFrame(damaged), nullptr) << damaged;
        EXPECT_TRUE(logged(std::string("the frame ") + damaged + " is damaged")) << damaged;
    }
    const std::string lonely = dataDir() + "/lonely.plist";
    // The frame itself is well formed, but without its picture the whole list is refused, with the
    // same message as a list that does not exist.
    writeText(lonely, list(frame("a/red.png", "0", "5"), "gone.png"));
    for (const std::string& bad : {lonely, dataDir() + "/none.plist"}) {
        EXPECT_EQ(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(bad), 0);
        EXPECT_TRUE(logged("frame list " + bad + " is missing or damaged")) << bad;
    }
}
