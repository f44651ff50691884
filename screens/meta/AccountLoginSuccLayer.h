// Greets the player on the map after a successful outside login.
#pragma once

#include <functional>

#include "screens/meta/MetaDialog.h"

class AccountLoginSuccLayer : public MetaDialog {
public:
    // Set by the start screen when a login completes; the map shows the dialog and clears it.
    static bool show;
    static const LayoutUse& layoutUse();

    static AccountLoginSuccLayer* create() { return eng::createNode<AccountLoginSuccLayer>(); }
    bool init() override;
    // Runs once the dialog is closed (the map's entry greeting).
    void setOnClose(std::function<void()> fn) { onClose_ = std::move(fn); }
    void SureFunc();

private:
    std::function<void()> onClose_;
};
