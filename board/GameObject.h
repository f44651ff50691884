// A board cell: the stacked slots of tile, piece, cover, conveyor and rescue part, and the
// questions the board rules ask of them.
#pragma once

#include "board/BoardLayers.h"
#include "board/ElementLayer2.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "level/CreatureRoute.h"
#include "level/pieces/MapSprite.h"
#include "level/pieces/MarkSprite.h"

class FruitSprite;
class GameLayer;
class MapSprite;
class MarkBigCreature;
class MarkMouse;
class MarkSnake;
class MarkSprite;
class MarkVine;
class RescueSprite;
class TransSprite;

class GameObject : public eng::Node {
public:
    // Fence sides, as "weilan" codes of kind 1.
    enum Side { kTop = 1, kBottom = 2, kLeft = 3, kRight = 4 };

    static GameObject* create() { return eng::createNode<GameObject>(); }
    GameObject();
    ~GameObject() override;

    // Stores the layers and the cell centre, clears every slot, flag and counter, and adds the
    // cell to the tile layer.
    void initData(const BoardLayers& layers, const eng::Vec2& position, int row, int col,
                  GameLayer* board);

    int getRow() const { return row_; }
    int getCol() const { return col_; }
    const eng::Vec2& getPos() const { return pos_; }
    GameLayer* getBoard() const { return board_; }
    const BoardLayers& getLayers() const { return layers_; }

    // Slots.
    ElementLayer2* getElement() const { return piece_.get(); }
    MapSprite* getMap() const { return map_.get(); }
    MarkSprite* getMark3() const { return mark3_.get(); }
    TransSprite* getTrans() const { return trans_.get(); }
    RescueSprite* getRescue() const { return rescue_.get(); }
    // The conveyor's code and direction (1 up, 2 down, 3 left, 4 right); 0 without one.
    int getTransType() const;
    int getTransNextType() const;

    // Piece, cover and busy questions; the trivial ones inline, as the move search, the line
    // passes and the fall ask them of every cell many times a frame.
    bool haveFruit() const {
        int kind = pieceKind();
        return kind == kPieceFruit || kind == kPieceDiscolour || kind == kPieceMogu ||
               kind == kPieceMonster;
    }
    ElementLayer2* getFruit() const { return haveFruit() ? getElement() : nullptr; }
    ElementLayer2* getFruitOrWalnut() const;
    bool haveWalnut() const { return pieceKind() == kPieceWalnut; }
    bool isMogu() const { return pieceKind() == kPieceMogu; }
    bool isMonster() const { return pieceKind() == kPieceMonster; }
    bool isStone() const;
    bool haveDiscolourFruit() const { return pieceKind() == kPieceDiscolour; }
    // Cover questions.
    bool haveMark() const { return mark3_ != nullptr; }
    int getMarkType() const;
    bool isUsableFruit() const { return mark3_ && mark3_->isUsableFruit(); }
    bool canMarkMove() const;
    bool canMarkShake() const;
    bool canHammer() const;
    bool haveBlock() const;
    int getMapType() const;
    // Questions of play.
    bool canMove() const { return !mark3_ && piece_ && piece_->canMove(); }
    bool canSwap() const { return !mark3_ && piece_ && piece_->canSwap(); }
    bool canTouch() const { return canSwap(); }
    bool canAfreshPaixu() const;
    bool canAddFruit() const { return actionFinish() && canAddFruitNoWaitActionFinish(); }
    bool canAddFruitNoWaitActionFinish() const {
        return (!mark3_ || mark3_->holdsFruit()) && !piece_;
    }
    bool canPlaceApple() const;
    int getColorValue() const {
        return isUsableFruit() || !haveFruit() ? kColorNone : piece_->getColorValue();
    }
    bool isSameColor(const GameObject* other) const {
        if (!other) return false;
        int mine = getColorValue(), theirs = other->getColorValue();
        return mine != kColorNone && theirs != kColorNone && mine == theirs;
    }
    int getEffect() const { return haveFruit() ? piece_->getEffect() : kEffectNone; }
    bool haveEffect() const { return haveFruit() && piece_->haveEffect(); }
    bool isEffectHeng() const { return getEffect() == kEffectHeng; }
    bool isEffectShu() const { return getEffect() == kEffectShu; }
    bool isEffectBomb() const { return getEffect() == kEffectBomb; }
    bool isStar() const { return getEffect() == kEffectStar; }
    bool haveWeilan(int side) const {
        return side >= kTop && side <= kRight && weilanSides_[side - 1];
    }
    bool isTishiFlag() const { return hint_; }
    bool isMoving() const { return moving_; }
    bool haveMonsterFlag() const { return monster_; }

    // Filling and emptying slots.
    void AddFruit(int colour, int kind);
    void AddMap(int kind);
    // The cover or creature of the code; `hp` is a creature's strength from the level.
    void AddMark3(int kind, int hp = 1);
    void AddTrans(int code);
    // The animal of `code` anchored here, with its parts in the later cells of its box.
    void AddRescue(int code);
    void AddChildRescue(RescueSprite* anchor, int index);
    // The animal has woken: a part's cell forgets it; the anchor's collects its goal.
    void forgetRescue();
    void clearRescue();
    // Puts an existing piece (or none) into the slot and records its owner; no animation.
    void setFruit(ElementLayer2* piece);
    void setMap(MapSprite* tile);
    void clearMap() { setMap(nullptr); }
    // Also raises the board-changed signal when the cover is a cloud.
    void setMark3(MarkSprite* cover);
    // Forgets the cover; a cloud or vine raises its board-changed signal.
    void clearMark3();
    // Exchanges the pieces when both cells can swap; returns the piece now in this cell.
    ElementLayer2* Swap(GameObject* other);
    void delWalnut();
    void clearObject();

    // Mushrooms: the countdown drawn from min to max, a turn, and the burst's spores.
    void SetMoguHp(int min, int max);
    void doYinbaoMogu();
    void PlayMoguzhaBirth();
    // Monsters: a turn, the escape flag, and the catch after a continue (a fruit of its colour).
    void doMonsterOperate();
    bool getEscaped() const;
    void setEscaped(bool on);
    void doMonsterKill();
    // A picture-only copy of `cover` for a conveyor's wrap-around slide: same kind and hp.
    static MarkSprite* createTempMark3(const MarkSprite* cover);

    // Forwarded to the fruit; nothing happens without one.
    void setColorValue(int colour);
    void changeDiscolourFruitColor(int colour);
    bool setEffectState(int effect, bool withSound);
    void setSelect();
    void clearSelect();
    void setTishiFlag(bool on) { hint_ = on; }
    void setStarEffectXiaochuFlag(bool on);
    bool getStarEffectXiaochuFlag() const;
    void setByBomb(bool on) { byBomb_ = on; }
    bool isByBomb() const { return byBomb_; }
    // Fences ("weilan" codes 1 to 8): the flags only, or the flags and the picture.
    void setWeilanOnlyType(int code);
    void setWeilan(int code);
    int getWeilanKind() const { return weilanKind_; }

    // Busy counters.
    void addActionCount() { ++actionCount_; }
    void minusActionCount() { actionCount_ = actionCount_ > 0 ? actionCount_ - 1 : 0; }
    int getActionCount() const { return actionCount_; }
    // The cell and the sprites of its piece, tile and cover run nothing.
    bool actionFinish() const {
        return actionCount_ == 0 && (!piece_ || piece_->actionFinish()) &&
               (!map_ || map_->actionFinish()) && (!mark3_ || mark3_->actionFinish());
    }
    // As actionFinish, and the cover's animations have ended too.
    bool actionAnimationFinish() const;

    // Movement: the piece of `from` falls into this cell at `speed` points per second.
    bool addOtherObjectElement(float speed, GameObject* from);
    // A new piece enters at height `startY` and falls into this cell.
    void addNewObjectElement(float speed, int kind, float startY, int colour);

    // Hits. A cell with a cover passes a direct hit to the cover; otherwise its piece is
    // eliminated (keeping `newEffect` when it takes it) and then its tile is hit.
    void eliminate(int newEffect, int kind);
    // The same hit asked of the board with effect 0; without a kind, the board looks for lines.
    void doGameLayerEliminateOperate(int kind);
    void doGameLayerEliminateOperate();
    // Neighbour hit of an ordinary match: the cover shatters.
    void doZhenSui();
    // A cover's hit has ended: the board refills, or looks for lines and then refills.
    void markHitCallback();
    void markHitCallback2();
    // The jam among the eight neighbours (from the upper left, row by row) that takes a fruit
    // eliminated here, counting it on its way; or none. The fruit then flies into that jam.
    GameObject* getJamObject();
    void PlayFruitFlyJamEffect(eng::Node* sprite, GameObject* jam);
    // The goal of an emptied jam.
    void clearMarkJam();
    // Segment `index` of the vine `root` grows over this cell's fruit.
    void AddMarkVineGrid(MarkVine* root, int index);
    // Fur balls: the goal of a destroyed ball, and the fruit a ball eats.
    void clearMaoqiu();
    void ballEatFruit();

    // Obstacles: goals collected at the cell (blocks, boxes, poison leaves, peaches), the
    // rescue and mouse-route hooks their families fill in, poison-leaf growth and the boss.
    void clearSoil();
    void clearBox();
    void clearDuye();
    void collectPeach();
    // A poison leaf died here: none grows at the end of this turn.
    void countDuyeKill();
    void doRescueAnimal();
    bool usableMouseRoute() const;
    // Shows the tile picture of `state`; every state but 4 also becomes the tile's kind.
    void setMapState(int state);
    bool isDuye() const;
    bool isWorm() const;
    bool isArmorCloudBossDead() const;
    // A special the end bonus still has to fire. Under a boss it never fires there: hits do
    // not lift the boss, and its split waits for a cloud step, which the bonus never runs.
    bool bonusSpecial() const;
    // A poison leaf takes the cell (its fruit leaves at once and disappears after 0.5 s), and
    // grows into it from `source`.
    void setDuye();
    void playGenerateDuye(GameObject* source);
    // A hidden armour cloud for a boss's split, its birth, and the boss's death.
    void AddArmorCloud2();
    void PlayArmor2CloudBirth(float delay, const eng::Vec2& from, const eng::Vec2& to, bool refill);
    void PlayArmorCloudBossDead();

    // The 2 x 2 creatures: part `index` of an anchor's creature stands in this cell; the per-turn
    // hooks act only on an anchor of their kind; the bear's throw of a box of `level` at a
    // cell of the two-scan search; their goals.
    void AddMarkPig(MarkBigCreature* pig, int index);
    void AddMarkBear(MarkBigCreature* bear, int index) { AddMarkPig(bear, index); }
    void markPigHuiXue();
    void markBearTrowBoxAttack();
    void PlayMarkBearAttack(int level);
    // A fruit without effect or cover, or a box of level minBox to maxBox; null when none.
    GameObject* findRandomObject(int minBox, int maxBox) const;
    void PlayLiuxingFly(GameObject* target, int level);
    void callBackPlayCommonAttack(eng::Node* node, GameObject* target, int level);
    void clearMarkPig();
    void clearMarkBear();

    // The travelling creatures: routes found from this cell at set-up, the per-turn hooks
    // (acting only on a cover of their kind) and the goals.
    void AddMarkSnakeRoute(MarkSnake* snake);
    void doSnakeOperate();
    void clearMarkSnake();
    // The mouse's route from its start tile: its tiles learn they may be dug, its borders and
    // home are drawn. A new mouse enters at the start only while no cover stands there; until
    // then the start keeps its route.
    void AddMarkMouseRoute(MarkMouse* mouse);
    void AddMarkMouseAgain(const creature_route::Route& route);
    void markMouseDighole();
    void doMouseRouteTishi();
    void clearMarkMouse();

    // Effects on the effect layer.
    void PlayDestroyEffect(bool visible, int kind);
    void PlayFruitDestroyEffect(eng::Node* sprite);
    void PlayStarFlyEffect(const eng::Vec2& from, const eng::Vec2& to);

    // Per-level presence flags, cleared by the set-up and raised by the first of their family.
    static bool s_have_cloud_, s_have_duye_, s_have_apple_flower_, s_have_ball_,
        s_have_discolourfruit_, s_have_mark_pig_, s_have_mark_jam_, s_have_mark_vine_,
        s_have_mark_mouse_, s_have_trans_, s_have_mark_bear_, s_have_rescue_, s_have_mogu_,
        s_have_monster_, s_have_mark_snake_;
    static void clearPresenceFlags();

private:
    int pieceKind() const { return piece_ ? piece_->getType() : kPieceNone; }
    void placeOnLayer(CellSprite* sprite, eng::Node* layer);
    void raiseMarkPresence(int kind);
    void fallInto(float duration);
    void eliminatePiece(int newEffect, int kind);
    void placeParts(MarkBigCreature* big);

    eng::Vec2 pos_;
    bool hint_ = false;
    bool moving_ = false;
    eng::RefPtr<ElementLayer2> piece_;
    int row_ = 0, col_ = 0;
    bool byBomb_ = false;
    int weilanKind_ = 0;
    bool weilanSides_[4] = {};
    bool hasWeilan_ = false;
    GameLayer* board_ = nullptr;
    BoardLayers layers_;
    eng::RefPtr<MapSprite> map_;
    eng::RefPtr<TransSprite> trans_;
    eng::RefPtr<RescueSprite> rescue_;
    eng::RefPtr<MarkSprite> mark3_;
    eng::RefPtr<eng::Sprite> weilanSprite_;
    int actionCount_ = 0;
    bool monster_ = false;
};
