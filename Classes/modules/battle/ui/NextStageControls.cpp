/*
 * Decides which end-of-stage buttons to offer and turns their clicks into checks, notices and
 * server requests. The owning screen must call bind first, because the view, target and callbacks
 * come from it; then initRaidRecord lays out the buttons from the player's stage records, tries
 * and current map. A restart click passes the entry and strength checks, hides the screen and
 * sends a creation request under m_createOut; a refusal or a lost answer shows the screen again,
 * while the start notification spends a try and restarts the battle. A next-stage click goes
 * through unLock, whose failed condition is kept in members for the notice that follows.
 */
#include "modules/battle/ui/NextStageControls.h"

#include <cstdio>
#include <string>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "RaidCreateRequest.pb.h"
#include "RaidOccupyRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/SpriteFrameCache.h"
#include "game/EnterTowerCallback.h"
#include "game/GameServerData.h"
#include "game/GlobalScheduler.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/battle/BattleManager.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/TownAccess.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/ui/TownScreens.h"

namespace fightNS {

namespace {

// These three are compared with a map row's type; the constants from 304 to 913 are message ids,
// and the last two are text ids.
constexpr int kNormalStage = 1;
constexpr int kEliteStage = 2;
constexpr int kTeamCopy = 11;
constexpr int kButtonSound = 22;
constexpr int kShowRaidMap = 304;
constexpr int kShowRaidDetail = 310;
constexpr int kHeroChallengeReopened = 351;
constexpr int kStrengthPurchase = 913;
constexpr int kNoStrengthText = 28;
constexpr int kNoEntriesText = 86;

BattleMediatorManager* screens() { return BattleMediatorManager::getInstance(); }
// Null when the id has no row, so callers test the result before reading it.
const tagMapSet* mapRow(int id) { return GameConfigData::getInstance()->m_MapSet.getDataById(id); }
int currentMapId() { return static_cast<int>(me()->getSceneId()); }

// Clamps the row's own count to the size of its unlock array, so a bad table value can't make a
// loop read past the end; a negative count gives 0.
int conditionCount(const tagMapSet& row) {
    const int count = row.unlockCount;
    const int room = static_cast<int>(sizeof(row.unlock) / sizeof(row.unlock[0]));
    return count < 0 ? 0 : (count > room ? room : count);
}

}  // namespace

namespace stage_rules {

const tagMapSet* currentMap() { return mapRow(currentMapId()); }

int currentMapKind() {
    const tagMapSet* row = currentMap();
    return row ? row->type : 0;
}

// Activity 4 is left out on purpose of this test: initRaidRecord and onRaidStartNotify each handle
// it separately.
bool isActivityWithEntries(int activityId) {
    return activityId == 1 || activityId == 2 || activityId == 6 || activityId == 7;
}

// A missing row gives an empty string rather than null, so the result can go straight into a %s or
// a std::string.
const char* text(int textId) {
    const tagChinese* row = GameConfigData::getInstance()->m_Chinese.getDataById(textId);
    return row ? row->text : "";
}

GUILayer* loadStageEndView(cocos2d::Node* parent) {
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/TheBattleOfSettlement.plist");
    auto* view = new GUILayer();
    view->loadCCBI("ui/TheBattleOfSettlement/TheBattleOFSettlement1.ccbi", "GUILayer", parent,
                   cocos2d::Director::getInstance()->getVisibleSize());
    if (cocos2d::Node* city = view->getRegisterNodeByName("cityNode")) city->setVisible(true);
    // The cast yields null for a name that is absent or isn't a label, and such a name is skipped.
    for (const char* name : {"label1", "label2"})
        if (auto* label = dynamic_cast<cocos2d::Label*>(view->getRegisterNodeByName(name)))
            label->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 1);
    return view;
}

}  // namespace stage_rules

// Values follow the field order of the struct: here nine passed stages are needed, three buttons
// use +300 and -300, two use +200 and -200, and a lone city button stands at 300.
NextStageProfile NextStageProfile::resultScreen() { return {9, 300, 200, 300, true, true, true}; }
NextStageProfile NextStageProfile::exitScreen() { return {6, 230, 160, 0, false, false, false}; }

NextStageControls::NextStageControls(const NextStageProfile& profile) : m_profile(profile) {
    // A restart lost at a drop would otherwise leave the screen hidden with no way out.
    m_createOut.onNoAnswer([this](const HeldRequests::NoAnswer& report) {
        // With this handler the report to the player is made explicitly, before the screen comes
        // back.
        RequestLock::tellNoAnswer(report);
        if (m_setVisible) m_setVisible(true);
    });
}

NextStageControls::~NextStageControls() = default;

// The raw pointer is handed out only while the node's lifetime token is alive. A null target binds
// an empty token, which counts as expired, so that case gives null too.
cocos2d::Node* NextStageControls::target() const { return m_targetLife.expired() ? nullptr : m_target; }

void NextStageControls::bind(GUILayer* view, cocos2d::Node* target, std::function<void(bool)> setVisible,
                             std::function<void()> enableButtons) {
    // The view is held by reference, but the target is only watched: binding doesn't keep it
    // alive, so read it through target() and not through m_target.
    m_view.hold(view);
    m_target = target;
    m_targetLife = target != nullptr ? target->lifetime() : std::weak_ptr<const void>();
    m_setVisible = std::move(setVisible);
    m_enableButtons = std::move(enableButtons);
}

// A button and its caption are separate nodes and must change together; either one may be missing
// from the layout without affecting the other.
void NextStageControls::showPair(const char* button, const char* caption, bool shown) {
    if (!m_view) return;
    if (cocos2d::Node* b = m_view->getRegisterNodeByName(button)) b->setVisible(shown);
    if (cocos2d::Node* c = m_view->getRegisterNodeByName(caption)) c->setVisible(shown);
}

void NextStageControls::placePair(const char* button, const char* caption, float x) {
    if (!m_view) return;
    if (cocos2d::Node* b = m_view->getRegisterNodeByName(button)) b->setPositionX(x);
    if (cocos2d::Node* c = m_view->getRegisterNodeByName(caption)) c->setPositionX(x);
}

// Picks one of two layouts. With the result profile, nine passed stages, a try left and no
// cooldown, an elite map with a successor gets city at 300, restart at -300 and the next button at
// its layout position; a normal map gets 200 and -200. With only eight passed, the restart button
// goes: the normal map keeps city alone at 300, the elite map shows city at 200 and next at -200.
void NextStageControls::initRaidRecord() {
    const int map = currentMapId();
    const tagMapSet* row = mapRow(map);
    if (!row) return;
    // Hidden first, so that just the elite branches below bring it back.
    showPair("nextRaid_btn", "nextRaid", false);
    int passed = 0;
    for (const auto& record : me()->m_raidRecords) {
        const tagMapSet* stage = mapRow(record.first);
        // Records whose map has no row are ignored, as are other chapters and kinds.
        if (stage && stage->type == kNormalStage && stage->chapter == 1) ++passed;
    }
    const bool elite = row->type == kEliteStage;
    bool full = passed >= m_profile.fullSetStages && !checkRaidCoolDown(map) && me()->getRaidRestTimes() >= 1;
    if (m_profile.teamCopyRestricted && row->type == kTeamCopy) full = false;
    const float x3 = m_profile.threeButtonX;
    const float x2 = m_profile.twoButtonX;
    if (full) {
        showPair("retunpoint_btn", "return_p", true);
        if (elite && findNextRaid(map) != 0) {
            showPair("nextRaid_btn", "nextRaid", true);
            placePair("returncity_btn", "return_city", x3);
            // Activity 4 offers no restart even with the full set, so the city button is centred.
            placePair("retunpoint_btn", "return_p", -x3);
        } else if (!elite && GameConfigData::getInstance()->findActivityByRaidId(map) == 4) {
            showPair("retunpoint_btn", "return_p", false);
            placePair("returncity_btn", "return_city", 0);
        } else {
            placePair("returncity_btn", "return_city", x2);
            placePair("retunpoint_btn", "return_p", -x2);
        }
        return;
    }
    showPair("retunpoint_btn", "return_p", false);
    if (elite) {
        showPair("nextRaid_btn", "nextRaid", true);
        placePair("returncity_btn", "return_city", x2);
        placePair("nextRaid_btn", "nextRaid", -x2);
    } else {
        placePair("returncity_btn", "return_city", m_profile.loneCityX);
    }
}

// True means a restart is blocked. With no tries left that holds for any known map; otherwise only
// activities 1, 2, 6 and 7 can be blocked, and a VIP row with noRaidCooldown above 0 lifts it. For
// activity 6 with one try left, a value of 0 gives true and 1 gives false. A missing VIP row
// blocks.
bool NextStageControls::checkRaidCoolDown(int mapId) const {
    if (!mapRow(mapId)) return false;
    if (me()->getRaidRestTimes() < 1) return true;
    if (!stage_rules::isActivityWithEntries(GameConfigData::getInstance()->findActivityByRaidId(mapId))) return false;
    const tagVIPSet* vip = GameConfigData::getInstance()->m_VIPSet.getDataById(static_cast<int>(me()->getVipLevel()));
    return !vip || vip->noRaidCooldown <= 0;
}

// Searches backwards through the unlock conditions: the next stage is the first elite row, in
// table order, that requires a record of mapId. If row 12 carries the condition type 3 with value
// 11, then findNextRaid(11) returns 12. 0 means no stage follows.
int NextStageControls::findNextRaid(int mapId) const {
    const auto& maps = GameConfigData::getInstance()->m_MapSet;
    const tagMapSet* rows = maps.getData();
    for (int i = 0; rows && i < maps.getCount(); ++i) {
        const tagMapSet& row = rows[i];
        if (row.type != kEliteStage) continue;
        for (int c = 0; c < conditionCount(row); ++c)
            if (row.unlock[c].type == 3 && row.unlock[c].value == mapId) return row.id;
    }
    return 0;
}

// Reads exactly two entries, so the array passed must have at least two. Checking stops at the
// first failure: with level 30 required and met, then an unrecorded stage, the result is 0 with
// index 1 and kind 3. Success leaves the kept index and kind as they were, so they mean something
// only right after a 0.
int NextStageControls::unLock(const tagUnLockCond* conditions) {
    PlayerMyself* player = me();
    for (int i = 0; i < 2; ++i) {
        const tagUnLockCond& c = conditions[i];
        bool holds = true;
        switch (c.type) {
            case 1: holds = static_cast<int>(player->getLevel()) >= c.value; break;
            case 2: holds = static_cast<int>(player->getMyselfVipLevel()) >= c.value; break;
            case 3: holds = checkRaidRecord(c.value); break;
            case 4: holds = NewBieManager::getInstance()->isMainQuestFinished(c.value); break;
            // Any other type, such as an unused slot, imposes no condition.
            default: continue;
        }
        if (!holds) {
            m_failedIndex = i;
            m_failedKind = c.type;
            return 0;
        }
    }
    return 1;
}

// Relies on the index and kind left by unLock, so call it directly after a failed check and with
// the same map; otherwise the value shown comes from the wrong condition.
void NextStageControls::showUnlockWarning(int mapId) {
    const tagMapSet* row = mapRow(mapId);
    if (!row) return;
    const tagUnLockCond& c = row->unlock[m_failedIndex == 1 ? 1 : 0];
    std::string notice;
    switch (m_failedKind) {
        case 1: {
            char buffer[512];
            // snprintf cuts an overlong text at 511 characters plus the terminator.
            std::snprintf(buffer, sizeof(buffer), "%s%d%s%s", stage_rules::text(118), c.value, stage_rules::text(36),
                          stage_rules::text(91));
            notice = buffer;
            break;
        }
        case 3: notice = stage_rules::text(192); break;
        case 4: {
            const tagQuestSet* quest = GameConfigData::getInstance()->m_QuestSet.getDataById(c.value);
            // Without a quest row the notice still appears, just without a quest name.
            notice = std::string(stage_rules::text(193)) + (quest ? quest->name : "");
            break;
        }
        default: return;  // a VIP level has no text of its own: nothing is shown
    }
    CommonTipsManage::getInstance()->playAnimTipsTextByString(notice);
}

void NextStageControls::writeOccupier() {
    PlayerMyself* player = me();
    player->m_occupier.id = player->getId();
    player->m_occupier.damage = m_damage;
    player->m_occupier.name = player->getName();
    player->m_occupier.coins = player->getMyselfVipLevel();
}

void NextStageControls::showWarningDialog(int kind) {
    if (kind != kNoStrengthText && kind != 9999 && kind != 9998) return;
    std::string occupation;
    if (kind == 9999) {
        // The stage is looked up before the dialog is fetched, so an unknown stage leaves no empty
        // dialog behind.
        const tagMapSet* stage = mapRow(m_occupiedStage);
        if (!stage) return;
        // The stage within its chapter is the id's last three digits ("2-15" for 2015).
        char buffer[255];
        // Division and remainder split the id, and the stage is padded to two digits: 2005 becomes
        // "2-05".
        std::snprintf(buffer, sizeof(buffer), "%s%d-%02d%s%s", stage_rules::text(12), m_occupiedStage / 1000,
                      m_occupiedStage % 1000, stage->name, stage_rules::text(13));
        occupation = buffer;
    }
    auto* dialog = static_cast<CommonTipsWindowMediator*>(screens()->getMediator(kDialogScreen, true));
    if (!dialog) return;
    // A dialog already placed keeps its target; only a new one is attached to this screen.
    if (!dialog->getTarget()) dialog->registerTarget(target());
    switch (kind) {
        case kNoStrengthText:
            dialog->bindData("ui/PromptInterface/GUILayer1.ccbi", "desc", stage_rules::text(kNoStrengthText), nullptr,
                             nullptr, "onCancelClick", &m_cancel, "onCertainClick", &m_certain);
            // Returns instead of breaking, so m_enableButtons runs for the occupation dialogs but
            // not for this one.
            return;
        case 9999:
            dialog->bindData("ui/CopyInterface/GUILayer2.ccbi", "label1", occupation.c_str(), nullptr, nullptr,
                             "onCancelClick", &m_cancel, "onCertainClick", &m_occupyCertain);
            break;
        // Only 9998 gets here, since the test at the top turned other kinds away. The occupier
        // record is filled before the dialog is bound.
        default:
            writeOccupier();
            dialog->bindOccupyData(&m_cancel);
            break;
    }
    if (m_enableButtons) m_enableButtons();
}

// Stacks the screens: the map goes on the battle screen's target and the detail on the map's, so
// each must have its target before the next one asks for it. Each message is sent after its screen
// exists.
void NextStageControls::goToRaidDetail(int mapId) {
    CMediator* battle = screens()->getMediator(0, false);
    if (!battle) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "no battle screen for the stage detail");
        return;
    }
    CMediator* raidMap = screens()->getMediator(kRaidMapScreen, true);
    raidMap->registerTarget(battle->getTarget());
    TMessage::getInstance()->sendMsg(kShowRaidMap);
    CMediator* detail = screens()->getMediator(kRaidDetailScreen, true);
    detail->registerTarget(raidMap->getTarget());
    int id = mapId;
    // The message carries the address of a local, so a listener has to copy the id during the call
    // and must not keep the pointer.
    TMessage::getInstance()->sendMsg(kShowRaidDetail, &id);
    // Kept last, because when the exit screen is the caller its controls may go with it.
    screens()->releaseMediator(kExitScreen);
}

bool NextStageControls::checkRaidRecord(int raidId) const { return me()->m_raidRecords.count(raidId) != 0; }

// An activity with no entry in the map counts as having none left.
int NextStageControls::findActivityCount(int activityId) const {
    const auto& left = me()->m_activityEntriesLeft;
    auto it = left.find(activityId);
    return it == left.end() ? 0 : it->second;
}

// A map without a row counts as too little strength.
bool NextStageControls::checkPlayerStrength(int mapId) const {
    const tagMapSet* row = mapRow(mapId);
    return row && GlobalScheduler::getInstance()->getStrength() >= row->stamina;
}

void NextStageControls::onRaidRecordCall() {
    CommonRequest request;
    ServerTool::getInstance()->send(kRaidRecords, request);
}

void NextStageControls::clickSound() const {
    if (m_profile.clickSound) GameMusicTool::playEventByEnum(kButtonSound);
}

// While a creation is out, further clicks are dropped without even a sound. Entries are tested
// before strength, so a player short of both sees only the entries notice: activity 2 with 0
// entries shows text 86 and sends nothing.
void NextStageControls::onRestartClick() {
    if (m_createOut.locked()) return;
    clickSound();
    const int map = currentMapId();
    const int activity = GameConfigData::getInstance()->findActivityByRaidId(map);
    if (stage_rules::isActivityWithEntries(activity) && findActivityCount(activity) <= 0) {
        CommonTipsManage::getInstance()->playAnimTipsText(kNoEntriesText);
        return;
    }
    if (!checkPlayerStrength(map)) {
        showWarningDialog(kNoStrengthText);
        return;
    }
    // Hidden before sending, so a failure handler that shows the screen again can't be undone by
    // this line.
    if (m_setVisible) m_setVisible(false);
    sendCreate(static_cast<unsigned int>(map));
}

void NextStageControls::onNextRaidClick() {
    clickSound();
    const int next = findNextRaid(currentMapId());
    const tagMapSet* row = mapRow(next);
    // Covers the case where no elite stage depends on the current map and the id 0 finds no row.
    if (!row) return;
    if (unLock(row->unlock) == 1)
        goToRaidDetail(next);
    else
        showUnlockWarning(next);
}

void NextStageControls::onTheMaincityClick() {
    clickSound();
    onMainCityCall();
    EnterTowerCallback::getInstance()->addEnterTowerCallback(&onCompetitionFightCapOpen, 0, 0);
}

// Reuses the hero-challenge screen if it exists, just showing it; otherwise it is put on this
// screen's target and then told to open with 351. The return point is cleared in both cases.
void NextStageControls::onBackToHeroClick() {
    me()->m_heroReturnPoint = -1;
    if (auto* hero = static_cast<HeroChallengeUIMediator*>(screens()->getMediator(kHeroChallengeScreen, false))) {
        hero->setVisible(true);
        return;
    }
    CMediator* hero = screens()->getMediator(kHeroChallengeScreen, true);
    hero->registerTarget(target());
    TMessage::getInstance()->sendMsg(kHeroChallengeReopened);
}

void NextStageControls::onCancelClick(TEvent*) {
    if (auto* dialog = static_cast<CommonTipsWindowMediator*>(screens()->getMediator(kDialogScreen, false)))
        dialog->setVisible(false);
}

void NextStageControls::onCertainClick(TEvent*) {
    auto* dialog = static_cast<CommonTipsWindowMediator*>(screens()->getMediator(kDialogScreen, false));
    CMediator* purchase = screens()->getMediator(kStrengthScreen, true);
    // The purchase screen takes the dialog's place on the same node, or this screen's target if
    // the dialog has gone.
    purchase->registerTarget(dialog ? dialog->getTarget() : target());
    TMessage::getInstance()->sendMsg(kStrengthPurchase);
    if (dialog) dialog->setVisible(false);
}

// The request names the current map; m_occupiedStage serves only the wording of the question.
void NextStageControls::onOccupyCertainClick(TEvent*) {
    if (auto* dialog = static_cast<CommonTipsWindowMediator*>(screens()->getMediator(kDialogScreen, false)))
        dialog->setVisible(false);
    writeOccupier();
    RaidOccupyRequest request;
    request.set_raid(static_cast<uint32_t>(currentMapId()));
    ServerTool::getInstance()->send(kOccupy, request);
}

// Goes through m_createOut rather than directly to ServerTool, which is what lets onRestartClick
// see that a request is pending.
void NextStageControls::sendCreate(unsigned int mapId) {
    RaidCreateRequest request;
    request.set_raidid(mapId);
    request.set_playerid(0);
    m_createOut.send(kRaidCreate, request);
}

void NextStageControls::onMainCityCall() { sendLeave(m_profile); }

// Static, so a leave can be sent from a profile alone. On a map of type 11 the result profile
// sends 678 and the exit profile 78; on other kinds both send 78.
void NextStageControls::sendLeave(const NextStageProfile& profile) {
    CommonRequest request;
    const bool room = profile.teamCopyLeavesRoom && stage_rules::currentMapKind() == kTeamCopy;
    ServerTool::getInstance()->send(room ? kLeaveRoom : kLeave, request);
}

void NextStageControls::onRaidCreateBack(TEvent* event) {
    const auto* answer = event ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    // Released for a refusal as well as a success, so the player can try again. An event without
    // data leaves the lock held.
    if (answer) m_createOut.release();
    // On success the screen stays hidden until the start notification restarts the battle.
    if (!answer || answer->result() == 0) return;
    UtilTool::logOutError(static_cast<int>(answer->result()));
    // A refused restart would otherwise leave the screen hidden with no way out.
    if (m_setVisible) m_setVisible(true);
}

// Lowers the locally held number of tries for elite stages and for activities 1, 2, 4, 6 and 7:
// with 3 tries an elite stage leaves 2, while a normal stage outside those activities leaves 3.
// This has to happen before the restart.
void NextStageControls::onRaidStartNotify(TEvent*) {
    const int map = currentMapId();
    const tagMapSet* row = mapRow(map);
    const int activity = GameConfigData::getInstance()->findActivityByRaidId(map);
    const bool counted = (row && row->type == kEliteStage) || stage_rules::isActivityWithEntries(activity) || activity == 4;
    if (counted) me()->setRaidRestTimes(me()->getRaidRestTimes() - 1);
    // Releases every battle screen, the caller's own included: nothing may follow.
    BattleManager::getInstance()->restartBattle();
}

}  // namespace fightNS
