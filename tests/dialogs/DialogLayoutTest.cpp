// Every level dialog's layout loads, holds every widget name the dialog looks up, and names only
// pictures the build drew.
#include <gtest/gtest.h>

#include "engine/textures/Texture2D.h"
#include "engine/ui/LayoutReader.h"
#include "screens/level/LevelDialogCatalog.h"
#include "tests/support/EngineFixture.h"

namespace {

class DialogLayouts : public EngineFixture {};

TEST_F(DialogLayouts, EveryNamedWidgetExists) {
    ASSERT_EQ(levelDialogLayouts().size(), 11u);
    for (const DialogLayout& layout : levelDialogLayouts()) {
        eng::TextureCache::getInstance()->removeAllTextures();
        eng::RefPtr<eng::ui::Widget> root(eng::ui::LayoutReader::widgetFromJsonFile(layout.file));
        ASSERT_NE(root.get(), nullptr) << layout.file;
        for (const std::string& name : layout.names) {
            EXPECT_NE(eng::ui::seekWidgetByName(root.get(), name), nullptr)
                << layout.file << ": " << name;
        }
    }
    EXPECT_FALSE(logged("missing picture"));
}

}  // namespace
