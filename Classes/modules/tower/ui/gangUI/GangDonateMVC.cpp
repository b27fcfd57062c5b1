/*
 * Runs a donation screen split into a mediator, a controller and a model. The controller turns a
 * button press into setPressed() and showDialog() on the mediator, whose confirm handler looks up
 * the pressed kind, checks both balances and sends the donation through GangManager. The model
 * listens for the results: message 1525 shows a notice and releases the screen, and message 1532
 * makes the screen visible.
 */
#include "modules/tower/ui/gangUI/GangDonateMVC.h"

#include <cstdio>
#include <string>

#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "core/GameSceneManage.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/KitScene.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangManager.h"

namespace fightNS {
namespace {

constexpr int kMsgDonated = 1525, kMsgChances = 1532;
constexpr int kTextGoldShort = 18, kTextDiamondShort = 19, kTextConfirm = 235, kTextDonated = 238;
constexpr unsigned kGoldPromptScreen = 95;

const tagGuildDonateSet* kindOf(int id) { return GameConfigData::getInstance()->m_GuildDonateSet.getDataById(id); }

cocos2d::Node* runningScene() {
    if (cocos2d::Node* scene = GameSceneManage::getInstance()->getCurrentScene()) return scene;
    return cocos2d::Director::getInstance()->getRunningScene();
}

}  // namespace

// A gold cost other than 0 makes this a gold kind; otherwise the diamond cost is shown. Costs of 0
// gold and 20 diamonds give "x20" with the diamond icon. An unknown id leaves the nodes as the
// layout has them.
void GangDonateNode::bindDonateData(int id) {
    const tagGuildDonateSet* row = kindOf(id);
    if (row == nullptr) return;
    const bool gold = row->goldCost != 0;
    setFrameIfAny(icon, gold ? "GoldCoin.png" : "BigDemond.png");
    setLabelText(num, concatChar("x%u", static_cast<unsigned>(gold ? row->goldCost : row->diamondCost)));
    setLabelText(ob, concatChar("%u", static_cast<unsigned>(row->personalGain)));
    // onRecruitSure() reads this tag back to find the kind.
    if (button != nullptr) button->setTag(row->id);
}

GangDonateMediator::GangDonateMediator() : LayoutMediator(Leave::PurgeEffect) {}

GangDonateMediator::~GangDonateMediator() {
    // The dialog was opened with pointers to this mediator's m_sure and m_cancel, so it is closed
    // before they are destroyed.
    m_confirm.close();
}

void GangDonateMediator::initContorler() { m_controller = new GangDonateControllor(); }

// The layout is loaded first because the later steps look up nodes in m_view, and initArray() must
// fill m_nodes before bindData() indexes it.
void GangDonateMediator::inited() {
    loadLayout("ui/Guild/GuildDonation.ccbi", "GUILayer");
    m_close = node("close");
    cocos2d::Node* anchor = cocos2d::Node::create();
    // The visible origin is a world position, so it is converted into the view's space. The anchor
    // then marks the corner of the visible area and is handed to the recharge prompts.
    anchor->setPosition(m_view->convertToNodeSpace(cocos2d::Director::getInstance()->getVisibleOrigin()));
    m_view->addChild(anchor);
    m_anchor = anchor;
    initArray();
    bindData();
    m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
}

// Adds kKinds entries whether or not the layout has the nodes; a missing one is stored as null.
// The names count from 1, and the shared buffer is overwritten by each lookup.
void GangDonateMediator::initArray() {
    char name[16] = {};
    auto find = [&](const char* pattern, int n) {
        std::snprintf(name, sizeof name, pattern, n);
        return node(name);
    };
    for (int n = 1; n <= kKinds; ++n) {
        GangDonateNode node;
        node.icon = find("icon%d", n);
        node.num = dynamic_cast<cocos2d::Label*>(find("num%d", n));
        node.ob = dynamic_cast<cocos2d::Label*>(find("ob%d", n));
        node.button = find("bt%d", n);
        m_nodes.push_back(node);
    }
}

// Two limits apply: kKinds keeps the index inside m_nodes, and the count keeps it inside the
// table. With fewer kinds than kKinds, the remaining entries keep the layout's own content.
void GangDonateMediator::bindData() {
    const auto& kinds = GameConfigData::getInstance()->m_GuildDonateSet;
    for (int i = 0; i < kKinds && i < kinds.getCount(); ++i) m_nodes[i].bindDonateData(kinds.getData()[i].id);
}

bool GangDonateMediator::isVisiable() { return shownWithAncestors(m_view); }

// Touch follows visibility. Each call with true replays the timeline, even if the view is already
// showing, and message 1532 arrives here too.
void GangDonateMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setTouchEnabled(visible);
    m_view->setVisible(visible);
    if (visible) m_view->playAnimation("Play Timeline");
}

void GangDonateMediator::showDialog() {
    // The text goes in as stored: this screen fills in no cost.
    m_confirm.open(tableText(kTextConfirm), nullptr, &m_sure, &m_cancel);
}

// The balances are checked only now, after the player has confirmed, gold before diamonds. A
// balance equal to the cost is enough: 500 gold pays a cost of 500, while 499 opens the gold
// prompt.
void GangDonateMediator::onRecruitSure(TEvent*) {
    const tagGuildDonateSet* kind = m_pressed != nullptr ? kindOf(m_pressed->getTag()) : nullptr;
    if (kind != nullptr) {
        PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
        if (me->getGold() < static_cast<uint32_t>(kind->goldCost)) {
            auto* prompt = dynamic_cast<GoldRechargeMediator*>(TowerMediatorManager::getInstance()->getMediator(kGoldPromptScreen, true));
            if (prompt != nullptr) {
                targetIfNone(prompt, runningScene());
                std::string text = tableText(kTextGoldShort);
                prompt->setContent(text.data(), m_anchor);
                prompt->setVisible(true);
            }
        } else if (me->getDiamond() < static_cast<uint32_t>(kind->diamondCost)) {
            DiamondRechargeMediator::showShortage(tableText(kTextDiamondShort).c_str(), runningScene(), m_anchor);
        } else {
            GangManager::getInstance()->sendDonate(static_cast<uint32_t>(kind->id));
        }
    }
    // Reached on each path, so the dialog also closes after a shortage or when no kind was found.
    m_confirm.close();
}

void GangDonateMediator::onRecruitCancel(TEvent*) { m_confirm.close(); }

void GangDonateControllor::initModle() { m_modle = new GangDonateModel(); }

void GangDonateControllor::inited() {
    using C = GangDonateControllor;
    m_events.bindModal(screen()->getView(), this, &C::onTouchBegin, &C::onTouchEnd, {{"onDonateClick", &C::onDonateClicked}});
}

// A hidden close button does not start a press.
void GangDonateControllor::onTouchBegin(TEvent* event) {
    cocos2d::Node* close = screen()->getClose();
    if (close != nullptr && close->isVisible()) m_closeArea.began(close, event);
}

void GangDonateControllor::onTouchEnd(TEvent* event) {
    if (m_closeArea.ended(screen()->getClose(), event)) TowerMediatorManager::getInstance()->releaseMediator(GangDonateMediator::kScreen);
}

void GangDonateControllor::onDonateClicked(TEvent* event) {
    auto* button = event != nullptr ? static_cast<cocos2d::Node*>(static_cast<cocos2d::Ref*>(event->data)) : nullptr;
    if (button == nullptr) return;
    // Must come before the dialog opens, because the confirm handler learns the kind from the
    // pressed button alone.
    screen()->setPressed(button);
    screen()->showDialog();
}

GangDonateModel::GangDonateModel() {
    using M = GangDonateModel;
    const std::pair<int, void (M::*)(TEvent*)> listeners[] = {{kMsgDonated, &M::onDonateSuccess}, {kMsgChances, &M::onEnter}};
    for (const auto& [id, handler] : listeners) {
        // Each handle has its own allocation, so its address stays the same when the vector grows
        // and the destructor can unregister the very object that was registered.
        m_handles.emplace_back(id, std::make_unique<TEventHandle<M>>(this, handler));
        TMessage::getInstance()->listenMsg(id, *m_handles.back().second);
    }
}

GangDonateModel::~GangDonateModel() {
    for (auto& [id, handle] : m_handles) TMessage::getInstance()->removeMsg(id, *handle);
}

void GangDonateModel::onDonateSuccess(TEvent*) {
    CommonTipsManage::getInstance()->playAnimTipsTextByString(tableText(kTextDonated));
    TowerMediatorManager::getInstance()->releaseMediator(GangDonateMediator::kScreen);
}

// The message can arrive while no screen exists, hence the null check.
void GangDonateModel::onEnter(TEvent*) {
    if (GangDonateMediator* s = screen()) s->setVisible(true);
}

}  // namespace fightNS
