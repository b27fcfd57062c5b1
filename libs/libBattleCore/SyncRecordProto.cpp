// The sync records' wire forms: each record is filled from, or fills, its message field for
// field; engine coordinates go out as whole pixels, cut toward zero.
#include "BattleSyncRules.h"
#include "SyncActionData.h"
#include "SyncAddEntityBuf.h"
#include "SyncCreateEntity.h"
#include "SyncCreateMachai.h"
#include "SyncCreateRole.h"
#include "SyncDamageData.h"

#include "SyncActionDataNotify.pb.h"
#include "SyncActionDataRequest.pb.h"
#include "SyncAddBufRequest.pb.h"
#include "SyncCallMazaiEntityNotify.pb.h"
#include "SyncCallMazaiEntityRequest.pb.h"
#include "SyncCreateEntityRequest.pb.h"
#include "SyncCreateRoleNotify.pb.h"
#include "SyncDamageDataNotify.pb.h"
#include "SyncDamageDataRequest.pb.h"

namespace fightNS {

// The record's own timestamp is not sent; sendTime goes out in its place. The field named unused
// has no counterpart in the message either.
void SyncActionData::initProto(SyncActionDataRequest& out, uint64_t sendTime) const {
    out.set_entityid(entityid);
    // The message fields are unsigned, so a negative value travels as its two's complement: an
    // actid of -1 goes out as 4294967295, and the cast in revertProto makes it -1 again. The same
    // holds for the direction, states and positions below.
    out.set_actid(static_cast<uint32_t>(actid));
    out.set_dir(static_cast<uint32_t>(dir));
    out.set_fromstate(static_cast<uint32_t>(fromstate));
    out.set_tostate(static_cast<uint32_t>(tostate));
    out.set_pieposx(static_cast<uint32_t>(pieposx));
    out.set_pieposy(static_cast<uint32_t>(pieposy));
    out.set_timestamp(sendTime);
}

// Unlike initProto this does fill the timestamp, with the one the message carries. The field named
// unused keeps its old value, which matters when a pooled record is filled again.
void SyncActionData::revertProto(const SyncActionDataNotify& in) {
    entityid = in.entityid();
    actid = static_cast<int32_t>(in.actid());
    dir = static_cast<int32_t>(in.dir());
    fromstate = static_cast<int32_t>(in.fromstate());
    tostate = static_cast<int32_t>(in.tostate());
    pieposx = static_cast<int32_t>(in.pieposx());
    pieposy = static_cast<int32_t>(in.pieposy());
    timestamp = in.timestamp();
}

// The level stays behind, so a receiver can't learn from this message that it was set to something
// other than -1. Of the fields sent, only camptype needs a cast to unsigned.
void SyncCreateEntity::initProto(SyncCreateEntityRequest& out) const {
    out.set_entityid(entityid);
    out.set_monsterid(monsterid);
    out.set_posx(posx);
    out.set_posy(posy);
    out.set_camptype(static_cast<uint32_t>(camptype));
    out.set_showtype(showtype);
    out.set_timestamp(timestamp);
    out.set_seed(seed);
    out.set_hpdegree(hpdegree);
    out.set_defencedegree(defencedegree);
    out.set_attackdegree(attackdegree);
}

void SyncCreateRole::initProto(SyncCreateRoleNotify& out) const {
    out.set_entityid(entityid);
    out.set_posx(posx);
    out.set_posy(posy);
    out.set_camptype(static_cast<uint32_t>(camptype));
    out.set_timestamp(timestamp);
    out.set_job(static_cast<uint32_t>(job));
    // The message spells this field avataid, while the record calls it avatarid; both hold the
    // same number.
    out.set_avataid(avatarid);
}

void SyncDamageData::initProto(SyncDamageDataRequest& out) const {
    out.set_actid(actid);
    out.set_attackentityid(attackentityid);
    out.set_sufferentityid(sufferentityid);
    out.set_hitproperid(hitproperid);
    out.set_damageresult(damageresult);
    out.set_stateflag(stateflag);
    out.set_curframe(curframe);
    out.set_curstate(curstate);
    out.set_timestamp(timestamp);
    // A point at (-3.7, 5.9) goes out as (-3, 5), where rounding down would give -4. The fraction
    // is lost for good, so a point read back can differ from the sender's by just under one pixel
    // on each axis. Calling mutable_hitpoint also creates the sub-message, so it is present even
    // for a point at the origin.
    out.mutable_hitpoint()->set_x(cutTowardZero(hitpoint.x));
    out.mutable_hitpoint()->set_y(cutTowardZero(hitpoint.y));
    out.mutable_sufferpoint()->set_x(cutTowardZero(sufferpoint.x));
    out.mutable_sufferpoint()->set_y(cutTowardZero(sufferpoint.y));
    out.mutable_sufferpoint()->set_z(cutTowardZero(sufferpoint.z));
}

// The timestamp keeps whatever the record held before, so a caller that needs one has to set it
// separately.
void SyncDamageData::revertProto(const SyncDamageDataNotify& in) {
    actid = in.actid();
    attackentityid = in.attackentityid();
    sufferentityid = in.sufferentityid();
    hitproperid = in.hitproperid();
    damageresult = in.damageresult();
    stateflag = in.stateflag();
    curframe = in.curframe();
    curstate = in.curstate();
    // If the message has no hit point, protobuf returns the default sub-message and its default
    // coordinates are used; no presence check is needed. Whole pixels convert to float exactly up
    // to 16777216.
    hitpoint = cocos2d::Vec2(static_cast<float>(in.hitpoint().x()), static_cast<float>(in.hitpoint().y()));
    sufferpoint = cocos2d::Vec3(static_cast<float>(in.sufferpoint().x()), static_cast<float>(in.sufferpoint().y()),
                                static_cast<float>(in.sufferpoint().z()));
}

namespace {

// The request and the notice of a henchman call carry the same fields.
template <class Message>
void fillCall(const SyncCreateMachai& call, Message& out) {
    // Being a template, this compiles only while both message types have each of these setters. A
    // field added to the call belongs here and in reverProto, or it is lost on one of the two
    // ways.
    out.set_realid(call.realid);
    out.set_star(call.star);
    out.set_quality(call.quality);
    out.set_qualitylevel(call.qualitylevel);
    out.set_mazailevel(call.mazailevel);
    out.set_ownerentityid(call.ownerentityid);
    // The called henchman's id is a 32-bit field in this record, whereas the owner's id above has
    // 64 bits.
    out.set_entityid(call.entityid);
    out.set_posx(call.posx);
    out.set_posy(call.posy);
    out.set_camptype(static_cast<uint32_t>(call.camptype));
    out.set_seed(call.seed);
    out.set_playskillid(call.playskillid);
    out.set_timestamp(call.timestamp);
    out.set_attack(call.attack);
    out.set_isfaceright(call.isfaceright);
}

}  // namespace

void SyncCreateMachai::initProto(SyncCallMazaiEntityRequest& out) const { fillCall(*this, out); }

void SyncCreateMachai::initNotify(SyncCallMazaiEntityNotify& out) const { fillCall(*this, out); }

// Reads back what fillCall writes, timestamp included, so a call passed through initNotify and
// then this method keeps its fields. Each one is overwritten, and nothing of a reused record's
// earlier call remains in them.
void SyncCreateMachai::reverProto(const SyncCallMazaiEntityNotify& in) {
    realid = in.realid();
    star = in.star();
    quality = in.quality();
    qualitylevel = in.qualitylevel();
    mazailevel = in.mazailevel();
    ownerentityid = in.ownerentityid();
    entityid = in.entityid();
    posx = in.posx();
    posy = in.posy();
    camptype = static_cast<int32_t>(in.camptype());
    seed = in.seed();
    playskillid = in.playskillid();
    timestamp = in.timestamp();
    attack = in.attack();
    isfaceright = in.isfaceright();
}

// There is no way back for this record: it is only written to a request. The message names the
// giver of the buff but has no field here for a receiver or a time of sending.
void SyncAddEntityBuf::initProto(SyncAddBufRequest& out) const {
    out.set_attackerentityid(attackerentityid);
    out.set_bufid(bufid);
    out.set_lasttime(lasttime);
    out.set_bufvalue(bufvalue);
}

}  // namespace fightNS
