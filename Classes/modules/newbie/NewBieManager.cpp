#include "modules/newbie/NewBieManager.h"

#include <vector>

#include "GuideSaveProcessRequest.pb.h"
#include "RaidCreateRequest.pb.h"
#include "MapBehaviorManager.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"
#include "modules/common/EnableTouch.h"

namespace fightNS {

namespace {
constexpr int kGuideOverlayZ = 20;
}  // namespace

void NewBieManager::GotoNewBieRaid() {
    ServerTool* tool = ServerTool::getInstance();
    tool->listenMsg(kRaidStartNotify, m_raidStartHandle);
    GameServerData::getInstance()->getPlayerMyself()->setSceneId(kTutorialRaid);
    RaidCreateRequest request;
    request.set_raidid(kTutorialRaid);
    request.set_playerid(0);
    tool->send(kRaidCreateRequest, request);
}

void NewBieManager::onRaidStartNotify(TEvent*) {
    ServerTool::getInstance()->removeMsg(kRaidStartNotify, m_raidStartHandle);
    GameSceneManage::getInstance()->goToScene(SCENE_BATTLE, false);
}

void NewBieManager::onAIFinish() {
    if (m_mapAI == nullptr) return;
    MapBehaviorManager* running = m_mapAI;
    m_mapAI = nullptr;
    delete running;
}

void NewBieManager::exitCurGuide() {
    EnableTouch::getInstance()->Enable();
    if (cocos2d::Scene* scene = cocos2d::Director::getInstance()->getRunningScene()) {
        std::vector<cocos2d::Node*> overlays;
        for (cocos2d::Node* child : scene->getChildren())
            if (child->getLocalZOrder() == kGuideOverlayZ) overlays.push_back(child);
        for (cocos2d::Node* overlay : overlays) {
            overlay->retain();
            overlay->autorelease();
            overlay->removeFromParent();
        }
    }
    TMessage::getInstance()->sendMsg(kGuideLeft);
}

void NewBieManager::setNewGuideID(int guideId) {
    PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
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

bool NewBieManager::isMainQuestFinished(int questId) const {
    const PlayerMyself* player = GameServerData::getInstance()->getPlayerMyself();
    if (questId == 0 || (player->m_mainQuestId == 0 && player->m_mainQuestState == 0)) return true;
    if (questId == player->m_mainQuestId && player->m_mainQuestState == 2) return true;
    const ResMapTempete<tagQuestSet>& quests = GameConfigData::getInstance()->m_QuestSet;
    const tagQuestSet* current = quests.getDataById(player->m_mainQuestId);
    if (current == nullptr) return false;
    int id = current->preQuest;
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

void NewBieManager::initNextOpenFunc() {
    m_nextOpenFuncs.clear();
    const auto& table = GameConfigData::getInstance()->m_UISet;
    const tagUISet* rows = table.getData();
    for (int i = 0; rows != nullptr && i < table.getCount(); ++i)
        if (rows[i].id != 32 && rows[i].order > 0) m_nextOpenFuncs.push_back(rows[i].id);
}

int NewBieManager::getNextOpenFunc() const {
    const PlayerMyself* player = GameServerData::getInstance()->getPlayerMyself();
    int best = 999, result = 0;
    for (int id : m_nextOpenFuncs) {
        const tagUISet* row = GameConfigData::getInstance()->m_UISet.getDataById(id);
        if (row == nullptr) continue;
        const bool closed = player->getLevel() < static_cast<uint32_t>(row->openLevel) || !isMainQuestAcceped(row->openQuest);
        if (closed && row->order < best) {
            best = row->order;
            result = id;
        }
    }
    return result;
}

}  // namespace fightNS
