/*
 * Lists which message class travels under which id for the battle and social family, as a constant
 * array handed out through one function. Each row pairs an id with the address of a
 * sharedPrototype instantiation, so the table holds functions rather than message objects, and a
 * prototype is obtained when a row's function is called. A class may fill several rows:
 * FriendListAnswer stands under 275, 292, 294, 296 and 298, and all five carry the same function.
 * The reverse does not occur here, as each id appears once. Rows are grouped by class, not sorted,
 * so 686 comes before 16.
 */
#include "comm/MessageIdTable.h"

#include "ChatNotify.pb.h"
#include "ChatRequest.pb.h"
#include "CompetitiveCompleteRequest.pb.h"
#include "CompetitiveHistoryListAnswer.pb.h"
#include "CompetitiveNumberListAnswer.pb.h"
#include "CompetitiveStartRequest.pb.h"
#include "EntityRemoveNotify.pb.h"
#include "FriendListAnswer.pb.h"
#include "FriendOperatorAnswer.pb.h"
#include "FriendOperatorRequest.pb.h"
#include "FriendSearchRequest.pb.h"
#include "FriendStateNotify.pb.h"
#include "MailDelRequest.pb.h"
#include "MailGetAttachAnswer.pb.h"
#include "MailGetAttachRequest.pb.h"
#include "MailListAnswer.pb.h"
#include "MailReadRequest.pb.h"
#include "RaidAiCommandNotify.pb.h"
#include "RankFirstAnswer.pb.h"
#include "RankFirstRequest.pb.h"
#include "RankListAnswer.pb.h"
#include "RankListBaseAnswer.pb.h"
#include "RankListRequest.pb.h"
#include "RankMachaiListAnswer.pb.h"
#include "RankSetAnswer.pb.h"
#include "RankSetRequest.pb.h"
#include "ReliveAnswer.pb.h"
#include "ReliveRequest.pb.h"
#include "RenownRankAnswer.pb.h"
#include "SyncActionDataNotify.pb.h"
#include "SyncActionDataRequest.pb.h"
#include "SyncCallMazaiEntityNotify.pb.h"
#include "SyncCallMazaiEntityRequest.pb.h"
#include "SyncCreateEntityNotify.pb.h"
#include "SyncCreateEntityRequest.pb.h"
#include "SyncCreateRoleNotify.pb.h"
#include "SyncDamageDataNotify.pb.h"
#include "SyncDamageDataRequest.pb.h"
#include "SyncHitDataNotify.pb.h"

#include "comm/MessagePrototype.h"

namespace {

// Battle synchronisation (actions, entities, damage, hits, henchman calls), revival and stage
// commands, chat, mail, friends, rankings and the arena. Each class with every id it
// travels under.
const MessageIdRow kRows[] = {
    {15, sharedPrototype<SyncActionDataRequest>},
    {686, sharedPrototype<SyncActionDataRequest>},
    {16, sharedPrototype<SyncActionDataNotify>},
    {687, sharedPrototype<SyncActionDataNotify>},
    {17, sharedPrototype<SyncCreateEntityRequest>},
    {18, sharedPrototype<SyncCreateEntityNotify>},
    {19, sharedPrototype<SyncCreateRoleNotify>},
    {21, sharedPrototype<SyncHitDataNotify>},
    {689, sharedPrototype<SyncHitDataNotify>},
    {22, sharedPrototype<EntityRemoveNotify>},
    {23, sharedPrototype<ChatRequest>},
    {390, sharedPrototype<ChatRequest>},
    {25, sharedPrototype<ChatNotify>},
    {88, sharedPrototype<ReliveRequest>},
    {89, sharedPrototype<ReliveAnswer>},
    {106, sharedPrototype<MailListAnswer>},
    {107, sharedPrototype<MailGetAttachRequest>},
    {108, sharedPrototype<MailGetAttachAnswer>},
    {110, sharedPrototype<MailReadRequest>},
    {111, sharedPrototype<MailDelRequest>},
    {137, sharedPrototype<RankListRequest>},
    {138, sharedPrototype<RankListAnswer>},
    {221, sharedPrototype<CompetitiveNumberListAnswer>},
    {266, sharedPrototype<CompetitiveNumberListAnswer>},
    {222, sharedPrototype<CompetitiveStartRequest>},
    {267, sharedPrototype<CompetitiveStartRequest>},
    {224, sharedPrototype<CompetitiveCompleteRequest>},
    {229, sharedPrototype<CompetitiveHistoryListAnswer>},
    {275, sharedPrototype<FriendListAnswer>},
    {292, sharedPrototype<FriendListAnswer>},
    {294, sharedPrototype<FriendListAnswer>},
    {296, sharedPrototype<FriendListAnswer>},
    {298, sharedPrototype<FriendListAnswer>},
    {276, sharedPrototype<FriendOperatorRequest>},
    {278, sharedPrototype<FriendOperatorRequest>},
    {280, sharedPrototype<FriendOperatorRequest>},
    {282, sharedPrototype<FriendOperatorRequest>},
    {287, sharedPrototype<FriendOperatorRequest>},
    {289, sharedPrototype<FriendOperatorRequest>},
    {277, sharedPrototype<FriendOperatorAnswer>},
    {279, sharedPrototype<FriendOperatorAnswer>},
    {281, sharedPrototype<FriendOperatorAnswer>},
    {283, sharedPrototype<FriendOperatorAnswer>},
    {286, sharedPrototype<FriendOperatorAnswer>},
    {288, sharedPrototype<FriendOperatorAnswer>},
    {290, sharedPrototype<FriendOperatorAnswer>},
    {284, sharedPrototype<FriendStateNotify>},
    {285, sharedPrototype<FriendStateNotify>},
    {295, sharedPrototype<FriendSearchRequest>},
    {416, sharedPrototype<RankMachaiListAnswer>},
    {438, sharedPrototype<SyncDamageDataRequest>},
    {684, sharedPrototype<SyncDamageDataRequest>},
    {439, sharedPrototype<SyncDamageDataNotify>},
    {685, sharedPrototype<SyncDamageDataNotify>},
    {440, sharedPrototype<SyncCallMazaiEntityRequest>},
    {441, sharedPrototype<SyncCallMazaiEntityNotify>},
    {655, sharedPrototype<RankListBaseAnswer>},
    {656, sharedPrototype<RankFirstRequest>},
    {658, sharedPrototype<RankFirstRequest>},
    {657, sharedPrototype<RankFirstAnswer>},
    {692, sharedPrototype<RaidAiCommandNotify>},
    {709, sharedPrototype<RankSetRequest>},
    {710, sharedPrototype<RankSetAnswer>},
    {749, sharedPrototype<RenownRankAnswer>},
};

}  // namespace

// The group only points at kRows, which has static storage, so the pointer stays valid for the
// whole run and the caller frees nothing. The count is derived from the array's size: a row added
// to the table is included without another edit here. That works because kRows is visible as an
// array at this point; through a plain pointer the division would give a wrong count. A new row
// needs the generated header of its class included above, and an id that is not already taken,
// since an id is meant to lead to a single class.
MessageIdGroup battleSocialMessageIds() { return {kRows, sizeof(kRows) / sizeof(kRows[0])}; }
