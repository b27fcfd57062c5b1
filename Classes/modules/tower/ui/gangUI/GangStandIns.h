#pragma once
#include "modules/common/PlainLayerMediator.h"
#include "modules/tower/ui/gangUI/GangApplyMVC.h"
#include "modules/tower/ui/gangUI/GangBossPersonListUIMVC.h"
#include "modules/tower/ui/gangUI/GangConfigMVC.h"
#include "modules/tower/ui/gangUI/GangControlPanelMVC.h"
#include "modules/tower/ui/gangUI/GangDonateLayer.h"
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

namespace fightNS {

// Shows any guild screen the way its opener does (its own setVisible, or the least form's view).
void showGangScreen(CMediator* screen);

}  // namespace fightNS
