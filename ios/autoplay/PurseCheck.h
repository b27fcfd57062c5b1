#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cocos2d {
class Node;
}
namespace fightNS {
class CommonRewardTipMediator;
}

// The run's purse check: the purse a screen shows before and after a reward, purchase or claim,
// against what the step's screen says the purse moves by.
namespace pursecheck {

struct Purse {
    int64_t gold = 0, diamonds = 0;
    bool operator==(const Purse& o) const { return gold == o.gold && diamonds == o.diamonds; }
    Purse operator+(const Purse& o) const { return {gold + o.gold, diamonds + o.diamonds}; }
};

// The purse the topmost shown screen with purse labels shows: its "goldNum" and "diamondNum";
// none while no shown screen has both or they do not read as amounts.
std::optional<Purse> shown();
// The amount a label shows: its digits, group commas left out, negative after a '-' ("+150",
// "1,234", "x60", "-900"); none without digits.
std::optional<int64_t> amountOf(const std::string& text);
// The amount the label `node` shows, 0 when it is no label or shows none.
int64_t amountShown(cocos2d::Node* node);
// The gold and diamonds the reward popup lists (its shown rows; "x3w" counts ten thousands);
// nothing without a popup.
Purse rewardTipSays(const fightNS::CommonRewardTipMediator* popup);
// A step whose purse did not move by what its screen said: said at once, and kept so that the
// run, which plays on to check the later steps too, fails at its end naming every one.
void mismatch(const std::string& what);
const std::vector<std::string>& mismatches();
// "gold 1,000 diamonds 120" and "gold +300 diamonds +0".
std::string said(const Purse& purse, bool signedAmounts);

}  // namespace pursecheck
