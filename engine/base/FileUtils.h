// Asset lookup through search roots, and files of the writable directory.
#pragma once

#include <string>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils* getInstance();

    // Asset roots, searched in order; each ends with '/'.
    void setSearchPaths(const std::vector<std::string>& roots);
    const std::vector<std::string>& getSearchPaths() const { return roots_; }
    // The path of an asset in the first root that has it, or "" when none has it. Names that
    // climb out of the roots ("..") are refused. An absolute path is taken as it stands.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }
    // Whole file (asset name or absolute path); false when missing or unreadable.
    bool getContents(const std::string& name, std::string& out) const;
    std::string getStringFromFile(const std::string& name) const;

    // The directory for files the game writes; always ends with '/', created on demand.
    void setWritablePath(const std::string& dir);
    const std::string& getWritablePath() const { return writable_; }

    // Replaces the file so that a crash at any moment leaves either the old or the new content.
    static bool writeFileAtomically(const std::string& path, const std::string& data);
    static bool readFile(const std::string& path, std::string& out);
    static bool createDirectories(const std::string& dir);
    static bool isSafeRelativeName(const std::string& name);

private:
    std::vector<std::string> roots_;
    std::string writable_;
};

}  // namespace eng
