/*
 * Describes protobuf messages as plain data, so code can walk their layouts without reflection,
 * which the MessageLite interface does not offer. Each record pairs a name and a field list with a
 * factory for the matching compiled class. The main list holds the types that can be built here,
 * and a short side list describes records that appear only as nested fields. To expand a nested
 * field, a caller looks its type name up in the main list and then in the side list. Both lists
 * are built on first use and stay unchanged afterwards.
 */
#pragma once
// The message types of the bag, growth, store, quest and activity families as the protocol
// fixes them: each type's fields with number, label, type (nested types by name, "packed" for
// packed lists) and name. The round-trip tests compare the compiled classes against this list.
#include <memory>
#include <vector>

#include <google/protobuf/message_lite.h>

#include "AchievementListAnswer.pb.h"
#include "AchievementReceiveRequest.pb.h"
#include "ActRateSetEntry.pb.h"
#include "ActivDataInfo.pb.h"
#include "AizhuanzhuanConfig.pb.h"
#include "AizhuanzhuanPoint.pb.h"
#include "AizhuanzhuanRandRewad.pb.h"
#include "BagItemProp.pb.h"
#include "BagMinggeProp.pb.h"
#include "BattleTipsAnswer.pb.h"
#include "BuyBagGridAnswer.pb.h"
#include "BuyBagGridRequest.pb.h"
#include "CaishenjiadaoInfoAnswer.pb.h"
#include "CaishenjiadaoRewardAnswer.pb.h"
#include "CaishenjiadaoRewardNotify.pb.h"
#include "CaishenjiadaoSetAnswer.pb.h"
#include "CaishenjiadaoSetEntry.pb.h"
#include "CarnivalCommonRequest.pb.h"
#include "CarnivalConfigAnswer.pb.h"
#include "CarnivalDiamondPoolNotify.pb.h"
#include "CarnivalDiamondRankAnswer.pb.h"
#include "CarnivalDiamondRankData.pb.h"
#include "CarnivalDiamondRecordData.pb.h"
#include "CarnivalDrawAnswer.pb.h"
#include "CarnivalDrawHitNotify.pb.h"
#include "CarnivalDrawRequest.pb.h"
#include "CarnivalHappyRewardAnswer.pb.h"
#include "CarnivalHappyRewardData.pb.h"
#include "CarnivalHappyRewardRequest.pb.h"
#include "CarnivalHitData.pb.h"
#include "CarnivalInitAnswer.pb.h"
#include "CarnivalItemRecordData.pb.h"
#include "CarnivalItemShowData.pb.h"
#include "CarnivalRankRewardData.pb.h"
#include "ClickGoldCountAnswer.pb.h"
#include "ClickGoldExchangeRequest.pb.h"
#include "ComposeAnswer.pb.h"
#include "DailyQuestListAnswer.pb.h"
#include "DailyTaskFunctionNotify.pb.h"
#include "DanbichongzhiInfoAnswer.pb.h"
#include "DanbichongzhiRewardRequest.pb.h"
#include "DanbichongzhiSetAnswer.pb.h"
#include "DanbichongzhiSetEntry.pb.h"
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
#include "EquipItemProp.pb.h"
#include "EquipOneKeyDecomposeRequest.pb.h"
#include "EquipProp.pb.h"
#include "FightGetRewardAnswer.pb.h"
#include "FightMachaiData.pb.h"
#include "GetActRateSetAnswer.pb.h"
#include "GetDailyRewardAnswer.pb.h"
#include "GetRichangVipCardFlagAnswer.pb.h"
#include "GetRichangVipCardRewardRequest.pb.h"
#include "HijackRequest.pb.h"
#include "HuodesuipianInfoAnswer.pb.h"
#include "HuodesuipianSetAnswer.pb.h"
#include "HuodesuipianSetEntry.pb.h"
#include "InstallEquipRequest.pb.h"
#include "ItemData.pb.h"
#include "JewelryHoleActiveAnswer.pb.h"
#include "JewelryHoleActiveRequest.pb.h"
#include "JewelryHoleData.pb.h"
#include "JewelryHoleListAnswer.pb.h"
#include "JewelryHoleListRequest.pb.h"
#include "JewelryProp.pb.h"
#include "LeijichongzhiInfoAnswer.pb.h"
#include "LeijichongzhiRewardRequest.pb.h"
#include "LevelRewardGiveRequest.pb.h"
#include "LevelRewardNotify.pb.h"
#include "LevelupEquipRequest.pb.h"
#include "LieMingAnswer.pb.h"
#include "LieMingLevelAnswer.pb.h"
#include "LieMingRequest.pb.h"
#include "ListBagAnswer.pb.h"
#include "ListBagRequest.pb.h"
#include "MaChaiComposeRequest.pb.h"
#include "MaChaiData.pb.h"
#include "MaChaiGetEquipAnswer.pb.h"
#include "MaChaiGetEquipRequest.pb.h"
#include "MaChaiInstallEquipRequest.pb.h"
#include "MaChaiListAnswer.pb.h"
#include "MaChaiListRequest.pb.h"
#include "MaChaiPlayRequest.pb.h"
#include "MaChaiUpgradeAnswer.pb.h"
#include "MaChaiUpgradeRequest.pb.h"
#include "MachaiBagGrid.pb.h"
#include "MachaiMergeRequest.pb.h"
#include "MachaiSellRequest.pb.h"
#include "MachaiShengxingriInfoAnswer.pb.h"
#include "MachaiShengxingriRewardRequest.pb.h"
#include "MachaiShengxingriRewardSetEntry.pb.h"
#include "MachaiShengxingriSetAnswer.pb.h"
#include "MachaiShengxingriSetEntry.pb.h"
#include "MachaiSlotBuyRequest.pb.h"
#include "MallBuyRequest.pb.h"
#include "MallListAnswer.pb.h"
#include "MallRequest.pb.h"
#include "MinggeAnswer.pb.h"
#include "MinggeData.pb.h"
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
#include "PetAttr.pb.h"
#include "PetData.pb.h"
#include "PetDealerData.pb.h"
#include "PetDealerFightRequest.pb.h"
#include "PetDealerGetRewardRequest.pb.h"
#include "PetDealerListAnswer.pb.h"
#include "PetDealerSyncHpRequest.pb.h"
#include "PetFollowRequest.pb.h"
#include "PetListAnswer.pb.h"
#include "PetUpgradeDegreeAnswer.pb.h"
#include "PetUpgradeDegreeRequest.pb.h"
#include "PlayerAddHappyValueRequest.pb.h"
#include "PlayerAddItemListRequest.pb.h"
#include "PlayerHappyValueExchangeRequest.pb.h"
#include "PlayerUseItemListRequest.pb.h"
#include "PropBuyRequest.pb.h"
#include "PropSellRequest.pb.h"
#include "PropUseAnswer.pb.h"
#include "PropUseByIdRequest.pb.h"
#include "PropUseRequest.pb.h"
#include "ProtoSkinData.pb.h"
#include "QuestAcceptRequest.pb.h"
#include "QuestCancelRequest.pb.h"
#include "QuestData.pb.h"
#include "QuestFinishRequest.pb.h"
#include "QuestListAnswer.pb.h"
#include "RechargeGetRewardRequest.pb.h"
#include "RechargeRewardListAnswer.pb.h"
#include "RedGiftGetAnswer.pb.h"
#include "RedGiftGetRequest.pb.h"
#include "RedGiftNotify.pb.h"
#include "RenownRankData.pb.h"
#include "RenownRewardGetRewardRequest.pb.h"
#include "RenownRewardInitAnswer.pb.h"
#include "RewardData.pb.h"
#include "ShiZhuangData.pb.h"
#include "ShiZhuangeBuyRequest.pb.h"
#include "ShiZhuangeGetAnswer.pb.h"
#include "ShiZhuangeGetRequest.pb.h"
#include "ShiZhuangeXchangeRequest.pb.h"
#include "ShizhuangeUpgradeStarRequest.pb.h"
#include "ShopBuyRequest.pb.h"
#include "ShopItemData.pb.h"
#include "ShopListAnswer.pb.h"
#include "SkillConfig.pb.h"
#include "SkillListAnswer.pb.h"
#include "SkillUpgradeRequest.pb.h"
#include "SkinCommonAnswer.pb.h"
#include "SkinCommonRequest.pb.h"
#include "SkinEquipIntensifyRequest.pb.h"
#include "SkinInitAnswer.pb.h"
#include "SkinMaterialComposeRequest.pb.h"
#include "SuipianPieces.pb.h"
#include "TenContinuousActiveBuyAnswer.pb.h"
#include "TenContinuousActiveBuyRequest.pb.h"
#include "TenContinuousActiveListAnswer.pb.h"
#include "TiantianyouliInfoAnswer.pb.h"
#include "TiantianyouliRewardRequest.pb.h"
#include "TiantianyouliSetAnswer.pb.h"
#include "TiantianyouliSetEntry.pb.h"
#include "TitleData.pb.h"
#include "TitleInstallRequest.pb.h"
#include "UpgradeEquipAnswer.pb.h"
#include "UpgradeEquipRequest.pb.h"
#include "VipGetFlagAnswer.pb.h"
#include "VipGetGiftAnswer.pb.h"
#include "VipGetGiftRequest.pb.h"
#include "VipOnlineTimeNotify.pb.h"
#include "VipRechargeRequest.pb.h"
#include "WingData.pb.h"
#include "WingGetAnswer.pb.h"
#include "WingGetRequest.pb.h"
#include "WingTakeAnswer.pb.h"
#include "WingTakeoffRequest.pb.h"
#include "WingTakeonRequest.pb.h"
#include "WingUpgradeAnswer.pb.h"
#include "WingUpgradeRequest.pb.h"
#include "WingUsePropRequest.pb.h"
#include "ZhuizhaiMachai.pb.h"
#include "ZhuizhaiRefreshAnswer.pb.h"

namespace catalogue {

// One field of a message, as an aggregate filled by position: number, label, type, name. The last
// three members share the type const char*, so swapping two of them in an entry still compiles and
// only shows up when the data is used. Adding a constructor, or changing the member order, affects
// every brace list below. The pointers refer to string literals, which live for the whole program,
// so copying a Field is cheap and nothing has to be freed.
struct Field {
    // The field number, which together with the wire type forms the tag: number times 8 plus wire
    // type. LieMingAnswer.pos is 5 and a varint (wire type 0), so its tag is 40, or 0x28. From 16
    // upwards the tag needs two bytes: AizhuanzhuanConfig.id is 26, giving 208, written D0 01.
    // Numbers need not be contiguous: EquipItemProp uses 1 and 4, and LieMingAnswer skips 3, so
    // take the number from here and never from the position in the list. Each list ascends by
    // number, the order in which generated C++ code writes known fields.
    int no;
    // One of "required", "optional" or "repeated". A required field must be set even when its
    // value is 0, because presence is tracked apart from the value; a message lacking one is not
    // initialized, and parsing bytes without it fails. An unset optional field, such as
    // PropUseRequest.num, adds no bytes. A repeated field may be empty, which also adds no bytes,
    // so an absent list and an empty list look the same after a round trip. Compare the text, not
    // the pointer, since equal literals need not share an address.
    const char* label;
    // A scalar keyword, "uint32 packed", or the name of another record. A name that is not a
    // scalar has to be looked up in the two lists below. Packing changes the bytes:
    // JewelryProp.attrid is number 3, so packed it is one length-delimited block with tag 26 (3 *
    // 8 + 2), while unpacked each element would carry tag 24. Parsers accept both forms, so a
    // wrong packing entry shows in the serialized bytes, not in a parse. Strings and messages
    // cannot be packed, hence RedGiftNotify.argv is a plain "string" although repeated.
    const char* type;
    // The field name, from which the generated accessors take theirs. It is not sent in the binary
    // format, so a rename leaves the bytes alone but breaks source code that calls the accessors.
    // Names are unique within one record only, and neither number nor type can be inferred from
    // them: id is number 1 in QuestData but 26 in AizhuanzhuanConfig, and it is uint32 in
    // RedGiftNotify but uint64 in RedGiftGetRequest.
    const char* name;
};

// One message type, again an aggregate filled by position, so the order name, fields, make must
// match the entries below. It has to stay copyable: the vectors are built from initializer lists,
// whose elements can only be copied out. That is why it holds a pointer to a factory function and
// not a ready-made unique_ptr instance, which would stop those lists from compiling. Inside this
// struct the member make hides the function template of the same name; the entries stand outside
// it, so their &make<...> finds the template.
struct Type {
    // The message name and the key for resolving the type text of a nested field. Matching has to
    // be exact, including case: MaChaiListRequest and MachaiSellRequest spell the shared part
    // differently, as do ShiZhuangeBuyRequest and ShizhuangeUpgradeStarRequest. The compiler
    // checks the class given to &make<...> but not this string, so an entry copied from another
    // one can pair a name with the wrong class and still build. Keep the two equal when adding a
    // record.
    const char* name;
    // The fields in ascending number order. Two records may have equal lists and still be
    // different messages: PetActivateAnswer and PetUpgradeDegreeAnswer match in every field, as do
    // MinggeInstallAnswer, MinggeUninstallAnswer and MinggeMergeAnswer. Bytes of one therefore
    // parse as the other, and only the name and the factory tell them apart. The vector owns its
    // Field elements, so copying a Type copies the list but still points to the same literals.
    std::vector<Field> fields;
    // A fresh instance of the compiled class; null for records of other families.
    std::unique_ptr<google::protobuf::MessageLite> (*make)();
};

// Gives every message class a factory of one common signature, so that pointers to the different
// instantiations fit the single member Type::make. T must be default constructible and derive
// publicly from MessageLite, otherwise the entry naming it does not compile. An instantiation
// takes its class from unqualified lookup inside this namespace, where Field and Type are found
// first; a message with either of those names would have to be written with a leading :: in its
// entry.
template <class T>
std::unique_ptr<google::protobuf::MessageLite> make() {
    // The unique_ptr<T> converts to a unique_ptr of the base on return, and the caller becomes the
    // owner; deletion through the base is correct because MessageLite has a virtual destructor.
    // Each call builds a new object, so values set on one instance cannot leak into the next. The
    // object starts with no field set: where a record has required fields, IsInitialized() is
    // false until all of them are filled. Records with only repeated fields, such as
    // MaChaiPlayRequest or MachaiSellRequest, are initialized from the start and serialize to zero
    // bytes.
    return std::make_unique<T>();
}

// Records of other families that these types nest.
inline const std::vector<Type>& nestedFromElsewhere() {
    // PlayerAttr is needed by PetDealerData.attr and ActivRaidDataInfo by ActivDataInfo.raid.
    // Their factories are null, so code that walks both lists has to test make before calling it,
    // as a call through a null function pointer is undefined behaviour. Instances of these two are
    // reached through the parent message instead. Both hold only scalars, so expanding a nested
    // field ends here. If a type in the main list starts to nest another record from outside it,
    // add that record here, or looking up its name finds nothing.
    static const std::vector<Type> types = {
        {"PlayerAttr", {{1, "required", "uint32", "id"}, {2, "required", "float", "value"}}, nullptr},
        {"ActivRaidDataInfo", {{1, "required", "uint32", "raid_id"}, {2, "required", "uint32", "count"}}, nullptr},
    };
    // The reference stays valid until static objects are destroyed at program exit, so callers may
    // keep pointers to the entries. Because the function is inline, all translation units that
    // include the header share this one vector and do not each build their own.
    return types;
}

// Returns the records that can be instantiated; each entry here has a non-null factory. Lookup by
// name is a linear search, since the order follows related messages and not the alphabet. A parent
// may come before the records it nests: ListBagAnswer precedes BagItemProp and EquipItemProp, so
// names must be resolved against the complete list, not while reading it from top to bottom. No
// record nests itself directly or through others, so a recursive walk ends, for example
// CarnivalConfigAnswer to CarnivalRankRewardData to ItemData.
inline const std::vector<Type>& itemActivityTypes() {
    // Built on the first call, and initialization of a local static is thread-safe. A new message
    // needs its header included above, an entry here, and entries for the records it nests. As a
    // worked case, ItemData with itemid 300 and itemnum 2 serializes to 08 AC 02 10 02: tag 8, 300
    // as a two-byte varint, tag 16, then 2. Nested as RewardData.item, number 3, those five bytes
    // follow 1A 05, the tag and the length. A required nested message, such as
    // QuestListAnswer.eliteentry, must have its own required fields set before the parent counts
    // as initialized.
    static const std::vector<Type> types = {
        {"ItemData",
         {{1, "required", "uint32", "itemid"}, {2, "required", "uint32", "itemnum"}},
         &make<ItemData>},
        {"RewardData",
         {{1, "required", "uint32", "gold"}, {2, "required", "uint32", "exp"},
          {3, "repeated", "ItemData", "item"}, {4, "required", "uint32", "dragonsoul"},
          {5, "required", "uint32", "lieminggold"}},
         &make<RewardData>},
        {"EquipProp",
         {{1, "required", "uint32", "id"}, {2, "required", "uint64", "uuid"},
          {3, "required", "uint32", "strengthenlevel"}, {4, "required", "uint32", "upgradelevel"}},
         &make<EquipProp>},
        {"ListBagRequest",
         {{1, "required", "uint32", "bagtype"}},
         &make<ListBagRequest>},
        {"ListBagAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "bagtype"},
          {3, "required", "uint32", "validitembagnum"}, {4, "repeated", "BagItemProp", "item"},
          {5, "repeated", "EquipItemProp", "equip"}, {6, "repeated", "BagMinggeProp", "mingge"},
          {7, "repeated", "TitleData", "title"}, {8, "repeated", "MachaiBagGrid", "chip"},
          {9, "repeated", "JewelryProp", "jewelry"}},
         &make<ListBagAnswer>},
        {"BagItemProp",
         {{1, "required", "uint32", "pos"}, {2, "required", "uint32", "id"},
          {3, "required", "uint32", "num"}},
         &make<BagItemProp>},
        {"EquipItemProp",
         {{1, "required", "uint32", "pos"}, {4, "required", "EquipProp", "equipprop"}},
         &make<EquipItemProp>},
        {"BagMinggeProp",
         {{1, "required", "uint32", "pos"}, {2, "required", "uint32", "id"},
          {3, "required", "uint32", "level"}, {4, "required", "uint32", "exp"},
          {5, "required", "uint32", "locked"}},
         &make<BagMinggeProp>},
        {"MachaiBagGrid",
         {{1, "required", "uint32", "id"}, {2, "required", "uint32", "num"},
          {3, "required", "uint32", "pos"}, {4, "required", "uint32", "ts"}},
         &make<MachaiBagGrid>},
        {"JewelryProp",
         {{1, "required", "uint32", "id"}, {2, "required", "uint32", "pos"},
          {3, "repeated", "uint32 packed", "attrid"}, {4, "repeated", "uint32 packed", "attrval"},
          {5, "repeated", "uint32 packed", "addattrid"},
          {6, "repeated", "uint32 packed", "addattrval"}},
         &make<JewelryProp>},
        {"TitleData",
         {{1, "required", "uint32", "id"}, {2, "required", "uint32", "status"},
          {3, "required", "uint32", "ts"}},
         &make<TitleData>},
        {"BuyBagGridRequest",
         {{1, "required", "uint32", "bagtype"}, {2, "required", "uint32", "buynum"}},
         &make<BuyBagGridRequest>},
        {"BuyBagGridAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "bagtype"},
          {3, "required", "uint32", "validnum"}},
         &make<BuyBagGridAnswer>},
        {"DropBagItemRequest",
         {{1, "required", "uint32", "bagtype"}, {2, "required", "uint32", "bagpos"}},
         &make<DropBagItemRequest>},
        {"DropBagItemAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "bagtype"},
          {3, "required", "uint32", "bagpos"}},
         &make<DropBagItemAnswer>},
        {"PropUseRequest",
         {{1, "required", "uint32", "pos"}, {2, "required", "uint32", "ext1"},
          {3, "optional", "uint32", "num"}},
         &make<PropUseRequest>},
        {"PropUseAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "id"},
          {3, "required", "uint32", "num"}, {4, "repeated", "uint32 packed", "itemid"},
          {5, "repeated", "uint32 packed", "itemnum"}},
         &make<PropUseAnswer>},
        {"PropBuyRequest",
         {{1, "required", "uint32", "id"}, {2, "required", "uint32", "count"}},
         &make<PropBuyRequest>},
        {"PropSellRequest",
         {{1, "required", "uint32", "pos"}, {2, "required", "uint32", "bagtype"}},
         &make<PropSellRequest>},
        {"PropUseByIdRequest",
         {{1, "required", "uint32", "id"}, {2, "required", "uint32", "num"}},
         &make<PropUseByIdRequest>},
        {"TitleInstallRequest",
         {{1, "required", "uint32", "id"}},
         &make<TitleInstallRequest>},
        {"PlayerAddItemListRequest",
         {{1, "required", "uint32", "statisid"}, {2, "required", "uint32", "rewardid"},
          {3, "repeated", "uint32 packed", "ids"}, {4, "repeated", "uint32 packed", "nums"}},
         &make<PlayerAddItemListRequest>},
        {"PlayerUseItemListRequest",
         {{1, "required", "uint32", "statisid"}, {2, "required", "uint32", "auto_buy"},
          {3, "repeated", "uint32 packed", "ids"}, {4, "repeated", "uint32 packed", "nums"}},
         &make<PlayerUseItemListRequest>},
        {"MallRequest",
         {{1, "required", "uint32", "flag"}},
         &make<MallRequest>},
        {"MallBuyRequest",
         {{1, "required", "uint32", "flag"}, {2, "required", "uint32", "id"}},
         &make<MallBuyRequest>},
        {"MallListAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "flag"},
          {3, "required", "uint32", "refreshcount"}, {4, "repeated", "ShopItemData", "item"},
          {5, "required", "uint32", "prevtime"}},
         &make<MallListAnswer>},
        {"ShopItemData",
         {{1, "required", "uint32", "id"}, {2, "required", "uint32", "count"},
          {3, "required", "uint32", "boughtcount"}},
         &make<ShopItemData>},
        {"ShopListAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "refreshcount"},
          {3, "repeated", "ShopItemData", "item"}},
         &make<ShopListAnswer>},
        {"ShopBuyRequest",
         {{1, "required", "uint32", "id"}},
         &make<ShopBuyRequest>},
        {"InstallEquipRequest",
         {{1, "required", "uint32", "pos"}, {2, "required", "uint32", "inherit"}},
         &make<InstallEquipRequest>},
        {"UpgradeEquipRequest",
         {{1, "required", "uint32", "pos"}, {2, "required", "uint32", "bagtype"},
          {3, "required", "uint32", "autobuy"}},
         &make<UpgradeEquipRequest>},
        {"UpgradeEquipAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "pos"},
          {3, "required", "uint32", "newlevel"}, {4, "required", "uint32", "bagtype"}},
         &make<UpgradeEquipAnswer>},
        {"LevelupEquipRequest",
         {{1, "required", "uint32", "pos"}, {2, "required", "uint32", "bagtype"}},
         &make<LevelupEquipRequest>},
        {"EquipComposeRequest",
         {{1, "required", "uint32", "compose_id"}, {2, "optional", "uint32", "all"}},
         &make<EquipComposeRequest>},
        {"ComposeAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "id"}},
         &make<ComposeAnswer>},
        {"EquipDecomposeRequest",
         {{1, "required", "uint32", "pos"}, {2, "required", "uint32", "bagtype"}},
         &make<EquipDecomposeRequest>},
        {"EquipDecomposeAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "gold"},
          {3, "required", "uint32", "diamond"}, {4, "repeated", "uint32 packed", "ids"},
          {5, "repeated", "uint32 packed", "num"}},
         &make<EquipDecomposeAnswer>},
        {"EquipOneKeyDecomposeRequest",
         {{1, "repeated", "uint32 packed", "color"}, {2, "required", "uint32", "bagtype"}},
         &make<EquipOneKeyDecomposeRequest>},
        {"EquipBetterNotify",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "pos"},
          {3, "required", "uint32", "id"}, {4, "required", "uint32", "inherit"},
          {5, "required", "uint32", "bagtype"}},
         &make<EquipBetterNotify>},
        {"JewelryHoleListRequest",
         {{1, "required", "uint32", "position"}},
         &make<JewelryHoleListRequest>},
        {"JewelryHoleListAnswer",
         {{1, "required", "uint32", "result"}, {2, "repeated", "JewelryHoleData", "data"}},
         &make<JewelryHoleListAnswer>},
        {"JewelryHoleData",
         {{1, "required", "uint32", "position"}, {2, "repeated", "uint32 packed", "pos"},
          {3, "repeated", "uint32 packed", "id"}, {4, "repeated", "uint32 packed", "lv"},
          {5, "repeated", "uint32 packed", "state"}},
         &make<JewelryHoleData>},
        {"JewelryHoleActiveRequest",
         {{1, "required", "uint32", "id"}, {2, "required", "uint32", "pos"}},
         &make<JewelryHoleActiveRequest>},
        {"JewelryHoleActiveAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "type"}},
         &make<JewelryHoleActiveAnswer>},
        {"DiamondMountRequest",
         {{1, "required", "uint32", "equippos"}, {2, "required", "uint32", "diamondid"}},
         &make<DiamondMountRequest>},
        {"DiamondUnmountRequest",
         {{1, "required", "uint32", "equippos"}, {2, "required", "uint32", "diamondid"}},
         &make<DiamondUnmountRequest>},
        {"DiamondCombineRequest",
         {{1, "required", "uint32", "diamond1id"}, {2, "required", "uint32", "diamond2id"}},
         &make<DiamondCombineRequest>},
        {"TenContinuousActiveListAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "glod_count"},
          {3, "required", "uint32", "glod_ts"}, {4, "required", "uint32", "diamond_ts"},
          {5, "required", "uint32", "propnum"}, {6, "required", "uint32", "luckyid"},
          {7, "required", "uint32", "frist"}, {8, "required", "uint32", "reset_time"},
          {9, "required", "uint32", "lucky_value"}},
         &make<TenContinuousActiveListAnswer>},
        {"TenContinuousActiveBuyRequest",
         {{1, "required", "uint32", "type"}, {2, "required", "uint32", "count"}},
         &make<TenContinuousActiveBuyRequest>},
        {"TenContinuousActiveBuyAnswer",
         {{1, "required", "uint32", "result"}, {2, "repeated", "ShopItemData", "items"},
          {3, "required", "uint32", "propnum"}, {4, "required", "uint32", "machaiid"},
          {5, "required", "uint32", "luckyval"}},
         &make<TenContinuousActiveBuyAnswer>},
        {"GetActRateSetAnswer",
         {{1, "required", "uint32", "result"}, {2, "repeated", "ActRateSetEntry", "entry"}},
         &make<GetActRateSetAnswer>},
        {"ActRateSetEntry",
         {{1, "required", "uint32", "startyear"}, {2, "required", "uint32", "startmonth"},
          {3, "required", "uint32", "startday"}, {4, "required", "uint32", "endyear"},
          {5, "required", "uint32", "endmonth"}, {6, "required", "uint32", "endday"},
          {7, "required", "uint32", "type"}, {8, "required", "double", "rate"}},
         &make<ActRateSetEntry>},
        {"MaChaiListRequest",
         {{1, "required", "uint32", "id"}, {2, "optional", "uint32", "pos"},
          {3, "optional", "uint32", "section"}},
         &make<MaChaiListRequest>},
        {"MaChaiListAnswer",
         {{1, "required", "uint32", "result"}, {2, "repeated", "MaChaiData", "data"},
          {3, "required", "uint64", "playerid"}, {4, "optional", "uint32", "section"},
          {5, "repeated", "uint32 packed", "section_id"},
          {6, "repeated", "uint32 packed", "section_slot"},
          {7, "repeated", "uint32 packed", "section_buy_count"}},
         &make<MaChaiListAnswer>},
        {"MaChaiData",
         {{1, "required", "uint32", "id"}, {2, "required", "uint32", "state"},
          {3, "required", "uint32", "starexp"}, {4, "required", "uint32", "levelexp"},
          {5, "required", "uint32", "fc"}, {6, "required", "uint32", "lv"},
          {7, "required", "uint32", "star_lv"}, {8, "required", "uint32", "quality"},
          {9, "required", "uint32", "quality_lv"}, {10, "repeated", "uint32 packed", "equip"},
          {11, "optional", "uint32", "pos"}, {12, "optional", "uint32", "statepos"}},
         &make<MaChaiData>},
        {"FightMachaiData",
         {{1, "required", "uint32", "id"}, {2, "required", "uint32", "attack"},
          {3, "required", "uint32", "defence"}, {4, "required", "uint32", "hp"}},
         &make<FightMachaiData>},
        {"ZhuizhaiMachai",
         {{1, "required", "uint32", "id"}, {2, "required", "uint32", "level"},
          {3, "required", "uint32", "star"}, {4, "required", "uint32", "quality_lv"}},
         &make<ZhuizhaiMachai>},
        {"MachaiSellRequest",
         {{1, "repeated", "uint32 packed", "id"}, {2, "repeated", "uint32 packed", "pos"}},
         &make<MachaiSellRequest>},
        {"MachaiMergeRequest",
         {{1, "required", "uint32", "id1"}, {2, "required", "uint32", "pos1"},
          {3, "repeated", "uint32 packed", "id2"}, {4, "repeated", "uint32 packed", "pos2"}},
         &make<MachaiMergeRequest>},
        {"MaChaiGetEquipRequest",
         {{1, "required", "uint32", "id"}},
         &make<MaChaiGetEquipRequest>},
        {"MaChaiGetEquipAnswer",
         {{1, "required", "uint32", "result"}, {2, "repeated", "uint32 packed", "equip"}},
         &make<MaChaiGetEquipAnswer>},
        {"MaChaiInstallEquipRequest",
         {{1, "required", "uint32", "id"}, {2, "required", "uint32", "pos"}},
         &make<MaChaiInstallEquipRequest>},
        {"MaChaiPlayRequest",
         {{1, "repeated", "uint32 packed", "id"}, {2, "repeated", "uint32 packed", "pos"},
          {3, "repeated", "uint32 packed", "slot"}, {4, "repeated", "uint32 packed", "id2"},
          {5, "repeated", "uint32 packed", "pos2"}},
         &make<MaChaiPlayRequest>},
        {"MaChaiComposeRequest",
         {{1, "required", "uint32", "id"}},
         &make<MaChaiComposeRequest>},
        {"MaChaiUpgradeRequest",
         {{1, "required", "uint32", "id"}, {2, "required", "uint32", "propid"},
          {3, "optional", "uint32", "pos"}},
         &make<MaChaiUpgradeRequest>},
        {"MaChaiUpgradeAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "new_id"}},
         &make<MaChaiUpgradeAnswer>},
        {"MachaiSlotBuyRequest",
         {{1, "required", "uint32", "section"}},
         &make<MachaiSlotBuyRequest>},
        {"PetData",
         {{1, "required", "uint32", "id"}, {2, "required", "uint32", "degree"},
          {3, "repeated", "PetAttr", "attr"}, {4, "required", "uint32", "fc"}},
         &make<PetData>},
        {"PetAttr",
         {{1, "required", "uint32", "id"}, {2, "required", "float", "base_value"},
          {3, "required", "float", "addition_value"}},
         &make<PetAttr>},
        {"PetListAnswer",
         {{1, "repeated", "PetData", "pet_list"}, {2, "required", "uint32", "fc"}},
         &make<PetListAnswer>},
        {"PetActivateRequest",
         {{1, "required", "uint32", "id"}},
         &make<PetActivateRequest>},
        {"PetActivateAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "PetData", "data"},
          {3, "required", "uint32", "fc"}},
         &make<PetActivateAnswer>},
        {"PetUpgradeDegreeRequest",
         {{1, "required", "uint32", "id"}},
         &make<PetUpgradeDegreeRequest>},
        {"PetUpgradeDegreeAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "PetData", "data"},
          {3, "required", "uint32", "fc"}},
         &make<PetUpgradeDegreeAnswer>},
        {"PetFollowRequest",
         {{1, "required", "uint32", "id"}},
         &make<PetFollowRequest>},
        {"PetDealerListAnswer",
         {{1, "repeated", "PetDealerData", "dealer_list"},
          {2, "required", "uint32", "auto_refresh_ts"},
          {3, "required", "uint32", "manual_refresh_count"},
          {4, "required", "uint32", "action_value"}, {5, "required", "uint32", "action_buy_used"},
          {6, "required", "uint32", "action_revert_ts"}, {7, "required", "uint32", "reward_id"},
          {8, "required", "uint32", "reward_get_count"}},
         &make<PetDealerListAnswer>},
        {"PetDealerData",
         {{1, "required", "uint32", "uid"}, {2, "required", "uint32", "config_id"},
          {3, "required", "uint32", "cur_hp"}, {4, "repeated", "PlayerAttr", "attr"},
          {5, "required", "uint32", "fc"}, {6, "required", "uint32", "escape_ts"}},
         &make<PetDealerData>},
        {"PetDealerGetRewardRequest",
         {{1, "required", "uint32", "uid"}},
         &make<PetDealerGetRewardRequest>},
        {"PetDealerSyncHpRequest",
         {{1, "required", "uint32", "uid"}, {2, "required", "uint32", "curhp"}},
         &make<PetDealerSyncHpRequest>},
        {"PetDealerFightRequest",
         {{1, "required", "uint32", "uid"}, {2, "required", "uint32", "mode"}},
         &make<PetDealerFightRequest>},
        {"WingData",
         {{1, "required", "uint32", "id"}, {2, "required", "uint32", "state"},
          {3, "required", "uint32", "star_lv"}, {4, "required", "uint32", "quality_lv"}},
         &make<WingData>},
        {"WingGetRequest",
         {{1, "required", "uint64", "playerid"}},
         &make<WingGetRequest>},
        {"WingGetAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint64", "playerid"},
          {3, "repeated", "WingData", "data"}},
         &make<WingGetAnswer>},
        {"WingTakeonRequest",
         {{1, "required", "uint32", "id"}},
         &make<WingTakeonRequest>},
        {"WingTakeAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "id"}},
         &make<WingTakeAnswer>},
        {"WingTakeoffRequest",
         {{1, "required", "uint32", "id"}},
         &make<WingTakeoffRequest>},
        {"WingUsePropRequest",
         {{1, "required", "uint32", "propid"}},
         &make<WingUsePropRequest>},
        {"WingUpgradeRequest",
         {{1, "required", "uint32", "id"}, {2, "required", "uint32", "more"},
          {3, "required", "uint32", "costdiamond"}},
         &make<WingUpgradeRequest>},
        {"WingUpgradeAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "id"},
          {3, "required", "uint32", "star"}, {4, "required", "uint32", "quality"}},
         &make<WingUpgradeAnswer>},
        {"MountListAnswer",
         {{1, "required", "uint32", "result"}, {2, "repeated", "uint32 packed", "id"}},
         &make<MountListAnswer>},
        {"MountPayRequest",
         {{1, "required", "uint32", "id"}},
         &make<MountPayRequest>},
        {"MountEvolveRequest",
         {{1, "required", "uint32", "id"}, {2, "required", "uint32", "more"},
          {3, "required", "uint32", "costgold"}},
         &make<MountEvolveRequest>},
        {"ProtoSkinData",
         {{1, "required", "uint32", "skinid"}, {2, "required", "uint32", "starlevel"},
          {3, "repeated", "uint32 packed", "equiplevel"}, {4, "required", "uint32", "effect1"},
          {5, "required", "uint32", "fc"}},
         &make<ProtoSkinData>},
        {"SkinInitAnswer",
         {{1, "required", "uint32", "result"}, {2, "repeated", "ProtoSkinData", "list"}},
         &make<SkinInitAnswer>},
        {"SkinCommonRequest",
         {{1, "required", "uint32", "skinid"}},
         &make<SkinCommonRequest>},
        {"SkinCommonAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "ProtoSkinData", "data"}},
         &make<SkinCommonAnswer>},
        {"SkinEquipIntensifyRequest",
         {{1, "required", "uint32", "skinid"}, {2, "required", "uint32", "equipid"}},
         &make<SkinEquipIntensifyRequest>},
        {"SkinMaterialComposeRequest",
         {{1, "required", "uint32", "id"}, {2, "required", "uint32", "num"}},
         &make<SkinMaterialComposeRequest>},
        {"ShiZhuangData",
         {{1, "required", "uint32", "id"}, {2, "required", "uint32", "state"},
          {3, "required", "uint32", "timestamp"}, {4, "required", "uint32", "source"},
          {5, "required", "uint32", "star"}, {6, "required", "uint32", "quality"}},
         &make<ShiZhuangData>},
        {"ShiZhuangeGetRequest",
         {{1, "required", "uint64", "playerid"}},
         &make<ShiZhuangeGetRequest>},
        {"ShiZhuangeGetAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint64", "playerid"},
          {3, "repeated", "ShiZhuangData", "data"}},
         &make<ShiZhuangeGetAnswer>},
        {"ShiZhuangeXchangeRequest",
         {{1, "required", "uint32", "id"}},
         &make<ShiZhuangeXchangeRequest>},
        {"ShiZhuangeBuyRequest",
         {{1, "required", "uint32", "id"}},
         &make<ShiZhuangeBuyRequest>},
        {"ShizhuangeUpgradeStarRequest",
         {{1, "required", "uint32", "id"}},
         &make<ShizhuangeUpgradeStarRequest>},
        {"SkillListAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint64", "playerid"},
          {3, "repeated", "uint32 packed", "skilllist"}, {4, "required", "uint32", "propnum"},
          {5, "required", "uint32", "cdpropnum"}},
         &make<SkillListAnswer>},
        {"SkillUpgradeRequest",
         {{1, "required", "uint32", "oldskillid"}, {2, "required", "uint32", "newskillid"}},
         &make<SkillUpgradeRequest>},
        {"SkillConfig",
         {{1, "required", "uint32", "result"}, {2, "repeated", "uint32 packed", "skillconf"},
          {3, "optional", "uint32", "job"}, {4, "optional", "uint64", "player_id"}},
         &make<SkillConfig>},
        {"DragonListAnswer",
         {{1, "required", "uint32", "result"}, {2, "repeated", "uint32 packed", "dragon"}},
         &make<DragonListAnswer>},
        {"DragonOpenRequest",
         {{1, "required", "uint32", "id"}},
         &make<DragonOpenRequest>},
        {"BattleTipsAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "equip"},
          {3, "required", "uint32", "mingge"}, {4, "required", "uint32", "dragon"},
          {5, "required", "uint32", "machai"}, {6, "required", "uint32", "wing"},
          {7, "required", "uint32", "skill"}},
         &make<BattleTipsAnswer>},
        {"MinggeData",
         {{1, "required", "uint32", "pos"}, {2, "required", "uint32", "id"},
          {3, "required", "uint32", "lv"}},
         &make<MinggeData>},
        {"LieMingRequest",
         {{1, "required", "uint32", "is_more"}, {2, "required", "uint32", "lock_type"},
          {3, "required", "uint32", "level"}},
         &make<LieMingRequest>},
        {"LieMingAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "num"},
          {4, "required", "uint32", "level"}, {5, "required", "uint32", "pos"}},
         &make<LieMingAnswer>},
        {"LieMingLevelAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "level"}},
         &make<LieMingLevelAnswer>},
        {"MinggePickupRequest",
         {{1, "required", "uint32", "pos"}},
         &make<MinggePickupRequest>},
        {"MinggeAnswer",
         {{1, "required", "uint32", "result"}, {2, "repeated", "MinggeData", "data"}},
         &make<MinggeAnswer>},
        {"MinggeSellRequest",
         {{1, "required", "uint32", "pos"}},
         &make<MinggeSellRequest>},
        {"MinggeSellAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "gold"},
          {3, "repeated", "MinggeData", "data"}},
         &make<MinggeSellAnswer>},
        {"MinggeInstallRequest",
         {{1, "required", "uint32", "src_pos"}, {2, "required", "uint32", "dst_pos"}},
         &make<MinggeInstallRequest>},
        {"MinggeUninstallRequest",
         {{1, "required", "uint32", "src_pos"}, {2, "required", "uint32", "dst_pos"}},
         &make<MinggeUninstallRequest>},
        {"MinggeInstallAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "bagtype"},
          {3, "repeated", "BagMinggeProp", "mingge"}},
         &make<MinggeInstallAnswer>},
        {"MinggeUninstallAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "bagtype"},
          {3, "repeated", "BagMinggeProp", "mingge"}},
         &make<MinggeUninstallAnswer>},
        {"MinggeMergeRequest",
         {{1, "required", "uint32", "dst_pos"}, {2, "required", "uint32", "src_pos"},
          {3, "required", "uint32", "dst_bagtype"}, {4, "required", "uint32", "src_bagtype"}},
         &make<MinggeMergeRequest>},
        {"MinggeMergeAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "bagtype"},
          {3, "repeated", "BagMinggeProp", "mingge"}},
         &make<MinggeMergeAnswer>},
        {"MinggeMoveRequest",
         {{1, "required", "uint32", "bagtype"}, {2, "required", "uint32", "src_pos"},
          {3, "required", "uint32", "dst_pos"}},
         &make<MinggeMoveRequest>},
        {"MinggeLockerRequest",
         {{1, "required", "uint32", "pos"}},
         &make<MinggeLockerRequest>},
        {"MinggeLockBuyRequest",
         {{1, "required", "uint32", "level"}},
         &make<MinggeLockBuyRequest>},
        {"QuestData",
         {{1, "required", "uint32", "id"}, {2, "required", "uint32", "state"},
          {3, "required", "uint32", "progress"}},
         &make<QuestData>},
        {"QuestListAnswer",
         {{1, "required", "uint32", "result"}, {2, "repeated", "QuestData", "questentry"},
          {3, "required", "QuestData", "eliteentry"}},
         &make<QuestListAnswer>},
        {"QuestAcceptRequest",
         {{1, "required", "uint32", "id"}},
         &make<QuestAcceptRequest>},
        {"QuestFinishRequest",
         {{1, "required", "uint32", "id"}},
         &make<QuestFinishRequest>},
        {"QuestCancelRequest",
         {{1, "required", "uint32", "id"}},
         &make<QuestCancelRequest>},
        {"DailyQuestListAnswer",
         {{1, "required", "uint32", "result"}, {2, "repeated", "QuestData", "quest"}},
         &make<DailyQuestListAnswer>},
        {"DailyTaskFunctionNotify",
         {{1, "required", "uint32", "result"}, {2, "repeated", "uint32 packed", "taskid"}},
         &make<DailyTaskFunctionNotify>},
        {"AchievementListAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "id"},
          {3, "repeated", "uint32 packed", "data"}, {4, "repeated", "uint32 packed", "state"},
          {5, "repeated", "uint32 packed", "process"}},
         &make<AchievementListAnswer>},
        {"AchievementReceiveRequest",
         {{1, "required", "uint32", "id"}},
         &make<AchievementReceiveRequest>},
        {"GetDailyRewardAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "sign"},
          {3, "required", "uint32", "online"}, {4, "required", "uint32", "signreceive"},
          {5, "required", "uint32", "onlinereceive"}, {6, "repeated", "uint32 packed", "itemid"},
          {7, "repeated", "uint32 packed", "itemnum"}, {8, "repeated", "uint32 packed", "viplist"}},
         &make<GetDailyRewardAnswer>},
        {"RenownRewardInitAnswer",
         {{1, "required", "uint32", "reward_level"}, {2, "repeated", "uint32 packed", "got_reward"}},
         &make<RenownRewardInitAnswer>},
        {"RenownRewardGetRewardRequest",
         {{1, "required", "uint32", "index"}},
         &make<RenownRewardGetRewardRequest>},
        {"RenownRankData",
         {{1, "required", "uint64", "playerid"}, {2, "required", "uint32", "num"},
          {3, "required", "uint32", "score"}, {4, "required", "string", "name"},
          {5, "required", "uint32", "level"}, {6, "required", "uint32", "job"},
          {7, "required", "uint32", "viplv"}, {8, "required", "string", "guildname"},
          {9, "required", "uint32", "avatarid"}, {10, "required", "uint32", "wingid"},
          {11, "repeated", "ItemData", "reward"}, {12, "required", "uint32", "fc"}},
         &make<RenownRankData>},
        {"CarnivalConfigAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "activityid"},
          {3, "required", "uint32", "startyear"}, {4, "required", "uint32", "startmonth"},
          {5, "required", "uint32", "startday"}, {6, "required", "uint32", "endyear"},
          {7, "required", "uint32", "endmonth"}, {8, "required", "uint32", "endday"},
          {9, "required", "uint32", "rewardpercent1"}, {10, "required", "uint32", "rewardpercent2"},
          {11, "required", "uint32", "rewardpercent3"},
          {12, "required", "uint32", "fixeditemrewardid"},
          {13, "required", "uint32", "fixeditemrewardnum"},
          {14, "repeated", "CarnivalItemShowData", "itemshow"},
          {15, "required", "uint32", "onedrawcost"}, {16, "required", "uint32", "tendrawcost"},
          {17, "required", "uint32", "diamondaddpercent"},
          {18, "repeated", "CarnivalHappyRewardData", "happyrewardlist"},
          {19, "repeated", "CarnivalRankRewardData", "rankrewardlist"}},
         &make<CarnivalConfigAnswer>},
        {"CarnivalItemShowData",
         {{1, "required", "uint32", "itemid"}, {2, "required", "uint32", "isshow"}},
         &make<CarnivalItemShowData>},
        {"CarnivalHappyRewardData",
         {{1, "required", "uint32", "id"}, {2, "required", "uint32", "needval"},
          {3, "required", "uint32", "dropid"}},
         &make<CarnivalHappyRewardData>},
        {"CarnivalRankRewardData",
         {{1, "required", "uint32", "startrank"}, {2, "required", "uint32", "endrank"},
          {3, "repeated", "ItemData", "itemlist"}},
         &make<CarnivalRankRewardData>},
        {"CarnivalCommonRequest",
         {{1, "required", "uint32", "activityid"}},
         &make<CarnivalCommonRequest>},
        {"CarnivalInitAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "activityid"},
          {3, "required", "uint32", "diamondpool"}, {4, "required", "uint32", "onedrawfree"},
          {5, "repeated", "uint32 packed", "happyrewardlist"},
          {6, "repeated", "CarnivalDiamondRecordData", "diamondrecordlist"},
          {7, "repeated", "CarnivalItemRecordData", "itemrecordlist"}},
         &make<CarnivalInitAnswer>},
        {"CarnivalDiamondRecordData",
         {{1, "required", "uint32", "srvid"}, {2, "required", "string", "serverid"},
          {3, "required", "uint64", "playerid"}, {4, "required", "string", "playername"},
          {5, "required", "uint32", "diamondnum"}, {6, "required", "uint32", "time"}},
         &make<CarnivalDiamondRecordData>},
        {"CarnivalItemRecordData",
         {{1, "required", "uint64", "playerid"}, {2, "required", "string", "playername"},
          {3, "required", "uint32", "itemid"}, {4, "required", "uint32", "itemnum"},
          {5, "required", "uint32", "time"}},
         &make<CarnivalItemRecordData>},
        {"CarnivalDrawRequest",
         {{1, "required", "uint32", "type"}},
         &make<CarnivalDrawRequest>},
        {"CarnivalDrawAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "diamondpool"},
          {3, "required", "uint32", "onedrawfree"}, {4, "repeated", "ItemData", "itemreward"},
          {5, "repeated", "CarnivalHitData", "hitreward"}},
         &make<CarnivalDrawAnswer>},
        {"CarnivalHitData",
         {{1, "required", "uint32", "order"}, {2, "required", "uint32", "rewardpercent"},
          {3, "required", "uint32", "rewarddiamond"}, {4, "required", "uint32", "prevdiamond"}},
         &make<CarnivalHitData>},
        {"CarnivalDiamondPoolNotify",
         {{1, "required", "uint32", "activityid"}, {2, "required", "uint32", "diamondpool"}},
         &make<CarnivalDiamondPoolNotify>},
        {"CarnivalDrawHitNotify",
         {{1, "required", "uint32", "activityid"}, {2, "required", "uint64", "playerid"},
          {3, "required", "string", "playername"}, {4, "required", "uint32", "rewardpercent"},
          {5, "required", "uint32", "rewarddiamond"}},
         &make<CarnivalDrawHitNotify>},
        {"CarnivalHappyRewardRequest",
         {{1, "required", "uint32", "rewardid"}},
         &make<CarnivalHappyRewardRequest>},
        {"CarnivalHappyRewardAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "rewardid"},
          {3, "repeated", "ItemData", "itemreward"}},
         &make<CarnivalHappyRewardAnswer>},
        {"CarnivalDiamondRankAnswer",
         {{1, "required", "uint32", "result"}, {2, "repeated", "CarnivalDiamondRankData", "list"},
          {3, "required", "uint32", "myrank"}},
         &make<CarnivalDiamondRankAnswer>},
        {"CarnivalDiamondRankData",
         {{1, "required", "uint32", "rank"}, {2, "required", "uint32", "srvid"},
          {3, "required", "string", "serverid"}, {4, "required", "uint64", "playerid"},
          {5, "required", "string", "name"}, {6, "required", "uint32", "level"},
          {7, "required", "uint32", "job"}, {8, "required", "uint32", "hitcount"},
          {9, "required", "uint32", "diamondnum"}},
         &make<CarnivalDiamondRankData>},
        {"ClickGoldCountAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "count"},
          {3, "repeated", "uint32 packed", "multiple"}, {4, "repeated", "uint32 packed", "diamonds"},
          {5, "repeated", "uint32 packed", "gold"}},
         &make<ClickGoldCountAnswer>},
        {"ClickGoldExchangeRequest",
         {{1, "required", "uint32", "count"}},
         &make<ClickGoldExchangeRequest>},
        {"PlayerAddHappyValueRequest",
         {{1, "required", "uint32", "statisid"}, {2, "required", "uint32", "num"},
          {3, "required", "uint32", "max_num"}, {4, "repeated", "uint32 packed", "needids"},
          {5, "repeated", "uint32 packed", "neednums"}, {6, "repeated", "uint32 packed", "ids"},
          {7, "repeated", "uint32 packed", "nums"}},
         &make<PlayerAddHappyValueRequest>},
        {"PlayerHappyValueExchangeRequest",
         {{1, "required", "uint32", "statisid"}, {2, "required", "uint32", "need_val"},
          {3, "repeated", "uint32 packed", "ids"}, {4, "repeated", "uint32 packed", "nums"}},
         &make<PlayerHappyValueExchangeRequest>},
        {"VipRechargeRequest",
         {{1, "required", "uint32", "id"}, {2, "required", "uint32", "money"},
          {3, "optional", "string", "order_id"}, {4, "optional", "string", "other_order_id"}},
         &make<VipRechargeRequest>},
        {"VipGetFlagAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "flag"},
          {3, "required", "uint32", "totaldiamond"}, {4, "repeated", "uint32 packed", "idlist"},
          {5, "required", "uint32", "rewardflag"}, {6, "required", "uint32", "ts"}},
         &make<VipGetFlagAnswer>},
        {"VipGetGiftRequest",
         {{1, "required", "uint32", "level"}},
         &make<VipGetGiftRequest>},
        {"VipGetGiftAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "level"},
          {3, "required", "uint32", "buyflag"}},
         &make<VipGetGiftAnswer>},
        {"VipOnlineTimeNotify",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "ts"},
          {3, "required", "uint32", "score"}, {4, "required", "uint32", "daily_score"}},
         &make<VipOnlineTimeNotify>},
        {"GetRichangVipCardRewardRequest",
         {{1, "required", "uint32", "type"}},
         &make<GetRichangVipCardRewardRequest>},
        {"GetRichangVipCardFlagAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "monthrewardstate"},
          {3, "required", "uint32", "lifetimerewardstate"},
          {4, "required", "uint32", "monthdeadline"}, {5, "required", "uint32", "lifetimeflag"},
          {6, "required", "uint32", "amount"}},
         &make<GetRichangVipCardFlagAnswer>},
        {"RedGiftNotify",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "id"},
          {3, "required", "uint32", "type"}, {4, "required", "string", "name"},
          {5, "required", "uint32", "msgid"}, {6, "repeated", "string", "argv"},
          {7, "required", "uint32", "viplevel"}},
         &make<RedGiftNotify>},
        {"RedGiftGetRequest",
         {{1, "required", "uint64", "id"}, {2, "required", "uint32", "type"}},
         &make<RedGiftGetRequest>},
        {"RedGiftGetAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "score"},
          {3, "required", "uint32", "type"}, {4, "required", "string", "name"}},
         &make<RedGiftGetAnswer>},
        {"RechargeRewardListAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "totalrmb"},
          {3, "required", "uint32", "dayrmb"}, {4, "repeated", "uint32 packed", "idlist"},
          {5, "required", "uint32", "flag"}},
         &make<RechargeRewardListAnswer>},
        {"DanbichongzhiSetAnswer",
         {{1, "required", "uint32", "startyear"}, {2, "required", "uint32", "startmonth"},
          {3, "required", "uint32", "startday"}, {4, "required", "uint32", "endyear"},
          {5, "required", "uint32", "endmonth"}, {6, "required", "uint32", "endday"},
          {7, "required", "string", "content"}, {8, "repeated", "DanbichongzhiSetEntry", "data"}},
         &make<DanbichongzhiSetAnswer>},
        {"DanbichongzhiSetEntry",
         {{1, "required", "uint32", "id"}, {2, "required", "string", "desc"},
          {3, "required", "uint32", "quota1"}, {4, "required", "uint32", "quota2"},
          {5, "required", "uint32", "dropid"}, {6, "repeated", "uint32 packed", "itemid"},
          {7, "repeated", "uint32 packed", "itemnum"}},
         &make<DanbichongzhiSetEntry>},
        {"DanbichongzhiInfoAnswer",
         {{1, "required", "uint32", "result"}, {2, "repeated", "uint32 packed", "avaliableid"},
          {3, "repeated", "uint32 packed", "receivedid"}},
         &make<DanbichongzhiInfoAnswer>},
        {"DanbichongzhiRewardRequest",
         {{1, "required", "uint32", "id"}},
         &make<DanbichongzhiRewardRequest>},
        {"LeijichongzhiInfoAnswer",
         {{1, "required", "uint32", "result"}, {2, "repeated", "uint32 packed", "avaliableid"},
          {3, "repeated", "uint32 packed", "receivedid"}, {4, "required", "uint32", "curnum"}},
         &make<LeijichongzhiInfoAnswer>},
        {"LeijichongzhiRewardRequest",
         {{1, "required", "uint32", "id"}},
         &make<LeijichongzhiRewardRequest>},
        {"RechargeGetRewardRequest",
         {{1, "required", "uint32", "id"}},
         &make<RechargeGetRewardRequest>},
        {"MachaiShengxingriSetAnswer",
         {{1, "repeated", "MachaiShengxingriSetEntry", "entry"},
          {2, "repeated", "MachaiShengxingriRewardSetEntry", "rewardentry"}},
         &make<MachaiShengxingriSetAnswer>},
        {"MachaiShengxingriSetEntry",
         {{1, "required", "uint32", "id"}, {2, "required", "uint32", "nextid"},
          {3, "required", "uint32", "machaiid"}, {4, "required", "string", "halfbodyicon"},
          {5, "required", "string", "fragicon"}, {6, "required", "uint32", "itemid"},
          {7, "required", "string", "machainame"}},
         &make<MachaiShengxingriSetEntry>},
        {"MachaiShengxingriRewardSetEntry",
         {{1, "required", "uint32", "level"}, {2, "repeated", "uint32 packed", "num"}},
         &make<MachaiShengxingriRewardSetEntry>},
        {"MachaiShengxingriInfoAnswer",
         {{1, "required", "uint32", "result"}, {2, "repeated", "uint32 packed", "state"},
          {3, "required", "uint32", "star_level"}},
         &make<MachaiShengxingriInfoAnswer>},
        {"MachaiShengxingriRewardRequest",
         {{1, "required", "uint32", "id"}},
         &make<MachaiShengxingriRewardRequest>},
        {"LevelRewardGiveRequest",
         {{1, "required", "uint32", "id"}},
         &make<LevelRewardGiveRequest>},
        {"LevelRewardNotify",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "id"},
          {3, "required", "uint32", "lastid"}},
         &make<LevelRewardNotify>},
        {"AizhuanzhuanConfig",
         {{1, "required", "uint32", "start_year"}, {2, "required", "uint32", "start_month"},
          {3, "required", "uint32", "start_day"}, {4, "required", "uint32", "end_year"},
          {5, "required", "uint32", "end_month"}, {6, "required", "uint32", "end_day"},
          {7, "required", "uint32", "open_level"}, {8, "required", "uint32", "diamond_cost"},
          {9, "required", "uint32", "raffle_item_id"},
          {10, "required", "uint32", "raffle_item_cost"}, {11, "required", "uint32", "diamond_inc"},
          {12, "required", "uint32", "diamond_additional"},
          {13, "required", "uint64", "pool_min_diamond"},
          {14, "required", "uint32", "half_hour_limit"},
          {15, "required", "uint32", "diamond_reward_percent_1"},
          {16, "required", "uint32", "diamond_reward_percent_2"},
          {17, "required", "uint32", "diamond_reward_percent_3"},
          {18, "required", "uint32", "diamond_reward_rate_1"},
          {19, "required", "uint32", "diamond_reward_rate_2"},
          {20, "required", "uint32", "diamond_reward_rate_3"},
          {21, "required", "uint32", "item_reward_id"},
          {22, "required", "uint32", "item_reward_num"}, {23, "required", "uint32", "point_max"},
          {24, "repeated", "AizhuanzhuanRandRewad", "rand_list"},
          {25, "repeated", "AizhuanzhuanPoint", "point_list"}, {26, "required", "uint32", "id"}},
         &make<AizhuanzhuanConfig>},
        {"AizhuanzhuanRandRewad",
         {{1, "required", "uint32", "id"}, {2, "required", "uint32", "num"},
          {3, "required", "uint32", "rate"}},
         &make<AizhuanzhuanRandRewad>},
        {"AizhuanzhuanPoint",
         {{1, "required", "uint32", "value"}, {2, "required", "uint32", "item_id"},
          {3, "required", "uint32", "item_num"}},
         &make<AizhuanzhuanPoint>},
        {"CaishenjiadaoSetAnswer",
         {{1, "required", "uint32", "startyear"}, {2, "required", "uint32", "startmonth"},
          {3, "required", "uint32", "startday"}, {4, "required", "uint32", "endyear"},
          {5, "required", "uint32", "endmonth"}, {6, "required", "uint32", "endday"},
          {7, "required", "string", "content"}, {8, "repeated", "CaishenjiadaoSetEntry", "data"}},
         &make<CaishenjiadaoSetAnswer>},
        {"CaishenjiadaoSetEntry",
         {{1, "required", "uint32", "id"}, {2, "required", "uint32", "vip"},
          {3, "required", "uint32", "times"}, {4, "required", "uint32", "pro1"},
          {5, "required", "uint32", "pro2"}, {6, "required", "uint32", "pro3"},
          {7, "required", "uint32", "pro4"}, {8, "required", "uint32", "pro5"},
          {9, "required", "uint32", "pro6"}, {10, "required", "float", "rate1"},
          {11, "required", "float", "rate2"}, {12, "required", "float", "rate3"},
          {13, "required", "float", "rate4"}, {14, "required", "float", "rate5"},
          {15, "required", "float", "rate6"}, {16, "required", "uint32", "price"}},
         &make<CaishenjiadaoSetEntry>},
        {"CaishenjiadaoInfoAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "id"}},
         &make<CaishenjiadaoInfoAnswer>},
        {"CaishenjiadaoRewardAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "id"},
          {3, "required", "float", "diamond"}},
         &make<CaishenjiadaoRewardAnswer>},
        {"CaishenjiadaoRewardNotify",
         {{1, "required", "uint32", "vip"}, {2, "required", "string", "name"},
          {3, "required", "float", "rate"}, {4, "required", "uint64", "playerid"}},
         &make<CaishenjiadaoRewardNotify>},
        {"TiantianyouliSetAnswer",
         {{1, "required", "uint32", "startyear"}, {2, "required", "uint32", "startmonth"},
          {3, "required", "uint32", "startday"}, {4, "required", "uint32", "endyear"},
          {5, "required", "uint32", "endmonth"}, {6, "required", "uint32", "endday"},
          {7, "required", "string", "content"}, {8, "repeated", "TiantianyouliSetEntry", "data"}},
         &make<TiantianyouliSetAnswer>},
        {"TiantianyouliSetEntry",
         {{1, "required", "uint32", "id"}, {2, "required", "uint32", "days"},
          {3, "required", "string", "desc"}, {4, "required", "uint32", "quota"},
          {5, "required", "uint32", "dropid"}, {6, "repeated", "uint32 packed", "itemid"},
          {7, "repeated", "uint32 packed", "itemnum"}},
         &make<TiantianyouliSetEntry>},
        {"TiantianyouliInfoAnswer",
         {{1, "required", "uint32", "result"}, {2, "repeated", "uint32 packed", "avaliableid"},
          {3, "repeated", "uint32 packed", "receivedid"}, {4, "required", "uint32", "curid"},
          {5, "required", "uint32", "curnum"}},
         &make<TiantianyouliInfoAnswer>},
        {"TiantianyouliRewardRequest",
         {{1, "required", "uint32", "id"}},
         &make<TiantianyouliRewardRequest>},
        {"HuodesuipianSetAnswer",
         {{1, "required", "uint32", "startyear"}, {2, "required", "uint32", "startmonth"},
          {3, "required", "uint32", "startday"}, {4, "required", "uint32", "endyear"},
          {5, "required", "uint32", "endmonth"}, {6, "required", "uint32", "endday"},
          {7, "required", "string", "content"}, {8, "required", "uint32", "refresh"},
          {9, "repeated", "HuodesuipianSetEntry", "data"}},
         &make<HuodesuipianSetAnswer>},
        {"HuodesuipianSetEntry",
         {{1, "required", "uint32", "id"}, {2, "required", "uint32", "days"},
          {3, "required", "string", "desc"}, {4, "required", "uint32", "piecesid"},
          {5, "required", "uint32", "piecesnum"}, {6, "required", "uint32", "dropid"},
          {7, "repeated", "uint32 packed", "itemid"}, {8, "repeated", "uint32 packed", "itemnum"}},
         &make<HuodesuipianSetEntry>},
        {"HuodesuipianInfoAnswer",
         {{1, "required", "uint32", "result"}, {2, "repeated", "SuipianPieces", "pieces"},
          {3, "repeated", "uint32 packed", "receivedid"}},
         &make<HuodesuipianInfoAnswer>},
        {"SuipianPieces",
         {{1, "required", "uint32", "id"}, {2, "required", "uint32", "num"}},
         &make<SuipianPieces>},
        {"FightGetRewardAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "rewardid"}},
         &make<FightGetRewardAnswer>},
        {"ActivDataInfo",
         {{1, "required", "uint32", "activ_id"}, {2, "required", "uint32", "activ_count"},
          {3, "required", "uint32", "reset_count"}, {4, "required", "uint32", "cooling_time"},
          {5, "repeated", "ActivRaidDataInfo", "raid"}},
         &make<ActivDataInfo>},
        {"ZhuizhaiRefreshAnswer",
         {{1, "required", "uint32", "result"}, {2, "required", "uint32", "level"}},
         &make<ZhuizhaiRefreshAnswer>},
        {"HijackRequest",
         {{1, "required", "uint64", "playerid"}, {2, "required", "uint32", "machai"}},
         &make<HijackRequest>},
    };
    // Handing out a const reference avoids copying the whole table on every call and keeps callers
    // from altering data that others share. To search this list and nestedFromElsewhere() as one,
    // a caller can copy both into a vector of its own: the copied entries stay usable because
    // their names are literals and their factories are ordinary functions. Bind the result to a
    // const reference, since plain auto would make a full copy.
    return types;
}

}  // namespace catalogue
