// The layouts of the start screen, its dialogs and the map's pages.
#include "screens/meta/LayoutUse.h"

#include "screens/meta/AccountLoginSuccLayer.h"
#include "screens/meta/AccountSelectLayer.h"
#include "screens/meta/AskForPowerLayer.h"
#include "screens/meta/BagListLayer.h"
#include "screens/meta/BuyCoinLayer.h"
#include "screens/meta/ExitGameLayer.h"
#include "screens/meta/ForceExitGameLayer.h"
#include "screens/meta/GetNewGiftLayer.h"
#include "screens/meta/GetRewardLayer.h"
#include "screens/meta/HaopingLayer.h"
#include "screens/meta/InviteCodeLayer.h"
#include "screens/meta/LevelLayer1.h"
#include "screens/meta/MergeDataHintLayer.h"
#include "screens/meta/PayOrShareSelectLayer.h"
#include "screens/meta/PaySelectLayer.h"
#include "screens/meta/PowerLayer.h"
#include "screens/meta/QiandaoLayer.h"
#include "screens/meta/RedeemCodeLayer.h"
#include "screens/meta/ServerErrorLayer.h"
#include "screens/meta/ShareCoinLayer.h"
#include "screens/meta/ShowInfoLayer.h"
#include "screens/meta/SliverIntorduceLayer.h"
#include "screens/meta/StarLayer.h"
#include "screens/meta/StartLayer.h"
#include "screens/meta/StoreLayer.h"
#include "screens/meta/UpdateLayer.h"
#include "screens/meta/qiandao_run_layer.h"

// Gathers into one list the layout file and widget names that the screens, dialogs and pages named
// here declare, so that a caller can go through them without opening any. Each entry comes from a
// static function of its class. In ExitGameLayer, for one, init loads its layout from that same
// function, so the list and the dialog cannot disagree about a name. Nothing registers itself: a
// new dialog appears only when its header and its entry are added here. LevelLayer1 and StarLayer
// give two entries each, because each declares two layouts.
const std::vector<LayoutUse>& metaLayoutUses() {
    // Built on the first call instead of at program start, so it does not depend on the order in
    // which statics of other source files are constructed; the language also makes this first
    // construction safe between threads. The braces copy each LayoutUse into the vector, so the
    // list holds its own copies and not references to the classes' objects.
    static const std::vector<LayoutUse> uses = {StartLayer::layoutUse(),
                                                AccountSelectLayer::layoutUse(),
                                                MergeDataHintLayer::layoutUse(),
                                                ServerErrorLayer::layoutUse(),
                                                AccountLoginSuccLayer::layoutUse(),
                                                LevelLayer1::lowerPageUse(),
                                                LevelLayer1::upperPageUse(),
                                                StoreLayer::layoutUse(),
                                                PaySelectLayer::layoutUse(),
                                                PayOrShareSelectLayer::layoutUse(),
                                                BuyCoinLayer::layoutUse(),
                                                ShowInfoLayer::layoutUse(),
                                                ExitGameLayer::layoutUse(),
                                                ForceExitGameLayer::layoutUse(),
                                                UpdateLayer::layoutUse(),
                                                HaopingLayer::layoutUse(),
                                                QiandaoLayer::layoutUse(),
                                                qiandao_run_layer::layoutUse(),
                                                PowerLayer::layoutUse(),
                                                AskForPowerLayer::layoutUse(),
                                                GetRewardLayer::layoutUse(),
                                                BagListLayer::layoutUse(),
                                                SliverIntorduceLayer::layoutUse(),
                                                RedeemCodeLayer::layoutUse(),
                                                InviteCodeLayer::layoutUse(),
                                                ShareCoinLayer::layoutUse(),
                                                GetNewGiftLayer::layoutUse(),
                                                StarLayer::layoutUse(),
                                                StarLayer::rowUse()};
    // The list lives until the program's statics are destroyed, so a caller may keep the reference
    // without copying.
    return uses;
}
