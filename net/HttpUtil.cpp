// HTTP request layer singleton.
#include "net/HttpUtil.h"

HttpUtil* HttpUtil::sharedHttpUtil() {
    static HttpUtil* instance = new HttpUtil();
    return instance;
}
