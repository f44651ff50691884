// The special pieces' keys of the dump.
#include "tools/sim/PieceDump.h"

#include "board/GameObject.h"
#include "level/pieces/FruitMogu.h"
#include "level/pieces/RescueSprite.h"

// Appends keys to a cell object the caller has already opened, each with a leading comma, so it
// must run after at least one key and before the closing brace. A key that does not apply is left
// out.
void writePieceKeys(std::ostringstream& out, const GameObject& cell) {
    if (auto* mogu = dynamic_cast<const FruitMogu*>(cell.getElement()))
        out << ",\"p\":{\"countdown\":" << mogu->getBaoZhaBushu() << "}";
    if (cell.isMonster())
        out << ",\"p\":{\"escape\":" << (cell.getEscaped() ? "true" : "false") << "}";
    if (cell.haveMonsterFlag()) out << ",\"spawn\":true";
    if (cell.getTrans())
        out << ",\"tr\":[" << cell.getTransType() << "," << cell.getTransNextType() << "]";
    // A rescue animal's parts lead to one anchor, and kind and place are read from that, so the
    // cells of one animal can be matched by equal anchors.
    if (RescueSprite* part = cell.getRescue()) {
        RescueSprite* anchor = part->getAnchor();
        // An anchor without an owner is given the place [-1,-1].
        const GameObject* at = anchor->getOwner();
        out << ",\"r\":{\"kind\":" << anchor->getType() << ",\"anchor\":["
            << (at ? at->getRow() : -1) << "," << (at ? at->getCol() : -1) << "]";
        if (part == anchor) out << ",\"opacity\":" << anchor->getRescueOpacity();
        out << "}";
    }
}
