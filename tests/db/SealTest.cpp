// The byte helpers of best results and mail: the CRC, the sealing, JSON fragments, nicknames.
#include <gtest/gtest.h>

#include "net/Util.h"
#include "store/DbClock.h"
#include "store/GameDao.h"
#include "tests/db/DbFixture.h"

using SealTest = EngineFixture;

// 0xCBF43926 is the published check value of the common CRC-32 for the nine digits, so a change of
// polynomial, bit order or final inversion shows here.
TEST_F(SealTest, CrcIsZlibsAndContinuesFromItsStart) {
    const std::string digits = "123456789";
    auto* bytes = reinterpret_cast<const unsigned char*>(digits.data());
    EXPECT_EQ(Util::mycrc32(0, bytes, 9), 0xCBF43926u);
    // The CRC of "1234" goes in as the start for "56789", so long data may be summed in pieces.
    EXPECT_EQ(Util::mycrc32(Util::mycrc32(0, bytes, 4), bytes + 4, 5), 0xCBF43926u);
    EXPECT_EQ(Util::mycrc32(0x12345678u, bytes, 0), 0x12345678u);
}

TEST_F(SealTest, SealedTextsOpenAgainAndDamagedOnesGiveNothing) {
    for (const std::string& text :
         {std::string(), std::string("a"), std::string(kTestDevice) + "0012f2" + "123456"}) {
        std::string sealed = Util::enData(text);
        // Two hex digits stand for each byte, plus four more: "a" seals to 6 digits and the empty
        // text to 4.
        EXPECT_EQ(sealed.size(), 2 * text.size() + 4);
        EXPECT_EQ(sealed.find_first_not_of("0123456789abcdef"), std::string::npos);
        EXPECT_EQ(Util::deData(sealed), text);
    }
    const std::string good = Util::enData("value");
    // "value" seals to 14 digits. This keeps the first ten and the last two, so one byte is gone
    // from the middle while length and alphabet still look right.
    const std::string noZero = Util::enData("value").substr(0, 10) + good.substr(good.size() - 2);
    for (const std::string& bad :
         {std::string(), std::string("abc"), std::string("zz"), good.substr(1), noZero}) {
        EXPECT_EQ(Util::deData(bad), "") << bad;
    }
}

TEST_F(SealTest, ABestValueOpensOnlyForItsDeviceLevelAndColumn) {
    GameDao::setBridge({kTestDevice, "", ""});
    GameDao dao(*DbClock::system(), "unused.db");
    const std::string sealed = dao.encodeData(12, "f2", 2007);
    struct Case {
        const char* level;
        const char* column;
        const char* device;
        const char* value;
    };
    // Leading zeros of the level do not count, while another level, column or device turns the
    // value into "0".
    const std::vector<Case> cases = {
        {"12", "f2", kTestDevice, "2007"},
        {"0012", "f2", kTestDevice, "2007"},
        {"13", "f2", kTestDevice, "0"},
        {"12", "f3", kTestDevice, "0"},
        {"12", "f2", "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", "0"},
    };
    for (const Case& c : cases) {
        // The device is switched under the same dao, so decodeData has to use the bridge as it
        // stands at the call.
        GameDao::setBridge({c.device, "", ""});
        EXPECT_EQ(dao.decodeData(sealed, c.level, c.column), c.value) << c.level << c.column;
    }
    EXPECT_EQ(dao.decodeData("0a1", "12", "f2"), "0");
    EXPECT_TRUE(logged("invalid value"));
}

TEST_F(SealTest, JsonFragmentsAndNicknames) {
    EXPECT_EQ(Util::toJsonInt("id", -12), R"("id":-12)");
    EXPECT_EQ(Util::toJsonString("u", "a\"b\\c\n\x01"), R"("u":"a\"b\\c\u000a\u0001")");
    EXPECT_EQ(Util::EnCodeNickName("ab"), "6162");
    EXPECT_EQ(Util::DeCodeNickName("6162"), "ab");
    EXPECT_EQ(Util::DeCodeNickName("6A6f"), "jo");
    // Text that is not hex comes back unchanged instead of empty.
    EXPECT_EQ(Util::DeCodeNickName("ID:12"), "ID:12");
    EXPECT_EQ(Util::DeCodeNickName(Util::EnCodeNickName("\xe6\x9e\x9c")), "\xe6\x9e\x9c");
}
