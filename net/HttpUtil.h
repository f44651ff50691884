// The game's HTTP request layer (server requests come with their own features).
#pragma once

#include <optional>
#include <string>

class HttpUtil {
public:
    static HttpUtil* sharedHttpUtil();

    // The response queue to the database thread: answers to outbox uploads, oldest first.
    // pushData never blocks long, drops or overwrites.
    static void pushData(const std::string& text);
    static std::optional<std::string> getData();

    // Sends a redeem code (ten upper-case letters or digits) / a friend's invite code (twelve
    // digits). Until the game server is reachable they fail: the call-up result becomes -10002
    // a frame later, so the busy layer does not stay up.
    void postRedeem(const std::string& code);
    void postInvite(const std::string& digits);

private:
    void postFailureNextFrame();
};
