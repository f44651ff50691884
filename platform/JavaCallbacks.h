// The native functions behind the Java side's callbacks. They may be called on any thread: each
// copies its argument and posts its work to the game thread, so nothing changes until it steps.
#pragma once

#include <string>

namespace java_callbacks {
void paySuccess();
void addCoin(int code);
void shareResult(int code);
void loginResult(int code);
void addCoin_FromWall(int n);
void inputResult(const std::string& text);
void checkUpdateResult(int code);
}  // namespace java_callbacks
