// The daily share reward.
#include "screens/meta/GetCoinT.h"

#include "store/TUserDefault.h"

bool GetCoinT::shareShow(TUserDefault* store) {
    return store && store->shareShow();
}
