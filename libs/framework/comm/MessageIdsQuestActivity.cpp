/*
 * Maps message ids to protobuf classes for quests, achievements, VIP gifts, carnival and the many
 * reward activities. The link from id to class is many to one: LeijichongzhiInfoAnswer alone
 * appears under 24 ids, so a class does not identify an id, and a sender has to know which id it
 * means. Activities reuse each other's classes in repeating runs of ids. In one run, 490 is
 * TiantianyouliSetAnswer, 492 and 494 are LeijichongzhiInfoAnswer and 493 is
 * LeijichongzhiRewardRequest, while 489 and 491 are CommonRequest in the login table. The accessor
 * at the end publishes the rows as one group.
 */
#include "comm/MessageIdTable.h"

#include "AchievementListAnswer.pb.h"
#include "AchievementReceiveRequest.pb.h"
#include "CaishenjiadaoInfoAnswer.pb.h"
#include "CaishenjiadaoRewardAnswer.pb.h"
#include "CaishenjiadaoRewardNotify.pb.h"
#include "CaishenjiadaoSetAnswer.pb.h"
#include "CarnivalCommonRequest.pb.h"
#include "CarnivalConfigAnswer.pb.h"
#include "CarnivalDiamondPoolNotify.pb.h"
#include "CarnivalDiamondRankAnswer.pb.h"
#include "CarnivalDiamondRecordData.pb.h"
#include "CarnivalDrawAnswer.pb.h"
#include "CarnivalDrawHitNotify.pb.h"
#include "CarnivalDrawRequest.pb.h"
#include "CarnivalHappyRewardAnswer.pb.h"
#include "CarnivalHappyRewardRequest.pb.h"
#include "CarnivalInitAnswer.pb.h"
#include "CarnivalItemRecordData.pb.h"
#include "ClickGoldCountAnswer.pb.h"
#include "ClickGoldExchangeRequest.pb.h"
#include "DailyQuestListAnswer.pb.h"
#include "DailyTaskFunctionNotify.pb.h"
#include "DanbichongzhiInfoAnswer.pb.h"
#include "DanbichongzhiRewardRequest.pb.h"
#include "DanbichongzhiSetAnswer.pb.h"
#include "FightGetRewardAnswer.pb.h"
#include "GetDailyRewardAnswer.pb.h"
#include "GetRichangVipCardFlagAnswer.pb.h"
#include "GetRichangVipCardRewardRequest.pb.h"
#include "HijackRequest.pb.h"
#include "HuodesuipianInfoAnswer.pb.h"
#include "HuodesuipianSetAnswer.pb.h"
#include "LeijichongzhiInfoAnswer.pb.h"
#include "LeijichongzhiRewardRequest.pb.h"
#include "LevelRewardGiveRequest.pb.h"
#include "LevelRewardNotify.pb.h"
#include "MachaiShengxingriInfoAnswer.pb.h"
#include "MachaiShengxingriRewardRequest.pb.h"
#include "MachaiShengxingriSetAnswer.pb.h"
#include "PlayerAddHappyValueRequest.pb.h"
#include "PlayerHappyValueExchangeRequest.pb.h"
#include "QuestAcceptRequest.pb.h"
#include "QuestCancelRequest.pb.h"
#include "QuestFinishRequest.pb.h"
#include "QuestListAnswer.pb.h"
#include "RechargeRewardListAnswer.pb.h"
#include "RedGiftGetAnswer.pb.h"
#include "RedGiftGetRequest.pb.h"
#include "RedGiftNotify.pb.h"
#include "RenownRewardGetRewardRequest.pb.h"
#include "RenownRewardInitAnswer.pb.h"
#include "TiantianyouliInfoAnswer.pb.h"
#include "TiantianyouliRewardRequest.pb.h"
#include "TiantianyouliSetAnswer.pb.h"
#include "VipGetFlagAnswer.pb.h"
#include "VipGetGiftAnswer.pb.h"
#include "VipGetGiftRequest.pb.h"
#include "VipOnlineTimeNotify.pb.h"
#include "VipRechargeRequest.pb.h"
#include "ZhuizhaiRefreshAnswer.pb.h"

#include "comm/MessagePrototype.h"

namespace {

// Quests and achievements, renown, carnival, currency exchanges, VIP and red gifts, recharge
// and reward activities, star-up day and level rewards, god of wealth, fight reward, debt refresh.
const MessageIdRow kRows[] = {
    // QuestListAnswer
    {91, &sharedPrototype<QuestListAnswer>}, {93, &sharedPrototype<QuestListAnswer>},
    {95, &sharedPrototype<QuestListAnswer>}, {96, &sharedPrototype<QuestListAnswer>},
    {98, &sharedPrototype<QuestListAnswer>},
    // QuestAcceptRequest
    {92, &sharedPrototype<QuestAcceptRequest>},
    // QuestFinishRequest
    {94, &sharedPrototype<QuestFinishRequest>}, {241, &sharedPrototype<QuestFinishRequest>},
    // QuestCancelRequest
    {97, &sharedPrototype<QuestCancelRequest>},
    // VipRechargeRequest
    {186, &sharedPrototype<VipRechargeRequest>},
    // VipGetGiftRequest
    {188, &sharedPrototype<VipGetGiftRequest>}, {350, &sharedPrototype<VipGetGiftRequest>},
    // VipGetGiftAnswer
    {189, &sharedPrototype<VipGetGiftAnswer>}, {351, &sharedPrototype<VipGetGiftAnswer>},
    // VipGetFlagAnswer
    {191, &sharedPrototype<VipGetFlagAnswer>},
    // GetDailyRewardAnswer
    {211, &sharedPrototype<GetDailyRewardAnswer>}, {213, &sharedPrototype<GetDailyRewardAnswer>},
    {215, &sharedPrototype<GetDailyRewardAnswer>},
    // AchievementListAnswer
    {217, &sharedPrototype<AchievementListAnswer>}, {219, &sharedPrototype<AchievementListAnswer>},
    // AchievementReceiveRequest
    {218, &sharedPrototype<AchievementReceiveRequest>}, {411, &sharedPrototype<AchievementReceiveRequest>},
    // DailyQuestListAnswer
    {240, &sharedPrototype<DailyQuestListAnswer>}, {242, &sharedPrototype<DailyQuestListAnswer>},
    // ClickGoldCountAnswer
    {250, &sharedPrototype<ClickGoldCountAnswer>}, {252, &sharedPrototype<ClickGoldCountAnswer>},
    {260, &sharedPrototype<ClickGoldCountAnswer>}, {262, &sharedPrototype<ClickGoldCountAnswer>},
    {586, &sharedPrototype<ClickGoldCountAnswer>}, {588, &sharedPrototype<ClickGoldCountAnswer>},
    // ClickGoldExchangeRequest
    {251, &sharedPrototype<ClickGoldExchangeRequest>}, {261, &sharedPrototype<ClickGoldExchangeRequest>},
    {587, &sharedPrototype<ClickGoldExchangeRequest>},
    // DailyTaskFunctionNotify
    {269, &sharedPrototype<DailyTaskFunctionNotify>},
    // LevelRewardGiveRequest
    {299, &sharedPrototype<LevelRewardGiveRequest>},
    // LevelRewardNotify
    {301, &sharedPrototype<LevelRewardNotify>},
    // VipOnlineTimeNotify
    {349, &sharedPrototype<VipOnlineTimeNotify>},
    // FightGetRewardAnswer
    {359, &sharedPrototype<FightGetRewardAnswer>}, {361, &sharedPrototype<FightGetRewardAnswer>},
    // RedGiftNotify
    {363, &sharedPrototype<RedGiftNotify>},
    // RedGiftGetRequest
    {364, &sharedPrototype<RedGiftGetRequest>},
    // RedGiftGetAnswer
    {365, &sharedPrototype<RedGiftGetAnswer>},
    // ZhuizhaiRefreshAnswer
    {383, &sharedPrototype<ZhuizhaiRefreshAnswer>},
    // HijackRequest
    {384, &sharedPrototype<HijackRequest>},
    // RechargeRewardListAnswer
    {403, &sharedPrototype<RechargeRewardListAnswer>},
    // CaishenjiadaoInfoAnswer
    {419, &sharedPrototype<CaishenjiadaoInfoAnswer>}, {465, &sharedPrototype<CaishenjiadaoInfoAnswer>},
    // CaishenjiadaoRewardAnswer
    {421, &sharedPrototype<CaishenjiadaoRewardAnswer>}, {467, &sharedPrototype<CaishenjiadaoRewardAnswer>},
    // CaishenjiadaoRewardNotify
    {422, &sharedPrototype<CaishenjiadaoRewardNotify>}, {468, &sharedPrototype<CaishenjiadaoRewardNotify>},
    // TiantianyouliInfoAnswer
    {424, &sharedPrototype<TiantianyouliInfoAnswer>}, {426, &sharedPrototype<TiantianyouliInfoAnswer>},
    {470, &sharedPrototype<TiantianyouliInfoAnswer>}, {472, &sharedPrototype<TiantianyouliInfoAnswer>},
    // TiantianyouliRewardRequest
    {425, &sharedPrototype<TiantianyouliRewardRequest>}, {471, &sharedPrototype<TiantianyouliRewardRequest>},
    // LeijichongzhiInfoAnswer
    {428, &sharedPrototype<LeijichongzhiInfoAnswer>}, {430, &sharedPrototype<LeijichongzhiInfoAnswer>},
    {474, &sharedPrototype<LeijichongzhiInfoAnswer>}, {476, &sharedPrototype<LeijichongzhiInfoAnswer>},
    {492, &sharedPrototype<LeijichongzhiInfoAnswer>}, {494, &sharedPrototype<LeijichongzhiInfoAnswer>},
    {498, &sharedPrototype<LeijichongzhiInfoAnswer>}, {500, &sharedPrototype<LeijichongzhiInfoAnswer>},
    {504, &sharedPrototype<LeijichongzhiInfoAnswer>}, {506, &sharedPrototype<LeijichongzhiInfoAnswer>},
    {510, &sharedPrototype<LeijichongzhiInfoAnswer>}, {512, &sharedPrototype<LeijichongzhiInfoAnswer>},
    {522, &sharedPrototype<LeijichongzhiInfoAnswer>}, {524, &sharedPrototype<LeijichongzhiInfoAnswer>},
    {528, &sharedPrototype<LeijichongzhiInfoAnswer>}, {530, &sharedPrototype<LeijichongzhiInfoAnswer>},
    {546, &sharedPrototype<LeijichongzhiInfoAnswer>}, {548, &sharedPrototype<LeijichongzhiInfoAnswer>},
    {552, &sharedPrototype<LeijichongzhiInfoAnswer>}, {554, &sharedPrototype<LeijichongzhiInfoAnswer>},
    {558, &sharedPrototype<LeijichongzhiInfoAnswer>}, {560, &sharedPrototype<LeijichongzhiInfoAnswer>},
    {564, &sharedPrototype<LeijichongzhiInfoAnswer>}, {566, &sharedPrototype<LeijichongzhiInfoAnswer>},
    // LeijichongzhiRewardRequest
    {429, &sharedPrototype<LeijichongzhiRewardRequest>}, {475, &sharedPrototype<LeijichongzhiRewardRequest>},
    {493, &sharedPrototype<LeijichongzhiRewardRequest>}, {499, &sharedPrototype<LeijichongzhiRewardRequest>},
    {505, &sharedPrototype<LeijichongzhiRewardRequest>}, {511, &sharedPrototype<LeijichongzhiRewardRequest>},
    {523, &sharedPrototype<LeijichongzhiRewardRequest>}, {529, &sharedPrototype<LeijichongzhiRewardRequest>},
    {535, &sharedPrototype<LeijichongzhiRewardRequest>}, {541, &sharedPrototype<LeijichongzhiRewardRequest>},
    {547, &sharedPrototype<LeijichongzhiRewardRequest>}, {553, &sharedPrototype<LeijichongzhiRewardRequest>},
    {559, &sharedPrototype<LeijichongzhiRewardRequest>}, {565, &sharedPrototype<LeijichongzhiRewardRequest>},
    {571, &sharedPrototype<LeijichongzhiRewardRequest>}, {577, &sharedPrototype<LeijichongzhiRewardRequest>},
    // TiantianyouliSetAnswer
    {432, &sharedPrototype<TiantianyouliSetAnswer>}, {436, &sharedPrototype<TiantianyouliSetAnswer>},
    {478, &sharedPrototype<TiantianyouliSetAnswer>}, {482, &sharedPrototype<TiantianyouliSetAnswer>},
    {490, &sharedPrototype<TiantianyouliSetAnswer>}, {496, &sharedPrototype<TiantianyouliSetAnswer>},
    {502, &sharedPrototype<TiantianyouliSetAnswer>}, {508, &sharedPrototype<TiantianyouliSetAnswer>},
    {520, &sharedPrototype<TiantianyouliSetAnswer>}, {526, &sharedPrototype<TiantianyouliSetAnswer>},
    {544, &sharedPrototype<TiantianyouliSetAnswer>}, {550, &sharedPrototype<TiantianyouliSetAnswer>},
    {556, &sharedPrototype<TiantianyouliSetAnswer>}, {562, &sharedPrototype<TiantianyouliSetAnswer>},
    // CaishenjiadaoSetAnswer
    {434, &sharedPrototype<CaishenjiadaoSetAnswer>}, {480, &sharedPrototype<CaishenjiadaoSetAnswer>},
    // MachaiShengxingriSetAnswer
    {452, &sharedPrototype<MachaiShengxingriSetAnswer>},
    // MachaiShengxingriInfoAnswer
    {454, &sharedPrototype<MachaiShengxingriInfoAnswer>},
    {456, &sharedPrototype<MachaiShengxingriInfoAnswer>},
    // MachaiShengxingriRewardRequest
    {455, &sharedPrototype<MachaiShengxingriRewardRequest>},
    // DanbichongzhiSetAnswer
    {458, &sharedPrototype<DanbichongzhiSetAnswer>}, {484, &sharedPrototype<DanbichongzhiSetAnswer>},
    // DanbichongzhiInfoAnswer
    {460, &sharedPrototype<DanbichongzhiInfoAnswer>}, {462, &sharedPrototype<DanbichongzhiInfoAnswer>},
    {486, &sharedPrototype<DanbichongzhiInfoAnswer>}, {488, &sharedPrototype<DanbichongzhiInfoAnswer>},
    // DanbichongzhiRewardRequest
    {461, &sharedPrototype<DanbichongzhiRewardRequest>}, {487, &sharedPrototype<DanbichongzhiRewardRequest>},
    // GetRichangVipCardFlagAnswer
    {514, &sharedPrototype<GetRichangVipCardFlagAnswer>},
    {516, &sharedPrototype<GetRichangVipCardFlagAnswer>},
    // GetRichangVipCardRewardRequest
    {515, &sharedPrototype<GetRichangVipCardRewardRequest>},
    // HuodesuipianSetAnswer
    {532, &sharedPrototype<HuodesuipianSetAnswer>}, {538, &sharedPrototype<HuodesuipianSetAnswer>},
    {568, &sharedPrototype<HuodesuipianSetAnswer>}, {574, &sharedPrototype<HuodesuipianSetAnswer>},
    // HuodesuipianInfoAnswer
    {534, &sharedPrototype<HuodesuipianInfoAnswer>}, {536, &sharedPrototype<HuodesuipianInfoAnswer>},
    {540, &sharedPrototype<HuodesuipianInfoAnswer>}, {542, &sharedPrototype<HuodesuipianInfoAnswer>},
    {570, &sharedPrototype<HuodesuipianInfoAnswer>}, {572, &sharedPrototype<HuodesuipianInfoAnswer>},
    {576, &sharedPrototype<HuodesuipianInfoAnswer>}, {578, &sharedPrototype<HuodesuipianInfoAnswer>},
    // PlayerAddHappyValueRequest
    {649, &sharedPrototype<PlayerAddHappyValueRequest>},
    // PlayerHappyValueExchangeRequest
    {651, &sharedPrototype<PlayerHappyValueExchangeRequest>},
    // RenownRewardInitAnswer
    {745, &sharedPrototype<RenownRewardInitAnswer>},
    // RenownRewardGetRewardRequest
    {746, &sharedPrototype<RenownRewardGetRewardRequest>},
    // CarnivalCommonRequest
    {765, &sharedPrototype<CarnivalCommonRequest>}, {767, &sharedPrototype<CarnivalCommonRequest>},
    // CarnivalConfigAnswer
    {766, &sharedPrototype<CarnivalConfigAnswer>},
    // CarnivalInitAnswer
    {768, &sharedPrototype<CarnivalInitAnswer>},
    // CarnivalDiamondRankAnswer
    {770, &sharedPrototype<CarnivalDiamondRankAnswer>},
    // CarnivalDrawRequest
    {771, &sharedPrototype<CarnivalDrawRequest>},
    // CarnivalDrawAnswer
    {772, &sharedPrototype<CarnivalDrawAnswer>},
    // CarnivalHappyRewardRequest
    {773, &sharedPrototype<CarnivalHappyRewardRequest>},
    // CarnivalHappyRewardAnswer
    {774, &sharedPrototype<CarnivalHappyRewardAnswer>},
    // CarnivalDiamondPoolNotify
    {777, &sharedPrototype<CarnivalDiamondPoolNotify>},
    // CarnivalDiamondRecordData
    {778, &sharedPrototype<CarnivalDiamondRecordData>},
    // CarnivalItemRecordData
    {779, &sharedPrototype<CarnivalItemRecordData>},
    // CarnivalDrawHitNotify
    {780, &sharedPrototype<CarnivalDrawHitNotify>},
};

}  // namespace

// Returns the rows with a count derived from the array, so the two cannot drift apart when rows
// change. Nothing here compares ids, and the compiler accepts the same number twice, so a new id
// must first be checked against this table and its siblings. A class must not be inferred from the
// names around it either: 534 and 536 are HuodesuipianInfoAnswer, yet 535 between them is
// LeijichongzhiRewardRequest. Nor does odd or even tell a request from an answer: 425 is a request
// and 424 an answer, but 364 is RedGiftGetRequest and 365 is RedGiftGetAnswer.
MessageIdGroup questActivityMessageIds() { return {kRows, sizeof(kRows) / sizeof(kRows[0])}; }
