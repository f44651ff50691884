// The game's uploader: forwards to the HTTP layer's once it is set.
#include "store/OutboxUploader.h"

#include <atomic>

namespace {
std::atomic<OutboxUploader*> target_{nullptr};

class ForwardingUploader : public OutboxUploader {
public:
    void PostBestbattle(int rowId, int level, const std::string& bestScore,
                        const std::string& bestStars) override {
        if (auto* t = target_.load()) t->PostBestbattle(rowId, level, bestScore, bestStars);
    }
    void PostBattle(int rowId, const std::string& levelLog, const std::string& propLog,
                    const std::string& targetLog) override {
        if (auto* t = target_.load()) t->PostBattle(rowId, levelLog, propLog, targetLog);
    }
    void PostBuyprop(int rowId, const std::string& levelLog, const std::string& buyLog) override {
        if (auto* t = target_.load()) t->PostBuyprop(rowId, levelLog, buyLog);
    }
    void PostMassMsg(const std::string& mailList) override {
        if (auto* t = target_.load()) t->PostMassMsg(mailList);
    }
    void postToolData() override {
        if (auto* t = target_.load()) t->postToolData();
    }
    void PostGetFriends() override {
        if (auto* t = target_.load()) t->PostGetFriends();
    }
    void PostGetFriendMail() override {
        if (auto* t = target_.load()) t->PostGetFriendMail();
    }
    void PostGetMsg() override {
        if (auto* t = target_.load()) t->PostGetMsg();
    }
    void PostCheckMsg() override {
        if (auto* t = target_.load()) t->PostCheckMsg();
    }
    int netErrorTime() const override {
        auto* t = target_.load();
        return t ? t->netErrorTime() : 0;
    }
};
}  // namespace

OutboxUploader& OutboxUploader::game() {
    static ForwardingUploader uploader;
    return uploader;
}

void OutboxUploader::setGameUploader(OutboxUploader* uploader) {
    target_ = uploader;
}
