// The method table: a method is answered only on the path the game sends it to.
#include "tools/server/Methods.h"

#include <cerrno>
#include <cstdlib>

namespace server {

namespace {

// Pairs each method name with the one path it is served on and the handler that answers it, and
// holds the small helpers the handlers share. A request is looked up with findMethod, and the
// handler found then reads its fields through number and matched and fills in the answer.
const MethodRow kMethods[] = {
    {"getacc", "acc.do", getacc},
    {"postacc", "acc.do", postacc},
    {"tool", "acc.do", tool},
    {"player", "post.do", player},
    {"bestbattle", "post.do", bestbattle},
    {"battle", "post.do", echoDataId},
    {"buyprop", "post.do", echoDataId},
    {"getrank", "post.do", getrank},
    {"postmail", "friend.do", postmail},
    {"getfriend", "friend.do", getfriend},
    {"getmail", "friend.do", getmail},
    {"check", "friend.do", check},
    {"getrecommend", "friend.do", getrecommend},
    {"getuser", "friend.do", getuser},
    {"getinvite", "friend.do", getinvite},
    {"getshare", "friend.do", getshare},
    {"redeem", "redeem.do", redeem},
};

}  // namespace

const MethodRow* findMethod(const std::string& name, const std::string& path) {
    for (const MethodRow& row : kMethods) {
        if (name == row.name && path == row.path) return &row;
    }
    return nullptr;
}

int64_t number(const Fields& fields, const std::string& name) {
    std::string text = field(fields, name);
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(text.c_str(), &end, 10);
    // A partly numeric text such as "12abc" is refused whole. The 0 returned cannot be told from a
    // real 0, so callers treat 0 as "not given".
    if (text.empty() || *end != '\0' || errno != 0 || v < INT32_MIN || v > INT32_MAX) return 0;
    return v;
}

std::string headOf(const Call& c, int64_t uid, const std::string& headurl) {
    const bool own = headurl.rfind("http://", 0) == 0 || headurl.rfind("https://", 0) == 0;
    if (own || c.headBase.empty()) return headurl;
    return c.headBase + std::to_string(uid) + ".jpg";
}

int64_t clampLevel(int64_t level) {
    return level < 1 ? 1 : level > 301 ? 301 : level;
}

bool matched(Call& c) {
    int64_t named = number(c.fields, "userId");
    // A missing, malformed or unknown "userId" counts as a match; only another existing account
    // fails.
    return named == 0 || named == c.uid || !c.ledger.exists(named);
}

}  // namespace server
