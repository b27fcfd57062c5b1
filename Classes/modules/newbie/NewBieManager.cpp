/*
 * Decides when the player's tutorial guides and the announcements of newly opened functions,
 * arenas, skills, gifts and activities come up. Server messages for attributes, quests and level
 * rewards lead to checks that scan the configuration tables. OnLevelUp first compares what is open
 * now with the lists of what was open before, then looks for a due guide. A due guide runs as a
 * map script held in m_mapAI, and onAIFinish frees that runner and repeats the checks, so guides
 * can follow one another. The lists have to be filled by initAllOpenedFunc before the checks run,
 * or things long open would be announced as new.
 */
#include "modules/newbie/NewBieManager.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Entity.h"
#include "GuideSaveProcessRequest.pb.h"
#include "IBattleInterface.h"
#include "EntityManager.h"
#include "LevelRewardNotify.pb.h"
#include "MapBehaviorManager.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "CommonAnswer.pb.h"
#include "RaidCreateRequest.pb.h"
#include "RaidRules.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "game/BagItems.h"
#include "game/EnterTowerCallback.h"
#include "game/GameServerData.h"
#include "game/ServerListeners.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/EnableTouch.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/MainCityAniManager.h"
#include "modules/tower/TowerManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/MainCityUnlockAni.h"

namespace fightNS {

// Screens that hold back OnLevelUp while one of them is visible.
const int ConflictUI[7] = {12, 13, 28, 98, 55, 38, 17};

namespace {
// exitCurGuide recognises a guide's overlays by this z order alone, so any other direct child of
// the scene placed at 20 would be removed with them.
constexpr int kGuideOverlayZ = 20;
constexpr int kLogTag = 0;
constexpr uint32_t kAttrLevel = 41;
constexpr int kEntityRunning = 2, kEntityStanding = 1;

template <class M>
const M* messageOf(TEvent* event) {
    // The cast is unchecked: M must be the message type that belongs to the event's number. A null
    // event gives null, and so does an event without data, so callers need one test for both.
    return event == nullptr ? nullptr : static_cast<const M*>(event->data);
}

// The conditions shared by all triggers: the level is reached, the guide is not yet finished, and
// the guide before it is. A preGuide of 0 means there is none. With minLevel 10 and preGuide 4, a
// level 12 player gets the guide once 4 is finished and until this one is.
bool baseTestHolds(const NewBieManager& guide, const tagNewBieSet& row) {
    const uint32_t level = GameServerData::getInstance()->getPlayerMyself()->getLevel();
    return level >= static_cast<uint32_t>(row.minLevel) && guide.isGuideFinished(row.id) == 0 &&
           (row.preGuide == 0 || guide.isGuideFinished(row.preGuide) != 0);
}

// The first row in file order passing the base test and `due`.
template <class Due>
const tagNewBieSet* firstDue(const NewBieManager& guide, Due due) {
    // File order is the priority: when several guides are due together the first row wins, and the
    // others wait for a later check. Reordering the table therefore changes which guide the player
    // sees first.
    const auto& table = GameConfigData::getInstance()->m_NewBieSet;
    const tagNewBieSet* rows = table.getData();
    for (int i = 0; rows != nullptr && i < table.getCount(); ++i)
        if (baseTestHolds(guide, rows[i]) && due(rows[i])) return &rows[i];
    return nullptr;
}

template <class T, class Visit>
void eachRow(const ResMapTempete<T>& table, Visit visit) {
    // A table without data is treated as empty, whatever its count says.
    const T* rows = table.getData();
    for (int i = 0; rows != nullptr && i < table.getCount(); ++i) visit(rows[i]);
}

bool listed(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The id comes by value: push_back would bind its reference to the packed table row's field.
void keep(std::vector<int>& ids, int id) { ids.push_back(id); }

uint32_t playerLevel() { return GameServerData::getInstance()->getPlayerMyself()->getLevel(); }

bool activityOpened(const tagActivitySet& row) {
    // The level is unsigned; widening it to 64 bits keeps the comparison signed, so a negative
    // level in the table counts as reached instead of wrapping to a huge number.
    return row.minLevel <= static_cast<int64_t>(playerLevel()) &&
           GameServerData::getInstance()->getPlayerMyself()->isMainQuestAcceped(row.questId);
}

// A first-step skill of the player's job, not yet learnt, whose level is reached.
bool skillOpened(const tagSkillSet& row) {
    const PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    return static_cast<uint32_t>(row.iJob) == me->getJob() && row.needLevel <= static_cast<int64_t>(me->getLevel()) &&
           row.rank == 0 && row.skillClass == 1;
}

bool uiOpened(const tagUISet& row) { return GameServerData::getInstance()->getPlayerMyself()->isUiShouldOpen(row.id); }

// Gift functions sit in no area and no slot; only level and quest count for them.
bool giftOpened(const tagUISet& row) {
    // CheckNewFuncOpen skips exactly the rows with kind 0 and announce 0, so a gift row is left to
    // the gift check and is not announced twice.
    return row.kind == 0 && row.announce == 0 && playerLevel() >= static_cast<uint32_t>(row.openLevel) &&
           GameServerData::getInstance()->getPlayerMyself()->isMainQuestAcceped(row.openQuest);
}

constexpr int kArenaArea = 3;
}  // namespace

NewBieManager::NewBieManager() {
    listenServerMessages(this, m_handles, {
                                              {48, &NewBieManager::onAttrChanged},
                                              {91, &NewBieManager::onTaskListBack},
                                              {95, &NewBieManager::onTaskListBack},
                                              {96, &NewBieManager::onTaskListBack},
                                              {93, &NewBieManager::onTaskAcceptAnswer},
                                              {301, &NewBieManager::OnGetLevelReward},
                                              {kRaidCreateAnswer, &NewBieManager::onRaidCreateBack},
                                          });
    TMessage::getInstance()->listenMsg(653, m_vipHandle);
    // GotoNewBieRaid starts listening for the raid's start before it sends the request. If no
    // answer comes, that listener has to go as well, or the start of some later raid would be
    // handled by onRaidStartNotify.
    m_raidCreateOut.onNoAnswer([this](const HeldRequests::NoAnswer& report) {
        RequestLock::tellNoAnswer(report);
        ServerTool::getInstance()->removeMsg(kRaidStartNotify, m_raidStartHandle);
    });
}

// True as soon as one of the listed screens exists and is visible; a mediator that exists but is
// hidden does not count.
bool NewBieManager::conflictScreenShown() const {
    TowerMediatorManager* town = TowerMediatorManager::getInstance();
    for (int screen : ConflictUI) {
        CMediator* shown = town->getMediator(static_cast<unsigned int>(screen), false);
        if (shown != nullptr && shown->isVisiable()) return true;
    }
    return false;
}

// Returning early loses nothing: the lists stay unchanged, so whatever opened meanwhile is still
// found by the next call. The first, second and fourth checks share m_UISet and m_openedFuncs but
// divide the rows by kind and announce. The guide check comes last, after the announcements have
// been handed over.
void NewBieManager::OnLevelUp() {
    if (conflictScreenShown()) return;
    CheckNewFuncOpen();
    CheckNewArenaOpen();
    CheckNewSkillOpen();
    CheckNewNewGiftFuncOpen();
    CheckNewNewActivityFuncOpen();
    CheckNewbie();
}

// Looks for a due guide on maps of type 0 and while no script runs. When no guide is due, the turn
// passes to the city's waiting animations; when one is, they are not started from here.
void NewBieManager::CheckNewbie() {
    PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    const tagMapSet* map = GameConfigData::getInstance()->m_MapSet.getDataById(static_cast<int>(me->getSceneId()));
    if (map == nullptr || map->type != 0 || isAIRun()) return;
    BagItems* bag = GameServerData::getInstance()->getBagItems();
    const int rewardId = bag != nullptr ? bag->getLastLevelRewardId() : 0;
    // Trigger 1 falls to the default on purpose: it depends on a screen being opened and is served
    // by runOpenUIMapAI. Trigger 5 wants the quest to be the current one in state 0, whereas 3 and
    // 4 ask about quests accepted or finished.
    const tagNewBieSet* row = firstDue(*this, [&](const tagNewBieSet& r) {
        switch (r.trigger) {
            case 2: return me->getLevel() >= static_cast<uint32_t>(r.triggerValue);
            case 3: return isMainQuestAcceped(r.triggerValue);
            case 4: return isMainQuestFinished(r.triggerValue);
            case 5: return me->m_mainQuestId == r.triggerValue && me->m_mainQuestState == 0;
            // A later reward also satisfies an earlier trigger: with a last reward of 5, a row
            // asking for 3 is due.
            case 6: return rewardId >= r.triggerValue;
            default: return false;
        }
    });
    if (row != nullptr) {
        runNewBieMapAI(row->id);
        return;
    }
    MainCityAniManager::getInstance()->checkRunNextMainCityAni();
}

void NewBieManager::runOpenUIMapAI(int screenCode) {
    const tagNewBieSet* row =
        firstDue(*this, [&](const tagNewBieSet& r) { return r.trigger == 1 && r.triggerValue == screenCode; });
    if (row != nullptr) runNewBieMapAI(row->id);
}

// Starts the guide's script unless guides are switched off or another script is running. Callers
// do the due test themselves; this method checks neither level nor finished guides.
void NewBieManager::runNewBieMapAI(int guideId) {
    const tagNewBieSet* row = GameConfigData::getInstance()->m_NewBieSet.getDataById(guideId);
    if (row == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", kLogTag, "runNewBieMapAI %d: assertion config", guideId);
        return;
    }
    // exitCurGuide reports this id as finished when the guide is left.
    m_curGuideId = guideId;
    if (!GameServerData::getInstance()->newbieGuideOn || isAIRun()) return;
    if (IBattleInterface::entityManager != nullptr) {
        const uint64_t own = GameServerData::getInstance()->getPlayerMyself()->getId();
        Entity* figure = IBattleInterface::entityManager->getEntityById(own);
        // A figure still running is brought to a stand before the script takes over; figures in
        // other states are left as they are.
        if (figure != nullptr && figure->getStateName() == kEntityRunning) figure->changeState(kEntityStanding);
    }
    TowerMediatorManager* town = TowerMediatorManager::getInstance();
    CMediator* offer = town->getMediator(kTopUpOffer, false);
    if (offer != nullptr && offer->isVisiable()) town->releaseMediator(kTopUpOffer);
    std::string name = fieldText(row->script);
    auto* runner = new MapBehaviorManager();
    // The member must be set before the script runs. If the script ends during runMapAI,
    // onAIFinish finds the runner through m_mapAI and deletes it. The test below compares the
    // pointers first, so getExcuseNode is not called on a deleted runner.
    m_mapAI = runner;
    runner->runMapAI(name);
    // A script that is missing or refused leaves an idle runner that would block every later
    // guide; one that ended at once is gone already.
    if (m_mapAI == runner && runner->getExcuseNode().getRoot() == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", kLogTag, "guide %d: script %s does not run", guideId,
                              name.c_str());
        m_mapAI = nullptr;
        delete runner;
    }
}

// Reacts to the first level entry of the player's own attributes and ignores the rest of the
// answer.
void NewBieManager::onAttrChanged(TEvent* event) {
    const PlayerAttrByIdAnswer* answer = messageOf<PlayerAttrByIdAnswer>(event);
    if (answer == nullptr) return;
    // Another player's level is no reason to run our own guide checks.
    if (answer->playerid() != GameServerData::getInstance()->getPlayerMyself()->getId()) return;
    for (const PlayerAttr& attr : answer->attr()) {
        if (attr.id() != kAttrLevel) continue;
        // A level beyond an int's range (or NaN) has no int to keep: the entry is dropped.
        if (!(attr.value() >= 0.0f && attr.value() < 2147483648.0f)) {
            GameDebugger::sendLog("cocos2d-x debug info", kLogTag, "48 attr %u value %g is no level", attr.id(),
                                  static_cast<double>(attr.value()));
            return;
        }
        // Outside the town the check is queued until the player enters a town, since announcements
        // need the city's interface. The queued function ignores the level passed along and reads
        // the current state when it runs.
        if (GameServerData::getInstance()->inTown)
            OnLevelUp();
        else
            EnterTowerCallback::getInstance()->addEnterTowerCallback(&NewbieOnLevelup,
                                                                     static_cast<unsigned long long>(m_lastLevel), 30, 0);
        // The range test above keeps this conversion defined. 2147483648 is the first float too
        // large for an int, and the next lower float, 2147483520, still fits. A fraction is cut
        // off: 12.7 becomes 12.
        m_lastLevel = static_cast<int>(attr.value());
        return;
    }
}

void NewBieManager::onTaskListBack(TEvent*) { OnQuestList(); }

void NewBieManager::onTaskAcceptAnswer(TEvent*) { OnQuestList(); }

void NewBieManager::onVipChanged(TEvent*) { OnLevelUp(); }

// Works from the reward id in the notice itself rather than from the bag's last reward, which
// CheckNewbie uses. A failed result is logged and starts nothing.
void NewBieManager::OnGetLevelReward(TEvent* event) {
    const LevelRewardNotify* notify = messageOf<LevelRewardNotify>(event);
    if (notify == nullptr) return;
    if (notify->result() != 0) {
        GameDebugger::sendLog("cocos2d-x debug info", kLogTag, "%s %d: return %d", "OnGetLevelReward", __LINE__,
                              static_cast<int>(notify->result()));
        return;
    }
    const tagNewBieSet* row = firstDue(*this, [&](const tagNewBieSet& r) {
        return r.trigger == 6 && static_cast<uint32_t>(r.triggerValue) <= notify->lastid();
    });
    if (row != nullptr) runNewBieMapAI(row->id);
}

// Takes the present state as the baseline without announcing anything. The lists are cleared
// first, so calling it again rebuilds them without duplicates.
void NewBieManager::initAllOpenedFunc() {
    m_openedFuncs.clear();
    m_openedActivities.clear();
    m_openedSkills.clear();
    GameConfigData* tables = GameConfigData::getInstance();
    eachRow(tables->m_UISet, [&](const tagUISet& r) {
        if (uiOpened(r)) keep(m_openedFuncs, r.id);
    });
    eachRow(tables->m_ActivitySet, [&](const tagActivitySet& r) {
        if (activityOpened(r)) keep(m_openedActivities, r.id);
    });
    eachRow(tables->m_SkillSet, [&](const tagSkillSet& r) {
        if (skillOpened(r)) keep(m_openedSkills, r.id);
    });
}

namespace {
// Without the main-city interface nothing is announced; what opened meanwhile is taken in
// silently by the next entry into a town.
bool cityShown() { return TowerMediatorManager::getInstance()->getMediator(0, false) != nullptr; }
}  // namespace

namespace {
// The city's unlock animations, which the interface's controller plays.
class CityAnnouncer : public OpenedFuncAnnouncer {
public:
    // The fightNS:: qualifier is needed here and in the methods below. Without it the name would
    // resolve to the method itself, which would call itself without end.
    void addNewFunc(int id) override { fightNS::addNewFunc(id); }
    void addNewArena(int id) override { fightNS::addNewArena(id); }
    void addNewSkill(int id) override { fightNS::addNewSkill(id); }
    void addNewGiftFunc(int id) override { fightNS::addNewGiftFunc(id); }
    void addNewActivityFunc(int id) override { fightNS::addNewActivityFunc(id); }
};
}  // namespace

// The unlock animations play on the interface's view; without it they are not queued.
OpenedFuncAnnouncer* NewBieManager::announcer() const {
    // Static, so the returned pointer stays valid after the call; the object holds no state and
    // can serve every caller.
    static CityAnnouncer city;
    // An announcer set on the manager takes precedence, even when the city's animation view does
    // not exist.
    if (m_announcer != nullptr) return m_announcer;
    return getMainCityAniView() != nullptr ? &city : nullptr;
}

void NewBieManager::CheckNewFuncOpen() {
    if (!cityShown()) return;
    eachRow(GameConfigData::getInstance()->m_UISet, [&](const tagUISet& r) {
        // Leaves out gift rows and arena rows, which have their own checks, then rows already
        // recorded and rows still closed.
        if ((r.kind == 0 && r.announce == 0) || r.kind == kArenaArea || listed(m_openedFuncs, r.id) || !uiOpened(r))
            return;
        keep(m_openedFuncs, r.id);
        // The row is recorded even when there is no announcer, so an opening that could not be
        // shown now is not announced by a later check either.
        if (OpenedFuncAnnouncer* to = announcer()) to->addNewFunc(r.id);
    });
}

void NewBieManager::CheckNewArenaOpen() {
    if (!cityShown()) return;
    eachRow(GameConfigData::getInstance()->m_UISet, [&](const tagUISet& r) {
        // The counterpart of the exclusion in CheckNewFuncOpen: arena rows alone pass here. Both
        // checks write to m_openedFuncs, which works because no row can pass both.
        if (r.kind != kArenaArea || listed(m_openedFuncs, r.id) || !uiOpened(r)) return;
        if (OpenedFuncAnnouncer* to = announcer()) to->addNewArena(r.id);
        keep(m_openedFuncs, r.id);
    });
}

void NewBieManager::CheckNewSkillOpen() {
    if (!cityShown()) return;
    eachRow(GameConfigData::getInstance()->m_SkillSet, [&](const tagSkillSet& r) {
        // The list lookup stands before the conditions, so a skill recorded once stays silent even
        // if its conditions fail and hold again later.
        if (listed(m_openedSkills, r.id) || !skillOpened(r)) return;
        if (OpenedFuncAnnouncer* to = announcer()) to->addNewSkill(r.id);
        keep(m_openedSkills, r.id);
    });
}

void NewBieManager::CheckNewNewGiftFuncOpen() {
    if (!cityShown()) return;
    eachRow(GameConfigData::getInstance()->m_UISet, [&](const tagUISet& r) {
        if (listed(m_openedFuncs, r.id) || !giftOpened(r)) return;
        if (OpenedFuncAnnouncer* to = announcer()) to->addNewGiftFunc(r.id);
        keep(m_openedFuncs, r.id);
    });
}

void NewBieManager::CheckNewNewActivityFuncOpen() {
    if (!cityShown()) return;
    // Activities keep their own list because their ids come from another table; an activity and a
    // function may share a number without hiding each other.
    eachRow(GameConfigData::getInstance()->m_ActivitySet, [&](const tagActivitySet& r) {
        if (listed(m_openedActivities, r.id) || !activityOpened(r)) return;
        if (OpenedFuncAnnouncer* to = announcer()) to->addNewActivityFunc(r.id);
        keep(m_openedActivities, r.id);
    });
}

void NewbieOnLevelup(unsigned long long, int tag) {
    NewBieManager::getInstance()->OnLevelUp();
    // Hands on to the next queued callback. Without this call the callbacks waiting behind this
    // one would not be started from here.
    EnterTowerCallback::getInstance()->runNextTowerCallback(tag);
}

// Asks the server for the tutorial raid. A second call while the first request is still open does
// nothing, so repeated taps send one request.
void NewBieManager::GotoNewBieRaid() {
    if (m_raidCreateOut.locked()) return;
    ServerTool* tool = ServerTool::getInstance();
    // Listening begins before the request goes out, so the start notice cannot arrive unheard.
    tool->listenMsg(kRaidStartNotify, m_raidStartHandle);
    GameServerData::getInstance()->getPlayerMyself()->setSceneId(kTutorialRaid);
    RaidCreateRequest request = makeRaidCreateRequest(kTutorialRaid);
    m_raidCreateOut.send(kRaidCreateRequest, request);
}

void NewBieManager::onRaidCreateBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    // An answer that arrives while no request of this manager is open belongs to someone else and
    // is ignored.
    if (answer == nullptr || !m_raidCreateOut.locked()) return;
    // Released for success and failure alike, so the player can try again. After success the start
    // listener stays in place, since the battle is entered on the start notice and not on this
    // answer.
    m_raidCreateOut.release();
    // Another stage's start would otherwise be taken for the tutorial's.
    if (answer->result() != 0) ServerTool::getInstance()->removeMsg(kRaidStartNotify, m_raidStartHandle);
}

void NewBieManager::onRaidStartNotify(TEvent*) {
    // The listener serves one start and is removed first, so later raids do not come through here.
    ServerTool::getInstance()->removeMsg(kRaidStartNotify, m_raidStartHandle);
    TowerManager::getInstance()->exitTower(SCENE_BATTLE, false);
}

void NewBieManager::onAIFinish() {
    if (m_mapAI != nullptr) {
        MapBehaviorManager* running = m_mapAI;
        // The member is cleared before the delete, so nothing reached from the runner's destructor
        // finds a half-destroyed object through it. It must also be empty before OnLevelUp,
        // because a runner still in place would keep the next guide from starting.
        m_mapAI = nullptr;
        delete running;
    }
    OnLevelUp();
    // OnLevelUp may have started the next guide. The end message and the waiting gift are then
    // held back until a guide ends with no successor.
    if (isAIRun()) return;
    TMessage::getInstance()->sendMsg(kGuideEnded);
    if (!m_levelGiftEvents.empty()) {
        // One gift is released per finished run, oldest first. The message carries the address of
        // this local copy, so a listener must read the value during the call and not keep the
        // pointer.
        uint64_t gift = m_levelGiftEvents.front();
        TMessage::getInstance()->sendMsg(kLevelGiftReleased, &gift);
        m_levelGiftEvents.pop_front();
    }
}

// Removes the guide's overlays, gives touch back and records the guide as finished. It does not
// delete the runner; that happens in onAIFinish.
void NewBieManager::exitCurGuide() {
    if (cocos2d::Scene* scene = cocos2d::Director::getInstance()->getRunningScene()) {
        // The overlays are collected first because removing a child changes the list being walked.
        std::vector<cocos2d::Node*> overlays;
        for (cocos2d::Node* child : scene->getChildren())
            if (child->getLocalZOrder() == kGuideOverlayZ) overlays.push_back(child);
        for (cocos2d::Node* overlay : overlays) {
            // The extra reference, given back through the autorelease pool, keeps the node alive
            // past its removal. Without it an overlay whose own touch handler led here could be
            // destroyed while that handler is still running.
            overlay->retain();
            overlay->autorelease();
            overlay->removeFromParentAndCleanup(true);
        }
    }
    EnableTouch::getInstance()->Enable();
    // Recording the id is what keeps baseTestHolds from offering the same guide again, and lets
    // guides that name it as preGuide become due.
    setNewGuideID(m_curGuideId);
    TMessage::getInstance()->sendMsg(kGuideLeft);
}

void NewBieManager::setNewGuideID(int guideId) {
    PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    // When addGuideInfo returns false nothing is sent to the server.
    if (!me->addGuideInfo(static_cast<uint32_t>(guideId))) return;
    GuideSaveProcessRequest save;
    save.set_guide(static_cast<uint32_t>(guideId));
    ServerTool::getInstance()->send(kGuideSave, save);
}

int NewBieManager::isGuideFinished(int guideId) const {
    const auto& done = GameServerData::getInstance()->getPlayerMyself()->getGuideInfo();
    return done.count(static_cast<uint32_t>(guideId)) != 0 ? 1 : 0;
}

bool NewBieManager::isMainQuestAcceped(int questId) const {
    return GameServerData::getInstance()->getPlayerMyself()->isMainQuestAcceped(questId);
}

// Quests form a chain through preQuest, and a quest counts as finished when it lies behind the
// current one. Quest 0 is always finished, and so is every quest for a player whose quest id and
// state are both 0. The current quest itself counts in state 2.
bool NewBieManager::isMainQuestFinished(int questId) const {
    const PlayerMyself* player = GameServerData::getInstance()->getPlayerMyself();
    if (questId == 0 || (player->m_mainQuestId == 0 && player->m_mainQuestState == 0)) return true;
    if (questId == player->m_mainQuestId && player->m_mainQuestState == 2) return true;
    const ResMapTempete<tagQuestSet>& quests = GameConfigData::getInstance()->m_QuestSet;
    const tagQuestSet* current = quests.getDataById(player->m_mainQuestId);
    if (current == nullptr) return false;
    int id = current->preQuest;
    // Walks back from the current quest's predecessor. With a current quest 30 after 20 after 10,
    // asking for 10 compares 20, then 10, and returns true; asking for 40 runs off the chain and
    // returns false. The table's size bounds the steps, so a preQuest loop in the data cannot hang
    // the game.
    for (int step = 0; step < quests.getCount(); ++step) {
        if (id == questId) return true;
        const tagQuestSet* record = quests.getDataById(id);
        if (record == nullptr) return false;
        id = record->preQuest;
    }
    return false;
}

}  // namespace fightNS

namespace fightNS {

// Collects the functions that can be previewed as the next to open; it must run before
// getNextOpenFunc, which sees only this list. Rows without a positive previewOrder are left out,
// and so is id 32.
void NewBieManager::initNextOpenFunc() {
    m_nextOpenFuncs.clear();
    const auto& table = GameConfigData::getInstance()->m_UISet;
    const tagUISet* rows = table.getData();
    for (int i = 0; rows != nullptr && i < table.getCount(); ++i) {
        if (rows[i].id != 32 && rows[i].previewOrder > 0) keep(m_nextOpenFuncs, rows[i].id);
    }
}

int NewBieManager::getNextOpenFunc() const {
    const PlayerMyself* player = GameServerData::getInstance()->getPlayerMyself();
    // Finds the closed function with the lowest previewOrder. With orders 3, 5 and 8, of which 3
    // is open already, the row with 5 is returned. Orders of 999 and above are never chosen, equal
    // orders keep the row listed first, and 0 means nothing is left to preview.
    int best = 999, result = 0;
    for (int id : m_nextOpenFuncs) {
        const tagUISet* row = GameConfigData::getInstance()->m_UISet.getDataById(id);
        if (row == nullptr) continue;
        // Either condition alone keeps a function closed: a level too low, or an opening quest not
        // yet accepted.
        const bool closed = player->getLevel() < static_cast<uint32_t>(row->openLevel) || !isMainQuestAcceped(row->openQuest);
        if (closed && row->previewOrder < best) {
            best = row->previewOrder;
            result = id;
        }
    }
    return result;
}

}  // namespace fightNS
