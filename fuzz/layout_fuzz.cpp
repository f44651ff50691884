// Fuzz target: arbitrary bytes as a UI layout file give a widget tree or null, never a crash.
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/ui/LayoutReader.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::setLogToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path = fuzz::writeScratch("layout.json", fuzz::bytes(data, size));
    if (eng::ui::Widget* root = eng::ui::LayoutReader::widgetFromJsonFile(path)) {
        eng::ui::LayoutReader::widgetNames(root);
    }
    // The tree was autoreleased; drop it as the frame end would.
    eng::AutoreleasePool::instance().clear();
    return 0;
}
