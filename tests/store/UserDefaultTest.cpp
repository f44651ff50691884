// The engine's key/value store: values survive a reopen; damage costs only the entries it hit.
#include "engine/base/UserDefault.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/base/FileUtils.h"
#include "tests/store/StoreFixture.h"

namespace {
// Asks for the instance at each use, so no test holds a pointer across reopenStore().
eng::UserDefault* store() {
    return eng::UserDefault::getInstance();
}

std::string fileText() {
    std::string text;
    eng::FileUtils::readFile(store()->getFilePath(), text);
    return text;
}

// ASSERT_TRUE needs a function returning void, and a failed one leaves only this helper: the
// calling test records the failure and goes on.
void writeFileText(const std::string& text) {
    ASSERT_TRUE(eng::FileUtils::writeFileAtomically(store()->getFilePath(), text));
}
}  // namespace

using UserDefaultTest = StoreTest;

TEST_F(UserDefaultTest, ValuesWithAwkwardCharactersSurviveAReopen) {
    // These keys and values hold what the file uses for its own layout: '=' between name and
    // value, the newline that ends an entry, and the "sum " that opens the check line. Written out
    // plainly, "a=b" with "c=d" could be split at the wrong '=', and "\nsum 00" could pass for a
    // check line. "%41" must not come back as "A".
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
        // The fallback "absent" tells a lost entry from one stored as an empty string.
        EXPECT_EQ(store()->getStringForKey(k, "absent"), v) << k;
    }
    // Stored as the text "500" and read back as a number. The defaults here and in the next line
    // differ from the stored values, so a getter that merely fell back would fail.
    EXPECT_EQ(store()->getIntegerForKey("gold", 10), 500);
    EXPECT_FALSE(store()->getBoolForKey("music", true));
    EXPECT_TRUE(store()->removeKey("gold"));
    // The second reopen shows that the removal reached the file and not just the copy in memory.
    reopenStore();
    EXPECT_FALSE(store()->hasKey("gold"));
    EXPECT_EQ(store()->getIntegerForKey("gold", 10), 10);
}

TEST_F(UserDefaultTest, TextThatIsNotItsTypeReadsAsTheDefault) {
    // Nothing at all, a number with a tail, no digits, a number past the 32-bit limit of
    // 2147483647, and a fraction. The whole text has to be a number: "12x" gives the default 7,
    // not 12.
    const std::vector<std::string> notNumbers = {"", "12x", "x", "99999999999", "1.5"};
    for (auto& text : notNumbers) {
        store()->setStringForKey("n", text);
        EXPECT_EQ(store()->getIntegerForKey("n", 7), 7) << text;
        // The same texts are no booleans either, so the default true comes back.
        EXPECT_TRUE(store()->getBoolForKey("n", true)) << text;
    }
    // The lowest 32-bit value is still in range and must not be taken for an overflow.
    store()->setStringForKey("n", "-2147483648");
    EXPECT_EQ(store()->getIntegerForKey("n", 7), INT32_MIN);
}

// Nothing is written first, so the lookup meets no file at all; the log line sets this case apart
// from a damaged file.
TEST_F(UserDefaultTest, MissingFileReadsAsEmptyWithALogLine) {
    EXPECT_FALSE(store()->hasKey("gold"));
    EXPECT_TRUE(logged("UserDefault: no file"));
}

TEST_F(UserDefaultTest, AFileThatIsNotTheStoresReadsAsEmptyIsKeptAsideAndIsReplaced) {
    // "gold=500" alone looks like an entry, but without the store's header line nothing in the
    // file is taken over, so gold stays absent.
    const std::vector<std::pair<const char*, std::string>> damages = {
        {"empty", ""},
        {"not ours", "gold=500\n"},
    };
    for (auto& [what, text] : damages) {
        writeFileText(text);
        reopenStore();
        EXPECT_FALSE(store()->hasKey("gold")) << what;
        EXPECT_TRUE(logged("is damaged, starting empty")) << what;
        // One empty name stands for the whole file, as no single entry can be named.
        EXPECT_EQ(store()->takeDamagedEntries(), std::vector<std::string>{""}) << what;
        std::string kept;
        EXPECT_TRUE(eng::FileUtils::readFile(store()->getFilePath() + ".bad", kept)) << what;
        EXPECT_EQ(kept, text) << what;
        // The next write must produce a whole new file: after the reopen gold reads back and no
        // damage is reported.
        store()->setStringForKey("gold", "500");
        reopenStore();
        EXPECT_EQ(store()->getStringForKey("gold"), "500") << what;
        EXPECT_TRUE(store()->takeDamagedEntries().empty()) << what;
    }
}

// Damage costs only the entries it touched: every other entry still reads, and the names of
// the damaged ones are handed over once ("" where the damage names no entry).
TEST_F(UserDefaultTest, ADamagedFileKeepsEveryEntryThatStillPassesItsCheck) {
    store()->setStringForKey("gold", "500");
    store()->setStringForKey("level", "37");
    const std::string good = fileText();
    std::string value = good, name = good;
    // Each change hits one character: 500 becomes 600, and gold becomes cold in the next line.
    // Both texts must stand literally in the file, since the position found is written to
    // directly.
    value[good.find("500")] = '6';
    name[good.find("gold")] = 'c';
    // `gold` tells whether that entry should survive and `damaged` which names should be reported.
    // The level entry is untouched in each case, so it must always read 37.
    struct Case {
        const char* what;
        std::string text;
        bool gold;
        std::vector<std::string> damaged;
    } cases[] = {
        {"a value changed", value, false, {"gold"}},
        {"a name changed", name, false, {"cold"}},
        {"cut short", good.substr(0, good.size() - 5), true, {""}},
        {"no checksum line", good.substr(0, good.rfind("sum ")), true, {""}},
        {"the older format, its check broken",
         "orchard-userdefault 1\ngold=500\nlevel=37\nsum 0\n",
         true,
         {""}},
    };
    for (const Case& c : cases) {
        writeFileText(c.text);
        reopenStore();
        // With the name changed, gold is gone and the entry is reported under the name now in the
        // file, "cold".
        EXPECT_EQ(store()->hasKey("gold"), c.gold) << c.what;
        EXPECT_EQ(store()->getStringForKey("level"), "37") << c.what;
        EXPECT_TRUE(logged("is damaged, kept")) << c.what;
        EXPECT_EQ(store()->takeDamagedEntries(), c.damaged) << c.what;
        EXPECT_TRUE(store()->takeDamagedEntries().empty()) << c.what << ": handed over once";
        std::string kept;
        EXPECT_TRUE(eng::FileUtils::readFile(store()->getFilePath() + ".bad", kept)) << c.what;
        EXPECT_EQ(kept, c.text) << c.what;
        store()->setStringForKey("gold", "500");
    }
}

TEST_F(UserDefaultTest, AFileOfTheOlderFormatWithItsCheckIntactReadsWhole) {
    const std::string body = "orchard-userdefault 1\ngold=500\nlevel=37\n";
    // The older format's check: FNV-1a of the body.
    uint64_t h = 1469598103934665603ull;
    // The bytes are taken as unsigned char, so that one above 127 would not be sign-extended
    // before the exclusive or.
    for (unsigned char c : body) h = (h ^ c) * 1099511628211ull;
    // Sixteen hex digits for 64 bits, and the closing zero.
    char sum[17];
    snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(h));
    // The sum is taken over the header and the entries, without the check line itself.
    writeFileText(body + "sum " + sum + "\n");
    reopenStore();
    EXPECT_EQ(store()->getStringForKey("gold"), "500");
    EXPECT_EQ(store()->getStringForKey("level"), "37");
    EXPECT_TRUE(store()->takeDamagedEntries().empty());
}
