// Writes finished canvases as PNG files under the asset folder.
#include "tools/artgen/ArtWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace art {

namespace {

// The full path of an asset name, its folder created.
std::filesystem::path prepare(const std::string& root, const std::string& name,
                              std::error_code& ec) {
    std::filesystem::path path = std::filesystem::path(root) / name;
    // Names carry folders, such as "img/eff/", which may not exist yet. A folder that is already
    // there is no error.
    std::filesystem::create_directories(path.parent_path(), ec);
    return path;
}

}  // namespace

void ArtWriter::write(const Canvas& canvas, const std::string& name) {
    std::error_code ec;
    std::filesystem::path path = prepare(root_, name, ec);
    // Cairo may hold back drawing, so it is finished before the pixels are read.
    cairo_surface_flush(canvas.surface());
    cairo_status_t status = cairo_surface_write_to_png(canvas.surface(), path.c_str());
    if (ec || status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "artgen: cannot write %s: %s\n", path.c_str(),
                     ec ? ec.message().c_str() : cairo_status_to_string(status));
        ++failed_;
        return;
    }
    ++written_;
    // Reached only after a successful write, so a picture that failed is not packed either.
    if (packing_) packing_->add(canvas.surface(), name);
}

void ArtWriter::atlas(const std::string& name, void (*draw)(ArtWriter&)) {
    packing_ = std::make_unique<AtlasPacker>();
    draw(*this);
    // The packer is taken out of packing_ before it writes. Its own picture goes through write(),
    // which would otherwise add the finished atlas to the frames being listed.
    std::unique_ptr<AtlasPacker> packer = std::move(packing_);
    // A family that wrote no picture has no atlas and stays out of the index.
    if (!packer->write(*this, name)) return;
    atlases_.push_back(name + ".json");
    writeAtlasIndex();
}

void ArtWriter::sheet(const std::string& name, const std::function<void()>& draw) {
    // A sheet may be drawn inside an atlas: the outer packer is set aside, so the sheet's pictures
    // and the sheet itself stay out of it, and it is put back at the end.
    std::unique_ptr<AtlasPacker> outer = std::move(packing_);
    packing_ = std::make_unique<AtlasPacker>();
    draw();
    std::unique_ptr<AtlasPacker> packer = std::move(packing_);
    packer->writePropertyList(*this, name);
    packing_ = std::move(outer);
}

// Rewrites the whole index after each atlas, so the file on disk lists the atlases made so far in
// this run.
void ArtWriter::writeAtlasIndex() {
    std::string index = "{\"atlases\":[";
    for (const std::string& a : atlases_) {
        index += (&a == &atlases_.front() ? "\"" : ",\"") + a + "\"";
    }
    index += "]}\n";
    writeBytes(std::vector<unsigned char>(index.begin(), index.end()), "img/atlases.json");
}

void ArtWriter::writeBytes(const std::vector<unsigned char>& bytes, const std::string& name) {
    std::error_code ec;
    std::filesystem::path path = prepare(root_, name, ec);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // The stream is tested after writing, which catches both a file that did not open and a write
    // that failed.
    if (ec || bytes.empty() || !file) {
        std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
        ++failed_;
        return;
    }
    ++written_;
}

}  // namespace art
