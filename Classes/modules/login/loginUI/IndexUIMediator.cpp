#include "modules/login/loginUI/IndexUIMediator.h"

#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/MoveActions.h"
#include "engine/ProgressActions.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "game/LoginData.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/NodeHelpers.h"
#include "modules/login/ServerManager.h"
#include "modules/login/loginUI/IndexUIController.h"
#include "modules/login/loginUI/VersionLabels.h"

namespace fightNS {
namespace {

// One bar move at a time, shared by every start screen.
cocos2d::Action* g_barMove = nullptr;

// A dropped move stops where it is.
void dropBarMove() {
    if (g_barMove == nullptr) return;
    if (!g_barMove->isDone() && g_barMove->getTarget() != nullptr) g_barMove->getTarget()->stopAction(g_barMove);
    g_barMove->release();
    g_barMove = nullptr;
}

cocos2d::Label* labelOf(GUILayer* view, const char* name) {
    return view != nullptr ? dynamic_cast<cocos2d::Label*>(view->getRegisterNodeByName(name)) : nullptr;
}

}  // namespace

IndexUIMediator::IndexUIMediator() : LayoutMediator(Leave::Purge) {}

void IndexUIMediator::initContorler() { m_controller = new IndexUIController(); }

cocos2d::Node* IndexUIMediator::getNode(const char* name) const {
    return m_view != nullptr ? node(name) : nullptr;
}

void IndexUIMediator::inited() {
    loadLayout("ui/login_system/ToPlayTheGame.ccbi", "IndexUI");
    if (cocos2d::Node* tips = getNode("zipTips")) tips->setVisible(false);
    initProgress(dynamic_cast<cocos2d::Sprite*>(getNode("loading")));
    if (cocos2d::Node* marker = getNode("loading_effect")) {
        marker->setLocalZOrder(marker->getLocalZOrder() + 1);
        marker->setVisible(false);
    }
    m_view->setTouchEnabled(false);
    if (cocos2d::Node* group = getNode("login_node")) group->setVisible(false);
}

void IndexUIMediator::initProgress(cocos2d::Sprite* picture) {
    if (picture == nullptr || picture->getParent() == nullptr) return;
    cocos2d::Sprite* fill = cocos2d::Sprite::createWithSpriteFrame(picture->getSpriteFrame());
    m_bar = cocos2d::ProgressTimer::create(fill);
    m_bar->setType(cocos2d::ProgressTimer::Type::BAR);
    m_bar->setPosition(picture->getPosition());
    m_bar->setAnchorPoint(cocos2d::Vec2(0, 0));
    m_bar->setMidpoint(cocos2d::Vec2(0, 0));
    m_bar->setBarChangeRate(cocos2d::Vec2(1, 0));
    m_bar->setPercentage(0);
    picture->setVisible(false);
    picture->getParent()->addChild(m_bar);
}

void IndexUIMediator::setVersion(std::string text) {
    if (cocos2d::Label* label = labelOf(m_view, "ver_num")) label->setString(text);
}

void IndexUIMediator::initServer() {
    ServerTool* tool = ServerTool::getInstance();
    m_serverId = tool->m_serverId;
    cocos2d::Label* name = labelOf(m_view, "area_name");
    if (name != nullptr) name->setString("");
    const ServerData* chosen = nullptr;
    for (const ServerData& entry : ServerManager::getInstance()->getServerList()) {
        const bool match = m_serverId == -1 ? std::atoi(entry.status.c_str()) == 2 : static_cast<int>(entry.id) == m_serverId;
        if (match) {
            chosen = &entry;
            break;
        }
    }
    if (chosen == nullptr) return;
    const int state = std::atoi(chosen->status.c_str());
    const cocos2d::Color3B colour = ServerManager::getServerStateColor(state);
    const tagChinese* caption = GameConfigData::getInstance()->m_Chinese.getDataById(ServerManager::getChineseIdByState(state));
    const std::pair<const char*, std::string> texts[] = {
        {"area", chosen->serverId},
        {"area_name", chosen->serverName},
        {"status", caption != nullptr ? fieldText(caption->text) : ""}};
    for (const auto& [node, text] : texts) {
        if (cocos2d::Label* label = labelOf(m_view, node)) {
            label->setString(text);
            label->setColor(colour);
        }
    }
    LoginData::getInstance()->setServerId(static_cast<int>(chosen->id));
    tool->m_serverName = chosen->serverName;
    tool->m_host = chosen->serverIp;
    tool->m_port = std::atoi(chosen->port1.c_str());
    tool->m_serverFuncCode = chosen->funcode;
}

void IndexUIMediator::setProgress(int percent) {
    if (percent == 100) {
        dropBarMove();
        return;
    }
    if (g_barMove != nullptr) {
        if (!g_barMove->isDone()) return;
        dropBarMove();
    }
    startBarMove(percent);
}

void IndexUIMediator::startBarMove(int percent) {
    if (m_bar == nullptr) return;
    cocos2d::ProgressTimer* bar = m_bar;
    cocos2d::Node* marker = getNode("loading_effect");
    cocos2d::Node* picture = getNode("loading");
    auto* move = cocos2d::ProgressTo::create(kBarSeconds, static_cast<float>(percent));
    g_barMove = move;
    g_barMove->retain();
    bar->runAction(move);
    if (marker != nullptr && picture != nullptr) {
        const float x = bar->getPercentage() / 100.0f * picture->getContentSize().width;
        marker->runAction(cocos2d::MoveTo::create(kBarSeconds, cocos2d::Vec2(x, 0)));
    }
}

}  // namespace fightNS
