// The game's HTTP request layer (server requests come with their own features).
#pragma once

class HttpUtil {
public:
    static HttpUtil* sharedHttpUtil();
};
