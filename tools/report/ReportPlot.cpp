// The difficulty plot: win rate by level over the floor and the peak band, with every peak and
// every introduction marked, sized for a level designer's screen.
#include <cairo.h>

#include <algorithm>
#include <string>

#include "tools/report/ReportFiles.h"

namespace {

constexpr int kWidth = 1600, kHeight = 640;
// The wide top margin holds the title and the slanted element names above the plot area.
constexpr double kLeft = 70, kRight = 30, kTop = 150, kBottom = 60;

// Maps level and rate to pixels; everything drawn on the plot goes through it, so bands, lines and
// dots stay aligned.
struct Frame {
    int first, last;
    double x(double level) const {
        // At least 1, so a single level doesn't divide by zero and lands on the left edge. For
        // levels 1 to 301, level 151 falls at 70 + 150 / 300 * 1500 = 820.
        double span = std::max(1, last - first);
        return kLeft + (level - first) / span * (kWidth - kLeft - kRight);
    }
    // Cairo's y grows downwards, hence 100 - rate: 100 is at 150, 50 at 365 and 0 at 580.
    double y(double rate) const { return kTop + (100 - rate) / 100 * (kHeight - kTop - kBottom); }
};

// x and y give the left end of the baseline, not a corner of the text. The colour is whatever
// source was set last.
void text(cairo_t* cr, double x, double y, const std::string& s, double size) {
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, s.c_str());
}

void drawBands(cairo_t* cr, const Frame& f) {
    cairo_set_source_rgb(cr, 1.0, 0.93, 0.8);  // the peak band 35-55
    // The rectangle starts at the higher rate because that is the upper edge: y 343.5 for 55 down
    // to 429.5 for 35.
    cairo_rectangle(cr, kLeft, f.y(55), kWidth - kLeft - kRight, f.y(35) - f.y(55));
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    for (int r = 0; r <= 100; r += 10) {
        cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
        cairo_move_to(cr, kLeft, f.y(r));
        cairo_line_to(cr, kWidth - kRight, f.y(r));
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        text(cr, kLeft - 40, f.y(r) + 4, std::to_string(r) + "%", 12);
    }
    cairo_set_source_rgb(cr, 0.85, 0.1, 0.1);  // the floor every level keeps
    cairo_set_line_width(cr, 2);
    double dash = 8;
    // A single dash length serves for both the strokes and the gaps, 8 pixels each.
    cairo_set_dash(cr, &dash, 1, 0);
    cairo_move_to(cr, kLeft, f.y(25));
    cairo_line_to(cr, kWidth - kRight, f.y(25));
    cairo_stroke(cr);
    // A count of 0 turns dashing off; otherwise the introduction lines and the rate curve would be
    // dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
    text(cr, kWidth - kRight - 90, f.y(25) - 6, "floor 25%", 13);
    cairo_set_source_rgb(cr, 0.6, 0.4, 0.1);
    text(cr, kWidth - kRight - 120, f.y(55) - 6, "peak band 35-55%", 13);
}

void drawLevelAxis(cairo_t* cr, const Frame& f) {
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    // Keeps labels from crowding: a span of 299 labels every tenth level, 40 every fifth, 20 or
    // less every level. The first level is labelled in any case, so 1 to 300 reads 1, 10, 20 and
    // on.
    int step = f.last - f.first > 60 ? 10 : f.last - f.first > 20 ? 5 : 1;
    for (int level = f.first; level <= f.last; ++level) {
        if (level % step != 0 && level != f.first) continue;
        text(cr, f.x(level) - 8, kHeight - kBottom + 20, std::to_string(level), 12);
    }
    text(cr, kWidth / 2.0 - 20, kHeight - 15, "level", 14);
    text(cr, kLeft, 28, "Win rate by level (greedy bot, seed 1)", 20);
}

void drawIntroductions(cairo_t* cr, const Frame& f, const std::vector<CurveLevel>& levels) {
    cairo_set_line_width(cr, 1);
    for (const CurveLevel& l : levels) {
        if (l.introduces.empty()) continue;
        cairo_set_source_rgb(cr, 0.2, 0.45, 0.8);
        cairo_move_to(cr, f.x(l.level), kTop - 4);
        cairo_line_to(cr, f.x(l.level), kHeight - kBottom);
        cairo_stroke(cr);
        std::string names;
        for (const std::string& n : l.introduces) names += (names.empty() ? "" : ", ") + n;
        // Save and restore confine the rotation to this label; without them each label would add
        // its turn to everything drawn after it.
        cairo_save(cr);
        // The start point is set before the rotation, so it is still in plot coordinates. The
        // negative angle then makes the names climb to the right, about 69 degrees.
        cairo_move_to(cr, f.x(l.level) + 4, kTop - 8);
        cairo_rotate(cr, -1.2);
        cairo_set_font_size(cr, 12);
        cairo_show_text(cr, names.c_str());
        cairo_restore(cr);
    }
}

// Expects levels in ascending order, as one path runs through them all; levels that were not
// measured are bridged by a straight segment.
void drawRates(cairo_t* cr, const Frame& f, const std::vector<CurveLevel>& levels) {
    cairo_set_source_rgb(cr, 0.1, 0.55, 0.25);
    cairo_set_line_width(cr, 2);
    for (size_t i = 0; i < levels.size(); ++i) {
        double x = f.x(levels[i].level), y = f.y(Curve::rate(levels[i].wins, levels[i].games));
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_stroke(cr);
    // The dots come after the curve is stroked, so they lie on top of it. Red marks a level that
    // broke a rule, even a peak, which is then told only by its larger dot and its number.
    for (const CurveLevel& l : levels) {
        double x = f.x(l.level), y = f.y(Curve::rate(l.wins, l.games));
        bool peak = l.role == "peak";
        if (l.ok) {
            cairo_set_source_rgb(cr, peak ? 0.85 : 0.1, peak ? 0.35 : 0.55, peak ? 0.0 : 0.25);
        } else {
            cairo_set_source_rgb(cr, 0.85, 0.1, 0.1);
        }
        // 6.2832 is a full turn in radians.
        cairo_arc(cr, x, y, peak ? 6 : 3, 0, 6.2832);
        cairo_fill(cr);
        if (peak) text(cr, x - 10, y + 20, std::to_string(l.level), 12);
    }
}

}  // namespace

bool writeDifficultyPlot(const std::string& path, const std::vector<CurveLevel>& levels,
                         std::string& error) {
    // With no levels the frame falls back to 1 to 1, so an empty plot with its bands and axis is
    // still written.
    Frame f{levels.empty() ? 1 : levels.front().level, levels.empty() ? 1 : levels.back().level};
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    // Painted from back to front: the bands lie under the introduction lines, and the rates cover
    // both.
    drawBands(cr, f);
    drawLevelAxis(cr, f);
    drawIntroductions(cr, f, levels);
    drawRates(cr, f, levels);
    cairo_destroy(cr);
    // A surface that could not be created is reported here as well, since cairo hands back an
    // object in an error state instead of null. The status is kept so that the surface can be
    // released before either return.
    cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status == CAIRO_STATUS_SUCCESS) return true;
    error = "cannot write " + path + ": " + cairo_status_to_string(status);
    return false;
}
