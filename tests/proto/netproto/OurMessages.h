/*
 * Provides a table that pairs the type name of each listed protobuf message with a function that
 * creates an empty instance of it. The layout tests walk this table, create each message through
 * its MessageLite base, and use the name to find the field table and build a body, so one set of
 * tests covers all the classes. Adding a class takes its include, a row here and a field table
 * marked as ours, since the tests compare the two counts and look up each name. The table is built
 * once on first use and is read-only afterwards.
 */
#pragma once
// Every message class of the battle, social, raid and guild families, by type name.
#include "ActivRaidDataInfo.pb.h"
#include "AnabasisDataInfo.pb.h"
#include "BossRaidCreateAnswer.pb.h"
#include "BossRaidCreateRequest.pb.h"
#include "BossRaidData.pb.h"
#include "BossRaidEntityBuffNotify.pb.h"
#include "BossRaidInfoAnswer.pb.h"
#include "BossRaidInfoRequest.pb.h"
#include "BossRaidLeaveRequest.pb.h"
#include "BossRaidPlayerReliveNotify.pb.h"
#include "BossRaidRankAnswer.pb.h"
#include "BossRaidRankRequest.pb.h"
#include "BossRaidRefreshMonsterNotify.pb.h"
#include "BossRankData.pb.h"
#include "BossSummonRaidOpenNotify.pb.h"
#include "BossSummonRequest.pb.h"
#include "ChatNotify.pb.h"
#include "ChatRequest.pb.h"
#include "CompetitiveCompleteRequest.pb.h"
#include "CompetitiveHistoryData.pb.h"
#include "CompetitiveHistoryListAnswer.pb.h"
#include "CompetitiveNumberListAnswer.pb.h"
#include "CompetitiveRankNotify.pb.h"
#include "CompetitiveStartRequest.pb.h"
#include "EliteRaidDataInfo.pb.h"
#include "EntityRemoveNotify.pb.h"
#include "FightAction.pb.h"
#include "FightCheckData.pb.h"
#include "FightInfoNotify.pb.h"
#include "FriendListAnswer.pb.h"
#include "FriendOperatorAnswer.pb.h"
#include "FriendOperatorRequest.pb.h"
#include "FriendSearchRequest.pb.h"
#include "FriendStateNotify.pb.h"
#include "FunctionAvailableRaid.pb.h"
#include "GuildAddApplyRequest.pb.h"
#include "GuildAddRequest.pb.h"
#include "GuildBeHijackListAnswer.pb.h"
#include "GuildBossAttackAnswer.pb.h"
#include "GuildBossAttackListAnswer.pb.h"
#include "GuildBossAttackPlayerData.pb.h"
#include "GuildBossCommonRequest.pb.h"
#include "GuildBossDomainData.pb.h"
#include "GuildBossFightRewardAnswer.pb.h"
#include "GuildBossInfoAnswer.pb.h"
#include "GuildBossSyncHpRequest.pb.h"
#include "GuildBoxingListAnswer.pb.h"
#include "GuildBoxingSkillListAnswer.pb.h"
#include "GuildBoxingSkillListRequest.pb.h"
#include "GuildBoxingSkillUpgradeRequest.pb.h"
#include "GuildBoxingUpgradeRequest.pb.h"
#include "GuildCommonInfo.pb.h"
#include "GuildCreateRequest.pb.h"
#include "GuildDescRequest.pb.h"
#include "GuildDonateTimesAnswer.pb.h"
#include "GuildDonationRequest.pb.h"
#include "GuildEncourageAnswer.pb.h"
#include "GuildExpelRequest.pb.h"
#include "GuildExtra.pb.h"
#include "GuildHijackListAnswer.pb.h"
#include "GuildListAnswer.pb.h"
#include "GuildListNumberAnswer.pb.h"
#include "GuildOfficeRequest.pb.h"
#include "GuildPlayer.pb.h"
#include "GuildPlayerList.pb.h"
#include "GuildSelfBarAccRequest.pb.h"
#include "GuildSelfBarAcceData.pb.h"
#include "GuildSelfBarAnswer.pb.h"
#include "GuildSelfBarDelegateData.pb.h"
#include "GuildSelfBarDelegateInitAnswer.pb.h"
#include "GuildSelfBarDelegateInitRequest.pb.h"
#include "GuildSelfBarDelegateRewardRequest.pb.h"
#include "GuildSelfBarGetRewardAnswer.pb.h"
#include "GuildSelfBarGetRewardRequest.pb.h"
#include "GuildSelfBarHelpAcceAnswer.pb.h"
#include "GuildSelfBarHelpAcceNotify.pb.h"
#include "GuildSelfBarHelpAcceRequest.pb.h"
#include "GuildSelfBarHelpData.pb.h"
#include "GuildSelfBarHelpListAnswer.pb.h"
#include "GuildSelfBarLevelRewardAnswer.pb.h"
#include "GuildSelfBarLevelRewardRequest.pb.h"
#include "GuildSelfBarMachaiMaintainRequest.pb.h"
#include "GuildSelfBarMachaiRewardRequest.pb.h"
#include "GuildSelfBarRankAnswer.pb.h"
#include "GuildSelfBarRankData.pb.h"
#include "GuildSelfBarUpgradeRequest.pb.h"
#include "GuildSetRequest.pb.h"
#include "GuildShopBuyRequest.pb.h"
#include "GuildShopListAnswer.pb.h"
#include "GuildSkillUpgradeRequest.pb.h"
#include "GuildStoreDemandListAnswer.pb.h"
#include "GuildStoreDemandListRequest.pb.h"
#include "GuildStoreDemandPlayerData.pb.h"
#include "GuildStoreDemandRequest.pb.h"
#include "GuildStoreDistributeRequest.pb.h"
#include "GuildStoreItemData.pb.h"
#include "GuildStoreListAnswer.pb.h"
#include "GuildZhuizhaiInfoAnswer.pb.h"
#include "GuildZhuizhaiListAnswer.pb.h"
#include "GuildZhuizhaiListRequest.pb.h"
#include "HijackAnswer.pb.h"
#include "HijackData.pb.h"
#include "MailData.pb.h"
#include "MailDelRequest.pb.h"
#include "MailEntry.pb.h"
#include "MailGetAttachAnswer.pb.h"
#include "MailGetAttachRequest.pb.h"
#include "MailListAnswer.pb.h"
#include "MailReadRequest.pb.h"
#include "MyBeHijackListAnswer.pb.h"
#include "PetDealerFightAnswer.pb.h"
#include "PetDealerFightRewardAnswer.pb.h"
#include "Point2D.pb.h"
#include "Point3D.pb.h"
#include "RaidActivitResetRequest.pb.h"
#include "RaidAiCommandNotify.pb.h"
#include "RaidCommitNotify.pb.h"
#include "RaidCreateRequest.pb.h"
#include "RaidGetRewardAnswer.pb.h"
#include "RaidGetRewardRequest.pb.h"
#include "RaidHelperAnswer.pb.h"
#include "RaidLeaveAnswer.pb.h"
#include "RaidOccupyGetRewardAnswer.pb.h"
#include "RaidOccupyGetRewardRequest.pb.h"
#include "RaidOccupyGetSelfAnswer.pb.h"
#include "RaidOccupyListAnswer.pb.h"
#include "RaidOccupyRequest.pb.h"
#include "RaidRecord.pb.h"
#include "RaidRecordAnswer.pb.h"
#include "RaidRoomCountBuyRequest.pb.h"
#include "RaidRoomInviteNotify.pb.h"
#include "RaidRoomInviteRequest.pb.h"
#include "RaidRoomJoinAnswer.pb.h"
#include "RaidRoomJoinNotify.pb.h"
#include "RaidRoomJoinRequest.pb.h"
#include "RaidRoomLeaveNotify.pb.h"
#include "RaidRoomListExAnswer.pb.h"
#include "RaidRoomLockAnswer.pb.h"
#include "RaidRoomLockRequest.pb.h"
#include "RaidRoomQuickJoinAnswer.pb.h"
#include "RaidRoomQuickJoinRequest.pb.h"
#include "RaidRoomRecordAnswer.pb.h"
#include "RaidRoomStatusNotify.pb.h"
#include "RaidRoomSurpluAnswer.pb.h"
#include "RaidRoomSurpluRequest.pb.h"
#include "RaidRoomSweepRequest.pb.h"
#include "RaidRoomTirenNotify.pb.h"
#include "RaidRoomTirenRequest.pb.h"
#include "RaidSectionStarGiftGetRequest.pb.h"
#include "RaidSectionStarGiftQueryAnswer.pb.h"
#include "RaidStartNotify.pb.h"
#include "RaidSurpluData.pb.h"
#include "RaidSurpluNotify.pb.h"
#include "RaidSweepAnswer.pb.h"
#include "RaidSweepRequest.pb.h"
#include "RankData.pb.h"
#include "RankFirstAnswer.pb.h"
#include "RankFirstRequest.pb.h"
#include "RankListAnswer.pb.h"
#include "RankListBaseAnswer.pb.h"
#include "RankListRequest.pb.h"
#include "RankMachaiListAnswer.pb.h"
#include "RankSetAnswer.pb.h"
#include "RankSetEntry.pb.h"
#include "RankSetRequest.pb.h"
#include "ReliveAnswer.pb.h"
#include "ReliveRequest.pb.h"
#include "RenownRankAnswer.pb.h"
#include "SweepRaidOpenFlagNotify.pb.h"
#include "SyncActionDataNotify.pb.h"
#include "SyncActionDataRequest.pb.h"
#include "SyncAddBufRequest.pb.h"
#include "SyncCallMazaiEntityNotify.pb.h"
#include "SyncCallMazaiEntityRequest.pb.h"
#include "SyncCreateEntityNotify.pb.h"
#include "SyncCreateEntityRequest.pb.h"
#include "SyncCreateRoleNotify.pb.h"
#include "SyncDamageDataNotify.pb.h"
#include "SyncDamageDataRequest.pb.h"
#include "SyncHitDataNotify.pb.h"
#include "SyncHitDataRequest.pb.h"
#include "ThousandTowerGetInfoAnswer.pb.h"
#include "ThousandTowerHistoryRecordAnswer.pb.h"
#include "ThousandTowerHistoryRecordRequest.pb.h"
#include "ThousandTowerPrevRankAnswer.pb.h"
#include "ThousandTowerRaidRandGetAnswer.pb.h"
#include "ThousandTowerRaidRankAnswer.pb.h"
#include "ThousandTowerRaidSweepAnswer.pb.h"
#include "ThousandTowerRaidSweepData.pb.h"
#include "ThousandTowerRaidSweepRequest.pb.h"
#include "ZhuizhaiPlayer.pb.h"
#include "ZhuizhaiRequest.pb.h"
#include "ZhuizhaiRewardAnswer.pb.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// One row of the table. It is a plain aggregate, so the rows below depend on the order of its
// members: name first, then make. It has to stay copyable, because the vector copies its rows from
// the initialiser list and googletest copies them again as test parameters. It sits in the global
// namespace, where argument lookup finds the PrintTo function that the layout test defines for it.
struct MessageFactory {
    // Must equal what GetTypeName returns for the message that make creates; the layout test
    // asserts this before anything else. As these names carry no package prefix, the messages have
    // to be declared without a package. The name also serves as the key for the field table and as
    // the test name suffix, so it must be unique and free of dots. It points to a string literal,
    // so copies of the row stay valid.
    const char* name;
    // Creates a new, empty message at each call and hands its ownership to the caller, so no test
    // sees fields left behind by another. The result is typed as MessageLite, which is enough to
    // parse, serialise, clone and check for required fields without knowing the concrete class.
    // Deleting through this base is correct because its destructor is virtual.
    std::function<std::unique_ptr<google::protobuf::MessageLite>()> make;
};

// Inline, so the header can be included in several source files while they all share one function
// and one table. It returns a reference to that table, which callers can keep for the life of the
// program but cannot change.
inline const std::vector<MessageFactory>& ourMessageFactories() {
    // A local static is built at the first call, so code that asks for the table while globals are
    // being initialised still gets a complete one. The rows are in alphabetical order like the
    // includes, which makes a missing or doubled class easier to spot. Each lambda names its
    // concrete class and wraps it in a pointer to the base, which gives all the rows the same
    // function type. The string and the class in a row must be changed together, as the compiler
    // does not compare them.
    static const std::vector<MessageFactory> all = {
        {"ActivRaidDataInfo", [] { return std::unique_ptr<google::protobuf::MessageLite>(new ActivRaidDataInfo); }},
        {"AnabasisDataInfo", [] { return std::unique_ptr<google::protobuf::MessageLite>(new AnabasisDataInfo); }},
        {"BossRaidCreateAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new BossRaidCreateAnswer); }},
        {"BossRaidCreateRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new BossRaidCreateRequest); }},
        {"BossRaidData", [] { return std::unique_ptr<google::protobuf::MessageLite>(new BossRaidData); }},
        {"BossRaidEntityBuffNotify", [] { return std::unique_ptr<google::protobuf::MessageLite>(new BossRaidEntityBuffNotify); }},
        {"BossRaidInfoAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new BossRaidInfoAnswer); }},
        {"BossRaidInfoRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new BossRaidInfoRequest); }},
        {"BossRaidLeaveRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new BossRaidLeaveRequest); }},
        {"BossRaidPlayerReliveNotify", [] { return std::unique_ptr<google::protobuf::MessageLite>(new BossRaidPlayerReliveNotify); }},
        {"BossRaidRankAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new BossRaidRankAnswer); }},
        {"BossRaidRankRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new BossRaidRankRequest); }},
        {"BossRaidRefreshMonsterNotify", [] { return std::unique_ptr<google::protobuf::MessageLite>(new BossRaidRefreshMonsterNotify); }},
        {"BossRankData", [] { return std::unique_ptr<google::protobuf::MessageLite>(new BossRankData); }},
        {"BossSummonRaidOpenNotify", [] { return std::unique_ptr<google::protobuf::MessageLite>(new BossSummonRaidOpenNotify); }},
        {"BossSummonRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new BossSummonRequest); }},
        {"ChatNotify", [] { return std::unique_ptr<google::protobuf::MessageLite>(new ChatNotify); }},
        {"ChatRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new ChatRequest); }},
        {"CompetitiveCompleteRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new CompetitiveCompleteRequest); }},
        {"CompetitiveHistoryData", [] { return std::unique_ptr<google::protobuf::MessageLite>(new CompetitiveHistoryData); }},
        {"CompetitiveHistoryListAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new CompetitiveHistoryListAnswer); }},
        {"CompetitiveNumberListAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new CompetitiveNumberListAnswer); }},
        {"CompetitiveRankNotify", [] { return std::unique_ptr<google::protobuf::MessageLite>(new CompetitiveRankNotify); }},
        {"CompetitiveStartRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new CompetitiveStartRequest); }},
        {"EliteRaidDataInfo", [] { return std::unique_ptr<google::protobuf::MessageLite>(new EliteRaidDataInfo); }},
        {"EntityRemoveNotify", [] { return std::unique_ptr<google::protobuf::MessageLite>(new EntityRemoveNotify); }},
        {"FightAction", [] { return std::unique_ptr<google::protobuf::MessageLite>(new FightAction); }},
        {"FightCheckData", [] { return std::unique_ptr<google::protobuf::MessageLite>(new FightCheckData); }},
        {"FightInfoNotify", [] { return std::unique_ptr<google::protobuf::MessageLite>(new FightInfoNotify); }},
        {"FriendListAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new FriendListAnswer); }},
        {"FriendOperatorAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new FriendOperatorAnswer); }},
        {"FriendOperatorRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new FriendOperatorRequest); }},
        {"FriendSearchRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new FriendSearchRequest); }},
        {"FriendStateNotify", [] { return std::unique_ptr<google::protobuf::MessageLite>(new FriendStateNotify); }},
        {"FunctionAvailableRaid", [] { return std::unique_ptr<google::protobuf::MessageLite>(new FunctionAvailableRaid); }},
        {"GuildAddApplyRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildAddApplyRequest); }},
        {"GuildAddRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildAddRequest); }},
        {"GuildBeHijackListAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildBeHijackListAnswer); }},
        {"GuildBossAttackAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildBossAttackAnswer); }},
        {"GuildBossAttackListAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildBossAttackListAnswer); }},
        {"GuildBossAttackPlayerData", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildBossAttackPlayerData); }},
        {"GuildBossCommonRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildBossCommonRequest); }},
        {"GuildBossDomainData", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildBossDomainData); }},
        {"GuildBossFightRewardAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildBossFightRewardAnswer); }},
        {"GuildBossInfoAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildBossInfoAnswer); }},
        {"GuildBossSyncHpRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildBossSyncHpRequest); }},
        {"GuildBoxingListAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildBoxingListAnswer); }},
        {"GuildBoxingSkillListAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildBoxingSkillListAnswer); }},
        {"GuildBoxingSkillListRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildBoxingSkillListRequest); }},
        {"GuildBoxingSkillUpgradeRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildBoxingSkillUpgradeRequest); }},
        {"GuildBoxingUpgradeRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildBoxingUpgradeRequest); }},
        {"GuildCommonInfo", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildCommonInfo); }},
        {"GuildCreateRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildCreateRequest); }},
        {"GuildDescRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildDescRequest); }},
        {"GuildDonateTimesAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildDonateTimesAnswer); }},
        {"GuildDonationRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildDonationRequest); }},
        {"GuildEncourageAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildEncourageAnswer); }},
        {"GuildExpelRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildExpelRequest); }},
        {"GuildExtra", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildExtra); }},
        {"GuildHijackListAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildHijackListAnswer); }},
        {"GuildListAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildListAnswer); }},
        {"GuildListNumberAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildListNumberAnswer); }},
        {"GuildOfficeRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildOfficeRequest); }},
        {"GuildPlayer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildPlayer); }},
        {"GuildPlayerList", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildPlayerList); }},
        {"GuildSelfBarAccRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildSelfBarAccRequest); }},
        {"GuildSelfBarAcceData", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildSelfBarAcceData); }},
        {"GuildSelfBarAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildSelfBarAnswer); }},
        {"GuildSelfBarDelegateData", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildSelfBarDelegateData); }},
        {"GuildSelfBarDelegateInitAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildSelfBarDelegateInitAnswer); }},
        {"GuildSelfBarDelegateInitRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildSelfBarDelegateInitRequest); }},
        {"GuildSelfBarDelegateRewardRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildSelfBarDelegateRewardRequest); }},
        {"GuildSelfBarGetRewardAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildSelfBarGetRewardAnswer); }},
        {"GuildSelfBarGetRewardRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildSelfBarGetRewardRequest); }},
        {"GuildSelfBarHelpAcceAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildSelfBarHelpAcceAnswer); }},
        {"GuildSelfBarHelpAcceNotify", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildSelfBarHelpAcceNotify); }},
        {"GuildSelfBarHelpAcceRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildSelfBarHelpAcceRequest); }},
        {"GuildSelfBarHelpData", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildSelfBarHelpData); }},
        {"GuildSelfBarHelpListAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildSelfBarHelpListAnswer); }},
        {"GuildSelfBarLevelRewardAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildSelfBarLevelRewardAnswer); }},
        {"GuildSelfBarLevelRewardRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildSelfBarLevelRewardRequest); }},
        {"GuildSelfBarMachaiMaintainRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildSelfBarMachaiMaintainRequest); }},
        {"GuildSelfBarMachaiRewardRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildSelfBarMachaiRewardRequest); }},
        {"GuildSelfBarRankAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildSelfBarRankAnswer); }},
        {"GuildSelfBarRankData", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildSelfBarRankData); }},
        {"GuildSelfBarUpgradeRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildSelfBarUpgradeRequest); }},
        {"GuildSetRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildSetRequest); }},
        {"GuildShopBuyRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildShopBuyRequest); }},
        {"GuildShopListAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildShopListAnswer); }},
        {"GuildSkillUpgradeRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildSkillUpgradeRequest); }},
        {"GuildStoreDemandListAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildStoreDemandListAnswer); }},
        {"GuildStoreDemandListRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildStoreDemandListRequest); }},
        {"GuildStoreDemandPlayerData", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildStoreDemandPlayerData); }},
        {"GuildStoreDemandRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildStoreDemandRequest); }},
        {"GuildStoreDistributeRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildStoreDistributeRequest); }},
        {"GuildStoreItemData", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildStoreItemData); }},
        {"GuildStoreListAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildStoreListAnswer); }},
        {"GuildZhuizhaiInfoAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildZhuizhaiInfoAnswer); }},
        {"GuildZhuizhaiListAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildZhuizhaiListAnswer); }},
        {"GuildZhuizhaiListRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new GuildZhuizhaiListRequest); }},
        {"HijackAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new HijackAnswer); }},
        {"HijackData", [] { return std::unique_ptr<google::protobuf::MessageLite>(new HijackData); }},
        {"MailData", [] { return std::unique_ptr<google::protobuf::MessageLite>(new MailData); }},
        {"MailDelRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new MailDelRequest); }},
        {"MailEntry", [] { return std::unique_ptr<google::protobuf::MessageLite>(new MailEntry); }},
        {"MailGetAttachAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new MailGetAttachAnswer); }},
        {"MailGetAttachRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new MailGetAttachRequest); }},
        {"MailListAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new MailListAnswer); }},
        {"MailReadRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new MailReadRequest); }},
        {"MyBeHijackListAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new MyBeHijackListAnswer); }},
        {"PetDealerFightAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new PetDealerFightAnswer); }},
        {"PetDealerFightRewardAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new PetDealerFightRewardAnswer); }},
        {"Point2D", [] { return std::unique_ptr<google::protobuf::MessageLite>(new Point2D); }},
        {"Point3D", [] { return std::unique_ptr<google::protobuf::MessageLite>(new Point3D); }},
        {"RaidActivitResetRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidActivitResetRequest); }},
        {"RaidAiCommandNotify", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidAiCommandNotify); }},
        {"RaidCommitNotify", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidCommitNotify); }},
        {"RaidCreateRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidCreateRequest); }},
        {"RaidGetRewardAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidGetRewardAnswer); }},
        {"RaidGetRewardRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidGetRewardRequest); }},
        {"RaidHelperAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidHelperAnswer); }},
        {"RaidLeaveAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidLeaveAnswer); }},
        {"RaidOccupyGetRewardAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidOccupyGetRewardAnswer); }},
        {"RaidOccupyGetRewardRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidOccupyGetRewardRequest); }},
        {"RaidOccupyGetSelfAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidOccupyGetSelfAnswer); }},
        {"RaidOccupyListAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidOccupyListAnswer); }},
        {"RaidOccupyRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidOccupyRequest); }},
        {"RaidRecord", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidRecord); }},
        {"RaidRecordAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidRecordAnswer); }},
        {"RaidRoomCountBuyRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidRoomCountBuyRequest); }},
        {"RaidRoomInviteNotify", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidRoomInviteNotify); }},
        {"RaidRoomInviteRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidRoomInviteRequest); }},
        {"RaidRoomJoinAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidRoomJoinAnswer); }},
        {"RaidRoomJoinNotify", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidRoomJoinNotify); }},
        {"RaidRoomJoinRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidRoomJoinRequest); }},
        {"RaidRoomLeaveNotify", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidRoomLeaveNotify); }},
        {"RaidRoomListExAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidRoomListExAnswer); }},
        {"RaidRoomLockAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidRoomLockAnswer); }},
        {"RaidRoomLockRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidRoomLockRequest); }},
        {"RaidRoomQuickJoinAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidRoomQuickJoinAnswer); }},
        {"RaidRoomQuickJoinRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidRoomQuickJoinRequest); }},
        {"RaidRoomRecordAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidRoomRecordAnswer); }},
        {"RaidRoomStatusNotify", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidRoomStatusNotify); }},
        {"RaidRoomSurpluAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidRoomSurpluAnswer); }},
        {"RaidRoomSurpluRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidRoomSurpluRequest); }},
        {"RaidRoomSweepRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidRoomSweepRequest); }},
        {"RaidRoomTirenNotify", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidRoomTirenNotify); }},
        {"RaidRoomTirenRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidRoomTirenRequest); }},
        {"RaidSectionStarGiftGetRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidSectionStarGiftGetRequest); }},
        {"RaidSectionStarGiftQueryAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidSectionStarGiftQueryAnswer); }},
        {"RaidStartNotify", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidStartNotify); }},
        {"RaidSurpluData", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidSurpluData); }},
        {"RaidSurpluNotify", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidSurpluNotify); }},
        {"RaidSweepAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidSweepAnswer); }},
        {"RaidSweepRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RaidSweepRequest); }},
        {"RankData", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RankData); }},
        {"RankFirstAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RankFirstAnswer); }},
        {"RankFirstRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RankFirstRequest); }},
        {"RankListAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RankListAnswer); }},
        {"RankListBaseAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RankListBaseAnswer); }},
        {"RankListRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RankListRequest); }},
        {"RankMachaiListAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RankMachaiListAnswer); }},
        {"RankSetAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RankSetAnswer); }},
        {"RankSetEntry", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RankSetEntry); }},
        {"RankSetRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RankSetRequest); }},
        {"ReliveAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new ReliveAnswer); }},
        {"ReliveRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new ReliveRequest); }},
        {"RenownRankAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new RenownRankAnswer); }},
        {"SweepRaidOpenFlagNotify", [] { return std::unique_ptr<google::protobuf::MessageLite>(new SweepRaidOpenFlagNotify); }},
        {"SyncActionDataNotify", [] { return std::unique_ptr<google::protobuf::MessageLite>(new SyncActionDataNotify); }},
        {"SyncActionDataRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new SyncActionDataRequest); }},
        {"SyncAddBufRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new SyncAddBufRequest); }},
        {"SyncCallMazaiEntityNotify", [] { return std::unique_ptr<google::protobuf::MessageLite>(new SyncCallMazaiEntityNotify); }},
        {"SyncCallMazaiEntityRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new SyncCallMazaiEntityRequest); }},
        {"SyncCreateEntityNotify", [] { return std::unique_ptr<google::protobuf::MessageLite>(new SyncCreateEntityNotify); }},
        {"SyncCreateEntityRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new SyncCreateEntityRequest); }},
        {"SyncCreateRoleNotify", [] { return std::unique_ptr<google::protobuf::MessageLite>(new SyncCreateRoleNotify); }},
        {"SyncDamageDataNotify", [] { return std::unique_ptr<google::protobuf::MessageLite>(new SyncDamageDataNotify); }},
        {"SyncDamageDataRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new SyncDamageDataRequest); }},
        {"SyncHitDataNotify", [] { return std::unique_ptr<google::protobuf::MessageLite>(new SyncHitDataNotify); }},
        {"SyncHitDataRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new SyncHitDataRequest); }},
        {"ThousandTowerGetInfoAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new ThousandTowerGetInfoAnswer); }},
        {"ThousandTowerHistoryRecordAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new ThousandTowerHistoryRecordAnswer); }},
        {"ThousandTowerHistoryRecordRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new ThousandTowerHistoryRecordRequest); }},
        {"ThousandTowerPrevRankAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new ThousandTowerPrevRankAnswer); }},
        {"ThousandTowerRaidRandGetAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new ThousandTowerRaidRandGetAnswer); }},
        {"ThousandTowerRaidRankAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new ThousandTowerRaidRankAnswer); }},
        {"ThousandTowerRaidSweepAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new ThousandTowerRaidSweepAnswer); }},
        {"ThousandTowerRaidSweepData", [] { return std::unique_ptr<google::protobuf::MessageLite>(new ThousandTowerRaidSweepData); }},
        {"ThousandTowerRaidSweepRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new ThousandTowerRaidSweepRequest); }},
        {"ZhuizhaiPlayer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new ZhuizhaiPlayer); }},
        {"ZhuizhaiRequest", [] { return std::unique_ptr<google::protobuf::MessageLite>(new ZhuizhaiRequest); }},
        {"ZhuizhaiRewardAnswer", [] { return std::unique_ptr<google::protobuf::MessageLite>(new ZhuizhaiRewardAnswer); }},
    };
    // The number of rows is itself checked: the layout test expects it to equal the number of
    // field tables marked as ours. A row without a table, or a table of ours without a row,
    // therefore fails a test rather than leaving a class uncovered.
    return all;
}
