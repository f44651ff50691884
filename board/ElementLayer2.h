// Base of every piece of the piece layer: kind, effect and colour, and its child pictures.
#pragma once

#include "board/CellSprite.h"
#include "board/PieceKind.h"

class CursorSprite;

class ElementLayer2 : public CellSprite {
public:
    static constexpr float kSize = 70;  // every piece is 70 x 70 points

    virtual void clearSelect() = 0;
    virtual void setSelect() = 0;
    virtual bool canMove() = 0;  // falls
    virtual bool canSwap() = 0;
    // Gives the piece a special effect; false when it was not taken.
    virtual bool SetState(int effect, bool withSound) = 0;
    virtual bool canPlaceApple() = 0;
    virtual bool canXiaochu() = 0;  // can be eliminated

    virtual const eng::Vec2& getPos() const { return pos_; }
    virtual void setPos(const eng::Vec2& p) { pos_ = p; }
    virtual ElementLayer2* getAugend() const { return augend_; }
    virtual void setAugend(ElementLayer2* partner) { augend_ = partner; }
    virtual bool getDelete() const { return delete_; }
    virtual void setDelete(bool d) { delete_ = d; }

    virtual bool Operate() { return true; }
    virtual void Detonate() {}

    int getColorValue() const { return colour_; }
    void setColorValue(int colour) { colour_ = colour; }
    int getEffect() const { return effect_; }
    bool haveEffect() const { return isSpecialEffect(effect_); }
    bool isEffectHeng() const { return effect_ == kEffectHeng; }
    bool isEffectShu() const { return effect_ == kEffectShu; }
    bool isEffectBomb() const { return effect_ == kEffectBomb; }
    bool isStar() const { return effect_ == kEffectStar; }
    bool getStarEffectXiaochuFlag() const { return starEffectMark_; }
    void setStarEffectXiaochuFlag(bool on) { starEffectMark_ = on; }

    bool init() override;

protected:
    // The main picture, made on first use and centred in the piece.
    eng::Sprite* mainPicture(const std::string& file);
    // Adds `child` centred in the piece; a slot keeps the pointer while it is a child.
    void addCentred(eng::Node* child, int z);
    static void removeSlot(eng::Node*& slot);
    void addCursor();
    void removeCursor();

    int effect_ = kEffectNone;
    int colour_ = kColorNone;
    eng::Sprite* main_ = nullptr;
    eng::Node* effectOverlay_ = nullptr;
    eng::Node* selectAnimation_ = nullptr;
    eng::Node* arrows_ = nullptr;

private:
    eng::Vec2 pos_;
    ElementLayer2* augend_ = nullptr;
    bool delete_ = false;
    bool starEffectMark_ = false;
    CursorSprite* cursor_ = nullptr;
};
