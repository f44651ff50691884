// Reading the pending outbox rows.
#include "store/OutboxLists.h"

#include <algorithm>

#include "store/DBUtil.h"
#include "store/DbTable.h"

namespace {
std::vector<TextRow> pending(const char* columns, DbTable table) {
    return DBUtil::searchData(std::string("select ") + columns + " from " + tableName(table) +
                              " where flag=0 order by id");
}
}  // namespace

namespace outbox {
std::vector<TextRow> readBestResults() {
    return pending("id,f1,f2,f3", DbTable::t4);
}

std::vector<TextRow> readBattles() {
    return pending("id,f1,f2,f3", DbTable::t13);
}

std::vector<TextRow> readBuyprops() {
    return pending("id,f1,f2", DbTable::t14);
}

std::vector<TextRow> readMails() {
    return pending("id,f1,f2,f3,f4,f5,f6,f7,f8,f9,f10,f11", DbTable::t12);
}

std::vector<TextRow> readSpecials() {
    auto rows = pending("id,f1", DbTable::t7);
    // The friend list with its mail comes before the plain friend list, mail and props.
    std::stable_sort(rows.begin(), rows.end(), [](const TextRow& a, const TextRow& b) {
        return a.at("f1").size() > b.at("f1").size();
    });
    return rows;
}
}  // namespace outbox
