/*
 * Runs the sweep screen: the player picks a count, and the sweep button checks it against stamina
 * first and sweep books second. The mediator loads the layout and holds the two limits given
 * through setData(), the controller holds the choice, and the model sends the record request on
 * closing. m_chosen is the number set with the plus and minus buttons, while m_count is the number
 * the checks use. The two differ only in the second option, which works m_count out from the
 * stamina.
 */
#include "modules/tower/ui/activitiesUI/TeamCopySweep.h"

#include <algorithm>
#include <string>

#include "CommonRequest.pb.h"
#include "engine/ControlButton.h"
#include "engine/Label.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/BuyItemConfirmMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/StrengthPotionMediator.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/activitiesUI/TeamStaminaDialog.h"

namespace fightNS {
namespace {
constexpr unsigned kDialogScreen = 42;
constexpr int kBookText = 90, kStaminaFull = 382, kStaminaCap = 999;

// A missing node counts as not shown, so the check handlers below go on with their work when their
// mark is absent from the layout.
bool shown(const cocos2d::Node* node) { return node != nullptr && node->isVisible(); }
void enable(cocos2d::extension::ControlButton* button, bool enabled) {
    if (button != nullptr) button->setEnabled(enabled);
}
// With create false it only finds a dialog that already exists; null also when the screen under
// that id is of another type.
CommonTipsWindowMediator* dialog(bool create) {
    return dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialogScreen, create));
}
}  // namespace

// ---------------------------------------------------------------- controller

TeamCopySweepController::~TeamCopySweepController() = default;

void TeamCopySweepController::initModle() { m_modle = new TeamCopySweepModel(); }

TeamCopySweepMediator* TeamCopySweepController::screen() const { return static_cast<TeamCopySweepMediator*>(m_mediator); }

// Ties the layout's named clicks to the handlers and starts in the first option with one sweep.
void TeamCopySweepController::inited() {
    GUILayer* view = screen()->getView();
    makeModalView(view);
    using C = TeamCopySweepController;
    m_events.on(view, "onReturnClick", this, &C::onCloseClick);
    m_events.on(view, "onCheckClick", this, &C::check1);
    m_events.on(view, "onCheck1Click", this, &C::check2);
    m_events.on(view, "onRightClick", this, &C::onAddClick);
    m_events.on(view, "onLeftClick", this, &C::onReduceClick);
    m_events.on(view, "onSweep1Click", this, &C::sweepClick);
    m_events.on(view, "onSweepClick", this, &C::sweepAllClick);
    m_option = true;
    m_chosen = m_count = 1;
}

// One sweep takes one book, so the book line repeats the count while the stamina line multiplies
// it: 3 sweeps at 6 stamina show "x18" and "x3".
void TeamCopySweepController::showCounts() {
    setText(screen()->node("num"), std::to_string(m_count));
    setText(screen()->node("phy_num"), "x" + std::to_string(screen()->getStaminaCost() * m_count));
    setText(screen()->node("book_num1"), "x" + std::to_string(m_count));
}

// Goes back to the hand-picked count. m_chosen was left alone by check2(), so a choice of 4
// returns as 4 after a visit to the other option.
void TeamCopySweepController::check1(TEvent*) {
    if (shown(screen()->node("check1"))) return;
    setShown(screen()->node("check1"), true);
    setShown(screen()->node("check2"), false);
    m_option = true;
    m_count = m_chosen;
    enable(screen()->getAddBtn(), true);
    enable(screen()->getReduceBtn(), true);
}

// Switches to as many sweeps as stamina and the maximum allow, and locks the plus and minus
// buttons, whose handlers would overwrite m_count with m_chosen.
void TeamCopySweepController::check2(TEvent*) {
    if (shown(screen()->node("check2"))) return;
    setShown(screen()->node("check2"), true);
    setShown(screen()->node("check1"), false);
    m_option = false;
    enable(screen()->getAddBtn(), false);
    enable(screen()->getReduceBtn(), false);
    const int cost = screen()->getStaminaCost();
    const uint32_t stamina = me() != nullptr ? me()->getPower() : 0;
    // A sweep that costs nothing is limited by the maximum alone.
    const int affordable = cost <= 0 ? screen()->getMaxCount() : static_cast<int>(stamina / static_cast<uint32_t>(cost));
    // With 45 stamina, a cost of 6 and a maximum of 10, 45 / 6 gives 7 sweeps; with 90 stamina the
    // 15 affordable ones are cut to 10. The count is 0 when the stamina does not cover one sweep.
    m_count = std::min(screen()->getMaxCount(), affordable);
}

void TeamCopySweepController::onAddClick(TEvent*) {
    // Until setData() has given a maximum it is 0, and this button does nothing.
    if (m_chosen >= screen()->getMaxCount()) return;
    m_count = ++m_chosen;
    showCounts();
}

void TeamCopySweepController::onReduceClick(TEvent*) {
    if (m_chosen <= 1) return;
    m_count = --m_chosen;
    showCounts();
}

void TeamCopySweepController::sweepClick(TEvent*) {
    PlayerMyself* self = me();
    if (self == nullptr) return;
    auto* target = static_cast<cocos2d::Node*>(m_mediator->getTarget());
    // The cost is widened before the multiplication, so a large product cannot overflow int. At a
    // cost of 6 and 10 sweeps, 59 stamina opens the dialog and 60 passes on to the books.
    if (static_cast<int64_t>(self->getPower()) < static_cast<int64_t>(screen()->getStaminaCost()) * m_count) {
        // The dialog is handed pointers to two members of this controller; they lead its buttons
        // to onStaminaCancel() and onStaminaConfirm().
        return showTeamStaminaDialog(target, &m_cancel, &m_certain);
    }
    if (self->getSweepBook() >= static_cast<float>(m_count)) return;
    auto* offer = dynamic_cast<BuyItemConfirmMediator*>(town()->getMediator(BuyItemConfirmMediator::kTownScreen, true));
    if (offer == nullptr) return;
    // A target is registered only when the shared window has none yet, so one that is already
    // placed keeps its place.
    if (offer->getTarget() == nullptr) offer->registerTarget(target);
    const tagItemAttrSet* book = GameConfigData::getInstance()->m_ItemAttrSet.getDataById(kSweepBook);
    // Books are offered in tens, and the price passed is for all ten: 200 for a book that costs
    // 20.
    offer->initItem(kSweepBook, 10 * (book != nullptr ? book->buyPrice : 0), 10, tableText(kBookText));
    offer->setVisible(true);
}

void TeamCopySweepController::sweepAllClick(TEvent*) {}

void TeamCopySweepController::onStaminaCancel(TEvent*) {
    // Asks for the dialog without creating it, since there is no use in making one just to hide
    // it.
    if (CommonTipsWindowMediator* box = dialog(false)) box->setVisible(false);
}

// Hides the dialog first, then opens the potion window, unless the stamina is already at 999 or
// more; in that case only a floating notice appears.
void TeamCopySweepController::onStaminaConfirm(TEvent*) {
    onStaminaCancel(nullptr);
    if (me() != nullptr && me()->getPower() >= kStaminaCap) return CommonTipsManage::getInstance()->playAnimTipsText(kStaminaFull);
    StrengthPotionMediator::openFromPlus(static_cast<cocos2d::Node*>(m_mediator->getTarget()));
}

void TeamCopySweepController::onCloseClick(TEvent*) {
    // The request goes out while the screen is still held. Releasing comes last, and no member is
    // touched after it.
    static_cast<TeamCopySweepModel*>(m_modle)->onRecordCall();
    town()->releaseMediator(TeamCopySweepMediator::kScreen);
}

// ---------------------------------------------------------------- mediator

TeamCopySweepMediator::TeamCopySweepMediator() : LayoutMediator(Leave::Purge) {}

void TeamCopySweepMediator::initContorler() { m_controller = new TeamCopySweepController(); }

// Null when the layout has no such button or the node is of another type; enable() accepts that.
cocos2d::extension::ControlButton* TeamCopySweepMediator::getAddBtn() const {
    return dynamic_cast<cocos2d::extension::ControlButton*>(node("addBtn"));
}

cocos2d::extension::ControlButton* TeamCopySweepMediator::getReduceBtn() const {
    return dynamic_cast<cocos2d::extension::ControlButton*>(node("reduceBtn"));
}

void TeamCopySweepMediator::inited() {
    loadLayout("ui/CopyActivites/SweepInterface.ccbi", "IndexLayer");
}

// ---------------------------------------------------------------- model

void TeamCopySweepModel::onRecordCall() {
    CommonRequest request;
    ServerTool::getInstance()->send(kRecordRequest, request);
}

}  // namespace fightNS
