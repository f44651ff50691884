// Tiles: their pictures, and what a hit does to blocks and mouse routes.
#include "level/pieces/MapSprite.h"

#include "app/base/GameGlobals.h"
#include "board/GameObject.h"
#include "engine/actions/Actions.h"
#include "level/LevelCodes.h"
#include "level/pieces/CoverBreak.h"
#include "level/pieces/ObstacleAnimations.h"

namespace {
const char* picture(int kind) {
    switch (kind) {
        case kMapBlock1:
            return "img/mark/block1.png";
        case kMapBlock2:
            return "img/mark/block2.png";
        case kMapMouseStart:
        case kMapMouseEndDug:
            return "img/mouse/map_start.png";
        case kMapMouseRoute:
            return "img/mouse/map_route1.png";
        case kMapMouseEnd:
            return "img/mouse/map_end.png";
        case kMapMouseRouteDug:
            return "img/mouse/map_route2.png";
        case kMapSnakeRoute:
            return "img/mark/snake_route.png";
        default:
            return nullptr;
    }
}

// Only these are made from the level file; the dug routes arise in play.
bool isPlacedKind(int kind) {
    return kind != kMapMouseRouteDug && kind != kMapMouseEndDug && picture(kind) != nullptr;
}
}  // namespace

bool MapSprite::hasPicture(int kind) {
    return isPlacedKind(kind);
}

MapSprite* MapSprite::create(int kind) {
    return isPlacedKind(kind) ? make<MapSprite>(kind, picture(kind)) : nullptr;
}

void MapSprite::setState(int kind) {
    const char* file = picture(kind);
    if (!file) {
        setVisible(false);
        return;
    }
    obstacle::showPicture(this, file);
    setVisible(true);
}

void MapSprite::Detonate() {
    int kind = getType();
    GameObject* cell = getOwner();
    eng::RefPtr<MapSprite> keep(this);  // a block's last layer leaves its cell
    if (kind == kMapBlock2 || kind == kMapBlock1) {
        PlayBackgroundXiaochu(kind);
        if (kind == kMapBlock2) {
            setType(kMapBlock1);
            setState(kMapBlock1);
        } else {
            setType(kMapNone);
            clear();
        }
        if (cell) cell->doRescueAnimal();
        playEffect("music/main_event_icebreak.mp3");
        return;
    }
    if (!cell || !cell->usableMouseRoute()) return;
    // A dug start looks as before; a route and the home show that they are dug.
    if (kind == kMapMouseStart) setState(kMapMouseStart);
    if (kind == kMapMouseRoute) setType(kMapMouseRouteDug), setState(kMapMouseRouteDug);
    if (kind == kMapMouseEnd) setType(kMapMouseEndDug), setState(kMapMouseEndDug);
}

void MapSprite::PlayBackgroundXiaochu(int) {
    obstacle::kBlockBreakEffect.play(obstacle::effectLayerOf(*this), getPosition(), [] {});
}

void MapSprite::clear() {
    eng::RefPtr<MapSprite> keep(this);
    if (GameObject* owner = getOwner()) owner->clearSoil();
    removeFromParent();
}
