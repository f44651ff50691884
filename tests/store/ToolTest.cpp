// orchard-prefs on a data directory, and the build's refusal of broken settings files.
#include <gtest/gtest.h>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/base/FileUtils.h"
#include "tests/store/StoreFixture.h"

namespace {
std::string tool(const std::string& dir, const std::string& device, const std::string& args) {
    return std::string(ORCHARD_BUILD_DIR) + "/orchard-prefs --data-dir " + dir + " --device " +
           device + " " + args + " 2>" + dir + "stderr.txt";
}

// A value of the build's CMake cache, such as the cmake program and the source directory.
std::string cacheValue(const std::string& name) {
    std::ifstream cache(std::string(ORCHARD_BUILD_DIR) + "/CMakeCache.txt");
    std::string line;
    while (std::getline(cache, line)) {
        if (line.rfind(name + ":", 0) == 0) return line.substr(line.find('=') + 1);
    }
    return "";
}
}  // namespace

using PrefsToolTest = StoreTest;

TEST_F(PrefsToolTest, SetGetRawAndDump) {
    struct Step {
        const char* device;
        const char* args;
        int status;
        std::vector<std::string> output;
        long lines;
        const char* errors;
    };
    const std::vector<Step> steps = {
        {"dev-1", "set 1 500", 0, {}, 0, ""},
        {"dev-1", "get 1", 0, {"500\n"}, 1, ""},
        {"dev-1", "raw 15", 0, {}, 0, ""},
        {"dev-1", "raw 1", 0, {"01\n"}, 1, ""},
        {"dev-1", "dump", 0, {"1=500\n", "\n8=1\n", "\n12=100\n", "\n50=1\n"}, 50, ""},
        {"dev-1", "get 0", 2, {}, 0, "usage"},
        {"dev-1", "set 1 x", 2, {}, 0, "usage"},
        {"dev-1", "frobnicate", 2, {}, 0, "usage"},
        {"dev-2", "get 40", 0, {"0\n"}, 1, "decode userdefault error type 22\n"},
    };
    for (const Step& s : steps) {
        std::string errors;
        ToolRun run = runCommand(tool(dataDir(), s.device, s.args));
        const std::string& out = run.out;
        EXPECT_EQ(run.status, s.status) << s.args;
        eng::FileUtils::readFile(dataDir() + "stderr.txt", errors);
        for (auto& text : s.output)
            EXPECT_NE(out.find(text), std::string::npos) << s.args << ": " << out;
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), s.lines) << s.args << ": " << out;
        EXPECT_NE(errors.find(s.errors), std::string::npos) << s.args << ": " << errors;
    }
}

TEST_F(PrefsToolTest, BuildRefusesBrokenPreferenceSettings) {
    std::string cmake = cacheValue("CMAKE_COMMAND"), source = cacheValue("CMAKE_HOME_DIRECTORY");
    ASSERT_FALSE(cmake.empty());
    std::string good;
    ASSERT_TRUE(eng::FileUtils::readFile(source + "/config/build-settings.json", good));
    using Edit = std::function<void(rapidjson::Document&)>;
    auto at = [](rapidjson::Document& d, const char* key, int i) -> rapidjson::Value& {
        return d[key][static_cast<rapidjson::SizeType>(i)];
    };
    const std::vector<std::pair<const char*, Edit>> cases = {
        {"", [](rapidjson::Document&) {}},
        {"must be distinct",
         [&](rapidjson::Document& d) {
             at(d, "prefMarkers", 0) = at(d, "prefMarkers", 1).GetUint();
         }},
        {"is not a whole number",
         [&](rapidjson::Document& d) { at(d, "prefMarkers", 0) = uint64_t(4294967296); }},
        {"is not a whole number", [&](rapidjson::Document& d) { at(d, "prefMarkers", 0) = -1; }},
        {"must be distinct",
         [&](rapidjson::Document& d) {
             at(d, "prefMoveSeq", 0) = at(d, "prefMoveSeq", 1).GetUint();
         }},
        {"is not a whole number", [&](rapidjson::Document& d) { at(d, "prefMoveSeq", 0) = 72; }},
        {"must hold 72 numbers",
         [](rapidjson::Document& d) { d["prefMoveSeq"].PushBack(72, d.GetAllocator()); }},
        {"16 lowercase hexadecimal digits",
         [](rapidjson::Document& d) { d["prefKeyBase"].SetString("FC2DD6D0B666D3B0"); }},
        {"16 lowercase hexadecimal digits",
         [](rapidjson::Document& d) { d["prefKeyBase"].SetString("fc2dd6d0b666d3"); }},
        {"must be a STRING", [](rapidjson::Document& d) { d.RemoveMember("prefKeyBase"); }},
        {"30 lowercase hexadecimal digits",
         [](rapidjson::Document& d) { d["sealKey"].SetString("381576E094F47B11EFCB6DCD00A4EE"); }},
        {"30 lowercase hexadecimal digits",
         [](rapidjson::Document& d) { d["sealKey"].SetString("381576e094f47b11efcb6dcd00a4"); }},
        {"whole number 0 to 4294967295",
         [](rapidjson::Document& d) { d["sealCrcStart"] = uint64_t(4294967296); }},
        {"whole number 0 to 4294967295", [](rapidjson::Document& d) { d["sealCrcStart"] = -1; }},
        {"\"sealCrcStart\" must be a NUMBER",
         [](rapidjson::Document& d) { d["sealCrcStart"].SetString("7"); }},
    };
    const std::string file = dataDir() + "settings.json", header = dataDir() + "BuildSettings.h";
    for (auto& [message, edit] : cases) {
        rapidjson::Document d;
        d.Parse(good.c_str());
        edit(d);
        rapidjson::StringBuffer text;
        rapidjson::Writer<rapidjson::StringBuffer> writer(text);
        d.Accept(writer);
        ASSERT_TRUE(eng::FileUtils::writeFileAtomically(file, text.GetString()));
        std::remove(header.c_str());
        ToolRun run = runCommand(cmake + " -DORCHARD_BUILD_SETTINGS=" + file +
                                 " -DORCHARD_SETTINGS_HEADER=" + header + " -P " + source +
                                 "/cmake/BuildSettings.cmake 2>&1");
        const int status = run.status;
        const std::string& out = run.out;
        bool accepted = *message == '\0';
        EXPECT_EQ(status == 0, accepted) << message << "\n" << out;
        std::string generated;
        EXPECT_EQ(eng::FileUtils::readFile(header, generated), accepted) << message;
        // CMake wraps its messages; compare with the line breaks taken out.
        std::istringstream words(out);
        std::string word, flat;
        while (words >> word) flat += word + " ";
        EXPECT_NE(flat.find(message), std::string::npos) << flat;
    }
}
