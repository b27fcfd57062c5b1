#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "comm/SingletonHolder.h"
#include "comm/TEventHandle.h"

class TEvent;
namespace cocos2d {
class Node;
}

namespace fightNS {

// The player's current guild as the current-guild answer describes it; only the guild's own
// figures so far, the member lists come with the guild screens.
struct GangInfo {
    uint32_t GangId = 0;
    std::string GangName;
    std::string PresidentName;
    uint32_t IconId = 0;
    uint32_t GangLevel = 0;
    uint32_t CurNum = 0;
    uint32_t MaxNum = 0;
    uint32_t FightCapacity = 0;
    uint32_t TotalContribute = 0;
    uint32_t SkillShopLevel = 0;
    uint32_t PersonalContribute = 0;
    uint32_t SchoolLevel = 0;
    uint32_t StoreLevel = 0;
    uint32_t TerritoryLevel = 0;
};

// The guild hub in its least form: the current guild from answer 305 and the parent node under
// which that answer opens the guild's top screen (entry 101 without a guild, main 102 with one).
// Created on first use, never destroyed; its listener stays. Main thread only.
class GangManager {
public:
    static constexpr int kRequestCurrentGang = 304;
    static constexpr int kAnswerCurrentGang = 305;
    static constexpr uint32_t kResultNoGang = 19;

    static GangManager* getInstance() { return SingletonHolder<GangManager>::Instance(); }
    GangManager();
    GangManager(const GangManager&) = delete;
    GangManager& operator=(const GangManager&) = delete;

    // Null when the player is in no guild or before the first answer.
    GangInfo* getCurrentGang() const { return _currentGang.get(); }
    void setLayerParent(cocos2d::Node* parent) { _layerParent = parent; }
    cocos2d::Node* getLayerParent() const { return _layerParent; }
    void sendGetCurrentGangInfo();
    // Type 0 the entry screen (101, then 1500), type 1 the main screen (102, then 1502), under
    // `parent`; a null parent only posts 1501.
    void enterLayer(int type, cocos2d::Node* parent);

    // The guild's red-point sources in their least form until the guild screens keep them: a
    // new debt-collection record, a finished debt collection, the guild boss and the store.
    bool getHasNewRecord() const { return _hasNewRecord; }
    bool getIsMCDone() const { return _isMCDone; }
    bool isNeedShowGangBossRed() const { return _bossRed; }
    bool isNeddShowStoreRed() const { return _storeRed; }
    void setHasNewRecord(bool on) { _hasNewRecord = on; }
    void setIsMCDone(bool on) { _isMCDone = on; }
    void setGangBossRed(bool on) { _bossRed = on; }
    void setStoreRed(bool on) { _storeRed = on; }

private:
    void onGetCurrentGang(TEvent* event);

    cocos2d::Node* _layerParent = nullptr;
    bool _hasNewRecord = false;
    bool _isMCDone = false;
    bool _bossRed = false;
    bool _storeRed = false;
    std::unique_ptr<GangInfo> _currentGang;
    TEventHandle<GangManager> m_currentGang{this, &GangManager::onGetCurrentGang};
};

}  // namespace fightNS
