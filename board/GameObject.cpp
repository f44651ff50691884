// Board cell: slots, the questions of the rules, and busy tests.
#include "board/GameObject.h"

#include "board/BoardSignals.h"
#include "board/FruitSprite.h"
#include "level/pieces/FruitMogu.h"
#include "level/pieces/FruitMonster.h"
#include "level/pieces/FruitMoveStore.h"
#include "level/pieces/MapSprite.h"
#include "level/pieces/MarkBigCreature.h"
#include "level/pieces/MarkFactory.h"
#include "level/pieces/MarkSprite.h"
#include "level/pieces/RescueSprite.h"
#include "level/pieces/TransSprite.h"
#include "level/pieces/WalnutSprite.h"

// Implements the cell's slots: filling, exchanging and emptying them, and answering what the rules
// ask about their contents. The Add methods create a sprite, detach the one it replaces and attach
// the new one to its layer; the set methods only hand over an existing sprite and record its new
// owner. Filling a slot also raises the static presence flags below, shared by all cells, which
// the turn's end reads to decide which obstacle steps run. Changes to clouds and vines raise board
// signals as well.
bool GameObject::s_have_cloud_ = false;
bool GameObject::s_have_duye_ = false;
bool GameObject::s_have_apple_flower_ = false;
bool GameObject::s_have_ball_ = false;
bool GameObject::s_have_discolourfruit_ = false;
bool GameObject::s_have_mark_pig_ = false;
bool GameObject::s_have_mark_jam_ = false;
bool GameObject::s_have_mark_vine_ = false;
bool GameObject::s_have_mark_mouse_ = false;
bool GameObject::s_have_trans_ = false;
bool GameObject::s_have_mark_bear_ = false;
bool GameObject::s_have_rescue_ = false;
bool GameObject::s_have_mogu_ = false;
bool GameObject::s_have_monster_ = false;
bool GameObject::s_have_mark_snake_ = false;

// Every flag must be in this list: one left out would stay raised into the next level and run its
// family's step there. A new flag needs an entry here too.
void GameObject::clearPresenceFlags() {
    for (bool* flag : {&s_have_cloud_, &s_have_duye_, &s_have_apple_flower_, &s_have_ball_,
                       &s_have_discolourfruit_, &s_have_mark_pig_, &s_have_mark_jam_,
                       &s_have_mark_vine_, &s_have_mark_mouse_, &s_have_trans_, &s_have_mark_bear_,
                       &s_have_rescue_, &s_have_mogu_, &s_have_monster_, &s_have_mark_snake_}) {
        *flag = false;
    }
}

// Defined here rather than in the header, which only forward-declares types such as TransSprite
// and RescueSprite that the RefPtr members hold.
GameObject::GameObject() = default;
GameObject::~GameObject() = default;

void GameObject::initData(const BoardLayers& layers, const eng::Vec2& position, int row, int col,
                          GameLayer* board) {
    clearObject();
    layers_ = layers;
    pos_ = position;
    row_ = row, col_ = col;
    board_ = board;
    hint_ = moving_ = byBomb_ = hasWeilan_ = monster_ = false;
    weilanKind_ = 0;
    for (bool& side : weilanSides_) side = false;
    actionCount_ = 0;
    setPosition(position);
    // A cell that already has a parent is not added again, so initData can run repeatedly on the
    // same cell.
    if (layers.tile && !getParent()) layers.tile->addChild(this);
}

// Mushrooms and monsters pass even when their piece refuses to swap; every other piece is judged
// by canSwap, not by its kind.
ElementLayer2* GameObject::getFruitOrWalnut() const {
    if (!piece_) return nullptr;
    return piece_->canSwap() || isMogu() || isMonster() ? piece_.get() : nullptr;
}

// Snake body and tail pieces count as stones alongside the two stone kinds.
bool GameObject::isStone() const {
    int kind = pieceKind();
    return kind == kPieceStoneA || kind == kPieceStoneB || kind == kPieceSnakeBody ||
           kind == kPieceSnakeTail;
}

int GameObject::getMarkType() const {
    return mark3_ ? mark3_->getType() : kMarkNone;
}

bool GameObject::canMarkMove() const {
    return mark3_ && mark3_->isCloud();
}

bool GameObject::canMarkShake() const {
    return !mark3_ || !mark3_->isVine();
}

// A bare cell can be hammered, a jam can not, and of the vines only the grown segments can, never
// a root.
bool GameObject::canHammer() const {
    if (!mark3_) return true;
    if (mark3_->getType() == kMarkJam) return false;
    return !mark3_->isVine() || mark3_->isChildVine();
}

int GameObject::getMapType() const {
    return map_ ? map_->getType() : kMapNone;
}

bool GameObject::haveBlock() const {
    int kind = getMapType();
    return kind == kMapBlock1 || kind == kMapBlock2;
}

// Asks the piece itself, because the cell's canMove refuses any cover. A piece under a cover other
// than the two webs can therefore still be reshuffled.
bool GameObject::canAfreshPaixu() const {
    int kind = getMarkType();
    return kind != kMarkWeb1 && kind != kMarkWeb2 && piece_ && piece_->canMove();
}

bool GameObject::canPlaceApple() const {
    return !mark3_ && piece_ && piece_->canPlaceApple();
}

// The sprite must not be null. Without a layer it still gets its position, owner and target, but
// is not attached to the scene.
void GameObject::placeOnLayer(CellSprite* sprite, eng::Node* layer) {
    sprite->setPosition(pos_);
    sprite->setOwner(this);
    sprite->setTarget(row_, col_);
    if (layer) layer->addChild(sprite);
}

void GameObject::AddFruit(int colour, int kind) {
    if (piece_) piece_->removeFromParent();
    ElementLayer2* piece = nullptr;
    switch (kind) {
        case kPieceWalnut:
            piece = WalnutSprite::create(kPieceWalnut);
            break;
        case kPieceStoneA:
        case kPieceStoneB:
        case kPieceSnakeBody:
        case kPieceSnakeTail:
            piece = FruitMoveStore::create(kind);
            break;
        case kPieceMogu:
            piece = FruitMogu::create(colour, kPieceMogu);
            s_have_mogu_ = true;
            break;
        case kPieceMonster:
            piece = FruitMonster::create(colour, kPieceMonster);
            s_have_monster_ = true;
            // Replacing or deleting the piece in the methods below does not lower this flag;
            // initData does.
            monster_ = true;
            break;
        case kPieceDiscolour:
            s_have_discolourfruit_ = true;
            piece = FruitSprite::create(colour, kind);
            break;
        default:
            piece = FruitSprite::create(colour, kind);
            break;
    }
    piece_ = piece;
    placeOnLayer(piece, layers_.piece);
}

void GameObject::AddMap(int kind) {
    MapSprite* tile = MapSprite::create(kind);
    // A kind that yields no tile leaves the old one in place, which is why the old tile is removed
    // only after this test.
    if (!tile) return;
    if (map_) map_->removeFromParent();
    map_ = tile;
    placeOnLayer(tile, layers_.tile);
}

void GameObject::AddMark3(int kind, int hp) {
    // A cell already holding a part of a 2 x 2 creature of this kind belongs to that creature.
    if ((kind == kMarkPig || kind == kMarkBear) && getMarkType() == kind) return;
    if (mark3_) mark3_->removeFromParent();
    mark3_ = createMark3(kind, hp);
    placeOnLayer(mark3_.get(), layers_.cover);
    raiseMarkPresence(kind);
    if (auto* big = dynamic_cast<MarkBigCreature*>(mark3_.get())) placeParts(big);
}

// The tests are independent, so one kind may raise several flags. Flags are only raised here: a
// family's step keeps running after its last member has gone. Leaves and worms share one flag.
void GameObject::raiseMarkPresence(int kind) {
    if (MarkSprite::isCloudKind(kind)) s_have_cloud_ = true;
    if (kind == kMarkDuye || kind == kMarkWorm) s_have_duye_ = true;
    if (kind == kMarkAppleTree) s_have_apple_flower_ = true;
    if (kind >= kMarkBallMin && kind <= kMarkBallMax) s_have_ball_ = true;
    if (kind == kMarkPig) s_have_mark_pig_ = true;
    if (kind == kMarkJam) s_have_mark_jam_ = true;
    if (MarkSprite::isVineKind(kind)) s_have_mark_vine_ = true;
    if (kind == kMarkMouse) s_have_mark_mouse_ = true;
    if (kind == kMarkBear) s_have_mark_bear_ = true;
    if (kind == kMarkSnake) s_have_mark_snake_ = true;
}

void GameObject::AddTrans(int code) {
    if (trans_) trans_->removeFromParent();
    trans_ = TransSprite::create(code, this);
    placeOnLayer(trans_.get(), layers_.trans);
    s_have_trans_ = true;
}

// The piece previously held is not detached from its parent, and the new one keeps its position
// and layer; moving or removing the sprites is up to the caller. Null empties the slot.
void GameObject::setFruit(ElementLayer2* piece) {
    piece_ = piece;
    if (!piece) return;
    piece->setOwner(this);
    piece->setTarget(row_, col_);
}

void GameObject::setMap(MapSprite* tile) {
    map_ = tile;
    if (tile) tile->setOwner(this);
}

// Passing null raises no signal, even when it displaces a cloud; clearMark3 is the way to forget a
// cover and have the change noticed.
void GameObject::setMark3(MarkSprite* cover) {
    mark3_ = cover;
    if (!cover) return;
    cover->setOwner(this);
    if (cover->isCloud()) g_cloud_change_ = true;
}

// The kind is read before the slot is emptied, as the cover may not outlive the slot's reference.
// The sprite is not detached from its parent here.
void GameObject::clearMark3() {
    if (!mark3_) return;
    if (mark3_->isCloud()) g_cloud_change_ = true;
    if (mark3_->isVine()) g_vine_change_ = true;
    mark3_ = nullptr;
}

ElementLayer2* GameObject::Swap(GameObject* other) {
    if (other && other != this && canSwap() && other->canSwap()) {
        // This extra reference keeps the piece alive: the next line overwrites the slot that held
        // it, before the other cell has taken it.
        eng::RefPtr<ElementLayer2> mine = piece_;
        setFruit(other->piece_.get());
        other->setFruit(mine.get());
    }
    // When the exchange is refused (null, the same cell, or either side unable to swap), this is
    // simply the unchanged piece.
    return piece_.get();
}

void GameObject::delWalnut() {
    if (piece_) piece_->removeFromParent();
    piece_ = nullptr;
}

// Each sprite is detached while its slot still holds it, then forgotten. No board signal is
// raised, and the fence flags and counters stay; initData resets those itself.
void GameObject::clearObject() {
    auto drop = [](auto& slot) {
        if (slot) slot->removeFromParent();
        slot = nullptr;
    };
    drop(piece_);
    drop(map_);
    drop(trans_);
    drop(rescue_);
    drop(mark3_);
    drop(weilanSprite_);
}

void GameObject::setColorValue(int colour) {
    if (ElementLayer2* fruit = getFruit()) fruit->setColorValue(colour);
}

void GameObject::changeDiscolourFruitColor(int colour) {
    // A fruit of another class is left unchanged.
    if (auto* fruit = dynamic_cast<FruitSprite*>(getFruit()))
        fruit->changeDiscolourFruitColor(colour);
}

bool GameObject::setEffectState(int effect, bool withSound) {
    ElementLayer2* fruit = getFruit();
    return fruit && fruit->SetState(effect, withSound);
}

void GameObject::setSelect() {
    if (piece_) piece_->setSelect();
}

void GameObject::clearSelect() {
    if (piece_) piece_->clearSelect();
}

void GameObject::setStarEffectXiaochuFlag(bool on) {
    if (piece_) piece_->setStarEffectXiaochuFlag(on);
}

bool GameObject::getStarEffectXiaochuFlag() const {
    return piece_ && piece_->getStarEffectXiaochuFlag();
}

// Codes above kWeilanRight are the second kind of the same four sides: code 7 becomes side 3, the
// left, with kind 2. Sides add up over several calls, but the cell has one kind, that of the
// latest call. Codes out of range change nothing.
void GameObject::setWeilanOnlyType(int code) {
    if (code < kWeilanTop || code > kWeilanRight + kWeilanKind2Offset) return;
    int side = code > kWeilanRight ? code - kWeilanKind2Offset : code;
    weilanSides_[side - 1] = true;
    weilanKind_ = code > kWeilanRight ? 2 : 1;
    hasWeilan_ = true;
}

void GameObject::setWeilan(int code) {
    // Checked again although setWeilanOnlyType does the same, because that method returns silently
    // and a code of 0 would index offsets at -1 below.
    if (code < kWeilanTop || code > kWeilanRight + kWeilanKind2Offset) return;
    setWeilanOnlyType(code);
    // A cell has one fence picture: later calls add their side's flag but keep the first picture.
    if (weilanSprite_) return;
    // The fence stands 34 points from the centre on its side.
    int side = code > kWeilanRight ? code - kWeilanKind2Offset : code;
    bool across = side == kTop || side == kBottom;
    weilanSprite_ = eng::Sprite::create(across ? "img/weilan1_h.png" : "img/weilan1_s.png");
    // The order must follow the Side enum: top, bottom, left, right.
    const eng::Vec2 offsets[] = {{0, 34}, {0, -34}, {-34, 0}, {34, 0}};
    weilanSprite_->setPosition(pos_ + offsets[side - 1]);
    if (layers_.background) layers_.background->addChild(weilanSprite_.get());
}

bool GameObject::actionAnimationFinish() const {
    return actionFinish() && (!mark3_ || mark3_->animationFinish());
}
