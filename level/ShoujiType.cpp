// Pictures of the goal types.
#include "level/ShoujiType.h"

#include "level/PieceCodes.h"

// Maps a goal type to its picture path, building fruit paths from the colour and taking the others
// from a table.
std::string ShoujiType::imagePath(int type) {
    static const char* const kPictures[] = {
        "img/mark/block3.png",     "img/zelka/hetao.png",        "img/mark/box.png",
        "img/mark/s_p_sj.png",     "img/mark/s22.png",           "img/mark/s_duye.png",
        "img/rainbow/peach.png",   "img/zelka/line_xiaochu.png", "img/mark/jam2.png",
        "img/mouse/mouse.png",     "img/mark/s_bear.png",        "img/zelka/mogu6.png",
        "img/mark/s_ferret.png",   "img/mark/s_cat.png",         "img/mark/s_whale.png",
        "img/mark/s_elephant.png", "img/zelka/monster.png",      "img/mark/snake_head.png",
    };
    // Fruit goals show the ordinary fruit of their colour.
    if (type >= kFruit1 && type <= kFruit6) return fruitPicturePath(type, kPieceFruit);
    // The table must follow the enum from kBlock to kSnake without gaps: kJam, 15, reads entry 8,
    // the jam picture.
    if (type >= kBlock && type <= kSnake) return kPictures[type - kBlock];
    return "";
}
