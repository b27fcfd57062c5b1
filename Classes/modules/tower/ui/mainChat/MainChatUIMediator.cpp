/*
 * Shows one chat line at a time in a strip, clipped to its background. The mediator loads the
 * layout and draws the line, the controller turns button and red point events into calls on it,
 * and the model picks the line. A line comes either from the end of chat list 0 or straight from a
 * chat notice, and both paths meet in show(). The mediator must have its text node before the
 * model pushes a line, or that line is dropped.
 */
#include "modules/tower/ui/mainChat/MainChatUIMediator.h"

#include <cstdint>

#include "ChatNotify.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/ClippingNode.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "game/ChatData.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUINode.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/tower/ui/chat/CharUIMediator.h"
#include "modules/tower/ui/chat/ChatLineNode.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/Email/SpeakNode.ccbi";
constexpr const char* kSheet = "ui/allplist/EmailWord.plist";
constexpr int kFontSize = 25;
// Notice 25 is listened for on ServerTool, 925 and 923 on TMessage; removal has to use the same
// source.
constexpr int kChatNotice = 25, kNoticeAdded = 925, kChatRedPoint = 923;
constexpr unsigned kBattleMain = 0;

uint64_t ownId() { return GameServerData::getInstance()->getPlayerMyself()->getId(); }

// Where the chat window opens: the city scene's first layer, or battle screen 0's node.
cocos2d::Node* chatParent() {
    if (GameServerData::getInstance()->inTown) {
        cocos2d::Scene* scene = cocos2d::Director::getInstance()->getRunningScene();
        if (scene == nullptr) return nullptr;
        // The first child that is a Layer wins, so child order matters; with none the result is
        // null and the speaker button opens nothing.
        for (cocos2d::Node* child : scene->getChildren())
            if (dynamic_cast<cocos2d::Layer*>(child) != nullptr) return child;
        return nullptr;
    }
    CMediator* battle = BattleMediatorManager::getInstance()->getMediator(kBattleMain, true);
    return battle != nullptr ? static_cast<cocos2d::Node*>(battle->getTarget()) : nullptr;
}

}  // namespace

MainChatUIMediator::~MainChatUIMediator() {
    GameDebugger::sendLog(kTag, 0, "%s", "~MainChatUIMediator");
    if (m_view) m_view->purge();
}

void MainChatUIMediator::initContorler() { m_controller = new MainChatUIController(); }

void MainChatUIMediator::inited() {
    m_view.adopt(new GUINode());
    m_view->loadCCBI(kLayout, "GUINode");
    if (auto* target = static_cast<cocos2d::Node*>(getTarget())) target->addChild(m_view.get());
    cocos2d::Node* bg = node("bg");
    m_fontNode.hold(node("fontNode"));
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    for (const char* name : {"btn1", "btn2"}) {
        auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(node(name));
        if (button == nullptr || button->getBackgroundSprite() == nullptr) continue;
        cocos2d::ui::Scale9Sprite* back = button->getBackgroundSprite();
        back->setInsetLeft(0);
        back->setInsetTop(0);
        back->setInsetRight(0);
        back->setInsetBottom(0);
    }
    // Leaving here skips only the clipping. If the text node was found, lines are still drawn into
    // it where the layout put it.
    if (bg == nullptr || !m_fontNode || bg->getParent() == nullptr) {
        GameDebugger::sendLog(kTag, 0, "%s: no \"bg\" or \"fontNode\"", kLayout);
        return;
    }
    // The background serves as the stencil: with inversion off, text shows only where the
    // background covers. The clip takes the background's position and parent so that the two
    // coincide.
    m_clip.hold(cocos2d::ClippingNode::create(bg));
    m_clip->setInverted(false);
    m_clip->setPosition(bg->getPosition());
    // A node can have just one parent, so the text node is detached before it joins the clip;
    // passing false keeps its actions and schedules.
    m_fontNode->removeFromParentAndCleanup(false);
    m_clip->addChild(m_fontNode.get());
    bg->getParent()->addChild(m_clip.get());
}

// Tests the view's own flag and that it has a parent; a hidden ancestor is not noticed.
bool MainChatUIMediator::isVisiable() { return m_view && m_view->getParent() != nullptr && m_view->isVisible(); }

cocos2d::Node* MainChatUIMediator::node(const std::string& name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

void MainChatUIMediator::updataCurChatInfo(ChatDataBase& line) {
    if (!m_fontNode) return;
    cocos2d::Node* bg = node("bg");
    // Leaves 15 units of the background's width free: a width of 400 gives lines of 385.
    const float width = (bg != nullptr ? bg->getContentSize().width : 0) - 15;
    // The previous line is removed first, otherwise the new one would be drawn over it.
    m_fontNode->removeAllChildren();
    m_fontNode->addChild(createChatNode(kFontSize, width, &line));
}

void MainChatUIMediator::enableChatRedPoint(bool on) {
    if (cocos2d::Node* red = node("liaotian_red")) red->setVisible(on);
}

MainChatUIController::~MainChatUIController() {
    // The flag is set at the end of inited(), so a controller that never got there removes
    // nothing.
    if (m_listening) TMessage::getInstance()->removeMsg(kChatRedPoint, m_red);
}

void MainChatUIController::initModle() { m_modle = new MainChatUIModle(); }

void MainChatUIController::inited() {
    auto* strip = static_cast<MainChatUIMediator*>(m_mediator);
    if (GUINode* view = strip->getView()) {
        view->getDispatcher()->addEventListener("onLoudSpeakerClick", m_speaker);
        view->getDispatcher()->addEventListener("onRightClick", m_right);
        view->getDispatcher()->addEventListener("onLeftClick", m_left);
    }
    TMessage::getInstance()->listenMsg(kChatRedPoint, m_red);
    m_listening = true;
}

void MainChatUIController::onLoudSpeakerClick(TEvent*) {
    if (cocos2d::Node* parent = chatParent()) CharUIMediator::open(parent);
}

void MainChatUIController::onRightClick(TEvent*) {
    if (GUINode* view = static_cast<MainChatUIMediator*>(m_mediator)->getView()) view->playAnimation("right");
}

void MainChatUIController::onLeftClick(TEvent*) {
    if (GUINode* view = static_cast<MainChatUIMediator*>(m_mediator)->getView()) view->playAnimation("left");
}

// The value travels as the data pointer itself.
void MainChatUIController::onRedPoint(TEvent* event) {
    // No pointer is followed here: data equal to 1 shows the red point, while null, another value
    // or a missing event hides it.
    const bool on = event != nullptr && reinterpret_cast<intptr_t>(event->data) == 1;
    static_cast<MainChatUIMediator*>(m_mediator)->enableChatRedPoint(on);
}

MainChatUIModle::~MainChatUIModle() {
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(kChatNotice, m_notify);
    TMessage::getInstance()->removeMsg(kNoticeAdded, m_notice);
}

void MainChatUIModle::inited() {
    ServerTool::getInstance()->listenMsg(kChatNotice, m_notify);
    TMessage::getInstance()->listenMsg(kNoticeAdded, m_notice);
    m_listening = true;
    // Fills the strip at once from the stored chat, without waiting for the next notice.
    showLastWorldLine();
}

void MainChatUIModle::showLastWorldLine() {
    auto& world = GameServerData::getInstance()->getChatData()->getMsgList(0);
    if (world.empty()) return;
    // A copy is kept, so the shown line does not depend on the list holding its entry. An empty
    // list returns earlier and leaves the strip as it was.
    m_curLine = std::make_unique<ChatDataBase>(*world.back());
    show();
}

void MainChatUIModle::show() {
    // Set before drawing because the line node is built from this record; a sender id equal to the
    // player's own id gives true.
    m_curLine->isMine = m_curLine->senderId == ownId();
    static_cast<MainChatUIMediator*>(m_mediator)->updataCurChatInfo(*m_curLine);
}

void MainChatUIModle::onChatNotify(TEvent* event) {
    const auto* n = event != nullptr ? static_cast<const ChatNotify*>(event->data) : nullptr;
    if (n == nullptr) return;
    // Starts from a fresh record, so nothing of the previous line carries over. The chat type is
    // stored but not filtered: a notice of any type replaces the line.
    m_curLine = std::make_unique<ChatDataBase>();
    m_curLine->senderName = n->sendername();
    m_curLine->chatType = static_cast<int32_t>(n->chattype());
    m_curLine->content = n->chatcontent();
    m_curLine->senderId = n->senderid();
    m_curLine->vipLevel = static_cast<int32_t>(n->viplv());
    show();
}

// Ignores the event and shows the newest entry of list 0 again, even if a notice of another type
// was on display.
void MainChatUIModle::CheckIsHaveHongBao(TEvent*) { showLastWorldLine(); }

}  // namespace fightNS
