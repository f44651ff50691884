// The six fruits: a silhouette, a colour and details each, so that every colour also has its
// own shape (players who cannot tell the colours apart still tell the fruits apart).
#pragma once

#include <cairo.h>

#include "tools/artgen/Paint.h"

namespace art {

// Drawn in a box of 100 x 100 units, y downwards.
struct FruitDesign {
    Colour base;
    void (*body)(cairo_t* cr);                           // the silhouette path
    void (*surface)(cairo_t* cr, const FruitDesign& d);  // details inside the body
    void (*crown)(cairo_t* cr, const FruitDesign& d);    // stems and leaves over the body
    bool ownShading;  // the details shade and outline the body themselves (grapes)
};

// Colours 1 to 6: strawberry, lemon, pear, blueberry, grapes, apple.
const FruitDesign& fruitDesign(int colour);

// The whole fruit centred on (cx, cy), its 100-unit box drawn `size` pixels wide.
void drawFruit(cairo_t* cr, int colour, double cx, double cy, double size);
// The fruit's silhouette path at the same place, for clipping overlays to it.
void fruitSilhouette(cairo_t* cr, int colour, double cx, double cy, double size);

// Parts shared with other pictures (trees, walnuts, props).
void drawLeaf(cairo_t* cr, double x, double y, double angle, double length, double width,
              const Colour& colour);
void drawStem(cairo_t* cr, double x0, double y0, double x1, double y1, double width);

}  // namespace art
