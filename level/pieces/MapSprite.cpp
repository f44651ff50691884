// Tiles.
#include "level/pieces/MapSprite.h"

#include "level/LevelCodes.h"

namespace {
const char* picture(int kind) {
    switch (kind) {
        case kMapBlock1:
            return "img/mark/block1.png";
        case kMapBlock2:
            return "img/mark/block2.png";
        case kMapMouseStart:
            return "img/mouse/map_start.png";
        case kMapMouseRoute:
            return "img/mouse/map_route1.png";
        case kMapMouseEnd:
            return "img/mouse/map_end.png";
        case kMapSnakeRoute:
            return "img/mark/snake_route.png";
        default:
            return nullptr;
    }
}
}  // namespace

bool MapSprite::hasPicture(int kind) {
    return picture(kind) != nullptr;
}

MapSprite* MapSprite::create(int kind) {
    const char* file = picture(kind);
    return file ? make<MapSprite>(kind, file) : nullptr;
}
