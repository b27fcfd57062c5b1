#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "PlayerWorld.h"

// The mall as the local game server keeps it: one list of goods per flag (1 gold goods, 2
// diamond goods, 4 VIP goods, 5 points goods, 6 exchange goods, 7 the mystery shop). A list asked
// for (204 -> 205) or refreshed (206 -> 207, one more refresh counted) answers the flag's goods
// with `refreshCount` and `prevTime`; a purchase (208 -> 209) on result 0 takes one of the good
// off its count, counts it bought and charges its price through the server's one purse, then
// answers the flag's list. The server keeps no goods table: each good carries its own price. A
// result a test sets refuses the request and changes nothing.
// The diamonds-to-gold exchange: today's count (249 -> 250) and an exchange of `count` (251 ->
// 252) which on result 0 adds to the day's count, answers one entry per exchange (the test's
// `exchanges` in turn, else the sample's exchange of that number in the day for the player's
// level, as the screen offers it), charges their diamonds and gives their gold through the
// purse. Safe on any thread.
struct ShopWorld {
    struct Good {
        uint32_t id = 0, count = 0, boughtCount = 0;
        uint32_t gold = 0, diamonds = 0;  // what one purchase charges
    };
    std::map<uint32_t, std::vector<Good>> lists = defaultLists();
    uint32_t listResult = 0, refreshResult = 0, buyResult = 0;
    uint32_t refreshCount = 0, prevTime = 0;
    std::vector<std::pair<uint32_t, uint32_t>> charges;  // (attribute, amount) not yet taken
    std::vector<std::pair<uint32_t, uint32_t>> gains;    // (attribute, amount) not yet given

    struct Exchange {
        uint32_t multiple = 1, diamonds = 0, gold = 0;
    };
    uint32_t goldCountResult = 0, goldExchangeResult = 0, goldExchanges = 0;
    std::vector<Exchange> exchanges;  // taken from the front, one per exchange
    // Hunting draws (259 -> 260, 261 -> 262) and dragon soul (585 -> 586, 587 -> 588) are kept
    // as the gold exchange is: a day's count, the test's entries in turn, else `plain`;
    // the diamonds charged and the soul given go through the purse (`gold` of an entry is
    // the draws or the soul it gave).
    struct Counted {
        uint32_t countResult = 0, exchangeResult = 0, made = 0;
        std::vector<Exchange> exchanges;
        Exchange plain;
    };
    Counted hunts{0, 0, 0, {}, {1, 10, 14}};
    Counted souls{0, 0, 0, {}, {1, 20, 50}};
    // A stamina purchase (196 with item 1) the holdings accepted charges `staminaPrice`
    // diamonds, gives its count of stamina and counts one more purchase of the day.
    uint32_t staminaPrice = 50;

    // What ./run sees: six gold goods of the sample's gold tab, each charged its sale price (the
    // first 90 gold), the third sold out.
    static std::map<uint32_t, std::vector<Good>> defaultLists();
};

class ShopAnswers : public AreaAnswers<ShopWorld> {
public:
    // `level`: the player's, which prices the gold exchange.
    std::vector<Frame> answer(uint16_t requestId, const std::string& body, uint32_t level);
    // The purse charges of the purchases answered since the last call.
    std::vector<std::pair<uint32_t, uint32_t>> takeCharges();
    // What those purchases give to the purse.
    std::vector<std::pair<uint32_t, uint32_t>> takeGains();
    // A purchase (196) the holdings accepted: the stamina one is charged and given here.
    void purchased(const std::string& body);

private:
    std::vector<Frame> goldAnswer(uint16_t requestId, const std::string& body, uint32_t level);
    std::vector<Frame> countedAnswer(uint16_t requestId, const std::string& body);
};
