/*
 * Maps numeric message ids to protobuf message classes for the bag, equipment, mount, pet, shop
 * and similar features. Each row of the table pairs one id with the address of the sharedPrototype
 * instantiation for a class, so the row itself holds no message object. The accessor at the end
 * hands the table out as a pointer and a row count, and the table has no other way out because it
 * sits in an unnamed namespace. That also lets the sibling tables use the name kRows without a
 * link clash. Rows are grouped by class, so several ids may lead to one class.
 */
#include "comm/MessageIdTable.h"

#include "BattleTipsAnswer.pb.h"
#include "BuyBagGridAnswer.pb.h"
#include "BuyBagGridRequest.pb.h"
#include "ComposeAnswer.pb.h"
#include "DiamondCombineRequest.pb.h"
#include "DiamondMountRequest.pb.h"
#include "DiamondUnmountRequest.pb.h"
#include "DragonListAnswer.pb.h"
#include "DragonOpenRequest.pb.h"
#include "DropBagItemAnswer.pb.h"
#include "DropBagItemRequest.pb.h"
#include "EquipBetterNotify.pb.h"
#include "EquipComposeRequest.pb.h"
#include "EquipDecomposeAnswer.pb.h"
#include "EquipDecomposeRequest.pb.h"
#include "EquipOneKeyDecomposeRequest.pb.h"
#include "GetActRateSetAnswer.pb.h"
#include "InstallEquipRequest.pb.h"
#include "JewelryHoleActiveAnswer.pb.h"
#include "JewelryHoleActiveRequest.pb.h"
#include "JewelryHoleListAnswer.pb.h"
#include "JewelryHoleListRequest.pb.h"
#include "LevelupEquipRequest.pb.h"
#include "LieMingAnswer.pb.h"
#include "LieMingLevelAnswer.pb.h"
#include "LieMingRequest.pb.h"
#include "ListBagAnswer.pb.h"
#include "ListBagRequest.pb.h"
#include "MaChaiComposeRequest.pb.h"
#include "MaChaiGetEquipAnswer.pb.h"
#include "MaChaiGetEquipRequest.pb.h"
#include "MaChaiInstallEquipRequest.pb.h"
#include "MaChaiListAnswer.pb.h"
#include "MaChaiListRequest.pb.h"
#include "MaChaiPlayRequest.pb.h"
#include "MaChaiUpgradeAnswer.pb.h"
#include "MaChaiUpgradeRequest.pb.h"
#include "MachaiMergeRequest.pb.h"
#include "MachaiSellRequest.pb.h"
#include "MachaiSlotBuyRequest.pb.h"
#include "MallBuyRequest.pb.h"
#include "MallListAnswer.pb.h"
#include "MallRequest.pb.h"
#include "MinggeAnswer.pb.h"
#include "MinggeInstallAnswer.pb.h"
#include "MinggeInstallRequest.pb.h"
#include "MinggeLockBuyRequest.pb.h"
#include "MinggeLockerRequest.pb.h"
#include "MinggeMergeAnswer.pb.h"
#include "MinggeMergeRequest.pb.h"
#include "MinggeMoveRequest.pb.h"
#include "MinggePickupRequest.pb.h"
#include "MinggeSellAnswer.pb.h"
#include "MinggeSellRequest.pb.h"
#include "MinggeUninstallAnswer.pb.h"
#include "MinggeUninstallRequest.pb.h"
#include "MountEvolveRequest.pb.h"
#include "MountListAnswer.pb.h"
#include "MountPayRequest.pb.h"
#include "PetActivateAnswer.pb.h"
#include "PetActivateRequest.pb.h"
#include "PetDealerFightRequest.pb.h"
#include "PetDealerGetRewardRequest.pb.h"
#include "PetDealerListAnswer.pb.h"
#include "PetDealerSyncHpRequest.pb.h"
#include "PetFollowRequest.pb.h"
#include "PetListAnswer.pb.h"
#include "PetUpgradeDegreeAnswer.pb.h"
#include "PetUpgradeDegreeRequest.pb.h"
#include "PlayerAddItemListRequest.pb.h"
#include "PlayerUseItemListRequest.pb.h"
#include "PropBuyRequest.pb.h"
#include "PropSellRequest.pb.h"
#include "PropUseAnswer.pb.h"
#include "PropUseByIdRequest.pb.h"
#include "PropUseRequest.pb.h"
#include "ShiZhuangeBuyRequest.pb.h"
#include "ShiZhuangeGetAnswer.pb.h"
#include "ShiZhuangeGetRequest.pb.h"
#include "ShiZhuangeXchangeRequest.pb.h"
#include "ShizhuangeUpgradeStarRequest.pb.h"
#include "ShopBuyRequest.pb.h"
#include "ShopListAnswer.pb.h"
#include "SkillConfig.pb.h"
#include "SkillListAnswer.pb.h"
#include "SkillUpgradeRequest.pb.h"
#include "SkinCommonAnswer.pb.h"
#include "SkinCommonRequest.pb.h"
#include "SkinEquipIntensifyRequest.pb.h"
#include "SkinInitAnswer.pb.h"
#include "SkinMaterialComposeRequest.pb.h"
#include "TenContinuousActiveBuyAnswer.pb.h"
#include "TenContinuousActiveBuyRequest.pb.h"
#include "TenContinuousActiveListAnswer.pb.h"
#include "TitleInstallRequest.pb.h"
#include "UpgradeEquipAnswer.pb.h"
#include "UpgradeEquipRequest.pb.h"
#include "WingGetAnswer.pb.h"
#include "WingGetRequest.pb.h"
#include "WingTakeAnswer.pb.h"
#include "WingTakeoffRequest.pb.h"
#include "WingTakeonRequest.pb.h"
#include "WingUpgradeAnswer.pb.h"
#include "WingUpgradeRequest.pb.h"
#include "WingUsePropRequest.pb.h"

#include "comm/MessagePrototype.h"

namespace {

// Bag, items, titles, stores, equipment, jewel holes, ten-draw and rates, henchmen, pets,
// wings and mounts, fashion, skills and dragon pattern, life grid.
const MessageIdRow kRows[] = {
    // ListBagRequest
    {26, &sharedPrototype<ListBagRequest>},
    // ListBagAnswer
    {27, &sharedPrototype<ListBagAnswer>},
    // BuyBagGridRequest
    {28, &sharedPrototype<BuyBagGridRequest>},
    // BuyBagGridAnswer
    {29, &sharedPrototype<BuyBagGridAnswer>},
    // DropBagItemRequest
    {30, &sharedPrototype<DropBagItemRequest>},
    // DropBagItemAnswer
    {31, &sharedPrototype<DropBagItemAnswer>},
    // InstallEquipRequest
    {32, &sharedPrototype<InstallEquipRequest>}, {34, &sharedPrototype<InstallEquipRequest>},
    {615, &sharedPrototype<InstallEquipRequest>}, {617, &sharedPrototype<InstallEquipRequest>},
    // UpgradeEquipRequest
    {36, &sharedPrototype<UpgradeEquipRequest>}, {38, &sharedPrototype<UpgradeEquipRequest>},
    // UpgradeEquipAnswer
    {37, &sharedPrototype<UpgradeEquipAnswer>}, {39, &sharedPrototype<UpgradeEquipAnswer>},
    // LevelupEquipRequest
    {40, &sharedPrototype<LevelupEquipRequest>},
    // EquipComposeRequest
    {42, &sharedPrototype<EquipComposeRequest>},
    // ComposeAnswer
    {43, &sharedPrototype<ComposeAnswer>}, {156, &sharedPrototype<ComposeAnswer>},
    // EquipDecomposeRequest
    {44, &sharedPrototype<EquipDecomposeRequest>},
    // EquipDecomposeAnswer
    {45, &sharedPrototype<EquipDecomposeAnswer>}, {199, &sharedPrototype<EquipDecomposeAnswer>},
    {720, &sharedPrototype<EquipDecomposeAnswer>},
    // EquipBetterNotify
    {46, &sharedPrototype<EquipBetterNotify>},
    // DiamondMountRequest
    {99, &sharedPrototype<DiamondMountRequest>},
    // DiamondUnmountRequest
    {101, &sharedPrototype<DiamondUnmountRequest>},
    // DiamondCombineRequest
    {103, &sharedPrototype<DiamondCombineRequest>},
    // LieMingRequest
    {113, &sharedPrototype<LieMingRequest>},
    // LieMingAnswer
    {114, &sharedPrototype<LieMingAnswer>},
    // MinggePickupRequest
    {115, &sharedPrototype<MinggePickupRequest>},
    // MinggeAnswer
    {116, &sharedPrototype<MinggeAnswer>},
    // MinggeInstallRequest
    {117, &sharedPrototype<MinggeInstallRequest>},
    // MinggeInstallAnswer
    {118, &sharedPrototype<MinggeInstallAnswer>},
    // MinggeUninstallRequest
    {119, &sharedPrototype<MinggeUninstallRequest>},
    // MinggeUninstallAnswer
    {120, &sharedPrototype<MinggeUninstallAnswer>},
    // MinggeMergeRequest
    {121, &sharedPrototype<MinggeMergeRequest>},
    // MinggeMergeAnswer
    {122, &sharedPrototype<MinggeMergeAnswer>},
    // MinggeLockerRequest
    {123, &sharedPrototype<MinggeLockerRequest>},
    // MinggeSellRequest
    {125, &sharedPrototype<MinggeSellRequest>},
    // MinggeSellAnswer
    {126, &sharedPrototype<MinggeSellAnswer>},
    // LieMingLevelAnswer
    {128, &sharedPrototype<LieMingLevelAnswer>},
    // MinggeMoveRequest
    {129, &sharedPrototype<MinggeMoveRequest>},
    // MinggeLockBuyRequest
    {131, &sharedPrototype<MinggeLockBuyRequest>},
    // SkillListAnswer
    {134, &sharedPrototype<SkillListAnswer>}, {136, &sharedPrototype<SkillListAnswer>},
    // SkillUpgradeRequest
    {135, &sharedPrototype<SkillUpgradeRequest>},
    // ShiZhuangeGetRequest
    {139, &sharedPrototype<ShiZhuangeGetRequest>},
    // ShiZhuangeGetAnswer
    {140, &sharedPrototype<ShiZhuangeGetAnswer>},
    // ShiZhuangeXchangeRequest
    {141, &sharedPrototype<ShiZhuangeXchangeRequest>},
    // ShiZhuangeBuyRequest
    {143, &sharedPrototype<ShiZhuangeBuyRequest>},
    // WingGetRequest
    {145, &sharedPrototype<WingGetRequest>},
    // WingGetAnswer
    {146, &sharedPrototype<WingGetAnswer>},
    // WingTakeonRequest
    {147, &sharedPrototype<WingTakeonRequest>},
    // WingTakeAnswer
    {148, &sharedPrototype<WingTakeAnswer>}, {150, &sharedPrototype<WingTakeAnswer>},
    // WingTakeoffRequest
    {149, &sharedPrototype<WingTakeoffRequest>},
    // WingUsePropRequest
    {151, &sharedPrototype<WingUsePropRequest>},
    // WingUpgradeRequest
    {153, &sharedPrototype<WingUpgradeRequest>}, {581, &sharedPrototype<WingUpgradeRequest>},
    {583, &sharedPrototype<WingUpgradeRequest>},
    // WingUpgradeAnswer
    {154, &sharedPrototype<WingUpgradeAnswer>}, {582, &sharedPrototype<WingUpgradeAnswer>},
    {584, &sharedPrototype<WingUpgradeAnswer>},
    // MaChaiComposeRequest
    {155, &sharedPrototype<MaChaiComposeRequest>}, {175, &sharedPrototype<MaChaiComposeRequest>},
    // MaChaiUpgradeRequest
    {157, &sharedPrototype<MaChaiUpgradeRequest>}, {159, &sharedPrototype<MaChaiUpgradeRequest>},
    {171, &sharedPrototype<MaChaiUpgradeRequest>},
    // MaChaiUpgradeAnswer
    {160, &sharedPrototype<MaChaiUpgradeAnswer>},
    // MaChaiPlayRequest
    {161, &sharedPrototype<MaChaiPlayRequest>},
    // MaChaiListRequest
    {163, &sharedPrototype<MaChaiListRequest>},
    // MaChaiListAnswer
    {164, &sharedPrototype<MaChaiListAnswer>}, {413, &sharedPrototype<MaChaiListAnswer>},
    // MaChaiInstallEquipRequest
    {165, &sharedPrototype<MaChaiInstallEquipRequest>}, {167, &sharedPrototype<MaChaiInstallEquipRequest>},
    // MaChaiGetEquipRequest
    {169, &sharedPrototype<MaChaiGetEquipRequest>},
    // MaChaiGetEquipAnswer
    {170, &sharedPrototype<MaChaiGetEquipAnswer>},
    // DragonListAnswer
    {178, &sharedPrototype<DragonListAnswer>},
    // DragonOpenRequest
    {179, &sharedPrototype<DragonOpenRequest>},
    // ShopListAnswer
    {182, &sharedPrototype<ShopListAnswer>}, {185, &sharedPrototype<ShopListAnswer>},
    // ShopBuyRequest
    {184, &sharedPrototype<ShopBuyRequest>},
    // PropUseRequest
    {194, &sharedPrototype<PropUseRequest>},
    // PropUseAnswer
    {195, &sharedPrototype<PropUseAnswer>},
    // PropBuyRequest
    {196, &sharedPrototype<PropBuyRequest>},
    // PropSellRequest
    {198, &sharedPrototype<PropSellRequest>},
    // TitleInstallRequest
    {200, &sharedPrototype<TitleInstallRequest>}, {202, &sharedPrototype<TitleInstallRequest>},
    // MallRequest
    {204, &sharedPrototype<MallRequest>}, {206, &sharedPrototype<MallRequest>},
    {232, &sharedPrototype<MallRequest>}, {234, &sharedPrototype<MallRequest>},
    // MallListAnswer
    {205, &sharedPrototype<MallListAnswer>}, {207, &sharedPrototype<MallListAnswer>},
    {209, &sharedPrototype<MallListAnswer>}, {233, &sharedPrototype<MallListAnswer>},
    {235, &sharedPrototype<MallListAnswer>}, {237, &sharedPrototype<MallListAnswer>},
    // MallBuyRequest
    {208, &sharedPrototype<MallBuyRequest>}, {236, &sharedPrototype<MallBuyRequest>},
    // TenContinuousActiveListAnswer
    {244, &sharedPrototype<TenContinuousActiveListAnswer>},
    // TenContinuousActiveBuyRequest
    {245, &sharedPrototype<TenContinuousActiveBuyRequest>},
    // TenContinuousActiveBuyAnswer
    {246, &sharedPrototype<TenContinuousActiveBuyAnswer>},
    // BattleTipsAnswer
    {254, &sharedPrototype<BattleTipsAnswer>},
    // SkillConfig
    {271, &sharedPrototype<SkillConfig>}, {272, &sharedPrototype<SkillConfig>},
    // PropUseByIdRequest
    {400, &sharedPrototype<PropUseByIdRequest>},
    // PlayerAddItemListRequest
    {444, &sharedPrototype<PlayerAddItemListRequest>},
    // GetActRateSetAnswer
    {518, &sharedPrototype<GetActRateSetAnswer>},
    // MountListAnswer
    {590, &sharedPrototype<MountListAnswer>},
    // MountPayRequest
    {591, &sharedPrototype<MountPayRequest>},
    // MountEvolveRequest
    {593, &sharedPrototype<MountEvolveRequest>},
    // JewelryHoleListRequest
    {619, &sharedPrototype<JewelryHoleListRequest>},
    // JewelryHoleListAnswer
    {620, &sharedPrototype<JewelryHoleListAnswer>},
    // JewelryHoleActiveRequest
    {621, &sharedPrototype<JewelryHoleActiveRequest>},
    // JewelryHoleActiveAnswer
    {622, &sharedPrototype<JewelryHoleActiveAnswer>},
    // MachaiMergeRequest
    {641, &sharedPrototype<MachaiMergeRequest>},
    // MachaiSellRequest
    {643, &sharedPrototype<MachaiSellRequest>},
    // MachaiSlotBuyRequest
    {645, &sharedPrototype<MachaiSlotBuyRequest>},
    // PlayerUseItemListRequest
    {647, &sharedPrototype<PlayerUseItemListRequest>},
    // ShizhuangeUpgradeStarRequest
    {707, &sharedPrototype<ShizhuangeUpgradeStarRequest>},
    // EquipOneKeyDecomposeRequest
    {719, &sharedPrototype<EquipOneKeyDecomposeRequest>},
    // PetListAnswer
    {726, &sharedPrototype<PetListAnswer>},
    // PetActivateRequest
    {727, &sharedPrototype<PetActivateRequest>},
    // PetActivateAnswer
    {728, &sharedPrototype<PetActivateAnswer>},
    // PetUpgradeDegreeRequest
    {729, &sharedPrototype<PetUpgradeDegreeRequest>},
    // PetUpgradeDegreeAnswer
    {730, &sharedPrototype<PetUpgradeDegreeAnswer>},
    // PetDealerListAnswer
    {732, &sharedPrototype<PetDealerListAnswer>},
    // PetDealerFightRequest
    {735, &sharedPrototype<PetDealerFightRequest>},
    // PetDealerSyncHpRequest
    {737, &sharedPrototype<PetDealerSyncHpRequest>}, {738, &sharedPrototype<PetDealerSyncHpRequest>},
    // PetDealerGetRewardRequest
    {742, &sharedPrototype<PetDealerGetRewardRequest>},
    // PetFollowRequest
    {781, &sharedPrototype<PetFollowRequest>},
    // SkinInitAnswer
    {805, &sharedPrototype<SkinInitAnswer>},
    // SkinCommonRequest
    {806, &sharedPrototype<SkinCommonRequest>}, {808, &sharedPrototype<SkinCommonRequest>},
    {812, &sharedPrototype<SkinCommonRequest>},
    // SkinCommonAnswer
    {807, &sharedPrototype<SkinCommonAnswer>}, {809, &sharedPrototype<SkinCommonAnswer>},
    // SkinEquipIntensifyRequest
    {810, &sharedPrototype<SkinEquipIntensifyRequest>},
    // SkinMaterialComposeRequest
    {814, &sharedPrototype<SkinMaterialComposeRequest>},
};

}  // namespace

// Dividing the size of the whole array by the size of one row gives the row count, so an added row
// is counted without further edits. This works only while kRows is a true array in scope; on a
// pointer the division would give a wrong number. The array has static storage, so its address
// stays valid after the return. Rows are not in id order: 32, 34, 615 and 617 come before 36, so a
// binary search needs a sorted copy. Ids also interleave with the login table: 133 is
// CommonRequest there, while 134, 135 and 136 are here.
MessageIdGroup itemGrowthMessageIds() { return {kRows, sizeof(kRows) / sizeof(kRows[0])}; }
