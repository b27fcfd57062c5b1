/*
 * Helpers that stage-script actions call to turn script data into values, fighters, talk lines and
 * overlay layers. Parameter readers rest on getParam leaving its output alone when the name is
 * absent. Fighter lookups go through the battle's entity manager and give null or an empty list
 * when it is missing. The touch catcher comes as a pair: what putUpTouchCatcher returns must go
 * back through takeDownTouchCatcher.
 */
#include "modules/battle/mapAI/mapAction/MapActionTools.h"

#include "Entity.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "IBattleInterface.h"
#include "MapSetD.pb.h"
#include "comm/GameDebugger.h"
#include "comm/RandomNumbers.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/tables/QuestTalkRecords.h"
#include "inc/tables/TableRecord.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "st_MapBehaviorData.h"

namespace fightNS {

namespace {
constexpr int kTagBase = 500000;
const char* const kLogTag = "cocos2d-x debug info";
}  // namespace

// Reads the parameter twice over different starting values. A stored 7 gives 7 and 7; an absent
// one leaves 0 and 1, which differ. A single read could not tell a stored 0 from no parameter.
bool hasIntParam(const BehaviorAction& action, const std::string& name) {
    int a = 0;
    int b = 1;
    action.getParam(name, a);
    action.getParam(name, b);
    return a == b;
}

int needInt(const BehaviorAction& action, const char* actionName, const std::string& name) {
    if (!hasIntParam(action, name)) {
        GameDebugger::sendLog(kLogTag, 0, "%s: no parameter \"%s\", 0 used", actionName, name.c_str());
        return 0;
    }
    int value = 0;
    action.getParam(name, value);
    return value;
}

// The by-value fallback doubles as the output, so it comes back unchanged when nothing is read.
int optionalInt(const BehaviorAction& action, const std::string& name, int fallback) {
    action.getParam(name, fallback);
    return fallback;
}

float optionalFloat(const BehaviorAction& action, const std::string& name, float fallback) {
    action.getParam(name, fallback);
    return fallback;
}

std::string optionalText(const BehaviorAction& action, const std::string& name) {
    std::string text;
    action.getParam(name, text);
    return text;
}

uint64_t tagEntityId(int tag) {
    // Tag 12 becomes 500012, while 500012 stays as it is, so scripts may use either form. The sum
    // is done in 64 bits.
    if (tag < kTagBase) return static_cast<uint64_t>(static_cast<int64_t>(tag) + kTagBase);
    return static_cast<uint64_t>(static_cast<int64_t>(tag));
}

EntityMonster* playerMonster() {
    EntityManager* manager = IBattleInterface::entityManager;
    return manager != nullptr ? dynamic_cast<EntityMonster*>(manager->getPlayer()) : nullptr;
}

EntityMonster* tagMonster(int tag, bool playerCase) {
    // Without playerCase, tag 0 is an ordinary tag and means entity 500000.
    if (tag == 0 && playerCase) return playerMonster();
    EntityManager* manager = IBattleInterface::entityManager;
    if (manager == nullptr) return nullptr;
    return dynamic_cast<EntityMonster*>(manager->getEntityById(tagEntityId(tag)));
}

std::vector<EntityMonster*> groupMembers(const BehaviorAction& action, int groupId) {
    std::vector<EntityMonster*> members;
    st_MapBehaviorData* data = nullptr;
    action.getTarget(data);
    EntityManager* manager = IBattleInterface::entityManager;
    if (data == nullptr || data->m_mapData == nullptr || manager == nullptr) return members;
    for (const auto& group : data->m_mapData->monstergroups()) {
        if (group.groupid() != groupId) continue;
        for (const auto& appear : group.monsterappears()) {
            // The appearance id is used as the entity id directly, without the tag offset. Members
            // no longer found cast to null and are skipped.
            Entity* entity = manager->getEntityById(static_cast<uint64_t>(static_cast<int64_t>(appear.id())));
            if (auto* monster = dynamic_cast<EntityMonster*>(entity)) members.push_back(monster);
        }
        // Only the first group with the id counts, even if none of its members is left.
        break;
    }
    return members;
}

void refuseBadData(BehaviorAction& action, const char* actionName, const char* what) {
    GameDebugger::sendLog(kLogTag, 0, "%s: bad script data (%s), step failed", actionName, what);
    // This ends the action but not the caller's function, so the caller has to return by itself.
    action.endWith(BNodeState::Failure);
}

bool drawTalkText(int talkId, const char* actionName, std::string& text) {
    const tagTalkList* row = GameConfigData::getInstance()->m_TalkList.getDataById(talkId);
    if (row == nullptr) {
        GameDebugger::sendLog(kLogTag, 0, "%s: no talk row %d (talkData)", actionName, talkId);
        return false;
    }
    switch (chooseTalkLine(*row, getRandomForInt(kTalkDrawRange, -1))) {
        case 1: text = recordText(row->text1); return true;
        case 2: text = recordText(row->text2); return true;
        case 3: text = recordText(row->text3); return true;
        // Any other choice means no line was drawn; text keeps what it held.
        default: return false;
    }
}

cocos2d::Node* guideParent() {
    return cocos2d::Director::getInstance()->getRunningScene();
}

GUILayer* putUpTouchCatcher() {
    cocos2d::Node* parent = guideParent();
    if (parent == nullptr) return nullptr;
    // The reference from new passes to the caller; addChild takes a second one for the scene.
    auto* catcher = new GUILayer();
    catcher->setContentSize(cocos2d::Director::getInstance()->getVisibleSize());
    catcher->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    catcher->setSwallowsTouches(true);
    catcher->setTouchEnabled(true);
    parent->addChild(catcher, kGuideZOrder);
    return catcher;
}

void takeDownTouchCatcher(GUILayer*& catcher) {
    if (catcher == nullptr) return;
    GUILayer* layer = catcher;
    catcher = nullptr;
    // Hands the caller's reference to the autorelease pool before the scene drops its own, so the
    // layer still lives when removeFromParent returns.
    layer->autorelease();
    layer->removeFromParent();
}

}  // namespace fightNS
