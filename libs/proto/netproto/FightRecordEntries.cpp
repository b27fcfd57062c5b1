/*
 * Builds the entries of a fight-check record and interprets henchman buffs. makeFightAction()
 * wraps any message, including the one makeAddBufRecord() produces. henchmanBuffRow() picks the
 * table row, and henchmanBuffOf() translates a buff kind into an operation, a scale and whether it
 * is timed.
 */
#include "FightRecordEntries.h"

#include <google/protobuf/message_lite.h>

#include "BattleSyncRules.h"

FightAction makeFightAction(const google::protobuf::MessageLite& recorded) {
    FightAction entry;
    // The type name is set even when the body is left empty, so an oversized event still shows up
    // by kind.
    entry.set_datatype(recorded.GetTypeName());
    // Bodies pass one scratch buffer of kFightActionBodyBytes; one that does not fit is kept
    // empty. Partial: the record keeps what the event had even if a field was left unset.
    if (recorded.ByteSizeLong() <= kFightActionBodyBytes) recorded.SerializePartialToString(entry.mutable_datacontent());
    return entry;
}

std::optional<int> henchmanBuffRow(int buffBase, int qualityLevel) {
    if (buffBase == 0 || qualityLevel <= 2) return std::nullopt;
    // Quality 3 is the first with a buff and lands on the base row itself: base 100 gives 100 at
    // quality 3 and 102 at quality 5.
    return buffBase + qualityLevel - 3;
}

SyncAddBufRequest makeAddBufRecord(uint64_t caller, int kind, float durationSeconds, float value) {
    SyncAddBufRequest record;
    record.set_attackerentityid(caller);
    record.set_bufid(kind);
    // Fractions are dropped, not rounded: 2.9 seconds is recorded as 2.
    record.set_lasttime(cutTowardZero(durationSeconds));
    record.set_bufvalue(cutTowardZero(value));
    return record;
}

HenchmanBuff henchmanBuffOf(int kind) {
    using O = HenchmanBuffOp;
    using S = BuffScale;
    // Indexed directly by kind. The empty entry 0 keeps kind 1 at index 1, so inserting or
    // reordering entries would change the meaning of every kind behind them.
    static const HenchmanBuff kKinds[21] = {
        {},
        {O::Invincibility, S::None, true},        {O::SuperArmour, S::Value, true},
        {O::HpRecover, S::Value, false},          {O::HpAdd, S::ValueTimesCurrentHp, true},
        {O::AttackAdd, S::ValueTimesAttack, true}, {O::DefenceAdd, S::ValueTimesDefence, true},
        {O::CritMul, S::Value, true},             {O::Crit, S::Value, true},
        {O::HpAdd, S::Value, true},               {O::AttackAdd, S::Value, true},
        {O::DefenceAdd, S::Value, true},          {O::DamageAdd, S::Value, true},
        {O::DamageSub, S::Value, true},           {O::ClearEnemyBuf, S::None, false},
        {O::DelEnemyAttack, S::Value, true},      {O::DelEnemyDefence, S::Value, true},
        {O::DelEnemyHit, S::Value, true},         {O::ClearCd, S::None, false},
        {O::ModelSize, S::Value, true},           {O::DelEnemyModelSize, S::Value, true},
    };
    // The range test runs before the lookup, so 0, negative kinds and 21 upward yield an entry
    // whose operation is None.
    return kind >= 1 && kind <= 20 ? kKinds[kind] : HenchmanBuff{};
}
