#pragma once
#include "modules/common/PlainLayerMediator.h"

namespace fightNS {

// Guild screens in their least form: an empty
// view when registered on a node. Each is replaced by its feature under the same name.
class GangMainUIMediator : public PlainLayerMediator {};
class GangControlPanelMediator : public PlainLayerMediator {};
class GangMemberInfoMediator : public PlainLayerMediator {};
class GangApplyMediator : public PlainLayerMediator {};
class GangConfigMediator : public PlainLayerMediator {};
class GangDonateMediator : public PlainLayerMediator {};
class GangPublishSummaryMediator : public PlainLayerMediator {};
class GangWorkshopMediator : public PlainLayerMediator {};
class GangUpdateMediator : public PlainLayerMediator {};
class GangWorkshopUpgradeMediator : public PlainLayerMediator {};
class GangSwitchSkillMediator : public PlainLayerMediator {};
class GangSkillUpgradeMediator : public PlainLayerMediator {};
class GangStoreMediator : public PlainLayerMediator {};
class GangSelectBossOfPlaceUIMediator : public PlainLayerMediator {};
class GangStorageUIMediator : public PlainLayerMediator {};
class GangBossPersonListUIMediator : public PlainLayerMediator {};

}  // namespace fightNS
