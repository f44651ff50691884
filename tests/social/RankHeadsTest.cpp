// The ranking panel's heads: one download starts a second, in list order; the small view's
// fourth place loads the player's head when the player stands lower; kept pictures show.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/FileUtils.h"
#include "platform/HeadFile.h"
#include "tests/social/RankFixture.h"

namespace {

// A PNG header of 128 x 128, enough for a kept head to count as whole.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x80\0\0\0\x80", 24);

class RankHeads : public RankTest {
protected:
    void SetUp() override {
        RankTest::SetUp();
        HeadPicture::requestDownload_ = [this](const std::string& url) {
            requests.push_back(url.substr(url.rfind('/') + 1));
        };
    }
    void TearDown() override {
        HeadPicture::requestDownload_ = nullptr;
        RankTest::TearDown();
    }
    static std::string url(int id) { return "http://127.0.0.1:9/head/" + std::to_string(id); }
    // `n` entries with head addresses, the player at `mine`.
    void feedWithHeads(int level, int n, int mine) {
        std::string list;
        for (int i = 1; i <= n; ++i) {
            int id = i == mine ? kMe : 1000 + i;
            list += std::string(i > 1 ? "," : "") + "{\"s\":\"" + std::to_string(10000 - i) +
                    "\",\"u\":\"" + std::to_string(id) + "\",\"h\":\"" + url(id) + "\"}";
        }
        ASSERT_TRUE(http()->parseRankJsonData(document(level, list)));
        panel()->SetPara(level);
    }
    static void keep(int id) {
        std::ofstream(HeadFile::pathFor(url(id)), std::ios::binary) << kPng;
    }
    // The downloads asked after `seconds` more seconds of the one-second walk.
    std::vector<std::string> after(int seconds) {
        eng::HeadlessRunner::seconds(seconds + 0.05);
        return requests;
    }
    std::vector<std::string> requests;
};

TEST_F(RankHeads, OneDownloadASecondAndTheFourthPlaceIsThePlayers) {
    open(10, 1);
    feedWithHeads(10, 12, 7);
    EXPECT_EQ(after(1), (std::vector<std::string>{"1001"}));
    EXPECT_EQ(after(3), (std::vector<std::string>{"1001", "1002", "1003", "77"}));
    EXPECT_FALSE(panel()->getHead(0).settled());
}

TEST_F(RankHeads, AKeptPictureShowsAndTheWalkGoesOn) {
    keep(1002);
    open(10, 1);
    feedWithHeads(10, 3, 0);
    EXPECT_EQ(after(2), (std::vector<std::string>{"1001", "1003"}));
    EXPECT_EQ(text("Image_no2"), HeadFile::pathFor(url(1002)));
    EXPECT_EQ(text("Image_no1"), "img/rank/2.png") << "the stock face while it downloads";
}

TEST_F(RankHeads, TheBigViewLoadsEveryRowFromItsFirstRow) {
    keep(1002);
    open(10, 1);
    feedWithHeads(10, 6, 5);
    eng::HeadlessRunner::seconds(0.5);
    requests.clear();
    panel()->rankBigFunc();
    EXPECT_EQ(after(3), (std::vector<std::string>{"1001", "1003", "1004"}));
    int first = panel()->getFirstBigRow();
    EXPECT_EQ(textOf(panel()->rowWidget(first + 1, "Image_tx")), HeadFile::pathFor(url(1002)));
    // The first head waited three seconds: it asks again before the later rows.
    EXPECT_EQ(after(2), (std::vector<std::string>{"1001", "1003", "1004", "77", "1001"}));
}

TEST_F(RankHeads, NothingLoadsWhileHidden) {
    open(10, 1);
    feedWithHeads(10, 4, 1);
    panel()->hideLayer();
    EXPECT_TRUE(after(3).empty());
}

}  // namespace
