#include "FightRecordEntries.h"

#include <google/protobuf/message_lite.h>

#include "BattleSyncRules.h"

FightAction makeFightAction(const google::protobuf::MessageLite& recorded) {
    FightAction entry;
    entry.set_datatype(recorded.GetTypeName());
    // Partial: the record keeps what the event had even if a field was left unset.
    recorded.SerializePartialToString(entry.mutable_datacontent());
    return entry;
}

std::optional<int> henchmanBuffRow(int buffBase, int qualityLevel) {
    if (buffBase == 0 || qualityLevel <= 2) return std::nullopt;
    return buffBase + qualityLevel - 3;
}

SyncAddBufRequest makeAddBufRecord(uint64_t caller, int kind, float durationSeconds, float value) {
    SyncAddBufRequest record;
    record.set_attackerentityid(caller);
    record.set_bufid(kind);
    record.set_lasttime(cutTowardZero(durationSeconds));
    record.set_bufvalue(cutTowardZero(value));
    return record;
}
