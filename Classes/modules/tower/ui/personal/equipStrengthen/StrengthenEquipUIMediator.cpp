/*
 * Draws the strengthening panel for the selected piece and turns its buttons into strengthen
 * requests. The controller passes button events to the mediator. updateTheEquipdataText() reads
 * the selection from the workshop and the bags and leaves its findings in fields (level limit,
 * rule, gold, material, diamonds) on which the button handlers decide, so it has to run again when
 * the selection or the bags change. A single tap sends at once, while the run of ten arms a frame
 * callback that goes through the same sendRequest(). The answer handler frees the request lock,
 * asks for new bag data and plays the effects.
 */
#include "modules/tower/ui/personal/equipStrengthen/StrengthenEquipUIMediator.h"

#include <cmath>
#include <cstring>
#include <string>

#include "UpgradeEquipAnswer.pb.h"
#include "UpgradeEquipRequest.pb.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Animation.h"
#include "engine/CallFunc.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/Slot.h"
#include "modules/common/TownAccess.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipStrengthenUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/WorkshopNodes.h"
#include "modules/tower/ui/personal/equipStrengthen/WorkshopShared.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipWorkRules.h"
#include "modules/tower/ui/personal/equipStrengthen/SelectEquipOnSelfUIMediator.h"

namespace fightNS {
namespace {

using namespace workshop_nodes;

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/EquipStrengthen/StrengthenGUINode02.ccbi";
constexpr const char* kEffectSheet = "ui/allplist/StrengthEffect.plist";
constexpr int kRequest = 36, kAnswer = 37;
constexpr int kItemBag = 1, kEquipBag = 3, kWornEquip = 4;
constexpr int kMaterialCellType = 9;
constexpr int kAtMaximum = 384, kMaterialShort = 375, kGoldShort = 139, kDiamondShort = 19;
constexpr unsigned kDialog = 42;
constexpr int kSoundSuccess = 15;
constexpr int kEffectFrames = 15;
const cocos2d::Color3B kShort(255, 0, 0), kEnough(0, 255, 42);

// Attribute kinds with a per-level increment, and their place among the rule's gains.
struct GainPlace {
    int kind, place;
};
// The places are not simply kind minus one: place 3 is left out and kinds 4 and 5 have no entry,
// so kind 6 reads gain[4]. A new kind needs its own pair here or it shows no bonus.
constexpr GainPlace kGains[] = {{1, 0}, {2, 1}, {3, 2}, {6, 4}, {7, 5}, {8, 6}, {9, 7}};

BagItems* bags() { return GameServerData::getInstance()->getBagItems(); }
GameConfigData* tables() { return GameConfigData::getInstance(); }

// Looks the kind up in kGains. A kind without an entry gives 0, and so does kind 0, which the
// panel uses for an attribute the piece does not have.
float increment(const tagEquipStrengthenSet& rule, int kind) {
    for (const GainPlace& g : kGains)
        if (g.kind == kind) return rule.gain[g.place];
    return 0;
}
// The product is taken in float and cut towards zero, not rounded: level 3 with an increment of
// 2.5 gives 7.5 and shows as "+7".
std::string bonus(int level, float inc) { return "+" + std::to_string(static_cast<int>(static_cast<float>(level) * inc)); }
// A kind without a row in the table gives an empty text, so its label stays blank.
std::string attrName(int kind) {
    const tagTipAttribute* row = tables()->m_TipAttribute.getDataById(kind);
    return row != nullptr ? fieldText(row->name) : std::string();
}

}  // namespace

// The listeners go first, because bind() reaches the dispatcher through m_view and does nothing
// once that is empty. The handles are members of this object, so they must not stay registered
// after it.
StrengthenEquipUIController::~StrengthenEquipUIController() {
    bind(false);
    m_view = nullptr;
}

// Needs the mediator's view to be built already. Without one nothing is bound, and the
// destructor's bind(false) then finds no view and returns.
void StrengthenEquipUIController::inited() {
    auto* panel = static_cast<StrengthenEquipUIMediator*>(m_mediator);
    if (panel->getView() == nullptr) return;
    m_view.hold(panel->getView());
    bind(true);
}

// Adds or removes the same three pairs of name and handle, so what was registered is exactly what
// gets taken off. The names have to match the events the layout sends out.
void StrengthenEquipUIController::bind(bool on) {
    TEventDispathcher* d = m_view ? m_view->getDispatcher() : nullptr;
    if (d == nullptr) return;
    const struct {
        const char* name;
        Handle* handle;
    } named[] = {{"onStrengthenButtonClick", &m_once}, {"onStrengthen10Click", &m_ten}, {"onCheckClick", &m_check}};
    for (const auto& n : named) {
        if (on)
            d->addEventListener(n.name, *n.handle);
        else
            d->removeEventListener(n.name, *n.handle);
    }
}

void StrengthenEquipUIController::onStrengthenButtonClick(TEvent*) {
    static_cast<StrengthenEquipUIMediator*>(m_mediator)->onStrengthenButtonClick();
}
void StrengthenEquipUIController::onStrengthen10Click(TEvent*) {
    static_cast<StrengthenEquipUIMediator*>(m_mediator)->onStrengthen10Click();
}
void StrengthenEquipUIController::onCheckClick(TEvent*) { static_cast<StrengthenEquipUIMediator*>(m_mediator)->onCheckClick(); }

// Cuts the ways back into this object before its nodes go: the answer listener first, then the
// frame call, whose callback holds a bare this pointer. After that the two cells are released, and
// the effects node is let go before the view that is its parent.
StrengthenEquipUIMediator::~StrengthenEquipUIMediator() {
    GameDebugger::sendLog(kTag, 0, "%s %d", "~StrengthenEquipUIMediator", __LINE__);
    ServerTool::getInstance()->removeMsg(kAnswer, m_answer);
    if (m_frameCall != nullptr) EnterFrameManager::releaseCall(m_frameCall);
    m_frameCall = nullptr;
    for (Slot** c : {&m_pieceCell, &m_materialCell}) {
        if (*c != nullptr) (*c)->release();
        *c = nullptr;
    }
    m_effects = nullptr;
    if (m_view) m_view->purge();
    m_view = nullptr;
}

// The result is null when the mediator is not there or is of another type, so callers test it
// before use. Nothing is cached: each call asks the town again.
EquipStrengthenUIMediator* StrengthenEquipUIMediator::workshop() const {
    return dynamic_cast<EquipStrengthenUIMediator*>(town()->getMediator(EquipStrengthenUIMediator::kScreen, false));
}

// Gives null before the view is loaded and after it is dropped, which lets callers use one null
// test for both a missing view and a missing node.
cocos2d::Node* StrengthenEquipUIMediator::node(const char* name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

// The order matters: the layout must be loaded before nodes can be looked up by name, and the
// cells and the effects node must exist before SetSelfCurEquipIndex(-1) draws the empty panel.
void StrengthenEquipUIMediator::inited() {
    auto* frame = dynamic_cast<EquipStrengthenUIMediator*>(town()->getMediator(EquipStrengthenUIMediator::kScreen, true));
    m_view.adopt(new GUINode());
    m_view->loadCCBI(kLayout, "GUINode");
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kEffectSheet);
    // Without the workshop's right-hand node the view stays without a parent, and isVisiable()
    // then reports false.
    if (cocos2d::Node* right = frame != nullptr ? frame->node("m_nodeRight") : nullptr) right->addChild(m_view);
    // A cell is made only when the layout's node really is a sprite. Otherwise its pointer stays
    // null, which is logged below and tested wherever the cell is used.
    if (auto* base = dynamic_cast<cocos2d::Sprite*>(node("m_curStrengthEquip"))) m_pieceCell = new Slot(base);
    if (auto* base = dynamic_cast<cocos2d::Sprite*>(node("materialSp"))) {
        m_materialCell = new Slot(base);
        m_materialCell->m_mediator->SetSlotType(kMaterialCellType);
    }
    if (m_pieceCell == nullptr || m_materialCell == nullptr) GameDebugger::sendLog(kTag, 0, "%s: a cell is missing", kLayout);
    setShown(node("YES"), false);
    node("blackBg3");
    ServerTool::getInstance()->listenMsg(kAnswer, m_answer);
    // The effects get a node of their own inside the view, so clearAnim() can drop them in one go
    // without touching the panel's other children.
    m_effects.hold(cocos2d::Node::create());
    m_view->addChild(m_effects);
    SetSelfCurEquipIndex(-1);
    // The frame call exists for the panel's whole life but is paused here. onStrengthen10Click()
    // starts it and onEnterFrame() pauses it again when the run is over.
    m_frameCall = EnterFrameManager::createCall();
    m_frameCall->callBack = [this](float dt) { onEnterFrame(dt); };
    m_frameCall->pause();
    m_running = false;
    m_stepsLeft = 0;
    m_gathered = 0;
    m_maxLevel = 0;
    m_stars = 0;
}

bool StrengthenEquipUIMediator::isVisiable() { return m_view && m_view->getParent() != nullptr && m_view->isVisible(); }

// Takes the index as it comes: the redraw checks it against the bag or the worn slots. A negative
// index means no piece and leaves the panel blank.
void StrengthenEquipUIMediator::SetSelfCurEquipIndex(int index) {
    m_index = index;
    updateTheEquipdataText();
}

// Resets the texts and the facts drawn from the tables, but not m_index, m_level or the enough
// flags. With m_hasRule false atMaximum() holds, so a tap on an empty panel ends at the maximum
// tip and no request goes out.
void StrengthenEquipUIMediator::clearUI() {
    for (const char* name : {"equip_level", "Name", "weapenLeve", "materialNum", "money", "diamond"}) setText(node(name), "");
    // Labels 1 to 6 belong to the first attribute and 11 to 16 to the second, in the same order
    // with 10 added.
    for (int n : {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16})
        setText(node(("m_StrengthLabel" + std::to_string(n)).c_str()), "");
    setShown(node("text1"), false);
    setShown(node("levelDec"), false);
    m_maxLevel = 0;
    m_materialId = 0;
    m_itemId = 0;
    m_hasRule = false;
}

// Redraws everything from the current selection. It clears first and then fills in as far as the
// data goes, so each early return leaves the rest blank instead of showing the previous piece.
void StrengthenEquipUIMediator::updateTheEquipdataText() {
    clearUI();
    EquipStrengthenUIMediator* w = workshop();
    // The workshop's selection is negative for none, 0 for worn pieces and otherwise the equipment
    // bag. The same m_index means a different piece in each, so it has to be read together with
    // that selection.
    if (m_index < 0 || w == nullptr || w->getCurSelectBagOrSelf() < 0) return;
    const EquipInfo* piece = nullptr;
    if (w->getCurSelectBagOrSelf() == 0) {
        // The pointer leads into the bag data itself, so it is used within this call only. What
        // later calls need is copied into fields below.
        if (m_index < BagItems::kWornSlots) piece = &bags()->getUsedEquips()[static_cast<size_t>(m_index)];
    } else if (static_cast<size_t>(m_index) < bags()->getEquips().size()) {
        piece = &bags()->getEquips()[static_cast<size_t>(m_index)];
    }
    if (piece == nullptr) return;
    m_itemId = static_cast<int>(piece->id);
    m_level = piece->strengthenLevel;
    m_stars = piece->upgradeLevel;
    // Set to false before the returns that follow, so a piece with missing table rows cannot keep
    // a yes left by the piece before it.
    m_goldEnough = m_materialEnough = m_affordable = false;
    if (m_materialCell != nullptr) {
        m_materialCell->m_mediator->ClearItemIconIgnoreIndex();
        m_materialCell->m_mediator->m_index = -1;
    }
    const tagEquipAttrSet* equip = tables()->m_EquipAttrSet.getDataById(m_itemId);
    if (equip == nullptr) return;
    if (m_pieceCell != nullptr) {
        m_pieceCell->m_mediator->ClearItemIconIgnoreIndex();
        m_pieceCell->m_mediator->m_index = -1;
        m_pieceCell->m_mediator->addIconCirleOutLineOrInLine(m_itemId);
        m_pieceCell->m_mediator->addEquipColor(equip->quality);
    }
    char text[64];
    std::snprintf(text, sizeof(text), "+%d", m_level);
    setText(node("equip_level"), text);
    setShown(node("levelDec"), true);
    setText(node("weapenLeve"), std::to_string(equip->level));
    m_maxLevel = equip->maxStrengthen;
    const cocos2d::Color3B nameColour = GetEquipColorByType(equip->quality);
    cocos2d::Node* name = node("Name");
    setText(name, fieldText(equip->name));
    colour(name, nameColour);
    // The level label is placed right behind the name, so the name's text must already be set, as
    // its width depends on it. A name at x 100 that is 80 wide puts the level at x 180.
    if (cocos2d::Node* level = node("equip_level"); level != nullptr && name != nullptr) {
        level->setPosition(cocos2d::Vec2(name->getPositionX() + name->getContentSize().width, name->getPositionY()));
        level->setColor(nameColour);
    }
    // A piece with fewer than two attributes gets kind 0 and value 0 for the missing ones, so the
    // table entry is not read past attrCount.
    const int kind1 = equip->attrCount > 0 ? equip->attrs[0].type : 0, value1 = equip->attrCount > 0 ? equip->attrs[0].value : 0;
    const int kind2 = equip->attrCount > 1 ? equip->attrs[1].type : 0, value2 = equip->attrCount > 1 ? equip->attrs[1].value : 0;
    // Labels 1 and 2 stand for the current level, 3 and 4 for the next one. Both carry the same
    // base value, as strengthening changes only the bonus beside it: label 6 now, label 5 after
    // one more level. Labels 11 to 16 repeat this for the second attribute.
    setText(node("m_StrengthLabel1"), attrName(kind1));
    setText(node("m_StrengthLabel3"), attrName(kind1));
    setText(node("m_StrengthLabel2"), std::to_string(value1));
    setText(node("m_StrengthLabel4"), std::to_string(value1));
    setText(node("m_StrengthLabel11"), attrName(kind2));
    setText(node("m_StrengthLabel13"), attrName(kind2));
    setText(node("m_StrengthLabel12"), std::to_string(value2));
    setText(node("m_StrengthLabel14"), std::to_string(value2));
    for (const char* n : {"m_StrengthLabel3", "m_StrengthLabel4", "m_StrengthLabel13", "m_StrengthLabel14"}) setShown(node(n), true);
    const tagEquipStrengthenSet* rule = strengthenRuleOf(*equip);
    const float inc1 = rule != nullptr ? increment(*rule, kind1) : 0, inc2 = rule != nullptr ? increment(*rule, kind2) : 0;
    if (rule != nullptr) {
        setText(node("m_StrengthLabel6"), bonus(m_level, inc1));
        setText(node("m_StrengthLabel16"), bonus(m_level, inc2));
    }
    // Without its rule a piece below its maximum cannot go on: it counts as at its maximum.
    m_hasRule = rule != nullptr;
    // The next-level side is hidden and the cost is not worked out, so its labels stay blank from
    // clearUI(). With a limit of 10, level 9 goes on below and level 10 stops here.
    if (atMaximum()) {
        setText(node("m_StrengthLabel5"), "");
        setText(node("m_StrengthLabel15"), "");
        setShown(node("text1"), true);
        for (const char* n : {"m_StrengthLabel3", "m_StrengthLabel4", "m_StrengthLabel13", "m_StrengthLabel14"})
            setShown(node(n), false);
        return;
    }
    // From here on the rule cannot be null, because atMaximum() also holds without one. Costs are
    // looked up by the level to be reached: a piece at +4 uses the figures for 5.
    const int next = m_level + 1;
    setText(node("m_StrengthLabel5"), bonus(next, inc1));
    setText(node("m_StrengthLabel15"), bonus(next, inc2));
    setShown(node("m_StrengthLabel5"), true);
    setShown(node("m_StrengthLabel15"), true);
    if (tables()->m_EquipGlodCalculateSet.getDataById(next) == nullptr) {
        GameDebugger::sendLog(kTag, 0, "Assert failed: %s", "equipGoldSet is Null");
        return;
    }
    const uint32_t cost = strengthenGold(*rule, tables()->m_EquipGlodCalculateSet, next);
    m_goldEnough = me()->getGold() >= cost;
    std::snprintf(text, sizeof(text), "x%u", cost);
    setText(node("money"), text);
    m_materialId = rule->stoneItem;
    if (m_materialId == 0) return;
    if (m_materialCell != nullptr) m_materialCell->m_mediator->addIconOutLineOrInLine(m_materialId);
    const tagItemAttrSet* material = tables()->m_ItemAttrSet.getDataById(m_materialId);
    // An all-zero row stands in when the material has no table entry, so the needed number can
    // still be worked out and shown.
    tagItemAttrSet noRow{};
    const int need = strengthenMaterialNeed(*rule, material != nullptr ? *material : noRow, next);
    const int have = bags()->getNumByTypeAndID(m_materialId, kItemBag);
    std::snprintf(text, sizeof(text), "%d%s%d", have, "/", need);
    setText(node("materialNum"), text);
    if (need > have) {
        colour(node("materialNum"), kShort);
        m_materialEnough = false;
        // Only the missing units are priced. With 3 of 5 owned and a price of 20 this gives 2 *
        // 20, shown as "x40". The price is widened to 64 bits before multiplying, so a large
        // shortage does not overflow an int.
        const int64_t diamonds = int64_t{material != nullptr ? material->buyPrice : 0} * (need - have);
        std::snprintf(text, sizeof(text), "x%lld", static_cast<long long>(diamonds));
        setText(node("diamond"), text);
        m_affordable = int64_t{me()->getDiamond()} >= diamonds;
    } else {
        colour(node("materialNum"), kEnough);
        m_materialEnough = true;
        // Nothing has to be bought, so diamonds cannot stand in the way, and the diamond label
        // stays blank from clearUI().
        m_affordable = true;
    }
}

// The tick mark's visibility is itself the setting; there is no separate field. A layout without
// the node counts as auto-buy off.
bool StrengthenEquipUIMediator::autoBuy() const {
    cocos2d::Node* yes = node("YES");
    return yes != nullptr && yes->isVisible();
}

// Nothing is sent or redrawn here. The setting is read again for each request, so a change in the
// middle of a run applies from its next step.
void StrengthenEquipUIMediator::onCheckClick() {
    if (cocos2d::Node* yes = node("YES")) yes->setVisible(!yes->isVisible());
}

void StrengthenEquipUIMediator::showDiamondPrompt() {
    DiamondRechargeMediator::showShortage(tableText(kDiamondShort).c_str(), static_cast<cocos2d::Node*>(getTarget()));
}

// Builds the request from the current index and selection, not from what was last drawn. A false
// result also covers a send that m_out turned down, and the run counts a step only on true.
bool StrengthenEquipUIMediator::sendRequest() {
    EquipStrengthenUIMediator* w = workshop();
    if (m_index < 0 || w == nullptr) return false;
    UpgradeEquipRequest request;
    if (w->getCurSelectBagOrSelf() == 1) {
        const auto& list = bags()->getEquips();
        if (static_cast<size_t>(m_index) >= list.size()) return false;
        // A piece in the bag is named by the position the server gave it, which need not be its
        // place in the local list. A worn piece is named by its slot index directly.
        request.set_pos(static_cast<uint32_t>(list[static_cast<size_t>(m_index)].serverPos));
        request.set_bagtype(kEquipBag);
    } else {
        request.set_pos(static_cast<uint32_t>(m_index));
        request.set_bagtype(kWornEquip);
    }
    request.set_autobuy(autoBuy() ? 1 : 0);
    return m_out.send(kRequest, request);
}

// The redraw comes before the checks so that they judge the present gold and material, not those
// of the last drawing. The first check that fails decides which message is shown: maximum, then
// gold, then material.
void StrengthenEquipUIMediator::onStrengthenButtonClick() {
    if (EquipStrengthenUIMediator* w = workshop()) w->clearGuideLayerrAndSendMsg();
    updateTheEquipdataText();
    if (atMaximum()) {
        CommonTipsManage::getInstance()->playAnimTipsText(kAtMaximum);
        return;
    }
    if (!m_goldEnough) {
        openGoldPrompt(kGoldShort, getTarget());
        return;
    }
    if (!m_materialEnough && !autoBuy()) {
        CommonTipsManage::getInstance()->playAnimTipsText(kMaterialShort);
        return;
    }
    if (autoBuy() && !m_affordable) showDiamondPrompt();
    sendRequest();
}

// The two handles are passed on for the dialog's buttons: m_goldCancel leads to onCancelGold() and
// m_goldHand to onShowGoldHand().
void StrengthenEquipUIMediator::showGoldDialog() { askGoldExchange(getTarget(), &m_goldCancel, &m_goldHand); }

void StrengthenEquipUIMediator::onStrengthen10Click() {
    if (atMaximum()) {
        CommonTipsManage::getInstance()->playAnimTipsText(kAtMaximum);
        return;
    }
    updateTheEquipdataText();
    if (!m_goldEnough) {
        showGoldDialog();
        return;
    }
    if (!m_materialEnough && !autoBuy()) {
        CommonTipsManage::getInstance()->playAnimTipsText(kMaterialShort);
        return;
    }
    if (autoBuy() && !m_affordable) showDiamondPrompt();
    // A tap during a run changes nothing: the steps left are not topped up and the clock is not
    // reset.
    if (m_running || m_frameCall == nullptr) return;
    m_running = true;
    // Nothing is sent from here. The first request leaves from onEnterFrame() once more than
    // kRunStep has gathered.
    m_stepsLeft = kRunLength;
    m_gathered = 0;
    m_frameCall->start();
}

void StrengthenEquipUIMediator::onCancelGold(TEvent*) {
    if (auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialog, false))) dialog->setVisible(false);
}

void StrengthenEquipUIMediator::onShowGoldHand(TEvent*) {
    EquipStrengthenUIMediator* w = workshop();
    openGoldExchange(w != nullptr ? static_cast<cocos2d::Node*>(w->getTarget()) : nullptr);
}

// Drives the run. The frame after the last counted send finds no steps left and ends it, so
// m_running stays true a little longer than the sending. Time spent waiting for an answer is not
// gathered, so the pause starts anew after each answer.
void StrengthenEquipUIMediator::onEnterFrame(float dt) {
    if (!m_running) return;
    if (m_stepsLeft == 0) {
        m_frameCall->pause();
        m_running = false;
        return;
    }
    // One strengthen out at a time: the run's next step waits for the answer.
    if (m_out.locked()) return;
    m_gathered += dt;
    // With frames of 0.04 s the sum is 0.04, 0.08, then 0.12, and the third frame sends. The sum
    // is compared as a double, where a float 0.1 lies slightly above kRunStep, so two frames of
    // 0.05 s are already enough.
    if (static_cast<double>(m_gathered) <= kRunStep) return;
    // Set to zero instead of reduced by the step, so one long frame does not leave time over for a
    // burst of requests.
    m_gathered = 0;
    // A request that was not sent keeps its step and is tried again after another full interval.
    if (sendRequest()) --m_stepsLeft;
}

// Handles each answer to a strengthen request. The new level is not written here: the panel keeps
// its old numbers until bag data arrives and it is redrawn.
void StrengthenEquipUIMediator::onStrengthenEquipReturn(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const UpgradeEquipAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // Released before the result is looked at. If a refusal kept the lock, a run would wait for
    // ever and later taps would send nothing.
    m_out.release();
    if (answer->result() != 0) {
        GameDebugger::sendLog(kTag, 0, "%s %d: return %d", "onStrengthenEquipReturn", __LINE__,
                              static_cast<int>(answer->result()));
        return;
    }
    GameMusicTool::playEventByEnum(kSoundSuccess);
    EquipStrengthenUIMediator* w = workshop();
    if (w != nullptr) w->playleveUpAnim(0);
    bags()->RequestBagData(static_cast<int>(answer->bagtype()));
    // The item bag is asked for as well as the piece's own bag, because the strengthen also uses
    // up material.
    bags()->RequestBagData(kItemBag);
    if (m_pieceCell != nullptr && m_pieceCell->m_mediator->m_baseNode != nullptr) {
        cocos2d::Sprite* picture = m_pieceCell->m_mediator->m_baseNode;
        const cocos2d::Vec2 at = worldPositionOf(picture);
        const cocos2d::Size size = picture->getContentSize();
        // The effect is placed from the picture's world position: at (100, 200) with a size of 80
        // by 80 it plays at (175, 280).
        playStrengthenAnim(cocos2d::Vec2(at.x + size.width - 5, at.y + size.height));
    }
    if (auto* picker = dynamic_cast<SelectEquipOnSelfUIMediator*>(town()->getMediator(SelectEquipOnSelfUIMediator::kScreen, false)))
        picker->CheckStrengthEquip();
}

void StrengthenEquipUIMediator::playStrengthenAnim(cocos2d::Vec2 point) {
    playFrameEffect(m_effects, "qianghua_0%d.png", kEffectFrames, point);
}

// Removing with cleanup also stops the actions running on the effects. The holder node itself
// stays for the next one.
void StrengthenEquipUIMediator::clearAnim() {
    if (m_effects) m_effects->removeAllChildrenWithCleanup(true);
}

// The material is tested first and a hit ends the search, so one touch opens one tip at most. Each
// tip is placed at the right end of the lower edge of the box that was hit.
void StrengthenEquipUIMediator::onTouchDown(cocos2d::Vec2 point) {
    EquipStrengthenUIMediator* w = workshop();
    // A panel taken off the workshop keeps its nodes: they must not catch touches.
    if (m_index < 0 || w == nullptr || !isVisiable()) return;
    if (cocos2d::Node* material = node("materialSp")) {
        const cocos2d::Rect box = worldBox(material);
        if (box.containsPoint(point)) {
            w->creatMaterialTip(m_materialId, cocos2d::Vec2(box.origin.x + box.size.width, box.origin.y));
            return;
        }
    }
    if (m_pieceCell != nullptr && m_pieceCell->m_mediator->m_baseNode != nullptr) {
        const cocos2d::Rect box = worldBox(m_pieceCell->m_mediator->m_baseNode);
        if (box.containsPoint(point))
            w->creatEquipTip(m_itemId, m_level, m_stars, cocos2d::Vec2(box.origin.x + box.size.width, box.origin.y));
    }
}

// Hands the guide the button's area in world coordinates. The position is taken as the button's
// middle, so half the size is subtracted: at (300, 100) with 120 by 40 the area starts at (240,
// 80). The result is 1 whether or not the area could be given.
int StrengthenEquipUIMediator::guideClickStrengBtn(GuiPareStruct* step) {
    cocos2d::Node* button = node("strengthBtn");
    EquipStrengthenUIMediator* w = workshop();
    if (button == nullptr || w == nullptr) return 1;
    const cocos2d::Vec2 at = worldPositionOf(button);
    const cocos2d::Size size = button->getContentSize();
    w->openShielDingLaryer(step, cocos2d::Rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height));
    return 1;
}

}  // namespace fightNS
