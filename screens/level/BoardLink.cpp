// The dialogs' link to the board.
#include "screens/level/BoardLink.h"

BoardLink& BoardLink::get() {
    static BoardLink link;
    return link;
}
