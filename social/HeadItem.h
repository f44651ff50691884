// One of the map's 302 head slots (index = level): the stack standing on that level, if any.
#pragma once

#include <vector>

#include "social/HeadList.h"

class HeadItem {
public:
    // Whether the stack already shows exactly these friends (then the map keeps it).
    bool sameHeadList(const std::vector<int32_t>& userIds) const;
    void setVisibleT(bool visible);
    void set(HeadList* stack);
    void clear();
    HeadList* stack() const { return stack_.get(); }

private:
    eng::RefPtr<HeadList> stack_;
};
