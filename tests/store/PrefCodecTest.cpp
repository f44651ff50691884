// Value encoding: round trips under every marker, and the texts that must fail their check.
#include "store/PrefCodec.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <random>
#include <set>

#include "store/PrefKeys.h"
#include "tests/store/StoreFixture.h"

namespace {
// 18 lowercase hexadecimal digits followed by "01".
bool hasStoredShape(const std::string& text) {
    // The length is tested first because compare throws std::out_of_range when position 18 lies
    // past the end of a shorter text.
    if (text.size() != 20 || text.compare(18, 2, "01") != 0) return false;
    for (size_t i = 0; i < 18; ++i) {
        char c = text[i];
        // The cast matters since isdigit is undefined for a negative char. Capitals A to F are
        // refused here, so an encoder that wrote them would fail the round trips below.
        if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'a' || c > 'f')) return false;
    }
    return true;
}
}  // namespace

TEST(PrefCodec, RoundTripsEveryMarkerValueAndId) {
    PrefCodec codec("5f1e2d3c4b5a69788796a5b4c3d2e1f0");
    // A fixed seed gives the same 20 extra values on each run, so a failure can be repeated. With
    // the 7 listed values that makes 27, or 135 round trips per marker over the 5 ids.
    std::mt19937 rng(7);
    std::vector<int32_t> values = {0, 1, -1, INT32_MIN, INT32_MAX, 200001, 100};
    for (int i = 0; i < 20; ++i) values.push_back(static_cast<int32_t>(rng()));
    for (int marker = 0; marker < PrefCodec::kMarkerCount; ++marker) {
        for (int id : {1, 8, 22, 49, 99}) {
            for (int32_t v : values) {
                std::string text = codec.encode(v, id, marker);
                ASSERT_TRUE(hasStoredShape(text)) << text;
                int32_t back = 0;
                ASSERT_TRUE(codec.decode(text, id, back)) << text;
                EXPECT_EQ(back, v);
            }
        }
    }
}

using PrefEncodeTest = StoreTest;

TEST_F(PrefEncodeTest, TheSameValueIsStoredUnderChangingTexts) {
    start();
    std::set<std::string> texts;
    for (int i = 0; i < 40; ++i) {
        std::string text = prefs()->encode(500, prefs::kCoins);
        EXPECT_EQ(prefs()->decode(text, prefs::kCoins), 500);
        texts.insert(text);
    }
    // The set keeps one copy of each text, so 40 encodings of 500 must give at least 4 different
    // ones. The bound is loose because nothing here controls which marker the store picks.
    EXPECT_GT(texts.size(), 3u);
    EXPECT_FALSE(prefs()->hasDecodeError());
}

TEST_F(PrefEncodeTest, TextsThatFailTheCheckReadAsTheErrorCode) {
    start("device-A");
    // mine uses the id given to start, so its texts must read in the store, while other's must
    // fail there.
    PrefCodec mine("device-A"), other("device-B");
    // A text of this device with at least one letter digit, to be written in capitals.
    std::string lettered = mine.encode(500, prefs::kCoins, 0);
    // Without a letter the search returns npos, which is greater than 17, so the loop tries 501,
    // 502 and so on. A text of decimal digits alone would be unchanged by toupper and would still
    // pass its check.
    for (int v = 501; lettered.find_first_of("abcdef") > 17; ++v)
        lettered = mine.encode(v, prefs::kCoins, 0);
    int32_t letteredValue = 0;
    ASSERT_TRUE(mine.decode(lettered, prefs::kCoins, letteredValue));
    std::string upper = lettered;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string notHex = mine.encode(500, prefs::kCoins, 3);
    notHex[5] = 'g';

    struct Case {
        const char* what;
        std::string text;
        int id;
        int32_t expected;
        bool error;
    };
    // A failed check and a text that is too short give different results: for key 1 the first
    // reads as 0 and sets the error, the second gives the default 10 without one. For key 8 both
    // give 1, so there only the error flag tells them apart.
    const std::vector<Case> cases = {
        {"genuine", mine.encode(500, prefs::kCoins, 4), prefs::kCoins, 500, false},
        {"genuine, last two ignored", mine.encode(500, prefs::kCoins, 4).substr(0, 18) + "zz",
         prefs::kCoins, 500, false},
        {"capitals", upper, 1, 0, true},
        {"not a hex digit", notHex, 1, 0, true},
        {"key 1 read as key 2", mine.encode(500, prefs::kCoins, 2), prefs::kHammer, 0, true},
        {"key 8 read as key 9", mine.encode(37, prefs::kLevel, 2), prefs::kSelectLevel, 1, true},
        {"another device", other.encode(500, prefs::kCoins, 1), prefs::kCoins, 0, true},
        {"another device, level", other.encode(37, prefs::kLevel, 1), prefs::kLevel, 1, true},
        {"short: key 1 default", "0123456789", prefs::kCoins, 10, false},
        {"short: key 8 default", "", prefs::kLevel, 1, false},
        {"short: key 22 default", mine.encode(5, prefs::kFormatVersion, 0).substr(0, 19),
         prefs::kFormatVersion, 4, false},
        {"short: unlisted key", "01", prefs::kUnused34, 0, false},
    };
    for (const Case& c : cases) {
        // Each case starts anew because a failed decode leaves the error flag set, and the genuine
        // and short cases expect it clear.
        start("device-A");
        // Counting after the start leaves its log lines out. The whole tail is compared, so a
        // surplus line fails as well as a missing one.
        size_t linesBefore = logLines().size();
        EXPECT_EQ(prefs()->decode(c.text, c.id), c.expected) << c.what;
        EXPECT_EQ(prefs()->hasDecodeError(), c.error) << c.what;
        std::vector<std::string> expectedLines;
        if (c.error)
            expectedLines.push_back("decode userdefault error type " + std::to_string(c.id));
        EXPECT_EQ(std::vector<std::string>(logLines().begin() + linesBefore, logLines().end()),
                  expectedLines)
            << c.what;
    }
}
