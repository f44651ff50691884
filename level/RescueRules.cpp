// Rescue animal rules over the level record.
#include "level/RescueRules.h"

#include <cstdio>

#include "level/LevelCheck.h"
#include "level/LevelCodes.h"
#include "level/ShoujiType.h"

namespace rescue {
namespace {
// Finds the rescue animals in a level record and reports the cells that form none. scan walks the
// grid in reading order, looks each code up in the shape table, asks hasRoom whether the whole box
// is there, and claims the box so its other cells are not judged again.
constexpr int kSize = ChengyuInfo::kSize;

// The offsets lead from the anchor cell's centre to the middle of the shape, 35 for each column or
// row beyond the first: three columns and two rows give 70 and -35.
const Shape kShapes[] = {
    {kRescueFerret, "ferret", 1, 2, 0, -35, ShoujiType::kFerret, "img/mark/ferret.png", "xuediao"},
    {kRescueCat, "cat", 2, 1, 35, 0, ShoujiType::kCat, "img/mark/cat.png", "maomi"},
    {kRescueWhale, "whale", 3, 2, 70, -35, ShoujiType::kWhale, "img/mark/whale.png", "baijing"},
    {kRescueElephant, "elephant", 3, 3, 70, -70, ShoujiType::kElephant, "img/mark/elephant.png",
     "daxiang"},
};

// The bounds are tested first, because hasRoom asks about cells beyond the edge.
bool exists(const ChengyuInfo& info, int r, int c) {
    return r >= 0 && r < kSize && c >= 0 && c < kSize && info.mapGrid[r][c] != kMapNone;
}
}  // namespace

const Shape* shapeOf(int kind) {
    for (const Shape& s : kShapes) {
        if (s.kind == kind) return &s;
    }
    return nullptr;
}

bool hasRoom(const ChengyuInfo& info, int r, int c) {
    const Shape* shape = exists(info, r, c) ? shapeOf(info.rescueGrid[r][c]) : nullptr;
    if (!shape) return false;
    for (int i = 0; i < shape->rows; ++i) {
        for (int j = 0; j < shape->cols; ++j) {
            if (!exists(info, r + i, c + j) || info.rescueGrid[r + i][c + j] != shape->kind)
                return false;
        }
    }
    return true;
}

void scan(const ChengyuInfo& info, std::vector<Anchor>* anchors, std::vector<LevelFault>* faults) {
    bool taken[kSize][kSize] = {};
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            const int code = info.rescueGrid[r][c];
            if (!exists(info, r, c) || code == 0 || taken[r][c]) continue;
            char text[96];
            const Shape* shape = shapeOf(code);
            if (!shape) {
                std::snprintf(text, sizeof text, "\"rescue\" row %d column %d: unknown code %d", r,
                              c, code);
                if (faults) faults->push_back({"rescue", r, c, code, text});
                continue;
            }
            // Either output may be null; the cells are claimed below regardless.
            if (hasRoom(info, r, c)) {
                if (anchors) anchors->push_back({r, c, code});
            } else if (faults) {
                std::snprintf(text, sizeof text, "row %d column %d: %s has no room", r, c,
                              shape->name);
                faults->push_back({"rescue", r, c, code, text});
            }
            // Claims only cells with the same code, so another animal inside the box still gets
            // its own turn. Without this, a ferret's lower cell would be tested as a second
            // anchor.
            for (int i = 0; i < shape->rows && r + i < kSize; ++i) {
                for (int j = 0; j < shape->cols && c + j < kSize; ++j)
                    taken[r + i][c + j] =
                        taken[r + i][c + j] || info.rescueGrid[r + i][c + j] == code;
            }
        }
    }
}

void faults(const ChengyuInfo& info, std::vector<LevelFault>& out) {
    scan(info, nullptr, &out);
}

}  // namespace rescue
