// The rows waiting to be sent (flag 0), read from the open database, and a walk over them.
#pragma once

#include <map>
#include <string>
#include <vector>

using TextRow = std::map<std::string, std::string>;

// One pending list and how far the uploads have walked it.
struct OutboxList {
    std::vector<TextRow> rows;
    size_t pos = 0;

    bool atEnd() const { return pos >= rows.size(); }
    void reset(std::vector<TextRow> fresh) {
        rows = std::move(fresh);
        pos = 0;
    }
};

namespace outbox {
// In id order: best results (id, level f1, sealed f2 and f3), level-result logs (id, f1, f2,
// f3), purchase logs (id, f1, f2), mail (id, f1 to f11).
std::vector<TextRow> readBestResults();
std::vector<TextRow> readBattles();
std::vector<TextRow> readBuyprops();
std::vector<TextRow> readMails();
// Due special requests (id, f1), longest type name first.
std::vector<TextRow> readSpecials();
}  // namespace outbox
