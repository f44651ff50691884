// The head-picture state machine of every head the game shows (friend rows, the map's head
// stacks, search results, mail rows, the ask-friends dialog, the ranking panel): the stock face
// first, the downloaded picture once the Java side has kept it, at most three downloads.
#pragma once

#include <functional>
#include <string>

namespace eng {
class Node;
}

class HeadPicture {
public:
    // Puts a picture on the owner's widget.
    using Show = std::function<void(const std::string& picture)>;
    static constexpr int kSettled = -1;
    static constexpr int kAttempts = 3;
    // The state after three waiting seconds: look again, else download again.
    static constexpr int kRetry = 4;

    // Asks the Java side to download an address (`DeiceInfo::loadHeadImg`); tests record here.
    static std::function<void(const std::string& url)> requestDownload_;

    // "img/rank/%d.png" with id mod 5 + 1; an id of 0 or below (a damaged record) gets 1.
    static std::string stockPicture(int userId);
    // The player's head: the outside login's picture when logged in (key 27 = 3) and readable,
    // else the stock face of the account id (key 23).
    static std::string ownPicture();
    // `show` loading a picture into an image view, a button (its normal picture) or a sprite.
    static Show showOn(eng::Node* target);

    // A friend's head: shows the stock face now, the kept picture of `url` once there is one.
    void setFriend(int userId, std::string url, Show show);
    // The player's own head: shown now, nothing to load.
    void setOwn(Show show);

    // One step of loading, made once a second by the owner: 1 when it has just asked for a
    // download, else 0. A settled head returns at once.
    int getHeadState();
    bool settled() const { return progress_.state == kSettled; }
    int state() const { return progress_.state; }
    int attempts() const { return progress_.attempts; }
    const std::string& picture() const { return progress_.picture; }
    const std::string& url() const { return url_; }
    int userId() const { return userId_; }

    // The owner's once-a-second walk: steps `heads` in order and stops after the first that has
    // just asked for a download, so that at most one download starts per second. `head(item)`
    // gives an item's HeadPicture, or anything with `getHeadState()` (null skips the item).
    template <typename Items, typename Head>
    static void stepInOrder(Items& items, Head head) {
        for (auto& item : items) {
            auto* h = head(item);
            if (h && h->getHeadState() == 1) return;
        }
    }

private:
    struct Progress {
        int state = 0;
        int attempts = 0;
        std::string picture;
    };

    void display(const std::string& picture);
    // Shows the kept picture and settles; false when none is kept.
    bool settleOnKept();
    int download();

    int userId_ = 0;
    std::string url_;
    Show show_;
    Progress progress_;
};
