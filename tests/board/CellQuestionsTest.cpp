// The questions the board rules ask of a cell, for every piece kind and the covers that matter.
#include <gtest/gtest.h>

#include "board/BoardSignals.h"
#include "board/FruitSprite.h"
#include "level/pieces/MarkSprite.h"
#include "tests/board/BoardFixture.h"

namespace {

// Builds cells from numeric piece, colour, effect and cover codes and checks what they answer to
// the board rules. The tables pin the answers for whole families of codes, and the later tests
// cover what changes a cell: swaps, effects, tiles, fences and clearing. Presence flags and change
// signals are shared by the whole board, so tests that read them clear them between steps.
class CellQuestionsTest : public BoardFixture {};

// Answers as '1' / '0', in this order.
std::string answers(const GameObject* c) {
    // The order is part of the test: each digit of an expected string is matched by position, so a
    // question added or moved here means rewriting every row of the table.
    bool a[] = {c->haveFruit(),      c->canMove(),     c->canSwap(),     c->canTouch(),
                c->canAfreshPaixu(), c->canHammer(),   c->canMarkMove(), c->canMarkShake(),
                c->canPlaceApple(),  c->canAddFruit(), c->isStone(),     c->isUsableFruit(),
                c->haveEffect()};
    std::string s;
    for (bool b : a) s += b ? '1' : '0';
    return s;
}

}  // namespace

TEST_F(CellQuestionsTest, AnswersForPiecesAndCovers) {
    // Reading a row: "empty" expects 0000010101000, so only the sixth, eighth and tenth questions
    // say yes, which are canHammer, canMarkShake and canAddFruit.
    const struct {
        const char* name;
        int kind, colour, effect, cover;
        // fruit, move, swap, touch, paixu, hammer, markMove, markShake, apple, addFruit, stone,
        // hidden colour, effect
        const char* expected;
        // 0 means no colour or a hidden one. Colour 3 reads as 0 under covers 11, 13 and 26, where
        // isUsableFruit turns true, but still as 3 under covers 6 and 25, which only stop the
        // piece from moving.
        int colourValue;
    } cases[] = {
        {"empty", 0, 0, 0, 0, "0000010101000", 0},
        {"fruit", 1, 3, 0, 0, "1111110110000", 3},
        {"discolour fruit", 7, 2, 0, 0, "1111110100000", 2},
        {"apple", 1, 6, 0, 0, "1111110100000", 6},
        {"bomb", 1, 4, 3, 0, "1111110100001", 4},
        {"star", 1, 4, 100, 0, "1111110100001", 0},
        {"walnut", 6, 0, 0, 0, "0111110100000", 0},
        {"stone a", 10, 0, 0, 0, "0000010100100", 0},
        {"stone b", 11, 0, 0, 0, "0011010100100", 0},
        {"mushroom", 12, 5, 0, 0, "1000010100000", 5},
        {"monster", 13, 2, 0, 0, "1111110100000", 2},
        {"snake body", 14, 0, 0, 0, "0000010100100", 0},
        {"fruit under a cloud", 1, 3, 0, 11, "1000111100010", 0},
        {"fruit under an armour cloud", 1, 3, 0, 13, "1000111100010", 0},
        {"fruit under a web", 1, 3, 0, 6, "1000010100000", 3},
        {"fruit under a vine", 1, 3, 0, 26, "1000100000010", 0},
        {"fruit under jam", 1, 3, 0, 25, "1000100100000", 3},
        {"empty under a cloud", 0, 0, 0, 11, "0000011101010", 0},
        {"empty under a box", 0, 0, 0, 3, "0000010100000", 0},
    };
    for (auto& c : cases) {
        // Each case takes the next free cell, so nothing has to be cleared between cases.
        GameObject* cell = cellWith(c.kind, c.colour, c.effect, c.cover);
        EXPECT_EQ(answers(cell), c.expected) << c.name;
        EXPECT_EQ(cell->getColorValue(), c.colourValue) << c.name;
    }
}

// All but one of the pieces share colour 2, so a refusal among those comes from the cover or the
// effect and not from the colour code.
TEST_F(CellQuestionsTest, SameColourNeedsTwoVisibleEqualColours) {
    GameObject* red = cellWith(1, 2);
    GameObject* red2 = cellWith(1, 2);
    GameObject* blue = cellWith(1, 3);
    GameObject* cloudedRed = cellWith(1, 2, 0, 11);
    GameObject* star = cellWith(1, 2, 100);
    EXPECT_TRUE(red->isSameColor(red2));
    EXPECT_FALSE(red->isSameColor(blue));
    EXPECT_FALSE(red->isSameColor(cloudedRed));  // the cloud hides the colour
    EXPECT_FALSE(star->isSameColor(star));       // a star has no colour
    EXPECT_FALSE(red->isSameColor(nullptr));
}

TEST_F(CellQuestionsTest, SwapOnlyBetweenSwappablePieces) {
    const struct {
        const char* name;
        int otherKind, otherCover;
        bool swaps;
    } cases[] = {
        {"fruit", 1, 0, true},    {"walnut", 6, 0, true},     {"stone a", 10, 0, false},
        {"stone b", 11, 0, true}, {"mushroom", 12, 0, false}, {"covered fruit", 1, 6, false},
    };
    for (auto& c : cases) {
        GameObject* a = cellWith(1, 4);
        GameObject* b = cellWith(c.otherKind, 5, 0, c.otherCover);
        // Both pieces are noted before the swap, because getElement answers with the new holder's
        // piece afterwards.
        ElementLayer2* mine = a->getElement();
        ElementLayer2* theirs = b->getElement();
        // Swap returns the piece that `a` holds after the call: the other cell's when the swap
        // took place, its own when it was refused.
        ElementLayer2* now = a->Swap(b);
        EXPECT_EQ(now, c.swaps ? theirs : mine) << c.name;
        EXPECT_EQ(b->getElement(), c.swaps ? mine : theirs) << c.name;
        // Checked for both outcomes: a swap must hand each piece its new owner, and a refusal must
        // leave the old one in place.
        EXPECT_EQ(now->getOwner(), a) << c.name;
        EXPECT_EQ(b->getElement()->getOwner(), b) << c.name;
        EXPECT_EQ(now->getTargetRow(), a->getRow()) << c.name;
    }
}

// The return value says whether an effect was taken, not whether anything changed: storing 0 over
// effect 3 answers false, yet the effect is 0 afterwards. Effect 100 is the star, which keeps its
// 100 when offered 2 or 3. Kind 7 becomes kind 1 once it takes a real effect.
TEST_F(CellQuestionsTest, EffectsOfFruits) {
    const struct {
        const char* name;
        int kind, before, effect;
        bool taken;
        int after, kindAfter;
    } cases[] = {
        {"stripe", 1, 0, 1, true, 1, 1},
        {"bomb", 1, 0, 3, true, 3, 1},
        {"star refuses a stripe", 1, 100, 2, false, 100, 1},
        {"star refuses a bomb", 1, 100, 3, false, 100, 1},
        {"effect 0 is stored silently", 1, 3, 0, false, 0, 1},
        {"discolour fruit turns ordinary", 7, 0, 2, true, 2, 1},
        {"discolour fruit keeps its kind without effect", 7, 0, 0, false, 0, 7},
        {"walnut takes none", 6, 0, 1, false, 0, 6},
    };
    for (auto& c : cases) {
        GameObject* cell = cellWith(c.kind, 4, c.before);
        EXPECT_EQ(cell->setEffectState(c.effect, false), c.taken) << c.name;
        EXPECT_EQ(cell->getElement()->getEffect(), c.after) << c.name;
        EXPECT_EQ(cell->getElement()->getType(), c.kindAfter) << c.name;
    }
    // A star made from a discolour fruit loses both its colour, 5 before and 0 after, and its
    // discolour kind.
    GameObject* discolour = cellWith(7, 5);
    discolour->setEffectState(100, true);
    EXPECT_TRUE(discolour->isStar());
    EXPECT_EQ(discolour->getColorValue(), 0);
    EXPECT_FALSE(discolour->haveDiscolourFruit());
}

TEST_F(CellQuestionsTest, TilesFencesAndHints) {
    GameObject* c = cell(4, 4);
    // Tile 3 counts as a block and tile 10 does not, so the second AddMap shows that a new tile
    // replaces the old one.
    c->AddMap(3);
    EXPECT_TRUE(c->haveBlock());
    c->AddMap(10);
    EXPECT_FALSE(c->haveBlock());
    EXPECT_EQ(c->getMapType(), 10);
    c->AddMap(1);  // a plain cell has no tile picture: the tile stays
    EXPECT_EQ(c->getMapType(), 10);
    // One number carries both the side and the kind of a fence, and the getters take it apart
    // again.
    c->setWeilan(7);  // left side, fence kind 2
    EXPECT_TRUE(c->haveWeilan(GameObject::kLeft));
    EXPECT_FALSE(c->haveWeilan(GameObject::kRight));
    EXPECT_EQ(c->getWeilanKind(), 2);
    c->setWeilanOnlyType(1);
    EXPECT_TRUE(c->haveWeilan(GameObject::kTop));
    c->setTishiFlag(true);
    EXPECT_TRUE(c->isTishiFlag());
}

// The flags are static members, so the tables can point straight at them. Several covers may raise
// the same flag, as 11 and 14 do with s_have_cloud_.
TEST_F(CellQuestionsTest, PresenceFlagsRiseWithTheFirstOfTheirFamily) {
    const struct {
        int cover;
        bool* flag;
    } covers[] = {
        {11, &GameObject::s_have_cloud_},        {14, &GameObject::s_have_cloud_},
        {12, &GameObject::s_have_duye_},         {24, &GameObject::s_have_duye_},
        {15, &GameObject::s_have_apple_flower_}, {21, &GameObject::s_have_ball_},
        {23, &GameObject::s_have_mark_pig_},     {25, &GameObject::s_have_mark_jam_},
        {28, &GameObject::s_have_mark_vine_},    {29, &GameObject::s_have_mark_mouse_},
        {30, &GameObject::s_have_mark_bear_},    {31, &GameObject::s_have_mark_snake_},
    };
    for (auto& c : covers) {
        // Without this, a flag raised by an earlier row would let a later row of the same family
        // pass unearned.
        GameObject::clearPresenceFlags();
        cellWith(0, 0, 0, c.cover);
        EXPECT_TRUE(*c.flag) << c.cover;
    }
    const struct {
        int kind;
        bool* flag;
    } pieces[] = {
        {7, &GameObject::s_have_discolourfruit_},
        {12, &GameObject::s_have_mogu_},
        {13, &GameObject::s_have_monster_},
    };
    for (auto& p : pieces) {
        GameObject::clearPresenceFlags();
        // The piece stands alone, with no cover, so the flag can only come from its kind.
        cellWith(p.kind, 2);
        EXPECT_TRUE(*p.flag) << p.kind;
    }
    GameObject::clearPresenceFlags();
    cellWith(1, 2, 0, 3);  // a fruit and a box: no family of its own
    cell(8, 8)->AddTrans(1);
    cell(8, 7)->AddRescue(11);  // a cat: its second cell is (8, 8)
    EXPECT_TRUE(GameObject::s_have_trans_);
    EXPECT_TRUE(GameObject::s_have_rescue_);
    EXPECT_FALSE(GameObject::s_have_cloud_ || GameObject::s_have_mogu_);
}

TEST_F(CellQuestionsTest, CloudsAndVinesSignalBoardChanges) {
    GameObject* c = cellWith(1, 2);
    auto* cloud = MarkSprite::createCard(11);
    c->setMark3(cloud);
    EXPECT_TRUE(g_cloud_change_);
    EXPECT_EQ(cloud->getOwner(), c);
    // A signal stays up until it is cleared, so the one raised by setting the cloud would
    // otherwise satisfy the check on its removal.
    clearBoardSignals();
    c->clearMark3();
    EXPECT_TRUE(g_cloud_change_);
    EXPECT_FALSE(g_vine_change_);
    clearBoardSignals();
    // Clouds signal both when set and when cleared, vines only when cleared.
    c->setMark3(MarkSprite::createCard(27));
    EXPECT_FALSE(boardSignalRaised());  // setting a vine changes nothing
    c->clearMark3();
    EXPECT_TRUE(g_vine_change_);
    EXPECT_TRUE(boardSignalRaised());
    clearBoardSignals();
    // The counterexample: cover 3 raises no signal, whether set or cleared.
    c->setMark3(MarkSprite::createCard(3));
    c->clearMark3();
    EXPECT_FALSE(boardSignalRaised());
}

// Fills the slots first, so that an empty layer afterwards proves a removal. The layer counts work
// because this is the only cell made on the board; a second filled cell would leave children of
// its own.
TEST_F(CellQuestionsTest, ClearObjectEmptiesEverySlotAndLayer) {
    GameObject* c = cellWith(1, 2, 0, 6);
    c->AddMap(2);
    c->AddTrans(3);
    c->AddRescue(10);
    c->setWeilan(1);
    const BoardLayers& layers = board->getLayers();
    c->clearObject();
    EXPECT_EQ(c->getElement(), nullptr);
    EXPECT_EQ(c->getMark3(), nullptr);
    EXPECT_EQ(c->getMap(), nullptr);
    for (eng::Node* layer :
         {layers.piece, layers.cover, layers.trans, layers.rescue, layers.background}) {
        EXPECT_EQ(layer->getChildrenCount(), 0u);
    }
    // clearObject does not take the cell off the board, so a caller that wants it gone must also
    // remove it from its parent and empty its entry in `cells`, as BusyTest does.
    EXPECT_EQ(layers.tile->getChildrenCount(), 1u);  // the cell itself
}
