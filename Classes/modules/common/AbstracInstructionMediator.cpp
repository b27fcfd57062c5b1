/*
 * Builds the rules popup from its layout, fills the title and a vertical scroll view, and shows or
 * hides it with effects. inited must find the nodes before setContent, since the filling code uses
 * them without null checks. A later updateContent replaces the scrolled content and leaves the
 * title alone.
 */
#include "modules/common/AbstracInstructionMediator.h"

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "inc/GUILayer.h"
#include "modules/common/AbstracInstructionControllor.h"
#include "modules/common/AbstracInstructionModel.h"

namespace fightNS {

AbstracInstructionMediator::AbstracInstructionMediator() : LayoutMediator(Leave::PurgeEffect) {}

void AbstracInstructionMediator::initContorler() { m_controller = new AbstracInstructionControllor(); }

void AbstracInstructionMediator::dispose() { CMediator::dispose(); }

void AbstracInstructionMediator::inited() {
    loadLayout("ui/CommonRes/Explanation.ccbi", "Rules");
    m_title = node<cocos2d::Label>("title");
    m_close = node("close");
    m_sv = node<cocos2d::extension::ScrollView>("sv");
    m_frame = node("frame");
    m_sv->setClippingToBounds(true);
    setContent();
    listernUpdateMsg(msgTypeForUpdateContent());
}

bool AbstracInstructionMediator::isVisiable() {
    if (!m_view) return false;
    // A node's own flag stays true under a hidden parent, so the whole chain up to the root is
    // checked.
    for (cocos2d::Node* n = m_view; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

void AbstracInstructionMediator::setVisible(bool visible) {
    if (!m_view) return;
    // Touch is switched before the effect starts, so a closing popup stops taking touches at once.
    m_view->setTouchEnabled(visible);
    if (visible)
        m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
    else
        m_view->runCloseEffect(0.06f, 1.05f, 0.06f, 0.9f);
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
    // A new container for each fill keeps earlier content from staying beneath the new.
    m_sv->setContainer(cocos2d::Layer::create());
    cocos2d::Layer* content = genContentLayer();
    m_sv->getContainer()->addChild(content);
    float h = getContentLayerHeigth();
    const cocos2d::Size view = m_sv->getViewSize();
    if (h < view.height) {
        content->setPosition(0, view.height - h);
        h = view.height;
    }
    // A refill through updateContent passes false and keeps the bounce setting of the first fill.
    if (bounceAgain) m_sv->setBounceable(isBounceable());
    m_sv->setContentSize(cocos2d::Size(view.width, h));
    // With a view 400 high, content of 1000 gives offset -600; content of 300 sits at y 100, h
    // becomes 400 and the offset is 0.
    m_sv->setContentOffset(cocos2d::Vec2(view.width - view.width, view.height - h), false);
}

void AbstracInstructionMediator::listernUpdateMsg(int id) {
    if (auto* model = static_cast<AbstracInstructionModel*>(getModle())) model->addUpdateMessageListerner(id);
}

}  // namespace fightNS
