#include "modules/newbie/GuideScreens.h"

#include "comm/TEventDispathcher.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scheduler.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "modules/battle/BattleMediatorManager.h"

namespace fightNS {

void GuideTextMediator::inited() {
    PlainLayerMediator::inited();
    m_label = cocos2d::Label::createWithTTF(m_text, "DroidSansFallback.ttf", 20);
    m_label->setPosition(m_view->getContentSize().width / 2, m_view->getContentSize().height / 2);
    m_view->addChild(m_label);
}

void GuideTextMediator::changeText(const std::string& text) {
    m_text = text;
    if (m_label != nullptr) m_label->setString(text);
}

void GuideTouchClosedMediator::inited() {
    GuideTextMediator::inited();
    m_view->setTouchMode(1);
    m_view->setTouchEnabled(true);
    TEventHandle<GuideTouchClosedMediator> touched(this, &GuideTouchClosedMediator::onTouched);
    m_view->getDispatcher()->addEventListener(kGUITouchEnded, touched);
}

void GuideTouchClosedMediator::onTouched(TEvent*) {
    // The view is still dispatching this touch: the screen goes on the next frame.
    const unsigned int number = m_number;
    cocos2d::Director::getInstance()->getScheduler()->performFunctionInCocosThread(
        [number] { BattleMediatorManager::getInstance()->releaseMediator(number); });
}

}  // namespace fightNS
