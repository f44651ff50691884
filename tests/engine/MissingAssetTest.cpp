// A missing asset of each kind logs its line once, however often it is asked for, and play
// goes on with a stand-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/textures/Texture2D.h"
#include "engine/ui/LayoutReader.h"
#include "tests/support/EngineFixture.h"

using namespace eng;
using eng::ui::LayoutReader;

// Each table row pairs a request for an absent file with the exact log line it must leave. The
// loop makes the request twice and then counts that line, so the log itself shows whether the
// repeat stayed silent. The rows share one log, and effects and music share one form of message,
// so each row needs a name of its own to keep the counts apart.
class MissingAssetTest : public EngineFixture {};

TEST_F(MissingAssetTest, EachFormLogsOncePerName) {
    struct Case {
        std::function<void()> ask;
        const char* line;
    };
    const Case cases[] = {
        {[] { TextureCache::getInstance()->addImage("img/once/none.png"); },
         "missing picture img/once/none.png, drawn as a placeholder"},
        {[] { EXPECT_EQ(LayoutReader::widgetFromJsonFile("ui/once_none.json"), nullptr); },
         "layout ui/once_none.json: file not found"},
        {[] {
             // The check sits inside the request and so runs on both calls: the repeat must still
             // return false even though it logs nothing.
             EXPECT_FALSE(ArmatureDataManager::getInstance()->addArmatureFileInfo(
                 "img/once/none.ExportJson"));
         },
         "armature file img/once/none.ExportJson: not found"},
        {[] { ParticleSystem::create("img/once/none.plist"); },
         "missing particle file img/once/none.plist"},
        {[] { EXPECT_EQ(AudioEngine::getInstance()->playEffect("sound/once_none.mp3"), 0u); },
         "missing sound sound/once_none.mp3"},
        {[] { AudioEngine::getInstance()->playBackgroundMusic("sound/once_music.mp3"); },
         "missing sound sound/once_music.mp3"},
    };
    for (const Case& c : cases) {
        c.ask();
        c.ask();
        // Exactly 1 fails both when nothing was logged and when the second request logged again.
        EXPECT_EQ(std::count(logLines().begin(), logLines().end(), c.line), 1) << c.line;
    }
    // A second missing name of the same form gets its own line.
    AudioEngine::getInstance()->preloadEffect("sound/once_other.mp3");
    // Preloading reports in the same form as playing, and the sounds already reported do not
    // silence a new name.
    EXPECT_TRUE(logged("missing sound sound/once_other.mp3"));
    AudioEngine::getInstance()->stopBackgroundMusic();
}
