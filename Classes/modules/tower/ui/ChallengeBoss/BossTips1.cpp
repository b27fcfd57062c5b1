/*
 * Offers two ways to summon a boss and asks for confirmation before doing so. A button handler
 * picks a dialog text, showWarningDialog fills in its numbers and stores the way in m_summonType,
 * and onConfirm passes that with m_bossId to the summoned boss screen. The boss row is looked up
 * again at each step, so the id is the state that ties them together. Cancelling closes the dialog
 * alone; confirming also releases this screen.
 */
#include "modules/tower/ui/ChallengeBoss/BossTips1.h"

#include <string>

#include "BossRaidRules.h"
#include "comm/GameDebugger.h"
#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Label.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/KitScene.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/ChallengeBoss/CallBoss.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "BossTips1";
constexpr const char* kLayout = "ui/ChallengeBoss/BossTips1.ccbi";
// The first text takes the item count and the price, the second a single price.
constexpr int kOneText = 624, kTenText = 625;
// The dialogs differ in their values: the item count for the first, the owned count and the price
// of the missing items for the second, one price for the third.
constexpr int kOneDialog = 667, kShortDialog = 669, kTenDialog = 670;

const tagSummonBossSet* rowOf(int id) { return GameConfigData::getInstance()->m_SummonBossSet.getDataById(id); }

}  // namespace

void BossTips1Mediator::inited(void* parent, int bossId) {
    // An open window keeps its boss; a second call with another id changes nothing.
    if (m_view) return;
    m_target.hold(static_cast<cocos2d::Node*>(parent));
    m_bossId = bossId;
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/ChallengeBoss.plist");
    m_view.adopt(new GUILayer());
    const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
    m_view->loadCCBI(kLayout, "GUILayer", m_target, visible);
    const tagSummonBossSet* row = rowOf(bossId);
    const std::string one = tableText(kOneText), ten = tableText(kTenText);
    if (row == nullptr || one.empty() || ten.empty()) {
        GameDebugger::sendLog(kTag, 0, "summoned boss %d: no row or price texts", bossId);
        return;
    }
    setLabelText(labelNamed(m_view, "label1"),
                 formatTableText(one.c_str(), {std::to_string(row->callItemCount), std::to_string(row->callPrice)}));
    setLabelText(labelNamed(m_view, "label2"),
                 formatTableText(ten.c_str(), std::to_string(summonSecondWayPrice(row->callPrice, row->bigCallItemCount,
                                                                                   row->callItemCount))));
    setPosition(visible.width / 2, visible.height / 2);
    m_events.bindModal(m_view, this, &BossTips1Mediator::onTouchBegan, &BossTips1Mediator::onTouchEnded,
                       {{"onCall1Click", &BossTips1Mediator::onCall1Click},
                        {"onCall2Click", &BossTips1Mediator::onCall2Click}});
}

void BossTips1Mediator::setPosition(float x, float y) {
    if (m_view) m_view->setPosition(cocos2d::Vec2(x, y));
}

BossTips1Mediator::BossTips1Mediator() : LayoutMediator(Leave::Purge) {}

void BossTips1Mediator::onCloseHandler() { TowerMediatorManager::getInstance()->releaseMediator(kScreen); }

void BossTips1Mediator::onCall1Click(TEvent*) {
    const tagSummonBossSet* row = rowOf(m_bossId);
    if (row == nullptr) return;
    const int owned = GameServerData::getInstance()->getBagItems()->getNumByTypeAndID(row->callItemId, 1);
    // Having exactly the needed count is enough: with 10 needed, 10 owned opens the plain dialog,
    // while 4 owned opens the one that prices the missing items. Both lead to the same summon
    // type.
    if (owned < row->callItemCount) showWarningDialog(kShortDialog, owned);
    else showWarningDialog(kOneDialog, 0);
}

void BossTips1Mediator::onCall2Click(TEvent*) { showWarningDialog(kTenDialog, 0); }

void BossTips1Mediator::showWarningDialog(int textId, int tickets) {
    const tagSummonBossSet* row = rowOf(m_bossId);
    const std::string text = tableText(textId);
    // Returns before m_summonType changes, so a missing row or text opens no dialog and leaves the
    // earlier choice in place.
    if (row == nullptr || text.empty()) return;
    std::vector<std::string> values;
    switch (textId) {
        case kOneDialog:
            values = {std::to_string(row->callItemCount)};
            m_summonType = 0;
            break;
        case kShortDialog:
            values = {std::to_string(tickets),
                      std::to_string(summonMissingItemsPrice(row->callItemCount, tickets, row->callPrice))};
            m_summonType = 0;
            break;
        case kTenDialog:
            values = {std::to_string(summonSecondWayPrice(row->callPrice, row->bigCallItemCount, row->callItemCount))};
            m_summonType = 1;
            break;
        default: return;
    }
    // The summon type is already stored here, because onConfirm has no other way to know which
    // dialog was answered.
    m_dialog.open(formatTableText(text.c_str(), values), m_target, &m_confirm, &m_cancel);
    if (auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(TowerMediatorManager::getInstance()->getMediator(42, false)))
        dialog->changeBtnLabel("node", "sure");
}

void BossTips1Mediator::onConfirm(TEvent*) {
    if (auto* bosses = dynamic_cast<CallBossUIMediator*>(TowerMediatorManager::getInstance()->getMediator(
            CallBossUIMediator::kScreen, false)))
        bosses->summon(m_bossId, m_summonType);
    else
        GameDebugger::sendLog(kTag, 0, "no summoned boss screen to summon %d from", static_cast<int>(m_bossId));
    // Dialog and screen close even when no boss screen was found to summon from. Releasing the
    // screen comes last, so no member is used after it.
    m_dialog.close();
    onCloseHandler();
}

void BossTips1Mediator::onCancel(TEvent*) { m_dialog.close(); }

void BossTips1Mediator::onTouchBegan(TEvent* event) {
    // A touch that starts on the close button is not offered to the outside test, so one touch
    // arms one of the two.
    if (!m_close.began(node("close"), event)) m_outside.began(node("panel"), event);
}

void BossTips1Mediator::onTouchEnded(TEvent* event) {
    // Both results are taken before they are combined; calling ended inside the condition would
    // let || skip the second tracker and leave it without the end of its touch.
    const bool closeArea = m_close.ended(node("close"), event);
    const bool outside = m_outside.ended(node("panel"), event);
    if (closeArea || outside) onCloseHandler();
}

}  // namespace fightNS
