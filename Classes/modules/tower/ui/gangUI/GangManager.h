#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GuildRules.h"
#include "comm/SingletonHolder.h"
#include "comm/TEventHandle.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangInfo.h"
#include "modules/tower/ui/gangUI/GangSystemConfig.h"

class EnterFrameCallSystem;
class GuildListNumberAnswer;
class TEvent;
namespace cocos2d {
class Node;
}

namespace fightNS {

// The one holder of guild state on the client: the held guild list, the player's current guild
// with its members and applicants, and the guild rules. Screens call its send operations; it
// alone hears the answers, rebuilds its records and tells the screens by local messages 1500 to
// 1552. It opens the guild's top screen under the parent an opener sets (101 without a guild,
// 102 with one), keeps the join cooldown after a refused join or creation and runs the guild's
// debt-collection countdown. Records it hands out live until the next answer of their kind (303
// for the list, 305 for the current guild). What spends (creation, the guild's level, a
// donation, a skill, the boxing hall's level) goes once until its answer or its report after a
// drop (going back to the login screens reports it too). Created on first use, never destroyed.
// Main thread.
class GangManager {
public:
    static constexpr int kRequestGangList = 302;
    static constexpr int kRequestCurrentGang = 304;
    static constexpr int kAnswerCurrentGang = 305;
    static constexpr uint32_t kResultNoGang = 19;
    static constexpr uint32_t kResultCooldown = 22;
    enum LayerType { kEntryLayer = 0, kMainLayer = 1 };

    // The skill switch's content (1531): the two skills side by side and the skill to use.
    struct _GangSwitchSKillMsg {
        std::string leftName;
        std::string rightName;
        uint32_t leftLevel = 0;
        uint32_t rightLevel = 0;
        std::string leftFrame;
        std::string rightFrame;
        uint32_t skillId = 0;
    };

    static GangManager* getInstance() { return SingletonHolder<GangManager>::Instance(); }
    GangManager();
    GangManager(const GangManager&) = delete;
    GangManager& operator=(const GangManager&) = delete;

    // Requests; each answer comes back under id + 1. A spending one sends nothing while the same
    // one is out.
    void sendGetGangListRequest();
    void sendGetCurrentGangInfo();
    void sendCreateGangRequest(const std::string& name, uint32_t iconId);
    void sendDetachGangRequest();
    void sendJoinRequest(int ignored, uint32_t gangId);
    void sendGetApplyList();
    void sendHandlingApply(uint64_t playerId, uint32_t oper);
    void sendQuitRequest();
    void sendBanMember(uint64_t playerId);
    void sendUpgradePost(uint64_t playerId, uint32_t position);
    void sendGangUpdateReq();
    void sendDonate(uint32_t id);
    void sendUseSkill(uint32_t skillId);
    void sendPublishSummary(const std::string& text);
    void sendConfigReq(uint32_t needapply, uint32_t iconId, uint32_t levelLimit);
    void sendGetDonateChances();
    void sendUpdateSchool();

    // Null when the player is in no guild or before the first answer.
    GangInfo* getCurrentGang() const { return _currentGang.get(); }
    uint32_t getCurrentGangID() const { return _currentGangId; }
    const std::vector<std::unique_ptr<GangInfo>>& getGangList() const { return _gangList; }
    GangSystemConfig* getConfig() const { return _config.get(); }
    // Reads the rules from the tables again (the tables were loaded after the hub was made).
    void reloadConfig();
    // The first held guild of that id; no request is sent.
    GangInfo* searchGang(uint32_t id) const;
    bool isGangApplyed(const GangInfo* gang) const;
    void insertGangApplyRecord(uint32_t id) { _appliedGangIds.push_back(id); }
    // The player's own record in the current guild; null without one.
    GangMemberInfo* getMyselfGangMemberInfo() const;
    std::string getGangPostString(const GangMemberInfo* member) const;
    std::string getGangPostStringByType(int office) const;

    void setLayerParent(cocos2d::Node* parent) { _layerParent = parent; }
    cocos2d::Node* getLayerParent() const { return _layerParent; }
    // Type 0 the entry screen (101, then 1500), type 1 the main screen (102, then 1502), under
    // `parent`; a null parent only posts 1501.
    void enterLayer(int type, cocos2d::Node* parent);

    // The join cooldown: true while a join or creation may not be sent (notice 266 is the
    // caller's); an expired cooldown is cleared by the asking.
    bool isJoinCooldownRunning();

    // The debt-collection countdown and flags.
    void startMCCDTimer();
    void toggleMCTimer(bool allow) { _mcTimerBlocked = !allow; }
    bool getIsMCDone() const { return _isMCDone; }
    void setIsMCDone(bool done);
    bool getHasNewRecord() const { return _hasNewRecord; }
    void setHasNewRecord(bool on);
    uint64_t getMCStartTime() const { return _mcStartTime; }
    double getMCRemaining() const { return _mcRemaining; }
    bool isMCTimerBlocked() const { return _mcTimerBlocked; }

    // The guild's red points, false without a current guild.
    bool isNeedShowGangBossRed() const;
    bool isNeddShowStoreRed() const;

private:
    void onGetGangListAns(TEvent* event);
    void onGetCurrentGang(TEvent* event);
    void onCreateGangAns(TEvent* event);
    void onDetachGangAns(TEvent* event);
    void onJoinAns(TEvent* event);
    void onGetApplyListAns(TEvent* event);
    void onHandlingApplyAns(TEvent* event);
    void onQuitAns(TEvent* event);
    void onBanMemberAns(TEvent* event);
    void onUpgradePostAns(TEvent* event);
    void onGangUpdateAns(TEvent* event);
    void onDonateAns(TEvent* event);
    void onSkillUpgradeAns(TEvent* event);
    void onUseSkillAns(TEvent* event);
    void onWorkshopUpgradeAns(TEvent* event);
    void onPublishSummaryAns(TEvent* event);
    void onGangConfigAns(TEvent* event);
    void onGetDonateChanceAns(TEvent* event);
    void onNewPersonalRecordNotify(TEvent* event);
    void onUpdateSchoolAns(TEvent* event);
    void plainAnswer(TEvent* event, int message, RequestLock* answered = nullptr);
    void setDefaultListeners();
    void buildMembers(const GuildListNumberAnswer& answer);
    void startJoinCooldown();
    void stepMCCountdown(float dt);

    bool _joinCooldownOn = false;
    GuildJoinBlock _joinCooldown;
    cocos2d::Node* _layerParent = nullptr;
    std::unique_ptr<GangSystemConfig> _config;
    std::unique_ptr<GangInfo> _currentGang;
    uint32_t _currentGangId = 0;
    std::vector<std::unique_ptr<GangInfo>> _gangList;
    std::vector<uint32_t> _appliedGangIds;
    bool _mcTimerBlocked = false;
    uint64_t _mcStartTime = 0;
    double _mcRemaining = 0;
    bool _isMCDone = false;
    bool _hasNewRecord = false;
    EnterFrameCallSystem* _mcTimer = nullptr;
    std::vector<std::unique_ptr<TEventHandle<GangManager>>> _handles;
    // The manager outlives every session: a lock left held would shut its button for good.
    RequestLock _createOut, _levelUpOut, _donateOut, _useSkillOut, _hallUpOut;
};

}  // namespace fightNS
