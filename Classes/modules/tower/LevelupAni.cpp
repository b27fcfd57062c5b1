/*
 * Copies a level-up notice into the record and passes the effect through two queues.
 * showLevelupEffect runs at once in a loaded town, else as an enter-tower callback, and puts
 * startLevelupAni on the main-city animation queue. Both are free functions that get the record's
 * address as an integer, so the record must outlive whatever still waits in either queue. The
 * front effect's reset event leads to onEffectFinish, which posts 357 but does not step the
 * animation queue itself.
 */
#include "modules/tower/LevelupAni.h"

#include <string>

#include "UpgradeAttrNotify.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "comm/VAzoChannel.h"
#include "engine/Node.h"
#include "game/EnterTowerCallback.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "Entity.h"
#include "EntityEffect.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "RootInner.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/MainCityAniManager.h"

namespace fightNS {
namespace {

constexpr const char* kLogTag = "cocos2d-x debug info";
constexpr const char* kRootEffect = "role/levelUpRoot.anm";
constexpr const char* kFrontEffect = "role/levelup.anm";

// The effect's display on the figure: behind it (-1) or in front (1).
void addEffect(cocos2d::Node* figure, Entity* effect, int z) {
    cocos2d::Node* display = effect->getHolder();
    // A cocos2d node can have only one parent, so a display that already hangs somewhere is taken
    // off before it is added to the figure.
    if (display->getParent() != nullptr) display->removeFromParent();
    figure->addChild(display, z);
}

}  // namespace

LevelupAni::LevelupAni() { TMessage::getInstance()->listenMsg(kLevelUp, m_levelUpHandle); }

LevelupAni::~LevelupAni() { TMessage::getInstance()->removeMsg(kLevelUp, m_levelUpHandle); }

void LevelupAni::onLevelUP(TEvent* event) {
    auto* notify = event != nullptr ? static_cast<const UpgradeAttrNotify*>(event->data) : nullptr;
    if (notify == nullptr) return;
    VAzoChannel::instance()->levelPush(std::to_string(notify->cur_level()));
    GameServerData* hub = GameServerData::getInstance();
    m_playerId = hub->getPlayerMyself()->getId();
    m_curLevel = static_cast<int32_t>(notify->cur_level());
    m_curAttack = static_cast<int32_t>(notify->cur_attack());
    m_curDefence = static_cast<int32_t>(notify->cur_defence());
    m_curHp = static_cast<int32_t>(notify->cur_hp());
    m_curPower = static_cast<int32_t>(notify->cur_power());
    m_prewLevel = static_cast<int32_t>(notify->prew_level());
    m_prewAttack = static_cast<int32_t>(notify->prew_attack());
    m_prewPower = static_cast<int32_t>(notify->prew_power());
    m_prewHp = static_cast<int32_t>(notify->prew_hp());
    m_prewDefence = static_cast<int32_t>(notify->prew_defence());
    const auto record = reinterpret_cast<unsigned long long>(this);
    // Both flags are needed: while a town is still loading, inTown alone would start the effect
    // before the scene is ready, so that case takes the enter-tower path below.
    if (hub->inTown && hub->sceneLoaded) {
        showLevelupEffect(record, 0);
        return;
    }
    EnterTowerCallback::getInstance()->addEnterTowerCallback(&showLevelupEffect, record, kEnterFrames);
}

void LevelupAni::onEffectFinish(TEvent* event) {
    GameDebugger::sendLog(kLogTag, 0, "%s %d", "onEffectFinish", 89);
    auto* effect = event != nullptr ? static_cast<Entity*>(event->data) : nullptr;
    // The handle used for adding was a local of startLevelupAni, so an equal one is built here
    // from the same object and method.
    TEventHandle<LevelupAni> finish(this, &LevelupAni::onEffectFinish);
    if (effect != nullptr && effect->getEventDispathcher() != nullptr)
        effect->getEventDispathcher()->removeEventListener(EntityEffect::kEventEffectReset, finish);
    // Sent even when the event carried no effect, so a listener waiting for the end still hears
    // it.
    TMessage::getInstance()->sendMsg(kEffectDone);
}

void showLevelupEffect(unsigned long long arg, int tag) {
    auto* record = reinterpret_cast<LevelupAni*>(arg);
    // While a guide script runs the effect is dropped, not postponed; the record's values are
    // already stored and stay readable.
    if (record != nullptr && !NewBieManager::getInstance()->isAIRun()) {
        record->m_tag = tag;
        GameDebugger::sendLog(kLogTag, 0, "%s %d: addMainCityAni", "showLevelupEffect", 81);
        // With no end callback the entry is marked done as it starts, and the next step of the
        // queue removes it. If it lands at the front, startLevelupAni runs before this call
        // returns.
        MainCityAniManager::getInstance()->addMainCityAni(&startLevelupAni, arg, 0, nullptr, 0,
                                                          LevelupAni::kAniPriority, true);
    }
    // Reached on every path, also when the effect was dropped, because the callbacks waiting
    // behind this one go on only through this call.
    EnterTowerCallback::getInstance()->runNextTowerCallback(tag);
}

void startLevelupAni(unsigned long long arg, int) {
    auto* record = reinterpret_cast<LevelupAni*>(arg);
    EntityManager* entities = IBattleInterface::entityManager;
    Entity* player = record != nullptr && entities != nullptr ? entities->getEntityById(record->m_playerId) : nullptr;
    GameDebugger::sendLog(kLogTag, 0, "%s %d: %llu %p", "startLevelupAni", 46,
                          static_cast<unsigned long long>(record ? record->m_playerId : 0), static_cast<void*>(player));
    cocos2d::Node* figure = player != nullptr ? static_cast<cocos2d::Node*>(player->getHolder()) : nullptr;
    if (figure == nullptr) {
        // Nothing will end this entry (no 357 comes): hand the queue on now.
        MainCityAniManager::getInstance()->runNextMainCityAni();
        return;
    }
    // The effect behind the figure is optional: if it cannot be created, the front one still plays
    // and still reports the end.
    EntityEffect* behind = entities->CreateEffectForOthers(kRootEffect, player->m_camp);
    if (behind != nullptr) addEffect(figure, behind, -1);
    EntityEffect* front = entities->CreateEffectForOthers(kFrontEffect, player->m_camp);
    if (front == nullptr) {
        // Without the front effect there is nothing to listen to. The queue marked this entry done
        // before calling here, so this nested step removes it and starts the next one, or finishes
        // the empty queue.
        MainCityAniManager::getInstance()->runNextMainCityAni();
        return;
    }
    addEffect(figure, front, 1);
    // Only the front effect gets the listener, so one play posts 357 once although two effects are
    // shown.
    TEventHandle<LevelupAni> finish(record, &LevelupAni::onEffectFinish);
    if (front->getEventDispathcher() != nullptr)
        front->getEventDispathcher()->addEventListener(EntityEffect::kEventEffectReset, finish);
}

}  // namespace fightNS
