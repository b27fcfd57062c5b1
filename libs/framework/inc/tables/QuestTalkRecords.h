#pragma once
#include "inc/tables/TableRecord.h"

// Records of the quest, talk, guide and city tables. Packed, copied raw from the files;
// `id` at offset 0; reservedNN fields are bytes no reader touches.

#pragma pack(push, 1)

// NPCSet: characters standing in the city's scenes.
struct tagNPCSet {
    int32_t id;
    char name[100];
    int32_t mapId;
    char reserved108[12];
    int32_t x;
    int32_t y;
    int32_t avatarId;
    char portrait[100];
};

// TalkList: three alternatives drawn by weight out of 10000.
struct tagTalkList {
    int32_t id;
    char text1[120];
    int32_t weight1;
    char text2[120];
    int32_t weight2;
    char text3[120];
    int32_t weight3;
};

struct tagTalkList2Entry {
    char text[120];
    int32_t weight;
    int32_t show;  // 0 = the entry says nothing
};

// TalkList2: talk bubbles of battle entities, up to ten alternatives.
struct tagTalkList2 {
    int32_t id;
    int32_t count;  // 0 to 10
    tagTalkList2Entry entries[10];
};

// NewBieSet: newbie guides run as stage scripts.
struct tagNewBieSet {
    int32_t id;
    int32_t minLevel;  // compared unsigned
    int32_t preGuide;  // 0 = none
    int32_t trigger;
    int32_t triggerValue;
    char script[32];
};

// QuestSet: the main quests; the chain runs backwards through preQuest.
struct tagQuestSet {
    int32_t id;
    char name[20];
    int32_t questType;  // 1 = main quest
    int32_t kind;
    int32_t param32;
    int32_t acceptNpc;
    int32_t finishNpc;
    int32_t preQuest;  // 0 = first of the chain
    int32_t targetCount;
    int32_t targetId;
    char reserved56[4];
    char desc[600];
    char acceptText1[300];
    char acceptText2[300];
    char finishText1[300];
    char finishText2[300];
    int32_t param1860;
    int32_t coins[4];
    int32_t rewardId;
};

// DailyQuestSet: the daily quests.
struct tagDailyQuestSet {
    int32_t id;
    char name[34];
    int32_t openQuest;
    int32_t kind;       // 8 = available only inside [startHour, endHour)
    int32_t openLevel;  // compared unsigned
    int32_t startHour;
    int32_t endHour;
    char desc[300];
    int32_t exp;
    int32_t gold;
    int32_t otherRewards[3];
};

// DailyQuestTimesSet: daily-quest reward factors by role level.
struct tagDailyQuestTimesSet {
    int32_t id;  // role level
    float expFactor;
    float goldFactor;
};

// MaincityRobotSet: the robot players that fill the town of scene 50.
struct tagMaincityRobotSet {
    int32_t id;
    char name[20];
    int32_t level;
    int32_t job;
    int32_t avatarId;
    int32_t wingId;
};

// HelperCountSet: boss-fight helpers by how many have helped.
struct tagHelperCountSet {
    int32_t id;  // times already helped + 1, at most 3
    int32_t amount;
};

// RobotHelperSet: robot helpers beside the player's friends.
struct tagRobotHelperSet {
    int32_t id;
    char name[58];
    int32_t level;
    char reserved66[152];
    int32_t power;
    int32_t robotId;
    char reserved226[52];
};

#pragma pack(pop)

TABLE_FIELD_AT(tagMaincityRobotSet, level, 24);
TABLE_FIELD_AT(tagMaincityRobotSet, avatarId, 32);
TABLE_FIELD_AT(tagMaincityRobotSet, wingId, 36);

TABLE_RECORD_SIZE(tagNPCSet, 232);
TABLE_FIELD_AT(tagNPCSet, mapId, 104);
TABLE_FIELD_AT(tagNPCSet, x, 120);
TABLE_FIELD_AT(tagNPCSet, y, 124);
TABLE_FIELD_AT(tagNPCSet, avatarId, 128);
TABLE_FIELD_AT(tagNPCSet, portrait, 132);

TABLE_RECORD_SIZE(tagTalkList, 376);
TABLE_FIELD_AT(tagTalkList, weight1, 124);
TABLE_FIELD_AT(tagTalkList, text2, 128);
TABLE_FIELD_AT(tagTalkList, weight2, 248);
TABLE_FIELD_AT(tagTalkList, text3, 252);
TABLE_FIELD_AT(tagTalkList, weight3, 372);

TABLE_RECORD_SIZE(tagTalkList2Entry, 128);
TABLE_FIELD_AT(tagTalkList2Entry, weight, 120);
TABLE_FIELD_AT(tagTalkList2Entry, show, 124);
TABLE_RECORD_SIZE(tagTalkList2, 1288);
TABLE_FIELD_AT(tagTalkList2, entries, 8);

TABLE_RECORD_SIZE(tagNewBieSet, 52);
TABLE_FIELD_AT(tagNewBieSet, trigger, 12);
TABLE_FIELD_AT(tagNewBieSet, triggerValue, 16);
TABLE_FIELD_AT(tagNewBieSet, script, 20);

TABLE_RECORD_SIZE(tagQuestSet, 1884);
TABLE_FIELD_AT(tagQuestSet, questType, 24);
TABLE_FIELD_AT(tagQuestSet, kind, 28);
TABLE_FIELD_AT(tagQuestSet, acceptNpc, 36);
TABLE_FIELD_AT(tagQuestSet, preQuest, 44);
TABLE_FIELD_AT(tagQuestSet, targetCount, 48);
TABLE_FIELD_AT(tagQuestSet, targetId, 52);
TABLE_FIELD_AT(tagQuestSet, desc, 60);
TABLE_FIELD_AT(tagQuestSet, acceptText1, 660);
TABLE_FIELD_AT(tagQuestSet, acceptText2, 960);
TABLE_FIELD_AT(tagQuestSet, finishText1, 1260);
TABLE_FIELD_AT(tagQuestSet, finishText2, 1560);
TABLE_FIELD_AT(tagQuestSet, param1860, 1860);
TABLE_FIELD_AT(tagQuestSet, coins, 1864);
TABLE_FIELD_AT(tagQuestSet, rewardId, 1880);

TABLE_RECORD_SIZE(tagDailyQuestSet, 378);
TABLE_FIELD_AT(tagDailyQuestSet, openQuest, 38);
TABLE_FIELD_AT(tagDailyQuestSet, kind, 42);
TABLE_FIELD_AT(tagDailyQuestSet, openLevel, 46);
TABLE_FIELD_AT(tagDailyQuestSet, startHour, 50);
TABLE_FIELD_AT(tagDailyQuestSet, endHour, 54);
TABLE_FIELD_AT(tagDailyQuestSet, desc, 58);
TABLE_FIELD_AT(tagDailyQuestSet, exp, 358);
TABLE_FIELD_AT(tagDailyQuestSet, gold, 362);
TABLE_FIELD_AT(tagDailyQuestSet, otherRewards, 366);

TABLE_RECORD_SIZE(tagDailyQuestTimesSet, 12);
TABLE_FIELD_AT(tagDailyQuestTimesSet, expFactor, 4);
TABLE_FIELD_AT(tagDailyQuestTimesSet, goldFactor, 8);

TABLE_RECORD_SIZE(tagMaincityRobotSet, 40);
TABLE_RECORD_SIZE(tagHelperCountSet, 8);

TABLE_RECORD_SIZE(tagRobotHelperSet, 278);
TABLE_FIELD_AT(tagRobotHelperSet, level, 62);
TABLE_FIELD_AT(tagRobotHelperSet, power, 218);
TABLE_FIELD_AT(tagRobotHelperSet, robotId, 222);

#include <functional>
#include <string>
#include <vector>

namespace fightNS {

// Weights of the talk tables are out of this many; a draw is rand() mod it.
constexpr int kTalkDrawRange = 10000;
int drawTalk();

// Which alternative of a talk a draw picks: 1, 2 or 3 (draw <= weight1, <= weight1 + weight2,
// <= the sum of all three), 0 for no line.
int chooseTalkLine(const tagTalkList& talk, int draw);

// The text the draw picks; empty for no line or a talk the table does not hold.
std::string talkLineText(const ResMapTempete<tagTalkList>& table, int talkId, int draw);

// Which bubble of a battle talk a draw picks: walking the first `count` entries, an entry is
// taken when the draw is below its weight, else the weight is taken off the draw. -1 for none.
int chooseTalkBubble(const tagTalkList2& talk, int draw);

// The bubble text the draw picks; empty when none is taken or the taken entry shows nothing.
std::string talkBubbleText(const tagTalkList2& talk, int draw);

// What the newbie-guide triggers ask about the player.
struct GuideFacts {
    int roleLevel = 0;
    int currentMainQuest = 0;
    int currentMainQuestState = 0;
    int keptCount = 0;  // the player's count tested by trigger 6
    std::function<bool(int guideId)> guideFinished;
    std::function<bool(int questId)> mainQuestAccepted;
    std::function<bool(int questId)> mainQuestFinished;
};

bool guideTriggerHolds(const tagNewBieSet& guide, const GuideFacts& facts);

// The guide to start: the first row in file order that is not finished, whose level and
// prerequisite guide hold and whose trigger holds; null when none starts.
const tagNewBieSet* findGuideToStart(const ResMapTempete<tagNewBieSet>& table, const GuideFacts& facts);

// Quest state value of a finished current main quest.
constexpr int kQuestStateFinished = 2;
// A quest row that never enters the player's quest list.
constexpr int kUnlistedQuestId = 9999;

struct MainQuestProgress {
    bool accepted = false;
    bool finished = false;
};

// Where `questId` stands in the main chain relative to the current quest: accepted when it is
// the current quest or lies before it, finished when it lies before it or is the current one in
// the finished state. The walk back through preQuest takes at most as many steps as the table
// has rows. A quest the table lacks still counts when a row of the walk names it as preQuest;
// a quest behind the break (a preQuest without a row) counts as neither.
MainQuestProgress mainQuestProgress(const ResMapTempete<tagQuestSet>& table, int questId, int currentQuest,
                                    int currentState);

// A daily quest is listed once its opening main quest is accepted and the role level reaches
// openLevel (unsigned).
bool isDailyQuestListed(const tagDailyQuestSet& quest, int roleLevel, const std::function<bool(int)>& mainQuestAccepted);

// Timed quests (kind 8) are available in [startHour, endHour); others at any hour.
bool isDailyQuestAvailableAt(const tagDailyQuestSet& quest, int hour);

// Rewards shown for a daily quest at a role level: the amount times the level's factor,
// truncated; the bare amount when the level has no factor row.
int dailyQuestExpReward(const tagDailyQuestSet& quest, const ResMapTempete<tagDailyQuestTimesSet>& factors, int roleLevel);
int dailyQuestGoldReward(const tagDailyQuestSet& quest, const ResMapTempete<tagDailyQuestTimesSet>& factors, int roleLevel);

// Characters standing in scene `mapId`, in file order.
std::vector<const tagNPCSet*> npcsOfScene(const ResMapTempete<tagNPCSet>& table, int mapId);

// The robot helper whose robotId is `robotId`, first in file order; null when none.
const tagRobotHelperSet* findRobotHelper(const ResMapTempete<tagRobotHelperSet>& table, int robotId);

// The helper-count row after `timesHelped` helps: id timesHelped + 1, at most 3.
const tagHelperCountSet* helperCountRow(const ResMapTempete<tagHelperCountSet>& table, int timesHelped);

}  // namespace fightNS
