// The desktop's head downloads: a GET of the address into the file every reader looks for,
// kept only when it is a whole PNG or JPEG of at most 1 MB; an address being fetched is not
// fetched twice, and each failing address is logged once.
#pragma once

#include <memory>
#include <set>
#include <string>

class DesktopHeadLoader {
public:
    DesktopHeadLoader();
    ~DesktopHeadLoader();
    void load(const std::string& url);
    bool isFetching(const std::string& url) const { return fetching_.count(url) > 0; }

private:
    void failed(const std::string& url, const std::string& why);

    std::set<std::string> fetching_;
    std::set<std::string> logged_;
    // Answers in flight may come after this loader is gone: they check it first.
    std::shared_ptr<bool> alive_;
};
