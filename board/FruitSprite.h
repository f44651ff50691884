// Ordinary and discolour fruits: their pictures, special effects and selection.
#pragma once

#include <string>

#include "board/ElementLayer2.h"

class FruitSprite : public ElementLayer2 {
public:
    // A fruit of `kind` (1 ordinary, 7 discolour) showing its picture for `colour`.
    static FruitSprite* create(int colour, int kind);
    // "img/zelka/fruit%d_%d.png" with the colour and the kind (or the picture number).
    static std::string getImagePath(int colour, int kind);
    // "img/zelka/mogu%d.png" with the colour.
    static std::string getMoguImagePath(int colour);

    bool isDiscolourFruit() const { return getType() == kPieceDiscolour; }
    bool isMogu() const { return getType() == kPieceMogu; }
    bool isMonster() const { return getType() == kPieceMonster; }

    void clearSelect() override;
    void setSelect() override;
    bool canMove() override { return true; }
    bool canSwap() override { return true; }
    bool canXiaochu() override { return true; }
    bool canPlaceApple() override;
    // A star refuses stripes and bombs; a discolour fruit taking an effect becomes ordinary;
    // effect 0 is stored without touching the pictures (false).
    bool SetState(int effect, bool withSound) override;
    // Stores the effect and builds its pictures.
    void SetState2(int effect, bool withSound);
    // Discolour fruits: takes the colour and blends the pictures over 0.5 s; others ignore it.
    void changeDiscolourFruitColor(int colour);
    void ChangeColor(int newColour, int oldColour);
    // Shows the picture of the colour it holds now (an apple tree changed it).
    void showColour();

private:
    void addStripe(bool horizontal);
    void addBomb();
    void addStar();
};
