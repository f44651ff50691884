// The continue offer of a lost attempt: one add-moves or add-time prop, used from the props held
// or bought on the spot with coins or money; giving up opens the loss dialog.
#pragma once

#include <string>
#include <vector>

#include "screens/level/LevelDialog.h"

class GameUseOutLayer : public LevelDialog {
public:
    static constexpr const char* kLayoutFile = "publish/game_useout_ui.json";
    static constexpr int kAddstepProduct = 207, kAddtimeProduct = 208;
    static constexpr int kPrice = 40, kDiscountPrice = 28;
    static constexpr int kCountdownStart = 11;

    // The open offer, null while none is (the payment-method chooser hides it).
    static GameUseOutLayer* m_pInstance;

    static const std::vector<std::string>& widgetNames();
    static GameUseOutLayer* create();
    bool init() override;
    void onExit() override;

    void InitWithParam(int moves, int time, int score, bool monsterEscaped, bool snakeBited);
    void updateState(float dt);
    void showAddType(bool forMoves, bool canAfford);
    void showDaojishi();
    void BuyFunc();
    void UseDaojiFunc();
    void GotoStoreFunc();
    void BackFunc();
    void PopGameLoser();
    bool backClick() override;

    int getProduct() const { return product_; }
    int getPrice() const { return price_; }
    int getCountdown() const { return countdown_; }

private:
    void stopCountdown();
    void continueWith();

    int product_ = 0, price_ = kPrice, score_ = 0;
    bool escaped_ = false, snakeBited_ = false;
    int previousCount_[2] = {-1, -1};  // add-moves, add-time props at the last refresh
    int countdown_ = kCountdownStart;
    bool countdownVisible_ = false;
    bool done_ = false;
};
