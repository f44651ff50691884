// The small drawing toolkit shared by every family of pictures: colours, gradients, shapes,
// soft shadows and glows, highlights, sparkles and outlined text.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace art {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    static Colour hex(uint32_t rgb, double alpha = 1);
    Colour mix(const Colour& other, double t) const;
    Colour lighter(double t) const { return mix(hex(0xffffff, a), t); }
    Colour darker(double t) const { return mix(hex(0x000000, a), t); }
    Colour alpha(double newAlpha) const { return {r, g, b, newAlpha}; }
};

// Colour of a hue (0 to 360 degrees) at full saturation and the given lightness (0 to 1).
Colour hue(double degrees, double lightness = 0.55);

using Stops = std::vector<std::pair<double, Colour>>;

void setColour(cairo_t* cr, const Colour& c);
// The gradients become the context's source; the caller fills or strokes with them.
void setLinear(cairo_t* cr, double x0, double y0, double x1, double y1, const Stops& stops);
void setRadial(cairo_t* cr, double cx0, double cy0, double r0, double cx1, double cy1, double r1,
               const Stops& stops);

// Paths; each starts a new sub-path and leaves it for the caller to fill or stroke.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void circle(cairo_t* cr, double cx, double cy, double radius);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A closed path of straight sides through the points (x, y) in order.
void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points);
// A star of `points` tips; `rotation` in degrees, 0 puts a tip straight up.
void starPath(cairo_t* cr, double cx, double cy, int points, double outer, double inner,
              double rotation = 0);

// `count` rays from (cx, cy) out to `radius`, each `width` of its share of the circle wide.
void raysPath(cairo_t* cr, double cx, double cy, double radius, int count, double width);

// A cloud of five puffs filling the box (x, y, w, h).
void cloudPath(cairo_t* cr, double x, double y, double w, double h);

using ShapeFn = std::function<void(cairo_t*)>;

// A blurred copy of the shape (filled through the current matrix), in `colour`, moved by
// (dx, dy) device pixels and painted under whatever is drawn next: drop shadows and glows.
void softShadow(cairo_t* cr, const ShapeFn& shape, double dx, double dy, double blur,
                const Colour& colour);

// A white highlight fading out from its centre, for glossy surfaces.
void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double strength);
// A four-pointed twinkle with a soft halo.
void sparkle(cairo_t* cr, double cx, double cy, double radius, const Colour& colour);

// Fills the current path with a top-lit gradient, outlines it and keeps nothing.
void fillShaded(cairo_t* cr, double top, double bottom, const Colour& base, const Colour& line,
                double lineWidth);

// Outlined gradient text ("word art"), centred on (cx, cy) by its ink box.
struct TextStyle {
    double size = 40;
    Stops fill;
    Colour outline = Colour::hex(0x3a1d00);
    double outlineWidth = 6;
    Colour rim = Colour::hex(0xffffff);  // a light band between fill and outline
    double rimWidth = 0;
    bool shadow = true;
    bool condensed = false;
};
void drawText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style);
// The width and height of the text's ink box at the style's size.
std::pair<double, double> textSize(cairo_t* cr, const std::string& text, const TextStyle& style);

}  // namespace art
