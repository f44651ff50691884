// The prop bar's purchase hooks, one set for the process.
#include "board/BoardShop.h"

BoardShop& BoardShop::get() {
    static BoardShop shop;
    return shop;
}
