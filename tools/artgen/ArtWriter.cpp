// Writes finished canvases as PNG files under the asset folder.
#include "tools/artgen/ArtWriter.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace art {

void ArtWriter::write(const Canvas& canvas, const std::string& name) {
    std::filesystem::path path = std::filesystem::path(root_) / name;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    cairo_surface_flush(canvas.surface());
    cairo_status_t status = cairo_surface_write_to_png(canvas.surface(), path.c_str());
    if (ec || status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "artgen: cannot write %s: %s\n", path.c_str(),
                     ec ? ec.message().c_str() : cairo_status_to_string(status));
        ++failed_;
        return;
    }
    ++written_;
}

}  // namespace art
