#pragma once
#include <string>
#include <utility>

#include "inc/GUILayer.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/common/RecordingLayerMediator.h"

namespace fightNS {

// Raid, boss, team-copy and tower-challenge screens in their least form: an empty
// view when registered on a node. Each is replaced by its feature under the same name.
class TeamCopyActivitesMediator : public PlainLayerMediator {};
// Common screen 0 (the team-copy waiting room): it outlives a change of scene.
class MultiPlayerWaitingMediator : public PlainLayerMediator {};
class InvitationUIMediator : public PlainLayerMediator {};
class TeamCopySweepMediator : public PlainLayerMediator {};
// The city's invitation keeps the invitation it was given.
class TeamCopyMCInvitationMediator : public RecordingLayerMediator {
public:
    void setData(int copyId, unsigned long long inviterId, std::string inviterName) {
        record("setData", copyId, inviterId, inviterName);
    }
};
class BenefitTimeNotifyMediator : public PlainLayerMediator {};

}  // namespace fightNS
