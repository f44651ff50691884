// The ranking panel's head pictures: one step a second over the shown entries, in list order.
#include <algorithm>

#include "engine/ui/ImageView.h"
#include "social/RankLayer.h"

namespace {
// Drives the head pictures from the timer `SetPara` starts. Each step asks `headOrder` which entry
// belongs to which image in the current view, prepares the heads not yet set, and hands them all
// to `stepInOrder`. Progress is kept by slot in `heads_`, so a change of view or list has to go
// through `clearHeads`, or a slot would go on with another entry's picture.
constexpr int kSmallPlaces = 4;
}  // namespace

void RankLayer::clearHeads() {
    heads_ = {};
}

std::vector<RankLayer::HeadSlot> RankLayer::headOrder() {
    std::vector<HeadSlot> order;
    int n = int(list_.size());
    if (state_.viewMode == kSmall) {
        for (int i = 0; i < std::min(n, kSmallPlaces); ++i) {
            order.push_back({i, find<eng::ui::ImageView>("Image_no" + std::to_string(i + 1))});
        }
        // The fourth place shows the player when the player stands lower.
        if (state_.ownIndex >= kSmallPlaces && state_.ownIndex < n && order.size() == kSmallPlaces)
            order.back().entry = state_.ownIndex;
    } else if (state_.viewMode == kBig) {
        for (int i = 0; i < n; ++i) {
            // Uses the same shift as `InitBigRank`: with 10 entries, entry 0 fills row 20. The
            // target is null while the row does not exist.
            order.push_back({i, dynamic_cast<eng::ui::ImageView*>(
                                    rowWidget(state_.firstBigRow + i, "Image_tx"))});
        }
    }
    return order;
}

void RankLayer::loadImg(float) {
    if (state_.viewMode == kInactive) return;
    std::vector<HeadSlot> order = headOrder();
    std::vector<HeadPicture*> heads;
    for (size_t slot = 0; slot < order.size(); ++slot) {
        Head& head = heads_[slot];
        // `setFriend` runs once per slot. A slot whose image is missing is tried again at the next
        // step.
        if (!head.set && order[slot].target) {
            const Entry& e = list_[order[slot].entry];
            auto id = e.find("userid");
            auto url = e.find("headimgurl");
            head.picture.setFriend(userNumber(id == e.end() ? "" : id->second),
                                   url == e.end() ? "" : url->second,
                                   HeadPicture::showOn(order[slot].target));
            head.set = true;
        }
        // A head that is not set goes in as null, so that positions still match the slots.
        heads.push_back(head.set ? &head.picture : nullptr);
    }
    // At most one download starts a second.
    HeadPicture::stepInOrder(heads, [](HeadPicture* h) { return h; });
}
