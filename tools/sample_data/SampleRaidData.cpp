/*
 * Generates the story stages, their star chests and the hero challenge by loops over chapter, kind
 * and number instead of listing rows. The two map functions only return rows, which belong in the
 * map table, while the two write functions store their own tables through writeTableRows. The
 * parts are tied by ids: elite stages name ordinary ones, and the hero missions name stages 1001
 * to 1003 and the duel map, so the map rows have to be present for those references to resolve.
 */
#include "SampleRaidData.h"

#include <cstddef>

#include "SampleBossData.h"
#include "SampleKitData.h"
#include "inc/GameConfigData.h"

namespace sample_data {
namespace {

using table_writer::RecordBytes;

constexpr size_t kUnlock = offsetof(tagMapSet, unlock);

// `kind` is 1 for an ordinary stage and 2 for an elite one. Elite stages cost 12 stamina instead
// of 6 and have a daily limit of 3, where ordinary ones store 0.
RecordBytes stage(int chapter, int n, int kind) {
    // Chapter 2, number 3 becomes 2003 as an ordinary stage and 2203 as an elite one. The offset
    // of 200 keeps the two ranges apart as long as a chapter has fewer than 200 stages of a kind.
    const int id = chapter * 1000 + (kind == 2 ? 200 : 0) + n;
    RecordBytes r(sizeof(tagMapSet));
    r.i32(0, id)
        .i32(offsetof(tagMapSet, type), kind)
        .i32(offsetof(tagMapSet, chapter), chapter)
        .text(offsetof(tagMapSet, name), 40, (kind == 2 ? "精英" : "关卡") + std::to_string(chapter) + "-" + std::to_string(n))
        .text(offsetof(tagMapSet, icon), 20, "fb" + std::to_string(n) + ".png")
        .i32(offsetof(tagMapSet, stamina), kind == 2 ? 12 : 6)
        .i32(offsetof(tagMapSet, recommendPower), 100 * (chapter * 10 + n))
        .i32(offsetof(tagMapSet, dailyLimit), kind == 2 ? 3 : 0);
    // A condition is a pair of 4-byte integers, type then value, so pair k starts 8 * k bytes into
    // the unlock array. unlockCount is not touched here and must be set beside each use.
    auto condition = [&](int k, int type, int value) {
        r.i32(kUnlock + 8 * static_cast<size_t>(k), type).i32(kUnlock + 8 * static_cast<size_t>(k) + 4, value);
    };
    if (kind == 2) {
        r.i32(offsetof(tagMapSet, unlockCount), 1);
        // Type 3 asks for a cleared stage: elite 2203 names 2003, its twin without the 200.
        condition(0, 3, chapter * 1000 + n);
    } else if (chapter == 1 && n >= 2 && n <= 5) {
        // Both arrays are indexed by n - 2, hence the bounds on n above. Stage 1003 takes type 1
        // with value 15, a level; stage 1005 takes type 4 with value 1002, which is a quest id
        // here and not stage 1002. Other ordinary stages get no condition.
        static const int kTypes[] = {3, 1, 2, 4}, kValues[] = {1001, 15, 3, 1002};
        r.i32(offsetof(tagMapSet, unlockCount), 1);
        condition(0, kTypes[n - 2], kValues[n - 2]);
    }
    return r;
}

}  // namespace

// Gives 36 rows: two chapters, two kinds, nine numbers, with a chapter's ordinary stages ahead of
// its elite ones.
std::vector<RecordBytes> raidStageMapRows() {
    std::vector<RecordBytes> rows;
    for (int chapter = 1; chapter <= kSampleStageChapters; ++chapter)
        for (int kind : {1, 2})
            for (int n = 1; n <= 9; ++n) rows.push_back(stage(chapter, n, kind));
    return rows;
}

bool writeRaidStarRewards(const std::string& root, std::string& error) {
    std::vector<RecordBytes> rows;
    // Runs on across chapters and kinds, giving ids 1 to 12. Chapter 2's first ordinary chest is
    // row 7, so a change in loop order renumbers the chests.
    int id = 1;
    for (int chapter = 1; chapter <= kSampleStageChapters; ++chapter)
        for (int kind : {1, 2})
            for (int chest = 1; chest <= 3; ++chest) {
                RecordBytes r(sizeof(tagRaidStarRewardSet));
                r.i32(0, id++)
                    .i32(offsetof(tagRaidStarRewardSet, difficulty), kind)
                    .i32(offsetof(tagRaidStarRewardSet, chapter), chapter)
                    .i32(offsetof(tagRaidStarRewardSet, stars), chest);
                // Each chest fills one kind of reward. The first two grow with the chapter (500
                // then 1000, 20 then 40), while the third gives two of item 70010 in both.
                if (chest == 1) r.i32(offsetof(tagRaidStarRewardSet, amount1), 500 * chapter);
                if (chest == 2) r.i32(offsetof(tagRaidStarRewardSet, amount2), 20 * chapter);
                if (chest == 3) r.i32(offsetof(tagRaidStarRewardSet, itemId), 70010).i32(offsetof(tagRaidStarRewardSet, itemCount), 2);
                rows.push_back(r);
            }
    return writeTableRows(root, "RaidStarRewardSet", sizeof(tagRaidStarRewardSet), rows, error);
}

// The hero challenge: 15 missions drawing from three ordinary stages of chapter 1 and the duel
// stage; a chest per mission for levels 1 to 100 worth 50 gold more than its first reward row
// (100 gold, 20 hunting coins, raised by the VIP bonus) plus the second (10 gold, 5 coins).
std::vector<RecordBytes> heroStageMapRows() {
    // Type 4 is also what arenaMapRows gives its maps, and the spawn points and folder match
    // theirs.
    RecordBytes duel(sizeof(tagMapSet));
    duel.i32(0, kHeroDuelStage)
        .i32(offsetof(tagMapSet, type), 4)
        .text(offsetof(tagMapSet, name), 40, "英雄对决")
        .text(offsetof(tagMapSet, icon), 20, "fb1.png")
        // An arena-kind map: the arena draws its fights from every such map, so it needs a drawn one.
        .i32(offsetof(tagMapSet, spawn), 250)
        .i32(offsetof(tagMapSet, spawn) + 4, 300)
        .i32(offsetof(tagMapSet, spawn) + 8, 250)
        .i32(offsetof(tagMapSet, spawn) + 12, 300)
        .text(offsetof(tagMapSet, sceneName), 20, kBossRaidFolder)
        .i32(offsetof(tagMapSet, timeLimit), 20)  // as short as the arena's own: ./run may draw it
        .text(offsetof(tagMapSet, mapFolder), 20, kBossRaidFolder);
    return {duel};
}

bool writeHeroChallenge(const std::string& root, std::string& error) {
    std::vector<RecordBytes> passes, chests;
    for (int m = 1; m <= 15; ++m) {
        RecordBytes pass(sizeof(tagAnabasisPassSet));
        pass.i32(0, m).i32(offsetof(tagAnabasisPassSet, opponentCount), 4);
        // The pool's length must agree with the opponentCount of 4 set above and with the loop
        // bound below.
        const int pool[4] = {1001, 1002, 1003, kHeroDuelStage};
        for (int i = 0; i < 4; ++i) pass.i32(offsetof(tagAnabasisPassSet, opponents) + 4 * static_cast<size_t>(i), pool[i]);
        passes.push_back(pass);
        RecordBytes chest(sizeof(tagAnabasisRewardSet));
        chest.i32(0, m)
            .i32(offsetof(tagAnabasisRewardSet, levelMax), 100)
            .i32(offsetof(tagAnabasisRewardSet, levelMin), 1)
            .i32(offsetof(tagAnabasisRewardSet, rewardA), kHeroChestReward)
            .i32(offsetof(tagAnabasisRewardSet, rewardB), kHeroChestReward + 1)
            .i32(offsetof(tagAnabasisRewardSet, extraGold), 50);
        chests.push_back(chest);
    }
    // The 15 chests share this pair of rows. Before any VIP bonus a chest comes to 50 + 100 + 10 =
    // 160 gold and 20 + 5 = 25 hunting coins.
    RecordBytes a(sizeof(tagRaidRewardSet)), b(sizeof(tagRaidRewardSet));
    a.i32(0, kHeroChestReward).i32(offsetof(tagRaidRewardSet, gold), 100).i32(offsetof(tagRaidRewardSet, huntingCoin), 20);
    b.i32(0, kHeroChestReward + 1).i32(offsetof(tagRaidRewardSet, gold), 10).i32(offsetof(tagRaidRewardSet, huntingCoin), 5);
    return writeTableRows(root, "AnabasisPassSet", sizeof(tagAnabasisPassSet), passes, error) &&
           writeTableRows(root, "AnabasisRewardSet", sizeof(tagAnabasisRewardSet), chests, error) &&
           writeTableRows(root, "RaidRewardSet", sizeof(tagRaidRewardSet), {a, b}, error);
}

}  // namespace sample_data
