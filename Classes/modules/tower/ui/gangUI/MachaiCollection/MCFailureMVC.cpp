#include "modules/tower/ui/gangUI/MachaiCollection/MCFailureMVC.h"

#include "comm/TEvent.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "inc/GUILayer.h"
#include "modules/common/FirstLayerMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryEntryMediator.h"
#include "modules/zhuizhai/ZhuizhaiManager.h"

namespace fightNS {
namespace {

constexpr unsigned kCityScreen = 0;
constexpr unsigned kHenchmanScreen = 78;
// Closed with the henchman screen from the city, in this order: the guild screens, the debt
// main screen, the first-generation screens, the older success panel, this panel, the records
// and the client tips. The second-generation screens stay.
constexpr unsigned kClosedForHenchmen[] = {103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115,
                                           116, 117, 119, 121, 123, 124, 127, 128, 101, 102};

bool inTown() { return GameServerData::getInstance()->inTown; }

void goBack() {
    if (inTown()) {
        town()->releaseMediator(MCFailureMediator::kTownScreen);
        return;
    }
    ZhuizhaiManager::getInstance()->exitZhuizhai();
}

}  // namespace

MCFailureMediator::MCFailureMediator() : LayoutMediator(Leave::PurgeEffect) {}

void MCFailureMediator::initContorler() { m_controller = new MCFailureControllor(); }

void MCFailureMediator::inited() {
    if (m_view) m_view->purge();
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    loadLayout("ui/ZhuiZhai/Fail.ccbi", "Set", parent);
    m_frame = node("frame");
    centreView(m_view, parent);
}

void MCFailureMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setTouchEnabled(visible);
    if (visible) {
        m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
        return;
    }
    town()->releaseMediator(kTownScreen);
}

void MCFailureControllor::initModle() { m_modle = new MCFailureModel(); }

void MCFailureControllor::inited() {
    GUILayer* view = static_cast<MCFailureMediator*>(m_mediator)->getView();
    m_events.bindModal(view, this, &MCFailureControllor::onTouchBegan, &MCFailureControllor::onTouchEnded,
                       {{"onBackClick", &MCFailureControllor::onReturnClicked},
                        {"onStrongerClick", &MCFailureControllor::onGrowClicked}});
}

void MCFailureControllor::onTouchBegan(TEvent* event) {
    m_beganInFrame = touchInBox(static_cast<MCFailureMediator*>(m_mediator)->getFrame(), touchOfEvent(event));
}

void MCFailureControllor::onTouchEnded(TEvent* event) {
    const bool tap = m_beganInFrame && touchInBox(static_cast<MCFailureMediator*>(m_mediator)->getFrame(), touchOfEvent(event));
    m_beganInFrame = false;
    if (tap) goBack();
}

void MCFailureControllor::onReturnClicked(TEvent*) { goBack(); }

void MCFailureControllor::onGrowClicked(TEvent*) {
    auto* henchmen = dynamic_cast<MercenaryEntryMediator*>(town()->getMediator(kHenchmanScreen, true));
    if (henchmen != nullptr) {
        // Outside the city there is no city screen: the screen goes where this panel is.
        auto* city = dynamic_cast<FirstLayerMediator*>(town()->getMediator(kCityScreen, false));
        GUILayer* cityView = city != nullptr ? city->getView() : nullptr;
        henchmen->registerTarget(cityView != nullptr ? static_cast<void*>(cityView) : m_mediator->getTarget());
        henchmen->setIsEnterByMainCity(true);
    }
    MercenaryManager::getInstance()->setForMercenaryUI(true);
    MercenaryManager::getInstance()->initDatas();
    if (!inTown()) return;
    // This panel is among them: nothing of it is touched once the list starts.
    for (unsigned id : kClosedForHenchmen) town()->releaseMediator(id);
}

}  // namespace fightNS
