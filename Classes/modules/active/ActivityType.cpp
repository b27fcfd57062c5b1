/*
 * Maps the type words of the activity document to ActivityType values through a table built once,
 * on the first lookup. The match is exact and case-sensitive, and an unknown word gives
 * ACTIVITY_NONE.
 */
#include "modules/active/ActivityType.h"

#include <map>

namespace fightNS {
namespace {

// The first family's texts from 1 on; the second family is "DTD_" and the same text.
const char* const kFirstFamily[] = {
    "Recharge", "Text", "Image", "Mammon", "DailyReward", "McStarUp", "SingleRD", "EveryDayReward", "Vip", "Yueka",
    "shengxing", "goumaitili", "leijisuipian", "goumaimingyunbi", "goumaijinbi", "quanminaizhuanzhuan",
    "longzhenghudou", "zhongyiwushuang", "shanyaozhiyi", "baqiwenshen", "shengjidaren", "leitaizhiba",
    "zuiqiangbazhu", "junhuokuangren", "shishangdaren", "baoshidaheng", "wujintiaozhan", "yumantianxia",
    "qunlongzhishou"};

std::map<std::string, ActivityType> makeTable() {
    std::map<std::string, ActivityType> table;
    // Counts separately from i because the second family skips a word. "shengxing" is at index 10,
    // so it becomes RECHARGE + 10, but "DTD_shengxing" becomes DTD_RECHARGE + 9. Reordering the
    // word list shifts the values of both families.
    int second = DTD_RECHARGE;
    for (int i = 0; i < static_cast<int>(sizeof kFirstFamily / sizeof kFirstFamily[0]); ++i) {
        const std::string text = kFirstFamily[i];
        table[text] = static_cast<ActivityType>(RECHARGE + i);
        if (text == "Yueka") continue;  // no monthly card in the second family
        table["DTD_" + text] = static_cast<ActivityType>(second++);
    }
    return table;
}

}  // namespace

ActivityType activityTypeFromText(const std::string& text) {
    static const std::map<std::string, ActivityType> table = makeTable();
    auto it = table.find(text);
    return it == table.end() ? ACTIVITY_NONE : it->second;
}

}  // namespace fightNS
