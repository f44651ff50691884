// The methods the server answers: which path each belongs to and what it does.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "tools/server/Answer.h"
#include "tools/server/Frame.h"
#include "tools/server/Ledger.h"

namespace server {

// --redeem CODE=member:n,...: the amounts a code gives, by answer member.
using RedeemTable = std::map<std::string, std::map<std::string, int64_t>>;

// --share TOTAL:TODAY:NOW: what every "getshare" answers (share coins earned in all, today, and
// new since the last look); zeros by default.
struct ShareCoins {
    int64_t total = 0, today = 0, now = 0;
};

struct Call {
    const Fields& fields;
    int64_t uid;  // the requester's account
    int64_t now;  // server time in seconds
    Ledger& ledger;
    const RedeemTable& redeem;
    Answer& answer;
    const ShareCoins& share;
    // "http://127.0.0.1:P/head/" for accounts without a picture of their own; "" (--no-heads):
    // their address is passed on as it is.
    std::string headBase;
};

using Handler = void (*)(Call&);

struct MethodRow {
    const char* name;
    const char* path;  // the last piece of the path: "post.do", "acc.do", …
    Handler handler;
};

// The row of `name` on `path`, nullptr when the method is unknown there.
const MethodRow* findMethod(const std::string& name, const std::string& path);

// Account, results, codes (MethodsAccount.cpp) and friends and mail (MethodsSocial.cpp).
void getacc(Call& c);
void postacc(Call& c);
void tool(Call& c);
void player(Call& c);
void bestbattle(Call& c);
void echoDataId(Call& c);
void getrank(Call& c);
void redeem(Call& c);
void getinvite(Call& c);
void getshare(Call& c);
void postmail(Call& c);
void getfriend(Call& c);
void getmail(Call& c);
void check(Call& c);
void getrecommend(Call& c);
void getuser(Call& c);

// The picture address to hand out for an account: its own when http(s), else the server's head.
std::string headOf(const Call& c, int64_t uid, const std::string& headurl);
// A best level within the map's 1..301.
int64_t clampLevel(int64_t level);

// A decimal field within 32 bits; 0 for anything else.
int64_t number(const Fields& fields, const std::string& name);
// False when "userId" names an existing account other than the requester's.
bool matched(Call& c);

}  // namespace server
