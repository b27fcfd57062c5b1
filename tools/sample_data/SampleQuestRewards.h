#pragma once

// The healer's main quest (1002) and what handing it in gives, and the daily quests' rewards,
// shared by the sample data writer and the local game server, which pays the hand-ins from them.
namespace sample_data {

constexpr int kHealerQuest = 1002;
constexpr int kHealerQuestExp = 200, kHealerQuestGold = 1000, kHealerQuestDiamonds = 10;
// Its common reward bundle: gold (83300) and god-weapon fragments (70010).
struct QuestRewardItem {
    int itemId, count;
};
constexpr QuestRewardItem kHealerQuestBundle[] = {{83300, 5}, {70010, 2}};

// The daily quests' experience and gold (the sample tables scale neither by level), which a
// daily hand-in pays.
struct DailyQuestReward {
    int id, exp, gold;
};
constexpr DailyQuestReward kDailyQuestRewards[] = {{5001, 100, 200}, {5002, 80, 150}, {5003, 120, 300}, {5009, 60, 100}};

}  // namespace sample_data
