// The six fruits: silhouettes, colours and details, and the shading every fruit shares.
#include "tools/artgen/FruitDesign.h"

#include <cmath>

#include "tools/artgen/Canvas.h"

namespace art {

namespace {

// Draws a fruit by picking a row of kDesigns and running its functions in a box of 100 x 100 units
// that place maps onto the canvas. The body functions only lay down a path, so one silhouette
// serves the shadow, the fill, the clip and the rim. drawFruit then adds the surface details
// inside that clip and the crown outside it. Many cairo calls consume the current path, which is
// why the body is laid down again between steps.
const Colour kLeafGreen = Colour::hex(0x3fae2a);
const Colour kStemBrown = Colour::hex(0x7a4a1e);

// cairo turns by radians; with y downwards a positive angle goes clockwise, so the leaves that
// point up have negative angles.
double rad(double degrees) {
    return degrees * M_PI / 180;
}

// Strokes and uses up the current path. The width is in fruit units and scales with the fruit: 3
// at size 66 is about 2 pixels.
void outline(cairo_t* cr, const Colour& c, double width) {
    setColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// --- silhouettes -----------------------------------------------------------------------

void strawberryBody(cairo_t* cr) {
    // From the bottom tip up the left side and down the right. The halves mirror each other about
    // x = 50 (30 and 70, 11 and 89), so a change to one needs its twin.
    cairo_move_to(cr, 50, 95);
    cairo_curve_to(cr, 30, 88, 10, 70, 11, 50);
    cairo_curve_to(cr, 12, 30, 32, 23, 50, 27);
    cairo_curve_to(cr, 68, 23, 88, 30, 89, 50);
    cairo_curve_to(cr, 90, 70, 70, 88, 50, 95);
    cairo_close_path(cr);
}

void lemonBody(cairo_t* cr) {
    Saved keep(cr);
    // Tilts the lemon about its middle, which moves to (50, 54); its right tip (96, 50) lands near
    // (95, 43). Points are transformed as they are added, so the path stays tilted after the
    // matrix is restored.
    cairo_translate(cr, 50, 54);
    cairo_rotate(cr, rad(-14));
    cairo_translate(cr, -50, -50);
    cairo_move_to(cr, 4, 50);
    cairo_curve_to(cr, 8, 45, 13, 43, 17, 39);
    cairo_curve_to(cr, 27, 17, 73, 17, 83, 39);
    cairo_curve_to(cr, 87, 43, 92, 45, 96, 50);
    cairo_curve_to(cr, 92, 55, 87, 57, 83, 61);
    cairo_curve_to(cr, 73, 83, 27, 83, 17, 61);
    cairo_curve_to(cr, 13, 57, 8, 55, 4, 50);
    cairo_close_path(cr);
}

void pearBody(cairo_t* cr) {
    cairo_move_to(cr, 50, 17);
    cairo_curve_to(cr, 61, 17, 65, 28, 65, 37);
    cairo_curve_to(cr, 65, 46, 86, 52, 86, 71);
    cairo_curve_to(cr, 86, 89, 69, 96, 50, 96);
    cairo_curve_to(cr, 31, 96, 14, 89, 14, 71);
    cairo_curve_to(cr, 14, 52, 35, 46, 35, 37);
    cairo_curve_to(cr, 35, 28, 39, 17, 50, 17);
    cairo_close_path(cr);
}

void blueberryBody(cairo_t* cr) {
    circle(cr, 50, 56, 38);
}

struct Grape {
    double x, y, r;
};
// Back to front, so that the lower grapes overlap the upper ones.
const Grape kGrapes[] = {{28, 38, 15}, {72, 38, 15}, {50, 36, 15},
                         {38, 59, 16}, {62, 59, 16}, {50, 81, 15}};

// The circles overlap, so stroking this path would also draw rims where one grape hides another.
// ownShading keeps drawFruit from doing that.
void grapesBody(cairo_t* cr) {
    for (const Grape& g : kGrapes) circle(cr, g.x, g.y, g.r);
}

void appleBody(cairo_t* cr) {
    cairo_move_to(cr, 50, 31);
    cairo_curve_to(cr, 58, 20, 89, 17, 91, 49);
    cairo_curve_to(cr, 93, 73, 75, 95, 62, 93);
    cairo_curve_to(cr, 56, 92, 54, 90, 50, 90);
    cairo_curve_to(cr, 46, 90, 44, 92, 38, 93);
    cairo_curve_to(cr, 25, 95, 7, 73, 9, 49);
    cairo_curve_to(cr, 11, 17, 42, 20, 50, 31);
    cairo_close_path(cr);
}

// --- details ---------------------------------------------------------------------------

void strawberrySeeds(cairo_t* cr, const FruitDesign& d) {
    strawberryBody(cr);
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 6; ++col) {
            // Odd rows shift by half a step: x runs from 20 to 80 in row 0 and from 26 to 86 in
            // row 1.
            double x = 20 + col * 12 + (row % 2) * 6, y = 42 + row * 11;
            // Tests the current path, which must be the body here, a little below and to the left
            // of the seed. In the last row, y = 86, the probe at y = 90 leaves only the seeds at x
            // = 44 and 56.
            if (!cairo_in_fill(cr, x, y + 4) || !cairo_in_fill(cr, x - 4, y)) continue;
            Saved keep(cr);
            // Without this the fill would cover the whole body in the seed's shadow colour.
            cairo_new_path(cr);
            ellipse(cr, x + 0.6, y + 1.2, 2.2, 3.2);
            setColour(cr, d.base.darker(0.45).alpha(0.55));
            cairo_fill(cr);
            ellipse(cr, x, y, 1.7, 2.8);
            setColour(cr, Colour::hex(0xfff1a0));
            cairo_fill(cr);
            // The fills used up the path, and saving the cairo state does not keep it, so the body
            // is put back for the next test.
            strawberryBody(cr);
        }
    }
    // Drops the last body path, which would otherwise join whatever is drawn next.
    cairo_new_path(cr);
}

// The spots lie in the upright box; the tilt in lemonBody does not reach them.
void lemonDimples(cairo_t* cr, const FruitDesign& d) {
    const double spots[][2] = {{30, 60}, {42, 66}, {58, 63}, {70, 55},
                               {64, 44}, {36, 48}, {50, 52}};
    for (auto& s : spots) {
        circle(cr, s[0], s[1], 1.6);
        setColour(cr, d.base.darker(0.2).alpha(0.5));
        cairo_fill(cr);
    }
}

void pearSpeckles(cairo_t* cr, const FruitDesign& d) {
    const double spots[][2] = {{32, 72}, {44, 82}, {60, 78}, {70, 66},
                               {56, 62}, {40, 62}, {48, 44}};
    for (auto& s : spots) {
        ellipse(cr, s[0], s[1], 1.8, 1.3);
        setColour(cr, d.base.darker(0.35).alpha(0.55));
        cairo_fill(cr);
    }
    // A blush on the sunny side.
    setRadial(cr, 70, 78, 0, 70, 78, 20,
              {{0, Colour::hex(0xffd23a, 0.35)}, {1, Colour::hex(0xffd23a, 0)}});
    // The gradient fades to nothing at this circle's radius, so no edge shows. The circle reaches
    // x = 90, past the pear's side, and relies on the clip in drawFruit.
    circle(cr, 70, 78, 20);
    cairo_fill(cr);
}

void blueberryBloom(cairo_t* cr, const FruitDesign& d) {
    // The dusty bloom of a blueberry: pale patches on the lower half.
    setRadial(cr, 58, 74, 0, 58, 74, 26,
              {{0, Colour::hex(0xd8e6ff, 0.35)}, {1, Colour::hex(0xd8e6ff, 0)}});
    circle(cr, 58, 74, 26);
    cairo_fill(cr);
    // The five-pointed calyx on top, sunk into the berry.
    starPath(cr, 50, 33, 5, 14, 6.5, 0);
    setColour(cr, d.base.darker(0.6));
    // Keeps the star path so that the pale edge can be stroked along it.
    cairo_fill_preserve(cr);
    setColour(cr, d.base.lighter(0.45));
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    circle(cr, 50, 33, 4);
    setColour(cr, d.base.darker(0.75));
    cairo_fill(cr);
}

void grapeSpheres(cairo_t* cr, const FruitDesign& d) {
    for (const Grape& g : kGrapes) {
        circle(cr, g.x, g.y, g.r);
        // The highlight sits up and to the left, at (-6, -6.75) from the centre for a radius of
        // 15. The outer circle is 1.1 radii, so the darkest tone lies just beyond the rim.
        setRadial(cr, g.x - g.r * 0.4, g.y - g.r * 0.45, 1, g.x, g.y, g.r * 1.1,
                  {{0, d.base.lighter(0.55)}, {0.5, d.base}, {1, d.base.darker(0.45)}});
        cairo_fill_preserve(cr);
        // Each grape is finished before the next, so later ones cover earlier rims. Along the
        // outer silhouette the clip cuts off the outer half of this stroke.
        outline(cr, d.base.darker(0.6), 2.4);
        gloss(cr, g.x - g.r * 0.38, g.y - g.r * 0.42, g.r * 0.38, g.r * 0.26, 0.8);
    }
}

void appleShine(cairo_t* cr, const FruitDesign& d) {
    // Faint vertical streaks of a ripe apple.
    for (int i = 0; i < 4; ++i) {
        double x = 30 + i * 13;
        cairo_move_to(cr, x, 40);
        cairo_curve_to(cr, x - 3, 58, x - 3, 70, x + 1, 86);
        setColour(cr, d.base.lighter(0.3).alpha(0.18));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
}

// --- stems and leaves --------------------------------------------------------------------

void strawberryCrown(cairo_t* cr, const FruitDesign&) {
    const double angles[] = {-165, -125, -90, -55, -15};
    // The middle leaf points straight up and is shorter, 14 against 19, so the stem drawn after it
    // rises above its tip.
    for (double a : angles) drawLeaf(cr, 50, 29, a, a == -90 ? 14 : 19, 8, kLeafGreen);
    drawStem(cr, 50, 27, 53, 10, 4.5);
}

void lemonCrown(cairo_t* cr, const FruitDesign&) {
    drawLeaf(cr, 78, 34, -60, 22, 11, kLeafGreen);
}

void pearCrown(cairo_t* cr, const FruitDesign&) {
    drawStem(cr, 50, 19, 56, 5, 5);
    drawLeaf(cr, 54, 11, -15, 22, 10, kLeafGreen);
}

void grapesCrown(cairo_t* cr, const FruitDesign&) {
    drawStem(cr, 50, 24, 48, 8, 5);
    drawLeaf(cr, 49, 14, -160, 22, 12, kLeafGreen.mix(Colour::hex(0x8acb2a), 0.3));
}

void appleCrown(cairo_t* cr, const FruitDesign&) {
    drawStem(cr, 50, 32, 53, 10, 5);
    drawLeaf(cr, 53, 17, -25, 26, 13, kLeafGreen);
}

// drawFruit calls the crown without a test, so a fruit with no stem still needs a function here.
void noCrown(cairo_t*, const FruitDesign&) {}

// The row is the colour number minus one. A further row also needs the range in fruitDesign
// widened.
const FruitDesign kDesigns[] = {
    {Colour::hex(0xec2a3c), strawberryBody, strawberrySeeds, strawberryCrown, false},
    {Colour::hex(0xffcf1f), lemonBody, lemonDimples, lemonCrown, false},
    {Colour::hex(0x72cc2c), pearBody, pearSpeckles, pearCrown, false},
    {Colour::hex(0x3b7cf2), blueberryBody, blueberryBloom, noCrown, false},
    {Colour::hex(0xa24ee0), grapesBody, grapeSpheres, grapesCrown, true},
    {Colour::hex(0xff8a1c), appleBody, appleShine, appleCrown, false},
};

// Changes the matrix for good, so callers save the state first. For centre 35 and size 66 the box
// starts at 2 and (50, 50) lands on 35.
void place(cairo_t* cr, double cx, double cy, double size) {
    cairo_translate(cr, cx - size / 2, cy - size / 2);
    cairo_scale(cr, size / 100, size / 100);
}

}  // namespace

const FruitDesign& fruitDesign(int colour) {
    // Numbers outside 1 to 6 give the strawberry, so the index always stays inside the table.
    int i = colour < 1 || colour > 6 ? 0 : colour - 1;
    return kDesigns[i];
}

// Leaves the path current and the matrix as it was, ready for a clip or a fill. It adds to any
// path already there.
void fruitSilhouette(cairo_t* cr, int colour, double cx, double cy, double size) {
    Saved keep(cr);
    place(cr, cx, cy, size);
    fruitDesign(colour).body(cr);
}

void drawFruit(cairo_t* cr, int colour, double cx, double cy, double size) {
    const FruitDesign& d = fruitDesign(colour);
    Saved keep(cr);
    place(cr, cx, cy, size);
    double px = size / 100;
    // px comes on top of the scaling from place: at size 66 the two figures are 1.98 and 2.31.
    softShadow(cr, d.body, 0, 3 * px, 3.5 * px, Colour::hex(0x000000, 0.45));
    d.body(cr);
    setRadial(cr, 36, 34, 2, 50, 56, 56,
              {{0, d.base.lighter(0.55)}, {0.42, d.base}, {1, d.base.darker(0.42)}});
    cairo_fill(cr);
    {
        // The clip ends with this block, so the rim and crown can reach past the silhouette.
        Saved clip(cr);
        d.body(cr);
        cairo_clip(cr);
        d.surface(cr, d);
        if (!d.ownShading) {
            // Light bouncing back from below, then the rim.
            setLinear(cr, 0, 70, 0, 100,
                      {{0, d.base.lighter(0.3).alpha(0)}, {1, d.base.lighter(0.35).alpha(0.55)}});
            // Fills the whole clip; above y = 70 the gradient stays at its first stop, which is
            // clear.
            cairo_paint(cr);
        }
    }
    if (!d.ownShading) {
        // cairo_clip used up the path, so the rim needs a new one. Stroked outside the clip, it
        // shows at full width.
        d.body(cr);
        outline(cr, d.base.darker(0.6), 3);
        Saved tilt(cr);
        cairo_translate(cr, 36, 40);
        cairo_rotate(cr, rad(-35));
        gloss(cr, 0, 0, 15, 8.5, 0.85);
        gloss(cr, -2, -1, 4, 2.6, 0.9);
    }
    d.crown(cr, d);
}

void drawLeaf(cairo_t* cr, double x, double y, double angle, double length, double width,
              const Colour& colour) {
    Saved keep(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rad(angle));
    auto shape = [length, width](cairo_t* c) {
        // The leaf grows along x from its base. Halfway, each edge is 0.375 * (0.75 + 0.6) = 0.51
        // widths from the midrib, so `width` is close to its real breadth.
        cairo_move_to(c, 0, 0);
        cairo_curve_to(c, length * 0.3, -width * 0.75, length * 0.75, -width * 0.6, length, 0);
        cairo_curve_to(c, length * 0.75, width * 0.6, length * 0.3, width * 0.75, 0, 0);
        cairo_close_path(c);
    };
    shape(cr);
    setLinear(cr, 0, -width / 2, 0, width / 2,
              {{0, colour.lighter(0.35)}, {0.6, colour}, {1, colour.darker(0.3)}});
    cairo_fill(cr);
    shape(cr);
    outline(cr, colour.darker(0.6), 1.8);
    cairo_move_to(cr, length * 0.12, 0);
    cairo_line_to(cr, length * 0.8, 0);
    setColour(cr, colour.lighter(0.45).alpha(0.8));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void drawStem(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    Saved keep(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Bows the stem sideways by 0.12 of its rise: from (50, 19) to (56, 5) the bend is pulled to x
    // = 53 - 1.68 = 51.32.
    double mx = (x0 + x1) / 2 + (y1 - y0) * 0.12, my = (y0 + y1) / 2;
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, mx, my, mx, my, x1, y1);
    setColour(cr, kStemBrown.darker(0.45));
    cairo_set_line_width(cr, width + 2.4);
    // One path is stroked three times, each narrower, giving a dark rim 1.2 units wide, the wood
    // and a light streak; the first two strokes must preserve it.
    cairo_stroke_preserve(cr);
    setColour(cr, kStemBrown);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    setColour(cr, kStemBrown.lighter(0.4));
    cairo_set_line_width(cr, width * 0.3);
    cairo_stroke(cr);
}

}  // namespace art
