/*
 * Fills the main city's bar from the player's record: money, level, head, stamina, combat
 * capacity, VIP level, experience bar and level reward. resetMyselInfo is the full refresh and
 * calls the narrower updates, comparing new values with those kept from the last run to decide on
 * sounds and effects. Number effects play at once when the town scene is loaded; otherwise they
 * wait in EnterTowerCallback and come back through the two free functions at the end, which find
 * the panel through a file-level pointer. Touches are matched by hand against zones around the
 * plus and arrow nodes.
 */
#include "modules/tower/ui/mainCityUI/MainCityPanel.h"

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <cstring>

#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "engine/ControlButton.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "game/EnterTowerCallback.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/LevelGiftItemNumManage.h"
#include "game/GlobalScheduler.h"
#include "game/PlayerMyself.h"
#include "game/VipDataManage.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/Slot.h"
#include "modules/common/TownAccess.h"
#include "modules/common/TouchHits.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/effect/NumberEffect.h"
#include "modules/tower/ui/TownScreens.h"

namespace fightNS {

// The VIP row's stamina purchases less those the player has used, worked out anew at the end of
// resetMyselInfo. A missing VIP row counts as an allowance of zero.
int strengthResetTime = 0;

namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr int kGoldSound = 18, kDiamondSound = 19;
constexpr int kLastExpLevel = 100;
// Narrowest width the experience bar is drawn at once it is visible.
constexpr float kLeastBarWidth = 13.0f;
// Seconds after entering the game during which changes of capacity and VIP experience play no
// effect.
constexpr uint64_t kQuietAfterEntering = 3;
constexpr int kQueuedFrame = 30;
// The seventh of the player record's values for screens.
constexpr int kVipExpBaseline = 6;
// While either of these screens exists, the mystery shop prompt is held back.
constexpr unsigned kRaidMap = 12, kRaidDetails = 13;
constexpr unsigned kCityScreen = 0, kCombatUp = 45, kCombatDown = 46, kPhysicalUp = 141, kVipScreen = 43;
// The touch zone of a plus runs from 120 left of its position to 41 right of it; kZoneHalf is the
// reach up and down, and for the arrow the reach sideways too.
constexpr float kPlusRight = 41.0f, kPlusLeft = 120.0f, kZoneHalf = 60.0f;
constexpr int kLevelRewardSlotType = 37;


// The capacity last shown, kept in the second and third of the record's screen values.
uint64_t lastShownCapacity() {
    // The low half passes through uint32_t first, because a stored half with its top bit set is a
    // negative int32_t and would otherwise fill the high half with ones.
    return static_cast<uint32_t>(me()->m_screenValues[1]) | (static_cast<uint64_t>(static_cast<uint32_t>(me()->m_screenValues[2])) << 32);
}
void setLastShownCapacity(uint64_t value) {
    // Low half in value 1, high half in value 2: 5,000,000,000 is kept as 705,032,704 and 1. Both
    // must be written together, or the reader joins halves of different numbers.
    me()->m_screenValues[1] = static_cast<int32_t>(static_cast<uint32_t>(value));
    me()->m_screenValues[2] = static_cast<int32_t>(static_cast<uint32_t>(value >> 32));
}

// The third value of a formula constant, a float in the table, used as an integer.
int staminaBonus(int row) {
    const tagFormulaConstantSet* c = GameConfigData::getInstance()->m_FormulaConstant.getDataById(row);
    if (c == nullptr) return 0;
    float v = 0.0f;
    // The field's bits are copied, not converted, since they already form a float. The cast below
    // drops the fraction, so 20.9 gives 20.
    std::memcpy(&v, &c->value4, sizeof(v));
    return static_cast<int>(v);
}

// Amounts are passed as positive numbers; the choice of screen tells a rise from a fall. A target
// already registered on the effect is kept.
void playEffect(unsigned screen, int amount, void* target) {
    auto* effect = dynamic_cast<NumberEffectMediator*>(town()->getMediator(screen, true));
    if (effect == nullptr) return;
    if (effect->getTarget() == nullptr) effect->registerTarget(target);
    effect->playWithNumber(amount);
}

// The panel that queued callbacks reach, null when there is none. It does not own the panel; the
// constructor sets it and the destructor clears it.
MainCityPanel* cityPanel = nullptr;

}  // namespace

MainCityPanel::MainCityPanel(GUILayer* mainLayer, cocos2d::Node* target)
    : m_main(mainLayer), m_target(target), m_prompts(mainLayer, target) {
    // The starting amounts are taken here so that the first resetMyselInfo does not take the
    // player's existing money for a change and play sounds.
    m_gold = me()->getGold();
    m_diamonds = me()->getDiamond();
    m_redPoints = static_cast<uint64_t>(me()->getRedJiFen());
    // The full width must be read before UpDateTheExpWidth first resizes the bar, because later
    // widths are fractions of this one.
    if (cocos2d::Node* bar = m_main != nullptr ? m_main->getRegisterNodeByName("expBlue") : nullptr)
        m_fullExpWidth = bar->getContentSize().width;
    auto* rewardBase = m_main != nullptr ? dynamic_cast<cocos2d::Sprite*>(m_main->getRegisterNodeByName("levelRewardBg11")) : nullptr;
    if (rewardBase != nullptr) {
        // The panel holds this slot's reference until its destructor releases it. Without the base
        // sprite the pointer is not set here, and the accessors below answer null.
        m_levelRewardSlot = new Slot(rewardBase);
        m_levelRewardSlot->m_mediator->SetSlotType(kLevelRewardSlotType);
    } else if (m_main != nullptr) {
        GameDebugger::sendLog(kTag, 0, "main city: no level-reward sprite levelRewardBg11");
    }
    cityPanel = this;
}

MainCityPanel::~MainCityPanel() {
    // Cleared only if it still points here: when a new panel is built before the old one goes, the
    // pointer already belongs to the new one.
    if (cityPanel == this) cityPanel = nullptr;
    if (m_levelRewardSlot != nullptr) {
        m_levelRewardSlot->m_mediator->ClearItemIconIgnoreIndex();
        m_levelRewardSlot->release();
    }
}

SlotUIMediator* MainCityPanel::levelRewardSlot() const {
    return m_levelRewardSlot != nullptr ? m_levelRewardSlot->m_mediator : nullptr;
}

cocos2d::Node* MainCityPanel::levelRewardIcon() const {
    return m_levelRewardSlot != nullptr ? m_levelRewardSlot->m_mediator->m_iconSprite : nullptr;
}

// True when the icon exists, is attached to a parent and has its own visible flag set. Both touch
// handlers rely on it before they use the slot without a null check.
bool MainCityPanel::levelRewardIconShown() const {
    const cocos2d::Node* icon = levelRewardIcon();
    return icon != nullptr && icon->getParent() != nullptr && icon->isVisible();
}

void MainCityPanel::showNode(const char* name, bool visible) {
    if (cocos2d::Node* node = m_main != nullptr ? m_main->getRegisterNodeByName(name) : nullptr) node->setVisible(visible);
}

// Three outcomes: every reward taken, so the whole group is hidden; the next reward's level not
// reached, so that level and the gift count show; or the level reached, so "available" takes their
// place.
void MainCityPanel::checkIsShowTheLevelRewardBtn() {
    if (m_main == nullptr) return;
    const BagItems* bag = GameServerData::getInstance()->getBagItems();
    const int last = bag->getLastLevelRewardId();
    const auto& table = GameConfigData::getInstance()->m_LevelRewardSet;
    const tagLevelRewardSet* rows = table.getData();
    // The last row of the table is taken as the final reward, so the rows must stay ordered with
    // the final one at the end.
    if (rows != nullptr && table.getCount() > 0 && last == rows[table.getCount() - 1].id) {
        if (SlotUIMediator* slot = levelRewardSlot()) slot->setIconVisible(false);
        for (const char* name : {"levelRewardBg11", "levelReward2", "levelReward3", "LevelGiftFontBgSp", "newFrame",
                                 "available", "levelRewardEnode", "quan"})
            showNode(name, false);
        return;
    }
    const bool ready = bag->getLevelRewardId() != 0;
    showNode("levelRewardEnode", ready);
    showNode("quan", ready);
    // Reward ids are expected to run without gaps. With reward 4 taken last, row 5 is next; if it
    // asks for level 20, a player of level 18 sees 20 and the gift count, and one of level 20 sees
    // "available".
    const int next = last + 1;
    if (const tagLevelRewardSet* row = table.getDataById(next)) {
        char text[16];
        std::snprintf(text, sizeof(text), "%d", row->level);
        setLabel("levelReward2", text);
        for (const char* name : {"levelReward2", "levelReward3", "LevelGiftFontBgSp"}) showNode(name, true);
        if (static_cast<int64_t>(me()->getLevel()) < row->level) {
            showNode("available", false);
            std::snprintf(text, sizeof(text), "%d", GameServerData::getInstance()->getLevelGiftItemNumManage()->getCurItemNum());
            setLabel("levelReward3", text);
        } else {
            // Undoes the showing done just above for these three nodes, as the level is now
            // reached.
            for (const char* name : {"LevelGiftFontBgSp", "levelReward2", "levelReward3"}) showNode(name, false);
            showNode("available", true);
        }
    }
    setTheLeveRewardIcon(next);
}

// Uses m_main unchecked, so the caller must have made sure it is set, as resetMyselInfo does.
void MainCityPanel::showHead(int job) {
    auto* head = dynamic_cast<cocos2d::extension::ControlButton*>(m_main->getRegisterNodeByName("headIcon"));
    cocos2d::SpriteFrame* face = IconManager::getInstance()->getHeadIconSpriteFrameByJob(job);
    if (head == nullptr || face == nullptr) {
        GameDebugger::sendLog(kTag, 0, "main city: no head button or head of job %d", job);
        return;
    }
    if (head->getBackgroundSprite() != nullptr) head->getBackgroundSprite()->setSpriteFrame(face);
    // The pressed state has its own frame; without this the button would keep its former face
    // while held down.
    head->setBackgroundSpriteFrameForState(face, cocos2d::extension::Control::State::HIGH_LIGHTED);
}

void MainCityPanel::setLabel(const char* name, const char* text) {
    auto* label = m_main != nullptr ? dynamic_cast<cocos2d::Label*>(m_main->getRegisterNodeByName(name)) : nullptr;
    if (label == nullptr) {
        GameDebugger::sendLog(kTag, 0, "main city: no label %s", name);
        return;
    }
    label->setString(text);
}

// Safe to repeat: sounds and the capacity effect depend on a difference from the stored values,
// which are brought up to date in the same call.
void MainCityPanel::resetMyselInfo() {
    if (m_main == nullptr) return;
    PlayerMyself* player = me();
    checkIsShowTheLevelRewardBtn();
    m_prompts.checkIsNeedShowVipTips();
    GameDebugger::sendLog(kTag, 0, "resetMyselInfo MysteryShop %u", player->getMysteryShopState());
    TowerMediatorManager* screens = TowerMediatorManager::getInstance();
    // The prompt needs both shop states set, neither raid screen present and no guide script
    // running.
    if (player->getMysteryShopState() != 0 && player->getOldManMysteryShopState() != 0 &&
        screens->getMediator(kRaidMap, false) == nullptr && screens->getMediator(kRaidDetails, false) == nullptr &&
        !NewBieManager::getInstance()->isAIRun())
        m_prompts.showMysteryShop();
    // Any difference plays the sound, so spending is heard as well as earning.
    if (player->getGold() != m_gold) {
        m_gold = player->getGold();
        GameMusicTool::playEventByEnum(kGoldSound);
    }
    if (static_cast<uint64_t>(player->getRedJiFen()) != m_redPoints) {
        m_redPoints = player->getRedJiFen();
        GameMusicTool::playEventByEnum(kGoldSound);
    }
    if (player->getDiamond() != m_diamonds) {
        m_diamonds = player->getDiamond();
        GameMusicTool::playEventByEnum(kDiamondSound);
    }
    char text[32];
    if (auto* stamina = dynamic_cast<cocos2d::Label*>(m_main->getRegisterNodeByName("current_phy")))
        stamina->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 1);
    std::snprintf(text, sizeof(text), "%d", static_cast<int>(player->getLevel()));
    setLabel("levelNum", text);
    showHead(static_cast<int>(player->getJob()));

    showStamina(m_main, GlobalScheduler::getInstance()->getStrength());

    // The old value must be read before setLastShownCapacity below replaces it, or the difference
    // would always be zero.
    const uint64_t capacity = player->getFightingCapacity();
    const uint64_t shown = lastShownCapacity();
    const uint64_t now = ServerTimeManager::getInstance()->getNowTimeSec();
    // A stored zero means there is nothing to compare with, so the value is just recorded. After
    // entering at second 1000, effects start from second 1003.
    if (shown != 0 && player->m_enterGameTime != 0 && now >= player->m_enterGameTime + kQuietAfterEntering) {
        // Subtracted as signed numbers so that a loss stays negative: from 5200 to 5000 gives
        // -200.
        const int difference = static_cast<int>(static_cast<int64_t>(capacity) - static_cast<int64_t>(shown));
        GameServerData* hub = GameServerData::getInstance();
        if (hub->inTown && hub->sceneLoaded)
            showCombatEffect(difference);
        else
            EnterTowerCallback::getInstance()->addEnterTowerCallback(enterTowerMainCityCallBack,
                                                                     static_cast<unsigned long long>(static_cast<int64_t>(difference)),
                                                                     kQueuedFrame);
    }
    // Stored even when the effect was queued or suppressed, so the next refresh does not count the
    // same change again.
    setLastShownCapacity(capacity);

    // "fightCap" stands inside "m_fightCCB"; the layout is read at once, so the main layer knows it.
    std::snprintf(text, sizeof(text), "%d", static_cast<int>(capacity));
    setLabel("fightCap", text);
    std::snprintf(text, sizeof(text), "%d", static_cast<int>(player->getMyselfVipLevel()));
    setLabel("vipLevel", text);
    setLabel("goldNum", convert(text, static_cast<int>(player->getGold())));
    setLabel("diamondNum", convert(text, static_cast<int>(player->getDiamond())));

    const tagVIPSet* vip = GameConfigData::getInstance()->m_VIPSet.getDataById(static_cast<int>(player->getMyselfVipLevel()));
    // Read from the same VIP row as the level just shown, so a rise in VIP level changes the
    // allowance at the next refresh.
    strengthResetTime = (vip != nullptr ? vip->staminaBuyTimes : 0) - static_cast<int>(player->getStrengthResetTime());
    UpDateTheExpWidth();
}

// The level's base plus a bonus for each card held; the two bonuses add up. A level without a row
// is logged and counts as a base of zero.
int MainCityPanel::staminaMaximum() {
    const PlayerMyself* player = me();
    int maximum = 0;
    if (const tagExpSet* exp = GameConfigData::getInstance()->m_ExpSet.getDataById(static_cast<int>(player->getLevel())))
        maximum = exp->maxStamina;
    else
        GameDebugger::sendLog(kTag, 0, "main city: no experience row %u", player->getLevel());
    if (player->m_timedCardActive) maximum += staminaBonus(29);
    if (player->m_lifetimeCardOwned) maximum += staminaBonus(30);
    return maximum;
}

// Writes current and maximum, such as "80/120". Unlike setLabel, it returns without a log line
// when the label is missing.
void MainCityPanel::showStamina(GUILayer* mainLayer, int stamina) {
    auto* label = mainLayer != nullptr ? dynamic_cast<cocos2d::Label*>(mainLayer->getRegisterNodeByName("current_phy")) : nullptr;
    if (label == nullptr) return;
    char text[32];
    std::snprintf(text, sizeof(text), "%d/%d", stamina, staminaMaximum());
    label->setString(text);
}

// The table's experience values are running totals, so progress is measured from the current
// level's total to the next one's. With totals 1000 and 3000 and 1500 earned, 500 of 2000 gives a
// quarter of the full width and "25%".
void MainCityPanel::UpDateTheExpWidth() {
    cocos2d::Node* bar = m_main != nullptr ? m_main->getRegisterNodeByName("expBlue") : nullptr;
    const int level = static_cast<int>(me()->getLevel());
    auto hide = [&] {
        if (bar != nullptr) bar->setVisible(false);
        setLabel("current_exp", "0%");
    };
    if (level >= kLastExpLevel) return hide();
    const auto& table = GameConfigData::getInstance()->m_ExpSet;
    const tagExpSet* cur = table.getDataById(level);
    const tagExpSet* next = table.getDataById(level + 1);
    // Level 1 starts from zero and does not need its own row; the other levels need both rows.
    if (next == nullptr || (level != 1 && cur == nullptr)) {
        GameDebugger::sendLog(kTag, 0, "main city: no experience rows for level %d", level);
        return hide();
    }
    const double experience = me()->getExp();
    const double have = level == 1 ? experience : experience - cur->exp;
    const double need = level == 1 ? next->exp : static_cast<double>(next->exp) - cur->exp;
    // Equal or falling totals would mean dividing by zero or a negative span.
    if (need <= 0) return hide();
    // Experience beyond the next total is capped at a full bar.
    const float ratio = static_cast<float>(std::min(have, need) / need);
    const float width = std::floor(ratio * m_fullExpWidth);
    // Also catches experience below the level's own total, and progress too small for one whole
    // unit of width.
    if (width <= 0.0f) return hide();
    if (bar != nullptr) {
        bar->setVisible(true);
        // A width of 4 is drawn as 13, while the percentage below still comes from the true ratio.
        bar->setContentSize(cocos2d::Size(std::max(width, kLeastBarWidth), bar->getContentSize().height));
    }
    char text[16];
    std::snprintf(text, sizeof(text), "%d%%", static_cast<int>(ratio * 100.0f));
    setLabel("current_exp", text);
}

namespace {
// The item standing for a level reward: the first fixed kind with an amount, else the first
// common reward item that suits the player (with its icon, when asked).
int chooseRewardItem(int rewardId, bool needIcon) {
    const tagLevelRewardSet* row = GameConfigData::getInstance()->m_LevelRewardSet.getDataById(rewardId);
    if (row == nullptr) return 0;
    // The order is the priority: if several of these amounts are set, the one listed first stands
    // for the reward. These items are returned without the icon check.
    const struct {
        int32_t amount;
        int item;
    } fixed[] = {{row->amount83303, 83303}, {row->amount87300, 87300}, {row->amount83301, 83301},
                 {row->amount83302, 83302}, {row->amount83300, 83300}};
    for (const auto& f : fixed)
        if (f.amount != 0) return f.item;
    const tagCommonRewardSet* reward = GameConfigData::getInstance()->m_CommonRewardSet.getDataById(row->rewardId);
    if (reward == nullptr) return 0;
    // The row's own count is limited to the array's size so that the loop cannot read past the
    // entries.
    const int count = std::min<int>(reward->count, static_cast<int>(sizeof(reward->entries) / sizeof(reward->entries[0])));
    for (int k = 0; k < count; ++k) {
        const int32_t item = reward->entries[k].itemId;
        // The id's range decides which table must know the item. Ids outside these ranges are
        // passed over.
        if (item >= 10000 && item <= 56999) {
            const tagEquipAttrSet* equip = GameConfigData::getInstance()->m_EquipAttrSet.getDataById(item);
            // Job 0 on a piece of equipment fits every job; otherwise it must match the player's.
            if (equip == nullptr || (equip->job != 0 && equip->job != static_cast<int32_t>(me()->getJob()))) continue;
        } else if ((item >= 70000 && item <= 89999) || (item >= 91000 && item <= 91999)) {
            if (GameConfigData::getInstance()->m_ItemAttrSet.getDataById(item) == nullptr) continue;
        } else {
            continue;
        }
        // A suitable item without an icon ends the search instead of giving way to the next entry,
        // so the icon never shows a different item from the one getTheLeveRewardEquipId names.
        if (needIcon && IconManager::getInstance()->getSpriteFrameById(static_cast<unsigned long long>(item)) == nullptr) {
            GameDebugger::sendLog(kTag, 0, "main city: no icon for level reward item %d", item);
            return 0;
        }
        return item;
    }
    return 0;
}
}  // namespace

// Returns 0 when the reward has no row or no suitable item; icons are not checked here.
int MainCityPanel::getTheLeveRewardEquipId(int rewardId) { return chooseRewardItem(rewardId, false); }

// With no item to show, the slot is left as it was; otherwise the old icon is cleared before the
// new one is added.
void MainCityPanel::setTheLeveRewardIcon(int rewardId) {
    SlotUIMediator* slot = levelRewardSlot();
    const int item = chooseRewardItem(rewardId, true);
    if (slot == nullptr || item == 0) return;
    slot->ClearItemIconIgnoreIndex();
    slot->addIconCirleOutLineOrInLine(item);
}

// A zero difference plays nothing. A loss is turned positive for its own screen, so -200 plays 200
// on the falling effect.
void MainCityPanel::showCombatEffect(int delta) {
    if (delta > 0) playEffect(kCombatUp, delta, m_target);
    if (delta < 0) playEffect(kCombatDown, -delta, m_target);
}

void MainCityPanel::showComPhyUpEffect(int delta) {
    if (delta > 0) playEffect(kPhysicalUp, delta, m_target);
}

// Shows the growth of VIP experience since the baseline in the player's record. A baseline of zero
// means no comparison, and this method leaves the baseline unchanged.
void MainCityPanel::checkIsNeedShowVipTips2() {
    PlayerMyself* player = me();
    const int32_t baseline = player->m_screenValues[kVipExpBaseline];
    const uint64_t now = ServerTimeManager::getInstance()->getNowTimeSec();
    if (baseline == 0 || player->m_enterGameTime == 0 || now < player->m_enterGameTime + kQuietAfterEntering) return;
    // May be zero or negative; showComPhyUpEffect drops such values, whether called now or from
    // the queue.
    const int delta = GameServerData::getInstance()->getVipDataManage()->getCueExp() - baseline;
    GameServerData* hub = GameServerData::getInstance();
    if (hub->inTown && hub->sceneLoaded)
        showComPhyUpEffect(delta);
    else
        EnterTowerCallback::getInstance()->addEnterTowerCallback(enterTowerMainCityCallBackPhysicalUp,
                                                                 static_cast<unsigned long long>(static_cast<int64_t>(delta)),
                                                                 kQueuedFrame);
}

void MainCityPanel::openVip(int viewType) {
    auto* vip = dynamic_cast<VIPUIMediator*>(town()->getMediator(kVipScreen, true));
    if (vip == nullptr) return;
    // An existing target is kept; a screen without one gets it before being set up and shown.
    if (vip->getTarget() == nullptr) vip->registerTarget(m_target);
    vip->setViewType(viewType);
    vip->setVisible(true);
}

void MainCityPanel::onTouchDown(const cocos2d::Vec2& at) {
    if (m_main == nullptr) return;
    if (levelRewardIconShown()) levelRewardSlot()->isinTheSlot(at, false, false);
    for (const char* name : {"plus1", "plus2"}) {
        cocos2d::Node* plus = m_main->getRegisterNodeByName(name);
        if (plus == nullptr) continue;
        const cocos2d::Vec2 p = worldPositionOf(plus);
        // For a plus at x 500 the zone is 380 to 541, edges included, and 60 up or down.
        if (at.x - p.x > kPlusRight || at.x - (p.x - kPlusLeft) < 0 || std::fabs(at.y - p.y) > kZoneHalf) continue;
        // The fifth character is the digit: "plus1" opens the gold exchange, "plus2" the VIP
        // screen. Renaming the nodes in the list breaks this test.
        if (name[4] == '1') {
            openGoldExchange(m_target);
        } else {
            openVip(2);
        }
    }
    if (cocos2d::Node* arrow = m_main->getRegisterNodeByName("arrow1")) {
        const cocos2d::Vec2 p = worldPositionOf(arrow);
        if (std::fabs(at.x - p.x) <= kZoneHalf && std::fabs(at.y - p.y) <= kZoneHalf) openVip(0);
    }
}

// Passes true where onTouchDown passes false, so the slot can tell the end of a touch from its
// start.
void MainCityPanel::onTouchEnd(const cocos2d::Vec2& at) {
    if (levelRewardIconShown()) levelRewardSlot()->isinTheSlot(at, true, false);
}

// Runs later than the change it reports, so it looks up the screen and the panel again. The value
// was widened with its sign before queueing, and the casts here bring a negative difference back
// intact.
void enterTowerMainCityCallBack(unsigned long long value, int tag) {
    if (town()->getMediator(kCityScreen, false) != nullptr && cityPanel != nullptr)
        cityPanel->showCombatEffect(static_cast<int>(static_cast<long long>(value)));
    // Must run even when nothing was shown, since this is what hands over to the next queued
    // callback.
    EnterTowerCallback::getInstance()->runNextTowerCallback(tag);
}

// The same hand-over for VIP experience, where a value that is not positive shows nothing but
// still moves the queue on.
void enterTowerMainCityCallBackPhysicalUp(unsigned long long value, int tag) {
    if (town()->getMediator(kCityScreen, false) != nullptr && cityPanel != nullptr)
        cityPanel->showComPhyUpEffect(static_cast<int>(static_cast<long long>(value)));
    EnterTowerCallback::getInstance()->runNextTowerCallback(tag);
}

}  // namespace fightNS
