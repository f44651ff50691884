// The payload encoding, the string hash, invite codes and the splitter, with the frame tool.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "net/StringUtil.h"
#include "net/Util.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ToolRun.h"

namespace {

// A repeatable body that takes on all byte values: 37 is odd, so 256 bytes in a row are all
// different, zero included. It begins 11, 48, 85.
std::string bodyOf(size_t n) {
    std::string body;
    for (size_t i = 0; i < n; ++i) body.push_back(static_cast<char>((i * 37 + 11) & 0xff));
    return body;
}

}  // namespace

TEST(Frame, EncodesToBodyChecksumAndOneAndDecodesBack) {
    // The sizes cover an empty body, one shorter than the 16-byte key, and both sides of the point
    // where the length byte wraps: 255 stays 255, 256 becomes 0 and 1000 becomes 232.
    for (size_t n : {0u, 8u, 255u, 256u, 1000u}) {
        SCOPED_TRACE(n);
        std::string body = bodyOf(n);
        std::string framed = Util::httpEnData(body);
        ASSERT_EQ(framed.size(), n + 2);
        EXPECT_EQ(framed.back(), '\x01');
        // Byte i is the body byte under key byte i mod 16, the key XORed with n mod 256.
        const Util::PayloadKey& key = Util::payloadKey();
        // The checksum starts from the length byte, not from 0, and then takes in the plain body
        // bytes, not the encoded ones.
        uint8_t sum = static_cast<uint8_t>(n);
        for (size_t i = 0; i < n; ++i) {
            ASSERT_EQ(static_cast<uint8_t>(framed[i]),
                      static_cast<uint8_t>(body[i]) ^ key[i % 16] ^ static_cast<uint8_t>(n));
            sum ^= static_cast<uint8_t>(body[i]);
        }
        // The checksum is masked as if it were body byte n. The closing 1 after it is not masked.
        EXPECT_EQ(static_cast<uint8_t>(framed[n]), sum ^ key[n % 16] ^ static_cast<uint8_t>(n));
        std::string text = "untouched";
        ASSERT_TRUE(Util::httpDeData(framed, text));
        EXPECT_EQ(text, body);
    }
}

TEST(Frame, RefusesWhatIsNotAFrameOfTheKey) {
    std::string good = Util::httpEnData("method=player&");
    std::string badSum = good, lastByte = good, otherKey;
    // The second byte from the end is the checksum, so this spoils the sum and leaves the body and
    // the closing byte intact.
    badSum[badSum.size() - 2] ^= 1;
    lastByte.back() = '\x02';
    Util::PayloadKey key{};
    otherKey = Util::httpEnData("method=player&", key);
    for (const std::string& bad :
         {std::string(), std::string("\x01"), badSum, lastByte, otherKey}) {
        std::string text = "untouched";
        EXPECT_FALSE(Util::httpDeData(bad, text));
        // A refused frame must leave the caller's string as it was, with no partly decoded text in
        // it.
        EXPECT_EQ(text, "untouched");
    }
}

TEST(Frame, KeysAreThirtyTwoHexDigits) {
    Util::PayloadKey key{};
    // Upper and lower case digits may be mixed, as the final 0E0F shows.
    EXPECT_TRUE(Util::parsePayloadKey("000102030405060708090a0b0c0d0E0F", key));
    EXPECT_EQ(key[15], 0x0f);
    // Refused are an empty text, one that is too short, 32 characters ending in a g, and 34 digits
    // whose first 32 would have been a valid key.
    for (const char* bad :
         {"", "00", "000102030405060708090a0b0c0d0e0g", "000102030405060708090a0b0c0d0e0f00"}) {
        EXPECT_FALSE(Util::parsePayloadKey(bad, key)) << bad;
    }
}

TEST(Frame, HashTakesEverySecondByte) {
    // The b is skipped: 97 * 31 + 99 = 3106.
    EXPECT_EQ(Util::hashCode("abc"), "3106");
    EXPECT_EQ(Util::hashCode(""), "0");
    EXPECT_EQ(Util::hashCode("a"), "97");
    // Wraps in 32 bits and clears the top bit.
    std::string text = Util::hashCode(std::string(200, '\xff'));
    EXPECT_LT(std::strtoll(text.c_str(), nullptr, 10), 1ll << 31);
}

TEST(Frame, InviteCodesGiveTheIdBackAndLeaveTheGameRandomnessAlone) {
    for (uint32_t id : {0u, 12345u, 2147483647u, 4294967295u}) {
        SCOPED_TRACE(id);
        // The draw after this seed is noted, then the same seed is set again. If getCodeById()
        // disturbed the shared generator, the next lrand48 would differ.
        srand48(99);
        long expected = lrand48();
        srand48(99);
        std::string code = Util::getCodeById(id);
        EXPECT_EQ(lrand48(), expected);
        EXPECT_EQ(Util::getUserIdByCode(code), id);
        uint64_t v = std::strtoull(code.c_str(), nullptr, 10);
        // The upper half of the code is the draw, 128 plus 0 to 94, so it ends at 222.
        EXPECT_GE(v >> 32, 128u);
        EXPECT_LE(v >> 32, 222u);
        EXPECT_EQ(Util::getCodeById(id), code);
    }
    // The draw is the first lrand48 after srand48(id).
    srand48(12345);
    uint64_t r = static_cast<uint64_t>(lrand48() % 95 + 128);
    // The multiplication repeats the draw in all four bytes, so 128 gives 0x80808080. The id is
    // XORed with that, and the upper half tells the decoder which value to undo.
    EXPECT_EQ(Util::getCodeById(12345), std::to_string((r << 32) + (12345 ^ (r * 0x01010101u))));
}

// Cutting stops as soon as the rest begins with the separator, and that rest is kept whole: "a;;b"
// gives "a" and then ";b". A separator at the very end adds no empty part.
TEST(Frame, SplitCutsWhileTheSeparatorIsNotFirst) {
    struct Case {
        const char* text;
        std::vector<std::string> parts;
    } cases[] = {
        {"3|2|1500", {"3", "2", "1500"}},
        {"a;b;", {"a", "b"}},
        {"", {}},
        {";a", {";a"}},
        {"a;;b", {"a", ";b"}},
        {"abc", {"abc"}},
    };
    // The one text that starts with 3 is split at '|', the others at ';'. For the empty text the
    // first character is the terminator, which selects ';'.
    for (const Case& c : cases)
        EXPECT_EQ(StringUtil::split(c.text, c.text[0] == '3' ? '|' : ';'), c.parts) << c.text;
}

class FrameTool : public EngineFixture {};

TEST_F(FrameTool, EncodesAndDecodesThroughStdinAndStdout) {
    std::string in = dataDir() + "in.bin", framed = dataDir() + "framed.bin";
    // The explicit length of 9 keeps the zero byte and what follows it. Without it the string
    // would end after "a=1&".
    std::string body("a=1&\0b=2&", 9);
    std::ofstream(in, std::ios::binary) << body;
    EXPECT_EQ(runTool("orchard-frame", "encode < " + in + " > " + framed).status, 0);
    ToolRun back = runTool("orchard-frame", "decode < " + framed);
    EXPECT_EQ(back.status, 0);
    EXPECT_EQ(back.out, body);
    std::ifstream f(framed, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // The tool and the library must produce the same bytes, so both have to use the same key when
    // none is given.
    EXPECT_EQ(bytes, Util::httpEnData(body));

    ToolRun wrongKey = runTool("orchard-frame", "decode --key 00000000000000000000000000000000 < " +
                                                    framed + " 2>/dev/null");
    EXPECT_EQ(wrongKey.status, 1);
    // Nothing may reach standard output when decoding fails, since the output may be redirected to
    // a file.
    EXPECT_EQ(wrongKey.out, "");
    // The plain body ends in '&' and not in the closing byte of a frame.
    EXPECT_EQ(runTool("orchard-frame", "decode < " + in + " 2>/dev/null").status, 1);
    EXPECT_EQ(runTool("orchard-frame", "--help").status, 0);
    // Status 2 stands for a wrong command line, such as a key that is too short or no command, and
    // status 1 for input that cannot be decoded.
    EXPECT_EQ(runTool("orchard-frame", "encode --key 12 2>/dev/null").status, 2);
    EXPECT_EQ(runTool("orchard-frame", "2>/dev/null").status, 2);
}
