// Writes one of our ".ExportJson" armatures: the pictures of every movement and the description.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/artgen/ArtWriter.h"

namespace art {

// Draws one picture of a movement at time t in [0, 1).
using MovementPose = std::function<void(cairo_t* cr, double t)>;

struct MovementArt {
    std::string name;
    double duration;  // seconds: the pace of the step the movement drives
    bool loop;
    int frames;
    MovementPose pose;
};

// "<folder>/<name>.ExportJson" and its pictures "<folder>/<name>_<movement>_<i>.png".
void writeArmature(ArtWriter& out, const std::string& folder, const std::string& name, int w, int h,
                   const std::vector<MovementArt>& movements);

}  // namespace art
