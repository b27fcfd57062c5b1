#include "modules/battle/ui/BattleSceneMediator.h"

#include "EntityTalkNode.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "inc/GUILayer.h"

namespace fightNS {

unsigned char BattleScene_autoFlag = 0;

namespace {
constexpr const char* kChangeTimeline = "Gou Timeline";

void showNode(cocos2d::Node* node, bool visible) {
    if (node == nullptr) return;
    node->setVisible(visible);
    if (visible) node->setOpacity(255);
}
}  // namespace

cocos2d::Node* BattleSceneMediator::getNamedNode(const char* name) const {
    return m_view != nullptr ? m_view->getRegisterNodeByName(name) : nullptr;
}

void BattleSceneMediator::onLeaveTalk(int talkId, cocos2d::Vec2 offset) {
    cocos2d::Node* pause = getNamedNode("pauseBtn");
    if (pause == nullptr || pause->getParent() == nullptr) return;
    auto* bubble = new EntityTalkNode();
    bubble->autorelease();
    pause->getParent()->addChild(bubble);
    bubble->setContentText(talkId);
    bubble->setPosition(pause->getPosition() + offset);
}

void BattleSceneMediator::onAutoFight() {
    BattleScene_autoFlag = BattleScene_autoFlag != 0 ? 0 : 1;
    TMessage::getInstance()->sendMsg(BattleScene_autoFlag != 0 ? kAutoFightOn : kAutoFightOff);
}

void BattleSceneMediator::setTopMidText(const char* text, cocos2d::Color4B colour) {
    showNode(getNamedNode("label_node"), true);
    if (auto* label = dynamic_cast<cocos2d::Label*>(getNamedNode("label"))) {
        label->setString(text != nullptr ? text : "");
        label->setTextColor(colour);
        showNode(label, true);
    }
    showNode(getNamedNode("Di"), true);
    showNode(getNamedNode("Di1"), false);
    showNode(getNamedNode("check"), false);
}

void BattleSceneMediator::changeTopMidText(const char* text, cocos2d::Color4B colour) {
    m_pendingText = text != nullptr ? text : "";
    m_pendingColour = colour;
    if (m_view != nullptr) m_view->playAnimation(kChangeTimeline);
}

void BattleSceneMediator::clearTopMidText() {
    m_pendingText.clear();
    if (m_view != nullptr) m_view->playAnimation(kChangeTimeline);
}

void BattleSceneMediator::onAniFinished() {
    if (m_pendingText.empty()) return;
    const std::string text = m_pendingText;
    m_pendingText.clear();
    setTopMidText(text.c_str(), m_pendingColour);
}

}  // namespace fightNS
