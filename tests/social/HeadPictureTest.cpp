// The head-picture state machine on a real writable folder: no-picture addresses, a kept file,
// a missing one with its three downloads, a damaged file, one download per second, file names.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/FileUtils.h"
#include "net/Util.h"
#include "platform/HeadFile.h"
#include "screens/meta/HeadPicture.h"
#include "tests/support/EngineFixture.h"

namespace {

// A PNG header: the signature and an IHDR chunk of 128 x 128, enough to give the size.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x80\0\0\0\x80", 24);

// Drives HeadPicture step by step over real files, with the network replaced by a hook that only
// notes the address asked for. Since no download arrives by itself, a test plays the server by
// writing the file with keep() between two steps. The requests and the pictures handed to the
// callback gather in two lists, which the tests compare with what each step returned.
class Heads : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::FileUtils::createDirectories(eng::FileUtils::getInstance()->getWritablePath() +
                                          "temp");
        HeadPicture::requestDownload_ = [this](const std::string& url) { requests.push_back(url); };
    }
    void TearDown() override {
        // The hook is static and captures this fixture, so it has to go before the fixture is
        // destroyed.
        HeadPicture::requestDownload_ = nullptr;
        HeadFile::defaultHeadUrl_.clear();
        EngineFixture::TearDown();
    }
    static void keep(const std::string& url, const std::string& bytes) {
        std::ofstream(HeadFile::pathFor(url), std::ios::binary) << bytes;
    }
    HeadPicture head(int id, const std::string& url) {
        HeadPicture h;
        // The callback captures the fixture and not h, so it stays valid when h is returned or
        // moved into a vector.
        h.setFriend(id, url, [this](const std::string& p) { shown.push_back(p); });
        return h;
    }
    std::vector<std::string> requests, shown;
};

// Without a picture address the stock face follows the id: 10000001 leaves 1 when divided by 5 and
// gets 2.png, while 0 and -7 get 1.png. A kept file wins over the stock face.
TEST_F(Heads, AddressesWithoutPictureAndKeptFilesSettleOnTheFirstStep) {
    HeadFile::defaultHeadUrl_ = "http://server/default.jpg";
    const std::string kept = "http://127.0.0.1:9/head/10000003.jpg";
    keep(kept, kPng);
    const struct {
        int id;
        std::string url;
        std::string picture;
    } cases[] = {{10000001, "", "img/rank/2.png"},
                 {10000002, "NULL", "img/rank/3.png"},
                 {10000004, "http://server/default.jpg", "img/rank/5.png"},
                 {10000003, kept, HeadFile::pathFor(kept)},
                 {0, "NULL", "img/rank/1.png"},
                 {-7, "", "img/rank/1.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        HeadPicture h = head(c.id, c.url);
        EXPECT_EQ(h.getHeadState(), 0);
        EXPECT_TRUE(h.settled());
        EXPECT_EQ(h.picture(), c.picture);
        EXPECT_EQ(shown.back(), c.picture);
    }
    EXPECT_TRUE(requests.empty());
}

TEST_F(Heads, AMissingPictureIsDownloadedThreeTimesFourSecondsApartThenGivenUp) {
    const std::string url = "http://127.0.0.1:9/head/10000001.jpg";
    HeadPicture h = head(10000001, url);
    // Step by step: what each step returns and the state it leaves.
    const int returns[] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0};
    // Step 0 asks and enters state 1, steps 1 to 3 wait up to state 4, and step 4 asks again.
    // After the third request at step 8 the wait ends at step 12 with -1 and no further request.
    const int states[] = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, -1};
    for (size_t i = 0; i < std::size(returns); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(h.getHeadState(), returns[i]);
        EXPECT_EQ(h.state(), states[i]);
    }
    EXPECT_EQ(h.attempts(), 3);
    EXPECT_EQ(requests, std::vector<std::string>(3, url));
    EXPECT_EQ(h.picture(), "img/rank/2.png");
    EXPECT_EQ(h.getHeadState(), 0);  // settled: nothing more
    EXPECT_EQ(requests.size(), 3u);
}

TEST_F(Heads, APictureArrivingWhileWaitingIsShownAndADamagedOneIsFetchedAgain) {
    const std::string url = "https://pictures.example/a.png";
    keep(url, "half a picture");  // no header: removed, counts as missing
    HeadPicture h = head(5, url);
    EXPECT_EQ(h.getHeadState(), 1);
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(HeadFile::pathFor(url)));
    EXPECT_EQ(h.getHeadState(), 0);
    // The whole file arrives in the middle of the wait: the next step finds it and settles without
    // a second request.
    keep(url, kPng);
    EXPECT_EQ(h.getHeadState(), 0);
    EXPECT_TRUE(h.settled());
    EXPECT_EQ(shown, (std::vector<std::string>{"img/rank/1.png", HeadFile::pathFor(url)}));
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(Heads, TheWalkStartsAtMostOneDownloadPerStep) {
    std::vector<HeadPicture> heads;
    heads.push_back(head(1, "NULL"));
    for (int id = 2; id <= 4; ++id) heads.push_back(head(id, "http://h/" + std::to_string(id)));
    auto walk = [&heads] { HeadPicture::stepInOrder(heads, [](HeadPicture& h) { return &h; }); };
    walk();
    // The first head settles and returns 0, so the walk goes on to id 2, whose request returns 1
    // and ends the walk.
    EXPECT_EQ(requests, (std::vector<std::string>{"http://h/2"}));
    EXPECT_EQ(heads[3].state(), 0);  // not reached
    walk();
    walk();
    EXPECT_EQ(requests, (std::vector<std::string>{"http://h/2", "http://h/3", "http://h/4"}));
}

TEST_F(Heads, AddressesEqualUnderTheFrameHashGetFilesOfTheirOwn) {
    const std::string a = "http://127.0.0.1:18080/head/10000001.jpg";
    const std::string b = "http://127.0.0.1:18080/head/10000002.jpg";
    // Without this collision the two paths would differ anyway and the next check would prove
    // little.
    ASSERT_EQ(Util::hashCode(a), Util::hashCode(b));
    EXPECT_NE(HeadFile::pathFor(a), HeadFile::pathFor(b));
    // Worked with a multiplier of 31: 97 * 961 + 98 * 31 + 99 = 96354.
    EXPECT_EQ(HeadFile::nameHash("abc"), "96354");
    // The top bit is cleared, so the name never carries a sign.
    EXPECT_EQ(HeadFile::nameHash(std::string(64, '\xff')).find('-'), std::string::npos);
}

}  // namespace
