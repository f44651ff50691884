// The scratch folder of a fuzz process.
#include "fuzz/FuzzSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzz {
namespace {
// Makes one temporary folder per process, on the first scratchDir call, and writes input files
// into it. The static object in scratchDir owns the folder and removes it at normal exit; a trap
// skips that.
struct Scratch {
    std::string dir;
    Scratch() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "orchard-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's own writable buffer.
        const char* made = mkdtemp(&tmpl[0]);
        require(made != nullptr);
        dir = std::string(made) + "/";
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};
}  // namespace

const std::string& scratchDir() {
    static Scratch scratch;
    return scratch.dir;
}

std::string writeScratch(const std::string& name, const std::string& content) {
    std::string path = scratchDir() + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    require(out.good());
    return path;
}

}  // namespace fuzz
