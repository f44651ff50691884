// The daily share reward as the screens ask for it.
#pragma once

class TUserDefault;

class GetCoinT {
public:
    // True while today's share reward is still to be had (key 24); a stamp older than a day is
    // cleared on the way, as the preference store's own rule does.
    static bool shareShow(TUserDefault* store);
};
