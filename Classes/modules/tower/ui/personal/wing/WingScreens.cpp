/*
 * Gives the wing list, star-up and evolution screens their common parts: role figure, purse, red
 * points, attribute rows, material cell and upgrade messages. The free functions keep no state; at
 * each call they read the player, the owned wings and the config tables through singletons and
 * write into the nodes or labels handed in. WingMaterialPart owns a slot and a tip holder, and
 * until its build has run its other calls do nothing. WingListLink pairs a raw mediator pointer
 * with a weak lifetime token, so a screen can reach the list without keeping it alive.
 */
#include "modules/tower/ui/personal/wing/WingScreens.h"

#include "modules/common/RequestLock.h"

#include "WingUpgradeAnswer.pb.h"
#include "WingUpgradeRequest.pb.h"
#include "game/ServerTool.h"

#include "comm/GameDebugger.h"
#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "engine/Label.h"
#include "inc/GUILayer.h"
#include "inc/LayoutMediator.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/ItemTips.h"
#include "modules/common/Slot.h"
#include "modules/common/TipsNode.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "modules/tower/ui/TownScreens.h"
#include "engine/Node.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/WingDataManage.h"
#include "inc/GameConfigData.h"
#include "modules/common/InterfaceFigure.h"
#include "modules/common/KitScene.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/wing/WingShowUiMVC.h"
#include "modules/tower/ui/personal/wing/WingEvolutionUiMVC.h"
#include "modules/tower/ui/personal/wing/WingStrengthenUiMVC.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace fightNS {
namespace {

constexpr int kActivationRow = 31, kHelpWings = 7;
constexpr unsigned int kVip = 43;

}  // namespace

void showWingFigure(InterfaceFigure& figure, cocos2d::Node* roleNode, int wingId) {
    if (roleNode == nullptr) return;
    const int avatar = static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getAvatarId());
    // Without the avatar's row show() is not reached; freeing the figure also keeps one from an
    // earlier call from staying on screen.
    if (GameConfigData::getInstance()->m_AvatarResSet.getDataById(avatar) == nullptr) {
        figure.free();
        GameDebugger::sendLog("cocos2d-x debug info", 0, "wing screen: no avatar row %d", avatar);
        return;
    }
    figure.show(roleNode, avatar, wingId);
    roleNode->setScale(0.7f);
}

CMediator* openWingSideScreen(unsigned int id, void* target) {
    CMediator* screen = TowerMediatorManager::getInstance()->getMediator(id, true);
    // A screen that already has a target keeps it, so a second call with another target does not
    // move it.
    if (screen != nullptr && screen->getTarget() == nullptr && target != nullptr) screen->registerTarget(target);
    return screen;
}

void showWingScreen(unsigned int id, void* target) {
    CMediator* screen = openWingSideScreen(id, target);
    // The manager hands back the base type, so setvisible is reached through the concrete classes.
    // A null screen or a failed cast skips its line; an id outside the three is opened but not
    // shown.
    if (auto* list = dynamic_cast<WingShowUiMediator*>(screen)) list->setvisible(true);
    if (auto* strengthen = dynamic_cast<WingStrengthenUiMediator*>(screen)) strengthen->setvisible(true);
    if (auto* evolution = dynamic_cast<WingEvolutionUiMediator*>(screen)) evolution->setvisible(true);
}

void appendOwnedWing(const wingData& wing) { GameServerData::getInstance()->getWingDataManage()->addWing(wing); }

bool setOwnedWingState(int wingId, int state) {
    return GameServerData::getInstance()->getWingDataManage()->setWingState(wingId, state);
}

wingData wingsOwnedBest() { return GameServerData::getInstance()->getWingDataManage()->getTheBestWing(); }

void showWingPurse(GUILayer* layer) {
    if (layer == nullptr) return;
    char text[32];
    PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    if (auto* gold = dynamic_cast<cocos2d::Label*>(layer->getRegisterNodeByName("goldNum")))
        gold->setString(convert(text, static_cast<int>(me->getGold())));
    if (auto* diamonds = dynamic_cast<cocos2d::Label*>(layer->getRegisterNodeByName("diamondNum")))
        diamonds->setString(convert(text, static_cast<int>(me->getDiamond())));
}

void showWingRedPoints(cocos2d::Node* activation, cocos2d::Node* growth, cocos2d::Node* evolution) {
    const WingDataManage* wings = GameServerData::getInstance()->getWingDataManage();
    const tagFormulaConstantSet* row = GameConfigData::getInstance()->m_FormulaConstant.getDataById(kActivationRow);
    // The cost becomes unsigned for the comparison, so a negative one is first raised to 0: -1
    // would turn into 4294967295, more than nearly any purse holds. A missing row also gives cost
    // 0, which everyone can afford, hence the separate test of row below.
    const int cost = row ? wholeOf(row->floatValue(3)) : 0;
    const bool affordable = GameServerData::getInstance()->getPlayerMyself()->getGold() >= static_cast<uint32_t>(cost < 0 ? 0 : cost);
    if (activation) activation->setVisible(wings->getWings().empty() && row != nullptr && affordable);
    if (growth) growth->setVisible(wings->isCanUpStar() || wings->isCanUpSteps());
    if (evolution) evolution->setVisible(wings->isCanEvolution());
}

void openWingVip(void* target) { VIPUIMediator::openRecharge(TowerMediatorManager::getInstance()->getMediator(kVip, true), target); }

void openWingExchange(void* target) { openGoldExchange(static_cast<cocos2d::Node*>(target)); }

void openWingHelp(void* target) { CommonHelpMediator::openHelp(kHelpWings, static_cast<cocos2d::Node*>(target)); }

void showWingGains(const std::vector<cocos2d::Label*>& names, const std::vector<cocos2d::Label*>& values,
                   const std::vector<cocos2d::Label*>& gains, const wingData& current, const wingData& next) {
    // Clearing comes before the early return, so a wing without a next row does not keep the texts
    // of the one shown before.
    for (const auto* list : {&names, &values, &gains})
        for (cocos2d::Label* l : *list)
            if (l) l->setString("");
    const auto& table = GameConfigData::getInstance()->m_WingSet;
    const tagWingSet* now = table.getDataByIdAndStarAndEvol(current.id, current.starLevel, current.evolutionLevel);
    const tagWingSet* then = table.getDataByIdAndStarAndEvol(next.id, next.starLevel, next.evolutionLevel);
    if (then == nullptr) return;
    // The three lists may differ in length; the shortest one bounds the index used on all of them.
    const size_t rows = std::min(names.size(), std::min(values.size(), gains.size()));
    AttrTotals sums{};
    bool has[kAttrIdCount] = {};
    if (now != nullptr) {
        const int n = usedCount(now->attrCount, 5);
        for (int i = 0; i < n && static_cast<size_t>(i) < rows; ++i) {
            const int type = now->attrs[i].type;
            addAttr(sums, type, now->attrs[i].value);
            if (type >= 0 && type < kAttrIdCount) has[type] = true;
        }
    }
    const int n = usedCount(then->attrCount, 5);
    // The entry's index is also its label row, so a skipped entry leaves its row blank and the
    // later ones do not move up.
    for (int i = 0; i < n && static_cast<size_t>(i) < rows; ++i) {
        const tagAttrEntry& a = then->attrs[i];
        if (a.type < 0 || a.type >= kAttrIdCount) {
            GameDebugger::sendLog("cocos2d-x debug info", 0, "wing screen: attribute %d of wing %d skipped", a.type, next.id);
            continue;
        }
        const tagTipAttribute* caption = GameConfigData::getInstance()->m_TipAttribute.getDataById(a.type);
        const size_t k = static_cast<size_t>(i);
        // Current and next values are matched by type, not by position. If the current row gives
        // 120 of a type and the next one 150, the labels read "120" and "+30"; a type new at 40
        // reads "0" and "+40".
        const int sum = has[a.type] ? static_cast<int>(sums[a.type]) : 0;
        if (names[k]) names[k]->setString(caption ? recordText(caption->name) : "");
        if (values[k]) values[k]->setString(std::to_string(sum));
        if (gains[k]) gains[k]->setString("+" + std::to_string(a.value - sum));
    }
}

// Layout names count from 1 and the vectors from 0, so "attrDec1" lands at index 0. Missing labels
// are pushed as null to keep that offset, and since results are appended, the vectors should come
// in empty.
void findWingAttrRows(const LayoutMediator& screen, int rows, std::vector<cocos2d::Label*>& names,
                      std::vector<cocos2d::Label*>& values, std::vector<cocos2d::Label*>* gains) {
    char name[32];
    for (int i = 1; i <= rows; ++i) {
        std::snprintf(name, sizeof name, "attrDec%d", i);
        names.push_back(screen.node<cocos2d::Label>(name));
        std::snprintf(name, sizeof name, "attrNum%d", i);
        values.push_back(screen.node<cocos2d::Label>(name));
        if (gains == nullptr) continue;
        std::snprintf(name, sizeof name, "attrNum%d_1", i);
        gains->push_back(screen.node<cocos2d::Label>(name));
    }
}

WingMaterialPart::~WingMaterialPart() {
    if (m_slot) m_slot->release();
    m_slot = nullptr;
    // The layer retains the holder as its child, so dropping this part's reference alone could
    // leave an open tip on screen.
    if (m_holder) m_holder->removeAllChildren();
}

// Call it once per part: a second call would replace m_slot without releasing the first. Without
// the sprite m_slot stays null, which turns the icon and touch calls into no-ops while tips still
// work.
void WingMaterialPart::build(GUILayer* layer, int slotType) {
    if (layer == nullptr) return;
    if (auto* base = dynamic_cast<cocos2d::Sprite*>(layer->getRegisterNodeByName("itemMaterial"))) {
        m_slot = new Slot(base);
        m_slot->m_mediator->SetSlotType(slotType);
    } else {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "wing screen: no itemMaterial in its layout");
    }
    m_holder.adopt(new cocos2d::Node());
    layer->addChild(m_holder.get());
}

void WingMaterialPart::clearIcon() {
    if (m_slot) m_slot->m_mediator->ClearItemIconIgnoreIndex();
}

void WingMaterialPart::showIcon(int itemId) {
    // An id of 0 or less leaves the icon as it is; emptying the cell takes clearIcon.
    if (m_slot && itemId > 0) m_slot->m_mediator->addIconOutLineOrInLine(itemId);
}

void WingMaterialPart::offer(cocos2d::Vec2 at, bool ended) {
    if (m_slot) m_slot->m_mediator->isinTheSlot(at, ended, false);
}

void WingMaterialPart::openTip(int itemId, cocos2d::Vec2 point) {
    if (!m_holder) return;
    m_holder->removeAllChildren();
    if (itemId <= 0) return;
    showItemCommentTips(itemId, point, m_holder.get());
}

int wholeOf(float value) { return value > -2.0e9f && value < 2.0e9f ? static_cast<int>(value) : 0; }

void WingListLink::hold() {
    if (CMediator* list = TowerMediatorManager::getInstance()->getMediator(kWingListScreen, true)) {
        m_list = list;
        m_life = list->lifetime();
    }
}

// The token is tested first because m_list may dangle once the list is gone, and a dynamic_cast on
// a dead object is undefined.
WingShowUiMediator* WingListLink::get() const { return m_life.expired() ? nullptr : dynamic_cast<WingShowUiMediator*>(m_list); }

bool endWingTouch(WingMaterialPart& material, cocos2d::Node* close, cocos2d::Vec2 at) {
    // The cell gets the touch first: closing releases the screens, and the material part may go
    // with its own. After true the caller must return without using its members.
    material.offer(at, true);
    if (!close || !worldBox(close).containsPoint(at)) return false;
    WingShowUiMediator::closeWingScreens();
    return true;
}

// Both numbers go out unsigned, so neither may be negative: -1 would be sent as 4294967295.
bool sendWingUpgrade(RequestLock& lock, int id, int wingId, int costDiamond) {
    WingUpgradeRequest r;
    r.set_id(static_cast<uint32_t>(wingId));
    r.set_more(0);
    r.set_costdiamond(static_cast<uint32_t>(costDiamond));
    return lock.send(id, r);
}

// Only these three fields are overwritten; whatever else the record carries stays. The answer's
// quality is what the client keeps as evolutionLevel.
void takeUpgradedWing(const WingUpgradeAnswer& answer, wingData& wing) {
    wing.id = static_cast<int32_t>(answer.id());
    wing.starLevel = static_cast<int32_t>(answer.star());
    wing.evolutionLevel = static_cast<int32_t>(answer.quality());
}

}  // namespace fightNS
