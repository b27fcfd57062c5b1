/*
 * Runs the popup that prepares a collection run: it draws the client from table rows, offers a
 * prayer and a client refresh, and leads on to the henchman selection. The mediator draws, the
 * controller checks touches and buttons before calling the model, and the model sends the requests
 * and redraws the mediator from the answers. The client level is kept in the model and the free
 * refresh count in the mediator; the controller reads both before it lets a refresh through. The
 * level arrives with message 1541, so the model has to be listening before the opener posts it.
 */
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCPrepareMVC_V2.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "ZhuizhaiRefreshAnswer.pb.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "game/PlayerMyself.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/MachaiCollection/DebtCards.h"
#include "modules/tower/ui/gangUI/GangInfo.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/tower/ui/gangUI/MachaiCollection/DebtRewardTips.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCSetMercenaryMVC_V2.h"

namespace fightNS {

namespace {

constexpr unsigned kSelection = 120;
constexpr int kMsgEnter = 1541, kMsgSelectionOpened = 1542, kMsgRefreshed = 1548, kMsgPrayed = 1551;
constexpr int kPrayRequest = 380, kPrayAnswer = 381, kRefreshRequest = 382, kRefreshAnswer = 383;
constexpr int kTextNoDiamonds = 19, kTextFree = 80, kTextTopClient = 323, kTextPrayed = 330;
// At this client level a refresh is refused before its price is looked at.
constexpr int kTopClient = 5;
constexpr int kDebtFormula = 18;
// Row 18 holds floats; value k is the one at byte 4k.
constexpr int kPrayPrice = 16 / 4, kRefreshPrice = 20 / 4, kPlayerBonus = 36 / 4, kGuildBonus = 40 / 4;

// Null when the table lacks the row, so each caller checks before reading a price or a bonus.
const tagFormulaConstantSet* debtConstants() {
    return GameConfigData::getInstance()->m_FormulaConstant.getDataById(kDebtFormula);
}


// Gives 0 when there is no current guild; setFactor then leaves its label as it was.
int currentGuildLevel() {
    const GangInfo* guild = GangManager::getInstance()->getCurrentGang();
    return guild != nullptr ? static_cast<int>(guild->GangLevel) : 0;
}

// The debt bonus factor in per mille: the percent per level above 1, kept to whole per mille
// through a float as the server reckons it.
uint64_t bonusTerm(float percentPerLevel, uint32_t level) {
    // The percent is scaled by 1000 and divided by 100 only after the level has multiplied it, so
    // small bonuses are not lost: 0.05 at level 3 gives 50 * 2 / 100 = 1, where dividing first
    // would give 0. With 2.5 at level 5 the result is 2500 * 4 / 100 = 100 per mille, and level 1
    // gives 0.
    const uint64_t perMille = static_cast<uint64_t>(static_cast<float>(percentPerLevel * 1000.0f));
    return perMille * (static_cast<uint64_t>(level) - 1) / 100;
}

void openRechargePrompt() {
    DiamondRechargeMediator::showShortage(tableText(kTextNoDiamonds).c_str(), cityTarget());
}

}  // namespace

// ---------------------------------------------------------------- a reward cell

MCprepareMVC_V2Mediator::Item::Item(cocos2d::Sprite* icon, cocos2d::Sprite* iconFrame, cocos2d::Label* count)
    : m_icon(icon), m_iconFrame(iconFrame), m_count(count) {
    // The sprites come from casts that give null when the layout lacks a node or holds another
    // type, hence the null checks throughout this class.
    m_qualityFrame = frameOver(iconFrame, icon);
    if (m_count != nullptr && m_icon != nullptr) m_count->setLocalZOrder(m_icon->getLocalZOrder());
}

// Leaves the count alone: setNum shows it and hide() hides it.
void MCprepareMVC_V2Mediator::Item::setItem(int id) {
    const bool shown = id != 0;
    setShown(m_icon, shown);
    setShown(m_iconFrame, shown);
    setShown(m_qualityFrame, shown);
    // An id that is already drawn needs no more than the visibility set above. A zero id does not
    // overwrite m_id, so the sequence 5, 0, 5 hides the cell and then shows it again with the
    // picture set for the first 5.
    if (!shown || id == m_id) return;
    m_id = id;
    IconManager* icons = IconManager::getInstance();
    if (cocos2d::SpriteFrame* picture = icons->getSpriteFrameById(static_cast<uint64_t>(id))) {
        if (m_icon != nullptr) m_icon->setSpriteFrame(picture);
        icons->setItemFrame(static_cast<unsigned>(id), m_qualityFrame, m_icon, -1);
    }
}

void MCprepareMVC_V2Mediator::Item::setNum(int count) {
    if (m_count == nullptr) return;
    m_count->setString("x" + std::to_string(count));
    // setBoxLevel hides the whole cell before refilling it, and setItem does not bring the count
    // back, so it is switched on here.
    m_count->setVisible(true);
}

// Keeps m_id, so refilling the cell with the same id skips the picture lookup.
void MCprepareMVC_V2Mediator::Item::hide() {
    setShown(m_icon, false);
    setShown(m_count, false);
    setShown(m_qualityFrame, false);
    setShown(m_iconFrame, false);
}

// The frame stands for the whole cell, as setItem and hide() switch it together with the icon; a
// hidden cell takes no touch.
bool MCprepareMVC_V2Mediator::Item::isTouched(cocos2d::Touch* touch) const {
    return m_iconFrame != nullptr && m_iconFrame->isVisible() && touchInBox(m_iconFrame, touch);
}

void MCprepareMVC_V2Mediator::Item::onTouch() { openDebtRewardTip(m_id, m_iconFrame, debtMainTarget()); }

// ---------------------------------------------------------------- the screen

MCprepareMVC_V2Mediator::MCprepareMVC_V2Mediator() : LayoutMediator(Leave::PurgeEffect) {}

MCprepareMVC_V2Mediator::~MCprepareMVC_V2Mediator() {
    // The cells are made with new in initItems and owned by m_items. They merely point at the
    // layout's nodes, so deleting them frees no sprite or label.
    for (Item* item : m_items) delete item;
    m_items.clear();
}

void MCprepareMVC_V2Mediator::initContorler() { m_controller = new MCprepareMVC_V2Controllor(); }

void MCprepareMVC_V2Mediator::inited() {
    // The layout has to be loaded before the lookups below can find its nodes.
    loadLayout("ui/ZhuiZhai/ZhuiZhai1.ccbi", "ChatMVC");
    // The older prepare screen's client name and five portraits share the layout; this one shows
    // the one client box in their place.
    hideOtherScreensNodes(m_view, {"display_name", "Mazai1", "Mazai2", "Mazai3", "Mazai4", "Mazai5", "headFrame1",
                                   "headFrame2", "headFrame3", "headFrame4", "headFrame5", "Yellow1", "Yellow2",
                                   "Yellow3", "Yellow4", "Yellow5"});
    auto label = [this](const char* name) { return labelNamed(m_view, name); };
    m_rootFrame = node("rootFrame");
    m_close = node("close");
    m_boxName = label("boxName");
    m_boxFrame = dynamic_cast<cocos2d::Sprite*>(node("BoxFrame"));
    m_box = dynamic_cast<cocos2d::Sprite*>(node("box"));
    m_gold = label("coinNum");
    m_exp = label("MazaiExp");
    m_factor = label("factor");
    m_refreshCost = label("dia_num1");
    m_prayCost = label("dia_num2");
    m_notPrayed = node("node1");
    m_prayedGroup = node("node2");
    m_effect = node("effectNode");
    keepColourWithOutline(m_boxName);
    // Needs both sprites, so it has to follow their lookups.
    m_qualityFrame = frameOver(m_boxFrame, m_box);
    // Stays hidden until a successful refresh shows it in onRefreshAns.
    setShown(m_effect, false);
    initItems();
}

// Pairs icon1, iconFrame1 and num1, then icon2, iconFrame2 and num2. The order matters:
// setBoxLevel puts the row's first reward into m_items[0] and the second into m_items[1].
void MCprepareMVC_V2Mediator::initItems() {
    for (int n = 1; n <= 2; ++n) {
        const std::string k = std::to_string(n);
        m_items.push_back(new Item(dynamic_cast<cocos2d::Sprite*>(node(("icon" + k).c_str())),
                                   dynamic_cast<cocos2d::Sprite*>(node(("iconFrame" + k).c_str())),
                                   labelNamed(m_view, ("num" + k).c_str())));
    }
}

bool MCprepareMVC_V2Mediator::isVisiable() { return shownWithAncestors(m_view); }

void MCprepareMVC_V2Mediator::setVisible(bool visible) { showOrReleasePopup(m_view, visible, kScreen); }

void MCprepareMVC_V2Mediator::hideItems() {
    for (Item* item : m_items) item->hide();
}

void MCprepareMVC_V2Mediator::setBoxLevel(int level) {
    const tagZhuizhaiSet* row = GameConfigData::getInstance()->m_ZhuizhaiSet.getDataById(level);
    // Cleared before the row is checked, so a level without a row shows no rewards instead of
    // those of the previous client.
    hideItems();
    if (row == nullptr) return;
    if (m_qualityFrame != nullptr)
        if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getEquipColorByType(row->quality))
            m_qualityFrame->setSpriteFrame(frame);
    if (m_boxName != nullptr) {
        m_boxName->setString(fieldText(row->name));
        // The quality colour has no alpha of its own; 255 keeps the name opaque. The same quality
        // also picks the frame above.
        m_boxName->setTextColor(cocos2d::Color4B(MercenaryManager::getColorByQuality(row->quality), 255));
        m_boxName->setVisible(true);
    }
    // initItems makes two cells, so this stops the indexing below if it has not run yet.
    if (m_items.size() < 2) return;
    m_items[0]->setItem(row->item1);
    m_items[0]->setNum(row->item1Count);
    m_items[1]->setItem(row->item2);
    m_items[1]->setNum(row->item2Count);
}

// Reckons both rewards from the client's base values and the two bonuses. If either table row is
// missing, the labels keep their old text.
void MCprepareMVC_V2Mediator::setGoldAndExp(int level) {
    const tagZhuizhaiSet* row = GameConfigData::getInstance()->m_ZhuizhaiSet.getDataById(level);
    const tagFormulaConstantSet* c = debtConstants();
    if (row == nullptr || c == nullptr) return;
    const uint64_t player = bonusTerm(c->floatValue(kPlayerBonus), me()->getLevel());
    const uint64_t guild = bonusTerm(c->floatValue(kGuildBonus), static_cast<uint32_t>(currentGuildLevel()));
    // Each bracket is a factor in per mille, so the product is in millionths and is divided by
    // 1000000 at the end. With bonuses of 100 and 50 and a base of 2000: 1100 * 1050 = 1155000,
    // times 2000 is 2310000000, which gives 2310. Dividing last means the fraction is cut once,
    // from the final amount.
    const uint64_t m = (player + 1000) * (guild + 1000);
    const uint64_t gold = m * static_cast<uint64_t>(static_cast<int64_t>(row->baseReward1)) / 1000000;
    const uint64_t exp = m * static_cast<uint64_t>(static_cast<int64_t>(row->baseReward2)) / 1000000;
    // A 64-bit unsigned value has at most 20 digits, so the buffer holds any result with its
    // terminator.
    char text[32];
    std::snprintf(text, sizeof text, "%" PRIu64, gold);
    setLabelText(m_gold, text);
    std::snprintf(text, sizeof text, "%" PRIu64, exp);
    setLabelText(m_exp, text);
    setLabelText(m_prayCost, std::to_string(static_cast<int>(c->floatValue(kPrayPrice))));
}

void MCprepareMVC_V2Mediator::setFactor(int guildLevel) {
    if (guildLevel <= 0) return;
    const tagFormulaConstantSet* c = debtConstants();
    if (c == nullptr) {
        setLabelText(m_factor, "xxx");
        return;
    }
    // Cuts to whole percent for display. At 2.5 per level, guild level 5 shows "10%" and level 4
    // shows "7%", although setGoldAndExp reckons level 4 with the finer 75 per mille. Level 1
    // shows "0%".
    const int percent = static_cast<int>(static_cast<float>(guildLevel - 1) * c->floatValue(kGuildBonus));
    setLabelText(m_factor, std::to_string(percent) + "%");
}

// The count is stored as well as drawn, because the refresh button tests it and the refresh answer
// counts it down. While one is left, the label shows the text from the table in place of the
// diamond price.
void MCprepareMVC_V2Mediator::setRemainFreeTime(int count) {
    m_freeRefreshes = count;
    if (count > 0) {
        setLabelText(m_refreshCost, tableText(kTextFree));
        return;
    }
    if (const tagFormulaConstantSet* c = debtConstants())
        setLabelText(m_refreshCost, std::to_string(static_cast<int>(c->floatValue(kRefreshPrice))));
}

// Shows one of the two groups and hides the other, so both have to be switched together. Called by
// the opener and again after a successful prayer.
void MCprepareMVC_V2Mediator::setPrayed(bool prayed) {
    m_prayed = prayed;
    setShown(m_notPrayed, !prayed);
    setShown(m_prayedGroup, prayed);
}

// ---------------------------------------------------------------- touches and buttons

void MCprepareMVC_V2Controllor::initModle() { m_modle = new MCprepareMVC_V2Model(); }

// The static cast relies on initModle having created exactly this type.
MCprepareMVC_V2Model* MCprepareMVC_V2Controllor::model() const { return static_cast<MCprepareMVC_V2Model*>(m_modle); }

void MCprepareMVC_V2Controllor::inited() {
    using C = MCprepareMVC_V2Controllor;
    // The began handler merely notes what was pressed; the ended handler decides whether to act on
    // it.
    m_events.bindModal(screen()->getView(), this, &C::onTouchBegan, &C::onTouchEnded,
                       {{"onGodClick", &C::onPrayClicked},
                        {"onRefreshClick", &C::onRefreashClicked},
                        {"onGoClick", &C::onStartClicked}});
}

void MCprepareMVC_V2Controllor::onTouchBegan(TEvent* event) {
    MCprepareMVC_V2Mediator* s = screen();
    cocos2d::Touch* touch = touchOfEvent(event);
    // All marks are cleared first, so nothing left from an earlier touch can act when this one
    // ends.
    m_pressed = nullptr;
    m_onClose = false;
    m_outside = false;
    cocos2d::Node* close = s->node("close");
    // Tested before the root frame, so a close button that reaches past the frame's edge is not
    // taken for a touch outside.
    if (touchInBox(close, touch)) {
        m_onClose = true;
        close->setScale(1.1f);
        return;
    }
    if (!touchInBox(s->node("rootFrame"), touch)) {
        m_outside = true;
        return;
    }
    for (MCprepareMVC_V2Mediator::Item* item : s->items())
        if (item->isTouched(touch)) {
            m_pressed = item;
            return;
        }
}

// Acts only when the touch ends on the target where it began, so sliding away cancels the press.
void MCprepareMVC_V2Controllor::onTouchEnded(TEvent* event) {
    MCprepareMVC_V2Mediator* s = screen();
    cocos2d::Touch* touch = touchOfEvent(event);
    cocos2d::Node* close = s->node("close");
    // Restored whatever the touch began on, so the button does not stay enlarged after the finger
    // slides off it.
    if (close != nullptr) close->setScale(1.0f);
    MCprepareMVC_V2Mediator::Item* pressed = m_pressed;
    // Dropped before anything is done, since closing releases the screen and its cells with it.
    m_pressed = nullptr;
    if ((m_onClose && touchInBox(close, touch)) || (m_outside && !touchInBox(s->node("rootFrame"), touch))) {
        onCloseHandler();
        return;
    }
    if (pressed != nullptr && pressed->isTouched(touch)) pressed->onTouch();
}

void MCprepareMVC_V2Controllor::onCloseHandler() { screen()->setVisible(false); }

void MCprepareMVC_V2Controllor::onPrayClicked(TEvent*) {
    const tagFormulaConstantSet* c = debtConstants();
    if (c == nullptr) return;
    // An amount equal to the price is enough: at a price of 50, 50 diamonds send the request and
    // 49 open the recharge prompt. No diamonds are taken off here.
    if (static_cast<float>(me()->getDiamond()) < c->floatValue(kPrayPrice)) {
        openRechargePrompt();
        return;
    }
    model()->sendPrayReq();
}

void MCprepareMVC_V2Controllor::onRefreashClicked(TEvent*) {
    // Comes before the price test, so a player with the top client is not asked to buy diamonds
    // for a refresh that would be refused.
    if (model()->clientLevel() == kTopClient) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTextTopClient);
        return;
    }
    const tagFormulaConstantSet* c = debtConstants();
    if (c == nullptr) return;
    // A free refresh bypasses the diamond test: with one left and no diamonds the request still
    // goes out. With none left and a price of 20, 19 diamonds lead to the prompt.
    if (screen()->remainFreeTime() <= 0 && static_cast<float>(me()->getDiamond()) < c->floatValue(kRefreshPrice)) {
        openRechargePrompt();
        return;
    }
    model()->sendRefreashReq();
}

void MCprepareMVC_V2Controllor::onStartClicked(TEvent*) {
    CMediator* selection = town()->getMediator(kSelection, true);
    if (selection == nullptr) return;
    selection->registerTarget(screen()->getTarget());
    if (auto* set = dynamic_cast<MCSetMercenaru_V2Mediator*>(selection)) {
        // False marks a collection run, which makes the selection's start button send the start
        // request instead of a plunder.
        set->setEnterFrom(false);
        set->setVisible(true);
    }
    // Posted once the selection exists, as its model takes the level from this message. The data
    // is the address of a local, so a listener has to copy the value while it handles the message.
    // This screen stays open beneath and is released when the start is accepted.
    int level = model()->clientLevel();
    TMessage::getInstance()->sendMsg(kMsgSelectionOpened, &level);
}

// ---------------------------------------------------------------- the model

void MCprepareMVC_V2Model::inited() {
    using M = MCprepareMVC_V2Model;
    m_listeners.listen(this, {{kMsgEnter, false, &M::onEnter},
                              {kPrayAnswer, true, &M::onPrayAns},
                              {kRefreshAnswer, true, &M::onRefreshAns}});
}

void MCprepareMVC_V2Model::sendPrayReq() {
    CommonRequest r;
    m_prayOut.send(kPrayRequest, r);
}

// No field is filled in: the new client level comes back with the answer, and the screen changes
// only then.
void MCprepareMVC_V2Model::sendRefreashReq() {
    CommonRequest r;
    m_refreshOut.send(kRefreshRequest, r);
}

// The message data has to point to an int, which is copied because it belongs to the sender. The
// prayed flag and the free refreshes are not touched here.
void MCprepareMVC_V2Model::onEnter(TEvent* event) {
    MCprepareMVC_V2Mediator* s = screen();
    if (event == nullptr || event->data == nullptr || s == nullptr) return;
    m_level = *static_cast<const int*>(event->data);
    s->setBoxLevel(m_level);
    s->setFactor(currentGuildLevel());
    s->setGoldAndExp(m_level);
}

void MCprepareMVC_V2Model::onPrayAns(TEvent* event) {
    const CommonAnswer* a = answerOf<CommonAnswer>(event);
    MCprepareMVC_V2Mediator* s = screen();
    if (a == nullptr) return;
    // Released before the result is looked at, so a refused prayer can be asked for again.
    m_prayOut.release();
    if (s == nullptr) return;
    if (a->result() != 0) {
        UtilTool::logOutError(static_cast<int>(a->result()));
        return;
    }
    CommonTipsManage::getInstance()->playAnimTipsText(kTextPrayed);
    s->setPrayed(true);
    TMessage::getInstance()->sendMsg(kMsgPrayed, nullptr);
}

void MCprepareMVC_V2Model::onRefreshAns(TEvent* event) {
    const ZhuizhaiRefreshAnswer* a = answerOf<ZhuizhaiRefreshAnswer>(event);
    MCprepareMVC_V2Mediator* s = screen();
    // Without a request under way the answer is ignored; otherwise it would count down the free
    // refreshes once more.
    if (a == nullptr || !m_refreshOut.locked()) return;
    m_refreshOut.release();
    if (s == nullptr) return;
    if (a->result() != 0) {
        UtilTool::logOutError(static_cast<int>(a->result()));
        return;
    }
    int level = static_cast<int>(a->level());
    int free = s->remainFreeTime();
    // The free count is reckoned here, not taken from the answer: 3 becomes 2, while a paid
    // refresh at 0 stays at 0.
    if (free > 0) --free;
    s->setBoxLevel(level);
    s->setGoldAndExp(level);
    s->setRemainFreeTime(free);
    setShown(s->node("effectNode"), true);
    if (GUILayer* view = s->getView()) view->playAnimation("Play Timeline");
    // Changed only after a successful answer, so the top-client test and the henchman selection
    // work with the client now on screen.
    m_level = level;
    TMessage::getInstance()->sendMsg(kMsgRefreshed, &level);
}

}  // namespace fightNS
