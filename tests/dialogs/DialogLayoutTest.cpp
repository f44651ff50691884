// Every level dialog's layout loads, holds every widget name the dialog looks up, and names only
// pictures the build drew.
#include <gtest/gtest.h>

#include "screens/level/LevelDialogCatalog.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LayoutWidgets.h"

namespace {

class DialogLayouts : public EngineFixture {};

TEST_F(DialogLayouts, EveryNamedWidgetExists) {
    ASSERT_EQ(levelDialogLayouts().size(), 11u);
    for (const DialogLayout& layout : levelDialogLayouts()) {
        expectLayoutWidgets(layout.file, layout.names);
    }
    EXPECT_FALSE(logged("missing picture"));
}

}  // namespace
