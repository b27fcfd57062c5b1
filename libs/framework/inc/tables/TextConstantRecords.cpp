/*
 * Picks and formats rows of the text and interface tables: rename prices, attribute values, notice
 * labels and whether a function is open. The functions keep no state between calls and work from
 * their arguments, which for isUiOpen include a quest callback.
 */
#include "inc/tables/TextConstantRecords.h"

#include <cstdio>

#include "inc/ResMapTempete.h"
#include "inc/tables/TableRecord.h"

namespace fightNS {

const tagRenameSet* renameRowFor(const ResMapTempete<tagRenameSet>& table, int level) {
    const tagRenameSet* found = nullptr;
    forEachRecord(table, [&](const tagRenameSet& row) {
        // The walk has no early stop, because a later matching row must overwrite `found`.
        if (row.minLevel <= level && level <= row.maxLevel) found = &row;
        return true;
    });
    return found;
}

std::string tipAttributeValueText(const tagTipAttribute& row, int value) {
    char buf[160];
    if (recordTextEmpty(row.suffix)) {
        std::snprintf(buf, sizeof buf, "%d", value);
    } else {
        // Whole-number division drops the remainder: 1250 with suffix "%" gives "12%", where
        // tipAttributePercentText would show 12.50.
        std::snprintf(buf, sizeof buf, "%d%s", value / 100, recordText(row.suffix).c_str());
    }
    return buf;
}

std::string tipAttributePercentText(const tagTipAttribute& row, double value) {
    char buf[280];
    std::snprintf(buf, sizeof buf, "%s%.2f%s", recordText(row.prefix).c_str(), value / 100, recordText(row.suffix).c_str());
    return buf;
}

std::vector<NoticePiece> noticePieces(const tagNoticeText& row, const std::vector<std::string>& parameters) {
    std::vector<NoticePiece> pieces;
    const std::string text = recordText(row.text);
    const int colours = usedCount(row.colorCount, 8);
    size_t from = 0;
    for (size_t i = 0;; ++i) {
        const size_t mark = text.find("%s", from);
        const std::string piece = text.substr(from, mark == std::string::npos ? std::string::npos : mark - from);
        if (!piece.empty()) pieces.push_back(NoticePiece{piece, false, 0});
        if (mark == std::string::npos) break;
        // `i` counts marks, not labels, so a skipped parameter still uses up its mark and its
        // colour.
        if (i < parameters.size() && !parameters[i].empty()) {
            pieces.push_back(NoticePiece{parameters[i], true, static_cast<int>(i) < colours ? row.colorIds[i] : 0});
        }
        from = mark + 2;
    }
    return pieces;
}

bool isUiOpen(const tagUISet* row, const UiOpenFacts& facts) {
    if (row == nullptr) return false;
    // As unsigned, an openLevel of -1 becomes 4294967295, which keeps ordinary levels out.
    if (static_cast<uint32_t>(facts.roleLevel) < static_cast<uint32_t>(row->openLevel)) return false;
    // An unset callback counts as quest not accepted; calling an empty std::function would throw.
    if (row->openQuest != 0 && !(facts.mainQuestAccepted && facts.mainQuestAccepted(row->openQuest))) return false;
    const bool vipHolds = static_cast<uint32_t>(facts.vipLevel) >= static_cast<uint32_t>(row->openVip);
    const bool daysHold = facts.daysSinceCreated >= row->openDays;
    if (!vipHolds && !daysHold) return false;
    return row->id != kFriendsUiId || facts.friendsServiceOn;
}

}  // namespace fightNS
