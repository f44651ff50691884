// HTTP request layer singleton and the response queue to the database thread.
#include "net/HttpUtil.h"

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "store/ResponseQueue.h"
#include "store/TUserDefault.h"

HttpUtil* HttpUtil::sharedHttpUtil() {
    static HttpUtil* instance = new HttpUtil();
    return instance;
}

void HttpUtil::postRedeem(const std::string&) {
    postFailureNextFrame();
}

void HttpUtil::postInvite(const std::string&) {
    postFailureNextFrame();
}

void HttpUtil::postFailureNextFrame() {
    eng::Director::getInstance()->getScheduler()->performFunctionInGameThread(
        [] { TUserDefault::GetInstance()->setCallUpResult(TUserDefault::kCallUpFailure); });
}

void HttpUtil::pushData(const std::string& text) {
    ResponseQueue::shared().push(text);
}

std::optional<std::string> HttpUtil::getData() {
    return ResponseQueue::shared().take();
}
