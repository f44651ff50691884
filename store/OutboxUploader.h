// The uploads the database thread makes for the outbox. The HTTP layer implements them; each
// answer comes back as a text in the response queue, where the thread applies it.
#pragma once

#include <string>

class OutboxUploader {
public:
    virtual ~OutboxUploader() = default;

    // A best result (t4 row id, unsealed values), a level-result log (t13), a purchase (t14).
    virtual void PostBestbattle(int rowId, int level, const std::string& bestScore,
                                const std::string& bestStars) = 0;
    virtual void PostBattle(int rowId, const std::string& levelLog, const std::string& propLog,
                            const std::string& targetLog) = 0;
    virtual void PostBuyprop(int rowId, const std::string& levelLog, const std::string& buyLog) = 0;
    // Up to 10 mails as one JSON array text.
    virtual void PostMassMsg(const std::string& mailList) = 0;
    // The special requests of t7 and the periodic mail check.
    virtual void postToolData() = 0;
    virtual void PostGetFriends() = 0;
    virtual void PostGetFriendMail() = 0;
    virtual void PostGetMsg() = 0;
    virtual void PostCheckMsg() = 0;

    // The failure count that picks the upload interval (0 and 1: a working connection).
    virtual int netErrorTime() const { return 0; }

    // An uploader that sends nothing (tools, benchmarks).
    static OutboxUploader& none();
    // The uploader the game's database thread calls: it forwards to the one set with
    // setGameUploader, and sends nothing while none is set.
    static OutboxUploader& game();
    // Safe from any thread; nullptr sends nothing again. The uploader must outlive its use.
    static void setGameUploader(OutboxUploader* uploader);
};
