// The invite-code dialog: the player's own twelve-digit code to pass on, and a friend's code
// to enter, which the game server rewards with 50 coins.
#pragma once

#include <string>

#include "screens/meta/CodeEntryLayer.h"

class InviteCodeLayer : public CodeEntryLayer {
public:
    static constexpr int kShareCode = 100308;  // occasion 1003 on channel 8
    // The open dialog, or null.
    static InviteCodeLayer* m_pInstance;

    static const LayoutUse& layoutUse();
    static InviteCodeLayer* create() { return eng::createNode<InviteCodeLayer>(); }
    static InviteCodeLayer* open(eng::Node* parent);
    // The own code as the atlas shows it: "/1234/5678/9012" for twelve digits.
    static std::string shownCode(const std::string& code);

    ~InviteCodeLayer() override;
    bool init() override;
    void onExit() override;
    void lingquFunc();
    void backFromInter(const std::string& text);
    void runSiler();

private:
    // Closed: results for the dialog are dropped from now on.
    void leave();
    std::string code_;
};
