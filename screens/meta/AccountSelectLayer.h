// The account chooser: QQ or WeChat when both are offered, and the decision of the log-in
// button, which opens the chooser only then.
#pragma once

#include <string>

#include "screens/meta/MetaDialog.h"

class AccountSelectLayer : public MetaDialog {
public:
    // Outside account kinds of the Java side's login.
    static constexpr int kQq = 3, kWeChat = 4;
    // What the log-in button does for an application state.
    enum class LoginChoice { GuestStart, GuestStartAndWeChat, QqLogin, WeChatLogin, Chooser };

    // True while choosing an account first resets the local progress (a logged-in player
    // switching accounts).
    static bool reset;
    static const LayoutUse& layoutUse();

    static AccountSelectLayer* create() { return eng::createNode<AccountSelectLayer>(); }
    // Opens the chooser, scaled in elastically.
    static void open();
    bool init() override;

    static LoginChoice loginChoice(const std::string& appState);
    // Carries out the log-in button's choice; false when the chooser must open.
    static bool initLogin();

    void QQLogin();
    void WXLogin();
    void Close();
    void resetLocalData();

private:
    void login(int kind);
};
