// The player's information and the settings: sound switches, payment method, the player group,
// and the testers' unlock on developer devices.
#pragma once

#include <string>
#include <vector>

#include "screens/meta/MetaDialog.h"

class ShowInfoLayer : public MetaDialog {
public:
    static const LayoutUse& layoutUse();
    static ShowInfoLayer* create() { return eng::createNode<ShowInfoLayer>(); }
    static void open();
    bool init() override;

    void CloseFunc() { close(); }
    void AddQunFunc();
    void MusicOnFunc();
    void MusicOffFunc();
    void EffectOnFunc();
    void EffectOffFunc();
    // Stores the payment method of the button's tag and shows it chosen.
    void setDefaultPay(int tag);
    void SpecialFunc();

    // The developer devices (from the build's settings; tests replace them).
    static std::vector<std::string> developerIds_;

private:
    void showPlayer();
    void showSwitch(const char* on, const char* off, bool enabled);
    void showPay(int method);
};
