// File utilities: asset search, crash-safe writes.
#include "engine/base/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/base/StorageSync.h"

namespace eng {
namespace {
// Finds asset files under a list of search roots and replaces files so that a crash leaves the
// target whole. Asset lookups go through fullPathForFilename, which tries the roots in order,
// while readFile and writeFileAtomically take the path as given. Roots are stored with a trailing
// slash, since names are appended to them by plain concatenation.
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        // write may take only part of the data or be interrupted by a signal; either way the loop
        // continues from done. A return of 0 counts as failure, so it cannot spin.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& roots) {
    roots_.clear();
    for (auto& r : roots) roots_.push_back(withSlash(r));
}

bool FileUtils::isSafeRelativeName(const std::string& name) {
    if (name.empty() || name[0] == '/') return false;
    std::stringstream parts(name);
    std::string part;
    while (std::getline(parts, part, '/')) {
        // Only a whole component counts: a/../b is refused, a..b passes.
        if (part == "..") return false;
    }
    // c_str() ends at a NUL, so stat would see a shorter name than the one checked here.
    return name.find('\0') == std::string::npos;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    struct stat st;
    if (!name.empty() && name[0] == '/') {
        return ::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? name : "";
    }
    if (!isSafeRelativeName(name)) return "";
    for (auto& root : roots_) {
        std::string p = root + name;
        if (::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return p;
    }
    return "";
}

bool FileUtils::readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return !in.bad();
}

bool FileUtils::getContents(const std::string& name, std::string& out) const {
    std::string path = fullPathForFilename(name);
    return !path.empty() && readFile(path, out);
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string s;
    getContents(name, s);
    return s;
}

void FileUtils::setWritablePath(const std::string& dir) {
    writable_ = withSlash(dir);
    createDirectories(writable_);
}

bool FileUtils::createDirectories(const std::string& dir) {
    std::string path;
    std::stringstream parts(dir);
    std::string part;
    if (!dir.empty() && dir[0] == '/') path = "/";
    while (std::getline(parts, part, '/')) {
        if (part.empty()) continue;
        path += part + "/";
        // An existing directory is no error. Each prefix is made in turn: /a//b gives /a/ and then
        // /a/b/, the empty part being skipped.
        if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return true;
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& data) {
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // The data must reach the disk before the rename, or after a crash the name could point to an
    // incomplete file. The temporary file lies beside the target because rename works only within
    // one filesystem.
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    // close stands first so that it runs even after a failed write.
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable.
    std::string dir = path.substr(0, path.find_last_of('/') + 1);
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new content is already in place, so failing to open the directory does not make the
    // result false.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    syncStorage();
    return true;
}

}  // namespace eng
