// Work items with their statement built from the table.
#include "store/WorkItem.h"

WorkItem WorkItem::make(DbTable table, WorkKind kind, const std::string& tail, DbValues values) {
    const char* verb = kind == WorkKind::Insert   ? "insert into "
                       : kind == WorkKind::Delete ? "delete from "
                                                  : "update ";
    return {table, kind, verb + std::string(tableName(table)) + tail, std::move(values)};
}
