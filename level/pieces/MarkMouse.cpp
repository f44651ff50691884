// The mouse: its walk along dug cells, the undoing of the digging and the way home.
#include "level/pieces/MarkMouse.h"

#include <vector>

#include "app/base/GameGlobals.h"
#include "board/GameLayer.h"
#include "board/GameObject.h"
#include "engine/actions/Actions.h"
#include "level/pieces/CreatureArmature.h"
#include "level/pieces/CreatureLooks.h"
#include "level/pieces/MapSprite.h"
#include "level/pieces/RouteCell.h"

namespace {
// Walks the mouse by a chain of calls: digHole judges the next cell, stepTo moves the mark and
// starts the walk, arrive advances pos_ and asks digHole again. The chain ends in surface or home,
// or pauses in waitForTheBoard. The animation count is raised before each timed stretch and
// lowered at its end. From stepTo to arrive the mark is already on the new cell while pos_ still
// names the old one.
constexpr float kBurrow = 0.35f, kWalk = 0.45f, kRest = 0.5f, kShake = 0.05f, kHintStep = 0.02f;
constexpr int kShakes = 3;
// The arrow and the walk by direction: up, down, left, right.
constexpr float kArrowTurn[] = {180, 0, 90, -90};
// Indexed by directionOf just as kArrowTurn is, so both tables must keep the same order.
const char* const kHeading[] = {"img/mouse/shang.png", "img/mouse/xia.png", "img/mouse/zuo.png",
                                "img/mouse/you.png"};

// A dug tile that carries a mark does not count as open, so the mouse does not step onto another
// mark.
bool dug(const GameObject* cell) {
    const int tile = cell ? cell->getMapType() : 0;
    return (tile == kMapMouseRouteDug || tile == kMapMouseEndDug) && !cell->haveMark();
}

// Takes the sprite off its parent and then empties the cell's slot; with no piece there, only the
// slot is set.
void dropPiece(GameObject* cell) {
    if (ElementLayer2* piece = cell->getElement()) piece->removeFromParent();
    cell->setFruit(nullptr);
}
}  // namespace

MarkMouse* MarkMouse::createCard() {
    auto* mouse = make<MarkMouse>(kMarkMouse, creature::kNullMark);
    if (!mouse) return nullptr;
    for (eng::Armature** part : {&mouse->arrow_, &mouse->body_}) {
        *part = creature::makeArmature("dishu", "img/mouse/dishu.ExportJson");
        (*part)->setPosition({35, 35});
        mouse->addChild(*part);
    }
    creature::playLoop(mouse->body_, "zhayan");
    creature::playLoop(mouse->arrow_, "jiantou");
    mouse->arrow_->setVisible(false);
    return mouse;
}

std::string MarkMouse::stateJson() const {
    return "{\"pos\":" + std::to_string(pos_) + ",\"last\":" + std::to_string(getLast()) + "}";
}

void MarkMouse::setRoute(creature_route::Route route) {
    route_ = std::move(route);
    // A new route starts over at its first cell, so pos_ must be reset before pointArrow reads it.
    pos_ = 0;
    pointArrow();
}

GameObject* MarkMouse::routeCell(int index) const {
    return routeCellOf(*this, route_, index);
}

void MarkMouse::pointArrow() {
    // An empty route has getLast() == -1, so this is false at pos_ 0: the arrow hides and route_
    // is not indexed.
    const bool next = pos_ < getLast();
    arrow_->setVisible(next);
    if (next)
        arrow_->setRotation(
            kArrowTurn[creature_route::directionOf(route_[pos_], route_[pos_ + 1])]);
}

// The start keeps its kind; a dug home becomes a home again only where no mouse stands on it.
void MarkMouse::recoverRouteMap() {
    for (int i = 0; i <= getLast(); ++i) {
        GameObject* cell = routeCell(i);
        if (!cell) continue;
        const int tile = cell->getMapType();
        // The dug cell under the mouse keeps its state; the other dug route cells go back.
        if (tile == kMapMouseRouteDug && i != pos_) cell->setMapState(kMapMouseRoute);
        // The last cell is restored even with the mouse on it, which is the case when home calls
        // this.
        if (tile == kMapMouseEndDug && (i != pos_ || i == getLast()))
            cell->setMapState(kMapMouseEnd);
    }
}

// The flag afterStep is true when arrive calls straight after a step; only then does a closed next
// cell bring the mouse up through surface.
void MarkMouse::digHole(bool afterStep) {
    GameObject* here = getOwner();
    GameLayer* board = here ? here->getBoard() : nullptr;
    if (!board || route_.empty()) return;
    // This comes before the next cell is looked up, as nothing lies past the end. A route of one
    // cell has getLast() == 0 and leads home at once.
    if (pos_ >= getLast()) {
        home();
        return;
    }
    GameObject* next = routeCell(pos_ + 1);
    if (!dug(next)) {
        recoverRouteMap();
        if (afterStep) surface();
        return;
    }
    // A refill still falls into the next cell: the mouse goes on once it has landed.
    if (!next->actionFinish()) {
        keepGoing_ = true;
        waitForTheBoard();
        return;
    }
    // Raised here and lowered in arrive, so one count covers both the burrowing and the walk.
    addAnimationCount();
    board->attempt.mouseMoving = true;
    arrow_->setVisible(false);
    creature::playOnce(body_, "zhuandi", [] {});
    eng::RefPtr<MarkMouse> self(this);
    eng::RefPtr<GameObject> target(next);
    runAction(eng::Sequence::create({
        eng::DelayTime::create(kBurrow),
        eng::CallFunc::create([self, target] { self->stepTo(target.get()); }),
    }));
}

void MarkMouse::stepTo(GameObject* next) {
    GameObject* here = getOwner();
    GameLayer* board = here ? here->getBoard() : nullptr;
    if (!board) return;
    // Asked before the elimination below, which may take away the piece that answers it.
    const bool special = next->haveEffect();
    const int direction = creature_route::directionOf(route_[pos_], route_[pos_ + 1]);
    here->clearMark3();
    // The cell is hit before it receives the mouse, so the mouse is not yet its mark when the
    // elimination runs.
    board->eliminateObject(next->getRow(), next->getCol(), kEffectNone, kEliminateMouse);
    next->setMark3(this);
    playEffect("music/sound.eliminate.hammer.mp3");
    heading_ = eng::Sprite::create(kHeading[direction]);
    if (heading_) {
        heading_->setPosition({35, 35});
        addChild(heading_.get());
    }
    eng::RefPtr<MarkMouse> self(this);
    eng::RefPtr<GameObject> from(here);
    // The mark has already changed cells; only the sprite still has to travel, and arrive finds
    // the new cell through getOwner.
    runAction(eng::Sequence::create({
        eng::MoveTo::create(kWalk, next->getPos()),
        eng::CallFunc::create([self, from, special] { self->arrive(from.get(), special); }),
    }));
}

void MarkMouse::arrive(GameObject* from, bool special) {
    if (heading_) heading_->removeFromParent();
    heading_ = nullptr;
    if (GameObject* here = getOwner()) dropPiece(here);
    from->markHitCallback();
    // Advanced before digHole runs again, which would otherwise judge the cell just entered.
    ++pos_;
    minusAnimationCount();
    // At the route's end even a special causes no wait: digHole sends the mouse home directly.
    if (!special || pos_ >= getLast()) {
        digHole(true);
        return;
    }
    // A fired special reshapes the board: the mouse walks on once everything has settled.
    surface();
    keepGoing_ = true;
    waitForTheBoard();
}

void MarkMouse::waitForTheBoard() {
    eng::RefPtr<MarkMouse> self(this);
    // An interval of 0 runs the check every frame until the board and the mouse's own cell are at
    // rest.
    schedule(
        [self](float) {
            GameObject* cell = self->getOwner();
            GameLayer* board = cell ? cell->getBoard() : nullptr;
            if (!board || !board->atRest() || !cell->actionAnimationFinish()) return;
            self->unschedule("keepGoing");
            // Cleared before digHole, which may set it again if the next cell is still being
            // filled.
            self->keepGoing_ = false;
            self->digHole(false);
        },
        0, "keepGoing");
}

void MarkMouse::surface() {
    addAnimationCount();
    // The count stays raised through the movement and the rest after it, and falls just before the
    // idle loop and the arrow return.
    creature::playOnce(body_, "zhuanchu", [this] {
        eng::RefPtr<MarkMouse> self(this);
        runAction(eng::Sequence::create({
            eng::DelayTime::create(kRest),
            eng::CallFunc::create([self] {
                self->minusAnimationCount();
                creature::playLoop(self->body_, "zhayan");
                self->pointArrow();
            }),
        }));
    });
}

void MarkMouse::home() {
    recoverRouteMap();
    addAnimationCount();
    arrow_->setVisible(false);
    std::vector<eng::FiniteTimeAction*> shake;
    // Three rounds of four turns at 0.05 s last 0.6 s and add up to zero degrees; leaveHome
    // follows as the last step.
    for (int k = 0; k < kShakes; ++k) {
        for (float turn : {15.0f, -15.0f, -15.0f, 15.0f})
            shake.push_back(eng::RotateBy::create(kShake, turn));
    }
    eng::RefPtr<MarkMouse> self(this);
    shake.push_back(eng::CallFunc::create([self] { self->leaveHome(); }));
    runAction(eng::Sequence::create(shake));
}

void MarkMouse::leaveHome() {
    GameObject* cell = getOwner();
    GameLayer* board = cell ? cell->getBoard() : nullptr;
    minusAnimationCount();
    if (!board) return;
    // Keeps the mouse alive to the end of the method, past clearMarkMouse and leaveBoard.
    eng::RefPtr<MarkMouse> keep(this);
    // With 3 and 2 the difference is 1 and the route's first cell is given the route again; with 2
    // and 2 it is not.
    if (board->getCurrMouseNum() - board->getNeedMouseNum() > 0) {
        if (GameObject* start = routeCell(0)) start->AddMarkMouseAgain(route_);
    }
    cell->clearMarkMouse();
    leaveBoard();
    cell->markHitCallback();
}

void MarkMouse::doTishi() {
    GameObject* cell = getOwner();
    GameLayer* board = cell ? cell->getBoard() : nullptr;
    // The hint needs a start and an end that differ, so a route of fewer than two cells shows
    // nothing.
    if (!board || route_.size() < 2) return;
    eng::Node* layer = board->getLayers().effect;
    auto flash = [layer](const eng::Vec2& at, const char* picture, float delay) {
        auto* sprite = eng::Sprite::create(picture);
        if (!sprite || !layer) return;
        sprite->setPosition(at);
        // Invisible at first, so nothing shows during the delay; the sprite then flashes, fades
        // for a second and removes itself.
        sprite->setOpacity(0);
        layer->addChild(sprite);
        sprite->runAction(
            eng::Sequence::create({eng::DelayTime::create(delay), eng::FadeIn::create(0.01f),
                                   eng::FadeOut::create(1.0f), eng::RemoveSelf::create()}));
    };
    flash(routeCell(0)->getPos(), "img/mouse/start.png", 0);
    flash(routeCell(getLast())->getPos(), "img/mouse/end.png", 0);
    // Each tile waits 0.02 s longer than the one before it, so tile 10 lights after 0.2 s. The
    // start, index 0, is left out.
    for (int i = 1; i <= getLast(); ++i) {
        if (MapSprite* tile = routeCell(i)->getMap()) tile->showRouteHint(kHintStep * float(i));
    }
}
