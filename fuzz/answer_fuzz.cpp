// Fuzz target: the whole path of a server answer. The first byte picks the handler, the second
// whether the body is framed as the server frames it (else the bytes go to the unframing as
// they are) and whether the exchange succeeded; the rest is the body. The answer goes through
// `checkData` into the handler with the preference store and the database in a temporary
// folder; an outbox answer then reaches the database thread's handler and one cycle. What the
// screens are handed stays within its bounds.
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "fuzz/NetFuzz.h"
#include "net/HttpUtil.h"
#include "net/NetHooks.h"
#include "net/Util.h"
#include "store/DbWorker.h"
#include "store/GameDao.h"

namespace {

const HttpUtil::Handler kHandlers[] = {
    &HttpUtil::onHttpRequestCompleted,
    &HttpUtil::onHttpRequestCompletedCheck,
    &HttpUtil::onHttpRequestCompletedPlayer,
    &HttpUtil::onHttpRequestCompletedPostAccount,
    &HttpUtil::onHttpRequestCompletedRedeem,
    &HttpUtil::onHttpRequestCompletedInvite,
    &HttpUtil::onHttpRequestCompletedInviteMark,
    &HttpUtil::onHttpRequestCompletedShareCoin,
    &HttpUtil::onHttpRequestCompletedGetRecommend,
    &HttpUtil::onHttpRequestCompletedGetUser,
    &HttpUtil::onHttpRequestCompletedGetAccount,
    &HttpUtil::onHttpRequestCompletedRank,
};
constexpr size_t kHandlerCount = sizeof kHandlers / sizeof kHandlers[0];

void requireFriend(const FriendData& f) {
    fuzz::require(f.bestLevel >= 1 && f.bestLevel <= GameDao::kLastLevel);
    fuzz::require(f.starTotal >= 0 && f.starTotal <= GameDao::kMaxStars);
    fuzz::require(f.headImage.size() <= GameDao::kMaxEntryText);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startNetLayer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    eng::HttpResponse response;
    response.succeeded = (data[1] & 2) == 0;
    response.status = response.succeeded ? 200 : 500;
    response.url = "http://127.0.0.1:1/gamecenter/backoffice/GameApi/post.do?en=1";
    std::string body = fuzz::bytes(data + 2, size - 2);
    response.body = (data[1] & 1) ? body : Util::httpEnData(body);
    HttpUtil* http = HttpUtil::sharedHttpUtil();
    (http->*kHandlers[data[0] % kHandlerCount])(response);
    fuzz::runPosted();
    while (auto text = HttpUtil::getData()) fuzz::dao().disposeResponseData(*text);
    fuzz::worker().runOnce();

    fuzz::require(NetResults::recFriend.size() <= 10);
    for (const FriendData& f : NetResults::recFriend) requireFriend(f);
    requireFriend(NetResults::friendData);
    auto friends = fuzz::dao().friends();
    fuzz::require(friends.size() <= static_cast<size_t>(GameDao::kMaxFriends));
    for (const FriendData& f : friends) requireFriend(f);
    fuzz::require(http->rankList().size() <= 100);
    return 0;
}
