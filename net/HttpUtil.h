// The game's HTTP request layer (server requests come with their own features).
#pragma once

#include <string>

class HttpUtil {
public:
    static HttpUtil* sharedHttpUtil();

    // Sends a redeem code (ten upper-case letters or digits) / a friend's invite code (twelve
    // digits). Until the game server is reachable they fail: the call-up result becomes -10002
    // a frame later, so the busy layer does not stay up.
    void postRedeem(const std::string& code);
    void postInvite(const std::string& digits);

private:
    void postFailureNextFrame();
};
