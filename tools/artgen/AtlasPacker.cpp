// Atlas packing: shelves of frames, each framed by a copy of its edge pixels.
#include "tools/artgen/AtlasPacker.h"

#include <algorithm>
#include <string>

#include "tools/artgen/ArtWriter.h"
#include "tools/artgen/Canvas.h"

namespace art {

namespace {
// Pixels around each frame, copied from its edge: a texture filtered while it is scaled then
// samples the frame's own edge, as it would with the picture on its own.
constexpr int kBorder = 2;
// Where a shelf wraps, borders included. A single wider frame still gets a shelf, and the atlas
// grows to hold it.
constexpr int kMaxWidth = 1024;
}  // namespace

AtlasPacker::~AtlasPacker() {
    // Gives back the reference that add() took for each frame.
    for (Frame& f : frames_) cairo_surface_destroy(f.picture);
}

void AtlasPacker::add(cairo_surface_t* picture, const std::string& name) {
    // The reference keeps the pixels alive after the caller's canvas is gone, as packing happens
    // once the whole family is drawn.
    Frame f{cairo_surface_reference(picture), name};
    f.width = cairo_image_surface_get_width(picture);
    f.height = cairo_image_surface_get_height(picture);
    frames_.push_back(f);
}

void AtlasPacker::place(int& width, int& height) {
    std::vector<Frame*> order;
    // Pointers are sorted instead of the frames, so frames_ and the lists written from it keep the
    // order of adding. The stable sort keeps equal heights in that order too, so the same input
    // gives the same layout.
    for (Frame& f : frames_) order.push_back(&f);
    std::stable_sort(order.begin(), order.end(),
                     [](const Frame* a, const Frame* b) { return a->height > b->height; });
    int x = 0, y = 0, shelf = 0;
    width = height = 0;
    for (Frame* f : order) {
        int w = f->width + 2 * kBorder, h = f->height + 2 * kBorder;
        // With 70 x 70 frames each takes 74, so 13 fill a shelf (962) and the 14th would reach
        // 1036; it starts the next shelf at y = 74. Testing x > 0 keeps an overwide frame from
        // leaving an empty shelf before it.
        if (x > 0 && x + w > kMaxWidth) {
            y += shelf;
            x = shelf = 0;
        }
        // The position is that of the frame's own pixels, inside the border: (2, 2) for the first.
        // The frame lists give these numbers.
        f->x = x + kBorder, f->y = y + kBorder;
        x += w;
        shelf = std::max(shelf, h);
        width = std::max(width, x);
        height = std::max(height, y + shelf);
    }
}

void AtlasPacker::draw(ArtWriter& out, const std::string& picture) {
    int width = 0, height = 0;
    place(width, height);
    Canvas atlas(width, height);
    cairo_t* cr = atlas.cr();
    for (const Frame& f : frames_) {
        cairo_set_source_surface(cr, f.picture, f.x, f.y);
        // Padding repeats the nearest edge pixel outside the picture, which is what fills the
        // border in the larger rectangle below. It belongs to the source pattern, so it is set
        // again for each frame.
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        // Copies colour and alpha as they are instead of blending them with the canvas.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_rectangle(cr, f.x - kBorder, f.y - kBorder, f.width + 2 * kBorder,
                        f.height + 2 * kBorder);
        cairo_fill(cr);
    }
    out.write(atlas, picture);
}

bool AtlasPacker::write(ArtWriter& out, const std::string& name) {
    if (frames_.empty()) return false;
    // Drawing also places the frames, so it must come before the list, which reads their x and y.
    draw(out, name + ".png");
    std::string list = "{\"texture\":\"" + name + ".png\",\"frames\":[";
    for (const Frame& f : frames_) {
        if (&f != &frames_.front()) list += ",";
        list += "{\"name\":\"" + f.name + "\",\"x\":" + std::to_string(f.x) +
                ",\"y\":" + std::to_string(f.y) + ",\"w\":" + std::to_string(f.width) +
                ",\"h\":" + std::to_string(f.height) + "}";
    }
    list += "]}\n";
    out.writeBytes(std::vector<unsigned char>(list.begin(), list.end()), name + ".json");
    return true;
}

bool AtlasPacker::writePropertyList(ArtWriter& out, const std::string& name) {
    if (frames_.empty()) return false;
    draw(out, name + ".png");
    auto integer = [](const char* key, int v) {
        return std::string("<key>") + key + "</key><integer>" + std::to_string(v) + "</integer>";
    };
    std::string list =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        "<key>frames</key>\n<dict>\n";
    for (const Frame& f : frames_) {
        list += "<key>" + f.name + "</key><dict>" + integer("x", f.x) + integer("y", f.y) +
                integer("w", f.width) + integer("h", f.height) + "</dict>\n";
    }
    // The property list names its picture without the folder: "img/armature/she0" gives
    // "she0.png". A name without a slash stays whole, since npos + 1 is 0.
    const std::string picture = name.substr(name.rfind('/') + 1) + ".png";
    list += "</dict>\n<key>metadata</key><dict><key>textureFileName</key><string>" + picture +
            "</string></dict>\n</dict>\n</plist>\n";
    out.writeBytes(std::vector<unsigned char>(list.begin(), list.end()), name + ".plist");
    return true;
}

}  // namespace art
