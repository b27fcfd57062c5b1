/*
 * Runs the VIP screen, which shows either the privileges of a level or the recharge cards, with
 * the player's level, purse and progress to the next level above them. The mediator draws, the
 * controller turns touches into actions and the model takes the server's answers. Showing the
 * screen sends 190; answer 191 brings the month card's deadline and the bought card ids, which
 * must be stored before the cards are filled, as their texts depend on both. The mediator's view
 * type is the shared switch: 0 means privileges, other values mean recharge. It decides what a
 * redraw shows and whether touches go to the cards or are passed on to the separate privileges
 * mediator.
 */
#include "modules/tower/ui/vip/VIPUIMVC.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "VipGetFlagAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "game/PlayerMyself.h"
#include "comm/ServerTimeManager.h"
#include "game/ServerTool.h"
#include "game/VipDataManage.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CloseBox.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/SceneScreens.h"
#include "modules/common/TownAccess.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/vip/VIPInfoMVC.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/VIP/VIPInterface.ccbi";
constexpr const char* kSheet = "ui/allplist/Vip.plist";
constexpr int kAskFlags = 190, kFlags = 191, kRecharged = 187;
constexpr int kMsgVipChanged = 358, kMsgPurse = 900, kMsgTouchBegan = 359, kMsgTouchEnded = 360,
              kMsgObtained = 356, kMsgObtainEffect = 1221;
constexpr int kTextUnit = 274, kTextMonthDays = 373, kTextMonthOff = 374, kTextOnceBought = 640,
              kTextOnceBoughtNotice = 641, kTextMonthTooEarly = 371, kTextConfirm = 40;
constexpr unsigned int kDialog = 42, kBattleDialog = 10, kVipTip = 140,
                       kObtainScreen = 89;
constexpr int kSoundClose = 7;
// These are places on the screen, not card ids. updateGoods gives out the places by sortValue, so
// a change of sort values in the table also changes which card gets the month, once-only or
// last-place treatment.
constexpr int kMonthSlot = 0, kOnceSlot = 1, kLastSlot = 8;
constexpr int kMonthRenewDays = 6;  // the month card renews from five days left
constexpr float kBarWidth = 200.0f, kCardW = 280.0f, kCardH = 165.0f,
                kListW = 870.0f, kListH = 405.0f, kMoveSlack = 50.0f;
constexpr int64_t kDaySeconds = 86400;
constexpr CloseBox kCloseBox{65, 45};  // 130 by 90 round the button
const cocos2d::Color3B kGreen(0, 233, 0);

VipDataManage* vipData() { return GameServerData::getInstance()->getVipDataManage(); }
bool inTown() { return GameServerData::getInstance()->inTown; }

std::string number(int value) { return std::to_string(value); }
float width(cocos2d::Node* node) { return node ? node->getContentSize().width : 0.0f; }
// Puts node at the right end of before, so before must already have its final text and position.
// With before at x 100, a width of 40 and a gap of 2, node goes to 142. The sum uses the unscaled
// content width and fits nodes anchored at their left edge.
void placeAfter(cocos2d::Node* node, cocos2d::Node* before, float gap = 0.0f) {
    if (node && before) node->setPositionX(before->getPositionX() + width(before) + gap);
}

// Picks the privileges mediator of the town or the battle. The result is null when there is none
// or when it is of another type, so callers have to test it.
VIPInfoMediator* privilegesView(bool create) {
    return dynamic_cast<VIPInfoMediator*>(
        getSceneMediator(VIPInfoMediator::kTownScreen, VIPInfoMediator::kBattleScreen, create));
}

}  // namespace

// The screen.

VIPUIMediator::VIPUIMediator() : LayoutMediator(Leave::PurgeEffect) {}

// The listeners go first, and just when inited has registered them, so that no purse or VIP
// message reaches a mediator that is being destroyed.
VIPUIMediator::~VIPUIMediator() {
    if (m_listening) {
        TMessage::getInstance()->removeMsg(kMsgVipChanged, m_vipChanged);
        TMessage::getInstance()->removeMsg(kMsgPurse, m_purseChanged);
    }
    if (auto* list = dynamic_cast<cocos2d::extension::ScrollView*>(node("rechargeScrollView")))
        if (list->getContainer()) list->getContainer()->removeAllChildren();
    if (m_view) m_view->setTouchEnabled(false);  // a closing screen takes no more touches
    m_sortMap.clear();
    m_bought.clear();
}

// Opens the screen straight on the recharge cards. The view type has to be set before setVisible,
// which redraws by it, and after any run of inited, which puts it back to 0. A target is
// registered just when the screen has none yet; a screen of another type gives null.
VIPUIMediator* VIPUIMediator::openRecharge(CMediator* screen, void* target) {
    auto* vip = dynamic_cast<VIPUIMediator*>(screen);
    if (vip == nullptr) return nullptr;
    if (vip->getTarget() == nullptr && target != nullptr) vip->registerTarget(target);
    vip->setViewType(kRechargeView);
    vip->setVisible(true);
    return vip;
}

void VIPUIMediator::initContorler() { m_controller = new VIPUIControler(); }

// Builds a numbered node name: "icon%d" with slot 3 gives "icon3". The format must take exactly
// one int, and names longer than 31 characters are cut off by the buffer. The node can be missing,
// so the result needs a null test before it is used directly.
cocos2d::Node* VIPUIMediator::slotNode(const char* format, int slot) const {
    char name[32];
    std::snprintf(name, sizeof name, format, slot);
    return node(name);
}

// May run again on the same object: the old view is taken out and the old listeners are removed
// before new ones are added, so registrations and removals stay paired.
void VIPUIMediator::inited() {
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    if (m_view) m_view->removeFromParentAndCleanup(true);
    if (m_listening) {
        TMessage::getInstance()->removeMsg(kMsgVipChanged, m_vipChanged);
        TMessage::getInstance()->removeMsg(kMsgPurse, m_purseChanged);
    }
    m_bought.clear();
    loadLayout(kLayout, "VIPUI", parent);
    if (parent) centreView(m_view.get(), parent);
    // The controller picks the cards from the same touches the list scrolls with.
    if (auto* list = dynamic_cast<cocos2d::extension::ScrollView*>(node("rechargeScrollView")))
        list->setSwallowsTouches(false);
    static const char* const kSlotNodes[] = {"icon%d",   "diamondBg%d", "recommend%d", "txtTitle%d", "txtZ%d",
                                             "txtDiamond%d", "txtZS%d",  "txtPrice%d",  "txtTip%d",   "shuangbei%d"};
    // The slots start hidden because the cards are not known until answer 191 arrives and
    // updateGoods fills them. An id of 0 marks a slot without a card.
    for (int i = 0; i < kSlots; ++i) {
        for (const char* f : kSlotNodes) setShown(slotNode(f, i), false);
        m_cardIds[i] = 0;
    }
    m_viewType = 0;
    m_viewLevel = 0;
    m_monthDeadline = 0;
    m_monthDays = 0;
    TMessage::getInstance()->listenMsg(kMsgVipChanged, m_vipChanged);
    TMessage::getInstance()->listenMsg(kMsgPurse, m_purseChanged);
    m_listening = true;
    // The handler doubles as the first fill of the purse labels; it ignores its event, so null is
    // fine here.
    onResetMyselInfo(nullptr);
    vipData()->requestVipData();
}

void VIPUIMediator::onResetMyselInfo(TEvent*) {
    if (!m_view) return;
    char text[16];
    setText(node("goldNum"), convert(text, static_cast<int>(me()->getGold())));
    setText(node("diamondNum"), convert(text, static_cast<int>(me()->getDiamond())));
}

// Showing does more than switch visibility: it asks the server for the flags again and redraws at
// once from the data held now. The cards themselves are refilled later, when the answer reaches
// the model. Touch follows visibility, so a hidden screen takes none.
void VIPUIMediator::setVisible(bool shown) {
    if (!m_view) return;
    m_view->setVisible(shown);
    m_view->setTouchEnabled(shown);
    if (!shown) return;
    CommonRequest ask;
    ServerTool::getInstance()->send(kAskFlags, ask);
    updateVIPInfo();
}

// Redraws the view chosen by m_viewType, then the level and the progress bar. The two view calls
// also write m_viewType, so a 2 set by onPlus01Click becomes 1 here.
void VIPUIMediator::updateVIPInfo() {
    if (m_viewType != 0)
        updateDiamondView(true);
    else
        updateVipGiftView(true);
    const int level = static_cast<int>(me()->getVipLevel());
    setText(node("curVIPlevel"), number(level));
    setText(node("txtNextVIPLv"), number(level + 1));
    // From kTopLevel upwards there is no next level to count towards, so the "still needed" line
    // is hidden and the bar is emptied instead of looking up a further row.
    if (level > kTopLevel - 1) {
        for (const char* n : {"DecLabel1", "label1", "label2", "txtDiamond", "txtNextVIPLv"}) setShown(node(n), false);
        updateLoading(0, 0);
        return;
    }
    const ResMapTempete<tagVIPSet>& levels = GameConfigData::getInstance()->m_VIPSet;
    const tagVIPSet* next = levels.getDataById(level + 1);
    if (next == nullptr) {
        GameDebugger::sendLog(kTag, 0, "VIP screen: no VIPSet row %d", level + 1);
        updateLoading(0, 0);
        return;
    }
    const int exp = vipData()->getCueExp();
    setText(node("txtDiamond"), number(next->rechargeNeed - exp) + tableText(kTextUnit));
    // The bar covers the stretch between two levels, not the whole sum. If level 2 needs 300,
    // level 3 needs 800 and the player has 500, the label asks for 300 more while the bar shows
    // 200 of 500. At level 0 nothing is taken off.
    int current = exp, total = next->rechargeNeed;
    if (level >= 1) {
        const tagVIPSet* own = levels.getDataById(level);
        const int base = own ? own->rechargeNeed : 0;
        current -= base;
        total -= base;
    }
    updateLoading(current, total);
    // The line is laid out from left to right: each call reads the position the call before it has
    // set, and the first one needs the width of the amount written above. Another order would use
    // old positions.
    placeAfter(node("label1"), node("txtDiamond"));
    placeAfter(node("label2"), node("label1"));
    placeAfter(node("txtNextVIPLv"), node("label2"));
}

void VIPUIMediator::updateLoading(int current, int total) {
    setText(node("txtExp1"), number(current));
    setText(node("txtExp2"), number(total));
    cocos2d::Node* bar = node("iconLoading");
    cocos2d::Node* light = node("iconLight");
    if (bar != nullptr) {
        // A total of 0 gives an empty bar instead of a division by zero, and the limits keep the
        // bar within its frame. 200 of 500 gives 0.4, a width of 80.
        float part = total != 0 ? static_cast<float>(current) / static_cast<float>(total) : 0.0f;
        if (part > 1.0f) part = 1.0f;
        if (part < 0.0f) part = 0.0f;
        bar->setContentSize(cocos2d::Size(part * kBarWidth, bar->getContentSize().height));
        if (light) light->setPositionX(bar->getPositionX() + bar->getContentSize().width);
    }
    // A bar at exactly 0 is hidden together with its light, which would otherwise shine at the
    // left end of an empty frame.
    setShown(bar, current != 0);
    setShown(light, current != 0);
}

// Shows or hides the privileges. Showing first hides the cards through updateDiamondView(false);
// that call does not come back here, since each of the two methods calls the other just when it is
// itself asked to show.
void VIPUIMediator::updateVipGiftView(bool shown) {
    if (shown) {
        updateDiamondView(false);
        m_viewType = 0;
        setShown(node("gray_di"), false);
    }
    setShown(node("btnVip"), !shown);
    VIPInfoMediator* info = privilegesView(true);
    if (info == nullptr) return;
    // The privileges are hung into this screen's vipNode, so the layout has to be loaded before
    // this runs.
    if (info->getTarget() == nullptr) info->registerTarget(node("vipNode"));
    info->setVisible(true);
    int level = info->getCurrentLevel();
    // The level last looked at wins, then m_viewLevel, then the player's own level. A player at
    // level 0 still sees level 1, because updateInfo clamps.
    if (level == 0) level = m_viewLevel != 0 ? m_viewLevel : static_cast<int>(me()->getVipLevel());
    info->updateInfo(level);
    // The view is made and filled even when it is to stay hidden; this last call sets the
    // visibility that was asked for.
    info->setVisible(shown);
}

void VIPUIMediator::updateDiamondView(bool shown) {
    if (shown) {
        updateVipGiftView(false);
        m_viewType = 1;
        setShown(node("gray_di"), true);
    }
    setShown(node("btnVip"), shown);
    auto* list = dynamic_cast<cocos2d::extension::ScrollView*>(node("rechargeScrollView"));
    setShown(list, shown);
    if (list != nullptr && list->getContainer() != nullptr)
        list->setContentOffset(
            cocos2d::Vec2(0, list->getViewSize().height - list->getContainer()->getContentSize().height), false);
}

// The ids are added to those already held and nothing is removed, so a caller that wants to
// replace the list has to empty it first, as onVipGetFlagCallBack does.
void VIPUIMediator::setRechargeState(uint32_t monthDeadline, const std::vector<uint32_t>& bought) {
    m_monthDeadline = monthDeadline;
    m_bought.insert(bought.begin(), bought.end());
}

// Chooses the cards of the current recharge channel and deals them out to the slots in the order
// of m_sortMap. The sheet is loaded first because fillCard looks up the icons by frame name.
void VIPUIMediator::updateGoods() {
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    m_sortMap.clear();
    for (int& id : m_cardIds) id = 0;
    const ResMapTempete<tagVIPRechargeSet>& cards = GameConfigData::getInstance()->m_VIPRechargeSet;
    const int channel = ServerTool::getInstance()->m_rechargeKind;
    for (int k = 0; k < cards.getCount(); ++k) {
        const tagVIPRechargeSet& row = cards.getData()[k];
        // sortValue is the key, so of two rows of one channel with the same value the later one
        // stays.
        if (row.platform == channel) m_sortMap[row.sortValue] = row.id;
    }
    if (m_sortMap.size() > static_cast<size_t>(kSlots))
        GameDebugger::sendLog(kTag, 0, "VIP screen: %zu cards for channel %d, the first %d shown", m_sortMap.size(),
                              channel, kSlots);
    int slot = 0;
    for (const auto& entry : m_sortMap) {
        if (slot == kSlots) break;
        const tagVIPRechargeSet* row = cards.getDataById(entry.second);
        if (row == nullptr) continue;
        // The id is kept so that a touch on the slot can be traced back to its card. slot advances
        // just for a row that was found, so a skipped row leaves no gap.
        m_cardIds[slot] = row->id;
        fillCard(slot, *row);
        ++slot;
    }
}

// Fills one slot from its row. It reads the bought ids and the month deadline, so setRechargeState
// has to come before it.
void VIPUIMediator::fillCard(int i, const tagVIPRechargeSet& r) {
    for (const char* f : {"itemNode%d", "btnCard%d", "diamondBg%d"}) setShown(slotNode(f, i), true);
    if (auto* icon = dynamic_cast<cocos2d::Sprite*>(slotNode("icon%d", i))) {
        const std::string name = fieldText(r.icon, sizeof r.icon);
        if (cocos2d::SpriteFrame* f = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
            icon->setSpriteFrame(f);
        else
            GameDebugger::sendLog(kTag, 0, "VIP screen: card %d has no frame %s", r.id, name.c_str());
        icon->setVisible(true);
    }
    setText(slotNode("txtTitle%d", i), fieldText(r.productCode, sizeof r.productCode));
    setShown(slotNode("txtTitle%d", i), true);
    setText(slotNode("txtPrice%d", i), number(r.diamonds) + tableText(kTextUnit));
    setShown(slotNode("txtPrice%d", i), true);

    const bool bought = isBought(static_cast<uint32_t>(r.id));
    // The first purchase of a card can carry a different bonus from later ones. With a firstBonus
    // of 60 and a repeatBonus of 10, the label changes from 60 to 10 once the card is bought; a
    // bonus of 0 hides the whole group.
    const int bonus = bought ? r.repeatBonus : r.firstBonus;
    cocos2d::Node* amount = slotNode("txtDiamond%d", i);
    setText(amount, number(bonus));
    for (const char* f : {"txtZ%d", "txtDiamond%d", "txtZS%d"}) setShown(slotNode(f, i), bonus > 0);
    if (cocos2d::Node* unit = slotNode("txtZS%d", i)) placeAfter(unit, amount, 2.0f);

    cocos2d::Node* tip = slotNode("txtTip%d", i);
    cocos2d::Node* doubled = slotNode("shuangbei%d", i);
    // The order of the cases matters: the month place is tested first and so never takes the
    // doubling case, while the once-only place reaches its own case when it is bought or has no
    // doubling.
    if (i == kMonthSlot) {
        const int64_t now = static_cast<int64_t>(ServerTimeManager::getInstance()->getNowTimeSec());
        if (now >= static_cast<int64_t>(m_monthDeadline)) {
            setText(tip, tableText(kTextMonthOff));
            m_monthDays = 0;
        } else {
            const int64_t left = static_cast<int64_t>(m_monthDeadline) - now;
            // Rounds up to whole days, so one second left still counts as 1 day, 86400 seconds as
            // 1 and 86401 as 2. selectCard uses this number for its renewal rule. A deadline of 0
            // never gets here, as it counts as run out.
            m_monthDays = static_cast<int>((left + kDaySeconds - 1) / kDaySeconds);
            setText(tip, formatTableText(tableText(kTextMonthDays).c_str(), number(m_monthDays)));
            if (tip) tip->setColor(kGreen);
        }
        setShown(tip, true);
    } else if (r.doubleFlag >= 1 && !bought) {
        setShown(tip, true);
        setShown(doubled, true);
    } else if (i == kOnceSlot) {
        setShown(tip, true);
        if (bought) {
            setText(tip, tableText(kTextOnceBought));
            if (tip) tip->setColor(kGreen);
        }
        setShown(doubled, false);
    } else if (i == kLastSlot) {
        setShown(tip, true);
        setShown(doubled, false);
    } else {
        setShown(tip, false);
        setShown(doubled, false);
    }
    setShown(slotNode("recommend%d", i), r.cardKind >= 1);
}

// The controller.

VIPUIControler::~VIPUIControler() {
    if (m_listening) TMessage::getInstance()->removeMsg(kMsgObtained, m_obtained);
}

void VIPUIControler::initModle() { m_modle = new VIPUIModle(); }

void VIPUIControler::inited() {
    TMessage::getInstance()->listenMsg(kMsgObtained, m_obtained);
    m_listening = true;
    GUILayer* view = screen()->getView();
    m_events.bindTouches(view, this, &VIPUIControler::onTouchDown, &VIPUIControler::onTouchEnd,
                         {{"onVipClick", &VIPUIControler::onVipClick},
                          {"onPlus01Click", &VIPUIControler::onPlus01Click},
                          {"onPlus02Click", &VIPUIControler::onPlus02Click}});
    // Moves are bound as well because a drag over the list has to be told apart from a tap on a
    // card.
    m_events.on(view, kGUITouchMoved, this, &VIPUIControler::onTouchMove);
}

// Tests a w by h box centred on the node's world position, edges included. A card at (400, 300)
// with 280 by 165 takes x from 260 to 540 and y from 217.5 to 382.5.
bool VIPUIControler::touchButton(cocos2d::Vec2 point, cocos2d::Node* node, float w, float h) {
    if (node == nullptr) return false;
    const cocos2d::Vec2 at = worldPositionOf(node);
    return std::abs(point.x - at.x) <= w / 2 && std::abs(point.y - at.y) <= h / 2;
}

// The list's position is taken as its lower left corner. Cards scrolled out of the window keep
// their positions and would still match touchButton, so this test keeps touches outside the window
// from reaching them.
bool VIPUIControler::inList(cocos2d::Vec2 point) const {
    cocos2d::Node* list = screen()->node("rechargeScrollView");
    if (list == nullptr) return false;
    const cocos2d::Vec2 d = point - worldPositionOf(list);
    return d.x >= 0 && d.x <= kListW && d.y >= 0 && d.y <= kListH;
}

bool VIPUIControler::privilegesShown() const { return screen()->getViewType() == 0; }

void VIPUIControler::onVipClick(TEvent*) { screen()->updateVipGiftView(true); }

void VIPUIControler::onPlus01Click(TEvent*) {
    screen()->setViewType(2);
    screen()->setVisible(true);
}

void VIPUIControler::onPlus02Click(TEvent*) { openGoldExchange(static_cast<cocos2d::Node*>(screen()->getTarget())); }

// The close button is tested before the view type, so it works in both views. After that a press
// goes either to the privileges, as message 359 with the same touch data, or to the first visible
// card under it.
void VIPUIControler::onTouchDown(TEvent* event) {
    const cocos2d::Vec2 at = touchPointOf(event);
    VIPUIMediator* s = screen();
    m_armed = false;
    if (kCloseBox.pressAt(s->node("close"), at)) {
        m_pressed = kClosePressed;
        m_armed = true;
        return;
    }
    if (privilegesShown()) {
        TMessage::getInstance()->sendMsg(kMsgTouchBegan, event ? event->data : nullptr);
        return;
    }
    if (!inList(at)) return;
    for (int i = 0; i < VIPUIMediator::kSlots; ++i) {
        cocos2d::Node* card = s->slotNode("btnCard%d", i);
        if (card == nullptr || !card->isVisible() || !touchButton(at, card, kCardW, kCardH)) continue;
        if (cocos2d::Node* item = s->slotNode("itemNode%d", i)) item->setScale(1.05f);
        m_pressed = i;
        m_armed = true;
        return;
    }
}

void VIPUIControler::onTouchMove(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    // Measured from where the touch began, so a slow scroll adds up: beyond 50 units the release
    // picks no card, and coming back within 50 lets it count again.
    m_armed = touch->getLocation().distance(touch->getStartLocation()) <= kMoveSlack;
}

void VIPUIControler::onTouchEnd(TEvent* event) {
    const cocos2d::Vec2 at = touchPointOf(event);
    VIPUIMediator* s = screen();
    if (m_armed) {
        // Closing needs the press and the release both on the button, so sliding onto it from
        // elsewhere does nothing.
        if (kCloseBox.releaseAt(s->node("close"), at) && m_pressed == kClosePressed) {
            onCloseButtonClick();  // may release the screen
            return;
        }
    }
    if (privilegesShown()) {
        TMessage::getInstance()->sendMsg(kMsgTouchEnded, event ? event->data : nullptr);
        return;
    }
    // Every slot is set back before the tests below can return, so a card enlarged by the press
    // does not stay enlarged when the touch became a scroll.
    for (int i = 0; i < VIPUIMediator::kSlots; ++i)
        if (cocos2d::Node* item = s->slotNode("itemNode%d", i)) item->setScale(1.0f);
    if (!m_armed) return;
    m_armed = false;
    // m_pressed can also hold kClosePressed, so its range is checked before it serves as a slot
    // number.
    if (!inList(at) || m_pressed < 0 || m_pressed >= VIPUIMediator::kSlots) return;
    cocos2d::Node* card = s->slotNode("btnCard%d", m_pressed);
    if (card != nullptr && card->isVisible() && touchButton(at, card, kCardW, kCardH)) selectCard(m_pressed);
}

void VIPUIControler::selectCard(int slot) {
    VIPUIMediator* s = screen();
    cocos2d::Node* tab = s->node("btnVip");
    // btnVip is visible just while the recharge cards are shown, so it stands for "the card view
    // is open".
    if (tab == nullptr || !tab->isVisible()) return;
    if (slot == kOnceSlot && s->isBought(static_cast<uint32_t>(s->getCardId(slot)))) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTextOnceBoughtNotice);
        return;
    }
    // Renewal opens at five days or less. Exactly 432000 seconds left is 5 days and passes; one
    // second more rounds up to 6 and brings the notice with the days left.
    if (slot == kMonthSlot && s->getMonthDaysLeft() >= kMonthRenewDays) {
        CommonTipsManage::getInstance()->playAnimTipsTextByString(
            formatTableText(tableText(kTextMonthTooEarly).c_str(), number(s->getMonthDaysLeft())));
        return;
    }
    m_selectedCard = s->getCardId(slot);
    auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(getSceneMediator(kDialog, kBattleDialog, true));
    if (dialog == nullptr) return;
    if (dialog->getTarget() == nullptr) dialog->registerTarget(s->getTarget());
    const std::string text = tableText(kTextConfirm);
    dialog->bindData("ui/PromptInterface/GUILayer1.ccbi", "desc", text.c_str(), nullptr, nullptr, "onCancelClick",
                     &m_cardCancel, "onCertainClick", &m_cardCertain);
    dialog->changeBtnLabel("node", "sure");
}

void VIPUIControler::hideConfirmation() {
    // No payment starts here: the card's purchase belongs to the platform's store.
    if (auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(getSceneMediator(kDialog, kBattleDialog, false)))
        dialog->setVisible(false);
}

void VIPUIControler::onCardCancel(TEvent*) { hideConfirmation(); }
void VIPUIControler::onCardCertain(TEvent*) { hideConfirmation(); }

// Leaving may be held up by a reminder. A result of -1 means nothing to remind of; an unclaimed
// free gift (kind 2) goes before the other prompt (kind 1). With neither, the screen closes at
// once, otherwise it stays open behind the dialog.
void VIPUIControler::onCloseButtonClick() {
    GameMusicTool::playEventByEnum(kSoundClose);
    int kind = 0;
    if (vipData()->isNeedPromptFreeGiftTip() != -1)
        kind = 2;
    else if (vipData()->isNeedPromptTip() != -1)
        kind = 1;
    if (kind == 0) {
        onSureClose(nullptr);
        return;
    }
    auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(TowerMediatorManager::getInstance()->getMediator(kDialog, true));
    if (dialog == nullptr) return;
    if (dialog->getTarget() == nullptr) dialog->registerTarget(screen()->getTarget());
    dialog->bindVipDataTip(&m_goToGift, &m_close, kind);
}

// Leads the player to the level the reminder was about. updateVipGiftView(true) has to run first,
// since it creates the privileges view that is then fetched without creating one. The free gift
// again goes before the other prompt; without a positive level the view keeps the one it has
// chosen.
void VIPUIControler::onGoToMaxLevelVipInFo(TEvent*) {
    VIPUIMediator* s = screen();
    s->setViewType(0);
    s->updateVipGiftView(true);
    TowerMediatorManager::getInstance()->releaseMediator(kDialog);
    VIPInfoMediator* info = privilegesView(false);
    if (info == nullptr) return;
    const int free = vipData()->isNeedPromptFreeGiftTip();
    if (free > 0) {
        info->updateInfo(free);
        return;
    }
    const int gift = vipData()->isNeedPromptTip();
    if (gift > 0) info->updateInfo(gift);
}

void VIPUIControler::onSureClose(TEvent*) {
    TowerMediatorManager* town = TowerMediatorManager::getInstance();
    // Releasing the screen deletes this controller: nothing below reads it.
    if (inTown()) {
        town->releaseMediator(VIPUIMediator::kTownScreen);
        town->releaseMediator(VIPInfoMediator::kTownScreen);
    } else {
        MediatorManager* battle = sceneFactory();
        battle->releaseMediator(VIPUIMediator::kBattleScreen);
        battle->releaseMediator(VIPInfoMediator::kBattleScreen);
    }
    if (town->getMediator(kVipTip, false) != nullptr) town->releaseMediator(kVipTip);
    town->releaseMediator(kDialog);
}

void VIPUIControler::showVIPGift(TEvent* event) {
    const auto* sent = event ? static_cast<const _ObtainEffectMsg*>(event->data) : nullptr;
    if (sent == nullptr) return;
    // The copy lives on the stack and is sent on below, so receivers of 1221 may read it during
    // the call but must not keep the pointer. The obtain screen is fetched and given its target
    // before the message goes out.
    _ObtainEffectMsg copy = *sent;
    CMediator* obtain = TowerMediatorManager::getInstance()->getMediator(kObtainScreen, true);
    if (obtain == nullptr) return;
    if (obtain->getTarget() == nullptr) obtain->registerTarget(screen()->getTarget());
    TMessage::getInstance()->sendMsg(kMsgObtainEffect, &copy);
}

// The model.

VIPUIModle::~VIPUIModle() {
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(kFlags, m_flags);
    ServerTool::getInstance()->removeMsg(kRecharged, m_recharge);
}

void VIPUIModle::inited() {
    ServerTool::getInstance()->listenMsg(kFlags, m_flags);
    ServerTool::getInstance()->listenMsg(kRecharged, m_recharge);
    m_listening = true;
}

void VIPUIModle::onVipGetFlagCallBack(TEvent* event) {
    const auto* a = event ? static_cast<const VipGetFlagAnswer*>(event->data) : nullptr;
    if (a == nullptr) return;
    auto* s = static_cast<VIPUIMediator*>(getMediator());
    // Cleared before the result is looked at, so a failed answer does not leave the former list
    // standing. On success the new state is stored before updateGoods, whose cards read it.
    s->clearBoughtCards();
    if (a->result() != 0) return;
    s->setRechargeState(a->ts(), std::vector<uint32_t>(a->idlist().begin(), a->idlist().end()));
    s->updateVIPInfo();
    s->updateGoods();
}

// A successful recharge redraws the level, the bar and the open view. The card texts are not
// refilled here; that happens with answer 191.
void VIPUIModle::onRechargeBack(TEvent* event) {
    const auto* a = event ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    if (a == nullptr || a->result() != 0) return;
    static_cast<VIPUIMediator*>(getMediator())->updateVIPInfo();
}

}  // namespace fightNS
