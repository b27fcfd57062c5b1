/*
 * Pops up the world-boss tip over the city and looks after the timers that open it. For a lead of
 * 300 or 60 seconds, onBossLeadScheduled sets a timer on the main layer, and worldBossAdNotify
 * opens the tip when it fires. The timers capture this object, so their keys are kept in m_tipKeys
 * and the destructor unschedules them.
 */
#include "modules/tower/ui/mainCityUI/MainCityScrollAd.h"

#include <cstdio>
#include <string>
#include <utility>

#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/ChallengeBoss/BossTips2.h"

namespace fightNS {
namespace {

constexpr int kTipLeads[] = {300, 60};
constexpr int kWorldBossTip = 1;
constexpr int kCountdownFrom = 60;

}  // namespace

MainCityScrollAd::MainCityScrollAd(GUILayer* mainLayer, cocos2d::Node* target) : m_target(target) {
    bind(mainLayer);
    TMessage::getInstance()->listenMsg(kEnterForeground, m_foreground);
}

MainCityScrollAd::~MainCityScrollAd() {
    TMessage::getInstance()->removeMsg(kEnterForeground, m_foreground);
    if (GUILayer* layer = view())
        for (const std::string& key : m_tipKeys) layer->unschedule(key);
}

void MainCityScrollAd::onBossLeadScheduled(int bossId, const std::string& name, int lead, unsigned long long delay) {
    GUILayer* layer = view();
    bool tipped = false;
    for (int tip : kTipLeads) tipped = tipped || tip == lead;
    if (layer == nullptr || !tipped) return;
    char key[64];
    // The key tells boss and lead apart: boss 7 gives worldBoss7AdTimer5minNotify for 300 and
    // worldBoss7AdTimer60secNotify for 60, so one timer cannot stand in for the other.
    if (lead == 300) std::snprintf(key, sizeof(key), "worldBoss%dAdTimer5minNotify", bossId);
    else std::snprintf(key, sizeof(key), "worldBoss%dAdTimer%dsecNotify", bossId, lead);
    m_tipKeys.insert(key);
    layer->scheduleOnce([this, lead, name](float) { worldBossAdNotify(lead, kWorldBossTip, name, 0); },
                        static_cast<float>(delay), key);
}

void MainCityScrollAd::onTimedStripStarted() {
    GUILayer* layer = view();
    cocos2d::Node* boss = layer != nullptr ? layer->getRegisterNodeByName("boss") : nullptr;
    if (boss != nullptr && GameServerData::getInstance()->getPlayerMyself()->isUiShouldOpen(kWorldBossFunction))
        boss->setVisible(true);
}

void MainCityScrollAd::worldBossAdNotify(int seconds, int bossType, std::string name, unsigned int bossId) {
    TowerMediatorManager* town = TowerMediatorManager::getInstance();
    // A tip that is already up is released first, so the new notice fills a newly requested
    // screen.
    if (town->getMediator(kBossTipScreen, false) != nullptr) town->releaseMediator(kBossTipScreen);
    auto* tip = dynamic_cast<BossTips2Mediator*>(town->getMediator(kBossTipScreen, true));
    if (tip == nullptr) return;
    tip->registerTarget(m_target);
    tip->setBossType(bossType, std::move(name), bossId);
    tip->setVisible(true);
    // A notice of 300 seconds shows the tip without starting its time play; one of 60 or less
    // starts it at once.
    if (seconds <= kCountdownFrom) tip->startTimePlay();
}

}  // namespace fightNS
