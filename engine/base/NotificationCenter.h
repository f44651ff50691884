// Named notifications posted on the game thread to the observers registered for that name.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

class NotificationCenter {
public:
    static NotificationCenter* getInstance();
    // The observer is identified by `target`; remove it before the target goes away.
    void addObserver(const void* target, const std::string& name, std::function<void()> fn);
    void removeObserver(const void* target, const std::string& name);
    void removeAllObservers(const void* target);
    // Observers added or removed while posting take effect from the next post.
    void postNotification(const std::string& name);

private:
    struct Observer {
        const void* target;
        std::string name;
        std::function<void()> fn;
        bool removed = false;
    };
    void compact();

    std::vector<Observer> observers_;
    int posting_ = 0;
};

}  // namespace eng
