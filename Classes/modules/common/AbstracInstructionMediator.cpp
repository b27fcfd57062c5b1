#include "modules/common/AbstracInstructionMediator.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "inc/GUILayer.h"
#include "modules/common/AbstracInstructionControllor.h"
#include "modules/common/AbstracInstructionModel.h"

namespace fightNS {

AbstracInstructionMediator::~AbstracInstructionMediator() {
    if (m_layer) m_layer->runPurgeEffect(0.06f, 1.05f, 0.06f, 0.9f);
    m_layer = nullptr;
    m_closeAction = nullptr;
}

void AbstracInstructionMediator::initContorler() { m_controller = new AbstracInstructionControllor(); }

void AbstracInstructionMediator::dispose() { CMediator::dispose(); }

void AbstracInstructionMediator::inited() {
    m_layer.adopt(new GUILayer());
    m_layer->loadCCBI("ui/CommonRes/Explanation.ccbi", "Rules", static_cast<cocos2d::Node*>(getTarget()),
                      cocos2d::Director::getInstance()->getVisibleSize());
    m_title = dynamic_cast<cocos2d::Label*>(m_layer->getRegisterNodeByName("title"));
    m_close = m_layer->getRegisterNodeByName("close");
    m_sv = dynamic_cast<cocos2d::extension::ScrollView*>(m_layer->getRegisterNodeByName("sv"));
    m_frame = m_layer->getRegisterNodeByName("frame");
    m_sv->setClippingToBounds(true);
    setContent();
    listernUpdateMsg(msgTypeForUpdateContent());
}

bool AbstracInstructionMediator::isVisiable() {
    if (!m_layer) return false;
    for (cocos2d::Node* n = m_layer; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

void AbstracInstructionMediator::setVisible(bool visible) {
    if (!m_layer) return;
    m_layer->setTouchEnabled(visible);
    if (visible)
        m_layer->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
    else
        m_layer->runCloseEffect(0.06f, 1.05f, 0.06f, 0.9f);
}

void AbstracInstructionMediator::setContent() {
    m_title->setString(getTitle());
    fillScrollView(true);
}

void AbstracInstructionMediator::updateContent() { fillScrollView(false); }

// A content lower than the view starts at the view's top and cannot scroll; the offset shows
// the content's top.
void AbstracInstructionMediator::fillScrollView(bool bounceAgain) {
    m_sv->setDirection(cocos2d::extension::ScrollView::Direction::VERTICAL);
    m_sv->setContainer(cocos2d::Layer::create());
    cocos2d::Layer* content = genContentLayer();
    m_sv->getContainer()->addChild(content);
    float h = getContentLayerHeigth();
    const cocos2d::Size view = m_sv->getViewSize();
    if (h < view.height) {
        content->setPosition(0, view.height - h);
        h = view.height;
    }
    if (bounceAgain) m_sv->setBounceable(isBounceable());
    m_sv->setContentSize(cocos2d::Size(view.width, h));
    m_sv->setContentOffset(cocos2d::Vec2(view.width - view.width, view.height - h), false);
}

void AbstracInstructionMediator::listernUpdateMsg(int id) {
    if (auto* model = static_cast<AbstracInstructionModel*>(getModle())) model->addUpdateMessageListerner(id);
}

}  // namespace fightNS
