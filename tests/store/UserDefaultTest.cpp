// The engine's key/value store: values survive a reopen; a damaged file reads as empty.
#include "engine/base/UserDefault.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/base/FileUtils.h"
#include "tests/store/StoreFixture.h"

namespace {
eng::UserDefault* store() {
    return eng::UserDefault::getInstance();
}

std::string fileText() {
    std::string text;
    eng::FileUtils::readFile(store()->getFilePath(), text);
    return text;
}

void writeFileText(const std::string& text) {
    ASSERT_TRUE(eng::FileUtils::writeFileAtomically(store()->getFilePath(), text));
}
}  // namespace

using UserDefaultTest = StoreTest;

TEST_F(UserDefaultTest, ValuesWithAwkwardCharactersSurviveAReopen) {
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"10001", "0123456789abcdef0101"},
        {"a=b", "c=d"},
        {"line\nkey", "two\r\nlines"},
        {"%41", "100%"},
        {"empty", ""},
        {"sum 1", "\nsum 00"},
        {"level_star", "3321"},
        {"gold", "500"},
        {"music", "false"},
    };
    for (auto& [k, v] : entries) ASSERT_TRUE(store()->setStringForKey(k, v));
    reopenStore();
    for (auto& [k, v] : entries) {
        EXPECT_TRUE(store()->hasKey(k)) << k;
        EXPECT_EQ(store()->getStringForKey(k, "absent"), v) << k;
    }
    EXPECT_EQ(store()->getIntegerForKey("gold", 10), 500);
    EXPECT_FALSE(store()->getBoolForKey("music", true));
    EXPECT_TRUE(store()->removeKey("gold"));
    reopenStore();
    EXPECT_FALSE(store()->hasKey("gold"));
    EXPECT_EQ(store()->getIntegerForKey("gold", 10), 10);
}

TEST_F(UserDefaultTest, TextThatIsNotItsTypeReadsAsTheDefault) {
    const std::vector<std::string> notNumbers = {"", "12x", "x", "99999999999", "1.5"};
    for (auto& text : notNumbers) {
        store()->setStringForKey("n", text);
        EXPECT_EQ(store()->getIntegerForKey("n", 7), 7) << text;
        EXPECT_TRUE(store()->getBoolForKey("n", true)) << text;
    }
    store()->setStringForKey("n", "-2147483648");
    EXPECT_EQ(store()->getIntegerForKey("n", 7), INT32_MIN);
}

TEST_F(UserDefaultTest, MissingFileReadsAsEmptyWithALogLine) {
    EXPECT_FALSE(store()->hasKey("gold"));
    EXPECT_TRUE(logged("UserDefault: no file"));
}

TEST_F(UserDefaultTest, DamagedFileReadsAsEmptyIsKeptAsideAndIsReplacedByTheNextWrite) {
    store()->setStringForKey("gold", "500");
    store()->setStringForKey("level", "37");
    const std::string good = fileText();
    std::string flipped = good;
    flipped[good.find("500")] = '6';
    const std::vector<std::pair<const char*, std::string>> damages = {
        {"cut short", good.substr(0, good.size() - 5)},
        {"one character changed", flipped},
        {"no checksum line", good.substr(0, good.rfind("sum "))},
        {"empty", ""},
        {"not ours", "gold=500\n"},
    };
    for (auto& [what, text] : damages) {
        writeFileText(text);
        reopenStore();
        EXPECT_FALSE(store()->hasKey("gold")) << what;
        EXPECT_TRUE(logged("is damaged, starting empty")) << what;
        std::string kept;
        EXPECT_TRUE(eng::FileUtils::readFile(store()->getFilePath() + ".bad", kept)) << what;
        EXPECT_EQ(kept, text) << what;
        store()->setStringForKey("gold", "500");
        reopenStore();
        EXPECT_EQ(store()->getStringForKey("gold"), "500") << what;
        store()->setStringForKey("level", "37");
    }
}
