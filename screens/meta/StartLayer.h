// The start screen: the logo and the ways into the game (start, guest, outside logins), the
// login's progress polled every 0.7 s, and the automatic start after three seconds.
#pragma once

#include <functional>
#include <string>

#include "screens/meta/MetaDialog.h"

class StartLayer : public MetaDialog {
public:
    // The login progress code; the Java result, the server answers and the merge dialog write
    // it, `checkLogin` takes it.
    static int loginRes;
    // Opens the level map (set by the application frame, which knows the map scene).
    static std::function<void()> openMap_;
    static const LayoutUse& layoutUse();

    static StartLayer* create() { return eng::createNode<StartLayer>(); }
    bool init() override;
    void onExit() override;

    void StartGame();
    void RandLogin();
    void wxLogin();
    void AccountLogin();
    void qieHuan();
    void cancelLogin();
    void ShowVer();

    // Starts an outside login of the kind (3 QQ, 4 WeChat): key 27 says it is under way.
    static void startOutsideLogin(int kind);

    void checkLogin(float dt);
    void toGameImmediately(float dt);
    void updateButtonState(const std::string& appState);
    void showErrHint();
    void showServerErrorHint();
    void playSaleEffect(eng::ui::Widget* button);
    void keyBackClicked() override;
    void keyMenuClicked() override;

    // The automatic start's counter: -1 while the account chooser is open.
    int autoStartCount() const { return autoStart_; }
    void setAutoStartCount(int count) { autoStart_ = count; }
    static StartLayer* current() { return current_; }
    bool isErrHintShown() const { return errHint_ != nullptr; }

private:
    void wireButtons();
    void leaveForm();
    // The login's reaction to one progress code, only while a login is under way.
    void reactToLogin(int code);
    // Posts the player record and opens the map with a fade, once.
    void enterGame();
    void stopTimers();

    static StartLayer* current_;
    int autoStart_ = 0;
    bool leaving_ = false;
    eng::Node* errHint_ = nullptr;
    eng::Node* version_ = nullptr;
};
