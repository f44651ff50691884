// Blurs an image surface in place: three box passes, close to a gaussian.
#pragma once

#include <cairo.h>

namespace art {

void boxBlur(cairo_surface_t* surface, int radius);

}  // namespace art
