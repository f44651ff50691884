// Board set-up: the background under the cells, its corner fillers, and the clipping stencils.
#include <string>

#include "board/FruitNode.h"
#include "board/GameLayer.h"

namespace {

constexpr float kTile = 80;  // a background tile is 80 x 80 points

// Side neighbours that are cells, as bits.
enum : int { kL = 1, kU = 2, kR = 4, kD = 8 };

// The picture of a cell's background tile by its neighbours. A frame tile shows the 80 x 80
// frame of its picture, the others the whole picture; where the stencil copies need less than
// that (an open side must not show what lies past the board's rim), `cut` says which part.
struct TileLook {
    const char* picture;
    float rotation;
    bool frame;
    eng::Rect cut;  // empty: the same as the background copy
};

const TileLook& lookFor(int sides) {
    static const eng::Rect same;
    static const TileLook looks[16] = {
        /* none  */ {"yuanjiao_all.png", 0, false, {0, 10, 80, 70}},
        /* L     */ {"yuanjiao_two.png", 90, false, {10, 0, 70, 80}},
        /* U     */ {"yuanjiao_two.png", 180, false, same},
        /* LU    */ {"yuanjiao_one.png", 180, false, same},
        /* R     */ {"yuanjiao_two.png", -90, false, {0, 10, 80, 70}},
        /* LR    */ {"heng_all.png", 0, true, {0, 4, 80, 70}},
        /* UR    */ {"yuanjiao_one.png", 270, false, same},
        /* LUR   */ {"heng_up.png", 180, true, same},
        /* D     */ {"yuanjiao_two.png", 0, false, {0, 10, 80, 70}},
        /* LD    */ {"yuanjiao_one.png", 90, false, {4, 0, 70, 80}},
        /* UD    */ {"heng_all.png", 90, true, same},
        /* LUD   */ {"heng_up.png", 90, true, same},
        /* RD    */ {"yuanjiao_one.png", 0, false, {0, 10, 80, 70}},
        /* LRD   */ {"heng_up.png", 0, true, {0, 10, 80, 70}},
        /* URD   */ {"heng_up.png", -90, true, same},
        /* LURD  */ {"back_center.png", 0, true, same},
    };
    return looks[sides & 15];
}

std::string mapBg(const char* picture) {
    return std::string("img/map_bg/") + picture;
}

eng::Sprite* tileSprite(const TileLook& look, bool stencil) {
    std::string file = mapBg(look.picture);
    eng::Sprite* s = stencil && look.cut.size.width > 0 ? eng::Sprite::create(file, look.cut)
                     : look.frame ? eng::Sprite::create(file, eng::Rect(0, 0, kTile, kTile))
                                  : eng::Sprite::create(file);
    s->setRotation(look.rotation);
    return s;
}

}  // namespace

void GameLayer::removeBackground() {
    for (auto& row : backTile_) {
        for (auto& s : row) {
            if (s) s->removeFromParent();
            s = nullptr;
        }
    }
    for (auto& row : backDark_) {
        for (auto& s : row) {
            if (s) s->removeFromParent();
            s = nullptr;
        }
    }
    for (auto& s : fillers_) s->removeFromParent();
    fillers_.clear();
    for (auto& s : walnutExits_) {
        if (s) s->removeFromParent();
        s = nullptr;
    }
}

void GameLayer::placeBackground() {
    auto isCell = [this](int r, int c) {
        return r >= 0 && r < kSize && c >= 0 && c < kSize && record.mapGrid[r][c] != 0;
    };
    eng::Node* back = getLayers().background;
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            bool left = isCell(r, c - 1), up = isCell(r - 1, c), right = isCell(r, c + 1),
                 down = isCell(r + 1, c);
            if (isCell(r, c)) {
                const TileLook& look =
                    lookFor((left ? kL : 0) | (up ? kU : 0) | (right ? kR : 0) | (down ? kD : 0));
                backTile_[r][c] = tileSprite(look, false);
                backTile_[r][c]->setPosition(cellPos[r][c]);
                back->addChild(backTile_[r][c].get());
                for (FruitNode* clip : {getTileClip(), getPieceClip(), getCoverClip()}) {
                    clip->pokeHoleAtPoint(tileSprite(look, true), cellPos[r][c]);
                }
                continue;
            }
            // A hole's corner where two cells of the board meet gets a rounded filler.
            const std::pair<bool, float> corners[] = {
                {left && up, 180}, {right && up, -90}, {left && down, 90}, {right && down, 0}};
            for (auto& [meet, rotation] : corners) {
                if (!meet) continue;
                eng::Sprite* filler = eng::Sprite::create(mapBg("jiaoluo.png"));
                filler->setRotation(rotation);
                filler->setPosition(cellPos[r][c]);
                back->addChild(filler);
                fillers_.push_back(filler);
            }
        }
    }
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            if (!isCell(r, c)) continue;
            backDark_[r][c] = eng::Sprite::create(mapBg("back_dark.png"));
            backDark_[r][c]->setPosition(cellPos[r][c]);
            back->addChild(backDark_[r][c].get());
        }
    }
}
