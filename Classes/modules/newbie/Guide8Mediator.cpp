#include "modules/newbie/Guide8Mediator.h"

#include "engine/Label.h"
#include "inc/GUILayer.h"

namespace fightNS {

void Guide8Mediator::inited() {
    PlainLayerMediator::inited();
    m_view->setContentSize(cocos2d::Size(0, 0));
    m_label = cocos2d::Label::createWithTTF("", "DroidSansFallback.ttf", 20);
    m_view->addChild(m_label);
}

void Guide8Mediator::changeText(const std::string& text) {
    m_text = text;
    if (m_label) m_label->setString(text);
}

}  // namespace fightNS
