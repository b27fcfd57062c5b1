/*
 * Drives the wing evolution screen: it shows a wing beside its successor with the costs of
 * evolving, and sends the evolve request. Showing the screen picks the best owned wing, draws it
 * and stores it in the model, whose copy the evolve checks, the material tip and later redraws
 * read. The evolve button runs the mediator's checks, which end in a tip, a recharge prompt, a
 * diamond confirmation or the model's request. A successful answer updates the stored wing,
 * redraws, and asks for the wing list, the wearing of the wing and the bag. The model's event
 * handles are registered in its inited() and removed in its destructor.
 */
#include "modules/tower/ui/personal/wing/WingEvolutionUiMVC.h"

#include <cstdio>
#include <string>

#include "Entity.h"
#include "ListBagAnswer.pb.h"
#include "WingTakeonRequest.pb.h"
#include "WingUpgradeAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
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
#include "modules/tower/ui/personal/wing/WingScreens.h"
#include "modules/tower/ui/personal/wing/WingShowUiMVC.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/WingInterface/WingInterface2.ccbi";
// 584 and 27 are listened for on ServerTool and 900 on TMessage; a listener must be removed from
// the same dispatcher it was added to.
constexpr int kEvolve = 583, kEvolveAnswer = 584, kBagList = 27, kMsgPlayerChanged = 900;
constexpr int kTextShortOfGold = 18, kTextShortOfDiamonds = 19, kTextLevel = 49, kTextConfirm = 443,
              kTextPrice = 518, kTextShortOfPoint = 520, kTextEnergy = 521, kTextEvolved = 523, kTextTitle = 532;
constexpr int kSoundButton = 22, kSoundClose = 7;
constexpr unsigned int kDialog = 42;
constexpr int kItemBag = 1, kEvolveStar = 10, kEvolveStep = 5;
const cocos2d::Color3B kShort(255, 0, 0), kReached(0, 255, 42);

BagItems* bag() { return GameServerData::getInstance()->getBagItems(); }
GameConfigData* tables() { return GameConfigData::getInstance(); }

// A row is keyed by wing id, star and evolution level together, so callers must expect null when
// the table lacks that combination.
const tagWingSet* wingRowOf(const wingData& w) {
    return tables()->m_WingSet.getDataByIdAndStarAndEvol(w.id, w.starLevel, w.evolutionLevel);
}

void setColour(cocos2d::Node* node, const cocos2d::Color3B& colour) {
    if (node) node->setColor(colour);
}

std::string number(int value) { return std::to_string(value); }

}  // namespace

WingEvolutionUiMediator::WingEvolutionUiMediator() : LayoutMediator(kTag, "~WingEvolutionUiMediator") {}

void WingEvolutionUiMediator::initContorler() { m_controller = new WingEvolutionUiController(); }

WingShowUiMediator* WingEvolutionUiMediator::listMediator() const { return m_list.get(); }

void WingEvolutionUiMediator::inited() {
    m_material.build(loadLayout(kLayout, "WingUI"), 36);
    m_close = node("close");
    m_bg = node("bg");
    m_list.hold();
    m_roleNode1 = node("renwu_node1");
    m_roleNode2 = node("renwu_node2");
    findWingAttrRows(*this, kAttrRows, m_attrNameLabels, m_attrValueLabels, &m_attrGainLabels);
    // Both figures start with wing 0; updateTheInfo() puts the real wings on them through
    // changeWing().
    showWingFigure(m_figure, m_roleNode1, 0);
    showWingFigure(m_nextFigure, m_roleNode2, 0);
}

const tagWingSet* WingEvolutionUiMediator::currentRow() const {
    auto* m = dynamic_cast<WingEvolutionUiModle*>(getModle());
    return m ? wingRowOf(m->getCurWingData()) : nullptr;
}

// The scan runs to the end of the table without stopping at a match, so a later marked row of the
// same wing overwrites an earlier one.
wingData WingEvolutionUiMediator::getTheEvolationById(int wingId) const {
    wingData evo;
    const auto& table = tables()->m_WingSet;
    for (int i = 0; i < table.getCount(); ++i) {
        const tagWingSet& row = table.getData()[i];
        if (row.id != wingId || row.evolveMark == 0) continue;
        evo.id = row.id;
        evo.state = 0;
        evo.starLevel = row.star;
        evo.evolutionLevel = row.step;
    }
    return evo;
}

// Opening starts again from the best owned wing, whatever was shown before. Closing refreshes the
// red points and plays the sound, but leaves the drawn contents and the model's wing as they were.
void WingEvolutionUiMediator::setvisible(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
    upDateTheRed();
    if (!visible) {
        GameMusicTool::playEventByEnum(kSoundClose);
        return;
    }
    const wingData best = wingsOwnedBest();
    updateTheInfo(best);
    resetMyselInfo();
    // evolve() and the bag callback work on the model's wing, so it has to be the one just drawn.
    if (auto* m = dynamic_cast<WingEvolutionUiModle*>(getModle())) m->setCueWingData(best);
}

// Draws the wing passed in and does not touch the model's copy. A caller that switches to another
// wing must also store it there, or the evolve button would act on a different wing from the one
// on screen.
void WingEvolutionUiMediator::updateTheInfo(wingData d) {
    WingShowUiMediator* list = listMediator();
    const int next = list ? list->getNextEvolutionWing(d.id) : -1;
    // Cleared before the branch below, so a wing without a successor doesn't keep the material
    // icon of the wing drawn before it.
    m_material.clearIcon();
    if (Entity* e = m_figure.entity()) e->changeWing(d.id);
    const wingData evo = getTheEvolationById(d.id);
    const tagWingSet* dRow = wingRowOf(d);
    // Negative covers both a missing wing list and a wing with nothing after it. The nodes hidden
    // here are shown again further down, because the same view is redrawn for other wings.
    if (next < 0) {
        setShown(m_roleNode2, false);
        setShown(node("txtWingName2"), false);
        setShown(node("label10"), false);
        setText(node("money"), "x0");
        setText(node("label12"), "0");
        clearAttrLb();
        setShown(node("node2"), true);
        setShown(node("node1"), false);
        setText(node("txtWingName1"), dRow ? recordText(dRow->name) : "");
        return;
    }
    setShown(node("node2"), false);
    setShown(node("node1"), true);
    setShown(m_roleNode2, true);
    setShown(node("txtWingName2"), true);
    setShown(node("label10"), true);
    const tagWingSet* evoRow = wingRowOf(evo);
    // Only the id is set; star and evolution level keep wingData's defaults, which select the next
    // wing's first row.
    wingData first;
    first.id = next;
    const tagWingSet* nextRow = wingRowOf(first);
    if (Entity* e = m_nextFigure.entity()) e->changeWing(next);
    // Rows the screen cannot do without leave their labels empty.
    if (evoRow == nullptr) GameDebugger::sendLog(kTag, 0, "wing evolution: no evolution row of wing %d", d.id);
    if (nextRow == nullptr) GameDebugger::sendLog(kTag, 0, "wing evolution: no first row of wing %d", next);
    // The left name comes from the wing's evolution row here, while the branch for the last wing
    // takes it from the wing's current row.
    const std::string evoName = evoRow ? recordText(evoRow->name) : "";
    const std::string nextName = nextRow ? recordText(nextRow->name) : "";
    setText(node("txtWingName1"), evoName);
    setText(node("label9"), evoName);
    setText(node("txtWingName2"), nextName);
    setText(node("label10"), nextName);
    const int material = evoRow ? evoRow->evolveItem : 0;
    const int needed = evoRow ? evoRow->itemCount : 0;
    m_material.showIcon(material);
    const int held = bag()->getNumByTypeAndID(material, kItemBag);
    setText(node("icon_num"), number(held) + "/" + number(needed));
    // Holding exactly the needed count is enough: 3 of 5 gives a red "3/5", 5 of 5 a green "5/5".
    setColour(node("icon_num"), held < needed ? kShort : kReached);
    // Step and star are judged together and share one colour, so a wing with the right star but a
    // lower step shows both numbers in red.
    const bool atPoint = d.evolutionLevel == evo.evolutionLevel && d.starLevel == evo.starLevel;
    setColour(node("jieNum"), atPoint ? kReached : kShort);
    setColour(node("xingNum"), atPoint ? kReached : kShort);
    setText(node("jieNum"), number(evo.evolutionLevel));
    setText(node("xingNum"), number(evo.starLevel));
    setText(node("money"), number(evoRow ? evoRow->gold : 0));
    const int level = evoRow ? evoRow->level : 0;
    setText(node("label18"), number(level));
    // A negative table level counts as 0. Cast directly to unsigned, -1 would become 4294967295
    // and no player could reach it.
    setColour(node("label18"), me()->getLevel() >= static_cast<uint32_t>(level < 0 ? 0 : level) ? kReached : kShort);
    const tagItemAttrSet* item = material > 0 ? tables()->m_ItemAttrSet.getDataById(material) : nullptr;
    // This is the price of the full material count, whatever the bag holds; evolve() prices the
    // missing pieces separately.
    setText(node("label12"), number(item ? item->buyPrice * needed : 0));
    updateTheWingAttr(d, first);
}

void WingEvolutionUiMediator::updateTheWingAttr(wingData& current, wingData& next) {
    showWingGains(m_attrNameLabels, m_attrValueLabels, m_attrGainLabels, current, next);
}

void WingEvolutionUiMediator::clearAttrLb() {
    // The list holds pointers to the three vectors, so the loop walks the members themselves
    // without copying them.
    for (auto* list : {&m_attrNameLabels, &m_attrValueLabels, &m_attrGainLabels})
        for (cocos2d::Label* l : *list) setText(l, "");
}

void WingEvolutionUiMediator::resetMyselInfo() { showWingPurse(m_view.get()); }

void WingEvolutionUiMediator::upDateTheRed() { showWingRedPoints(node("red1"), node("red2"), node("red3")); }

// The item comes from the row at star 10 and step 5 of the model's wing, whatever level the wing
// has now; without such a row the tip is opened for item 0.
void WingEvolutionUiMediator::creatWingMaterialTip(cocos2d::Vec2 point) {
    auto* m = dynamic_cast<WingEvolutionUiModle*>(getModle());
    const tagWingSet* row =
        m ? tables()->m_WingSet.getDataByIdAndStarAndEvol(m->getCurWingData().id, kEvolveStar, kEvolveStep) : nullptr;
    m_material.openTip(row ? row->evolveItem : 0, point);
}

bool WingEvolutionUiMediator::isInCloseRect(cocos2d::Vec2 point) { return m_close && worldBox(m_close).containsPoint(point); }

// Each check that fails shows its own message and ends the attempt, so a player short of several
// things hears of the first one. Costs come from the row of the wing's current level; the
// evolution row is used for the numbers in the message about the evolution point.
void WingEvolutionUiMediator::evolve() {
    GameMusicTool::playEventByEnum(kSoundButton);
    auto* m = dynamic_cast<WingEvolutionUiModle*>(getModle());
    if (m == nullptr) return;
    const wingData cur = m->getCurWingData();
    const wingData evo = getTheEvolationById(cur.id);
    const tagWingSet* row = wingRowOf(cur);
    if (row == nullptr) {
        GameDebugger::sendLog(kTag, 0, "wing evolution: no row of wing %d %d %d", cur.id, cur.starLevel, cur.evolutionLevel);
        return;
    }
    auto* target = static_cast<cocos2d::Node*>(getTarget());
    if (me()->getGold() < static_cast<uint32_t>(row->gold < 0 ? 0 : row->gold)) {
        GoldRechargeMediator::showShortage(tableText(kTextShortOfGold).c_str(), target, target);
        return;
    }
    // The mark is set on rows from which a wing can evolve. The tip names the step first, then the
    // star to reach.
    if (row->evolveMark == 0) {
        const std::string text = formatTableText(tableText(kTextShortOfPoint).c_str(),
                                                 std::vector<std::string>{number(evo.evolutionLevel), number(evo.starLevel)});
        CommonTipsManage::getInstance()->playAnimTipsTextByString(text);
        return;
    }
    if (me()->getWingPower() < row->power) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTextEnergy);
        return;
    }
    if (me()->getLevel() < static_cast<uint32_t>(row->level < 0 ? 0 : row->level)) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTextLevel);
        return;
    }
    const int held = bag()->getNumByTypeAndID(row->evolveItem, kItemBag);
    // With enough material no confirmation is needed, and the 0 tells the server not to charge
    // diamonds.
    if (held >= row->itemCount) {
        m->requestEvolution(0);
        return;
    }
    const tagItemAttrSet* item = tables()->m_ItemAttrSet.getDataById(row->evolveItem);
    if (item == nullptr) {
        GameDebugger::sendLog(kTag, 0, "wing evolution: no item row %d", row->evolveItem);
        return;
    }
    // At least one piece is missing here, so the product counts missing pieces only: 10 needed, 7
    // held at a price of 20 gives 3 * 20 = 60. It is kept in a member because the confirm handler,
    // called later, checks the player's diamonds against it.
    m_diamondCost = static_cast<uint32_t>((row->itemCount - held) * item->buyPrice);
    auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(openWingSideScreen(kDialog, getTarget()));
    if (dialog == nullptr) return;
    const std::string message =
        formatTableText(tableText(kTextPrice).c_str(), std::to_string(m_diamondCost));
    // The two handles are members, so they outlive this call and still exist when the player
    // presses a button.
    dialog->bindData4(tableText(kTextTitle).c_str(), message.c_str(), &m_sure, &m_cancel);
    dialog->changeBtnLabel("node", "sure");
    dialog->setSureBtnText(kTextConfirm);
}

// The dialog is released first, so it is gone whether the request is sent or the recharge prompt
// opens.
void WingEvolutionUiMediator::onSureDimondGetMaterialEvoluTion(TEvent*) {
    town()->releaseMediator(kDialog);
    // Exactly the price is enough, as everywhere else diamonds are checked.
    if (me()->getDiamond() >= m_diamondCost) {
        // The 1 is a flag for paying with diamonds, not an amount; the computed price is not sent.
        if (auto* m = dynamic_cast<WingEvolutionUiModle*>(getModle())) m->requestEvolution(1);
        return;
    }
    auto* target = static_cast<cocos2d::Node*>(getTarget());
    DiamondRechargeMediator::showShortage(tableText(kTextShortOfDiamonds).c_str(), target, target);
}

void WingEvolutionUiMediator::onCancelClick(TEvent*) { town()->releaseMediator(kDialog); }

void WingEvolutionUiMediator::touchBegan(cocos2d::Vec2 at) {
    if (isVisiable()) m_material.offer(at, false);
}

// A hidden screen stops at the first operand, so it never handles a touch or closes anything.
bool WingEvolutionUiMediator::touchEnded(cocos2d::Vec2 at) { return isVisiable() && endWingTouch(m_material, m_close, at); }

// The controller.

void WingEvolutionUiController::initModle() { m_modle = new WingEvolutionUiModle(); }

void WingEvolutionUiController::inited() { bindWingView({{"onJinhuaClick", &WingEvolutionUiController::onJinhuaClick}}); }

void WingEvolutionUiController::onJinhuaClick(TEvent*) { getMediator()->evolve(); }

// The model.

WingEvolutionUiModle::~WingEvolutionUiModle() {
    // Without inited() nothing was registered, so there is nothing to remove. Removal happens in
    // the destructor body, while the member handles still exist.
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(kEvolveAnswer, m_answer);
    ServerTool::getInstance()->removeMsg(kBagList, m_bag);
    TMessage::getInstance()->removeMsg(kMsgPlayerChanged, m_attr);
}

void WingEvolutionUiModle::inited() {
    ServerTool::getInstance()->listenMsg(kEvolveAnswer, m_answer);
    TMessage::getInstance()->listenMsg(kMsgPlayerChanged, m_attr);
    ServerTool::getInstance()->listenMsg(kBagList, m_bag);
    m_listening = true;
    // A first value, so the model has a wing before setvisible(true) replaces it.
    m_curWing = wingsOwnedBest();
}

void WingEvolutionUiModle::requestEvolution(int costDiamond) { sendWingUpgrade(m_evolve, kEvolve, m_curWing.id, costDiamond); }

void WingEvolutionUiModle::onAnswerEvoluton(TEvent* event) {
    const auto* a = event ? static_cast<const WingUpgradeAnswer*>(event->data) : nullptr;
    // An evolve answer that arrives while no request of this screen is out is ignored, as is an
    // event without data.
    if (a == nullptr || !m_evolve.locked()) return;
    // Released before the result is looked at, so a refused evolution doesn't block the next
    // attempt.
    m_evolve.release();
    if (a->result() != 0) {
        GameDebugger::sendLog(kTag, 0, "%s %d: return %d", "onAnswerEvoluton", __LINE__, static_cast<int>(a->result()));
        return;
    }
    // The answer must be taken over first: the redraw and the wear request below read m_curWing.
    takeUpgradedWing(*a, m_curWing);
    screen()->updateTheInfo(m_curWing);
    screen()->upDateTheRed();
    WingShowUiModle::requestWingList();
    WingShowUiModle::requestWearWing(m_curWing.id);
    CommonTipsManage::getInstance()->playAnimTipsText(kTextEvolved);
    // Evolving may have used up material; when the bag list arrives, onBagCallBack() redraws the
    // held count.
    bag()->RequestBagData(kItemBag);
}

// The whole panel is redrawn because the held count, its colour and the icon are all set in
// updateTheInfo().
void WingEvolutionUiModle::onBagCallBack(TEvent*) { screen()->updateTheInfo(m_curWing); }

void WingEvolutionUiModle::onMySelfAttr(TEvent*) { screen()->resetMyselInfo(); }

}  // namespace fightNS
