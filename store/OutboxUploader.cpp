// The game's uploader: forwards to the HTTP layer's once it is set.
#include "store/OutboxUploader.h"

#include <atomic>

namespace {
// Gives the database thread one fixed uploader whose real destination can be swapped while it
// runs. Each call on the forwarding object looks up this shared pointer afresh, then goes to the
// uploader set there or, while it is null, to one that does nothing.
std::atomic<OutboxUploader*> target_{nullptr};

// With empty bodies no request goes out, so no answer reaches the response queue. The failure
// count stays at the base class's 0.
class NoUploads : public OutboxUploader {
public:
    void PostBestbattle(int, int, const std::string&, const std::string&) override {}
    void PostBattle(int, const std::string&, const std::string&, const std::string&) override {}
    void PostBuyprop(int, const std::string&, const std::string&) override {}
    void PostMassMsg(const std::string&) override {}
    void postToolData() override {}
    void PostGetFriends() override {}
    void PostGetFriendMail() override {}
    void PostGetMsg() override {}
    void PostCheckMsg() override {}
};

class ForwardingUploader : public OutboxUploader {
public:
    void PostBestbattle(int rowId, int level, const std::string& bestScore,
                        const std::string& bestStars) override {
        target().PostBestbattle(rowId, level, bestScore, bestStars);
    }
    void PostBattle(int rowId, const std::string& levelLog, const std::string& propLog,
                    const std::string& targetLog) override {
        target().PostBattle(rowId, levelLog, propLog, targetLog);
    }
    void PostBuyprop(int rowId, const std::string& levelLog, const std::string& buyLog) override {
        target().PostBuyprop(rowId, levelLog, buyLog);
    }
    void PostMassMsg(const std::string& mailList) override { target().PostMassMsg(mailList); }
    void postToolData() override { target().postToolData(); }
    void PostGetFriends() override { target().PostGetFriends(); }
    void PostGetFriendMail() override { target().PostGetFriendMail(); }
    void PostGetMsg() override { target().PostGetMsg(); }
    void PostCheckMsg() override { target().PostCheckMsg(); }
    // Without this override the base class would report 0, hiding the real uploader's failures
    // from the choice of upload interval.
    int netErrorTime() const override { return target().netErrorTime(); }

private:
    static OutboxUploader& target() {
        // One load into a local keeps the null test and the use on the same pointer, even if
        // another thread changes the target in between.
        OutboxUploader* t = target_.load();
        return t ? *t : OutboxUploader::none();
    }
};
}  // namespace

// Both are used by the database thread, which may still run while the process exits: they
// are never destroyed.
OutboxUploader& OutboxUploader::none() {
    static auto* uploader = new NoUploads();
    return *uploader;
}

OutboxUploader& OutboxUploader::game() {
    static auto* uploader = new ForwardingUploader();
    return *uploader;
}

// A call that has already loaded the old pointer may still be running on it after this returns.
// Never pass game() itself, as it would forward to itself without end.
void OutboxUploader::setGameUploader(OutboxUploader* uploader) {
    target_ = uploader;
}
