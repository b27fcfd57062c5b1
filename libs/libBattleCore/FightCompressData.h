#pragma once
#include "FightCheckData.pb.h"

namespace google::protobuf {
class MessageLite;
}

namespace fightNS {

struct SyncActionData;
struct SyncAddEntityBuf;
struct SyncCreateEntity;
struct SyncCreateMachai;
struct SyncCreateRole;
struct SyncDamageData;

// The sampled record of one battle that the result screen sends (437) before the reward
// request: the roles and monsters, every henchman buff, and the damages and henchman calls of
// one window of 10 s that opens a random 0 to 19,999 ms after the battle's resources have
// loaded. The gates of each entry are the callers'. One instance for the process, reached
// through IBattleInterface::fightCompressData. Main thread only.
class FightCompressData {
public:
    static constexpr int kDelayRange = 20000;
    static constexpr int kWindowMs = 10000;

    FightCompressData() = default;
    ~FightCompressData();
    FightCompressData(const FightCompressData&) = delete;
    FightCompressData& operator=(const FightCompressData&) = delete;

    // A battle is set up: the record is emptied and nothing is sampled.
    void clear();
    // Schedules the window (waiting); the delay comes from the shared random generator.
    void startRecord();
    void _onStartRecord();
    // Closes the window, or cancels one that has not opened yet.
    void endRecord();

    void createRole(const SyncCreateRole& role);
    void createEntity(const SyncCreateEntity& monster);
    void entityDamage(const SyncDamageData& damage);
    void callMazai(const SyncCreateMachai& call);
    void addBuf(const SyncAddEntityBuf& buff);
    // Actions are not part of the record.
    void entityAct(const SyncActionData&) {}

    bool isRecording() const { return m_recording; }
    int getTimerId() const { return m_timerId; }
    const FightCheckData& getRecord() const { return m_record; }

private:
    void addAction(const google::protobuf::MessageLite& body);
    void setTimer(int delayMs, void (FightCompressData::*step)());

    FightCheckData m_record;
    bool m_recording = false;
    int m_timerId = -1;
};

}  // namespace fightNS
