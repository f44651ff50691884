// The clipboard the game copies to and pastes from: the window hands in the system's; without
// a window the text is kept in memory (and a headless run may preset it).
#pragma once

#include <functional>
#include <string>

namespace eng {

class Clipboard {
public:
    struct Backend {
        std::function<std::string()> get;
        std::function<void(const std::string&)> set;
    };

    static Clipboard* getInstance();
    // The system's clipboard, which takes over what was copied so far; an empty backend puts
    // the one in memory back.
    void setBackend(Backend backend);

    std::string text() const { return backend_.get ? backend_.get() : memory_; }
    void setText(const std::string& text);

private:
    Backend backend_;
    std::string memory_;
};

}  // namespace eng
