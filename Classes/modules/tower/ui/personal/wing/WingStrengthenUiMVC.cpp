/*
 * Draws the star-up screen for one wing and turns its buttons into upgrade requests. The model
 * holds that wing, the controller checks energy, gold, level and material against its table row
 * before asking, and the mediator redraws from the row once an answer arrives. An accepted star
 * also plays an animation, whose end lets the controller send the next star of a run. The run's
 * counters live in the controller, while the locks that pair each answer with a request live in
 * the model.
 */
#include "modules/tower/ui/personal/wing/WingStrengthenUiMVC.h"

#include <cstdio>
#include <string>

#include "Entity.h"
#include "WingUpgradeAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/Slot.h"
#include "modules/common/TipsNode.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/wing/WingEvolutionUiMVC.h"
#include "modules/tower/ui/personal/wing/WingScreens.h"
#include "modules/tower/ui/personal/wing/WingShowUiMVC.h"
#include "modules/tower/ui/personal/wing/wingPhyUIMVC.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/WingInterface/WingInterface1.ccbi";
constexpr const char* kStarTimeline = "Star Timeline";
// Requests and answers come in pairs: 153 is answered by 154, 581 by 582. Number 900 travels over
// TMessage, the others over ServerTool, so each has to be removed where it was registered.
constexpr int kStarUp = 153, kStarAnswer = 154, kStepUp = 581, kStepAnswer = 582, kBagList = 27,
              kMsgPlayerChanged = 900;
constexpr int kTextShortOfGold = 18, kTextShortOfDiamonds = 19, kTextLevel = 49, kTextStarRaised = 68,
              kTextFull = 382, kTextConfirm = 443, kTextStarTitle = 517, kTextPrice = 518,
              kTextEnergy = 521, kTextStepRaised = 522, kTextStepTitle = 533;
constexpr int kSoundButton = 22, kSoundClose = 7;
constexpr unsigned int kDialog = 42;
constexpr int kItemBag = 1;
// The payment argument of both upgrade requests: 0 takes the material from the bag, 1 pays the
// missing part of one star or step with diamonds, 2 marks each request of a run paid with
// diamonds.
constexpr int kBagCost = 0, kDiamondsForOne = 1, kDiamondsInARun = 2;
const cocos2d::Color3B kShort(255, 0, 0), kReached(0, 255, 42);

BagItems* bag() { return GameServerData::getInstance()->getBagItems(); }
GameConfigData* tables() { return GameConfigData::getInstance(); }

// The table is keyed by id, star and step together, and the callers treat a null result as a wing
// that cannot be raised.
const tagWingSet* rowOf(int id, int star, int step) { return tables()->m_WingSet.getDataByIdAndStarAndEvol(id, star, step); }
const tagWingSet* rowOf(const wingData& w) { return rowOf(w.id, w.starLevel, w.evolutionLevel); }

std::string number(int value) { return std::to_string(value); }

// Table values are signed while the purse is unsigned. A plain cast would turn -1 into 4294967295
// and make every player look short, so negatives count as 0.
uint32_t unsignedOf(int32_t value) { return value < 0 ? 0u : static_cast<uint32_t>(value); }

// The void pointer is cast back without a check, so it must have come from a cocos2d::Node.
void showShortOfGold(void* target) {
    auto* node = static_cast<cocos2d::Node*>(target);
    GoldRechargeMediator::showShortage(tableText(kTextShortOfGold).c_str(), node, node);
}

void showShortOfDiamonds(void* target) {
    auto* node = static_cast<cocos2d::Node*>(target);
    DiamondRechargeMediator::showShortage(tableText(kTextShortOfDiamonds).c_str(), node, node);
}

}  // namespace

// The mediator.

WingStrengthenUiMediator::WingStrengthenUiMediator() : LayoutMediator(kTag, "~WingStrengthenUiMediator") {}

void WingStrengthenUiMediator::initContorler() { m_controller = new WingStrengthenUiController(); }

WingShowUiMediator* WingStrengthenUiMediator::listMediator() const { return m_list.get(); }

// The layout is loaded first because every node() lookup below searches it. No wing data is drawn
// here; that happens when setvisible(true) runs.
void WingStrengthenUiMediator::inited() {
    loadLayout(kLayout, "WingUI2");
    // Takes hold of the wing list, which the model later reaches through listMediator() to pass on
    // an upgraded wing.
    m_list.hold();
    m_powerBg = node("powerBg");
    m_close = node("close");
    m_roleNode = node("roleNode");
    m_material.build(m_view, 35);
    m_starEffect = node("star_effect");
    // The effect stays hidden until playerUpStarAnim() places it on a star, and onEndAnim() hides
    // it again.
    setShown(m_starEffect, false);
    char name[16];
    for (int i = 1; i <= kStars; ++i) {
        std::snprintf(name, sizeof name, "yellow%d", i);
        // Node names count from 1 and the vector from 0, so "yellow1" is m_stars[0]. A node that
        // is not found still takes its place, which keeps the later indices right.
        m_stars.push_back(node(name));
    }
    findWingAttrRows(*this, kAttrRows, m_attrNameLabels, m_attrValueLabels, &m_attrGainLabels);
    showWingFigure(m_figure, m_roleNode, 0);
}

// Showing the screen reloads it from the best owned wing, since wings may have changed while
// another screen was in front. Hiding it only refreshes the red points and plays the closing
// sound.
void WingStrengthenUiMediator::setvisible(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
    upDateTheRed();
    if (!visible) {
        GameMusicTool::playEventByEnum(kSoundClose);
        return;
    }
    const wingData best = wingsOwnedBest();
    if (Entity* e = m_figure.entity()) e->changeWing(best.id);
    resetMyselInfo();
    upDataInfo(best);
    // The model must hold the same wing as the view, because the buttons, the requests and the
    // material tip all read it from there.
    if (auto* m = dynamic_cast<WingStrengthenUiModle*>(getModle())) m->setCueWingData(best);
}

void WingStrengthenUiMediator::resetMyselInfo() {
    if (!m_view) return;
    showWingPurse(m_view.get());
    auto* m = dynamic_cast<WingStrengthenUiModle*>(getModle());
    const tagWingSet* row = m ? rowOf(m->getCurWingData()) : nullptr;
    // Shows energy held over the row's maximum, such as "30/100". Without a row the maximum reads
    // 0.
    setText(node("phy"), number(static_cast<int>(me()->getWingPower())) + "/" + number(row ? row->powerMax : 0));
}

// Redraws everything that depends on the wing. The two marks of its row choose between three
// layouts: star-up, step-up or the way to evolution. Which of the three button nodes is left
// visible matters beyond drawing, because onShengxingClick() decides by it what a press does.
void WingStrengthenUiMediator::upDataInfo(wingData d) {
    updataCueStar(d.starLevel);
    m_material.clearIcon();
    setShown(node("materialNode"), true);
    const tagWingSet* row = rowOf(d);
    // Without a row there is no cost or next level to show, so the attributes are emptied and the
    // button nodes keep their earlier state.
    if (row == nullptr) {
        GameDebugger::sendLog(kTag, 0, "wing star-up: no row %d %d %d", d.id, d.starLevel, d.evolutionLevel);
        clearAttrLb();
        return;
    }
    auto showMaterial = [this, row](int item) {
        m_material.showIcon(item);
        // Having exactly the needed count is enough: with 5 needed, 5 held shows "5/5" in green
        // and 4 held shows "4/5" in red.
        const int held = bag()->getNumByTypeAndID(item, kItemBag);
        setText(node("icon_num"), number(held) + "/" + number(row->itemCount));
        if (cocos2d::Node* n = node("icon_num")) n->setColor(held < row->itemCount ? kShort : kReached);
    };
    // The texts shared by the step-up and evolution layouts. The next star and the gold are
    // blanked so that nothing stays from a star-up drawn earlier; the step-up branch then writes
    // its own gold.
    const auto levelTexts = [this, &d]() {
        setText(node("jieLb"), number(d.evolutionLevel));
        setText(node("curStep1"), number(d.evolutionLevel));
        setText(node("curXing"), number(d.starLevel));
        setText(node("curStarInfo1"), number(d.starLevel));
        setText(node("curStarInfo2"), "");
        setText(node("money"), "");
    };
    // Neither mark is set, so the wing can take another star here: at star 4 the labels read 4 and
    // 5, and the gains compare those two levels.
    if (row->stepMark == 0 && row->evolveMark == 0) {
        setText(node("jieLb"), number(d.evolutionLevel));
        setText(node("curXing"), number(d.starLevel));
        setText(node("curStarInfo1"), number(d.starLevel));
        setText(node("curStarInfo2"), number(d.starLevel + 1));
        setShown(node("shengxing_node"), true);
        setShown(node("shengjie_node"), false);
        setShown(node("jinhua"), false);
        showMaterial(row->starItem);
        setText(node("money"), number(row->gold));
        setText(node("txtWingName"), recordText(row->name));
        wingData next = d;
        next.starLevel += 1;
        updateTheWingAttr(d, next);
        // A row without marks may still have nothing after it. The star button then gives way to
        // the evolution one and the material is hidden.
        if (!wingRowGrows(*row)) {
            setShown(node("shengxing_node"), false);
            setShown(node("shengjie_node"), false);
            setShown(node("jinhua"), true);
            setShown(node("materialNode"), false);
        }
    } else if (row->evolveMark != 0) {
        // The evolve mark wins even when the step mark is set too. Nothing can be raised on this
        // screen, so attributes, next step and material are cleared away.
        levelTexts();
        setShown(node("shengxing_node"), false);
        setShown(node("shengjie_node"), false);
        setShown(node("jinhua"), true);
        clearAttrLb();
        setText(node("curStep2"), "");
        setShown(node("materialNode"), false);
    } else {
        levelTexts();
        setShown(node("shengxing_node"), false);
        setShown(node("shengjie_node"), true);
        setShown(node("jinhua"), false);
        showMaterial(row->stepItem);
        setText(node("money"), number(row->gold));
        setText(node("txtWingName"), recordText(row->name));
        setText(node("curStep2"), number(d.evolutionLevel + 1));
        setText(node("label15"), number(row->level));
        // A step-up starts the stars again, so a wing at step 3 is compared with step 4, star 0,
        // and not with its next star.
        wingData next = d;
        next.starLevel = 0;
        next.evolutionLevel += 1;
        updateTheWingAttr(d, next);
    }
    if (Entity* e = m_figure.entity()) e->changeWing(d.id);
}

void WingStrengthenUiMediator::updateTheWingAttr(wingData& current, wingData& next) {
    showWingGains(m_attrNameLabels, m_attrValueLabels, m_attrGainLabels, current, next);
}

void WingStrengthenUiMediator::updataCueStar(int stars) {
    // Star n sits at index n - 1, so 3 stars show indices 0, 1 and 2 and hide the rest.
    for (size_t i = 0; i < m_stars.size(); ++i) setShown(m_stars[i], static_cast<int>(i) < stars);
}

void WingStrengthenUiMediator::clearAttrLb() {
    for (auto* list : {&m_attrNameLabels, &m_attrValueLabels, &m_attrGainLabels})
        for (cocos2d::Label* l : *list) setText(l, "");
}

void WingStrengthenUiMediator::upDateTheRed() { showWingRedPoints(node("red1"), node("red2"), node("red3")); }

// Places the effect on the star just gained, which it reads from the model, so the model must
// already hold the upgraded wing. At star 7 it moves to m_stars[6].
void WingStrengthenUiMediator::playerUpStarAnim() {
    auto* m = dynamic_cast<WingStrengthenUiModle*>(getModle());
    const int star = m ? m->getCurWingData().starLevel : 0;
    if (m_starEffect) {
        m_starEffect->setVisible(true);
        // The range check comes before the index: at star 0 there is no node to stand on, and star
        // - 1 would wrap to a huge size_t.
        if (star >= 1 && star <= kStars && m_stars[static_cast<size_t>(star - 1)])
            m_starEffect->setPosition(m_stars[static_cast<size_t>(star - 1)]->getPosition());
    }
    if (m_view) m_view->playAnimation(kStarTimeline);
}

void WingStrengthenUiMediator::setUpBtnEnable(bool enabled) {
    for (const char* name : {"moreTimeBtn", "oneTimeBtn"})
        if (auto* button = dynamic_cast<cocos2d::MenuItem*>(node(name))) button->setEnabled(enabled);
}

// Counts as enabled only when both buttons exist and both are on; a missing button gives false.
bool WingStrengthenUiMediator::buttonsEnabled() const {
    auto* one = dynamic_cast<cocos2d::MenuItem*>(node("oneTimeBtn"));
    auto* more = dynamic_cast<cocos2d::MenuItem*>(node("moreTimeBtn"));
    return one != nullptr && more != nullptr && one->isEnabled() && more->isEnabled();
}

void WingStrengthenUiMediator::creatWingMaterialTip(cocos2d::Vec2 point) {
    auto* m = dynamic_cast<WingStrengthenUiModle*>(getModle());
    const tagWingSet* row = m ? rowOf(m->getCurWingData()) : nullptr;
    // A step item goes before a star item when the row names both, and 0 is passed when there is
    // no row or neither item is set.
    const int item = row == nullptr ? 0 : (row->stepItem >= 1 ? row->stepItem : (row->starItem >= 1 ? row->starItem : 0));
    m_material.openTip(item, point);
}

bool WingStrengthenUiMediator::isInRect(cocos2d::Vec2 point) { return m_powerBg && worldBox(m_powerBg).containsPoint(point); }

bool WingStrengthenUiMediator::isInCloseRect(cocos2d::Vec2 point) { return m_close && worldBox(m_close).containsPoint(point); }

void WingStrengthenUiMediator::askForEnergy() {
    // Strictly below the cap opens the purchase; energy equal to the cap already counts as full.
    if (me()->getWingPower() < unsignedOf(wingPhyUIMediator::energyCap())) {
        openWingSideScreen(wingPhyUIMediator::kTownScreen, node("midNode"));
        return;
    }
    CommonTipsManage::getInstance()->playAnimTipsText(kTextFull);
}

void WingStrengthenUiMediator::touchBegan(cocos2d::Vec2 at) {
    // A hidden screen ignores touches, so the wing screen shown in its place does not share them.
    if (!isVisiable()) return;
    m_material.offer(at, false);
    if (isInRect(at)) askForEnergy();
}

// A true result means this object may already be destroyed, so no member is read after
// endWingTouch() returns.
bool WingStrengthenUiMediator::touchEnded(cocos2d::Vec2 at) { return isVisiable() && endWingTouch(m_material, m_close, at); }

// The controller.

void WingStrengthenUiController::initModle() { m_modle = new WingStrengthenUiModle(); }

WingStrengthenUiModle* WingStrengthenUiController::getModle() const { return dynamic_cast<WingStrengthenUiModle*>(m_modle); }

void WingStrengthenUiController::inited() {
    // Clears what an earlier run could have left, so an animation that ends before the first press
    // sends nothing.
    m_diamondCost = m_goldCost = m_runEnergy = 0;
    m_runMaterialId = m_runMaterialCount = m_runLeft = 0;
    m_runActive = false;
    using C = WingStrengthenUiController;
    bindWingView({{"onPhyBuy", &C::onPhyBuy}, {"onShengxingClick", &C::onShengxingClick}, {"onLianxuClick", &C::onLianxuClick}});
    // The end of an animation is what drives a run forward: onEndAnim() sends the next star.
    m_events.on(getMediator()->getView(), kGUIAnimationCompleted, this, &C::onEndAnim);
}

// Returns true when energy is missing, after telling the player and opening the purchase, so the
// caller has only to stop. Holding exactly the needed amount passes.
bool WingStrengthenUiController::energyShort(uint32_t needed) {
    if (me()->getWingPower() >= needed) return false;
    CommonTipsManage::getInstance()->playAnimTipsText(kTextEnergy);
    openWingSideScreen(wingPhyUIMediator::kTownScreen, getMediator()->node("midNode"));
    return true;
}

// Works like energyShort(). Callers join the two with ||, so a player short of both sees only the
// energy prompt.
bool WingStrengthenUiController::goldShort(uint32_t needed) {
    if (me()->getGold() >= needed) return false;
    showShortOfGold(getTarget());
    return true;
}

// Asks before diamonds are spent. The price is read from m_diamondCost, so the caller sets it
// first. The dialog receives pointers to handles that are members of this controller.
void WingStrengthenUiController::confirmDiamonds(int titleText, Handle* sure) {
    auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(openWingSideScreen(kDialog, getTarget()));
    if (dialog == nullptr) return;
    const std::string message = formatTableText(tableText(kTextPrice).c_str(), std::to_string(m_diamondCost));
    dialog->bindData4(tableText(titleText).c_str(), message.c_str(), sure, &m_cancel);
    dialog->changeBtnLabel("node", "sure");
    dialog->setSureBtnText(kTextConfirm);
}

void WingStrengthenUiController::dealUpStar() {
    WingStrengthenUiModle* m = getModle();
    const tagWingSet* row = m ? rowOf(m->getCurWingData()) : nullptr;
    if (row == nullptr) return;
    // Energy and gold are checked before the material, so no diamond dialog opens for a star that
    // could not be paid for anyway.
    if (energyShort(row->power) || goldShort(unsignedOf(row->gold))) return;
    const tagItemAttrSet* item = tables()->m_ItemAttrSet.getDataById(row->starItem);
    if (item == nullptr) {
        GameDebugger::sendLog(kTag, 0, "wing star-up: no item row %d", row->starItem);
        return;
    }
    const int held = bag()->getNumByTypeAndID(row->starItem, kItemBag);
    if (held >= row->itemCount) {
        m->requestWingUpStar(kBagCost);
        return;
    }
    // Only the missing part is priced: with 5 needed, 3 held and a price of 20, it is (5 - 3) * 20
    // = 40 diamonds. Both costs are stored because sureDiamonds() checks them when the player
    // confirms.
    m_diamondCost = unsignedOf((row->itemCount - held) * item->buyPrice);
    m_goldCost = unsignedOf(row->gold);
    confirmDiamonds(kTextStarTitle, &m_sureStar);
}

void WingStrengthenUiController::dealUpSteps() {
    WingStrengthenUiModle* m = getModle();
    const tagWingSet* row = m ? rowOf(m->getCurWingData()) : nullptr;
    if (row == nullptr) return;
    if (energyShort(row->power) || goldShort(unsignedOf(row->gold))) return;
    // Only a step has a level requirement, and a player exactly at the row's level passes.
    if (me()->getLevel() < unsignedOf(row->level)) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTextLevel);
        return;
    }
    const tagItemAttrSet* item = tables()->m_ItemAttrSet.getDataById(row->stepItem);
    if (item == nullptr) {
        GameDebugger::sendLog(kTag, 0, "wing step-up: no item row %d", row->stepItem);
        return;
    }
    const int held = bag()->getNumByTypeAndID(row->stepItem, kItemBag);
    if (held >= row->itemCount) {
        m->requestUpJie(kBagCost);
        return;
    }
    m_diamondCost = unsignedOf((row->itemCount - held) * item->buyPrice);
    m_goldCost = unsignedOf(row->gold);
    confirmDiamonds(kTextStepTitle, &m_sureStep);
}

// Common end of both confirmations. The dialog goes first, so a shortage notice does not open
// beneath it. Gold is compared again because the purse may have changed while the dialog was open.
void WingStrengthenUiController::sureDiamonds(bool step) {
    town()->releaseMediator(kDialog);
    if (goldShort(m_goldCost)) return;
    // Exactly the price is enough, as everywhere else diamonds are checked.
    if (me()->getDiamond() < m_diamondCost) {
        showShortOfDiamonds(getTarget());
        return;
    }
    if (step)
        getModle()->requestUpJie(kDiamondsForOne);
    else
        getModle()->requestWingUpStar(kDiamondsForOne);
}

void WingStrengthenUiController::onSureDimondGetMaterialUpStar(TEvent*) { sureDiamonds(false); }
void WingStrengthenUiController::onSureDimondGetMaterialUpStep(TEvent*) { sureDiamonds(true); }
void WingStrengthenUiController::onCancelClick(TEvent*) { town()->releaseMediator(kDialog); }

void WingStrengthenUiController::onShengxingClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
    WingStrengthenUiMediator* s = getMediator();
    auto visible = [s](const char* name) {
        cocos2d::Node* n = s->node(name);
        return n != nullptr && n->isVisible();
    };
    cocos2d::Node* material = s->node("materialNode");
    // The visible node tells what the wing needs, as upDataInfo() left it. A single star clears
    // the run flag, so the end of its animation does not send another.
    if (visible("shengxing_node")) {
        m_runActive = false;
        dealUpStar();
    } else if (visible("shengjie_node")) {
        dealUpSteps();
    } else if (visible("jinhua") || (material != nullptr && !material->isVisible())) {
        // The evolution screen is put up before this one hides.
        showWingScreen(WingEvolutionUiMediator::kTownScreen, getTarget());
        s->setvisible(false);
    }
}

// Adds up the cost of every star left in this step and offers the run in a dialog. Nothing is sent
// yet; the two handlers given to the dialog start the run, and they rely on the totals stored
// here.
void WingStrengthenUiController::onLianxuClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
    WingStrengthenUiModle* m = getModle();
    if (m == nullptr) return;
    const wingData cur = m->getCurWingData();
    if (cur.starLevel >= WingStrengthenUiMediator::kStars) return;
    // The number of requests the run will send: from star 7 it is 10 - 7 = 3, for the rows of
    // stars 7, 8 and 9.
    m_runLeft = WingStrengthenUiMediator::kStars - cur.starLevel;
    m_diamondCost = m_goldCost = m_runEnergy = 0;
    m_runMaterialCount = 0;
    for (int s = cur.starLevel; s < WingStrengthenUiMediator::kStars; ++s) {
        const tagWingSet* row = rowOf(cur.id, s, cur.evolutionLevel);
        if (row == nullptr) {
            GameDebugger::sendLog(kTag, 0, "wing star-up run: no row %d %d %d", cur.id, s, cur.evolutionLevel);
            // A gap in the table stops here, before the dialog, so a run cannot be started on
            // partial totals.
            return;
        }
        const tagItemAttrSet* item = tables()->m_ItemAttrSet.getDataById(row->starItem);
        m_goldCost += unsignedOf(row->gold);
        // The diamond price covers the full count and leaves the bag aside: three stars of 5 items
        // at 20 each come to 300.
        m_diamondCost += unsignedOf(row->itemCount * (item ? item->buyPrice : 0));
        m_runMaterialCount += row->itemCount;
        m_runEnergy += row->power;
        // One id stands for the whole run, the last row's, while the count sums every row. The
        // dialog text and the bag check therefore rely on the rows of a step sharing one material.
        m_runMaterialId = row->starItem;
    }
    const tagItemAttrSet* material = tables()->m_ItemAttrSet.getDataById(m_runMaterialId);
    const std::string text = (material ? recordText(material->name) : std::string()) + "x" + std::to_string(m_runMaterialCount);
    auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(openWingSideScreen(kDialog, getTarget()));
    if (dialog == nullptr) return;
    dialog->bindWingMoreUpStar(text.c_str(), static_cast<int>(m_diamondCost), m_runLeft, &m_runDiamonds, &m_runMaterial);
}

void WingStrengthenUiController::onTenTimesUpStarUseDiamond(TEvent*) {
    town()->releaseMediator(kDialog);
    // Energy and gold are compared with the totals of the whole run, before its first star is
    // sent.
    if (energyShort(m_runEnergy) || goldShort(m_goldCost)) return;
    if (me()->getDiamond() < m_diamondCost) {
        showShortOfDiamonds(getTarget());
        return;
    }
    // The flag is set before the request goes out, so a refusal or a missing answer finds the run
    // active and ends it.
    m_runActive = true;
    getMediator()->setUpBtnEnable(false);
    getModle()->requestWingUpStar(kDiamondsInARun);
}

void WingStrengthenUiController::onTenTimesUpStarUseMaterial(TEvent*) {
    town()->releaseMediator(kDialog);
    if (energyShort(m_runEnergy)) return;
    if (bag()->getNumByTypeAndID(m_runMaterialId, kItemBag) < m_runMaterialCount) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTextStarTitle);
        return;
    }
    if (goldShort(m_goldCost)) return;
    m_runActive = true;
    // Zero is the sign for onEndAnim() that this run pays from the bag. Keeping the quoted price
    // here would make the later stars ask for diamonds.
    m_diamondCost = 0;
    getMediator()->setUpBtnEnable(false);
    getModle()->requestWingUpStar(kBagCost);
}

void WingStrengthenUiController::onEndAnim(TEvent*) {
    setShown(getMediator()->node("star_effect"), false);
    // After a single star there is nothing more to do than hide the effect.
    if (!m_runActive) return;
    // m_runLeft still counts the star that has just played. With 3 stars to raise, the first end
    // sends and leaves 2, the second sends and leaves 1, and the third ends the run: three
    // requests in all.
    if (m_runLeft <= 1) {
        endRun();
        return;
    }
    getModle()->requestWingUpStar(m_diamondCost != 0 ? kDiamondsInARun : kBagCost);
    --m_runLeft;
}

// Every way out of a run passes here, whether it finished, was refused or got no answer; otherwise
// both buttons would stay disabled.
void WingStrengthenUiController::endRun() {
    m_runActive = false;
    getMediator()->setUpBtnEnable(true);
}

void WingStrengthenUiController::onPhyBuy(TEvent*) { getMediator()->askForEnergy(); }

// The model.

WingStrengthenUiModle::~WingStrengthenUiModle() {
    // The handles were registered only if inited() ran. They are members, so they must be removed
    // before they are destroyed with the model.
    if (!m_listening) return;
    TMessage::getInstance()->removeMsg(kMsgPlayerChanged, m_attr);
    ServerTool::getInstance()->removeMsg(kStarAnswer, m_star);
    ServerTool::getInstance()->removeMsg(kStepAnswer, m_step);
    ServerTool::getInstance()->removeMsg(kBagList, m_bag);
}

void WingStrengthenUiModle::inited() {
    TMessage::getInstance()->listenMsg(kMsgPlayerChanged, m_attr);
    // The wing is set before the bag list is listened for, because onBagCallBack() draws it.
    m_curWing = wingsOwnedBest();
    ServerTool::getInstance()->listenMsg(kStarAnswer, m_star);
    ServerTool::getInstance()->listenMsg(kStepAnswer, m_step);
    ServerTool::getInstance()->listenMsg(kBagList, m_bag);
    m_listening = true;
    // A run waits for each star's answer: a star that never gets one ends it.
    m_starUp.onNoAnswer([this](const HeldRequests::NoAnswer& report) {
        // Only a failed request shows the notice, but any report ends an active run, since no
        // animation will come to continue it.
        if (report.fate == HeldRequests::Fate::Failed) CommonTipsManage::getInstance()->playAnimTipsText(RequestLock::kNoAnswerText);
        auto* controller = dynamic_cast<WingStrengthenUiController*>(getControler());
        if (controller && controller->runActive()) controller->endRun();
    });
}

// The lock passed along belongs to this kind of request, and the answer handler tests the same
// one; stars and steps therefore do not block each other.
void WingStrengthenUiModle::requestWingUpStar(int costDiamond) { sendWingUpgrade(m_starUp, kStarUp, m_curWing.id, costDiamond); }
void WingStrengthenUiModle::requestUpJie(int costDiamond) { sendWingUpgrade(m_stepUp, kStepUp, m_curWing.id, costDiamond); }

void WingStrengthenUiModle::onAnswerWingUpstar(TEvent* event) {
    const auto* a = event ? static_cast<const WingUpgradeAnswer*>(event->data) : nullptr;
    // The star's material leaves the bag once per star asked: a repeated answer takes none.
    if (a == nullptr || !m_starUp.locked()) return;
    // Released before the result is read, so a refusal frees the lock too. It must also be free by
    // the time the animation ends, when a run sends its next star.
    m_starUp.release();
    auto* controller = dynamic_cast<WingStrengthenUiController*>(getControler());
    if (a->result() != 0) {
        GameDebugger::sendLog(kTag, 0, "%s %d: return %d", "onAnswerWingUpstar", __LINE__, static_cast<int>(a->result()));
        // No star plays after a refusal, so a run would wait for ever: it ends here.
        if (controller && controller->runActive()) controller->endRun();
        return;
    }
    // The cost belongs to the level being left, so the row is looked up before m_curWing takes the
    // upgrade. Taking the items from the local bag now lets upDataInfo() show the lower count at
    // once.
    if (const tagWingSet* before = rowOf(m_curWing)) bag()->SubItemByIdAndType(before->starItem, before->itemCount, kItemBag);
    takeUpgradedWing(*a, m_curWing);
    screen()->upDataInfo(m_curWing);
    // Hands the upgraded wing to the list, so that its own record does not stay at the old level.
    if (WingShowUiMediator* list = screen()->listMediator()) list->setWingDataByidWithOutState(m_curWing);
    // Must follow the update of m_curWing, which decides where the effect stands. In a run, the
    // end of this animation sends the next star.
    screen()->playerUpStarAnim();
    screen()->upDateTheRed();
    // Asks for the bag again after the local subtraction; when the list arrives, onBagCallBack()
    // redraws the material count.
    bag()->RequestBagData(kItemBag);
    CommonTipsManage::getInstance()->playAnimTipsText(kTextStarRaised);
}

// Follows the star's path without an animation or a run: steps are raised one at a time, so a
// refusal only has to free the lock and be logged.
void WingStrengthenUiModle::onAnswerUpJie(TEvent* event) {
    const auto* a = event ? static_cast<const WingUpgradeAnswer*>(event->data) : nullptr;
    if (a == nullptr || !m_stepUp.locked()) return;
    m_stepUp.release();
    if (a->result() != 0) {
        GameDebugger::sendLog(kTag, 0, "%s %d: return %d", "onAnswerUpJie", __LINE__, static_cast<int>(a->result()));
        return;
    }
    takeUpgradedWing(*a, m_curWing);
    screen()->upDataInfo(m_curWing);
    if (WingShowUiMediator* list = screen()->listMediator()) list->setWingDataByidWithOutState(m_curWing);
    screen()->upDateTheRed();
    bag()->RequestBagData(kItemBag);
    CommonTipsManage::getInstance()->playAnimTipsText(kTextStepRaised);
}

void WingStrengthenUiModle::onBagCallBack(TEvent*) { screen()->upDataInfo(m_curWing); }

// Gold, diamonds, energy or level may have changed, so the purse and the energy text are redrawn
// while the wing's own part stays as it is.
void WingStrengthenUiModle::onMySelfAttr(TEvent*) { screen()->resetMyselInfo(); }

}  // namespace fightNS
