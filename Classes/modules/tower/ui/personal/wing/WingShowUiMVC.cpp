/*
 * Runs the wing list screen, where the player browses wings, wears or takes them off, activates
 * the first one and moves on to star-up or evolution. A click goes from the controller to the
 * mediator and on to a static request of the model; the answer reaches the model's listener, which
 * has the mediator redraw through updateTheWing. The selection is an index into m_wingIds kept by
 * the controller, while the owned wings live in the shared WingDataManage. Closing releases this
 * screen together with the star-up and evolution ones, so its objects must not be used afterwards.
 */
#include "modules/tower/ui/personal/wing/WingShowUiMVC.h"

#include <cstdio>
#include <string>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "WingGetAnswer.pb.h"
#include "WingGetRequest.pb.h"
#include "WingTakeAnswer.pb.h"
#include "WingTakeoffRequest.pb.h"
#include "WingTakeonRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CalculateFightNum.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"
#include "modules/tower/ui/personal/wing/WingScreens.h"
#include "modules/tower/ui/personal/wing/WingEvolutionUiMVC.h"
#include "modules/tower/ui/personal/wing/WingStrengthenUiMVC.h"
#include "Entity.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/WingInterface/WingInterface.ccbi";
// Each request is answered under the next number, 145 by 146 and 579 by 580. 197 stands alone
// because only its answer is handled here.
constexpr int kWingList = 145, kWingListAnswer = 146, kWear = 147, kWearAnswer = 148, kTakeOff = 149,
              kTakeOffAnswer = 150, kActivate = 579, kActivateAnswer = 580,
              kEnergyPurchaseAnswer = 197;
constexpr int kMsgPlayerChanged = 900, kMsgWingChanged = 341;
constexpr int kSoundWear = 4, kSoundClose = 7;
constexpr int kTextShortOfGold = 18, kTextNoWing = 519, kTextActivated = 582;
constexpr int kActivationRow = 31;
constexpr unsigned int kPanel = 2;

WingDataManage* wings() { return GameServerData::getInstance()->getWingDataManage(); }
GameConfigData* tables() { return GameConfigData::getInstance(); }

// The payload is cast without a type check, so Answer has to be the message class of the id the
// handler listens to. A null event and an event without data both give null, which the handlers
// test.
template <class Answer>
const Answer* answerOf(TEvent* event) {
    return event ? static_cast<const Answer*>(event->data) : nullptr;
}

// A refused answer leaves one line and changes nothing.
bool accepted(uint32_t result, const char* handler, int line) {
    if (result == 0) return true;
    GameDebugger::sendLog(kTag, 0, "%s %d: return %d", handler, line, static_cast<int>(result));
    return false;
}

std::string number(int value) {
    // The longest int, -2147483648, takes 11 characters and the terminator, so 16 bytes are
    // enough.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

}  // namespace

// The mediator.

WingShowUiMediator::WingShowUiMediator() : LayoutMediator(kTag, "~WingShowUiMediator") {}

WingShowUiMediator::~WingShowUiMediator() {
    // The panel's own figure is built from the pool this one goes back to.
    m_figure.free();
    // Passing false keeps the lookup from creating a panel merely to show it; if none exists,
    // nothing happens.
    if (auto* panel = dynamic_cast<PersonalEuipUIMediator*>(town()->getMediator(kPanel, false))) panel->setVisible(true);
}

void WingShowUiMediator::initContorler() { m_controller = new WingShowUiController(); }

// The order matters: updateTheWing at the end writes into the labels found first, searches
// m_wingIds and compares with m_activeWingId, so all of these must be filled before it runs.
void WingShowUiMediator::inited() {
    loadLayout(kLayout, "WingUI");
    findWingAttrRows(*this, kAttrRows, m_attrNameLabels, m_attrValueLabels, nullptr);
    m_nameLabel = node<cocos2d::Label>("txtWingName");
    m_takeOff = node("Xiexia");
    m_wear = node("Wear");
    m_makeLive = node("makeLive");
    m_activeGold = node<cocos2d::Label>("activeGold");
    m_fightNum = node<cocos2d::Label>("fight_num");
    m_close = node("close");
    m_roleNode = node("renwu_node");
    m_ownedButtons = node("button_node1");
    m_unownedButtons = node("button_node2");
    m_red[0] = node("red1");
    m_red[1] = node("red2");
    m_red[2] = node("red3");
    // The role starts with wing 0; updateTheWing below puts the selected wing on the same figure
    // through changeWing.
    showWingFigure(m_figure, m_roleNode, 0);
    m_wingIds = wingIdList(tables()->m_WingSet);
    if (const tagFormulaConstantSet* row = tables()->m_FormulaConstant.getDataById(kActivationRow)) {
        m_activeWingId = wholeOf(row->floatValue(2));
        m_activeCost = wholeOf(row->floatValue(3));
    } else {
        GameDebugger::sendLog(kTag, 0, "wing list: no formula row %d", kActivationRow);
    }
    char cost[24];
    std::snprintf(cost, sizeof cost, "x%d", m_activeCost);
    setText(m_activeGold, cost);
    // The activation wing is the first selection, until the answer to the list request picks the
    // worn or first listed wing.
    updateTheWing(m_activeWingId);
    resetMyselInfo();
    upDateTheRed();
}

// Gives 0 when the index lies outside the list, as it does for any index while the list is empty.
// Without a controller index 0 is assumed, which is the first wing.
int WingShowUiMediator::currentWingId() const {
    auto* c = dynamic_cast<WingShowUiController*>(getControler());
    const int index = c ? c->getCurIndex() : 0;
    return index >= 0 && index < static_cast<int>(m_wingIds.size()) ? m_wingIds[static_cast<size_t>(index)] : 0;
}

// The one place that redraws for a wing: it moves the selection, then the figure, name, buttons
// and attributes. An id missing from m_wingIds leaves the selection where it was, though the rest
// is still drawn for that id.
void WingShowUiMediator::updateTheWing(int wingId) {
    auto* c = dynamic_cast<WingShowUiController*>(getControler());
    for (size_t i = 0; i < m_wingIds.size(); ++i)
        if (m_wingIds[i] == wingId && c) c->setCurIndex(static_cast<int>(i));
    if (Entity* figure = m_figure.entity()) figure->changeWing(wingId);
    // The name is read from the row of star 1, evolution 1, whatever level the player's own wing
    // has reached.
    const tagWingSet* named = tables()->m_WingSet.getDataByIdAndStarAndEvol(wingId, 1, 1);
    if (named == nullptr) GameDebugger::sendLog(kTag, 0, "wing list: no wing row %d 1 1", wingId);
    setText(m_nameLabel, named ? recordText(named->name) : "");
    if (isHaveThisWing(wingId)) {
        setShown(m_ownedButtons, true);
        setShown(m_unownedButtons, false);
        setShown(m_makeLive, false);
        // For an owned wing exactly one of the two buttons is shown. onWearClick reads their
        // visibility to choose its request, so this is state as well as display.
        const bool worn = getTheWingState(wingId);
        setShown(m_takeOff, worn);
        setShown(m_wear, !worn);
        const wingData owned = getTheWingDataById(wingId);
        if (owned.id != 0) updateTheWingAttr(owned);
        return;
    }
    // A wing not owned is previewed with the star and evolution levels a new wingData starts with.
    wingData fresh;
    fresh.id = wingId;
    updateTheWingAttr(fresh);
    setShown(m_ownedButtons, false);
    // Among the wings not owned only the activation wing gets its button group; for the others
    // both groups are hidden, leaving nothing to press but browsing and the general buttons.
    const bool activation = wingId == m_activeWingId;
    setShown(m_unownedButtons, activation);
    if (activation) {
        setShown(m_makeLive, true);
        setShown(m_takeOff, false);
        setShown(m_wear, false);
    }
}

void WingShowUiMediator::updateTheWingAttr(wingData wing) {
    clearAttrLb();
    float totals[kAttrIdCount] = {};
    const tagWingSet* row = tables()->m_WingSet.getDataByIdAndStarAndEvol(wing.id, wing.starLevel, wing.evolutionLevel);
    if (row == nullptr) {
        GameDebugger::sendLog(kTag, 0, "wing list: no wing row %d %d %d", wing.id, wing.starLevel, wing.evolutionLevel);
    } else {
        int shown = 0;
        const int n = usedCount(row->attrCount, static_cast<int>(sizeof row->attrs / sizeof row->attrs[0]));
        // Here i walks the table entries and shown the label rows, so a skipped entry leaves no
        // gap: with types 3, 99 and 5, where 99 is out of range, 3 fills row 0 and 5 fills row 1.
        // The limit kAttrRows keeps shown inside the label vectors, which findWingAttrRows filled
        // with that many entries, nulls included.
        for (int i = 0; i < n && shown < kAttrRows; ++i) {
            const tagAttrEntry& a = row->attrs[i];
            if (a.type < 0 || a.type >= kAttrIdCount) {
                GameDebugger::sendLog(kTag, 0, "wing list: attribute %d of wing %d skipped", a.type, wing.id);
                continue;
            }
            const tagTipAttribute* caption = tables()->m_TipAttribute.getDataById(a.type);
            setText(m_attrNameLabels[static_cast<size_t>(shown)], caption ? recordText(caption->name) : "");
            setText(m_attrValueLabels[static_cast<size_t>(shown)], number(a.value));
            // Sums are kept by type, so a type listed twice takes two label rows but enters the
            // fighting capacity as one total.
            totals[a.type] += static_cast<float>(a.value);
            ++shown;
        }
    }
    // Without a table row the number becomes 0, so the value of the wing shown before does not
    // remain.
    setText(m_fightNum, number(row ? g_calculate_fighting_capacity(totals) : 0));
}

void WingShowUiMediator::clearAttrLb() {
    for (cocos2d::Label* l : m_attrNameLabels) setText(l, "");
    for (cocos2d::Label* l : m_attrValueLabels) setText(l, "");
}

void WingShowUiMediator::resetMyselInfo() { showWingPurse(m_view.get()); }

void WingShowUiMediator::upDateTheRed() { showWingRedPoints(m_red[0], m_red[1], m_red[2]); }

// Showing the screen also requests the list again, and that answer may move the selection back to
// the worn wing. Hiding only plays the closing sound and keeps the mediator alive. Before the
// layout is loaded the call does nothing.
void WingShowUiMediator::setvisible(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
    upDateTheRed();
    if (visible)
        WingShowUiModle::requestWingList();
    else
        GameMusicTool::playEventByEnum(kSoundClose);
}

bool WingShowUiMediator::isInCloseRect(cocos2d::Vec2 point) { return m_close && worldBox(m_close).containsPoint(point); }

// Nothing is redrawn unless an owned record took the new state. When one did, the redraw also
// makes that wing the selected one, even if the player has browsed elsewhere since the request.
void WingShowUiMediator::updateTheWingState(int wingId, int state) {
    if (wings()->getWings().empty()) return;
    if (!setOwnedWingState(wingId, state)) return;
    updateTheWing(wingId);
}

// Returns the first larger id in list order, which is the nearest one only while m_wingIds
// ascends. With ids 1, 2 and 4, wing 2 gives 4 and wing 4 gives -1.
int WingShowUiMediator::getNextEvolutionWing(int wingId) const {
    for (int32_t id : m_wingIds)
        if (id > wingId) return id;
    return -1;
}

bool WingShowUiMediator::getTheWingState(int wingId) const { return wings()->getTheWingState(wingId); }
wingData WingShowUiMediator::getTheWingDataById(int wingId) const { return wings()->getTheWingDataById(wingId); }
bool WingShowUiMediator::isHaveThisWing(int wingId) const { return wings()->isHaveThisWing(wingId); }
wingData WingShowUiMediator::getTheBestWing() const { return wings()->getTheBestWing(); }
void WingShowUiMediator::setWingDataByidWithOutState(wingData wing) { wings()->setWingDataByidWithOutState(wing); }

// Browsing stops at both ends instead of wrapping: at index 0 a step of -1 gives -1 and is
// ignored, as is a step past the last wing.
void WingShowUiMediator::browse(int step) {
    auto* c = dynamic_cast<WingShowUiController*>(getControler());
    if (c == nullptr) return;
    const int next = c->getCurIndex() + step;
    if (next < 0 || next >= static_cast<int>(m_wingIds.size())) return;
    c->setCurIndex(next);
    updateTheWing(m_wingIds[static_cast<size_t>(next)]);
}

// The visible button decides the request, as updateTheWing left it. With neither visible, as on
// the activation wing before it is owned, nothing is sent.
void WingShowUiMediator::onWearClick() {
    const int wingId = currentWingId();
    if (m_takeOff && m_takeOff->isVisible())
        WingShowUiModle::requestTakeOffWing(wingId);
    else if (m_wear && m_wear->isVisible())
        WingShowUiModle::requestWearWing(wingId);
}

void WingShowUiMediator::onMakeliveClick() {
    // Comparing in 64 bits keeps large gold amounts from turning negative and a negative cost from
    // turning huge. Holding exactly the cost is enough: 500 gold passes for a cost of 500.
    if (static_cast<int64_t>(me()->getGold()) < m_activeCost) {
        GoldRechargeMediator::showShortage(tableText(kTextShortOfGold).c_str(), static_cast<cocos2d::Node*>(getTarget()),
                                           static_cast<cocos2d::Node*>(getTarget()));
        return;
    }
    // The lock stays taken until onAnswerActiveWing releases it, so repeated clicks in between
    // send nothing more.
    WingShowUiModle::requestActiveWing(m_activation);
}

// Star-up and evolution need a wing to work on, so without any the player gets a tip and stays
// here.
void WingShowUiMediator::goToScreen(unsigned int id) {
    if (wings()->getWings().empty()) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTextNoWing);
        return;
    }
    showWingScreen(id, getTarget());
    // The list is hidden, not released, because the screen just opened reaches it through
    // WingListLink.
    setvisible(false);
}

// Static and free of member access, so it can carry on after the second release has taken the list
// away, and the other wing screens can call it as well. A caller belonging to one of these screens
// has to return straight after it.
void WingShowUiMediator::closeWingScreens() {
    town()->releaseMediator(WingStrengthenUiMediator::kTownScreen);
    town()->releaseMediator(kTownScreen);
    town()->releaseMediator(WingEvolutionUiMediator::kTownScreen);
}

// The controller.

void WingShowUiController::initModle() { m_modle = new WingShowUiModle(); }

void WingShowUiController::inited() {
    using C = WingShowUiController;
    GUILayer* view = getMediator()->getView();
    m_events.bindModal(view, this, &C::onTouchDown, &C::onTouchEnd,
                       {{"onWingClick", &C::onWingClick}, {"onWingStrengthen", &C::onWingStrengthen},
                        {"onWingEvolution", &C::onWingEvolution}, {"onLeftClick", &C::onLeftClick},
                        {"onRightClick", &C::onRightClick}, {"onWearClick", &C::onWearClick},
                        {"onMakeliveClick", &C::onMakeliveClick}, {"onPlus02Click", &C::onPlus02Click},
                        {"onPlus01Click", &C::onPlus01Click}, {"onQuesClick", &C::onQuesClick}});
}

void WingShowUiController::onTouchDown(TEvent*) {}

void WingShowUiController::onTouchEnd(TEvent* event) {
    cocos2d::Vec2 at;
    WingShowUiMediator* screen = getMediator();
    // The visibility test matters because the list lives on, hidden, behind the star-up and
    // evolution screens; a touch on its close box must not shut them then.
    if (!touchLocation(event, at) || !screen->isVisiable() || !screen->isInCloseRect(at)) return;
    WingShowUiMediator::closeWingScreens();  // this controller goes with its screen
}

void WingShowUiController::onWingClick(TEvent*) {}
void WingShowUiController::onWingStrengthen(TEvent*) { getMediator()->goToScreen(WingStrengthenUiMediator::kTownScreen); }
void WingShowUiController::onWingEvolution(TEvent*) { getMediator()->goToScreen(WingEvolutionUiMediator::kTownScreen); }
void WingShowUiController::onLeftClick(TEvent*) { getMediator()->browse(-1); }
void WingShowUiController::onRightClick(TEvent*) { getMediator()->browse(1); }
void WingShowUiController::onWearClick(TEvent*) { getMediator()->onWearClick(); }
void WingShowUiController::onMakeliveClick(TEvent*) { getMediator()->onMakeliveClick(); }

void WingShowUiController::onPlus02Click(TEvent*) { openWingExchange(getTarget()); }
void WingShowUiController::onPlus01Click(TEvent*) { openWingVip(getTarget()); }
void WingShowUiController::onQuesClick(TEvent*) { openWingHelp(getTarget()); }

// The model.

WingShowUiModle::~WingShowUiModle() {
    // Without inited nothing was registered. Otherwise each listener added there is removed with
    // the same id and member, since a message arriving later would call into a destroyed model.
    if (!m_listening) return;
    TMessage::getInstance()->removeMsg(kMsgPlayerChanged, m_attr);
    ServerTool* tool = ServerTool::getInstance();
    tool->removeMsg(kWingListAnswer, m_list);
    tool->removeMsg(kTakeOffAnswer, m_takeOff);
    tool->removeMsg(kWearAnswer, m_wear);
    tool->removeMsg(kActivateAnswer, m_active);
    tool->removeMsg(kEnergyPurchaseAnswer, m_energy);
}

// The unchecked cast relies on this model being created by WingShowUiController, whose screen is a
// WingShowUiMediator.
WingShowUiMediator* WingShowUiModle::screen() const { return static_cast<WingShowUiMediator*>(getMediator()); }

void WingShowUiModle::inited() {
    TMessage::getInstance()->listenMsg(kMsgPlayerChanged, m_attr);
    ServerTool* tool = ServerTool::getInstance();
    tool->listenMsg(kWingListAnswer, m_list);
    tool->listenMsg(kTakeOffAnswer, m_takeOff);
    tool->listenMsg(kWearAnswer, m_wear);
    tool->listenMsg(kActivateAnswer, m_active);
    tool->listenMsg(kEnergyPurchaseAnswer, m_energy);
    m_listening = true;
    // The request goes out after the listeners are in place, so its answer finds one.
    requestWingList();
}

void WingShowUiModle::requestWingList() {
    WingGetRequest r;
    r.set_playerid(0);
    ServerTool::getInstance()->send(kWingList, r);
}

void WingShowUiModle::requestWearWing(int wingId) {
    WingTakeonRequest r;
    r.set_id(static_cast<uint32_t>(wingId));
    ServerTool::getInstance()->send(kWear, r);
}

void WingShowUiModle::requestTakeOffWing(int wingId) {
    WingTakeoffRequest r;
    r.set_id(static_cast<uint32_t>(wingId));
    ServerTool::getInstance()->send(kTakeOff, r);
}

void WingShowUiModle::requestActiveWing(RequestLock& lock) {
    CommonRequest r;
    // The result of send is dropped: while the lock is held the click simply has no effect.
    lock.send(kActivate, r);
}

// This handler only chooses what to show and does not store the entries. The worn id comes from
// the player record, and 0 means none is worn: with 0 and a list of 12 and 14, wing 12 is shown.
// An empty list leaves the display as it is.
void WingShowUiModle::onAnswerWingList(TEvent* event) {
    const auto* a = answerOf<WingGetAnswer>(event);
    if (a == nullptr || !accepted(a->result(), "onAnswerWingList", __LINE__)) return;
    if (a->data_size() == 0) return;
    const int worn = static_cast<int>(me()->getWingId());
    screen()->updateTheWing(worn != 0 ? worn : static_cast<int>(a->data(0).id()));
}

void WingShowUiModle::onAnswerWearWing(TEvent* event) {
    const auto* a = answerOf<WingTakeAnswer>(event);
    if (a == nullptr || !accepted(a->result(), "onAnswerWearWing", __LINE__)) return;
    int wingId = static_cast<int>(a->id());
    // The local record is changed first so the buttons switch at once; the list requested next
    // then brings the server's view.
    screen()->updateTheWingState(wingId, 1);
    requestWingList();
    GameMusicTool::playEventByEnum(kSoundWear);
    // The message carries the address of a local variable, so a listener must read the id during
    // the call and not keep the pointer.
    TMessage::getInstance()->sendMsg(kMsgWingChanged, &wingId);
}

void WingShowUiModle::onAnswerTakeOffWing(TEvent* event) {
    const auto* a = answerOf<WingTakeAnswer>(event);
    if (a == nullptr || !accepted(a->result(), "onAnswerTakeOffWing", __LINE__)) return;
    screen()->updateTheWingState(static_cast<int>(a->id()), 0);
    // Null data is what tells listeners that a wing came off; wearing one passes a pointer to its
    // id.
    TMessage::getInstance()->sendMsg(kMsgWingChanged, nullptr);
    GameMusicTool::playEventByEnum(kSoundWear);
}

void WingShowUiModle::onAnswerActiveWing(TEvent* event) {
    const auto* a = answerOf<CommonAnswer>(event);
    if (a == nullptr) return;
    // Released before the result is looked at; otherwise a refused activation would leave the lock
    // taken and the button dead.
    screen()->activation().release();
    if (!accepted(a->result(), "onAnswerActiveWing", __LINE__)) return;
    wingData fresh;
    // No id is read from the answer, so the new wing takes the one inited read from the formula
    // table.
    fresh.id = screen()->activeWingId();
    // A repeated answer finds the wing owned: it is not listed twice.
    if (wings()->isHaveThisWing(fresh.id)) return;
    appendOwnedWing(fresh);
    screen()->updateTheWing(fresh.id);
    // updateTheWing does not touch the red points. With a wing now owned, this call puts out the
    // activation point.
    screen()->upDateTheRed();
    CommonTipsManage::getInstance()->playAnimTipsText(kTextActivated);
}

// The new energy comes through the player record; the answer only ends the purchase.
void WingShowUiModle::onAnswerEnergyPurchase(TEvent* event) {
    // The lock is released whatever the result, so a refused purchase can be tried again.
    if (answerOf<CommonAnswer>(event) != nullptr) screen()->energyPurchase().release();
}

void WingShowUiModle::onMySelfAttr(TEvent*) { screen()->resetMyselInfo(); }

}  // namespace fightNS
