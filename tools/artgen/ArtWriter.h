// Writes finished canvases as PNG files (and other generated files) under the asset folder,
// creating folders as needed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tools/artgen/AtlasPacker.h"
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
    // Draws a family with `draw` and packs every picture it writes into the atlas `name`
    // ("img/zelka/pieces": "img/zelka/pieces.png" and its frame list "img/zelka/pieces.json"),
    // listed in "img/atlases.json", which the game loads at start. Each picture is written
    // on its own too, so that every name stays a file.
    void atlas(const std::string& name, void (*draw)(ArtWriter&));
    // Packs every picture that `draw` writes into the sheet `name` ("img/armature/she0":
    // "img/armature/she0.png" and its frame list "img/armature/she0.plist"), which the game
    // loads with the armature "she" of that folder. Each picture is written on its own too.
    void sheet(const std::string& name, const std::function<void()>& draw);
    int written() const { return written_; }
    int failed() const { return failed_; }

private:
    void writeAtlasIndex();

    std::string root_;
    int written_ = 0, failed_ = 0;
    std::unique_ptr<AtlasPacker> packing_;  // while a family of an atlas draws
    std::vector<std::string> atlases_;
};

}  // namespace art
