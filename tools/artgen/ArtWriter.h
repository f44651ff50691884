// Writes finished canvases as PNG files (and other generated files) under the asset folder,
// creating folders as needed.
#pragma once

#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"

namespace art {

class ArtWriter {
public:
    explicit ArtWriter(std::string root) : root_(std::move(root)) {}
    // `name` is the asset name, for example "img/zelka/fruit1_1.png". A failure is logged and
    // remembered; drawing goes on so that one run reports every failing picture.
    void write(const Canvas& canvas, const std::string& name);
    // Any other generated file (sounds); an empty buffer counts as a failure.
    void writeBytes(const std::vector<unsigned char>& bytes, const std::string& name);
    int written() const { return written_; }
    int failed() const { return failed_; }

private:
    std::string root_;
    int written_ = 0, failed_ = 0;
};

}  // namespace art
