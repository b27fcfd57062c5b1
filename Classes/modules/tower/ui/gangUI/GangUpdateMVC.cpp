/*
 * Shows the guild's upgrade dialog and carries a tap on its button to the guild hub. The model
 * listens on the message bus from its construction: the fill message makes it read the current
 * guild and push the figures into the mediator's setters, and the success message makes it
 * announce the result and release two screens. The controller checks the funds before it lets the
 * model send. No guild data is cached here, so display and check each read the hub afresh and
 * price with the same table row.
 */
#include "modules/tower/ui/gangUI/GangUpdateMVC.h"

#include <cstdio>

#include "comm/TMessage.h"
#include "engine/Label.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangManager.h"

namespace fightNS {
namespace {

constexpr int kMsgFill = 1526, kMsgUpgraded = 1516;
constexpr int kTextFunds = 246, kTextUpgraded = 240;
constexpr unsigned kPanelScreen = 103;

GangManager* hub() { return GangManager::getInstance(); }

std::string number(int value) {
    // Sixteen bytes hold any 32-bit int: the longest, -2147483648, takes 11 characters and the
    // terminator.
    char text[16] = {};
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

// The row the dialog prices: the next level's, the current one's at the top.
const tagGangLevelSet* upgradeRow(const GangInfo& gang) {
    return gangLevelUpgradeRow(GameConfigData::getInstance()->m_GangLevelSet, static_cast<int>(gang.GangLevel));
}

}  // namespace

GangUpdateMediator::GangUpdateMediator() : LayoutMediator(Leave::PurgeEffect) {}

void GangUpdateMediator::initContorler() { m_controller = new GangUpdateControllor(); }

void GangUpdateMediator::inited() {
    loadLayout("ui/Guild/GuildUpgrade.ccbi", "GUILayer");
    m_close = node("close");
    m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
}

bool GangUpdateMediator::isVisiable() { return shownWithAncestors(m_view); }

void GangUpdateMediator::setLevel(int level) { setLabelText(labelNamed(m_view, "lv"), number(level)); }

void GangUpdateMediator::setExp(int current, int required) {
    char text[32] = {};
    std::snprintf(text, sizeof text, "%d/%d", current, required);
    setLabelText(labelNamed(m_view, "exp"), text);
    cocos2d::Node* green = m_view != nullptr ? node("green") : nullptr;
    cocos2d::Node* light = m_view != nullptr ? node("light") : nullptr;
    // A required sum of 0 shows full for any experience, empty for none.
    const float ratio = required != 0 ? static_cast<float>(current) / static_cast<float>(required)
                                      : (current > 0 ? 1.0f : 0.0f);
    // Zero or negative progress empties the bar; the light is hidden since there is no filled end
    // for it to mark.
    if (!(ratio > 0.0f)) {
        if (light != nullptr) light->setVisible(false);
        if (green != nullptr) green->setScaleX(0.0f);
    } else if (ratio >= 1.0f) {
        if (light != nullptr) light->setVisible(false);
        if (green != nullptr) green->setScaleX(1.0f);
    } else {
        if (green != nullptr) green->setScaleX(ratio);
        if (light != nullptr) {
            light->setVisible(true);
            // Content size ignores scale, so the width is multiplied by the ratio to find the
            // filled end: with 300 of 1200, a bar 200 wide at x 50 puts the light at 50 + 0.25 *
            // 200 = 100.
            if (green != nullptr) light->setPositionX(green->getPositionX() + ratio * green->getContentSize().width);
        }
    }
}

void GangUpdateMediator::setTotalDonate(int funds) { setLabelText(labelNamed(m_view, "donate"), number(funds)); }
void GangUpdateMediator::setRequiredDonate(int funds) { setLabelText(labelNamed(m_view, "upgrade"), number(funds)); }
void GangUpdateMediator::setCapacityGain(int gain) { setLabelText(labelNamed(m_view, "label10"), "+" + number(gain)); }

// onUpdateClicked casts m_modle to this type without a check, so the two must change together.
void GangUpdateControllor::initModle() { m_modle = new GangUpdateModel(); }

void GangUpdateControllor::inited() {
    using C = GangUpdateControllor;
    m_events.bindModal(screen()->getView(), this, &C::onTouchBegan, &C::onTouchEnded, {{"onUpgradeClick", &C::onUpdateClicked}});
}

void GangUpdateControllor::onTouchBegan(TEvent* event) { m_closeArea.began(screen()->getCloseButton(), event); }

void GangUpdateControllor::onTouchEnded(TEvent* event) {
    // The release comes last, with no member used after it, because it takes this screen down.
    if (m_closeArea.ended(screen()->getCloseButton(), event)) TowerMediatorManager::getInstance()->releaseMediator(GangUpdateMediator::kScreen);
}

void GangUpdateControllor::onUpdateClicked(TEvent*) {
    const GangInfo* gang = hub()->getCurrentGang();
    const tagGangLevelSet* row = gang != nullptr ? upgradeRow(*gang) : nullptr;
    if (row == nullptr) return;
    // Funds equal to the price are enough: with a price of 500, 499 shows the notice and 500 sends
    // the request.
    if (static_cast<int>(gang->TotalContribute) < row->upgradeNeed) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTextFunds);
        return;
    }
    static_cast<GangUpdateModel*>(m_modle)->sendGangUpdate();
}

GangUpdateModel::GangUpdateModel() {
    TMessage::getInstance()->listenMsg(kMsgFill, m_fill);
    TMessage::getInstance()->listenMsg(kMsgUpgraded, m_success);
}

// The bus must drop the handles while they still exist; as members they outlive this body.
GangUpdateModel::~GangUpdateModel() {
    TMessage::getInstance()->removeMsg(kMsgFill, m_fill);
    TMessage::getInstance()->removeMsg(kMsgUpgraded, m_success);
}

void GangUpdateModel::sendGangUpdate() { hub()->sendGangUpdateReq(); }

void GangUpdateModel::onEnter(TEvent*) {
    auto* s = static_cast<GangUpdateMediator*>(m_mediator);
    const GangInfo* gang = hub()->getCurrentGang();
    const tagGangLevelSet* row = gang != nullptr ? upgradeRow(*gang) : nullptr;
    if (s == nullptr || row == nullptr) return;
    const int funds = static_cast<int>(gang->TotalContribute);
    s->setLevel(static_cast<int>(gang->GangLevel));
    s->setExp(funds, row->upgradeNeed);
    s->setTotalDonate(funds);
    s->setRequiredDonate(row->upgradeNeed);
    // The row's expTotal serves as the member limit: 35 against a present MaxNum of 30 shows +5.
    s->setCapacityGain(row->expTotal - static_cast<int>(gang->MaxNum));
}

void GangUpdateModel::onGangUpdateSuccess(TEvent*) {
    CommonTipsManage::getInstance()->playAnimTipsText(kTextUpgraded);
    TowerMediatorManager* town = TowerMediatorManager::getInstance();
    town->releaseMediator(GangUpdateMediator::kScreen);  // this model goes with it
    // Only the local pointer and a constant are used here, so the call does not depend on the
    // released model.
    town->releaseMediator(kPanelScreen);
}

}  // namespace fightNS
