// Merge dialog.
#include "screens/meta/MergeDataHintLayer.h"

#include "screens/meta/StartLayer.h"

// Puts one yes-or-no question and hands the answer over through StartLayer::loginRes: 3 to go on,
// -3 to cancel, with the back key counting as a cancel.
bool MergeDataHintLayer::show = false;

namespace {
constexpr int kMergeConfirmed = 3, kMergeCancelled = -3;
}  // namespace

const LayoutUse& MergeDataHintLayer::layoutUse() {
    static const LayoutUse use{"publish/merge_data_hint.json", {"Button_8", "Button_9"}};
    return use;
}

void MergeDataHintLayer::open() {
    if (auto* dialog = create()) {
        // Raised only when create() returned a dialog, so a failed creation does not leave the
        // flag standing with nothing open to clear it.
        show = true;
        dialog->openInContainer(0.8f, 1.0f, 0.5f, false);
    }
}

bool MergeDataHintLayer::init() {
    if (!initWithLayout(layoutUse())) return false;
    wire("Button_9", [this] { ContinueFunc(); });
    wire("Button_8", [this] { CancelFunc(); });
    return true;
}

void MergeDataHintLayer::ContinueFunc() {
    show = false;
    StartLayer::loginRes = kMergeConfirmed;
    close();
}

void MergeDataHintLayer::CancelFunc() {
    show = false;
    StartLayer::loginRes = kMergeCancelled;
    close();
}

bool MergeDataHintLayer::backClick() {
    CancelFunc();
    return true;
}
