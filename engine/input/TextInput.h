// Typed text for the one text field that is open: the window hands over what the keyboard types,
// and tests type through the same calls. With no field open, everything is dropped.
#pragma once

#include <functional>
#include <string>

namespace eng {

class TextInput {
public:
    struct Field {
        std::function<void(const std::string& utf8)> insert;
        std::function<void()> deleteBackward, commit, cancel;
    };

    static TextInput* getInstance();

    // The field of `owner` takes the keyboard until that owner closes it (or another opens one).
    void open(const void* owner, Field field);
    void close(const void* owner);
    bool isOpen() const { return owner_ != nullptr; }

    void insertText(const std::string& utf8);
    void deleteBackward();
    void commit();
    void cancel();

private:
    const void* owner_ = nullptr;
    Field field_;
};

}  // namespace eng
