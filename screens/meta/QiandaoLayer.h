// The daily sign-in: thirty days a window, the n-th sign-in of the window pays day n's reward.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "screens/meta/MetaDialog.h"

class QiandaoLayer : public MetaDialog {
public:
    static constexpr int kDays = 30;
    // What one day pays; props as (preference key, flight icon kind) in the granting order.
    struct Reward {
        int coins = 0, silver = 0;
        std::vector<std::pair<int, int>> props;
    };
    // The window as the dialog reads and shows it; reset together when the window is over.
    struct Window {
        int count = 0;
        int64_t last = 0, first = 0;
        int remaining = kDays;
    };

    static const LayoutUse& layoutUse();
    static QiandaoLayer* create() { return eng::createNode<QiandaoLayer>(); }
    // Opens the dialog in a new container, scaled in from 0.8 in 0.5 s.
    static QiandaoLayer* open(eng::Node* parent);
    static Reward rewardOf(int day);
    // The game clock while the server time is known, else -1 (nothing can be claimed then).
    static int64_t signInNow();
    // Today's day number by that clock; 0 while the server time is unknown.
    static int64_t today();
    // Whether today's sign-in is still open (the map's sign-in button follows it).
    static bool signInDue();

    bool init() override;
    void initQiandao();
    bool checkNetwork();
    void doQiandao(int day);
    void getJiangli(int day);
    void ShowNextQiandaoTishi();
    void QiandaoFunc();
    void ShowTishiFunc(int index);
    void CloseFunc() { close(); }
    void onExit() override;

    const Window& window() const { return window_; }
    int daysUntil(int index) const { return daysUntil_[size_t(index)]; }
    // Runs once the dialog has closed (the map moves its button away).
    void setOnClose(std::function<void()> onClose) { onClose_ = std::move(onClose); }

private:
    void showTip(int index);
    void hideTips();
    eng::ui::Widget* dayWidget(const char* format, int day);

    Window window_;
    std::array<int, kDays> daysUntil_{};
    std::function<void()> onClose_;
    eng::Vec2 tipOffset_;  // where the common tip stands from its day's button
};
