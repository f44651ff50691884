// The game's server layer: one request frame, the server methods, the login sync and rankings.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/network/HttpResponse.h"
#include "net/GameBaseData.h"
#include "store/OutboxUploader.h"

class DeviceClock;
class GameDao;
class TUserDefault;

class HttpUtil : public OutboxUploader {
public:
    using Fields = std::map<std::string, std::string>;
    using Handler = void (HttpUtil::*)(const eng::HttpResponse&);
    using RankEntry = std::map<std::string, std::string>;

    struct LevelData {
        int32_t level = 0, score = 0, stars = 0;
    };
    static constexpr int kLevelSlots = 302;
    static constexpr int kMaxSessions = 20;

    static HttpUtil* sharedHttpUtil();
    // Empties the session table, the server time and the response queue, binds the preference
    // store, makes the "temp" folder of the rank files and sets the client's certificate bundle.
    void init();

    // The database object the login sync and the rankings use; nullptr: the process's.
    void setDao(GameDao* dao) { dao_ = dao; }

    // Base addresses (scheme, host, port) of the two servers; "" = none, nothing is answered.
    void setServerBases(const std::string& gameBase, const std::string& accountBase);
    const std::string& gameServerBase() const { return gameBase_; }
    const std::string& accountServerBase() const { return accountBase_; }

    // --- the request frame
    void PostHttpRequest(const std::string& url, Fields fields, Handler handler);
    // The plain text of a good answer, "" otherwise.
    std::string checkData(const eng::HttpResponse* response);
    // The outbox handler: a good answer goes to the database thread.
    void onHttpRequestCompleted(const eng::HttpResponse& response);
    // The response queue to the database thread: answers to outbox uploads, oldest first.
    static void pushData(const std::string& text);
    static std::optional<std::string> getData();
    // The session id kept for a base address, "" when none.
    std::string sessionId(const std::string& base) const;
    // The server time of the first good answer that carried one (−1 until then) and the
    // monotonic milliseconds when it came.
    int64_t serverTime() const;
    int64_t serverSysTime() const;

    static std::string hashCode(const std::string& text);
    static std::string readFileContent(const std::string& path);
    static int64_t millisecondNow();
    // The device clock the server layer was handed, else the machine's.
    static const DeviceClock* deviceClock();
    // 0 at start, 1 once any answer came: the database thread's upload interval follows it.
    static std::atomic<int32_t> netErrorTime_;
    int netErrorTime() const override { return netErrorTime_; }

    // --- outbox methods (database thread)
    void PostBestbattle(int rowId, int level, const std::string& bestScore,
                        const std::string& bestStars) override;
    void PostBattle(int rowId, const std::string& levelLog, const std::string& propLog,
                    const std::string& targetLog) override;
    void PostBuyprop(int rowId, const std::string& levelLog, const std::string& buyLog) override;
    void PostMassMsg(const std::string& mailList) override;
    void postToolData() override;
    void PostGetFriends() override;
    void PostGetFriendMail() override;
    void PostGetMsg() override;
    // The mail check; not sent while the player has no account id.
    void PostCheckMsg() override;
    void onHttpRequestCompletedCheck(const eng::HttpResponse& response);

    // --- game methods (game thread)
    void PostPlayer();
    void GetRank(int level);
    void postRedeem(const std::string& code);
    void postInvite(const std::string& code);
    void getInviteMark(const std::string& code);
    void GetShareCoin();
    void GetRecommend();
    // The id as the player typed it.
    void GetUser(const std::string& friendUid);

    void onHttpRequestCompletedPlayer(const eng::HttpResponse& response);
    void onHttpRequestCompletedPostAccount(const eng::HttpResponse& response);
    void onHttpRequestCompletedRedeem(const eng::HttpResponse& response);
    void onHttpRequestCompletedInvite(const eng::HttpResponse& response);
    void onHttpRequestCompletedInviteMark(const eng::HttpResponse& response);
    void onHttpRequestCompletedShareCoin(const eng::HttpResponse& response);
    void onHttpRequestCompletedGetRecommend(const eng::HttpResponse& response);
    void onHttpRequestCompletedGetUser(const eng::HttpResponse& response);

    // --- the login sync
    void GetAccountData();
    void onHttpRequestCompletedGetAccount(const eng::HttpResponse& response);
    bool localHasData();
    bool accountHasData();
    void MergeAccountData() { mergeData(); }
    void mergeData();
    void postAccountData();
    void postAccountDataSuc();
    // A copy of the account record, taken under its lock.
    GameBaseData accountRecord() const;
    bool syncRunning() const;
    const LevelData& levelData(int level) const { return mLevelData[level]; }

    // --- rankings
    void RankWillUpdate(int level, bool force);
    // False (and nothing changed) when the text is not a ranking document.
    bool parseRankJsonData(const std::string& text);
    void addLocalScoreToRank(int level);
    void onHttpRequestCompletedRank(const eng::HttpResponse& response);
    const std::vector<RankEntry>& rankList() const { return rankList_; }
    static std::string rankFilePath(int level);

private:
    HttpUtil() = default;
    enum class Server { Game, Account };
    struct Method {
        const char* name;
        Server server;
        const char* path;
    };
    struct Session {
        std::string base, id;
    };
    // Sends one method with its own fields; the common ones are added by PostHttpRequest.
    void send(const Method& method, Fields own, Handler handler);
    Fields commonFields() const;
    static std::string baseOf(const std::string& url);
    void keepSession(const std::string& base, const std::string& id);
    void keepServerTime(const std::string& text);
    // The fields "f1" to "f19" that carry preference keys, read from the keys.
    Fields keyFields(bool withBottle1) const;
    GameBaseData recordFromKeys() const;
    void setLoginRes(int code);
    void setRankPara(int level);
    struct RankDocument {
        std::vector<RankEntry> list;
        int level = 0;
        int64_t stamp = 0;
        std::optional<int32_t> interval;
    };
    // False when the text is not a ranking document; reads without changing anything.
    static bool readRankDocument(const std::string& text, RankDocument& out);
    void takeRankDocument(RankDocument doc);
    int64_t gameClock() const;

    GameDao* dao() const;

    TUserDefault* store_ = nullptr;
    GameDao* dao_ = nullptr;
    std::string gameBase_, accountBase_;

    mutable std::mutex sessionMutex_;  // the session table and the server time
    std::vector<Session> mCookieList;
    int64_t serverTime_ = -1, serverSysTime_ = 0;

    mutable std::mutex recordMutex_;  // the account record and the sync flag
    GameBaseData record_;
    bool syncRunning_ = false;
    LevelData mLevelData[kLevelSlots];

    std::vector<RankEntry> rankList_;
    int64_t rankTimestamp_ = -1;
    int32_t rankInterval_ = 0;
    // The level the ranking panel asked for last; only its answer reaches the panel.
    int rankAsked_ = 0;
    // The levels of the "getrank" requests still unanswered, oldest first (answers come in the
    // order the requests went out).
    std::deque<int> rankPending_;
};
