#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "comm/TEventHandle.h"

class TEvent;
namespace cocos2d {
class Node;
class Sprite;
}
namespace fightNS {
class CommonRewardTipMediator;
}

// The run's purse check: the purse a screen shows before and after a reward, purchase or claim,
// against what the step's screen says the purse moves by.
namespace pursecheck {

// Frames a step waits, once its screen shows, for the purse to move as said: the answer that
// moves it comes with or soon after the one that shows the screen. A step's own wait may be far
// longer.
constexpr int kWaitFrames = 180;

// What a screen shows of the player's holdings, by figure: "gold", "diamonds" and a step's own
// ("stamina", "contribution", "arena coins", "dragon soul", a bag count). Also what a screen says
// they move by.
class Purse {
public:
    Purse() = default;
    Purse(int64_t gold, int64_t diamonds) { set("gold", gold).set("diamonds", diamonds); }

    Purse& set(const std::string& figure, int64_t amount) {
        m_figures[figure] = amount;
        return *this;
    }
    Purse& add(const std::string& figure, int64_t amount) {
        m_figures[figure] += amount;
        return *this;
    }
    std::optional<int64_t> figure(const std::string& name) const;
    const std::map<std::string, int64_t>& figures() const { return m_figures; }
    // Figure by figure; one only either side counts from 0.
    Purse operator+(const Purse& change) const;
    bool operator==(const Purse& o) const { return m_figures == o.m_figures; }

private:
    std::map<std::string, int64_t> m_figures;
};

// Reads the figures the screens show now; none while they show none.
using Reader = std::function<std::optional<Purse>()>;
// Reads one figure a screen shows; none while it shows none.
using FigureReader = std::function<std::optional<int64_t>()>;

// The purse the topmost shown screen with purse labels shows: its "goldNum" and "diamondNum";
// none while no shown screen has both or they do not read as amounts.
std::optional<Purse> shown();
// What `base` reads with the figure `name` that `read` reads; none while either reads none.
Reader with(Reader base, std::string name, FigureReader read);
// The one figure `name` that `read` reads, without gold and diamonds.
Reader only(std::string name, FigureReader read);
// The stamina regeneration has brought while it lives: the points the server counted in on its
// own clock (a 48 that carries the refresh time 57 beside a stamina above the server's last) and
// those the client's own ticker has counted past the server's figure. The run's game clock runs
// ahead of the server's, so either may count a point inside a step; the run's stamina is read net
// of them, as regeneration is no step's doing. The run keeps one while it plays.
class RegenerationLedger {
public:
    RegenerationLedger();
    ~RegenerationLedger();
    RegenerationLedger(const RegenerationLedger&) = delete;
    RegenerationLedger& operator=(const RegenerationLedger&) = delete;

    // The points regeneration has brought to the shown stamina since the ledger began.
    int64_t points();
    // The live ledger, none while no run keeps one.
    static RegenerationLedger* live();

    void onAttrs(TEvent* event);

private:
    int64_t m_told = 0;
    // The stamina the server last told; none before the first answer or reading.
    std::optional<int64_t> m_serverStamina;
    TEventHandle<RegenerationLedger> m_handle{this, &RegenerationLedger::onAttrs};
};

// The stamina the city's panel shows ("64/230": 64), net of what regeneration brought while a
// ledger lives; none while it is not shown.
std::optional<int64_t> cityStamina();
// The city's gold and diamonds with its stamina.
std::optional<Purse> shownWithStamina();
// What the screen says a figure moves by: `amount` off for a price, on for a gain.
Purse price(const std::string& figure, int64_t amount);
Purse gain(const std::string& figure, int64_t amount);
// The amount a label shows: its digits, group commas left out, negative after a '-' ("+150",
// "1,234", "x60", "-900"); none without digits.
std::optional<int64_t> amountOf(const std::string& text);
// The amount the label `node` shows, 0 when it is no label or shows none.
int64_t amountShown(cocos2d::Node* node);
// The amount the label `node` shows; none when it is no shown label or shows none.
std::optional<int64_t> amountIn(cocos2d::Node* node);
// The gold and diamonds the reward popup lists (its shown rows; "x3w" counts ten thousands);
// nothing without a popup.
Purse rewardTipSays(const fightNS::CommonRewardTipMediator* popup);
// The text of the notice bar while it shows; empty else.
std::string noticeText();
// What a row of items says: gold for the gold item, diamonds for the diamond item, else nothing.
Purse itemSays(int itemId, int64_t count);
// What an item cell says by its picture: gold for the gold item's, diamonds for the diamond item's.
Purse iconSays(cocos2d::Sprite* icon, int64_t count);
// Where the purse shown after a step is not the purse shown before it moved by what its screens
// said: "gold 1,000 to 1,200 where the screens said +300"; none when every figure said or shown
// before agrees (figures the screen shows besides are not the step's). A figure said or shown
// before and no longer shown disagrees.
std::optional<std::string> disagreement(const Purse& before, const Purse& said, const std::optional<Purse>& now);
// A step whose purse did not move by what its screen said: said at once, and kept so that the
// run, which plays on to check the later steps too, fails at its end naming every one.
void mismatch(const std::string& what);
const std::vector<std::string>& mismatches();
// Forgets every mismatch kept: a city run starts with none.
void forgetMismatches();
// "gold 1,000 diamonds 120" and "gold +300 diamonds +0".
std::string said(const Purse& purse, bool signedAmounts);
// Checks the purse `now` against `before` moved by `said` for the step `who`: a line saying it
// agrees, or a mismatch naming the step, `what` was checked and both figures. True when it agrees.
bool judge(const std::string& who, const std::string& what, const Purse& before, const Purse& said,
           const std::optional<Purse>& now);

}  // namespace pursecheck
