// Number atlases for the atlas labels: the cells "0123456789:" side by side, so that a label
// starting at '0' also writes times such as "1:05"; the map's atlas starts one earlier, at '/',
// for counts such as "12/900".
#include <algorithm>
#include <string>

#include "tools/artgen/Families.h"
#include "tools/artgen/Paint.h"

namespace art {

namespace {

const std::string kGlyphs = "0123456789:";

struct Atlas {
    const char* file;
    int cellWidth, cellHeight;
    uint32_t top, bottom, outline;
    std::string glyphs = kGlyphs;
};

// The largest size at which every glyph with its outline fits its cell.
double fittingSize(cairo_t* cr, TextStyle style, const std::string& glyphs, int w, int h) {
    double size = h;
    for (int tries = 0; tries < 3; ++tries) {
        style.size = size;
        style.outlineWidth = size * 0.09;
        double widest = 0, tallest = 0;
        for (char g : glyphs) {
            auto [gw, gh] = textSize(cr, std::string(1, g), style);
            widest = std::max(widest, gw);
            tallest = std::max(tallest, gh);
        }
        double pad = 2 * style.outlineWidth + 2;
        size *= std::min((w - pad) / widest, (h - pad - 1) / tallest);
    }
    return size;
}

void atlas(ArtWriter& out, const Atlas& a) {
    Canvas c(a.cellWidth * int(a.glyphs.size()), a.cellHeight);
    cairo_t* cr = c.cr();
    TextStyle style;
    style.condensed = true;
    style.fill = {{0, Colour::hex(a.top)}, {1, Colour::hex(a.bottom)}};
    style.outline = Colour::hex(a.outline);
    style.shadow = false;
    style.size = fittingSize(cr, style, a.glyphs, a.cellWidth, a.cellHeight);
    style.outlineWidth = style.size * 0.09;
    for (size_t i = 0; i < a.glyphs.size(); ++i) {
        Saved cell(cr);
        cairo_rectangle(cr, double(i) * a.cellWidth, 0, a.cellWidth, a.cellHeight);
        cairo_clip(cr);
        drawText(cr, std::string(1, a.glyphs[i]), (i + 0.5) * a.cellWidth, a.cellHeight / 2.0,
                 style);
    }
    out.write(c, a.file);
}

}  // namespace

void drawDigits(ArtWriter& out) {
    atlas(out, {"img/num/num_score.png", 19, 30, 0xffffff, 0xffd45a, 0x4a2410});
    atlas(out, {"img/num/num_moves.png", 25, 40, 0xffffff, 0xfff08a, 0x3a1a06});
    atlas(out, {"img/num/num_level.png", 19, 30, 0xfff8e0, 0xffd890, 0x3a1a06});
    atlas(out, {"img/num/num_goal.png", 15, 24, 0xffffff, 0xfff0c0, 0x2a1406});
    atlas(out, {"img/num/num_small.png", 11, 18, 0xffffff, 0xffffff, 0x6a0a0a});
    atlas(out, {"img/num/num_goal_score.png", 26, 42, 0xfff6a0, 0xff9a1a, 0x5a2400});
    atlas(out, {"img/num/num_rank.png", 15, 24, 0xffffff, 0xffe070, 0x5a2400});
    atlas(out, {"img/num/num_map.png", 16, 24, 0xffffff, 0xfff08a, 0x3a1a06, "/" + kGlyphs});
    // A mushroom's countdown.
    atlas(out, {"img/mark/s_p_shuzi3.png", 18, 23, 0xffffff, 0xfff0a0, 0x5a1a00, "0123456789"});
    // Version texts such as "1.2.0(12)".
    atlas(out,
          {"img/num/num_info.png", 16, 24, 0xffffff, 0xfff0c0, 0x3a1a06, "()*+,-./" + kGlyphs});
    // The creatures' hit points: "hp/max" on pigs and bears, the jam's count.
    atlas(out, {"img/mark/s_p_shuzi.png", 9, 13, 0xffffff, 0xffffff, 0x2a1406, "/0123456789"});
    atlas(out, {"img/mark/s_p_shuzi2.png", 15, 24, 0xffffff, 0xffe080, 0x3a1a06, "0123456789"});
}

}  // namespace art
