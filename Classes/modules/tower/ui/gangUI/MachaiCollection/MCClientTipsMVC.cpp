/*
 * Fills and closes a small reward panel for one debtor level. setClientLevel reads the level's
 * table row and a shared row of constants, then writes the name, two boosted amounts and two item
 * cells into the nodes that inited found. The controller watches for a touch that begins and ends
 * on the close picture or outside the frame, and then releases the screen. The model takes no
 * part.
 */
#include "modules/tower/ui/gangUI/MachaiCollection/MCClientTipsMVC.h"

#include <string>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/tables/GuildDebtRecords.h"
#include "modules/common/IconManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangInfo.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/common/TouchHits.h"
#include "comm/SingletonHolder.h"

namespace fightNS {

namespace {

constexpr int kDebtConstants = 18;
// Each float takes four bytes, so index 9 is byte 36 and index 10 is byte 40. The main screen
// reads byte 40 of the same row for its guild percentage, so the two must stay in step.
constexpr int kPlayerBonus = 9, kGuildBonus = 10;  // bytes 36 and 40

// An item cell: the id's picture with the id as tag, or hidden when there is none.
void showRewardCell(cocos2d::Sprite* icon, cocos2d::Sprite* frame, int id) {
    cocos2d::SpriteFrame* picture = id != 0 ? IconManager::getInstance()->getSpriteFrameById(static_cast<uint64_t>(id)) : nullptr;
    // Icon and frame share one condition, so an id of 0 or a picture that is not found leaves no
    // empty frame on the panel.
    for (cocos2d::Node* n : {static_cast<cocos2d::Node*>(icon), static_cast<cocos2d::Node*>(frame)})
        if (n != nullptr) n->setVisible(picture != nullptr);
    if (picture == nullptr || icon == nullptr) return;
    icon->setTag(id);
    icon->setSpriteFrame(picture);
    IconManager::getInstance()->setItemFrame(static_cast<unsigned>(id), frame, icon, -1);
}

}  // namespace

MCClientTipsMediator::MCClientTipsMediator() : LayoutMediator(Leave::PurgeEffect) {}

void MCClientTipsMediator::initContorler() { m_controller = new MCClientTipsControllor(); }

void MCClientTipsMediator::inited() {
    loadLayout("ui/ZhuiZhai/ZhuiZhaiTips.ccbi", "zt");
    auto sprite = [&](const char* name) { return dynamic_cast<cocos2d::Sprite*>(node(name)); };
    m_rootFrame = node("rootFrame");
    m_close = node("close");
    m_name = labelNamed(m_view, "name");
    m_coinNum = labelNamed(m_view, "coinNum");
    m_mazaiExp = labelNamed(m_view, "MazaiExp");
    m_icon1 = sprite("icon1");
    m_iconFrame1 = sprite("iconFrame1");
    m_icon2 = sprite("icon2");
    m_iconFrame2 = sprite("iconFrame2");
    // The panel is laid out around its origin, which goes to the middle of the screen.
    cocos2d::Director* director = cocos2d::Director::getInstance();
    // The visible area need not start at 0,0, so its origin is added. The result is a world
    // position and has to be converted, or a moved or scaled parent would shift the panel.
    const cocos2d::Vec2 centre = director->getVisibleOrigin() + cocos2d::Vec2(director->getVisibleSize().width / 2,
                                                                             director->getVisibleSize().height / 2);
    if (cocos2d::Node* parent = m_view->getParent()) m_view->setPosition(parent->convertToNodeSpace(centre));
}

bool MCClientTipsMediator::isVisiable() { return shownWithAncestors(m_view); }

void MCClientTipsMediator::setClientLevel(int level) {
    if (getTarget() == nullptr || m_view == nullptr) return;
    GameConfigData* tables = GameConfigData::getInstance();
    const tagZhuizhaiSet* row = tables->m_ZhuizhaiSet.getDataById(level);
    const tagFormulaConstantSet* constants = tables->m_FormulaConstant.getDataById(kDebtConstants);
    // Both rows are tested before the first label is written, so the panel cannot end up mixing
    // two levels.
    if (row == nullptr || constants == nullptr) return;
    const int playerLevel = static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getLevel());
    const GangInfo* guild = SingletonHolder<GangManager>::Instance()->getCurrentGang();
    // A player without a guild is counted as guild level 0.
    const int guildLevel = guild != nullptr ? static_cast<int>(guild->GangLevel) : 0;
    const float p = constants->floatValue(kPlayerBonus), q = constants->floatValue(kGuildBonus);
    setLabelText(m_name, recordText(row->name));
    setLabelText(m_coinNum, std::to_string(debtRewardAmount(row->baseReward1, playerLevel, guildLevel, p, q)));
    setLabelText(m_mazaiExp, std::to_string(debtRewardAmount(row->baseReward2, playerLevel, guildLevel, p, q)));
    showRewardCell(m_icon1, m_iconFrame1, row->item1);
    showRewardCell(m_icon2, m_iconFrame2, row->item2);
}

void MCClientTipsMediator::setVisible(bool visible) { showOrReleasePopup(m_view, visible, kScreen); }

void MCClientTipsControllor::initModle() { m_modle = new MCClientTipsModel(); }

void MCClientTipsControllor::inited() {
    using C = MCClientTipsControllor;
    m_events.bindModal(screen()->getView(), this, &C::onTouchBegan, &C::onTouchEnded, {});
}

bool MCClientTipsControllor::onCloseOrOutside(TEvent* event) const {
    cocos2d::Touch* touch = touchOfEvent(event);
    cocos2d::Node* frame = screen()->getRootFrame();
    // Without a frame node there is no outside, and the close picture alone closes the panel.
    return touchInBox(screen()->getClose(), touch) || (frame != nullptr && !touchInBox(frame, touch));
}

void MCClientTipsControllor::onTouchBegan(TEvent* event) {
    m_closeOrOutside = onCloseOrOutside(event);
    if (m_closeOrOutside && screen()->getClose() != nullptr) screen()->getClose()->setScale(1.1f);
}

void MCClientTipsControllor::onTouchEnded(TEvent* event) {
    if (screen()->getClose() != nullptr) screen()->getClose()->setScale(1.0f);
    // Both ends of the touch must qualify: a press that starts inside the frame, away from the
    // close picture, and slides off closes nothing.
    const bool closing = m_closeOrOutside && onCloseOrOutside(event);
    m_closeOrOutside = false;
    // The press flag is cleared before this call and no member is used after it, since the release
    // may take the controller with it.
    if (closing) TowerMediatorManager::getInstance()->releaseMediator(MCClientTipsMediator::kScreen);
}

}  // namespace fightNS
