// A fresh data directory for a benchmark run, removed at exit.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

struct BenchDataDir {
    BenchDataDir() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "orchard-bench-XXXXXX").string();
        path = mkdtemp(&tmpl[0]);
    }
    ~BenchDataDir() { std::filesystem::remove_all(path); }
    std::string path;
};
