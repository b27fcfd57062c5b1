#pragma once

// The healer's main quest (1002) and what handing it in gives, shared by the sample data writer
// and the local game server, which pays the hand-in from it.
namespace sample_data {

constexpr int kHealerQuest = 1002;
constexpr int kHealerQuestExp = 200, kHealerQuestGold = 1000, kHealerQuestDiamonds = 10;
// Its common reward bundle: gold (83300) and god-weapon fragments (70010).
struct QuestRewardItem {
    int itemId, count;
};
constexpr QuestRewardItem kHealerQuestBundle[] = {{83300, 5}, {70010, 2}};

}  // namespace sample_data
