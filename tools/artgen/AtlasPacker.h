// Packs a family's pictures into one atlas picture with its frame list, so that the game draws
// them all from one texture.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace art {

class ArtWriter;

class AtlasPacker {
public:
    AtlasPacker() = default;
    ~AtlasPacker();
    AtlasPacker(const AtlasPacker&) = delete;
    AtlasPacker& operator=(const AtlasPacker&) = delete;

    // Keeps a picture (a reference to its surface) under its asset name.
    void add(cairo_surface_t* picture, const std::string& name);
    // Writes the atlas `name`.png and its frame list `name`.json through `out`; false when
    // there is nothing to pack.
    bool write(ArtWriter& out, const std::string& name);
    // The same as a sheet: `name`.png and the frame list `name`.plist (a property list whose
    // "metadata" names the picture beside it).
    bool writePropertyList(ArtWriter& out, const std::string& name);

private:
    struct Frame {
        cairo_surface_t* picture;
        std::string name;
        int x = 0, y = 0, width = 0, height = 0;
    };
    // Places the frames in shelves, tallest first; the atlas's size.
    void place(int& width, int& height);
    // Places the frames and writes the packed picture.
    void draw(ArtWriter& out, const std::string& picture);

    std::vector<Frame> frames_;
};

}  // namespace art
