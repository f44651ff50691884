// The small drawing toolkit shared by every family of pictures.
#include "tools/artgen/Paint.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/Blur.h"
#include "tools/artgen/Canvas.h"

namespace art {

// Wraps cairo in helpers that work on the caller's context. The shape functions only add to the
// current path, the gradient setters only replace the source, and the caller then fills or
// strokes, so a picture is built by pairing the two. softShadow draws a shape into a separate mask
// and blurs it, which is why shapes are passed as functions and not as finished paths. drawText
// combines all of these, painting its layers from the back to the front.
Colour Colour::hex(uint32_t rgb, double alpha) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

Colour Colour::mix(const Colour& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

Colour hue(double degrees, double lightness) {
    // The second fmod brings negative angles into range: -30 becomes 330, so h is 5.5.
    double h = std::fmod(std::fmod(degrees, 360) + 360, 360) / 60;
    double c = 1 - std::fabs(2 * lightness - 1);
    double x = c * (1 - std::fabs(std::fmod(h, 2) - 1));
    double m = lightness - c / 2;
    // One row for each 60 degree sector, before m lifts all three channels to the wanted
    // lightness. At 90 degrees and lightness 0.55, h is 1.5, c 0.9, x 0.45 and m 0.1, so row 1
    // gives (0.55, 1, 0.1).
    double rgb[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    // The min keeps the index inside the six rows should the division round up to 6.
    const double* p = rgb[std::min(int(h), 5)];
    return {p[0] + m, p[1] + m, p[2] + m, 1};
}

void setColour(cairo_t* cr, const Colour& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

namespace {

void useStops(cairo_t* cr, cairo_pattern_t* p, const Stops& stops) {
    for (const auto& [offset, c] : stops)
        cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
    cairo_set_source(cr, p);
    // Takes over the caller's reference to the pattern. The context holds its own after
    // cairo_set_source, so the gradient lives on as the source.
    cairo_pattern_destroy(p);
}

}  // namespace

void setLinear(cairo_t* cr, double x0, double y0, double x1, double y1, const Stops& stops) {
    useStops(cr, cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

void setRadial(cairo_t* cr, double cx0, double cy0, double r0, double cx1, double cy1, double r1,
               const Stops& stops) {
    useStops(cr, cairo_pattern_create_radial(cx0, cy0, r0, cx1, cy1, r1), stops);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Corners can't be larger than half a side or the arcs would overlap: an 83 x 11 box with
    // radius 6 gets 5.5.
    double r = std::min({radius, w / 2, h / 2});
    // Without a new sub-path, cairo_arc would draw a line from the previous current point to the
    // start of the arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
    cairo_new_sub_path(cr);
    // There is no current point after cairo_new_sub_path, so the first cairo_line_to acts as a
    // move.
    for (const auto& [x, y] : points) cairo_line_to(cr, x, y);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // Cairo keeps the path outside its saved state, so the shape stays after the scaling is
    // undone. Neither radius may be 0, as that scale can't be inverted and puts the context into
    // an error state.
    Saved keep(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    circle(cr, 0, 0, 1);
}

void starPath(cairo_t* cr, double cx, double cy, int points, double outer, double inner,
              double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate, half a tip's share apart: 36 degrees for five points. The
        // -90 turns the first tip upwards, since angle 0 points right and y grows downwards.
        double angle = (rotation - 90) * M_PI / 180 + i * M_PI / points;
        double r = i % 2 ? inner : outer;
        cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    cairo_close_path(cr);
}

void raysPath(cairo_t* cr, double cx, double cy, double radius, int count, double width) {
    for (int i = 0; i < count; ++i) {
        // w is half the ray's angle: 12 rays of width 0.5 are 15 degrees wide in shares of 30, and
        // at width 1 neighbours touch.
        double a = 2 * M_PI * i / count, w = M_PI / count * width;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, radius, a - w, a + w);
        cairo_close_path(cr);
    }
}

void cloudPath(cairo_t* cr, double x, double y, double w, double h) {
    // Centre x, centre y, x radius and y radius, as fractions of the box. The puffs overlap, and
    // cairo's default winding rule fills them as one outline.
    const double puffs[][4] = {{0.22, 0.64, 0.18, 0.32},
                               {0.42, 0.45, 0.22, 0.42},
                               {0.63, 0.5, 0.2, 0.38},
                               {0.8, 0.66, 0.16, 0.3},
                               {0.5, 0.7, 0.3, 0.28}};
    for (auto& p : puffs) ellipse(cr, x + p[0] * w, y + p[1] * h, p[2] * w, p[3] * h);
}

void softShadow(cairo_t* cr, const ShapeFn& shape, double dx, double dy, double blur,
                const Colour& colour) {
    // The context must draw on an image surface, because the mask takes its pixel size from it.
    cairo_surface_t* target = cairo_get_target(cr);
    int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    Canvas mask(w, h);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // With the same matrix the shape lands on the same device pixels in the mask as it would in
    // the target.
    cairo_set_matrix(mask.cr(), &m);
    shape(mask.cr());
    cairo_set_source_rgba(mask.cr(), 0, 0, 0, 1);
    cairo_fill(mask.cr());
    boxBlur(mask.surface(), int(std::lround(blur)));
    Saved keep(cr);
    // The mask is already in device pixels, so it is painted without the caller's scaling, and dx
    // and dy stay pixel offsets at any scale.
    cairo_identity_matrix(cr);
    setColour(cr, colour);
    cairo_mask_surface(cr, mask.surface(), dx, dy);
}

void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double strength) {
    Saved keep(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // The gradient is set under the scaled matrix, so the unit circle and its fade both stretch to
    // the rx by ry ellipse.
    setRadial(cr, 0, 0, 0, 0, 0, 1,
              {{0, Colour::hex(0xffffff, strength)},
               {0.55, Colour::hex(0xffffff, strength * 0.45)},
               {1, Colour::hex(0xffffff, 0)}});
    circle(cr, 0, 0, 1);
    cairo_fill(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double radius, const Colour& colour) {
    Saved keep(cr);
    setRadial(cr, cx, cy, 0, cx, cy, radius * 0.7,
              {{0, colour.alpha(colour.a * 0.55)}, {1, colour.alpha(0)}});
    circle(cr, cx, cy, radius * 0.7);
    cairo_fill(cr);
    // The star goes over the halo, with notches at a fifth of the radius to keep its four arms
    // thin.
    starPath(cr, cx, cy, 4, radius, radius * 0.2);
    setRadial(
        cr, cx, cy, 0, cx, cy, radius,
        {{0, Colour::hex(0xffffff, colour.a)}, {0.35, colour}, {1, colour.alpha(0.2 * colour.a)}});
    cairo_fill(cr);
}

void fillShaded(cairo_t* cr, double top, double bottom, const Colour& base, const Colour& line,
                double lineWidth) {
    setLinear(cr, 0, top, 0, bottom,
              {{0, base.lighter(0.35)}, {0.5, base}, {1, base.darker(0.25)}});
    // Keeps the path for the outline, whose stroke then uses it up. Half the line's width falls
    // inside the shape, over the fill.
    cairo_fill_preserve(cr);
    setColour(cr, line);
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

namespace {

// Measuring and drawing both select the font here, so a size from textSize matches what drawText
// paints.
void useFont(cairo_t* cr, const TextStyle& style) {
    cairo_select_font_face(cr, style.condensed ? "DejaVu Sans Condensed" : "DejaVu Sans",
                           CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, style.size);
}

}  // namespace

std::pair<double, double> textSize(cairo_t* cr, const std::string& text, const TextStyle& style) {
    Saved keep(cr);
    useFont(cr, style);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // Covers the letters alone: outline, rim and shadow reach beyond it, and callers must add room
    // for them.
    return {ext.width, ext.height};
}

void drawText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style) {
    Saved keep(cr);
    useFont(cr, style);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // Bearings lead from the text origin to the ink box. With width 100, x bearing 4 and cx 50,
    // the origin is -4 and the ink spans 0 to 100.
    double x = cx - ext.width / 2 - ext.x_bearing;
    double y = cy - ext.height / 2 - ext.y_bearing;
    double top = cy - ext.height / 2, bottom = cy + ext.height / 2;
    auto path = [&](cairo_t* c) {
        cairo_move_to(c, x, y);
        // The shadow's mask is another context with its own font state, so the font is selected on
        // whichever context is passed in.
        useFont(c, style);
        cairo_text_path(c, text.c_str());
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (style.shadow) {
        softShadow(
            cr,
            [&](cairo_t* c) {
                path(c);
                cairo_set_line_width(c, style.outlineWidth * 2);
                cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
                // Widens the shadow by the outline. The path is kept because softShadow fills it
                // after this function returns.
                cairo_stroke_preserve(c);
            },
            0, style.size * 0.08, style.size * 0.06, Colour::hex(0x000000, 0.45));
    }
    // Drops any path the caller left behind, which would otherwise be stroked along with the
    // letters.
    cairo_new_path(cr);
    path(cr);
    if (style.outlineWidth > 0) {
        setColour(cr, style.outline);
        // A stroke is centred on the letter's edge, hence the doubling, and wider strokes go
        // first. Outline 4 and rim 3 give a stroke of 14, then one of 6 over it, leaving 3 of rim
        // and 4 of outline visible outside the letter.
        cairo_set_line_width(cr, style.outlineWidth * 2 + style.rimWidth * 2);
        cairo_stroke_preserve(cr);
    }
    if (style.rimWidth > 0) {
        setColour(cr, style.rim);
        cairo_set_line_width(cr, style.rimWidth * 2);
        cairo_stroke_preserve(cr);
    }
    Stops fill = style.fill.empty() ? Stops{{0, Colour::hex(0xffffff)}, {1, Colour::hex(0xdddddd)}}
                                    : style.fill;
    setLinear(cr, 0, top, 0, bottom, fill);
    cairo_fill_preserve(cr);
    // A soft light on the upper half of the letters.
    cairo_clip(cr);
    setLinear(cr, 0, top, 0, (top + bottom) / 2,
              {{0, Colour::hex(0xffffff, 0.55)}, {1, Colour::hex(0xffffff, 0)}});
    // The clip has used up the letter path and now confines this box to the letters. The box ends
    // at mid-height, where the gradient reaches zero.
    cairo_rectangle(cr, x - style.size, top - 2, ext.width + 2 * style.size,
                    (bottom - top) / 2 + 2);
    cairo_fill(cr);
}

}  // namespace art
