#pragma once
#include <cstdint>
#include <optional>

#include "FightAction.pb.h"
#include "SyncAddBufRequest.pb.h"

namespace google {
namespace protobuf {
class MessageLite;
}
}  // namespace google

// Entries of the fight-check record: a recorded message travels as its type name and its
// complete serialised body (binary, zero bytes included).
// A body longer than kFightActionBodyBytes is stored empty.
constexpr size_t kFightActionBodyBytes = 512;
FightAction makeFightAction(const google::protobuf::MessageLite& recorded);

// A henchman of quality level above 2 whose row names a buff base gives its caller the buff of
// row buffBase + qualityLevel - 3; otherwise there is no buff. A base of 0 names none.
std::optional<int> henchmanBuffRow(int buffBase, int qualityLevel);

// The recorded form of a henchman's buff: whole seconds of the duration, whole part of the value.
SyncAddBufRequest makeAddBufRecord(uint64_t caller, int kind, float durationSeconds, float value);

// What a henchman's buff kind (1 to 20) does to its caller: the buff manager's operation and
// what its value is multiplied by. Kinds 3, 14 and 18 have no duration; any other kind gives
// no buff (its entry is still recorded).
enum class HenchmanBuffOp {
    None, Invincibility, SuperArmour, HpRecover, HpAdd, AttackAdd, DefenceAdd, CritMul, Crit,
    DamageAdd, DamageSub, ClearEnemyBuf, DelEnemyAttack, DelEnemyDefence, DelEnemyHit, ClearCd,
    ModelSize, DelEnemyModelSize
};
enum class BuffScale { None, Value, ValueTimesCurrentHp, ValueTimesAttack, ValueTimesDefence };
struct HenchmanBuff {
    HenchmanBuffOp op = HenchmanBuffOp::None;
    BuffScale scale = BuffScale::None;
    bool timed = false;  // lasts the row's seconds x 1000 ms
};
HenchmanBuff henchmanBuffOf(int kind);
