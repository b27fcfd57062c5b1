/*
 * Gathers created roles, monsters and fight actions into one record and times a recording window.
 * startRecord waits a random delay, _onStartRecord opens the window, and endRecord closes it after
 * kWindowMs or when called earlier. The methods that append do not look at m_recording.
 */
#include "FightCompressData.h"

#include "FightRecordEntries.h"
#include "SyncActionData.h"
#include "SyncAddEntityBuf.h"
#include "SyncCreateEntity.h"
#include "SyncCreateMachai.h"
#include "SyncCreateRole.h"
#include "SyncDamageData.h"
#include "comm/RandomNumbers.h"
#include "game/TimeTickManager.h"

#include "SyncAddBufRequest.pb.h"
#include "SyncCallMazaiEntityRequest.pb.h"
#include "SyncDamageDataRequest.pb.h"

namespace fightNS {

// Cancels the pending timer, whose callback holds a pointer to this object.
FightCompressData::~FightCompressData() { endRecord(); }

void FightCompressData::clear() {
    m_record.Clear();
    m_recording = false;
}

// One id serves both the delay and the window, so at most one step is pending and a new one
// replaces it.
void FightCompressData::setTimer(int delayMs, void (FightCompressData::*step)()) {
    TimeTickManager* ticks = TimeTickManager::getInstance();
    ticks->clearTimeOut(m_timerId);
    m_timerId = ticks->setTimeOut(delayMs, [this, step] { (this->*step)(); });
}

void FightCompressData::startRecord() { setTimer(getRandomForInt(kDelayRange, -1), &FightCompressData::_onStartRecord); }

void FightCompressData::_onStartRecord() {
    m_recording = true;
    setTimer(kWindowMs, &FightCompressData::endRecord);
}

// The recorded data stays; clear is what empties it.
void FightCompressData::endRecord() {
    m_recording = false;
    TimeTickManager::getInstance()->clearTimeOut(m_timerId);
    m_timerId = -1;
}

void FightCompressData::createRole(const SyncCreateRole& role) { role.initProto(*m_record.add_roleinfos()); }

void FightCompressData::createEntity(const SyncCreateEntity& monster) { monster.initProto(*m_record.add_monsterinfos()); }

// All actions share one list, which keeps the order of the calls across damage, summons and buffs.
void FightCompressData::addAction(const google::protobuf::MessageLite& body) {
    *m_record.add_fightactioninfos() = makeFightAction(body);
}

void FightCompressData::entityDamage(const SyncDamageData& damage) {
    SyncDamageDataRequest body;
    damage.initProto(body);
    addAction(body);
}

void FightCompressData::callMazai(const SyncCreateMachai& call) {
    SyncCallMazaiEntityRequest body;
    call.initProto(body);
    addAction(body);
}

void FightCompressData::addBuf(const SyncAddEntityBuf& buff) {
    SyncAddBufRequest body;
    buff.initProto(body);
    addAction(body);
}

}  // namespace fightNS
