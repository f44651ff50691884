// Checks that a layout file loads on its own and holds every widget name a screen looks up.
#include "tests/support/LayoutWidgets.h"

#include <gtest/gtest.h>

#include "engine/base/Ref.h"
#include "engine/textures/Texture2D.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"

void expectLayoutWidgets(const std::string& file, const std::vector<std::string>& names) {
    eng::TextureCache::getInstance()->removeAllTextures();
    eng::RefPtr<eng::ui::Widget> root(eng::ui::LayoutReader::widgetFromJsonFile(file));
    ASSERT_NE(root.get(), nullptr) << file;
    for (const std::string& name : names) {
        EXPECT_NE(eng::ui::seekWidgetByName(root.get(), name), nullptr) << file << ": " << name;
    }
}
