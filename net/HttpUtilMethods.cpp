// The server methods: each operation fills its own fields and sends them on its path.
#include <rapidjson/document.h>

#include <algorithm>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/network/HttpClient.h"
#include "net/AccountService.h"
#include "net/HttpUtil.h"
#include "net/JsonRead.h"
#include "net/NetHooks.h"
#include "net/Util.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

using namespace prefs::account;

namespace {

// Turns each game operation into text fields and posts them through send, which picks the server's
// base address, adds the method name and passes on the member function that takes the answer. The
// handlers here run an answer through checkData and parsed first, then change stored preferences,
// queue database work or fill NetResults for the screens. The stored user id links both halves:
// the answer to PostPlayer writes it and later requests read it. Rank requests also share
// rankAsked_ and rankPending_ with their handler.
const char kPost[] = "/gamecenter/backoffice/GameApi/post.do?en=1";
const char kFriend[] = "/gamecenter/backoffice/GameApi/friend.do?en=1";
const char kRedeem[] = "/gamecenter/backoffice/GameApi/redeem.do?en=1";

// The request fields that carry preference keys ("f11" and "f12" are the head image and the
// nickname of "postacc"; "f19" is not sent by "player").
const std::pair<const char*, int> kKeyFields[] = {
    {"f1", kGold},          {"f2", kHammer},         {"f3", kMagicbar},  {"f4", kAddstep},
    {"f5", kSupermagic},    {"f6", kAddtime},        {"f7", kFlush},     {"f8", kBestLevel},
    {"f9", kPowerBottle5},  {"f10", kPowerBottle30}, {"f13", kPowerNum}, {"f14", kSliver},
    {"f15", kQcount},       {"f16", kQtime},         {"f17", kQftime},   {"f18", kToolswap},
    {"f19", kPowerBottle1},
};

// The parsed answer of a handler, or nullptr when there was none.
std::unique_ptr<rapidjson::Document> parsed(const std::string& text) {
    if (text.empty()) return nullptr;
    auto doc = std::make_unique<rapidjson::Document>();
    doc->Parse(text.c_str(), text.size());
    // A failed parse leaves the document null, so broken JSON and valid JSON that is not an
    // object, such as [1], both end as nullptr.
    return doc->IsObject() ? std::move(doc) : nullptr;
}

// Only the text "000" passes: a missing code or the JSON number 0 reads as "" through json::text
// and counts as an error.
bool errorCodeOk(const rapidjson::Value& doc) {
    return json::text(doc, "errorCode") == "000";
}

}  // namespace

void HttpUtil::send(const Method& method, Fields own, Handler handler) {
    const std::string& base = method.server == Server::Game ? gameBase_ : accountBase_;
    own["method"] = method.name;
    eng::log("post %s", method.name);
    if (base.empty()) {
        // No server configured: the handler hears "no answer" on the game thread.
        auto failed = std::make_shared<eng::HttpResponse>();
        failed->url = method.path;
        failed->tag = "PostHttpRequest";
        failed->error = "no server address";
        // The handler is queued instead of called here. The lambda keeps the response alive
        // through its shared pointer but holds a bare this, so the HttpUtil must still exist when
        // the call runs.
        eng::Director::getInstance()->getScheduler()->performFunctionInGameThread(
            [this, handler, failed] { (this->*handler)(*failed); });
        return;
    }
    PostHttpRequest(base + method.path, std::move(own), handler);
}

HttpUtil::Fields HttpUtil::keyFields(bool withBottle1) const {
    Fields fields;
    for (const auto& [name, key] : kKeyFields) {
        if (key == kPowerBottle1 && !withBottle1) continue;
        fields[name] = std::to_string(store_->getIntegerForKey(key));
    }
    return fields;
}

// --- outbox methods

void HttpUtil::PostBestbattle(int rowId, int level, const std::string& bestScore,
                              const std::string& bestStars) {
    DeviceProfile d = NetHooks::device ? NetHooks::device() : DeviceProfile{};
    send({"bestbattle", Server::Account, kPost},
         {{"dataId", std::to_string(rowId)},
          {"levelId", std::to_string(level)},
          {"bestScore", bestScore},
          {"bestStar", bestStars},
          {"userId", std::to_string(store_->getIntegerForKey(kUserId))},
          {"headimage", d.headImageUrl},
          {"nickname", d.nickName}},
         &HttpUtil::onHttpRequestCompleted);
}

void HttpUtil::PostBattle(int rowId, const std::string& levelLog, const std::string& propLog,
                          const std::string& targetLog) {
    Fields f = {{"dataId", std::to_string(rowId)},
                {"userId", std::to_string(store_->getIntegerForKey(kUserId))},
                {"levellog", levelLog},
                {"toollog", propLog},
                {"targetlog", targetLog},
                {"createTime", "2016-07-28 13:54:41"}};
    // The server reads the real values from the three logs; these stand in for older servers.
    for (const char* name : {"levelId", "isWin", "hammer", "magic", "addstep", "supermagic",
                             "addtime", "fresh", "levelMoves", "useMoves", "score", "totalScore",
                             "star", "addstep2", "addtime2", "battleTime"}) {
        f[name] = "1";
    }
    send({"battle", Server::Game, kPost}, std::move(f), &HttpUtil::onHttpRequestCompleted);
}

void HttpUtil::PostBuyprop(int rowId, const std::string& levelLog, const std::string& buyLog) {
    send({"buyprop", Server::Game, kPost},
         {{"dataId", std::to_string(rowId)},
          {"userId", std::to_string(store_->getIntegerForKey(kUserId))},
          {"bestlevel", std::to_string(store_->getIntegerForKey(kBestLevel))},
          {"levellog", levelLog},
          {"buylog", buyLog},
          {"price", "1"},
          {"count", "1"},
          {"payType", "0"},
          {"propType", "0"},
          {"dealTime", "2016-07-29 08:56:23"},
          {"gold", "0"}},
         &HttpUtil::onHttpRequestCompleted);
}

void HttpUtil::PostMassMsg(const std::string& mailList) {
    // Only "mass" carries content; the other fields are sent empty, not omitted.
    Fields f = {{"mass", mailList}};
    for (const char* name : {"dataId", "fuid", "fnickname", "fheadurl", "tuid", "tnickname",
                             "theadurl", "type", "status", "mailid"}) {
        f[name] = "";
    }
    send({"postmail", Server::Game, kFriend}, std::move(f), &HttpUtil::onHttpRequestCompleted);
}

void HttpUtil::PostGetFriends() {
    send({"getfriend", Server::Game, kFriend},
         {{"userId", std::to_string(store_->getIntegerForKey(kUserId))}},
         &HttpUtil::onHttpRequestCompleted);
}

void HttpUtil::PostGetFriendMail() {
    // PostGetFriends uses the same method name and handler, so only the getmails field tells the
    // two requests apart.
    send({"getfriend", Server::Game, kFriend},
         {{"userId", std::to_string(store_->getIntegerForKey(kUserId))}, {"getmails", "1"}},
         &HttpUtil::onHttpRequestCompleted);
}

void HttpUtil::PostGetMsg() {
    send({"getmail", Server::Game, kFriend},
         {{"userId", std::to_string(store_->getIntegerForKey(kUserId))}},
         &HttpUtil::onHttpRequestCompleted);
}

void HttpUtil::PostCheckMsg() {
    int32_t uid = store_->getIntegerForKey(kUserId);
    // An id of 0 means no registered player yet: nothing is sent and the handler does not run.
    if (uid == 0) return;
    send({"check", Server::Game, kFriend}, {{"userId", std::to_string(uid)}},
         &HttpUtil::onHttpRequestCompletedCheck);
}

// --- game methods

void HttpUtil::PostPlayer() {
    // A new player starts with one hour of unlimited power, once the request really goes out.
    if (!accountBase_.empty() && !localHasData()) {
        store_->setIntegerForKey(kUnlimitedPowerStart, int32_t(gameClock()));
    }
    // The key table holds no userId, so it is added separately. The id may still be 0 here; the
    // answer handler stores the one the server gives.
    Fields f = keyFields(false);
    f["userId"] = std::to_string(store_->getIntegerForKey(kUserId));
    send({"player", Server::Account, kPost}, std::move(f), &HttpUtil::onHttpRequestCompletedPlayer);
}

void HttpUtil::GetRank(int level) {
    // rankAsked_ is the latest level wanted; rankPending_ holds one entry per request, and the
    // handler takes the front one for each answer. Ask for 5, then 8: the queue is 5, 8 and
    // rankAsked_ is 8. If the first answer fails, 5 differs from 8 and the failure is dropped; if
    // the second fails, -1 is reported.
    rankAsked_ = level;
    rankPending_.push_back(level);
    send({"getrank", Server::Game, kPost}, {{"levelId", std::to_string(level)}},
         &HttpUtil::onHttpRequestCompletedRank);
}

void HttpUtil::postRedeem(const std::string& code) {
    send({"redeem", Server::Game, kRedeem},
         {{"redeemcode", code}, {"userId", std::to_string(store_->getIntegerForKey(kUserId))}},
         &HttpUtil::onHttpRequestCompletedRedeem);
}

void HttpUtil::postInvite(const std::string& code) {
    // getInviteMark posts the same method with type "2"; the type and the handler separate the two
    // uses.
    send({"getinvite", Server::Game, kFriend},
         {{"invitecode", code},
          {"userId", std::to_string(store_->getIntegerForKey(kUserId))},
          {"type", "1"}},
         &HttpUtil::onHttpRequestCompletedInvite);
}

void HttpUtil::getInviteMark(const std::string& code) {
    int32_t uid = store_->getIntegerForKey(kUserId);
    // Without an id neither setNetResult nor setCallUpText is reached, so values from an earlier
    // call stay in place.
    if (uid == 0) return;
    send({"getinvite", Server::Game, kFriend},
         {{"invitecode", code}, {"userId", std::to_string(uid)}, {"type", "2"}},
         &HttpUtil::onHttpRequestCompletedInviteMark);
}

void HttpUtil::GetShareCoin() {
    int32_t uid = store_->getIntegerForKey(kUserId);
    if (uid == 0) return;
    send({"getshare", Server::Game, kFriend}, {{"userId", std::to_string(uid)}},
         &HttpUtil::onHttpRequestCompletedShareCoin);
}

void HttpUtil::GetRecommend() {
    // The page size matches the cap of 10 in onHttpRequestCompletedGetRecommend; raising it alone
    // brings no more players to the screen.
    send({"getrecommend", Server::Game, kFriend},
         {{"pagesize", "10"},
          {"userId", std::to_string(store_->getIntegerForKey(kUserId))},
          {"bestlevel", std::to_string(store_->getIntegerForKey(kBestLevel))}},
         &HttpUtil::onHttpRequestCompletedGetRecommend);
}

void HttpUtil::GetUser(const std::string& friendUid) {
    send({"getuser", Server::Game, kFriend}, {{"friendUid", friendUid}},
         &HttpUtil::onHttpRequestCompletedGetUser);
}

// --- answers of the game methods

void HttpUtil::onHttpRequestCompletedPlayer(const eng::HttpResponse& response) {
    auto doc = parsed(checkData(&response));
    // No answer, broken JSON and an answer to another method all end in the same code, -5.
    if (!doc || json::text(*doc, "method") != "player") {
        setLoginRes(-5);
        return;
    }
    std::string userId, timestamp;
    int32_t id = 0;
    if (!json::readText(*doc, "timestamp", timestamp) || !json::readText(*doc, "userId", userId)) {
        return;
    }
    // An id that is not a positive 32-bit number is no id.
    if (!json::parseInt32(userId, id) || id <= 0) return;
    // Only ids from 1 to 2147483647 get here; "0", "-3" and "2147483648" were turned away. The id
    // is stored before setLoginRes because that runs the login listener at once, which may need
    // it.
    store_->setIntegerForKey(kUserId, id);
    setLoginRes(5);
}

void HttpUtil::onHttpRequestCompletedCheck(const eng::HttpResponse& response) {
    auto doc = parsed(checkData(&response));
    if (!doc) return;
    // The database thread fetches what changed at its next special request.
    if (json::isTrue(*doc, "friend")) dao()->insertGetFriend();
    if (json::isTrue(*doc, "mail")) dao()->insertGetMsg();
}

void HttpUtil::onHttpRequestCompletedRedeem(const eng::HttpResponse& response) {
    auto doc = parsed(checkData(&response));
    if (!doc || !errorCodeOk(*doc)) {
        store_->setCallUpResult(TUserDefault::kCallUpFailure);
        return;
    }
    // The row order fixes each amount's place in the call-up text, so inserting a row shifts all
    // those behind it.
    static const std::pair<const char*, int> kGifts[] = {
        {"gold", kGold},
        {"hammer", kHammer},
        {"magicbar", kMagicbar},
        {"addstep", kAddstep},
        {"supermagic", kSupermagic},
        {"addtime", kAddtime},
        {"flush", kFlush},
        {"powerbottle5", kPowerBottle5},
        {"powerbottle30", kPowerBottle30},
        {"sliver", kSliver},
        {"toolswap", kToolswap},
    };
    std::string text;
    for (const auto& [name, key] : kGifts) {
        int32_t amount = 0;
        // A missing, malformed or negative amount becomes 0 but still takes its place in the text.
        // With only gold 100 and flush 2 given, the text is "100 0 0 0 0 0 2 0 0 0 0", one number
        // per row.
        if (!json::readInt(*doc, name, amount) || amount < 0) amount = 0;
        if (amount > 0) store_->addIntegerForKey(key, amount);  // saturates at the int range
        text += (text.empty() ? "" : " ") + std::to_string(amount);
    }
    store_->postCallUp(TUserDefault::kCallUpSuccess, text);
}

void HttpUtil::onHttpRequestCompletedInvite(const eng::HttpResponse& response) {
    auto doc = parsed(checkData(&response));
    if (!doc || !errorCodeOk(*doc)) {
        store_->setCallUpResult(TUserDefault::kCallUpFailure);
        return;
    }
    // The call-up text is what the greeting shows: no coins unless they really came.
    const bool reward = json::isTrue(*doc, "reward");
    if (reward) store_->addIntegerForKey(kGold, 50);
    store_->postCallUp(TUserDefault::kCallUpSuccess, reward ? "50" : "0");
}

void HttpUtil::onHttpRequestCompletedInviteMark(const eng::HttpResponse& response) {
    auto doc = parsed(checkData(&response));
    int32_t mark = 0;
    // A failed request and a mark of zero or less look the same to the reader: both give result 1.
    if (!doc || !errorCodeOk(*doc) || !json::readInt(*doc, "mark", mark) || mark <= 0) {
        store_->setNetResult(1);
        return;
    }
    // A mark of 3 adds 150 gold. The mark is widened first because 50 times the largest one,
    // 2147483647, is 107374182350 and does not fit 32 bits.
    store_->addIntegerForKey(kGold, 50 * int64_t(mark));
    // This text is the mark, not the gold, and is set first so that it is ready when result 2
    // appears.
    store_->setCallUpText(std::to_string(mark));
    store_->setNetResult(2);
}

void HttpUtil::onHttpRequestCompletedShareCoin(const eng::HttpResponse& response) {
    auto doc = parsed(checkData(&response));
    int32_t total = 0, today = 0, now = 0;
    // All three numbers are required; otherwise no gold is added and the NetResults values of an
    // earlier answer stay.
    if (!doc || !errorCodeOk(*doc) || !json::readInt(*doc, "total", total) ||
        !json::readInt(*doc, "today", today) || !json::readInt(*doc, "now", now)) {
        return;
    }
    if (now > 0) store_->addIntegerForKey(kGold, now);
    NetResults::retTodayShareCoin = today;
    NetResults::retTotalShareCoin = total;
    NetResults::retNowShareCoin = now;
}

namespace {

// A player of a friend search; nickname placeholders show as "ID:" and the id. Level, stars
// and picture are held to the bounds of the friend list's entries.
FriendData friendOf(const rapidjson::Value& v, int32_t uid) {
    FriendData f;
    f.userId = uid;
    // Each clamp runs only after a successful read, so a missing level or star count keeps its
    // FriendData default. A bestlevel of 0 becomes 1.
    int32_t n = 0;
    // A server may send 0 or more than the map holds.
    if (json::readInt(v, "bestlevel", n)) f.bestLevel = std::clamp(n, 1, GameDao::kLastLevel);
    if (json::readInt(v, "starnum", n)) f.starTotal = std::clamp(n, 0, GameDao::kMaxStars);
    if (json::readText(v, "headurl", f.headImage) && f.headImage.size() > GameDao::kMaxEntryText)
        f.headImage.clear();
    std::string nick = json::text(v, "nickname");
    if (nick.size() > GameDao::kMaxEntryText) nick.clear();  // shown by id instead
    f.nickName = GameDao::shownName(nick, uid);
    return f;
}

}  // namespace

void HttpUtil::onHttpRequestCompletedGetRecommend(const eng::HttpResponse& response) {
    auto doc = parsed(checkData(&response));
    // Cleared and marked ready before any check, so a failed request shows as an empty list, not
    // as one still pending.
    NetResults::recFriend.clear();
    NetResults::recFriendReady = true;
    const rapidjson::Value* list =
        doc && errorCodeOk(*doc) ? json::member(*doc, "recommends") : nullptr;
    if (!list || !list->IsArray()) return;
    for (const rapidjson::Value& e : list->GetArray()) {
        // The cap counts accepted entries only: of 12 entries, 3 of them with unusable ids, the
        // other 9 are all kept.
        if (NetResults::recFriend.size() == 10) break;
        const rapidjson::Value* uid = json::member(e, "uid");
        // Here uid must be a JSON integer, while the GetUser answer carries it as text. An entry
        // that is not an object is skipped too.
        if (!uid || !uid->IsInt() || uid->GetInt() <= 0) continue;
        NetResults::recFriend.push_back(friendOf(e, uid->GetInt()));
    }
}

void HttpUtil::onHttpRequestCompletedGetUser(const eng::HttpResponse& response) {
    auto doc = parsed(checkData(&response));
    // Reset before the checks, so a failed search does not leave the player of an earlier one
    // behind.
    NetResults::friendData = FriendData();
    NetResults::friendDataReady = true;
    std::string uid;
    int32_t id = 0;
    if (!doc || !errorCodeOk(*doc) || !json::readText(*doc, "uid", uid) ||
        !json::parseInt32(uid, id) || id <= 0) {
        return;
    }
    NetResults::friendData = friendOf(*doc, id);
}

void HttpUtil::setLoginRes(int code) {
    NetResults::loginRes = code;
    if (AccountService::loginProgress) AccountService::loginProgress(code);
}

void HttpUtil::setRankPara(int level) {
    // The argument is a ready level, or -1 for failure. The field is written before the optional
    // callback runs, so both show the same value.
    NetResults::rankPara = level;
    if (NetResults::rankSetPara) NetResults::rankSetPara(level);
}
