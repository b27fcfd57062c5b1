#pragma once
// Every town screen by number: the factory's switch and its test both expand this list, so
// the two never drift apart. Numbers not listed have no screen.
#include "modules/active/HongBaoMVC.h"
#include "modules/tower/ui/Achievement/AchievementUIMVC.h"
#include "modules/tower/ui/ActivateGift/ActivateGiftMVC.h"
#include "modules/tower/ui/SignIn/OnlineRewardMVC.h"
#include "modules/tower/ui/SignIn/SignInMVC.h"
#include "modules/tower/ui/SignIn/SignInRewardMVC.h"
#include "modules/tower/ui/AnnouncementUI/ActivityAnnouncementContainerMediator.h"
#include "modules/common/BuyItemConfirmMediator.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/common/CommonScreens.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/ConfirmDialogMediator.h"
#include "modules/common/DecomposeAllTipsMediator.h"
#include "modules/common/DialogMVC.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/ExchangeTipsMediator.h"
#include "modules/common/ItemUseAllTips.h"
#include "modules/common/PreviewTipMediator.h"
#include "modules/common/ReWardTipMediator.h"
#include "modules/common/SweepItemTipsMediator.h"
#include "modules/common/TipNullLayerMediator.h"
#include "modules/common/TipsEquipMediator.h"
#include "modules/common/UnlockFunctionTipsMediator.h"
#include "modules/login/announcementUI/AnnouncementMediator.h"
#include "modules/login/loginUI/ConnectLoadingMediator.h"
#include "modules/newbie/Guide8Mediator.h"
#include "modules/newbie/GuideScreens.h"
#include "modules/tower/effect/NumberEffect.h"
#include "modules/tower/ui/LevelupUIMediator.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "modules/tower/ui/randomAward/LuckyNumMediator.h"
#include "modules/tower/ui/randomAward/PreviewMediator.h"
#include "modules/tower/ui/randomAward/RandomAwardDetailMediator.h"
#include "modules/tower/ui/randomAward/RandomAwardMediator.h"
#include "modules/common/ChoseMercenaryMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryCultivateMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryComposeEqMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryDetailMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryEquipmentMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryExpMixtureMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryRaiseStarMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenarySkillTipMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryChoseSupportMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryEntryMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryFightingMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryObtainEffectMVC.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryRaidListMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryStarUpPreviewMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryTotalAttrMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryTipsMediator.h"
#include "modules/tower/ui/task/AcceptTaskMediator.h"
#include "modules/tower/ui/raidUI/RaidMediator.h"
#include "modules/tower/ui/skill/ConfigSkillMVC.h"
#include "modules/tower/ui/skill/SkillMediator.h"
#include "modules/tower/ui/skill/ShowSkillMediator.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/arena/ArenaHistoryMVC.h"
#include "modules/tower/ui/arena/ArenaRuleMVC.h"
#include "modules/tower/ui/arena/ArenaStoreMVC.h"
#include "modules/tower/ui/arena/PkMatchLoginUiMVC.h"
#include "modules/tower/ui/arena/PvpChallengeTipsMVC.h"
#include "modules/tower/ui/arena/PvpOneChallengeUIMVC.h"
#include "modules/tower/ui/arena/ArenaUIMVC.h"
#include "modules/tower/ui/competitionFightCap/CompetitionDetailMVC.h"
#include "modules/tower/ui/competitionFightCap/CompetitionRewardMVC.h"
#include "modules/tower/ui/competitionFightCap/CompetitionNotifyMVC.h"
#include "modules/tower/ui/rankUI/RankWorshipMVC.h"
#include "modules/tower/ui/personal/personalEquip/ActivateGemUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/MakeGemUIMediator.h"
#include "modules/tower/ui/mainCityUI/EquipRecommendMediator.h"
#include "modules/tower/ui/personal/personalEquip/MaterialOriginUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipStrengthenUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/SelectEquipOnSelfUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/StrengthenEquipUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/UpStarEquipUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipUpLevelMediator.h"
#include "modules/tower/ui/personal/personalEquip/GemUiMediator.h"
#include "modules/tower/ui/equipStrengthen/MakeEquipMapTipUIMediator.h"
#include "modules/tower/ui/dragonDesign/DragonDesignUIMediator.h"
#include "modules/tower/ui/dragonDesign/DragonPointMapMediator.h"
#include "modules/tower/ui/personal/fashionDress/FashionDressUIMVC.h"
#include "modules/tower/ui/gangUI/GangSelectBossChapteMainUIMediator.h"
#include "modules/tower/ui/gangUI/GangEntryMVC.h"
#include "modules/tower/ui/gangUI/GangIconListMVC.h"
#include "modules/tower/ui/gangUI/GangApplyMVC.h"
#include "modules/tower/ui/gangUI/GangBossPersonListUIMVC.h"
#include "modules/tower/ui/gangUI/GangConfigMVC.h"
#include "modules/tower/ui/gangUI/GangControlPanelMVC.h"
#include "modules/tower/ui/gangUI/GangDonateMVC.h"
#include "modules/tower/ui/gangUI/GangMainUIMVC.h"
#include "modules/tower/ui/gangUI/GangMemberInfoMVC.h"
#include "modules/tower/ui/gangUI/GangPublishSummaryMVC.h"
#include "modules/tower/ui/gangUI/GangSelectBossOfPlaceUIMVC.h"
#include "modules/tower/ui/gangUI/GangStorageUIMVC.h"
#include "modules/tower/ui/gangUI/GangStoreMVC.h"
#include "modules/tower/ui/gangUI/GangSwitchSkillMVC.h"
#include "modules/tower/ui/gangUI/GangUpdateMVC.h"
#include "modules/tower/ui/gangUI/GangWorkshopDialogs.h"
#include "modules/tower/ui/gangUI/GangWorkshopMVC.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCHiajckMVC_V2.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCRecordMVC.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCHijackMVC.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCClientTipsMVC.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCPrepareMVC.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCSetMercenaryMVC.h"
#include "modules/tower/ui/gangUI/GangStorageDistributeUIMediator.h"
#include "modules/tower/ui/personal/lifeGrid/GetLifeGridUIMediator.h"
#include "modules/tower/ui/personal/lifeGrid/LifeGridAttributeUiMediator.h"
#include "modules/tower/ui/personal/lifeGrid/LifeGridUIMediator.h"
#include "modules/tower/ui/personal/fashionDress/FashionEquipComposeMVC.h"
#include "modules/tower/ui/personal/fashionDress/FashionTipsMVC.h"
#include "modules/tower/ui/personal/fashionDress/FashionUpgradeUIMVC.h"
#include "modules/tower/ui/personal/wing/WingShowUiMVC.h"
#include "modules/tower/ui/personal/wing/wingPhyUIMVC.h"
#include "modules/tower/ui/mainCityUI/EquipInheritTipMediator.h"
#include "modules/tower/ui/mainCityUI/IconMenus.h"
#include "modules/tower/ui/mainCityUI/WaitCityMVC.h"
#include "modules/tower/ui/personal/personalBag/PersonalBagUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/ChangeNameUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEquipInfoUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEquipinfoFromBagUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalInfoUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalItemInfoUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalTitleUIMediator.h"
#include "modules/tower/ui/pet/PetBattleReadyUIMediator.h"
#include "modules/tower/ui/pet/PetBossUIMediator.h"
#include "modules/tower/ui/pet/PetConfigUIMediator.h"
#include "modules/tower/ui/pet/PetDetailUIMediator.h"
#include "modules/tower/ui/pet/PetMainUIMediator.h"
#include "modules/tower/ui/pet/PetFameAwardUIMediator.h"
#include "modules/tower/ui/pet/PetFameRankUIMediator.h"
#include "modules/tower/ui/ChallengeBoss/BossTips1.h"
#include "modules/tower/ui/ChallengeBoss/BossTips2.h"
#include "modules/tower/ui/ChallengeBoss/CallBoss.h"
#include "modules/tower/ui/ChallengeBoss/WorldBoss.h"
#include "modules/tower/ui/activitiesIndex/ActivitiesIndexMVC.h"
#include "modules/tower/ui/activitiesIndex/ChallengeBossMVC.h"
#include "modules/tower/ui/activitiesUI/BenefitTimeNotify.h"
#include "modules/tower/ui/bossHelper/ChallengeBossHelperMVC.h"
#include "modules/tower/ui/goldActivity/GoldActivityMVC.h"
#include "modules/tower/ui/activitiesUI/InvitationUIMediator.h"
#include "modules/tower/ui/activitiesUI/TeamCopyActivitesMediator.h"
#include "modules/tower/ui/activitiesUI/TeamCopyMCInvitaion.h"
#include "modules/tower/ui/activitiesUI/TeamCopySweep.h"
#include "modules/tower/ui/mainCityUI/FirstTopUp.h"
#include "modules/tower/ui/shop/LevelRwardMediator.h"
#include "modules/tower/ui/shop/DiamondToDragonSoulMediator.h"
#include "modules/tower/ui/shop/DiamondToLieMingMediator.h"
#include "modules/tower/ui/shop/DragonSoulRechargeMediator.h"
#include "modules/tower/ui/shop/ExchangeStoreMediator.h"
#include "modules/tower/ui/shop/JinDouTipMVCMediator.h"
#include "modules/tower/ui/shop/OldManMysteryTipMediator.h"
#include "modules/tower/ui/shop/StoreUIMediator.h"
#include "modules/tower/ui/vip/VipRecommendMVC.h"
#include "modules/tower/ui/friend/FriendMVC.h"
#include "modules/tower/ui/friend/SuggestFriendMVC.h"
#include "modules/tower/ui/email/EmailSysUIMediator.h"
#include "modules/tower/ui/systemSetting/AdviceUIMediator.h"
#include "modules/tower/ui/task/TaskMediator.h"
#include "modules/tower/ui/thousandTowerUI/SHVAwardUIMediator.h"
#include "modules/tower/ui/thousandTowerUI/SHVMainUIMediator.h"
#include "modules/tower/ui/thousandTowerUI/SHVRankUIMediator.h"
#include "modules/tower/ui/thousandTowerUI/SHVRandomMediator.h"
#include "modules/tower/ui/thousandTowerUI/SHVRapidPassUIMediator.h"
#include "modules/tower/ui/thousandTowerUI/SHVSweepMediator.h"
#include "modules/tower/ui/upFightNum/IwillBeStrongMVC.h"
#include "modules/tower/ui/upFightNum/TipUpFightNumMVC.h"
#include "modules/tower/ui/systemSetting/SystemSettingUIMediator.h"
#include "modules/tower/ui/personal/wing/WingEvolutionUiMVC.h"
#include "modules/tower/ui/personal/wing/WingStrengthenUiMVC.h"
#include "modules/tower/ui/worldMap/WorldMapMVC.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCFailureMVC.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCSuccessMVC.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCPrepareMVC_V2.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCSetMercenaryMVC_V2.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCFinishMVC.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCHijackSuccessMVC.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCMainMediator.h"

// TOWN_SCREEN(number, class), ascending numbers.
#define TOWN_SCREEN_LIST(TOWN_SCREEN) \
    TOWN_SCREEN(0, MainCityUIMediator) \
    TOWN_SCREEN(1, WaitCityUIMediator) \
    TOWN_SCREEN(2, PersonalEuipUIMediator) \
    TOWN_SCREEN(3, PersonalInfoUIMediator) \
    TOWN_SCREEN(4, PersonalBagUIMediator) \
    TOWN_SCREEN(5, PersonalEquipInfoUIMediator) \
    TOWN_SCREEN(6, PersonalEquipinfoFromBagUIMediator) \
    TOWN_SCREEN(7, PersonalItemInfoUIMediator) \
    TOWN_SCREEN(8, FashionDressUIMediator) \
    TOWN_SCREEN(10, PersonalTitleUIMediator) \
    TOWN_SCREEN(11, WorldMapMediator) \
    TOWN_SCREEN(12, RaidMediator) \
    TOWN_SCREEN(13, RaidDetailMediator) \
    TOWN_SCREEN(14, RaidResultMediator) \
    TOWN_SCREEN(15, TipsEquipMediator) \
    TOWN_SCREEN(16, EmailSysUIMediator) \
    TOWN_SCREEN(17, DialogMediator) \
    TOWN_SCREEN(18, EquipStrengthenUIMediator) \
    TOWN_SCREEN(19, StrengthenEquipUIMediator) \
    TOWN_SCREEN(20, SelectEquipOnSelfUIMediator) \
    TOWN_SCREEN(21, UpStarEquipUIMediator) \
    TOWN_SCREEN(22, SkillMediator) \
    TOWN_SCREEN(23, SkillConfigMediator) \
    TOWN_SCREEN(24, LifeGridUIMediator) \
    TOWN_SCREEN(25, GetLifeGridUIMediator) \
    TOWN_SCREEN(26, SystemSettingUIMediator) \
    TOWN_SCREEN(27, ConfirmDialogMediator) \
    TOWN_SCREEN(28, ActivitiesIndexMediator) \
    TOWN_SCREEN(29, ChallengeBossMediator) \
    TOWN_SCREEN(30, ChallengeBossHelperMediator) \
    TOWN_SCREEN(31, RankMediator) \
    TOWN_SCREEN(37, DragonDesignUIMediator) \
    TOWN_SCREEN(38, TaskMediator) \
    TOWN_SCREEN(39, DragonPointMapMediator) \
    TOWN_SCREEN(40, MysteryShopBuyMediator) \
    TOWN_SCREEN(41, OldManMysteryTipMediator) \
    TOWN_SCREEN(42, CommonTipsWindowMediator) \
    TOWN_SCREEN(43, VIPUIMediator) \
    TOWN_SCREEN(44, VIPInfoMediator) \
    TOWN_SCREEN(45, EffectCombatUpMediator) \
    TOWN_SCREEN(46, EffectCombatDowmMediator) \
    TOWN_SCREEN(47, Guide2Mediator) \
    TOWN_SCREEN(48, Guide3Mediator) \
    TOWN_SCREEN(49, StoreUIMediator) \
    TOWN_SCREEN(50, SignInMediator) \
    TOWN_SCREEN(51, SignInRewardMediator) \
    TOWN_SCREEN(52, OnlineRewardMediator) \
    TOWN_SCREEN(53, TipUpFightNumMediator) \
    TOWN_SCREEN(54, IwillBeStrongMediator) \
    TOWN_SCREEN(55, AchievementUIMediator) \
    TOWN_SCREEN(56, ArenaUIMediator) \
    TOWN_SCREEN(57, ArenaHistoryMediator) \
    TOWN_SCREEN(58, ArenaStoreMediator) \
    TOWN_SCREEN(59, ArenaRuleMediator) \
    TOWN_SCREEN(60, MakeEquipMapTipUIMediator) \
    TOWN_SCREEN(61, MaterialOriginUIMediator) \
    TOWN_SCREEN(62, EquipRecommendMediator) \
    TOWN_SCREEN(63, Guide8Mediator) \
    TOWN_SCREEN(64, Guide9Mediator) \
    TOWN_SCREEN(67, ConnectLoadingMediator) \
    TOWN_SCREEN(68, HideMenuMediator) \
    TOWN_SCREEN(69, HideMenu2Mediator) \
    TOWN_SCREEN(70, RandomAwardMediator) \
    TOWN_SCREEN(71, RandomAwardDetailMediator) \
    TOWN_SCREEN(72, PreviewMediator) \
    TOWN_SCREEN(73, LuckyNumMediator) \
    TOWN_SCREEN(74, TipNullLayerMediator) \
    TOWN_SCREEN(75, CommonRewardTipMediator) \
    TOWN_SCREEN(76, HeroChallengeUIMediator) \
    TOWN_SCREEN(77, DiamondToGoldMediator) \
    TOWN_SCREEN(78, MercenaryEntryMediator) \
    TOWN_SCREEN(79, MercenaryDetailMediator) \
    TOWN_SCREEN(80, MercenaryRaiseStarMediator) \
    TOWN_SCREEN(81, MercenaryCultivateMediator) \
    TOWN_SCREEN(82, MercenaryFightingMediator) \
    TOWN_SCREEN(83, MercenaryChoseSupportMediator) \
    TOWN_SCREEN(84, MercenaryRaidListMediator) \
    TOWN_SCREEN(85, MercenaryExpMixtureMediator) \
    TOWN_SCREEN(86, MercenaryEquipmentMediator) \
    TOWN_SCREEN(87, MercenaryComposeEqMediator) \
    TOWN_SCREEN(88, MercenarySkillTipMediator) \
    TOWN_SCREEN(89, MercenaryObtainEffectMediator) \
    TOWN_SCREEN(90, MercenaryTotalAttrMediator) \
    TOWN_SCREEN(91, MercenaryTipsMediator) \
    TOWN_SCREEN(92, MercenaryStarUpPreviewMediator) \
    TOWN_SCREEN(93, ReWardTipMediator) \
    TOWN_SCREEN(94, DiamondRechargeMediator) \
    TOWN_SCREEN(95, GoldRechargeMediator) \
    TOWN_SCREEN(96, StrengthRechargeMediator) \
    TOWN_SCREEN(97, ViewPlayerMediator) \
    TOWN_SCREEN(98, GoldActivityMediator) \
    TOWN_SCREEN(99, DiamondToLieMingMediator) \
    TOWN_SCREEN(100, ActivityAnnouncementContainerMediator) \
    TOWN_SCREEN(101, GangEntryMediator) \
    TOWN_SCREEN(102, GangMainUIMediator) \
    TOWN_SCREEN(103, GangControlPanelMediator) \
    TOWN_SCREEN(104, GangMemberInfoMediator) \
    TOWN_SCREEN(105, GangApplyMediator) \
    TOWN_SCREEN(106, GangConfigMediator) \
    TOWN_SCREEN(107, GangDonateMediator) \
    TOWN_SCREEN(108, GangPublishSummaryMediator) \
    TOWN_SCREEN(109, GangIconListMediator) \
    TOWN_SCREEN(110, GangWorkshopMediator) \
    TOWN_SCREEN(111, GangUpdateMediator) \
    TOWN_SCREEN(112, GangWorkshopUpgradeMediator) \
    TOWN_SCREEN(113, GangSwitchSkillMediator) \
    TOWN_SCREEN(114, GangSkillUpgradeMediator) \
    TOWN_SCREEN(115, GangStoreMediator) \
    TOWN_SCREEN(116, MCMainMediator) \
    TOWN_SCREEN(117, MCPrepareMediator) \
    TOWN_SCREEN(118, MCprepareMVC_V2Mediator) \
    TOWN_SCREEN(119, MCSetMercenaryMediator) \
    TOWN_SCREEN(120, MCSetMercenaru_V2Mediator) \
    TOWN_SCREEN(121, MCHijackMediator) \
    TOWN_SCREEN(122, MCHijackMVC_V2Mediator) \
    TOWN_SCREEN(123, MCSuccessMediator) \
    TOWN_SCREEN(124, MCFailureMediator) \
    TOWN_SCREEN(125, MCFinishMediator) \
    TOWN_SCREEN(126, MCHijackSuccessMediator) \
    TOWN_SCREEN(127, MCRecordMediator) \
    TOWN_SCREEN(128, MCClientTipsMediator) \
    TOWN_SCREEN(129, FriendMediator) \
    TOWN_SCREEN(130, ApplyFriendListMediator) \
    TOWN_SCREEN(131, AddFriendMediator) \
    TOWN_SCREEN(132, SuggestFriendMediator) \
    TOWN_SCREEN(133, LevelRwardMediator) \
    TOWN_SCREEN(134, CommonHelpMediator) \
    TOWN_SCREEN(135, AnnouncementMediator) \
    TOWN_SCREEN(136, AcceptTaskMediator) \
    TOWN_SCREEN(137, LevelupUIMediator) \
    TOWN_SCREEN(138, RaidGiftMediator) \
    TOWN_SCREEN(139, VipRecommendMediator) \
    TOWN_SCREEN(140, VipTipMediator) \
    TOWN_SCREEN(141, PhysicalUpMediator) \
    TOWN_SCREEN(143, CompetitionNotifyMediator) \
    TOWN_SCREEN(144, CompetitionDetailMediator) \
    TOWN_SCREEN(145, CompetitionRewardMediator) \
    TOWN_SCREEN(146, BuyItemConfirmMediator) \
    TOWN_SCREEN(147, HongBaoMediator) \
    TOWN_SCREEN(148, GetHongBaoMediator) \
    TOWN_SCREEN(149, EquipUpLevelMediator) \
    TOWN_SCREEN(150, ChoseMercenaryMediator) \
    TOWN_SCREEN(151, EquipInheritTipMediator) \
    TOWN_SCREEN(152, StrengthPotionMediator) \
    TOWN_SCREEN(153, FirstTopUpMediator) \
    TOWN_SCREEN(154, ActivateGiftMediator) \
    TOWN_SCREEN(155, ShowSkillMediator) \
    TOWN_SCREEN(156, SweepItemTipsMediator) \
    TOWN_SCREEN(157, PkMatchLoginUiMediator) \
    TOWN_SCREEN(158, ChangeNameUIMediator) \
    TOWN_SCREEN(159, JinDouTipMVCMediator) \
    TOWN_SCREEN(160, CommonTipsWindowMediator) \
    TOWN_SCREEN(161, UnlockFunctionTipsMediator) \
    TOWN_SCREEN(162, AdviceUIMediator) \
    TOWN_SCREEN(163, LifeGridAttributeUiMediator) \
    TOWN_SCREEN(164, WingShowUiMediator) \
    TOWN_SCREEN(165, WingStrengthenUiMediator) \
    TOWN_SCREEN(166, WingEvolutionUiMediator) \
    TOWN_SCREEN(167, WorldBossUIMediator) \
    TOWN_SCREEN(168, CallBossUIMediator) \
    TOWN_SCREEN(170, wingPhyUIMediator) \
    TOWN_SCREEN(171, DiamondToDragonSoulMediator) \
    TOWN_SCREEN(172, DragonSoulRechargeMediator) \
    TOWN_SCREEN(173, GemUiMediator) \
    TOWN_SCREEN(174, ActivateGemUIMediator) \
    TOWN_SCREEN(175, MakeGemUIMediator) \
    TOWN_SCREEN(176, WorldBossRankListMediator) \
    TOWN_SCREEN(177, TeamCopyActivitesMediator) \
    TOWN_SCREEN(178, SHVRankUIMediator) \
    TOWN_SCREEN(179, SHVMainUIMediator) \
    TOWN_SCREEN(180, BossTips1Mediator) \
    TOWN_SCREEN(181, BossTips2Mediator) \
    TOWN_SCREEN(182, SHVAwardUIMediator) \
    TOWN_SCREEN(183, SHVRapidPassUIMediator) \
    TOWN_SCREEN(184, SHVSweepMediator) \
    TOWN_SCREEN(185, SHVRandomMediator) \
    TOWN_SCREEN(186, MainChatUIMediator) \
    TOWN_SCREEN(187, InvitationUIMediator) \
    TOWN_SCREEN(188, RankWorshipMediator) \
    TOWN_SCREEN(189, TeamCopySweepMediator) \
    TOWN_SCREEN(190, TeamCopyMCInvitationMediator) \
    TOWN_SCREEN(191, BenefitTimeNotifyMediator) \
    TOWN_SCREEN(192, FashionTipsMediator) \
    TOWN_SCREEN(193, FashionUpgradeUIMediator) \
    TOWN_SCREEN(194, ExchangeStoreMediator) \
    TOWN_SCREEN(195, ExchangeTipsMediator) \
    TOWN_SCREEN(196, DecomposeAllTipsMediator) \
    TOWN_SCREEN(197, ItemUseAllTipsMediator) \
    TOWN_SCREEN(198, PetMainUIMediator) \
    TOWN_SCREEN(199, PetDetailUIMediator) \
    TOWN_SCREEN(200, PetFameAwardUIMediator) \
    TOWN_SCREEN(201, PetFameRankUIMediator) \
    TOWN_SCREEN(202, PetBossUIMediator) \
    TOWN_SCREEN(203, PetBattleReadyUIMediator) \
    TOWN_SCREEN(204, PetConfigUIMediator) \
    TOWN_SCREEN(205, PreviewTipMediator) \
    TOWN_SCREEN(206, PvpOneChallengeUIMediator) \
    TOWN_SCREEN(207, PvpApplyResponseTipMediator) \
    TOWN_SCREEN(208, PvpApplyTipMediator) \
    TOWN_SCREEN(209, GangSelectBossChapteMainUIMediator) \
    TOWN_SCREEN(210, GangSelectBossOfPlaceUIMediator) \
    TOWN_SCREEN(211, GangStorageUIMediator) \
    TOWN_SCREEN(212, GangStorageDistributeUIMediator) \
    TOWN_SCREEN(213, GangBossPersonListUIMediator) \
    TOWN_SCREEN(214, FashionEquipComposeMediator)
