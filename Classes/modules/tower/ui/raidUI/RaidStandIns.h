#pragma once
#include "modules/common/PlainLayerMediator.h"

namespace fightNS {

// Raid, boss, team-copy and tower-challenge screens in their least form: an empty
// view when registered on a node. Each is replaced by its feature under the same name.
class WorldBossUIMediator : public PlainLayerMediator {};
class CallBossUIMediator : public PlainLayerMediator {};
class TeamCopyActivitesMediator : public PlainLayerMediator {};
class SHVRankUIMediator : public PlainLayerMediator {};
class SHVMainUIMediator : public PlainLayerMediator {};
class BossTips1Mediator : public PlainLayerMediator {};
class BossTips2Mediator : public PlainLayerMediator {};
class SHVAwardUIMediator : public PlainLayerMediator {};
class SHVRapidPassUIMediator : public PlainLayerMediator {};
class SHVSweepMediator : public PlainLayerMediator {};
class SHVRandomMediator : public PlainLayerMediator {};
class InvitationUIMediator : public PlainLayerMediator {};
class TeamCopySweepMediator : public PlainLayerMediator {};
class TeamCopyMCInvitationMediator : public PlainLayerMediator {};
class BenefitTimeNotifyMediator : public PlainLayerMediator {};

}  // namespace fightNS
