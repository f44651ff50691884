// orchard-db's commands carried out on the real database object, printed as JSON lines.
#include "tools/db/DbSession.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>

#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Scheduler.h"
#include "engine/network/HttpClient.h"
#include "level/LevelManager.h"
#include "net/HttpUtil.h"
#include "net/NetHooks.h"
#include "net/Util.h"
#include "store/DBUtil.h"
#include "store/DecimalText.h"
#include "store/OutboxLists.h"
#include "store/TUserDefault.h"

namespace {
using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// Prints one JSON object a line; `fill` writes its members.
template <typename Fill>
void printObject(Fill fill) {
    rapidjson::StringBuffer text;
    Writer w(text);
    w.StartObject();
    fill(w);
    w.EndObject();
    // The writer escapes control characters inside strings, so a newline in a stored value cannot
    // break the rule of one object a line.
    printf("%s\n", text.GetString());
}

void member(Writer& w, const char* key, int64_t value) {
    w.Key(key);
    w.Int64(value);
}

void member(Writer& w, const char* key, const std::string& value) {
    w.Key(key);
    w.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
}

// Writes a database value with its own JSON type; whatever is not an integer, a double or a string
// becomes null.
void value(Writer& w, const DbValue& v) {
    if (auto* n = std::get_if<int64_t>(&v)) {
        w.Int64(*n);
    } else if (auto* d = std::get_if<double>(&v)) {
        w.Double(*d);
    } else if (auto* s = std::get_if<std::string>(&v)) {
        w.String(s->c_str(), static_cast<rapidjson::SizeType>(s->size()));
    } else {
        w.Null();
    }
}

// Relies on parseCommands having checked the argument count and the int range: the index is not
// tested here, and the narrowing loses nothing for arguments declared as numbers.
int arg(const DbCommand& c, size_t i) {
    return decimalOrZero(c.args[i]);
}

int64_t id(const TextRow& row) {
    return decimalOrZero(row.at("id"));
}
}  // namespace

// Sets up process-wide state and the objects that use it, in dependency order: the writable path
// before the database path built from it, the clock and the dao before the worker that refers to
// both. The destructor takes back the pointers that lead into this object.
DbSession::DbSession(const Options& options) {
    auto* files = eng::FileUtils::getInstance();
    files->setWritablePath(options.dataDir);
    DBUtil::dbPath = files->getWritablePath() + "game.db";
    // When no time was given this stays empty and the clock follows the system's game time.
    clock_.now = options.now;
    if (!options.assets.empty()) {
        files->setSearchPaths({options.assets});
        levels_ = std::make_unique<LevelManager>(GameDao::kLastLevel);
        // The callback reads levels_ through this, so it must not outlive the session. A level
        // without a record counts as a target of 0.
        GameDao::setTargetScore([this](int level) {
            const ChengyuInfo* info = levels_->GetLevel(level);
            return info ? info->score : 0;
        });
    }
    GameDao::setBridge({options.device, "", ""});
    dao_ = std::make_unique<GameDao>(clock_, DBUtil::dbPath);
    // The store's upload marks go to this object, never to a database thread of the process.
    prefOutbox_ = std::make_unique<Outbox>(*dao_);
    TUserDefault::GetInstance()->setOutbox(prefOutbox_.get());
    TUserDefault::GetInstance()->initData(options.device);
    // Without a server the worker gets an uploader that stands for none and the session's own
    // response queue, and HttpUtil is left unconfigured.
    if (options.server.empty()) {
        worker_ = std::make_unique<DbWorker>(*dao_, clock_, OutboxUploader::none(), responses_);
        worker_->setUploads(false);
        return;
    }
    // The hook captures its own copy of the ID, since options belongs to the caller and the hook
    // is stored process-wide.
    std::string device = options.device;
    NetHooks::device = [device] {
        DeviceProfile d;
        d.deviceId = device;
        d.accountId = std::string(32, '1');  // a guest
        return d;
    };
    HttpUtil* http = HttpUtil::sharedHttpUtil();
    http->setServerBases(options.server, options.server);
    http->setDao(dao_.get());
    // Here HttpUtil is the uploader, and the worker is given the shared response queue instead of
    // responses_.
    worker_ = std::make_unique<DbWorker>(*dao_, clock_, *http, ResponseQueue::shared());
}

// Runs before the members are destroyed, so none of these three process-wide users is left with a
// pointer to a dao, outbox or level manager that is gone.
DbSession::~DbSession() {
    HttpUtil::sharedHttpUtil()->setDao(nullptr);
    TUserDefault::GetInstance()->setOutbox(nullptr);
    GameDao::setTargetScore(nullptr);
}

// Serves the argument check as well as run(), so a name accepted there is sure to be found again
// when dump looks it up.
std::optional<DbTable> DbSession::tableByName(const std::string& name) {
    for (DbTable t : creationOrder()) {
        if (name == tableName(t)) return t;
    }
    return std::nullopt;
}

bool DbSession::start() {
    return worker_->startPhase();
}

// A single runOnce has to empty the ring. Anything left counts as failure, which avoids retrying
// forever on a database that refuses writes; an empty ring succeeds at once.
bool DbSession::flush() {
    while (!dao_->ring().empty()) {
        worker_->runOnce();
        // A batch that could not be committed is back in the ring.
        if (!dao_->ring().empty()) return false;
    }
    return true;
}

// Each round moves the clock, lets the worker run, drains the HTTP client and then updates the
// scheduler, in that order, so exchanges are finished before the next round. "cycles 3 --step 60"
// moves the monotonic clock on by 180 seconds in all; game time does not include the shift.
void DbSession::cycles(int n, int64_t step) {
    for (int i = 0; i < n; ++i) {
        clock_.moved += step;
        worker_->runOnce();
        while (eng::HttpClient::getInstance()->runOnce()) {
        }
        eng::Director::getInstance()->getScheduler()->update(0);
    }
}

// Asks the dao and not the file, so run() calls it without flushing or opening the database.
void DbSession::printBest(int level) {
    LevelMsg m = dao_->levelMsg(level);
    int total = dao_->getTotalStars();
    printObject([&](Writer& w) {
        member(w, "level", level);
        w.Key("loaded");
        w.Bool(m.loaded());
        member(w, "score", m.bestScore);
        member(w, "stars", m.bestStars);
        member(w, "lost", m.lostTime);
        member(w, "rank", m.bestRank);
        member(w, "totalStars", total);
    });
}

// Needs the connection that run() opens, as do dump() and outbox().
void DbSession::tables() {
    for (DbTable t : creationOrder()) {
        int rows = DBUtil::getDataCount(std::string("select count(*) from ") + tableName(t));
        printObject([&](Writer& w) {
            member(w, "table", std::string(tableName(t)));
            member(w, "rows", rows);
        });
    }
}

// The name in the SQL comes from tableName(), not from the words typed by the user.
bool DbSession::dump(DbTable table) {
    for (const DbRow& row :
         DBUtil::searchRows(std::string("select * from ") + tableName(table) + " order by id")) {
        printObject([&](Writer& w) {
            for (const auto& [name, v] : row) {
                w.Key(name.c_str());
                value(w, v);
            }
        });
    }
    return true;
}

// The order of the blocks is the order of the output: best results, battles, purchases, mails,
// specials.
bool DbSession::outbox() {
    for (const TextRow& r : outbox::readBestResults()) {
        const std::string& level = r.at("f1");
        printObject([&](Writer& w) {
            member(w, "kind", std::string("bestbattle"));
            member(w, "dataId", id(r));
            member(w, "levelId", decimalOrZero(level));
            // Score and stars are stored encoded. Decoding takes the level's text and the column
            // name as well, so each value must be passed with its own row's f1 and its own column.
            member(w, "bestScore", decimalOrZero(dao_->decodeData(r.at("f2"), level, "f2")));
            member(w, "bestStar", decimalOrZero(dao_->decodeData(r.at("f3"), level, "f3")));
        });
    }
    auto plain = [](const char* kind, const std::vector<TextRow>& rows) {
        for (const TextRow& r : rows) {
            printObject([&](Writer& w) {
                member(w, "kind", std::string(kind));
                member(w, "dataId", id(r));
            });
        }
    };
    plain("battle", outbox::readBattles());
    plain("buyprop", outbox::readBuyprops());
    plain("postmail", outbox::readMails());
    // Specials are shown by type alone, without a dataId.
    for (const TextRow& r : outbox::readSpecials()) {
        printObject([&](Writer& w) {
            member(w, "kind", std::string("special"));
            member(w, "type", r.at("f1"));
        });
    }
    return true;
}

void DbSession::soak(int batch) {
    for (;;) {
        for (int i = 0; i < batch; ++i) {
            BattleLogData log;
            // Level numbers run from 1 to kLastLevel and then wrap: i = kLastLevel gives 1 again.
            log.levelId = 1 + i % GameDao::kLastLevel;
            dao_->insertBattle(log);
        }
        worker_->runOnce();
        // A batch still in the ring prints nothing; the next round adds its logs and tries again.
        // A printed line therefore always follows a round that emptied the ring.
        if (!dao_->ring().empty()) continue;
        int rows = 0;
        if (DBUtil::initDB()) {
            rows = DBUtil::getDataCount(std::string("select count(*) from ") +
                                        tableName(DbTable::t13));
            DBUtil::closeDB();
        }
        printObject([&](Writer& w) { member(w, "committed", rows); });
        // Output to a pipe is buffered in blocks, so without this a reader would not see each
        // count as it is made, and killing the process would lose the pending ones.
        fflush(stdout);
    }
}

// Handles the commands that change data and print nothing. False means only that the name is not
// one of these; it does not report a database failure.
bool DbSession::runEdit(const DbCommand& c) {
    const std::string& n = c.name;
    if (n == "rank") {
        dao_->updateLevelBestRank(arg(c, 0), arg(c, 1));
    } else if (n == "battlelog") {
        BattleLogData log;
        log.levelId = arg(c, 0);
        log.isWin = arg(c, 1);
        log.score = arg(c, 2);
        log.star = arg(c, 3);
        dao_->insertBattle(log);
    } else if (n == "buyprop") {
        dao_->insertBuyprop(arg(c, 0), arg(c, 1), arg(c, 2), arg(c, 3));
    } else if (n == "tool") {
        dao_->insertTool();
    } else if (n == "friend") {
        FriendData f;
        f.userId = arg(c, 0);
        f.starTotal = arg(c, 1);
        // The nickname is stored encoded, while the head image is stored as typed.
        f.nickName = Util::EnCodeNickName(c.args[2]);
        f.headImage = c.args[3];
        dao_->insertFriend(f);
    } else if (n == "unfriend") {
        // deleteFriend takes a position in the list, not a user ID, so the ID is looked up in a
        // copy first. The loop stops at the first match because later positions may no longer fit
        // after the removal. An unknown ID changes nothing and still counts as carried out.
        auto friends = dao_->friends();
        for (size_t i = 0; i < friends.size(); ++i) {
            if (friends[i].userId != arg(c, 0)) continue;
            dao_->deleteFriend(static_cast<int>(i));
            break;
        }
    } else if (n == "inbox") {
        MsgData m;
        m.fromId = arg(c, 0);
        m.type = arg(c, 1);
        m.state = arg(c, 2);
        m.mailId = arg(c, 3);
        dao_->insertMsgData(m);
    } else if (n == "legacy-stars") {
        TUserDefault::GetInstance()->setStarString(c.args[0]);
    } else if (n == "reset") {
        dao_->emptyDBdata();
    } else {
        return false;
    }
    return true;
}

// Tries three groups in turn: edits, level commands that end by printing the record, and commands
// that need the file. The first two return without a flush, so their changes may still be queued
// when the next command starts.
bool DbSession::run(const DbCommand& c) {
    const std::string& n = c.name;
    if (runEdit(c)) return true;
    if (n == "best" || n == "stars" || n == "play" || n == "merge") {
        if (n == "stars") dao_->getStar(arg(c, 0));
        if (n == "play")
            dao_->updateBestBattle(arg(c, 0), arg(c, 1), arg(c, 2), arg(c, 3), arg(c, 4));
        if (n == "merge") dao_->updateBestBattle1(arg(c, 0), arg(c, 1), arg(c, 2), arg(c, 3));
        printBest(arg(c, 0));
        return true;
    }
    if (n == "soak") soak(arg(c, 0));
    // "cycles N --step S" has three arguments with S at index 2; plain "cycles N" has one and uses
    // a step of 1 second.
    if (n == "cycles") cycles(arg(c, 0), c.args.size() == 3 ? arg(c, 2) : 1);
    // The rest read the file: what is queued goes in first.
    if (!flush() || !DBUtil::initDB()) return false;
    if (n == "tables") tables();
    // Dereferenced without a test because parseCommands has already refused unknown table names.
    if (n == "dump") dump(*tableByName(c.args[0]));
    if (n == "outbox") outbox();
    DBUtil::closeDB();
    return true;
}
