/*
 * Answers questions about the talk, guide, quest and city tables from the rows and player facts
 * passed in. A talk takes two steps: drawTalk makes one number, then a chooser turns it into an
 * alternative whose text is read. Guide and daily-quest checks ask about progress through
 * callbacks, and an unset callback counts as no. Rows are returned as pointers to the records
 * themselves, so they last no longer than the table's data.
 */
#include "inc/tables/QuestTalkRecords.h"

#include <cstdlib>

#include "inc/ResMapTempete.h"

namespace fightNS {

int drawTalk() {
    return std::rand() % kTalkDrawRange;
}

// The bounds are inclusive: with weights 5000, 3000 and 2000 a draw of 5000 gives 1, 5001 gives 2
// and 8001 gives 3.
int chooseTalkLine(const tagTalkList& talk, int draw) {
    // 64-bit sums: a damaged file's weights must not wrap into a false match.
    const int64_t first = talk.weight1;
    const int64_t second = first + talk.weight2;
    const int64_t third = second + talk.weight3;
    if (draw <= first) return 1;
    if (draw <= second) return 2;
    if (draw <= third) return 3;
    return 0;
}

std::string talkLineText(const ResMapTempete<tagTalkList>& table, int talkId, int draw) {
    const tagTalkList* talk = table.getDataById(talkId);
    if (talk == nullptr) return std::string();
    switch (chooseTalkLine(*talk, draw)) {
        case 1: return recordText(talk->text1);
        case 2: return recordText(talk->text2);
        case 3: return recordText(talk->text3);
        default: return std::string();
    }
}

// Counts from 0, unlike chooseTalkLine, so -1 marks no pick. The bounds are exclusive: with
// weights 3000 and 7000 a draw of 2999 takes entry 0, while 3000 leaves a rest of 0 and takes
// entry 1.
int chooseTalkBubble(const tagTalkList2& talk, int draw) {
    int64_t rest = draw;
    const int n = usedCount(talk.count, 10);
    for (int i = 0; i < n; ++i) {
        const int64_t weight = talk.entries[i].weight;
        if (rest < weight) return i;
        rest -= weight;
    }
    return -1;
}

std::string talkBubbleText(const tagTalkList2& talk, int draw) {
    const int index = chooseTalkBubble(talk, draw);
    // The index test must come first, as -1 would read before the array.
    if (index < 0 || talk.entries[index].show == 0) return std::string();
    return recordText(talk.entries[index].text);
}

bool guideTriggerHolds(const tagNewBieSet& guide, const GuideFacts& facts) {
    const int value = guide.triggerValue;
    switch (guide.trigger) {
        case 2: return facts.roleLevel >= value;
        case 3: return facts.mainQuestAccepted && facts.mainQuestAccepted(value);
        case 4: return facts.mainQuestFinished && facts.mainQuestFinished(value);
        case 5: return facts.currentMainQuest == value && facts.currentMainQuestState == 0;
        case 6: return facts.keptCount >= value;
        default: return false;
    }
}

const tagNewBieSet* findGuideToStart(const ResMapTempete<tagNewBieSet>& table, const GuideFacts& facts) {
    const auto finished = [&](int id) { return facts.guideFinished && facts.guideFinished(id); };
    const tagNewBieSet* found = nullptr;
    forEachRecord(table, [&](const tagNewBieSet& guide) {
        // A negative minLevel turns into a huge unsigned number, -1 into 4294967295, so no
        // ordinary level reaches it.
        const bool levelHolds = static_cast<uint32_t>(facts.roleLevel) >= static_cast<uint32_t>(guide.minLevel);
        const bool preHolds = guide.preGuide == 0 || finished(guide.preGuide);
        if (!finished(guide.id) && levelHolds && preHolds && guideTriggerHolds(guide, facts)) {
            found = &guide;
            return false;
        }
        return true;
    });
    return found;
}

MainQuestProgress mainQuestProgress(const ResMapTempete<tagQuestSet>& table, int questId, int currentQuest,
                                    int currentState) {
    MainQuestProgress progress;
    // 0 ends the chain in preQuest; without this test a current quest of 0 would make quest 0
    // count as accepted.
    if (questId == 0) return progress;
    if (questId == currentQuest) {
        progress.accepted = true;
        progress.finished = currentState == kQuestStateFinished;
        return progress;
    }
    // The step bound keeps a chain that loops back on itself from walking forever.
    int steps = 0;
    forEachRecord(table, [&](const tagQuestSet&) { ++steps; return true; });
    const tagQuestSet* quest = table.getDataById(currentQuest);
    // If 3 follows 2 and 2 follows 1, current quest 3 finds quest 1 on the second step: the rows
    // of 3 and 2 are read, and 1 is matched as a preQuest.
    for (int i = 0; quest != nullptr && i < steps; ++i) {
        const int previous = quest->preQuest;
        if (previous == 0) break;
        if (previous == questId) {
            progress.accepted = true;
            progress.finished = true;
            break;
        }
        quest = table.getDataById(previous);
    }
    return progress;
}

bool isDailyQuestListed(const tagDailyQuestSet& quest, int roleLevel, const std::function<bool(int)>& mainQuestAccepted) {
    const bool levelHolds = static_cast<uint32_t>(roleLevel) >= static_cast<uint32_t>(quest.openLevel);
    return levelHolds && mainQuestAccepted && mainQuestAccepted(quest.openQuest);
}

bool isDailyQuestAvailableAt(const tagDailyQuestSet& quest, int hour) {
    if (quest.kind != 8) return true;
    // From 20 to 22 the hours 20 and 21 pass. startHour must be the smaller, as no hour fits a
    // span across midnight.
    return quest.startHour <= hour && hour < quest.endHour;
}

namespace {

int scaledReward(int amount, const tagDailyQuestTimesSet* row, float tagDailyQuestTimesSet::*factor) {
    if (row == nullptr) return amount;
    // Single precision, as the int times the table's float is: 1000 x 0.7 gives 700.
    const float scaled = static_cast<float>(amount) * (row->*factor);
    // The negated test also catches NaN. The upper bound is 2 to the 31st because the largest int
    // has no exact float, and converting a value outside the int range is undefined.
    if (!(scaled > -2147483648.0f) || scaled >= 2147483648.0f) return 0;
    return static_cast<int>(scaled);
}

}  // namespace

int dailyQuestExpReward(const tagDailyQuestSet& quest, const ResMapTempete<tagDailyQuestTimesSet>& factors, int roleLevel) {
    return scaledReward(quest.exp, factors.getDataById(roleLevel), &tagDailyQuestTimesSet::expFactor);
}

int dailyQuestGoldReward(const tagDailyQuestSet& quest, const ResMapTempete<tagDailyQuestTimesSet>& factors, int roleLevel) {
    return scaledReward(quest.gold, factors.getDataById(roleLevel), &tagDailyQuestTimesSet::goldFactor);
}

std::vector<const tagNPCSet*> npcsOfScene(const ResMapTempete<tagNPCSet>& table, int mapId) {
    std::vector<const tagNPCSet*> out;
    forEachRecord(table, [&](const tagNPCSet& npc) {
        if (npc.mapId == mapId) out.push_back(&npc);
        return true;
    });
    return out;
}

const tagRobotHelperSet* findRobotHelper(const ResMapTempete<tagRobotHelperSet>& table, int robotId) {
    const tagRobotHelperSet* found = nullptr;
    forEachRecord(table, [&](const tagRobotHelperSet& robot) {
        if (robot.robotId != robotId) return true;
        found = &robot;
        return false;
    });
    return found;
}

const tagHelperCountSet* helperCountRow(const ResMapTempete<tagHelperCountSet>& table, int timesHelped) {
    // Testing for 2 or more before adding 1 also keeps the largest int from overflowing; 0 helps
    // give row 1, 1 gives row 2.
    const int id = timesHelped < 0 ? 1 : (timesHelped >= 2 ? 3 : timesHelped + 1);
    return table.getDataById(id);
}

}  // namespace fightNS
