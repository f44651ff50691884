// The share-for-coins dialog: the player's share link, the coins it has earned (the server's
// "getshare" answer), the daily bottle when new coins came, and the share itself.
#pragma once

#include <string>

#include "screens/meta/MetaDialog.h"

class ShareCoinLayer : public MetaDialog {
public:
    static constexpr int kFromMap = 1003;

    static const LayoutUse& layoutUse();
    static ShareCoinLayer* create() { return eng::createNode<ShareCoinLayer>(); }
    // Opens the dialog for a share of `occasion` in a new container on `parent`.
    static ShareCoinLayer* open(eng::Node* parent, int occasion = kFromMap);
    // Standard Base64 with "=" padding of `length` bytes at `data`.
    static std::string Base64EncodeToChar(const char* data, int length);

    bool init() override;
    void setFrom(int occasion) { from_ = occasion; }
    void checkRet(float);
    void runPower();
    void shareFunc();
    bool polling() const { return polling_; }

private:
    int from_ = kFromMap;
    bool polling_ = false;
};
