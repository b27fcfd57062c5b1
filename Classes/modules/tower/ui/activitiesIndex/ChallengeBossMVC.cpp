/*
 * Runs a boss raid screen. The controller files raids from the config tables into four tier lists,
 * draws one tier at a time as cards in three columns, and fills a detail panel for the picked
 * raid. Picking a raid sets m_picked, m_unlocked and m_threeStars, and the challenge and sweep
 * buttons test these together with m_triesLeft before they act. Requests go out through the model,
 * which holds a lock per request kind and hands accepted answers back to the controller. The
 * mediator loads the layout and supplies the nodes that the controller looks up by name. Listeners
 * added in the inited methods are removed in the destructors.
 */
#include "modules/tower/ui/activitiesIndex/ChallengeBossMVC.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "CommonAnswer.pb.h"
#include "RaidActivitResetRequest.pb.h"
#include "RaidStartNotify.pb.h"
#include "RaidSweepAnswer.pb.h"
#include "RaidSweepRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/VAzoChannel.h"
#include "core/GameSceneManage.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/battle/BattleManager.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/BuyItemConfirmMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/common/ResetConfirm.h"
#include "modules/common/ResetManager.h"
#include "modules/common/SceneScreens.h"
#include "modules/common/SpriteImageEffects.h"
#include "modules/common/StrengthPotionMediator.h"
#include "modules/common/TipsNode.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/TowerManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/bossHelper/ChallengeBossHelperMVC.h"
#include "modules/tower/ui/raidUI/RaidResultMediator.h"
#include "modules/tower/ui/raidUI/SweepManager.h"

namespace fightNS {
namespace {

// The first two ids name one dialog in its town and battle forms and are passed together to
// getSceneMediator. The other three are looked up in the town only.
constexpr unsigned kDialogTown = 42, kDialogBattle = 10, kHelperScreen = 30, kPotionScreen = 152, kStaminaScreen = 96;
// The screen listens for kShow and kAttrChanged and sends the other four.
constexpr int kShow = 326, kAttrChanged = 900, kBackToHub = 323, kSweepReady = 313, kStaminaShown = 913, kPotionShown = 914;
constexpr int kPickSound = 25, kCloseSound = 7;
// Ids of table texts. kStaminaText, kVipText and kBuyBooksText also choose a dialog in
// showWarningDialog, where any other id becomes a plain notice.
constexpr int kStaminaText = 28, kVipText = 26, kBuyBooksText = 90, kThreeStarsText = 39, kNoTriesText = 113,
              kRecordLockText = 468, kLevelLockText = 118, kLockPart1 = 36, kLockPart2 = 91, kQuestLockText = 193;
constexpr int kSweepBook = 83002;
constexpr int kMostHelpers = 5;
// Side of the square, measured from the scroll view's origin, in which a touch may pick a card.
constexpr float kCardArea = 390;
// The order is the tier number, 0 to 3, and each name is also the ending of that tab's "Grey" and
// "High" nodes.
const char* const kTierButtons[4] = {"Green", "Blue", "Purple", "Orange"};

GameConfigData* tables() { return GameConfigData::getInstance(); }
bool inTown() { return GameServerData::getInstance()->inTown; }
// The pattern must hold exactly one int conversion: "yellow1_%d" with 2 gives "yellow1_2". Results
// longer than 31 characters are cut off.
std::string named(const char* pattern, int n) {
    char name[32];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}
// A node that is not a sprite, or an id without a frame, leaves the picture as it was.
void setIcon(cocos2d::Node* node, uint64_t id) {
    auto* sprite = dynamic_cast<cocos2d::Sprite*>(node);
    if (sprite == nullptr) return;
    if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getSpriteFrameById(id)) sprite->setSpriteFrame(frame);
}
void select(cocos2d::Node* node, bool chosen) {
    auto* tab = dynamic_cast<cocos2d::MenuItem*>(node);
    if (tab == nullptr) return;
    if (chosen) tab->selected();
    else tab->unselected();
}
// With create false this only looks for an open dialog. The result is null if the mediator is
// absent or of another type.
CommonTipsWindowMediator* dialog(bool create) {
    return dynamic_cast<CommonTipsWindowMediator*>(getSceneMediator(kDialogTown, kDialogBattle, create));
}
void notice(int text) { CommonTipsManage::getInstance()->playAnimTipsText(text); }

}  // namespace

// ---------------------------------------------------------------- card

ChallengeBossNode::ChallengeBossNode() {
    m_root.adopt(new GUINode());
    m_root->loadCCBI("ui/ChallengeBoss/BossNode.ccbi", "GUINode");
}

cocos2d::Node* ChallengeBossNode::node(const char* name) const { return m_root ? m_root->getRegisterNodeByName(name) : nullptr; }

// ---------------------------------------------------------------- controller

ChallengeBossController::~ChallengeBossController() {
    // The flag is set in inited, so a controller that never got that far has nothing to take off
    // the bus. The listeners are members and must not stay registered after it is gone.
    if (m_listening) {
        TMessage* bus = TMessage::getInstance();
        bus->removeMsg(kShow, m_show);
        bus->removeMsg(kAttrChanged, m_attr);
    }
    for (auto& slot : m_slots) {
        // The card's root hangs in the scroll view, so it is taken out of there before its wrapper
        // goes.
        if (slot && slot->root() != nullptr) slot->root()->removeFromParent();
        slot.reset();
    }
    for (auto& list : m_lists) list.clear();
}

void ChallengeBossController::initModle() { m_modle = new ChallengeBossModel(); }

// The cast is unchecked, so this controller works only under a ChallengeBossMediator.
ChallengeBossMediator* ChallengeBossController::screen() const { return static_cast<ChallengeBossMediator*>(m_mediator); }

cocos2d::Node* ChallengeBossController::node(const char* name) const { return screen()->node(name); }

void ChallengeBossController::inited() {
    GUILayer* view = screen()->getView();
    if (view != nullptr) {
        // Touches arrive one at a time, which suits m_claimed and m_pressed, as they remember a
        // single press.
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    TMessage* bus = TMessage::getInstance();
    bus->listenMsg(kShow, m_show);
    bus->listenMsg(kAttrChanged, m_attr);
    m_listening = true;
    using C = ChallengeBossController;
    // No selector is bound for the green tab, so tier 0 opens only through chooseTier.
    static const ViewEvents<C>::Selector kSelectors[] = {
        {"onChallengeClick", &C::onChallengeClick}, {"onCloseClick", &C::onReturnClick}, {"onOrangeClick", &C::onOrangeClick},
        {"onPurpleClick", &C::onPurpleClick},       {"onBlueClick", &C::onBlueClick},    {"onSweepClick", &C::onSweepClick}};
    for (const auto& s : kSelectors) m_events.on(view, s.name, this, s.handler);
    m_events.on(view, kGUITouchBegan, this, &C::onTouchDown);
    m_events.on(view, kGUITouchEnded, this, &C::onTouchUp);
    // These defaults must stand before initData runs: it takes m_defaultRaid == 0 to mean that no
    // raid is chosen yet, and its tab and boss selection overwrite m_tier and m_unlocked.
    m_tier = 3;
    m_lastPicked = 1;
    m_unlocked = true;
    m_vipTipKind = 3;
    m_defaultRaid = 0;
    initData();
}

// A raid without a record and a raid recorded with no stars both give 0. checkRaidRecord tells the
// two apart.
int ChallengeBossController::findRaidScore(int raid) {
    auto it = me()->m_raidRecords.find(raid);
    return it != me()->m_raidRecords.end() ? it->second : 0;
}

bool ChallengeBossController::checkRaidRecord(int raid) { return me()->m_raidRecords.count(raid) != 0; }

int ChallengeBossController::findActivityResetCount(int id) const {
    auto it = me()->m_activityResets.find(id);
    return it != me()->m_activityResets.end() ? it->second : 0;
}

// One more than the open support number, but at most five: 2 gives 3, and 6 gives 5. A reset sets
// the tries to this count.
int ChallengeBossController::findActivityCount() const { return std::min(me()->getMercenrySupportOpenNum() + 1, kMostHelpers); }

// Reads the tries and resets, sorts the raids into tiers, then opens the tab of the default raid,
// picks it and scrolls to its card.
void ChallengeBossController::initData() {
    m_activity = kActivity;
    m_triesLeft = me()->m_activityEntriesLeft[kActivity];  // a missing entry is added as 0
    const tagVIPSet* vip = tables()->m_VIPSet.getDataById(static_cast<int>(me()->getMyselfVipLevel()));
    // Resets allowed by the VIP row less those already used: 3 allowed and 1 used leaves 2.
    // Without a row the result can be negative, so later tests compare with 0 rather than look for
    // equality.
    m_resetsLeft = (vip != nullptr ? vip->bossResetTimes : 0) - findActivityResetCount(kActivity);
    const tagActivitySet* row = tables()->m_ActivitySet.getDataById(kActivity);
    // The lists are appended to below, so a second run without this would file every raid twice.
    for (auto& list : m_lists) list.clear();
    // The table's count is limited to 0 to 127 before it bounds an index into raidIds: -4 becomes
    // 0 and 200 becomes 127.
    m_raidCount = row != nullptr ? std::min(std::max(row->raidCount, 0), 127) : 0;
    if (row == nullptr) GameDebugger::sendLog("ChallengeBoss", 0, "no activity row %d", kActivity);
    for (int i = 0; i < m_raidCount; ++i) {
        const int raid = row->raidIds[i];
        const tagMapSet* map = tables()->m_MapSet.getDataById(raid);
        if (map == nullptr) {
            GameDebugger::sendLog("ChallengeBoss", 0, "no map row for raid %d", raid);
            continue;
        }
        // Row order decides here, not the sorted order of the cards: with scores 3, 0, 0 the
        // second raid becomes the default.
        if (m_defaultRaid == 0 && findRaidScore(raid) == 0) m_defaultRaid = raid;
        // The chapter serves as the tier. A raid with a chapter outside 0 to 3 goes into no list
        // and so gets no card.
        if (map->chapter >= 0 && map->chapter <= 3) m_lists[static_cast<size_t>(map->chapter)].push_back({0, map->bossId, raid});
    }
    for (auto& list : m_lists) std::sort(list.begin(), list.end());
    // When no raid qualified, the last id in the row is used, so twelve raids give raidIds[11]. A
    // count above 0 also proves that row is not null.
    if (m_defaultRaid == 0 && m_raidCount > 0) m_defaultRaid = row->raidIds[m_raidCount - 1];
    const tagMapSet* first = tables()->m_MapSet.getDataById(m_defaultRaid);
    if (first == nullptr) return;
    // Opening the tab picks that tier's first card, so the default raid must be picked afterwards
    // or the pick would be lost.
    chooseTier(first->chapter);
    selectBoss(m_defaultRaid);
    // Position of the default raid's card counted from 1. It stays 0 if no visible card carries
    // that raid.
    int c = 0;
    for (int k = 0; k < kSlots; ++k) {
        const ChallengeBossNode* slot = m_slots[static_cast<size_t>(k)].get();
        if (slot != nullptr && slot->root()->isVisible() && slot->root()->getTag() == m_defaultRaid) c = k + 1;
    }
    cocos2d::extension::ScrollView* scroll = screen()->getScroll();
    // Three rows of three need no scrolling. From the tenth card on, the list moves to the card's
    // row: c = 10 to 12 gives row 4, and 13 gives row 5.
    if (c > 9 && scroll != nullptr) {
        const int rows = (c + 2) / 3;
        // switchBossType has just set the offset to 390 minus all rows times kCardStep. The sum is
        // therefore (rows - all rows) * kCardStep - 10, which is -10 for a card in the last row.
        const int offset = static_cast<int>(static_cast<float>(rows) * kCardStep + scroll->getContentOffset().y) - 400;
        scroll->setContentOffset(cocos2d::Vec2(0, static_cast<float>(offset)), false);
    }
}

// Runs the same handlers as a tap on a tab. A tier outside 0 to 3 changes nothing.
void ChallengeBossController::chooseTier(int tier) {
    switch (tier) {
        case 0: return onGreenClick(nullptr);
        case 1: return onBlueClick(nullptr);
        case 2: return onPurpleClick(nullptr);
        case 3: return onOrangeClick(nullptr);
        default: return;
    }
}

// The grey and the highlighted picture are shown in turn, never both, and the menu item's own
// state follows along.
void ChallengeBossController::showTierLook(const char* name, bool chosen) {
    select(node(name), chosen);
    setShown(node((std::string("Grey") + name).c_str()), !chosen);
    setShown(node((std::string("High") + name).c_str()), chosen);
}

// Must run before switchBossType, which appends to m_frames. Old entries would keep answering
// touches for the previous tier and shift the positions that m_pressed refers to.
void ChallengeBossController::resetMenu() {
    m_frames.clear();
    m_cells.clear();
    // Every tab goes back to its unselected look, the orange and green ones too.
    for (const char* name : kTierButtons) showTierLook(name, false);
    setShown(node("HighGreen"), false);
    setShown(node("GreyGreen"), false);
    resetData();
}

// All four tab handlers keep this order: clear every tab, mark their own, then fill the cards.
// chooseTier calls them with a null event, so they must not read it.
void ChallengeBossController::onOrangeClick(TEvent*) {
    resetMenu();
    showTierLook("Orange", true);
    m_tier = 3;
    switchBossType(3);
}

void ChallengeBossController::onPurpleClick(TEvent*) {
    resetMenu();
    showTierLook("Purple", true);
    m_tier = 2;
    switchBossType(2);
}

void ChallengeBossController::onBlueClick(TEvent*) {
    resetMenu();
    showTierLook("Blue", true);
    m_tier = 1;
    switchBossType(1);
}

void ChallengeBossController::onGreenClick(TEvent*) {
    resetMenu();
    showTierLook("Green", true);
    m_tier = 0;
    switchBossType(0);
}

// Cards are hidden and kept for the next tier rather than destroyed, so whatever a raid put on its
// card has to be undone here.
void ChallengeBossController::resetData() {
    for (auto& slot : m_slots) {
        if (!slot) continue;
        slot->root()->setVisible(false);
        for (int s = 1; s <= 3; ++s) setShown(slot->node(named("yellow1_%d", s).c_str()), false);
        // The children are the grey copies that switchBossType lays over locked bosses. Left in
        // place, they would make the next raid on this card look locked.
        if (cocos2d::Node* boss = slot->node("boss1")) boss->removeAllChildren();
        setShown(slot->node("light1"), false);
    }
}

// Lays the tier's raids out on the reusable cards, creating a card the first time its position is
// needed, and finally picks the first raid.
void ChallengeBossController::switchBossType(int tier) {
    // Any tier outside 0 to 2 shows list 3, so -1 and 7 both show the orange tier.
    const std::vector<BossSort> list = m_lists[static_cast<size_t>(tier >= 0 && tier <= 2 ? tier : 3)];
    const int n = static_cast<int>(list.size());
    cocos2d::extension::ScrollView* scroll = screen()->getScroll();
    if (scroll != nullptr) {
        if (n < 10) {
            scroll->setContentSize(cocos2d::Size(370, 400));
        } else {
            // Rounds up to full rows of three: 10, 11 and 12 cards all take 4 rows.
            const int rows = (n + 2) / 3;
            scroll->setContentSize(cocos2d::Size(370, static_cast<float>(rows) * kCardStep + 10));
            // In a view 400 high this offset shows the top of the list, since 400 - (rows *
            // kCardStep + 10) is the same number.
            scroll->setContentOffset(cocos2d::Vec2(0, 390 - static_cast<float>(rows) * kCardStep), false);
        }
    }
    // Read after the size was set above, because cards are placed downwards from the top edge
    // while y grows upwards.
    const float h = scroll != nullptr ? scroll->getContentSize().height : 400;
    resetData();
    int k = 0;
    for (const BossSort& boss : list) {
        // Bosses beyond the fixed number of card slots are not drawn.
        if (k >= kSlots) break;
        std::unique_ptr<ChallengeBossNode>& slot = m_slots[static_cast<size_t>(k)];
        if (!slot) {
            slot = std::make_unique<ChallengeBossNode>();
            // Done once per card. It stays in the scroll view across tier changes until the
            // destructor removes it.
            if (scroll != nullptr) scroll->addChild(slot->root());
        }
        GUINode* root = slot->root();
        // The tag ties a card to its raid. selectBoss and initData find the card by the root's
        // tag, and onTouchUp reads the same id from the frame.
        root->setTag(boss.raidId);
        // Column is k % 3 and row is k / 3: k = 4 lands in the second column of the second row, at
        // x = kCardStep + 83 and y = h - 60 - kCardStep.
        root->setPosition(cocos2d::Vec2(static_cast<float>(k % 3) * kCardStep + 83, h - 60 - static_cast<float>(k / 3) * kCardStep));
        auto* picture = dynamic_cast<cocos2d::Sprite*>(slot->node("boss1"));
        // k is not advanced here, so the next boss takes over this slot.
        if (picture == nullptr) continue;
        picture->setVisible(true);
        picture->setScale(1.15f);
        setIcon(picture, static_cast<uint64_t>(boss.monsterId));
        if (cocos2d::Node* frame = slot->node("frame1")) {
            frame->setVisible(true);
            frame->setTag(boss.raidId);
            m_frames.push_back(frame);
        }
        const int stars = findRaidScore(boss.raidId);
        // A card has three stars, so a score of 2 lights the first two and a higher score than 3
        // still lights three.
        for (int s = 1; s <= stars && s <= 3; ++s) setShown(slot->node(named("yellow1_%d", s).c_str()), true);
        const tagMapSet* map = tables()->m_MapSet.getDataById(boss.raidId);
        if (map == nullptr) continue;
        // unLock also overwrites m_failIndex and m_failKind for each locked card. The selectBoss
        // call at the end checks the picked raid again, so the stored reason belongs to that raid
        // and not to the last card drawn.
        if (!unLock(map->unlock)) {
            picture->setScale(1);
            if (cocos2d::Sprite* grey = MakeSpiteGray(picture)) {
                const cocos2d::Size size = picture->getContentSize();
                grey->setPosition(cocos2d::Vec2(size.width / 2, size.height / 2));
                grey->setScale(1.1f);
                picture->addChild(grey);
            }
        }
        root->setVisible(true);
        ++k;
    }
    // An empty tier leaves m_picked and the detail panel on the raid picked before.
    if (list.empty()) return;
    if (m_slots[0]) setShown(m_slots[0]->node("light1"), true);
    selectBoss(list.front().raidId);
}

// Clears the highlight and the stars of the detail panel. The stars on the cards are left alone,
// as they show each raid's own score.
void ChallengeBossController::resetSelectPic() {
    for (auto& slot : m_slots)
        if (slot) setShown(slot->node("light1"), false);
    for (int s = 1; s <= 3; ++s) setShown(node(named("yellow_star%d", s).c_str()), false);
}

// Makes the raid the current one for the challenge and sweep buttons and fills the detail panel.
// m_cells is emptied first because initRewardData appends to it.
void ChallengeBossController::selectBoss(int raid) {
    m_picked = raid;
    GameMusicTool::playEventByEnum(kPickSound);
    m_cells.clear();
    resetSelectPic();
    for (auto& slot : m_slots)
        if (slot && slot->root()->isVisible() && slot->root()->getTag() == raid) setShown(slot->node("light1"), true);
    // All four reward places are hidden first, since initRewardData shows only as many as the
    // reward holds.
    for (int i = 1; i <= 4; ++i) {
        setShown(node(named("icon%d", i).c_str()), false);
        setShown(node(named("frame%d", i).c_str()), false);
    }
    const int stars = findRaidScore(raid);
    // Only a raid with three stars may be swept; onSweepClick reads this flag.
    m_threeStars = stars > 2;
    for (int s = 1; s <= stars && s <= 3; ++s) setShown(node(named("yellow_star%d", s).c_str()), true);
    me()->setCurrentRaidStar(stars);
    const tagMapSet* map = tables()->m_MapSet.getDataById(raid);
    if (map == nullptr) return;
    if (const tagMonsterSet* monster = tables()->m_MonsterSet.getDataById(map->bossId)) {
        setText(node("name"), fieldText(monster->name, sizeof monster->name));
        setText(node("lv"), named("Lv%d", monster->level));
    }
    setText(node("fightCap"), std::to_string(map->recommendPower));
    setIcon(node("bossPic"), static_cast<uint64_t>(map->bossId));
    setShown(node("bossPic"), true);
    // Besides the result, this call stores the failed condition that showUnlockWarningDialog turns
    // into text.
    m_unlocked = unLock(map->unlock);
    initRewardData(map->raidRewardId);
    setText(node("today_times"), std::to_string(m_triesLeft));
    setText(node("phy"), std::to_string(map->stamina));
    setShown(node("bossDetail"), true);
    setText(node("bookNum"), named("x%d", static_cast<int>(me()->getSweepBook())));
}

// Expects an array of two conditions, and both must hold. The first that fails is remembered by
// position and type: a level 30 condition in first place stores index 0 and type 1 for a level 25
// player. Types without a case count as met.
bool ChallengeBossController::unLock(const tagUnLockCond* conditions) {
    for (int i = 0; i < 2; ++i) {
        const tagUnLockCond& c = conditions[i];
        bool fails = false;
        switch (c.type) {
            // Widened to a signed 64-bit value, so the comparison does not depend on the getter's
            // integer type.
            case 1: fails = static_cast<int64_t>(me()->getLevel()) < c.value; break;
            case 2: fails = static_cast<int64_t>(me()->getMyselfVipLevel()) < c.value; break;
            case 3: fails = !checkRaidRecord(c.value); break;
            case 4: fails = !NewBieManager::getInstance()->isMainQuestFinished(c.value); break;
            default: break;
        }
        if (!fails) continue;
        m_failIndex = i;
        m_failKind = c.type;
        return false;
    }
    return true;
}

// The experience comes from the raid's reward row and the items from the common bundle it points
// to. Without a bundle the experience is still shown.
void ChallengeBossController::initRewardData(int reward) {
    const tagRaidRewardSet* row = tables()->m_RaidRewardSet.getDataById(reward);
    if (row == nullptr) return;
    setText(node("Exp_num"), named("+%d", row->exp));
    const tagCommonRewardSet* bundle = tables()->m_CommonRewardSet.getDataById(row->rewardId);
    if (bundle == nullptr) return;
    // Keeps the table's count between 0 and the size of the entries array, so the loop cannot read
    // past it.
    const int count = std::min(std::max(bundle->count, 0), static_cast<int>(sizeof bundle->entries / sizeof bundle->entries[0]));
    // Node names count from 1 and entries from 0, so icon1 shows entries[0]. The first missing
    // icon node ends the loop.
    for (int i = 1; i <= count; ++i) {
        auto* icon = dynamic_cast<cocos2d::Sprite*>(node(named("icon%d", i).c_str()));
        if (icon == nullptr) break;
        const int item = bundle->entries[i - 1].itemId;
        icon->setScale(1);
        // The icon is drawn above its frame, which gets 99 below.
        icon->setLocalZOrder(100);
        setIcon(icon, static_cast<uint64_t>(item));
        // onTouchUp reads the item id back from this tag to open the right tip.
        icon->setTag(item);
        icon->setVisible(true);
        m_cells.push_back(icon);
        if (auto* frame = dynamic_cast<cocos2d::Sprite*>(node(named("frame%d", i).c_str()))) {
            frame->removeAllChildren();
            frame->setVisible(true);
            frame->setLocalZOrder(99);
            IconManager::getInstance()->setItemFrame(static_cast<unsigned>(item), frame, icon, -1);
        }
    }
}

void ChallengeBossController::showRewardTips(int item, cocos2d::Sprite* cell) {
    cocos2d::Node* holder = node("tipsNode");
    if (holder == nullptr || cell == nullptr) return;
    // Puts the tip above the touched icon: reward icons have order 100, so the holder gets 102.
    holder->setLocalZOrder(cell->getLocalZOrder() + 2);
    constexpr unsigned kRewardRanges = kTipsItems | kTipsEquipment | kTipsHenchmanEquipment;
    // Another id leaves the tip shown before, if any, as it is.
    if ((itemTipsRangeOf(item) & kRewardRanges) == 0) return;
    // The tip is placed half the icon's width to the right and half its height down from the
    // position worldPositionOf gives.
    const cocos2d::Size size = cell->getContentSize();
    m_tips = showItemTips(item, worldPositionOf(cell) + cocos2d::Vec2(size.width / 2, -size.height / 2), holder, kRewardRanges);
}

bool ChallengeBossController::touchButton(cocos2d::Vec2 at, cocos2d::Node* node) {
    if (node == nullptr) return false;
    const cocos2d::Size size = node->getContentSize();
    return nearCentre(node, at, size.width / 2, size.height / 2);
}

// Cards scrolled out of view keep their place in the layout, so without this test a touch beside
// the list could pick one nobody sees. The edges count as inside.
bool ChallengeBossController::inCardArea(cocos2d::Vec2 at) const {
    cocos2d::extension::ScrollView* scroll = screen()->getScroll();
    if (scroll == nullptr) return false;
    const cocos2d::Vec2 origin = worldPositionOf(scroll);
    return at.x >= origin.x && at.x <= origin.x + kCardArea && at.y >= origin.y && at.y <= origin.y + kCardArea;
}

// Decides whether this press belongs to the screen. Reward icons are tested before cards, and a
// press on neither an icon nor the card area leaves m_claimed false, so its release is ignored.
void ChallengeBossController::onTouchDown(TEvent* event) {
    cocos2d::Vec2 at;
    if (!touchLocation(event, at)) return;
    m_claimed = false;
    for (cocos2d::Node* cell : m_cells)
        if (touchButton(at, cell)) return void(m_claimed = true);
    if (!inCardArea(at)) return;
    // Holds the card's position counted from 1, or -1 for a press between cards. No card matches
    // -1 on release.
    m_pressed = -1;
    for (size_t k = 0; k < m_frames.size(); ++k) {
        if (!touchButton(at, m_frames[k])) continue;
        m_pressed = static_cast<int>(k) + 1;
        break;
    }
    m_claimed = true;
}

// Completes the press that onTouchDown claimed. Over a reward icon the tip appears wherever that
// press began, while a card needs press and release on the same one.
void ChallengeBossController::onTouchUp(TEvent* event) {
    cocos2d::Vec2 at;
    if (!touchLocation(event, at) || !m_claimed) return;
    for (cocos2d::Node* cell : m_cells) {
        if (!touchButton(at, cell)) continue;
        showRewardTips(cell->getTag(), dynamic_cast<cocos2d::Sprite*>(cell));
        return;
    }
    if (!inCardArea(at)) return;
    for (size_t k = 0; k < m_frames.size(); ++k) {
        if (!touchButton(at, m_frames[k])) continue;
        // A press on card 2 released over card 3 picks nothing, so dragging the list does not
        // change the boss.
        if (static_cast<int>(k) + 1 != m_pressed) return;
        selectBoss(m_frames[k]->getTag());
        m_lastPicked = m_pressed;
        m_claimed = false;
        return;
    }
}

// The position and type come from the latest unLock call, so the raid passed in must be the one
// selectBoss checked last.
void ChallengeBossController::showUnlockWarningDialog(int raid) {
    const tagMapSet* map = tables()->m_MapSet.getDataById(raid);
    if (map == nullptr) return;
    const tagUnLockCond& c = map->unlock[m_failIndex];
    std::string text;
    switch (m_failKind) {
        // The required level stands between table texts, one before it and two after it.
        case 1: text = tableText(kLevelLockText) + std::to_string(c.value) + tableText(kLockPart1) + tableText(kLockPart2); break;
        case 3: text = tableText(kRecordLockText); break;
        case 4: {
            const tagQuestSet* quest = tables()->m_QuestSet.getDataById(c.value);
            text = tableText(kQuestLockText) + (quest != nullptr ? fieldText(quest->name, sizeof quest->name) : std::string());
            break;
        }
        default: return;  // the VIP condition has no notice of its own
    }
    CommonTipsManage::getInstance()->playAnimTipsTextByString(text);
}

// The tests run from tries to unlock conditions to stamina, and the first that fails decides what
// the player sees. When all pass, the helper screen opens for the picked raid.
void ChallengeBossController::onChallengeClick(TEvent*) {
    if (!isReady()) return;
    if (m_triesLeft < 1) {
        notice(kNoTriesText);
        return showResetDialog();
    }
    if (!m_unlocked) return showUnlockWarningDialog(m_picked);
    const tagMapSet* map = tables()->m_MapSet.getDataById(m_picked);
    if (map == nullptr) return;
    if (static_cast<int64_t>(me()->getPower()) < map->stamina) return showWarningDialog(kStaminaText);
    // A helper screen that already exists is shown again with the new raid. Only a newly created
    // one needs a target registered.
    if (auto* helper = dynamic_cast<ChallengeBossHelperMediator*>(town()->getMediator(kHelperScreen, false))) {
        helper->setVisible(true);
        helper->setRaidId(m_picked);
        return;
    }
    auto* helper = dynamic_cast<ChallengeBossHelperMediator*>(town()->getMediator(kHelperScreen, true));
    if (helper == nullptr) return;
    helper->setRaidId(m_picked);
    helper->registerTarget(m_mediator->getTarget());
    helper->setVisible(true);
}

// Each test has its own answer, in this order: stars, VIP right, tries, unlock conditions, sweep
// books, stamina. Only then is the result screen created and one sweep requested.
void ChallengeBossController::onSweepClick(TEvent*) {
    if (!isReady()) return;
    if (!m_threeStars) return notice(kThreeStarsText);
    const tagVIPSet* own = tables()->m_VIPSet.getDataById(static_cast<int>(me()->getVipLevel()));
    if (own == nullptr || own->bossSweepOpen < 1) {
        // Chooses the tip that showWarningDialog passes on for kVipText. onResetCertainClick sets
        // it to 3 for the reset case, so each caller must set it before asking for that dialog.
        m_vipTipKind = 20;
        return showWarningDialog(kVipText);
    }
    if (m_triesLeft < 1) return notice(kNoTriesText);
    if (!m_unlocked) return notice(kRecordLockText);
    if (me()->getSweepBook() < 1) return showWarningDialog(kBuyBooksText);
    const tagMapSet* map = tables()->m_MapSet.getDataById(m_picked);
    if (map == nullptr) return;
    if (static_cast<int64_t>(me()->getPower()) < map->stamina) return showWarningDialog(kStaminaText);
    // A result screen that is already there blocks another sweep.
    if (getSceneMediator(RaidResultMediator::kTownScreen, RaidResultMediator::kBattleScreen, false) != nullptr) return;
    auto* result = dynamic_cast<RaidResultMediator*>(getSceneMediator(RaidResultMediator::kTownScreen, RaidResultMediator::kBattleScreen, true));
    if (result == nullptr) return;
    result->registerTarget(m_mediator->getTarget());
    if (GUILayer* view = result->getView()) {
        // Centres the view by its lower left corner: a 400 by 300 view in a visible area of 960 by
        // 640 goes to (280, 170).
        const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
        view->setPosition(cocos2d::Vec2(visible.width / 2, visible.height / 2) -
                          cocos2d::Vec2(view->getContentSize().width / 2, view->getContentSize().height / 2));
    }
    VAzoChannel::instance()->eventBegin("SWEEP_ONCE");
    VAzoChannel::instance()->addTag("SWEEP_ONCE", "START");
    static_cast<ChallengeBossModel*>(m_modle)->SendRaidSweep(static_cast<unsigned>(m_picked), 1);
}

// Both the challenge and the sweep button ask this first. A missing model does not hold them back.
bool ChallengeBossController::isReady() const {
    const auto* model = static_cast<const ChallengeBossModel*>(m_modle);
    return model == nullptr || !model->sweepOut();
}

void ChallengeBossController::onSweepAnswer(const RaidSweepAnswer& answer) {
    switch (answer.result()) {
        case 0:
            if (const std::optional<int> rounds = SweepManager::sweptRounds(answer)) {
                showRaidSweepResult(answer, *rounds);
            } else {
                // The result screen was opened before the request went out, so without a round
                // count to show it is closed again.
                town()->releaseMediator(RaidResultMediator::kTownScreen);
                VAzoChannel::instance()->eventEnd("SWEEP_END");
            }
            break;
        case 8:
            // The empty result screen goes first, then the stamina dialog opens.
            town()->releaseMediator(RaidResultMediator::kTownScreen);
            showWarningDialog(kStaminaText);
            break;
        default: VAzoChannel::instance()->eventEnd("SWEEP_END"); break;
    }
}

void ChallengeBossController::showRaidSweepResult(const RaidSweepAnswer& answer, int times) {
    setText(node("bookNum"), named("x%d", static_cast<int>(me()->getSweepBook())));
    // Takes the swept rounds off the tries and stops at zero: 3 left and 1 swept leaves 2, while 1
    // left and 3 swept leaves 0.
    m_triesLeft = times < m_triesLeft ? m_triesLeft - times : 0;
    setText(node("today_times"), std::to_string(m_triesLeft));
    // The result screen holds so many rounds; more would overflow its list's height.
    const int rounds = std::min(times, SweepManager::kMostCells);
    if (auto* result = dynamic_cast<RaidResultMediator*>(getSceneMediator(RaidResultMediator::kTownScreen, RaidResultMediator::kBattleScreen, false)))
        result->setResultScrollViewSize(rounds);
    VAzoChannel::instance()->eventEnd(times < 2 ? "SWEEP_ONCE" : "SWEEP_MULTI");
    // The rounds and the answer are handed over before kSweepReady is sent, so whoever handles the
    // message finds them in place.
    SweepManager::getInstance()->setTimes(rounds);
    SweepManager::getInstance()->setData(const_cast<RaidSweepAnswer*>(&answer));
    TMessage::getInstance()->sendMsg(kSweepReady);
}

void ChallengeBossController::onRaidStart(int raid) {
    // Only the picked raid's start is this screen's, and the town is left once for it.
    if (raid != m_picked || m_picked == 0 || m_left) return;
    // Stores the tries that remain after this fight, so 3 left gives 2. The screen's own counter
    // is not changed here.
    me()->setRaidRestTimes(m_triesLeft - 1);
    if (!inTown()) return BattleManager::getInstance()->restartBattle();
    // The helper choice that sent the creation leaves the town itself.
    if (town()->getMediator(kHelperScreen, false) != nullptr) return;
    m_left = true;
    TowerManager::getInstance()->exitTower(SCENE_BATTLE, false);
}

// Called once the server has accepted the reset. The tries are set to the full count, not added
// to: with a support number of 2, one reset turns 0 tries into 3.
void ChallengeBossController::resetActivityTime() {
    if (m_resetsLeft <= 0) return;
    --m_resetsLeft;
    m_triesLeft = findActivityCount();
    setText(node("today_times"), std::to_string(m_triesLeft));
}

void ChallengeBossController::showWarningDialog(int text) {
    auto* target = static_cast<cocos2d::Node*>(m_mediator->getTarget());
    switch (text) {
        case kStaminaText: {
            CommonTipsWindowMediator* box = dialog(true);
            if (box == nullptr) return;
            // An open dialog is reused and keeps the target it already has.
            if (box->getTarget() == nullptr) box->registerTarget(target);
            box->bindData("ui/PromptInterface/GUILayer1.ccbi", "desc", tableText(kStaminaText).c_str(), nullptr, nullptr,
                          "onCancelClick", &m_cancel, "onCertainClick", &m_certain);
            box->changeBtnLabel("node", "sure");
            box->setVisible(true);
            return;
        }
        case kVipText: ResetManager::getInstance()->initVipTips(m_vipTipKind, target); return;
        case kBuyBooksText: {
            auto* buy = dynamic_cast<BuyItemConfirmMediator*>(
                getSceneMediator(BuyItemConfirmMediator::kTownScreen, BuyItemConfirmMediator::kBattleScreen, true));
            if (buy == nullptr) return;
            if (buy->getTarget() == nullptr) buy->registerTarget(target);
            const tagItemAttrSet* book = tables()->m_ItemAttrSet.getDataById(kSweepBook);
            // The price covers all ten books, so a unit price of 20 makes 200.
            buy->initItem(kSweepBook, 10 * (book != nullptr ? book->buyPrice : 0), 10, tableText(kBuyBooksText));
            buy->setVisible(true);
            return;
        }
        default: notice(text); return;
    }
}

void ChallengeBossController::onCancelClick(TEvent*) { town()->releaseMediator(kDialogTown); }

void ChallengeBossController::showResetDialog() {
    const tagVIPSet* vip = tables()->m_VIPSet.getDataById(static_cast<int>(me()->getMyselfVipLevel()));
    const int perDay = vip != nullptr ? vip->bossResetTimes : 0;
    // The row is the number of the next reset. With 3 a day, 3 left reads row 1 and 1 left reads
    // row 3.
    const tagVIPResetSet* price = tables()->m_VIPResetSet.getDataById(perDay + 1 - m_resetsLeft);
    showResetConfirm(dialog(true), static_cast<cocos2d::Node*>(m_mediator->getTarget()), m_resetsLeft,
                     price != nullptr ? price->activityResetPrice : 0, &m_resetCertain, &m_cancel);
}

// The dialog closes first in both cases. The counters change only when the answer arrives, through
// resetActivityTime; with no resets left the VIP tip appears instead.
void ChallengeBossController::onResetCertainClick(TEvent*) {
    town()->releaseMediator(kDialogTown);
    if (m_resetsLeft > 0) return static_cast<ChallengeBossModel*>(m_modle)->onResetActivityCall(kActivity);
    m_vipTipKind = 3;
    showWarningDialog(kVipText);
}

// Confirms the stamina dialog. With at least one potion in the bag the potion screen is used,
// otherwise the stamina screen.
void ChallengeBossController::onCertainClick(TEvent*) {
    town()->releaseMediator(kDialogTown);
    BagItems* bag = GameServerData::getInstance()->getBagItems();
    const bool potions = bag != nullptr && bag->getTotalPowerPotionNum() >= 1;
    CMediator* shown = town()->getMediator(potions ? kPotionScreen : kStaminaScreen, false);
    if (auto* potion = dynamic_cast<StrengthPotionMediator*>(shown)) potion->setVisible(true);
    else if (auto* plain = dynamic_cast<PlainLayerMediator*>(shown); plain != nullptr && plain->getView() != nullptr)
        plain->getView()->setVisible(true);
    // Sent even if no such screen existed to be shown above.
    TMessage::getInstance()->sendMsg(potions ? kPotionShown : kStaminaShown);
}

void ChallengeBossController::onRefreshAttr(TEvent*) { setText(node("bookNum"), named("x%d", static_cast<int>(me()->getSweepBook()))); }

// The event's data must point to an int raid id. Without it, or with an id that has no map row,
// the tab stays as it is. Otherwise the raid's tier opens with its first card picked.
void ChallengeBossController::onShow(TEvent* event) {
    screen()->setVisible(true);
    const int raid = event != nullptr && event->data != nullptr ? *static_cast<const int*>(event->data) : 0;
    // The tab follows the boss tier, the field the lists are filed by.
    if (const tagMapSet* map = tables()->m_MapSet.getDataById(raid)) chooseTier(map->chapter >= 0 && map->chapter <= 2 ? map->chapter : 3);
}

// The message goes out before the screen is released, and nothing after the release touches a
// member, because the release may end this controller.
void ChallengeBossController::onReturnClick(TEvent*) {
    GameMusicTool::playEventByEnum(kCloseSound);
    TMessage::getInstance()->sendMsg(kBackToHub);
    if (inTown()) {
        town()->releaseMediator(ChallengeBossMediator::kScreen);
        return;
    }
    for (unsigned id : {27u, 10u, 15u}) BattleMediatorManager::getInstance()->releaseMediator(id);
}

// ---------------------------------------------------------------- mediator

ChallengeBossMediator::ChallengeBossMediator() : LayoutMediator(Leave::PurgeEffect) {}

ChallengeBossMediator::~ChallengeBossMediator() {
    // Both pointers are borrowed from the loaded layout, so they are only cleared, not deleted.
    m_container = nullptr;
    m_scroll = nullptr;
}

void ChallengeBossMediator::initContorler() { m_controller = new ChallengeBossController(); }

// Touch follows visibility, so a hidden screen does not take touches meant for others.
void ChallengeBossMediator::setVisible(bool shown) {
    if (m_view == nullptr) return;
    m_view->setTouchEnabled(shown);
    m_view->setVisible(shown);
}

void ChallengeBossMediator::inited() {
    // The layout must be loaded before any node is looked up by name.
    loadLayout("ui/ChallengeBoss/ChallengeBossInterface.ccbi", "TaskUI");
    m_scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("scroll"));
    if (m_scroll != nullptr) {
        m_container = m_scroll->getContainer();
        // Cards are picked from the same touches that scroll them.
        m_scroll->setSwallowsTouches(false);
    }
    for (const char* name : {"Green", "GreyGreen", "HighGreen"}) setShown(node(name), false);
    m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
}

// ---------------------------------------------------------------- model

ChallengeBossModel::~ChallengeBossModel() {
    // Mirrors the four listenMsg calls in inited, so a message added there needs its removal here
    // as well.
    if (!m_listening) return;
    ServerTool* server = ServerTool::getInstance();
    server->removeMsg(kCreateAnswer, m_create);
    server->removeMsg(kStartNotify, m_start);
    server->removeMsg(kResetAnswer, m_reset);
    server->removeMsg(kSweepAnswer, m_sweep);
}

void ChallengeBossModel::inited() {
    ServerTool* server = ServerTool::getInstance();
    server->listenMsg(kCreateAnswer, m_create);
    server->listenMsg(kStartNotify, m_start);
    server->listenMsg(kResetAnswer, m_reset);
    server->listenMsg(kSweepAnswer, m_sweep);
    m_listening = true;
    // A sweep lost with the link: its empty result goes, and the button sweeps again.
    m_sweepLock.onNoAnswer([](const HeldRequests::NoAnswer& report) {
        // The handler captures nothing and reaches the screen through town(), so it does not
        // depend on this model.
        town()->releaseMediator(RaidResultMediator::kTownScreen);
        // The notice appears only for a failed request, while the result screen is closed for any
        // fate reported.
        if (report.fate == HeldRequests::Fate::Failed) CommonTipsManage::getInstance()->playAnimTipsText(RequestLock::kNoAnswerText);
    });
}

// The answer is accepted only while this lock is held; SendRaidSweepBack checks and releases it.
bool ChallengeBossModel::SendRaidSweep(unsigned raid, unsigned times) {
    RaidSweepRequest request;
    request.set_raidid(raid);
    request.set_times(times);
    return m_sweepLock.send(kSweepRequest, request);
}

void ChallengeBossModel::onResetActivityCall(int id) {
    RaidActivitResetRequest request;
    request.set_activittype(3);
    request.set_flagid(static_cast<uint32_t>(id));
    m_resetLock.send(kResetRequest, request);
}

void ChallengeBossModel::onRaidCreateBack(TEvent*) {}

void ChallengeBossModel::onRaidStartNotify(TEvent* event) {
    // The cast is unchecked, so the event's data must be a RaidStartNotify. A null event or null
    // data is ignored.
    const auto* n = event != nullptr ? static_cast<const RaidStartNotify*>(event->data) : nullptr;
    if (n != nullptr && m_controller != nullptr) controller()->onRaidStart(static_cast<int>(n->raid_id()));
}

void ChallengeBossModel::onResetActivityBack(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    // 67 answers every reset; only one this screen sent is its own.
    if (a == nullptr || m_controller == nullptr || !m_resetLock.locked()) return;
    // Released before the result is examined, so a refused reset can be asked for again.
    m_resetLock.release();
    if (a->result() != 0) return UtilTool::logOutError(static_cast<int>(a->result()));
    controller()->resetActivityTime();
}

void ChallengeBossModel::SendRaidSweepBack(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const RaidSweepAnswer*>(event->data) : nullptr;
    if (a == nullptr || !m_sweepLock.locked()) return;
    // Released before the controller handles the answer, so the lock opens whatever the result
    // code is, and even with no controller attached.
    m_sweepLock.release();
    if (m_controller != nullptr) controller()->onSweepAnswer(*a);
}

}  // namespace fightNS
