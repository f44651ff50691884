// Rankings: one cached document per level, served from the file while it is fresh.
#include <rapidjson/document.h>

#include <algorithm>
#include <cinttypes>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "net/HttpUtil.h"
#include "net/JsonRead.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {

constexpr int kTopLevel = 301;
constexpr size_t kRankShown = 30;
// A ranking document is held to this many entries (the list is sorted again after the
// player's own score is added, which costs the square of its length) and a cache to a day.
constexpr size_t kRankKept = 100;
constexpr int32_t kMaxRankInterval = 24 * 3600;

// Scores are decimal texts: the longer is the greater, equal lengths compare by bytes.
bool scoreGreater(const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() > b.size() : a > b;
}

}  // namespace

std::string HttpUtil::rankFilePath(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "/temp/rank_%03d.json", level);
    return eng::FileUtils::getInstance()->getWritablePath() + name;
}

void HttpUtil::RankWillUpdate(int level, bool force) {
    rankAsked_ = level;
    rankList_.clear();
    std::string text = readFileContent(rankFilePath(level));
    int64_t now = gameClock();
    // A file that is not a ranking document counts as no file.
    if (text.empty() || !parseRankJsonData(text)) {
        eng::log("Update from Net1 %d %lld %d", int(now), (long long)(rankTimestamp_ / 1000),
                 rankInterval_);
        GetRank(level);
        return;
    }
    int64_t stamp = rankTimestamp_ / 1000;
    if (now - stamp < rankInterval_ || force) {
        eng::log("Update from Local %d %lld %d", int(now), (long long)stamp, rankInterval_);
        addLocalScoreToRank(level);
        setRankPara(level);
    } else {
        eng::log("Update from Net %d %lld %d", int(now), (long long)stamp, rankInterval_);
        GetRank(level);
    }
}

bool HttpUtil::readRankDocument(const std::string& text, RankDocument& out) {
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    const rapidjson::Value* list = json::member(doc, "dataList");
    const rapidjson::Value* level = json::member(doc, "levelId");
    std::string timestamp;
    if (json::text(doc, "method") != "getrank" || !list || !list->IsArray() || !level ||
        !level->IsInt() || !json::readText(doc, "timestamp", timestamp) ||
        !json::parseInt64(timestamp, out.stamp)) {
        return false;
    }
    out.level = level->GetInt();
    std::string interval;
    int32_t seconds = 0;
    if (json::readText(doc, "interval", interval) && json::parseInt32(interval, seconds)) {
        out.interval = std::clamp(seconds, 0, kMaxRankInterval);
    }
    out.list.clear();
    for (const rapidjson::Value& e : list->GetArray()) {
        if (out.list.size() == kRankKept) break;
        std::string s, u;
        if (!json::readText(e, "s", s) || !json::readText(e, "u", u)) continue;
        if (s.size() > GameDao::kMaxEntryText || u.size() > GameDao::kMaxEntryText) continue;
        std::string picture = json::text(e, "h"), name = json::text(e, "n");
        if (picture.size() > GameDao::kMaxEntryText) picture.clear();
        if (name.size() > GameDao::kMaxEntryText) name.clear();
        out.list.push_back({{"score", s},
                            {"userid", u},
                            {"timestamp", timestamp},
                            {"headimgurl", picture},
                            {"nickname", name}});
    }
    return true;
}

void HttpUtil::takeRankDocument(RankDocument doc) {
    rankTimestamp_ = doc.stamp;
    if (doc.interval) rankInterval_ = *doc.interval;
    rankList_ = std::move(doc.list);
}

bool HttpUtil::parseRankJsonData(const std::string& text) {
    RankDocument doc;
    if (!readRankDocument(text, doc)) return false;
    takeRankDocument(std::move(doc));
    return true;
}

void HttpUtil::addLocalScoreToRank(int level) {
    std::string own = std::to_string(dao()->getBestScore(level));
    std::string id = std::to_string(store_->getIntegerForKey(prefs::account::kUserId));
    bool found = false;
    for (RankEntry& e : rankList_) {
        if (e["userid"] != id) continue;
        found = true;
        if (scoreGreater(own, e["score"])) {
            e["score"] = own;
            break;
        }
    }
    if (!found) rankList_.push_back({{"score", own}, {"userid", id}});
    for (size_t i = 0; i < rankList_.size(); ++i) {
        for (size_t j = i + 1; j < rankList_.size(); ++j) {
            if (scoreGreater(rankList_[j]["score"], rankList_[i]["score"])) {
                std::swap(rankList_[i], rankList_[j]);
            }
        }
    }
    if (rankList_.size() > kRankShown) rankList_.resize(kRankShown);
}

void HttpUtil::onHttpRequestCompletedRank(const eng::HttpResponse& response) {
    int asked = rankAsked_;
    if (!rankPending_.empty()) {
        asked = rankPending_.front();
        rankPending_.pop_front();
    }
    std::string text = checkData(&response);
    RankDocument ranking;
    if (text.empty() || !readRankDocument(text, ranking) || ranking.level < 1 ||
        ranking.level > kTopLevel) {
        // A failure of a request the panel no longer waits for is dropped.
        if (asked == rankAsked_) setRankPara(-1);
        return;
    }
    int n = ranking.level;
    // Only a document the cache can read again is kept, and a half-written file never
    // replaces the old one.
    bool written = eng::FileUtils::writeFileAtomically(rankFilePath(n), text);
    // A late answer for another level only fills its cache: the panel shows the level it asked.
    if (n != rankAsked_) return;
    if (!written) {
        setRankPara(-1);
        return;
    }
    takeRankDocument(std::move(ranking));
    addLocalScoreToRank(n);
    setRankPara(n);
}
