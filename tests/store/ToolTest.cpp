// orchard-prefs on a data directory, and the build's refusal of broken settings files.
#include <gtest/gtest.h>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/base/FileUtils.h"
#include "engine/base/UserDefault.h"
#include "platform/DeviceId.h"
#include "store/PrefKeys.h"
#include "tests/store/StoreFixture.h"

namespace {
// The error output goes to a file so that the captured output holds only what the tool prints as
// its result. dir must end with a slash, because stderr.txt is appended to it directly.
std::string toolWithoutDevice(const std::string& dir, const std::string& args) {
    return std::string(ORCHARD_BUILD_DIR) + "/orchard-prefs --data-dir " + dir + " " + args +
           " 2>" + dir + "stderr.txt";
}

// The device option is placed before the command word and its arguments.
std::string tool(const std::string& dir, const std::string& device, const std::string& args) {
    return toolWithoutDevice(dir, "--device " + device + " " + args);
}

std::string key(int id) {
    return std::to_string(id);
}

eng::UserDefault* store() {
    return eng::UserDefault::getInstance();
}

// Reads the file itself and not the engine store's values, because the tool runs as a process of
// its own and a write by it would show up only on disk.
std::string storeText() {
    std::string text;
    eng::FileUtils::readFile(store()->getFilePath(), text);
    return text;
}

// A value of the build's CMake cache, such as the cmake program and the source directory.
std::string cacheValue(const std::string& name) {
    std::ifstream cache(std::string(ORCHARD_BUILD_DIR) + "/CMakeCache.txt");
    std::string line;
    while (std::getline(cache, line)) {
        // Cache lines have the form NAME:TYPE=VALUE. The colon in the match keeps a longer name
        // with the same beginning from being taken, and the value is all that follows the first
        // equals sign, so later ones in it are kept.
        if (line.rfind(name + ":", 0) == 0) return line.substr(line.find('=') + 1);
    }
    return "";
}
}  // namespace

using PrefsToolTest = StoreTest;

TEST_F(PrefsToolTest, SetGetRawAndDump) {
    struct Step {
        const char* device;
        std::string args;
        int status;
        std::vector<std::string> output;
        long lines;
        const char* errors;
    };
    const std::string coins = key(prefs::kCoins);
    // The steps share one data directory and build on each other: the first stores the 500 that
    // later ones read, and the last shows that the refused write of dev-2 left it alone. Status 2
    // goes with wrong usage and status 1 with the refusal. In the dump texts the leading line
    // break ties a key to the start of its line, so that 8=1 is not found inside 18=1.
    const std::vector<Step> steps = {
        {"dev-1", "set " + coins + " 500", 0, {}, 0, ""},
        {"dev-1", "get " + coins, 0, {"500\n"}, 1, ""},
        {"dev-1", "raw " + key(prefs::kUnused15), 0, {}, 0, ""},
        {"dev-1", "raw " + coins, 0, {"01\n"}, 1, ""},
        {"dev-1", "raw 0" + coins, 0, {"01\n"}, 1, ""},  // the key is a number
        {"dev-1",
         "dump",
         0,
         {coins + "=500\n", "\n" + key(prefs::kLevel) + "=1\n",
          "\n" + key(prefs::kPower) + "=100\n", "\n" + key(prefs::kRateRewardSettled) + "=1\n"},
         prefs::kLastUsedKey,
         ""},
        {"dev-1", "get 0", 2, {}, 0, "usage"},
        {"dev-1", "set " + coins + " x", 2, {}, 0, "usage"},
        {"dev-1", "frobnicate", 2, {}, 0, "usage"},
        {"dev-2",
         "get " + key(prefs::kLaunchCount),
         0,
         {"0\n"},
         1,
         "decode userdefault error type 22\n"},
        {"dev-2",
         "set " + coins + " 7",
         1,
         {},
         0,
         "do not read with device dev-2: nothing written"},
        {"dev-1", "get " + coins, 0, {"500\n"}, 1, ""},
    };
    for (const Step& s : steps) {
        std::string errors;
        ToolRun run = runCommand(tool(dataDir(), s.device, s.args));
        const std::string& out = run.out;
        EXPECT_EQ(run.status, s.status) << s.args;
        // The shell empties stderr.txt for each command, so it has to be read before the next step
        // runs.
        eng::FileUtils::readFile(dataDir() + "stderr.txt", errors);
        for (auto& text : s.output)
            EXPECT_NE(out.find(text), std::string::npos) << s.args << ": " << out;
        // The texts above are only searched for, so the line count is what catches surplus output.
        // A get must print one line, and a failed set none.
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), s.lines) << s.args << ": " << out;
        // An empty expected text is found in any string, so those steps put no condition on the
        // error output.
        EXPECT_NE(errors.find(s.errors), std::string::npos) << s.args << ": " << errors;
    }
}

// Looking at a store changes nothing in it, whatever the device and whatever the store's age;
// the game's next start finds it as it left it.
TEST_F(PrefsToolTest, DumpGetAndRawNeverWrite) {
    ASSERT_EQ(runCommand(tool(dataDir(), "dev-1", "set " + key(prefs::kCoins) + " 500")).status, 0);
    std::string before = storeText();
    // For dev-2 the stored values fail their check, which must neither cause a reset in the file
    // nor change the exit status of a reading command.
    for (const char* device : {"dev-1", "dev-2"}) {
        // The first element is spelled as std::string because a braced list in a range-for needs
        // elements of one type, and the other two are already strings.
        for (const std::string& args :
             {std::string("dump"), "get " + key(prefs::kLevel), "raw " + key(prefs::kCoins)}) {
            EXPECT_EQ(runCommand(tool(dataDir(), device, args)).status, 0) << device << " " << args;
            EXPECT_EQ(storeText(), before) << device << " " << args;
        }
    }
    // A store of the plain-key format shows the values its first start would move over, and
    // stays in that format.
    ASSERT_TRUE(std::filesystem::remove(store()->getFilePath()));
    // The file was removed directly, so the engine store must drop what it holds. Otherwise
    // writing the plain key could bring the encoded entries back with it.
    reopenStore();
    store()->setStringForKey("gold", "321");
    before = storeText();
    // The tool has to work out the value from the plain key without saving the move, so 321 is
    // printed while the file stays as it was.
    ToolRun run = runCommand(tool(dataDir(), "dev-1", "get " + key(prefs::kCoins)));
    EXPECT_EQ(run.out, "321\n");
    EXPECT_EQ(storeText(), before);
}

TEST_F(PrefsToolTest, TheDeviceDefaultsToTheOneTheGameUsesForTheFolder) {
    const std::string kept = "desktop-device-7";
    ASSERT_TRUE(eng::FileUtils::writeFileAtomically(dataDir() + "device.id", kept));
    // The value is stored under the normalised id, not the text in device.id. The call without a
    // device can read 500 back only if the tool finds that file and treats its text in the same
    // way.
    const std::string game = normaliseDeviceId(kept);
    ASSERT_EQ(runCommand(tool(dataDir(), game, "set " + key(prefs::kCoins) + " 500")).status, 0);
    ToolRun run = runCommand(toolWithoutDevice(dataDir(), "get " + key(prefs::kCoins)));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "500\n");
    std::string errors;
    eng::FileUtils::readFile(dataDir() + "stderr.txt", errors);
    // The error text is checked too, because a decode failure in another key would not show in the
    // printed coins.
    EXPECT_EQ(errors.find("decode userdefault error"), std::string::npos) << errors;

    // With device.id gone and no device given, the tool must stop with status 1 instead of reading
    // the store under some made-up id.
    ASSERT_TRUE(std::filesystem::remove(dataDir() + "device.id"));
    run = runCommand(toolWithoutDevice(dataDir(), "dump"));
    EXPECT_EQ(run.status, 1);
    eng::FileUtils::readFile(dataDir() + "stderr.txt", errors);
    EXPECT_NE(errors.find("no device.id in"), std::string::npos) << errors;
}

TEST_F(PrefsToolTest, BuildRefusesBrokenPreferenceSettings) {
    // Both values come from the cache of the build under test, so the script is run by the same
    // cmake program and from the same source tree.
    std::string cmake = cacheValue("CMAKE_COMMAND"), source = cacheValue("CMAKE_HOME_DIRECTORY");
    ASSERT_FALSE(cmake.empty());
    std::string good;
    ASSERT_TRUE(eng::FileUtils::readFile(source + "/config/build-settings.json", good));
    using Edit = std::function<void(rapidjson::Document&)>;
    // Returns a reference into the document, so an edit can assign to the array element in place.
    // The index is cast because RapidJSON counts elements in its own unsigned type.
    auto at = [](rapidjson::Document& d, const char* key, int i) -> rapidjson::Value& {
        return d[key][static_cast<rapidjson::SizeType>(i)];
    };
    // Each edit breaks one rule of a valid file, and the text beside it must appear in the output;
    // an empty text means the file must be accepted. Several edits sit right at a limit:
    // 4294967296 is one more than 32 bits can hold, and in the list of 72 numbers the value 72
    // itself is refused.
    const std::vector<std::pair<const char*, Edit>> cases = {
        {"", [](rapidjson::Document&) {}},
        {"must be distinct",
         [&](rapidjson::Document& d) {
             // The number is taken out with GetUint because assigning one RapidJSON value to
             // another moves it and leaves the source null. The file would then no longer hold the
             // duplicate this case is about.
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
        {"",
         [](rapidjson::Document& d) {
             d["developerDevices"].PushBack("0123456789ABCDEF0123456789ABCDEF", d.GetAllocator());
         }},
        {"32 upper-case hex digits",
         [](rapidjson::Document& d) {
             d["developerDevices"].PushBack("0123456789abcdef0123456789abcdef", d.GetAllocator());
         }},
        {"32 upper-case hex digits",
         [](rapidjson::Document& d) { d["developerDevices"].PushBack(7, d.GetAllocator()); }},
        {"at most 9 ids",
         [](rapidjson::Document& d) {
             // Ten more ids exceed the limit of 9 however many the settings file already lists.
             for (int i = 0; i < 10; ++i)
                 d["developerDevices"].PushBack("0123456789ABCDEF0123456789ABCDEF",
                                                d.GetAllocator());
         }},
        {"\"developerDevices\" must be a ARRAY",
         [](rapidjson::Document& d) { d.RemoveMember("developerDevices"); }},
        {"\"sealCrcStart\" must be a NUMBER",
         [](rapidjson::Document& d) { d["sealCrcStart"].SetString("7"); }},
    };
    const std::string file = dataDir() + "settings.json", header = dataDir() + "BuildSettings.h";
    for (auto& [message, edit] : cases) {
        rapidjson::Document d;
        // The valid text is parsed afresh for each case, so no edit carries over into the next.
        d.Parse(good.c_str());
        edit(d);
        rapidjson::StringBuffer text;
        rapidjson::Writer<rapidjson::StringBuffer> writer(text);
        d.Accept(writer);
        ASSERT_TRUE(eng::FileUtils::writeFileAtomically(file, text.GetString()));
        // A header left by an accepted case would make a later refusal look as if it had written
        // one.
        std::remove(header.c_str());
        // CMake needs the -D values ahead of -P for the script to see them. The error stream is
        // merged in because CMake reports fatal errors there.
        ToolRun run = runCommand(cmake + " -DORCHARD_BUILD_SETTINGS=" + file +
                                 " -DORCHARD_SETTINGS_HEADER=" + header + " -P " + source +
                                 "/cmake/BuildSettings.cmake 2>&1");
        const int status = run.status;
        const std::string& out = run.out;
        bool accepted = *message == '\0';
        EXPECT_EQ(status == 0, accepted) << message << "\n" << out;
        std::string generated;
        // A refused file must leave no header behind, so that a build cannot go on with settings
        // that failed.
        EXPECT_EQ(eng::FileUtils::readFile(header, generated), accepted) << message;
        // CMake wraps its messages; compare with the line breaks taken out.
        std::istringstream words(out);
        std::string word, flat;
        while (words >> word) flat += word + " ";
        EXPECT_NE(flat.find(message), std::string::npos) << flat;
    }
}
