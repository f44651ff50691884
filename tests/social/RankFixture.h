// The ranking panel on a dialog of its own, fed with ranking documents through the real server
// layer (header only, shared by the panel's tests).
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "app/base/ZhuyanLayer.h"
#include "engine/network/HttpClient.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "net/HttpUtil.h"
#include "net/NetHooks.h"
#include "screens/level/RankPanel.h"
#include "social/RankLayer.h"
#include "tests/dialogs/DialogFixture.h"

class RankTest : public DialogTest {
protected:
    static constexpr int kMe = 77;

    void SetUp() override {
        DialogTest::SetUp();
        NetHooks::gameClock = [this] { return clock_.now(); };
        http()->init();
        http()->setServerBases("", "");
        NetResults::rankPara = 0;
        store()->setIntegerForKeyT(prefs::kAccountId, kMe);
        RankLayer::install();
    }
    void TearDown() override {
        RankLayer::destroyInstance();
        RankLayer::uninstall();
        while (eng::HttpClient::getInstance()->runOnce()) {
        }
        http()->setServerBases("", "");
        NetHooks::gameClock = nullptr;
        DialogTest::TearDown();
    }

    static HttpUtil* http() { return HttpUtil::sharedHttpUtil(); }
    static RankLayer* panel() { return RankLayer::GetInstance(); }

    // A ranking document of the level, made now, fresh for an hour.
    std::string document(int level, const std::string& list) const {
        return "{\"method\":\"getrank\",\"levelId\":" + std::to_string(level) +
               ",\"timestamp\":\"" + std::to_string(clock_.now() * 1000) +
               "\",\"interval\":\"3600\",\"dataList\":[" + list + "]}";
    }
    // Entries "score/userid" (nickname "n<userid>" hex-encoded unless given as "score/id/nick").
    static std::string entries(const std::vector<std::string>& rows) {
        std::string out;
        for (const std::string& row : rows) {
            size_t a = row.find('/'), b = row.find('/', a + 1);
            std::string id =
                row.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
            std::string nick = b == std::string::npos ? "6e" + hex(id) : row.substr(b + 1);
            out += std::string(out.empty() ? "" : ",") + "{\"s\":\"" + row.substr(0, a) +
                   "\",\"u\":\"" + id + "\",\"n\":\"" + nick + "\"}";
        }
        return out;
    }
    // `n` entries, the best first, ids 1001, 1002, ...; the player (kMe) at `mine` (1-based, 0:
    // none).
    static std::vector<std::string> ranking(int n, int mine = 0) {
        std::vector<std::string> rows;
        for (int i = 1; i <= n; ++i) {
            rows.push_back(std::to_string(10000 - i) + "/" +
                           std::to_string(i == mine ? kMe : 1000 + i));
        }
        return rows;
    }
    static std::string hex(const std::string& text) {
        static const char* digits = "0123456789abcdef";
        std::string out;
        for (unsigned char c : text) {
            out += digits[c >> 4];
            out += digits[c & 15];
        }
        return out;
    }
    void writeRankFile(int level, const std::string& list) const {
        std::ofstream(HttpUtil::rankFilePath(level), std::ios::binary) << document(level, list);
    }

    // A host dialog in its container on the scene, showing the panel as a dialog does; the
    // level's cached list (empty unless written before) is served at once.
    eng::Node* open(int level, int type, bool cached = true) {
        host_ = BaseLayer::create();
        ZhuyanLayer* box = ZhuyanLayer::create();
        box->addChild(host_);
        scene()->addChild(box);
        if (cached && HttpUtil::readFileContent(HttpUtil::rankFilePath(level)).empty()) {
            writeRankFile(level, "");
        }
        RankPanel::showLayer(host_, level, type);
        return host_;
    }
    // The server layer's list becomes this one and the panel is told it is ready.
    void feed(int level, const std::vector<std::string>& rows) {
        ASSERT_TRUE(http()->parseRankJsonData(document(level, entries(rows))));
        panel()->SetPara(level);
    }

    eng::ui::Widget* w(const std::string& name) { return panel()->find(name); }
    bool shown(const std::string& name) {
        eng::ui::Widget* widget = w(name);
        return widget && widget->isVisible();
    }
    std::string text(const std::string& name) { return textOf(w(name)); }
    static std::string textOf(eng::ui::Widget* widget) {
        if (auto* atlas = dynamic_cast<eng::ui::LabelAtlas*>(widget))
            return atlas->getStringValue();
        if (auto* label = dynamic_cast<eng::ui::Label*>(widget)) return label->getStringValue();
        if (auto* image = dynamic_cast<eng::ui::ImageView*>(widget)) return image->getTextureFile();
        return "?";
    }
    // "rank score name" of every shown big row, in row order, as "k:..." lines.
    std::vector<std::string> bigRows() {
        std::vector<std::string> out;
        for (int k = 0; k < RankLayer::kRows; ++k) {
            eng::ui::Widget* row = panel()->getRow(k);
            if (!row || !row->isVisible()) continue;
            std::string medal;
            for (int m = 1; m <= 3; ++m) {
                if (panel()->rowWidget(k, "Image_no" + std::to_string(m))->isVisible())
                    medal = "medal" + std::to_string(m);
            }
            bool badge = panel()->rowWidget(k, "Image_yuan")->isVisible();
            out.push_back(std::to_string(k) + ":" +
                          (badge ? "#" + textOf(panel()->rowWidget(k, "AtlasLabel_rank")) : medal) +
                          " " + textOf(panel()->rowWidget(k, "AtlasLabel_score")) + " " +
                          textOf(panel()->rowWidget(k, "Label_id")));
        }
        return out;
    }

    eng::Node* host_ = nullptr;
};
