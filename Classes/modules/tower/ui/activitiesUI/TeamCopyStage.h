#pragma once
#include <cstdint>
#include <string>

struct tagMapSet;
struct tagMultiRaidSet;
struct tagUnLockCond;

namespace fightNS {

// What the team-copy screens read of a copy's rows.
// The copy's table row and its stage's row; null when either is missing.
const tagMultiRaidSet* teamCopyRow(int teamCopyId);
const tagMapSet* teamCopyStage(int teamCopyId);
// The stage's first level condition (kind 1); null when it has none.
const tagUnLockCond* stageLevelCondition(const tagMapSet& stage);
// The stage's name and the icon id its picture field names.
std::string stageName(const tagMapSet& stage);
uint64_t stageIconId(const tagMapSet& stage);

// A try's purchase at the player's VIP level after `bought` tries bought today: the dialog's
// two lines (tries still to buy, the next price; 0 without a price row) and what confirming does.
struct TeamCopyPurchase {
    enum class Step { Buy, Recharge, VipTip };
    std::string leftLine;
    std::string priceLine;
    // Without the VIP row, at the limit or without a price for the next try, nothing can be
    // bought at this level; diamonds short of the price lead to the recharge.
    Step step = Step::VipTip;
};
TeamCopyPurchase teamCopyPurchase(int bought);

}  // namespace fightNS
