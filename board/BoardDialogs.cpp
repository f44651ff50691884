// The board's dialogs, as the screens registered them.
#include "board/BoardDialogs.h"

BoardDialogs& BoardDialogs::get() {
    static BoardDialogs dialogs;
    return dialogs;
}
