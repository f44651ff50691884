// Head pictures and their loading.
#include "screens/meta/HeadPicture.h"

#include "engine/base/FileUtils.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "platform/DeiceInfo.h"
#include "platform/HeadFile.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

// Shows a head at once with a stock face and swaps in the real picture when it is available. The
// owner calls getHeadState once a second; state 0 is a fresh head, 1 to 4 wait for a download, and
// kSettled ends the work. Pictures reach the screen through the stored Show function, and
// downloads leave through requestDownload_.
std::function<void(const std::string&)> HeadPicture::requestDownload_ = [](const std::string& url) {
    DeiceInfo::GetInstance()->loadHeadImg(url);
};

std::string HeadPicture::stockPicture(int userId) {
    // Id 7 gives face 3 and id 10 face 1. The test for ids above 0 matters because % keeps the
    // sign in C++: -3 would give -2.
    const int face = userId > 0 ? userId % 5 + 1 : 1;
    return "img/rank/" + std::to_string(face) + ".png";
}

std::string HeadPicture::ownPicture() {
    TUserDefault* store = TUserDefault::GetInstance();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string own = files->getWritablePath() + "headimage.png";
    // A damaged picture from the Java side must not leave the head empty.
    if (store->getIntegerForKey(prefs::kLoginState) == 3 && files->isFileExist(own) &&
        !eng::TextureCache::getInstance()->addImage(own)->isPlaceholder())
        return own;
    return stockPicture(store->getIntegerForKey(prefs::kAccountId));
}

HeadPicture::Show HeadPicture::showOn(eng::Node* target) {
    // The function keeps the bare pointer, so the target must outlive it. A null target, or one of
    // another kind, is passed over silently.
    return [target](const std::string& picture) {
        if (auto* image = dynamic_cast<eng::ui::ImageView*>(target)) {
            image->loadTexture(picture);
        } else if (auto* button = dynamic_cast<eng::ui::Button*>(target)) {
            button->loadTextureNormal(picture);
        } else if (auto* sprite = dynamic_cast<eng::Sprite*>(target)) {
            sprite->setTexture(eng::TextureCache::getInstance()->addImage(picture));
        }
    };
}

void HeadPicture::setFriend(int userId, std::string url, Show show) {
    userId_ = userId;
    url_ = std::move(url);
    show_ = std::move(show);
    // A row reused for another friend starts over, with no attempts carried across.
    progress_ = Progress();
    display(stockPicture(userId));
}

void HeadPicture::setOwn(Show show) {
    userId_ = TUserDefault::GetInstance()->getIntegerForKey(prefs::kAccountId);
    url_.clear();
    show_ = std::move(show);
    progress_ = Progress();
    display(ownPicture());
    // Set after the reset above, so that getHeadState never looks for a download with the emptied
    // address.
    progress_.state = kSettled;
}

int HeadPicture::getHeadState() {
    Progress& p = progress_;
    if (p.state == kSettled) return 0;
    if (p.state == 0) {
        if (!HeadFile::hasPicture(url_)) {
            p.state = kSettled;
            return 0;
        }
        if (settleOnKept()) return 0;
        return download();
    }
    if (settleOnKept()) return 0;
    // With no picture arriving, calls 1, 5 and 9 ask for a download and call 13 gives up; the
    // calls between them only count up, each after looking for a kept picture.
    if (p.state < kRetry) {
        ++p.state;
        return 0;
    }
    if (p.attempts >= kAttempts) {
        p.state = kSettled;  // the stock face stays
        return 0;
    }
    return download();
}

void HeadPicture::display(const std::string& picture) {
    progress_.picture = picture;
    if (show_) show_(picture);
}

bool HeadPicture::settleOnKept() {
    const std::string kept = HeadFile::takeCached(url_);
    if (kept.empty()) return false;
    display(kept);
    progress_.state = kSettled;
    return true;
}

int HeadPicture::download() {
    ++progress_.attempts;
    progress_.state = 1;
    if (requestDownload_) requestDownload_(url_);
    // This 1 is what stops stepInOrder for the current second.
    return 1;
}
