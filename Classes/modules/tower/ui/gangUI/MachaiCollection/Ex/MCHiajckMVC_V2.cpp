/*
 * Shows one player's collection and leads from there to choosing a henchman for a plunder. inited
 * collects the layout's nodes and measures the gap between VIP level and name; the setters then
 * fill the nodes, and alignVipAndName corrects the positions once the texts are in. The player id
 * and the attempts flag are only stored, until the plunder button reads them. The close button, a
 * tap outside the frame and the leaving buttons all end in setVisible(false).
 */
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCHiajckMVC_V2.h"

#include <cstdio>

#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "game/MercenaryManager.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/IconManager.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/MachaiCollection/DebtCards.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCSetMercenaryMVC_V2.h"

namespace fightNS {

namespace {

constexpr unsigned kHenchmanSelection = 120;
constexpr int kMsgSelectionOpened = 1542;
constexpr int kTextNoAttempts = 329;

// The henchman selection, for a plunder of `playerId`, shown before it hears it serves a plunder.
void openSelectionForPlunder(void* target, unsigned long long playerId) {
    // A screen of another type, or none, ends the attempt here, before anything is placed or sent.
    auto* selection = dynamic_cast<MCSetMercenaru_V2Mediator*>(town()->getMediator(kHenchmanSelection, true));
    if (selection == nullptr) return;
    selection->registerTarget(target);
    // The origin and the player are set before the screen is shown, so both are in place when it
    // appears.
    selection->setEnterFrom(true);
    selection->setPlayerID(playerId);
    selection->setVisible(true);
    // The message carries the address of this local, so the value can be read through it only
    // until this function returns.
    int forPlunder = -1;
    TMessage::getInstance()->sendMsg(kMsgSelectionOpened, &forPlunder);
}

}  // namespace

// ---------------------------------------------------------------- the panel

MCHijackMVC_V2Mediator::MCHijackMVC_V2Mediator() : LayoutMediator(Leave::PurgeEffect) {}

void MCHijackMVC_V2Mediator::initContorler() { m_controller = new MCHijackMVC_V2Controllor(); }

void MCHijackMVC_V2Mediator::inited() {
    loadLayout("ui/ZhuiZhai/Jielue.ccbi", "jielue");
    auto sprite = [this](const char* name) { return dynamic_cast<cocos2d::Sprite*>(node(name)); };
    auto label = [this](const char* name) { return labelNamed(m_view, name); };
    m_close = node("close");
    m_head = sprite("head");
    m_rootFrame = node("rootFrame");
    m_vip = label("vip_num1");
    m_name = label("playerName1");
    m_name3 = label("playerName3");
    m_gangName = label("gangName2");
    m_gangSuffix = label("gnSu");
    m_box = sprite("Box");
    m_boxFrameMark = sprite("BoxFrame1");
    m_icon = sprite("icon1");
    m_iconFrameMark = sprite("iconFrame1");
    m_mercenaryName = label("name1");
    m_enemyGroup = node("node4");
    m_otherGroup = node("node5");
    // Nothing in this class shows it again.
    if (m_name3 != nullptr) m_name3->setVisible(false);
    // The two quality frames are made from nodes found above, so these calls must come after the
    // lookups.
    m_boxFrame = frameOver(m_boxFrameMark, m_box);
    m_mercenaryFrame = frameOver(m_iconFrameMark, m_icon);
    // Measured while both labels still have the layout's texts; after setVip the width would no
    // longer be the designed one. VIP at x 100 and 20 wide with the name at 130 gives a gap of 10.
    if (m_name != nullptr && m_vip != nullptr)
        m_nameGap = m_name->getPositionX() - m_vip->getPositionX() - m_vip->getContentSize().width;
}

bool MCHijackMVC_V2Mediator::isVisiable() { return shownWithAncestors(m_view); }

void MCHijackMVC_V2Mediator::setGangName(const std::string& name) { setText(m_gangName, "[" + name + "]"); }

void MCHijackMVC_V2Mediator::setVip(int level) { setText(m_vip, std::to_string(level)); }

void MCHijackMVC_V2Mediator::setPlayerName(const std::string& name) { setText(m_name, name); }

void MCHijackMVC_V2Mediator::setPlayerHead(int job) {
    // Only the four jobs have heads; another keeps the layout's.
    if (m_head == nullptr || job < 1 || job > 4) return;
    if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getHeadIconSpriteFrameByJob(job)) m_head->setSpriteFrame(frame);
}

// Call it after the VIP level and the guild name are set, since it uses their present widths. With
// a gap of 10 and a VIP label at x 100 that has grown to 35 wide, the name moves to 145.
void MCHijackMVC_V2Mediator::alignVipAndName() {
    if (m_name != nullptr && m_vip != nullptr)
        m_name->setPositionX(m_vip->getPositionX() + m_vip->getContentSize().width + m_nameGap);
    if (m_gangSuffix != nullptr && m_gangName != nullptr)
        m_gangSuffix->setPositionX(m_gangName->getPositionX() + m_gangName->getContentSize().width);
}

void MCHijackMVC_V2Mediator::setBoxLevel(int level) {
    // The level is the row's id, and the row's quality picks the frame's picture. A level without
    // a row leaves the frame as it was.
    const tagZhuizhaiSet* row = GameConfigData::getInstance()->m_ZhuizhaiSet.getDataById(level);
    if (row == nullptr || m_boxFrame == nullptr) return;
    if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getEquipColorByType(row->quality))
        m_boxFrame->setSpriteFrame(frame);
}

void MCHijackMVC_V2Mediator::setMercenary(int id) {
    const _MercenaryInfo* info = MercenaryManager::getInstance()->getMercenaryInfoInAll(id);
    // An unknown henchman changes nothing, so the layout's picture and name stay.
    if (info == nullptr) return;
    if (m_icon != nullptr)
        if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getSpriteFrameByName(info->headIcon.c_str()))
            m_icon->setSpriteFrame(frame);
    IconManager::getInstance()->setItemFrame(static_cast<unsigned>(id), m_mercenaryFrame, m_icon, -1);
    if (m_mercenaryName != nullptr) {
        m_mercenaryName->setString(info->name);
        m_mercenaryName->setColor(MercenaryManager::getColorByQuality(info->quality));
    }
}

// Exactly one of the two groups shows after this call, provided the layout has both.
void MCHijackMVC_V2Mediator::setIsEnemy(bool enemy) {
    if (m_enemyGroup != nullptr) m_enemyGroup->setVisible(enemy);
    if (m_otherGroup != nullptr) m_otherGroup->setVisible(!enemy);
}

void MCHijackMVC_V2Mediator::setVisible(bool visible) { showOrReleasePopup(m_view, visible, kScreen); }

// ---------------------------------------------------------------- touches and buttons

void MCHijackMVC_V2Controllor::initModle() { m_modle = new MCHijackMVC_V2Model(); }

void MCHijackMVC_V2Controllor::inited() {
    using C = MCHijackMVC_V2Controllor;
    // "onCertainClick" and "onLeaveClick" share one handler, so either button just closes the
    // panel.
    m_events.bindModal(screen()->getView(), this, &C::onTouchBegan, &C::onTouchEnded,
                       {{"onJIelunClick", &C::onHijackClicked},
                        {"onLeaveClick", &C::onLeaveClicked},
                        {"onCertainClick", &C::onLeaveClicked}});
}

void MCHijackMVC_V2Controllor::onTouchBegan(TEvent* event) {
    // Both trackers hear the start of each touch; which of them it counts for is settled when it
    // ends.
    m_close.began(screen()->node("close"), event);
    m_outside.began(screen()->node("rootFrame"), event);
}

void MCHijackMVC_V2Controllor::onTouchEnded(TEvent* event) {
    MCHijackMVC_V2Mediator* s = screen();
    const bool onClose = m_close.ended(s->node("close"), event);
    // The close button goes first, and its hit skips the outside check, so one touch closes the
    // panel once. The release comes last because the panel must not be used after it.
    const bool outside = !onClose && m_outside.ended(s->node("rootFrame"), event);
    if (onClose || outside) s->setVisible(false);
}

void MCHijackMVC_V2Controllor::onHijackClicked(TEvent*) {
    MCHijackMVC_V2Mediator* s = screen();
    // Without an attempt left only a short tip appears and the panel stays open.
    if (!s->hasAttackTime()) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTextNoAttempts);
        return;
    }
    // The selection is placed on the same target as this panel, which is not closed here.
    openSelectionForPlunder(s->getTarget(), s->playerId());
}

void MCHijackMVC_V2Controllor::onLeaveClicked(TEvent*) { screen()->setVisible(false); }

}  // namespace fightNS
