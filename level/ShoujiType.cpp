// Pictures of the goal types.
#include "level/ShoujiType.h"

#include <cstdio>

std::string ShoujiType::imagePath(int type) {
    static const char* const kPictures[] = {
        "img/mark/block3.png",     "img/zelka/hetao.png",        "img/mark/box.png",
        "img/mark/s_p_sj.png",     "img/mark/s22.png",           "img/mark/s_duye.png",
        "img/rainbow/peach.png",   "img/zelka/line_xiaochu.png", "img/mark/jam2.png",
        "img/mouse/mouse.png",     "img/mark/s_bear.png",        "img/zelka/mogu6.png",
        "img/mark/s_ferret.png",   "img/mark/s_cat.png",         "img/mark/s_whale.png",
        "img/mark/s_elephant.png", "img/zelka/monster.png",      "img/mark/snake_head.png",
    };
    if (type >= kFruit1 && type <= kFruit6) {
        // The ordinary fruit picture of that colour, as the board draws it.
        char path[64];
        std::snprintf(path, sizeof path, "img/zelka/fruit%d_1.png", type);
        return path;
    }
    if (type >= kBlock && type <= kSnake) return kPictures[type - kBlock];
    return "";
}
