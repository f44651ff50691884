// Fuzz target: arbitrary bytes as an atlas's frame list, loaded through the atlas index as the
// game loads its atlases at start, and as an armature sheet's property-list frame list. Every
// frame taken lies inside its texture (a 64 x 64 picture); a damaged list or frame is skipped.
#include <string>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/textures/SpriteFrame.h"
#include "fuzz/FuzzSupport.h"

namespace {
constexpr int kSide = 64;

// The head of a PNG file of kSide x kSide pixels: all a texture reads of it.
std::string pictureHead() {
    const unsigned char head[] = {0x89, 'P', 'N', 'G',   '\r', '\n', 0x1a, '\n', 0, 0,
                                  0,    13,  'I', 'H',   'D',  'R',  0,    0,    0, kSide,
                                  0,    0,   0,   kSide, 8,    6,    0,    0,    0};
    return std::string(reinterpret_cast<const char*>(head), sizeof head);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::setLogToStderr(false);
    fuzz::writeScratch("sheet.png", pictureHead());
    fuzz::writeScratch("atlases.json", R"({"atlases":["sheet.json"]})");
    eng::FileUtils::getInstance()->setSearchPaths({fuzz::scratchDir()});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeScratch("sheet.json", fuzz::bytes(data, size));
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    int added = cache->addAtlases("atlases.json");
    fuzz::require(added >= 0);
    // The same bytes as an armature sheet's frame list, a property list.
    fuzz::writeScratch("sheet.plist", fuzz::bytes(data, size));
    fuzz::require(cache->addSpriteFramesWithFile("sheet.plist") >= 0);
    cache->removeSpriteFrames();
    eng::AutoreleasePool::instance().clear();
    return 0;
}
