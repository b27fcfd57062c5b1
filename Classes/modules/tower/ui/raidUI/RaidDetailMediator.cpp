/*
 * Shows one stage's details and lets the player fight it, sweep it or buy more tries, all driven
 * by config tables and server answers. The mediator fills the view, the controller keeps the stage
 * state and reacts to buttons, touches and messages, and the model sends requests and hands the
 * answers back to the controller. initRaidDetailData loads a stage and sets m_stage, m_kind and
 * m_triesLeft, which the button handlers then read, so it has to run first. For elite and activity
 * stages the real tries arrive later, through resetRestTime or initActivityRaidData. A sweep
 * passes sweepGate, then startSweep, and onSweepBack settles the tries once the server has
 * answered.
 */
#include "modules/tower/ui/raidUI/RaidDetailMediator.h"

#include <cstdio>
#include <optional>
#include <string>

#include "CommonAnswer.pb.h"
#include "RaidActivitResetRequest.pb.h"
#include "RaidCreateRequest.pb.h"
#include "RaidRoomSurpluAnswer.pb.h"
#include "RaidRoomSurpluRequest.pb.h"
#include "RaidSweepAnswer.pb.h"
#include "RaidSweepRequest.pb.h"
#include "RaidOccupyListAnswer.pb.h"
#include "RaidRules.h"
#include "RaidStartNotify.pb.h"
#include "comm/EnterFrameManager.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "comm/VAzoChannel.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/GlobalScheduler.h"
#include "game/MercenaryManager.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/battle/BattleManager.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/BuyItemConfirmMediator.h"
#include "modules/common/CloseBox.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/ResetManager.h"
#include "modules/common/SceneScreens.h"
#include "modules/common/StrengthPotionMediator.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/TowerManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/raidUI/RaidResultMediator.h"
#include "modules/tower/ui/raidUI/SweepManager.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerMediator.h"

namespace fightNS {
namespace {

// Ids the controller subscribes to in inited and drops again in its destructor; both places must
// name the same ones.
constexpr int kAttrChanged = 900, kStopGuide = 369, kSweepPlayed = 315;
constexpr CloseBox kRotaryBox{131, 33.5f};  // the close button, "rotary"
// The two closed messages and kShowPlayer carry a pointer to a local variable of the sender, so a
// listener has to read the value during the sendMsg call and must not keep the pointer.
constexpr int kDetailClosed = 316, kActivityDetailClosed = 325, kShowPlayer = 355;
constexpr int kStaminaPrompt = 913, kPotionPopup = 914, kLineUpOpened = 1204;
// Dialog, potion and recharge screens come as a town id and a battle id, and getSceneMediator
// takes both. kTownVip and kTownLineUp have no battle partner here and are fetched from
// TowerMediatorManager directly.
constexpr unsigned kTownDialog = 42, kBattleDialog = 10, kTownVip = 43, kTownLineUp = 82;
constexpr unsigned kTownPotion = 152, kBattlePotion = 38, kTownRecharge = 96, kBattleRecharge = 19;
constexpr int kStartSound = 11, kCloseSound = 7;
constexpr int kSweepBook = 83002;
// These rows belong to different tables: the card and sweep level rows index m_FormulaConstant,
// while kHenchmanFunctionRow indexes m_UISet.
constexpr int kMonthCardRow = 29, kLifeCardRow = 30, kHenchmanFunctionRow = 6, kSweepLevelRow = 44;
constexpr int kStartSweepPlayback = 313;
constexpr unsigned kTownResult = 14, kBattleResult = 15;
constexpr int kMostSweepsAtOnce = 10;  // the result screen holds ten rounds

bool inTown() { return GameServerData::getInstance()->inTown; }
GameConfigData* tables() { return GameConfigData::getInstance(); }
// The format must hold exactly one %d. Names longer than 31 characters would be cut, not overflow.
// For example, "star%d" with 2 gives "star2".
std::string named(const char* format, int n) {
    char name[32];
    std::snprintf(name, sizeof(name), format, n);
    return name;
}
// The fraction is dropped, so a table value of 2.9 counts as 2. A missing row counts as 0, which
// callers treat as no bonus or no level requirement.
int formulaBonus(int row, int k) {
    const tagFormulaConstantSet* f = tables()->m_FormulaConstant.getDataById(row);
    return f != nullptr ? static_cast<int>(f->floatValue(k)) : 0;
}
// The text ids are not one unbroken run: chapters 1 to 8 use 93 to 100, but chapter 9 takes index
// 8 and so jumps to 525, and chapter 10 to 526. A chapter outside 1 to 10 falls back to 93, the
// title of chapter 1.
std::string chapterTitle(int chapter) {
    static const int kTitles[] = {93, 94, 95, 96, 97, 98, 99, 100, 525, 526};
    return tableText(chapter >= 1 && chapter <= 10 ? kTitles[chapter - 1] : 93);
}

}  // namespace

// ---------------------------------------------------------------- mediator

RaidDetailMediator::~RaidDetailMediator() {
    delete m_controller;  // its listeners come off the view first
    m_controller = nullptr;
    // Gone before the tutorial's level-up checks, which ask the screens still shown.
    if (m_view) {
        m_view->setTouchEnabled(false);  // the shrinking view takes no more touches
        m_view->runPurgeEffect(0.06f, 1.05f, 0.06f, 0.9f);
    }
    m_view = nullptr;
    NewBieManager::getInstance()->OnLevelUp();
}

void RaidDetailMediator::initContorler() { m_controller = new RaidDetailController(); }

// The string made by named() is a temporary that lives until the end of this statement, long
// enough for the lookup. Keep the call in one expression, because a stored c_str() would dangle.
cocos2d::Node* RaidDetailMediator::scrollNode(const char* format, int n) const { return node(named(format, n).c_str()); }

void RaidDetailMediator::inited() {
    m_guides.forget();
    m_occupier = 0;
    m_hasOccupier = false;
    loadLayout("ui/CopySweep/CopySweep1.ccbi", "RaidDetail");
    if (auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("scroll"))) m_container = scroll->getContainer();
    setShown(node("diaBtn"), inTown());
    m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
}

// Touch follows visibility, so a hidden screen does not go on taking taps. Hiding also runs the
// tutorial's level-up check, just as destroying the screen does.
void RaidDetailMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
    if (!visible) NewBieManager::getInstance()->OnLevelUp();
}

// The maximum is the level's own stamina plus a bonus for each active card, and the bonuses add
// up: a base of 100 with bonuses of 20 and 30 shows 150. The current value is not clamped, so it
// may read higher than the maximum.
void RaidDetailMediator::refreshStrengthInfo() {
    PlayerMyself* player = me();
    const tagExpSet* level = tables()->m_ExpSet.getDataById(static_cast<int>(player->getLevel()));
    int maximum = level != nullptr ? level->maxStamina : 0;
    if (player->m_timedCardActive) maximum += formulaBonus(kMonthCardRow, 4);
    if (player->m_lifetimeCardOwned) maximum += formulaBonus(kLifeCardRow, 4);
    setText(node("phy"), std::to_string(player->getPower()) + " / " + std::to_string(maximum));
    setText(node("bookNum"), std::to_string(static_cast<int>(player->getSweepBook())));
    char digits[32];
    setText(node("diamondNum"), convert(digits, static_cast<int>(player->getDiamond())));
}

// An answer without an occupier leaves the screen and the stored ids as they were; clearing them
// is the job of noOccupyData.
void RaidDetailMediator::setOccupyData(const RaidOccupyListAnswer& answer) {
    const std::optional<StageOccupier> first = firstOccupier(answer);
    if (!first) return;
    m_occupier = first->playerid;
    m_hasOccupier = true;
    // This copy sits on the player object and so outlives the screen. It has to change together
    // with m_occupier, which is why noOccupyData blanks both.
    _OccupyPlayer& kept = me()->m_occupier;
    kept.id = first->playerid;
    kept.damage = first->hurt;
    kept.name = first->name;
    setShown(node("node2"), true);
    const tagRentRaidSet* rent = tables()->m_RentRaidSet.getDataById(static_cast<int>(first->raid));
    setText(node("coin_num"), std::to_string(rent != nullptr ? rent->coinCost : 0));
    setShown(node("Channeng"), true);
    cocos2d::Node* name = node("name");
    setText(name, first->name);
    // The player's own name turns green, so holding the stage oneself shows at a glance. Other
    // names keep the colour they already have.
    if (name != nullptr && first->playerid == me()->getId()) name->setColor(cocos2d::Color3B(0, 233, 0));
    setText(node("highest_num"), std::to_string(first->hurt));
    if (first->viplevel == 0) {
        setShown(node("vip"), false);
        setShown(node("vipSp"), false);
        // Without a VIP badge the name moves left into the gap: a badge at x 100 puts the name at
        // 80. The hidden badge still supplies the position, so it must stay in the layout.
        if (name != nullptr && node("vipSp") != nullptr) name->setPositionX(node("vipSp")->getPositionX() - 20);
    }
    setText(node("vip"), std::to_string(first->viplevel));
    setText(node("Lv_num"), std::to_string(first->level));
    // When there is no icon for the job, the sprite keeps the frame it has instead of being handed
    // a null one.
    if (auto* head = dynamic_cast<cocos2d::Sprite*>(node("head")))
        if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getHeadIconSpriteFrameByJob(static_cast<int>(first->job)))
            head->setSpriteFrame(f);
    setShown(node("Fangdajing"), true);
    setShown(node("head_node"), true);
}

// Clearing m_hasOccupier also makes checkTouchDown ignore the occupier strip, so a tap there
// cannot open a player with id 0.
void RaidDetailMediator::noOccupyData() {
    setShown(node("node2"), true);
    m_occupier = 0;
    m_hasOccupier = false;
    me()->m_occupier = _OccupyPlayer();
    setShown(node("label_node"), true);
}

// Returns false when the button is missing, so the caller can tell that nothing was framed.
bool RaidDetailMediator::enterBattleGuide(const GuiPareStruct& guide) {
    cocos2d::Node* target = node("startBattle");
    if (target == nullptr) return false;
    // Converting the node's own (0, 0) gives its lower left corner on screen whatever its anchor
    // point is, which is the corner Rect expects as its origin.
    const cocos2d::Vec2 origin = target->convertToWorldSpace(cocos2d::Vec2(0, 0));
    m_guides.frame(&guide, cocos2d::Rect(origin, target->getContentSize()));
    return true;
}

// ---------------------------------------------------------------- controller

RaidDetailMediator* RaidDetailController::screen() const { return static_cast<RaidDetailMediator*>(m_mediator); }
// The cast is unchecked. It holds because initModle stores a RaidDetailModle in m_modle, so a
// change of type there has to be made here as well.
RaidDetailModle* RaidDetailController::model() const { return static_cast<RaidDetailModle*>(m_modle); }
void RaidDetailController::initModle() { m_modle = new RaidDetailModle(); }

// inited sets m_listening after subscribing, so a controller that never got that far has nothing
// to take off the bus. Each listenMsg there needs its partner here with the same id and listener.
RaidDetailController::~RaidDetailController() {
    if (!m_listening) return;
    TMessage* bus = TMessage::getInstance();
    bus->removeMsg(RaidDetailMediator::kShowRaidDetail, m_open);
    bus->removeMsg(kAttrChanged, m_attr);
    bus->removeMsg(kStopGuide, m_stopGuide);
    bus->removeMsg(kSweepPlayed, m_sweepDone);
    // The ticker's callback captures this, so it must not outlive the controller; a later frame
    // would otherwise call into freed memory.
    if (m_ticker != nullptr) EnterFrameManager::releaseCall(m_ticker);
}

void RaidDetailController::inited() {
    GUILayer* view = screen()->getView();
    // The table is static and shared by all controllers, since it holds just names and member
    // pointers; the object itself is supplied as this when each event is bound.
    static const ViewEvents<RaidDetailController>::Selector kSelectors[] = {
        {"onStartBattleClick", &RaidDetailController::onStartBattleClick},
        {"onPlus01Click", &RaidDetailController::onPlus01Click},
        {"onPlus02Click", &RaidDetailController::onPlus02Click},
        {"onEliminateClick", &RaidDetailController::onEliminateClick},
        {"onEliminate10Click", &RaidDetailController::onEliminate10Click}};
    for (const auto& s : kSelectors) m_events.on(view, s.name, this, s.handler);
    m_events.on(view, kGUITouchBegan, this, &RaidDetailController::onTouchDown);
    m_events.on(view, kGUITouchMoved, this, &RaidDetailController::onTouchMove);
    m_events.on(view, kGUITouchEnded, this, &RaidDetailController::onTouchEnd);
    if (view != nullptr) {
        // In this mode every touch is delivered by itself, which suits the handlers: they keep one
        // m_touchStart, one m_pressed and one m_touchTarget.
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    TMessage* bus = TMessage::getInstance();
    bus->listenMsg(RaidDetailMediator::kShowRaidDetail, m_open);
    bus->listenMsg(kAttrChanged, m_attr);
    bus->listenMsg(kStopGuide, m_stopGuide);
    bus->listenMsg(kSweepPlayed, m_sweepDone);
    m_listening = true;
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/CopySweepWord.plist");
    m_ticker = EnterFrameManager::createCall();
    // The callback is set here, but start() is called in initActivityRaidData, once the server has
    // told when the cooldown began.
    m_ticker->callBack = [this](float dt) { playCoolDownTime(dt); };
    // Read once for the life of the controller and compared in sweepGate. If the row is missing
    // both levels are 0 and no player is held back by level.
    m_sweepOneLevel = formulaBonus(kSweepLevelRow, 2);
    m_sweepTenLevel = formulaBonus(kSweepLevelRow, 3);
}

// sweepGate counts books by the cached m_bookCount, not by asking the player object, so the cache
// has to be renewed whenever attributes change.
void RaidDetailController::onRefreshAttr(TEvent*) {
    screen()->refreshStrengthInfo();
    m_bookCount = static_cast<int>(me()->getSweepBook());
}

void RaidDetailController::onStopCurNewbie(TEvent*) { screen()->guides().forget(); }

// startSweep switches the buttons off. After a successful sweep they come back here, when the
// playback reports its end; after a refusal onSweepBack turns them on itself.
void RaidDetailController::onSweepAnimationFinish(TEvent*) { setSweepButtons(true); }

// A stage without a record shows no stars, and one with a record of 2 shows star1 and star2.
// Without a record m_threeStars is not touched, so the caller has to clear it beforehand.
void RaidDetailController::initSweepData() {
    for (int n = 1; n <= 3; ++n) setShown(screen()->node(named("star%d", n).c_str()), false);
    auto record = me()->m_raidRecords.find(m_stage);
    if (record == me()->m_raidRecords.end()) return;
    for (int n = 1; n <= 3 && n <= record->second; ++n) setShown(screen()->node(named("star%d", n).c_str()), true);
    // Sweeping needs exactly this flag; with 1 or 2 stars sweepGate stops at text 39.
    m_threeStars = record->second == 3;
}

void RaidDetailController::clearStage() {
    // The list holds plain sprite pointers whose indexes are used as touch targets, so leftovers
    // of an earlier stage would answer taps with the wrong item.
    m_shownRewards.clear();
    m_shownCount = 0;
    // Layout names count from 1 and m_rewardItems from 0, so slot 10 is stored at index 9.
    for (int slot = 1; slot <= 10; ++slot) {
        m_rewardItems[slot - 1] = 0;
        if (auto* frame = dynamic_cast<cocos2d::Sprite*>(screen()->scrollNode("itemFrame%d", slot))) {
            if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getEquipColorByType(10)) frame->setSpriteFrame(f);
            frame->setVisible(false);
        }
        setShown(screen()->scrollNode("item%d", slot), false);
        setShown(screen()->scrollNode("Di%d", slot), false);
    }
    // A stage shown before leaves nothing of its own: enemies and its reward description go.
    for (int n = 1; n <= 5; ++n) {
        setShown(screen()->scrollNode("enemyFrame%d", n), false);
        setShown(screen()->scrollNode("enemy%d", n), false);
    }
    if (cocos2d::Node* desc = screen()->node("rewardDesc")) desc->removeAllChildren();
}

// The event's data is read as a pointer to an int stage id, and a missing event or payload becomes
// stage 0. The static parts are filled from the tables at once; tries for elite and activity
// stages are requested from the server and shown when the answer comes.
void RaidDetailController::initRaidDetailData(TEvent* event) {
    const int stage = event != nullptr && event->data != nullptr ? *static_cast<const int*>(event->data) : 0;
    m_stage = stage;
    // Must be cleared before initSweepData, which writes it just when a record exists. Otherwise a
    // three star stage seen earlier would open sweeping for one that was never won.
    m_threeStars = false;
    screen()->setVisible(true);
    screen()->refreshStrengthInfo();
    clearStage();
    initSweepData();
    const tagMapSet* row = tables()->m_MapSet.getDataById(stage);
    if (row == nullptr) return;
    setText(screen()->node("fight_num1"), std::to_string(row->recommendPower));
    cocos2d::Node* mine = screen()->node("fight_num2");
    const uint32_t capacity = me()->getFightingCapacity();
    setText(mine, std::to_string(capacity));
    if (mine != nullptr) {
        // The capacity is unsigned, so it is widened to 64 bits to compare by value. A capacity of
        // 900 against a recommended 1000 turns red; otherwise the label takes the recommended
        // label's colour, which also undoes the red of an earlier stage.
        if (static_cast<int64_t>(capacity) < row->recommendPower) mine->setColor(cocos2d::Color3B(255, 0, 0));
        else if (cocos2d::Node* recommended = screen()->node("fight_num1")) mine->setColor(recommended->getColor());
    }
    m_bookCount = static_cast<int>(me()->getSweepBook());
    setText(screen()->node("bookNum"), std::to_string(m_bookCount));
    setText(screen()->node("strength"), std::to_string(row->stamina));
    setText(screen()->node("raid_title"), fieldText(row->name, sizeof(row->name)));
    setText(screen()->node("title"), chapterTitle(row->chapter));
    m_kind = row->type;
    m_activity = 0;  // an activity id of an earlier stage is not this one's
    switch (m_kind) {
        // Ordinary stages ask the server for nothing. The 10 here is the size of one multiple
        // sweep, not a daily allowance, and it is put back after each sweep.
        case kOrdinary:
            for (const char* n : {"restTime", "restTimeLabel", "TimeLabel", "Time"}) setShown(screen()->node(n), false);
            setShown(screen()->node("eliminate10"), true);
            setShown(screen()->node("eliminate10Pic"), true);
            m_triesLeft = 10;
            m_ready = true;
            setText(screen()->node("eliminate10Pic"), tableText(87) + "10" + tableText(88));
            break;
        case kElite:
            for (const char* n : {"node1", "restTime", "restTimeLabel"}) setShown(screen()->node(n), true);
            setShown(screen()->node("TimeLabel"), false);
            setShown(screen()->node("Time"), false);
            setShown(screen()->node("eliminate10"), true);
            if (m_triesLeft == 0) setText(screen()->node("eliminate10Pic"), tableText(92));
            // Elite stages have no cooldown, so they are ready without waiting for the answer.
            m_ready = true;
            // An answer with flag 2 is passed to resetRestTime, which works out the tries and
            // rewrites the labels.
            model()->onEliteRaidInfoCall(stage, 2);
            break;
        case kActivity: {
            for (const char* n : {"node1", "restTime", "restTimeLabel", "eliminate10"}) setShown(screen()->node(n), true);
            if (m_triesLeft == 0) setText(screen()->node("eliminate10Pic"), tableText(92));
            // Tries of an activity are kept by activity id, not by stage, so this lookup has to
            // come before the request below. Flag 3 there leads the answer to
            // initActivityRaidData.
            m_activity = tables()->findActivityByRaidId(stage);
            const tagActivitySet* activity = tables()->m_ActivitySet.getDataById(m_activity);
            if (activity != nullptr) {
                setText(screen()->node("title"), fieldText(activity->name, sizeof(activity->name)));
                cocos2d::Node* desc = screen()->node("rewardDesc");
                // Of the activities, 1 and 6 get their description shown. The label is
                // autoreleased and lives on as a child of rewardDesc, until clearStage removes the
                // children for the next stage.
                if (desc != nullptr && (m_activity == 1 || m_activity == 6)) {
                    cocos2d::Label* label = cocos2d::Label::createWithTTF(fieldText(activity->raidDesc, sizeof(activity->raidDesc)),
                                                                          "DroidSansFallback.ttf", 22);
                    if (label != nullptr) {
                        label->setAnchorPoint(cocos2d::Vec2(0, 0));
                        label->setPosition(0, 0);
                        desc->addChild(label);
                    }
                }
            }
            model()->onEliteRaidInfoCall(m_activity, 3);
            break;
        }
        default: break;
    }
    showEnemies(*row);
    const tagRaidRewardSet* reward = tables()->m_RaidRewardSet.getDataById(row->raidRewardId);
    if (reward == nullptr) return;
    m_shownCount = 0;
    if (reward->rewardId > 0) initCommonRewardData(reward->rewardId);
    // Each reward takes 90 units plus a margin of 55, so 5 rewards give a width of 505. Four would
    // give 415, the fixed size used for four or fewer, so the width grows without a jump.
    if (auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(screen()->node("scroll")))
        scroll->setContentSize(m_shownCount > 4 ? cocos2d::Size(m_shownCount * 90.0f + 55, 100) : cocos2d::Size(415, 100));
}

// The boss, if there is one, takes the first slot at full size and the others follow at 0.8. There
// are five slots: a boss with six icons shows the boss and the first four of them.
void RaidDetailController::showEnemies(const tagMapSet& stage) {
    IconManager* icons = IconManager::getInstance();
    auto place = [&](int slot, int monster, float scale) {
        setShown(screen()->scrollNode("enemyFrame%d", slot), true);
        auto* enemy = dynamic_cast<cocos2d::Sprite*>(screen()->scrollNode("enemy%d", slot));
        if (enemy == nullptr) return;
        if (cocos2d::SpriteFrame* f = icons->getSpriteFrameById(static_cast<uint64_t>(monster))) enemy->setSpriteFrame(f);
        enemy->setVisible(true);
        enemy->setScale(scale);
    };
    int slot = 1;
    if (stage.bossId != 0) place(slot++, stage.bossId, 1.0f);
    // The count comes from the table, so it is also bounded by 10 to keep the index low, and by
    // the slots still free.
    for (int i = 0; i < stage.iconCount && i < 10 && slot <= 5; ++i) place(slot++, stage.iconIds[i], 0.8f);
}

// Fills the slots in table order, leaving out empty entries, repeats and, when jobFiltered is 1,
// items that isJobReward turns down. With showCount 2, the entries 5, 5, 7 show 5 and 7. Skipped
// entries use up no slot, because showCount is compared with the items drawn.
void RaidDetailController::initCommonRewardData(int commonRewardId) {
    const tagCommonRewardSet* row = tables()->m_CommonRewardSet.getDataById(commonRewardId);
    if (row == nullptr) return;
    for (int i = 0; i < row->count && i < 40 && m_shownCount < row->showCount; ++i) {
        const int item = row->entries[i].itemId;
        if (item == 0) continue;
        bool shown = false;
        for (int s = 0; s < m_shownCount; ++s) shown = shown || m_rewardItems[s] == item;
        if (shown) continue;
        if (row->jobFiltered == 1 && !IconManager::getInstance()->isJobReward(static_cast<unsigned>(item))) continue;
        initItemSprite(item, m_shownCount);
    }
}

void RaidDetailController::initItemSprite(int item, int slot) {
    // Ten slots exist. With a showCount above 10 the caller keeps offering items, but m_shownCount
    // stays at 10 and each further one ends here, before m_rewardItems could be written past its
    // end.
    if (item == 0 || slot > 9) return;
    for (int s = 0; s < m_shownCount; ++s)
        if (m_rewardItems[s] == item) return;
    const int n = slot + 1;
    auto* icon = dynamic_cast<cocos2d::Sprite*>(screen()->scrollNode("item%d", n));
    auto* frame = dynamic_cast<cocos2d::Sprite*>(screen()->scrollNode("itemFrame%d", n));
    if (icon != nullptr) {
        icon->removeAllChildren();
        icon->setVisible(true);
        // The icon has to lie above its frame, which gets 99 below.
        icon->setLocalZOrder(100);
        if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getSpriteFrameById(static_cast<uint64_t>(item)))
            icon->setSpriteFrame(f);
        // The tag carries the item id to checkTouchUp. The index in m_shownRewards cannot stand in
        // for the slot, because a slot whose icon is missing from the layout is not added to the
        // list.
        icon->setTag(item);
        m_shownRewards.push_back(icon);
    }
    setShown(screen()->scrollNode("Di%d", n), true);
    if (frame != nullptr) {
        frame->removeAllChildren();
        frame->setVisible(true);
        frame->setLocalZOrder(99);
        IconManager::getInstance()->setItemFrame(static_cast<unsigned>(item), frame, icon, -1);
    }
    // Recording the item and raising the count belong together: both duplicate checks scan the
    // first m_shownCount entries.
    m_rewardItems[slot] = item;
    ++m_shownCount;
}

// Reads exactly two conditions, so the array must have that many, and both have to hold. Type 1
// compares the level, 2 the VIP level, and 3 asks for a record of the stage in value. Another type
// counts as met, so an unused entry locks nothing.
bool RaidDetailController::unLock(const tagUnLockCond* conditions) const {
    for (int i = 0; i < 2; ++i) {
        const tagUnLockCond& c = conditions[i];
        bool met = true;
        if (c.type == 1) met = static_cast<int>(me()->getLevel()) >= c.value;
        else if (c.type == 2) met = static_cast<int>(me()->getMyselfVipLevel()) >= c.value;
        else if (c.type == 3) met = me()->m_raidRecords.count(c.value) != 0;
        if (!met) return false;
    }
    return true;
}

// The checks run from the hardest obstacle to the mildest and the first failure ends the tap with
// its dialog: unlock conditions, then opening time, cooldown and tries for an activity or tries
// for an elite stage, then stamina, then the support slot. A tap that passes them all goes on to
// enterStage.
void RaidDetailController::onStartBattleClick(TEvent*) {
    VAzoChannel::instance()->addTag("RAID", "START");
    screen()->guides().closeOneAndSendMsg();
    GameMusicTool::playEventByEnum(kStartSound);
    const tagMapSet* row = tables()->m_MapSet.getDataById(m_stage);
    const tagVIPSet* vip = tables()->m_VIPSet.getDataById(static_cast<int>(me()->getVipLevel()));
    if (row == nullptr || vip == nullptr) return;
    if (!unLock(row->unlock)) return showWarningDialog(468);
    if (m_kind == kActivity) {
        const tagActivitySet* activity = tables()->m_ActivitySet.getDataById(m_activity);
        if (activity == nullptr) return;
        if (!activityOpen(*activity)) return showWarningDialog(112);
        if (!m_ready) return showWarningDialog(51);
        if (m_triesLeft <= 0) {
            // While the VIP level still allows a reset, dialog 41 offers to buy it. With 2 resets
            // allowed, 1 used leads there; with 2 used, the tip of kind 1 appears instead, so
            // m_vipTipKind must be set before text 86 is shown.
            if (vip->activityResetTimes > m_resetsUsed) return showWarningDialog(41);
            m_vipTipKind = 1;
            return showWarningDialog(86);
        }
    }
    if (m_kind == kElite && m_triesLeft <= 0) {
        if (vip->raidResetTimes > m_resetsUsed) return showWarningDialog(41);
        m_vipTipKind = 0;
        return showWarningDialog(26);
    }
    if (static_cast<int64_t>(me()->getPower()) < row->stamina) return showWarningDialog(28);
    // An empty support slot asks but does not forbid: in dialog 451 cancelling goes on into the
    // stage and confirming opens the line-up. The question is skipped when the table row is
    // missing, the level is too low or the quest is not accepted.
    const tagUISet* henchmen = tables()->m_UISet.getDataById(kHenchmanFunctionRow);
    if (henchmen != nullptr && me()->getLevel() >= static_cast<uint32_t>(henchmen->openLevel) &&
        NewBieManager::getInstance()->isMainQuestAcceped(henchmen->openQuest) &&
        MercenaryManager::getInstance()->hasEmptySupportSlot())
        return showWarningDialog(451);
    enterStage();
}

// Asks the server to create the stage; the battle itself begins in onRaidStartNotify. While a
// create request is under way a second tap ends at the first line, so neither the request nor the
// logged begin is doubled.
void RaidDetailController::enterStage() {
    if (model()->creating()) return;
    me()->setSceneId(static_cast<uint32_t>(m_stage));
    model()->SendCreateRaid(m_stage);
    VAzoChannel::instance()->eventBegin("RAID");
    VAzoChannel::instance()->levelBegin(std::to_string(m_stage));
}

void RaidDetailController::onRaidStartNotify(uint32_t raidId) {
    // A notice for a stage other than the one shown is ignored, so it cannot start a battle from
    // this screen.
    if (static_cast<int>(raidId) != m_stage) return;
    // The entry about to happen uses up one try, so 3 left are handed on as 2. Ordinary stages
    // have no such count to pass.
    if (m_kind == kElite || m_kind == kActivity) me()->setRaidRestTimes(m_triesLeft - 1);
    if (inTown())
        TowerManager::getInstance()->exitTower(SCENE_BATTLE, false);
    else
        BattleManager::getInstance()->restartBattle();
}

// The dialog is shared, so it may exist already; its target is registered just when it has none.
// The result can be null, and callers check for that.
CommonTipsWindowMediator* RaidDetailController::dialog() {
    auto* box = dynamic_cast<CommonTipsWindowMediator*>(getSceneMediator(kTownDialog, kBattleDialog, true));
    if (box != nullptr && box->getTarget() == nullptr) box->registerTarget(m_mediator->getTarget());
    return box;
}

// The text id picks both the message and the way it is shown: a window, a floating tip or a shop
// screen. A new id needs its own case, since an unlisted one shows nothing. The value matters for
// texts 387 and 618 alone.
void RaidDetailController::showWarningDialog(int textId, int value) {
    const tagVIPSet* vip = tables()->m_VIPSet.getDataById(static_cast<int>(me()->getMyselfVipLevel()));
    const int limit = vip == nullptr ? 0 : m_kind == kActivity ? vip->activityResetTimes : vip->raidResetTimes;
    // With a limit of 3 and 1 reset used the line ends in 2.
    const std::string resetsLeft = tableText(42) + " " + std::to_string(limit - m_resetsUsed);
    // Price rows are numbered by the reset they pay for, so with none used the next one is row 1.
    // onResetCertainClick reads the same row, which keeps the price shown equal to the price
    // checked.
    const tagVIPResetSet* next = tables()->m_VIPResetSet.getDataById(m_resetsUsed + 1);
    std::string price;
    const int nextPrice = next == nullptr ? 0 : m_kind == kActivity ? next->activityResetPrice : next->raidResetPrice;
    if (m_kind != kOrdinary) price = tableText(43) + " " + std::to_string(nextPrice);
    const std::string message = tableText(textId);
    auto* target = static_cast<cocos2d::Node*>(m_mediator->getTarget());
    switch (textId) {
        case 19:
            if (inTown()) DiamondRechargeMediator::showShortage(message.c_str(), target, target);
            else CommonTipsManage::getInstance()->playAnimTipsText(183);
            return;
        case 26:
        case 86: ResetManager::getInstance()->initVipTips(m_vipTipKind, target); return;
        case 28:
        case 451: {
            // Both dialogs share the same two button handlers, and this value tells them later
            // which question was answered.
            m_dialogText = textId;
            CommonTipsWindowMediator* box = dialog();
            if (box == nullptr) return;
            box->bindData("ui/PromptInterface/GUILayer1.ccbi", "desc", message.c_str(), nullptr, nullptr, "onCancelClick",
                          &m_cancel, "onCertainClick", &m_certain);
            box->changeBtnLabel("node", "sure");
            if (box->getView() != nullptr) box->getView()->setLocalZOrder(1002);
            // Text 451 uses a second pair of captions on the same buttons, so one pair is hidden
            // and the other shown.
            if (textId == 451) {
                GUILayer* layer = box->getView();
                for (const char* n : {"cancel", "sure"}) setShown(layer ? layer->getRegisterNodeByName(n) : nullptr, false);
                for (const char* n : {"copy", "peizhi"}) setShown(layer ? layer->getRegisterNodeByName(n) : nullptr, true);
            }
            return;
        }
        case 39:
        case 112:
        case 468: CommonTipsManage::getInstance()->playAnimTipsText(textId); return;
        case 41: {
            CommonTipsWindowMediator* box = dialog();
            if (box == nullptr) return;
            // The confirm button is bound to m_resetCertain here, not to m_certain, so agreeing
            // buys a reset instead of leading to the stamina screens.
            box->bindData9(message.c_str(), resetsLeft.c_str(), price.c_str(), &m_resetCertain, &m_cancel);
            if (box->getView() != nullptr) box->getView()->setLocalZOrder(1002);
            box->setVisible(true);
            return;
        }
        case 51:
        case 92: {
            CommonTipsWindowMediator* box = dialog();
            if (box == nullptr) return;
            box->bindData2(message.c_str(), &m_cancel);
            if (box->getView() != nullptr) box->getView()->setLocalZOrder(1002);
            return;
        }
        case 90: {
            auto* buy = dynamic_cast<BuyItemConfirmMediator*>(
                getSceneMediator(BuyItemConfirmMediator::kTownScreen, BuyItemConfirmMediator::kBattleScreen, true));
            if (buy == nullptr) return;
            if (buy->getTarget() == nullptr) buy->registerTarget(target);
            const tagItemAttrSet* book = tables()->m_ItemAttrSet.getDataById(kSweepBook);
            // Books are offered ten at a time, so a price of 5 each asks for 50. A missing table
            // row gives a price of 0.
            buy->initItem(kSweepBook, 10 * (book != nullptr ? book->buyPrice : 0), 10, message);
            buy->setVisible(true);
            return;
        }
        case 387:
        case 618:
            CommonTipsManage::getInstance()->playAnimTipsTextByString(formatTableText(message.c_str(), std::to_string(value)));
            return;
        default: return;
    }
}

// Asks for the dialog without creating it, so nothing is built merely to be hidden.
void RaidDetailController::onCancelClick(TEvent*) {
    if (CommonTipsWindowMediator* box = dynamic_cast<CommonTipsWindowMediator*>(getSceneMediator(kTownDialog, kBattleDialog, false)))
        box->setVisible(false);
    if (m_dialogText == 451) {
        // Cleared before going on, or cancelling some later dialog would start a battle.
        m_dialogText = 0;
        enterStage();
    }
}

// Confirming 451 opens the line-up screen; otherwise the player agreed to refill stamina, which is
// the same path as the plus button. onPlus02Click does not read its event, so null is fine.
void RaidDetailController::onCertainClick(TEvent*) {
    if (CommonTipsWindowMediator* box = dynamic_cast<CommonTipsWindowMediator*>(getSceneMediator(kTownDialog, kBattleDialog, false)))
        box->setVisible(false);
    if (m_dialogText == 451) {
        m_dialogText = 0;
        if (CMediator* lineUp = TowerMediatorManager::getInstance()->getMediator(kTownLineUp, true)) {
            lineUp->registerTarget(m_mediator->getTarget());
            if (auto* plain = dynamic_cast<PlainLayerMediator*>(lineUp); plain != nullptr && plain->getView() != nullptr)
                plain->getView()->setVisible(true);
        }
        // Sent after the mediator has been fetched, so that the line-up screen can already be
        // listening.
        TMessage::getInstance()->sendMsg(kLineUpOpened);
        return;
    }
    onPlus02Click(nullptr);
}

// Checks the reset limit first and the diamonds second, then sends the request. Nothing is
// deducted or counted here: the tries and m_resetsUsed change in resetEliteRaidTime, after the
// server has agreed.
void RaidDetailController::onResetCertainClick(TEvent*) {
    if (CommonTipsWindowMediator* box = dynamic_cast<CommonTipsWindowMediator*>(getSceneMediator(kTownDialog, kBattleDialog, false)))
        box->setVisible(false);
    const tagVIPResetSet* price = tables()->m_VIPResetSet.getDataById(m_resetsUsed + 1);
    const tagVIPSet* vip = vipRow();
    if (price == nullptr || vip == nullptr) return;
    const bool elite = m_kind == kElite;
    if (m_resetsUsed == (elite ? vip->raidResetTimes : vip->activityResetTimes)) {
        m_vipTipKind = elite ? 0 : 1;
        return showWarningDialog(26);
    }
    if (static_cast<int64_t>(me()->getDiamond()) >= (elite ? price->raidResetPrice : price->activityResetPrice))
        return model()->onEliteRaidResetCall(m_stage);
    showWarningDialog(19);
}

void RaidDetailController::onPlus01Click(TEvent*) {
    VIPUIMediator::openRecharge(TowerMediatorManager::getInstance()->getMediator(kTownVip, true), m_mediator->getTarget());
}

// From 999 stamina on a tip is all that appears. Below that, the potion screen opens if the bag
// holds a potion and the recharge screen if not, and the message sent at the end matches the
// choice.
void RaidDetailController::onPlus02Click(TEvent*) {
    if (me()->getPower() >= 999) return CommonTipsManage::getInstance()->playAnimTipsText(382);
    BagItems* bag = GameServerData::getInstance()->getBagItems();
    const bool potions = bag != nullptr && bag->getTotalPowerPotionNum() > 0;
    const unsigned town = potions ? kTownPotion : kTownRecharge, battle = potions ? kBattlePotion : kBattleRecharge;
    if (inTown()) {
        // The city keeps both; one missing is made here rather than leaving the button dead.
        CMediator* shown = TowerMediatorManager::getInstance()->getMediator(town, true);
        if (shown != nullptr && shown->getTarget() == nullptr) shown->registerTarget(m_mediator->getTarget());
        // The potion screen is shown through its own setVisible. Other screens are shown through
        // their view, which needs touch switched on separately.
        if (auto* potion = dynamic_cast<StrengthPotionMediator*>(shown)) potion->setVisible(true);
        else if (auto* plain = dynamic_cast<PlainLayerMediator*>(shown); plain != nullptr && plain->getView() != nullptr)
            plain->getView()->setVisible(true), plain->getView()->setTouchEnabled(true);
    } else if (CMediator* created = getSceneMediator(town, battle, true)) {
        created->registerTarget(m_mediator->getTarget());
    }
    TMessage::getInstance()->sendMsg(potions ? kPotionPopup : kStaminaPrompt);
}

// Notes what the finger went down on and leaves acting on it to checkTouchUp. The close button is
// tried first, then the occupier strip, then the rewards; the target is reset at the start so an
// old one cannot be acted on.
bool RaidDetailController::checkTouchDown(cocos2d::Touch* touch) {
    const cocos2d::Vec2 at = touch->getLocation();
    m_touchTarget = kNoTarget;
    if (kRotaryBox.press(screen()->node("rotary"), touch)) return true;
    cocos2d::Node* head = screen()->node("playerPic");
    if (screen()->hasOccupier() && head != nullptr) {
        const cocos2d::Vec2 d = at - worldPositionOf(head);
        // The strip reaches 480 to the right of and 45 above the picture's position. Its left and
        // lower edges do not count: an offset of (0, 10) misses, while (480, 45) hits.
        if (d.x > 0 && d.x <= 480 && d.y > 0 && d.y <= 45) {
            m_touchTarget = kOccupierTarget;
            return true;
        }
    }
    for (size_t i = 0; i < m_shownRewards.size(); ++i)
        if (nearCentre(m_shownRewards[i], at, 37.5f, 37.5f)) {
            m_touchTarget = static_cast<int>(i);
            return true;
        }
    return true;
}

void RaidDetailController::checkTouchUp(cocos2d::Touch* touch) {
    const cocos2d::Vec2 at = touch->getLocation();
    if (kRotaryBox.holds(screen()->node("rotary"), touch)) return onCloseClick();
    cocos2d::Node* head = screen()->node("playerPic");
    // The release must land in the same strip as the press. Outside the town, or on a stage that
    // is not ordinary, the touch is used up without opening anything.
    if (m_touchTarget == kOccupierTarget && head != nullptr) {
        const cocos2d::Vec2 d = at - worldPositionOf(head);
        if (d.x > 0 && d.x <= 480 && d.y > 0 && d.y <= 45) {
            if (inTown() && m_kind == kOrdinary) openOccupier();
            return;
        }
    }
    if (m_touchTarget >= 0 && m_touchTarget < static_cast<int>(m_shownRewards.size())) {
        cocos2d::Sprite* icon = m_shownRewards[static_cast<size_t>(m_touchTarget)];
        if (nearCentre(icon, at, 37.5f, 37.5f)) showRewardTips(icon->getTag(), icon);
    }
}

void RaidDetailController::openOccupier() {
    auto* view = dynamic_cast<ViewPlayerMediator*>(TowerMediatorManager::getInstance()->getMediator(ViewPlayerMediator::kTownScreen, true));
    if (view == nullptr) return;
    if (view->getTarget() == nullptr) view->registerTarget(m_mediator->getTarget());
    uint64_t id = screen()->getOccupier();
    // Looking at oneself hides the button.
    if (id == me()->getId()) view->setShowBtn(false);
    if (view->getView() != nullptr) view->getView()->setLocalZOrder(25);
    TMessage::getInstance()->sendMsg(kShowPlayer, &id);
}

void RaidDetailController::showRewardTips(int item, cocos2d::Sprite* sprite) {
    cocos2d::Node* tips = screen()->node("tipsNode");
    if (tips == nullptr || sprite == nullptr) return;
    // Two above the icon: an icon at 100 puts the tips at 102, over the frames at 99 and the
    // neighbouring icons as well.
    tips->setLocalZOrder(sprite->getLocalZOrder() + 2);
    m_tips = showItemTipsBeside(item, sprite, tips, kTipsItems | kTipsEquipment | kTipsHenchmanEquipment);
}

void RaidDetailController::onTouchDown(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    m_touchStart = touch->getLocation();
    checkTouchDown(touch);
    m_pressed = true;
}

// More than 80 units from the start the press no longer counts as a tap. This is judged anew on
// every move, so drifting to 100 and coming back to 40 makes it valid again.
void RaidDetailController::onTouchMove(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch != nullptr) m_pressed = touch->getLocation().distance(m_touchStart) <= 80;
}

void RaidDetailController::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (!m_pressed || touch == nullptr) return;
    // Cleared before the release is handled, because handling it can close the screen.
    m_pressed = false;
    if (cocos2d::Node* close = screen()->node("rotary")) close->setScale(1.0f);
    // Has to stay the last statement. Closing releases the mediator, whose destructor deletes this
    // controller, so no member may be used afterwards.
    checkTouchUp(touch);
}

// In battle the screen simply goes. In town the listeners first learn which kind of stage was
// closed and, for an activity, also which activity.
void RaidDetailController::onCloseClick() {
    GameMusicTool::playEventByEnum(kCloseSound);
    if (!inTown()) {
        BattleMediatorManager::getInstance()->releaseMediator(RaidDetailMediator::kBattleScreen);
        return;
    }
    int kind = m_kind;
    TMessage::getInstance()->sendMsg(kDetailClosed, &kind);
    if (m_kind == kActivity) {
        int activity = m_activity;
        TMessage::getInstance()->sendMsg(kActivityDetailClosed, &activity);
    }
    // Comes after both messages, since these still read m_kind and m_activity.
    TowerMediatorManager::getInstance()->releaseMediator(RaidDetailMediator::kTownScreen);
}

// ---------------------------------------------------------------- tries, sweeps and resets

const tagVIPSet* RaidDetailController::vipRow() const {
    return tables()->m_VIPSet.getDataById(static_cast<int>(me()->getMyselfVipLevel()));
}

// Shows minutes and seconds; hours are dropped, so 125 and 3725 both give "02:05". Negative input
// counts as 0, which covers a countdown that has run slightly past its end.
std::string RaidDetailController::convertCoolDownTime(int seconds) {
    if (seconds < 0) seconds = 0;
    char out[16];
    std::snprintf(out, sizeof(out), "%02d:%02d", seconds / 60 % 60, seconds % 60);
    return out;
}

bool RaidDetailController::checkTimeAvailable(const tagUnlockTimeGroup* groups, int count) {
    return unlockTimeOpen(groups, count);
}

// The product is formed in 64 bits: ten rounds at 6 stamina need 60. A stage missing from the
// table costs 0, so the check then tells nothing about whether the stage exists.
bool RaidDetailController::checkPlayerStrength(int stage, int times) const {
    const tagMapSet* row = tables()->m_MapSet.getDataById(stage);
    const int64_t cost = row != nullptr ? int64_t{row->stamina} : 0;
    return GlobalScheduler::getInstance()->getStrength() >= times * cost;
}

// Returns the id of the first VIP row that opens the sweep, where kind 9 means the single one and
// other kinds the multiple one. The result is the lowest level only if the table is walked in
// rising order. With no such row it is 0, and the VIP comparison in sweepGate never applies.
int RaidDetailController::getSweepVipLimit(int kind) {
    int level = 0;
    bool found = false;
    forEachRecord(tables()->m_VIPSet, [&](const tagVIPSet& row) {
        // Returning true moves on to the next row, and false ends the walk.
        if ((kind == 9 ? row.sweepOpen : row.sweep10Open) != 1) return true;
        level = row.id;
        found = true;
        return false;
    });
    return found ? level : 0;
}

void RaidDetailController::showTriesLabels() {
    setText(screen()->node("restTime"), std::to_string(m_triesLeft));
    if (m_triesLeft <= 0) setText(screen()->node("eliminate10Pic"), tableText(92));
    else setText(screen()->node("eliminate10Pic"), tableText(87) + std::to_string(m_triesLeft) + tableText(88));
}

void RaidDetailController::setSweepButtons(bool enabled) {
    for (const char* name : {"eliminate1", "eliminate10"})
        if (auto* button = dynamic_cast<cocos2d::extension::Control*>(screen()->node(name))) button->setEnabled(enabled);
}

void RaidDetailController::resetRestTime(const RaidRoomSurpluAnswer& answer) {
    const tagMapSet* row = tables()->m_MapSet.getDataById(m_stage);
    m_used = static_cast<int>(answer.elite_raid().count());
    m_resetsUsed = static_cast<int>(answer.elite_raid().reset_count());
    // Each reset grants the daily limit once more. With a limit of 3, one reset and 4 tries used,
    // (1 + 1) * 3 - 4 leaves 2. An unknown stage has a limit of 0, and the result is then raised
    // to 0 below.
    m_triesLeft = (m_resetsUsed + 1) * (row != nullptr ? row->dailyLimit : 0) - m_used;
    m_computedTries = m_triesLeft;
    if (m_triesLeft < 1) m_triesLeft = 0;
    showTriesLabels();
}

void RaidDetailController::initActivityRaidData(const RaidRoomSurpluAnswer& answer) {
    const ActivDataInfo& info = answer.activ_raid();
    m_used = static_cast<int>(info.activ_count());
    m_resetsUsed = static_cast<int>(info.reset_count());
    // The value is used as the server second at which the cooldown began, not as its length. The
    // time passed is now minus this, and the label shows kCoolDown minus the time passed.
    m_coolStart = static_cast<int64_t>(info.cooling_time());
    const int64_t now = static_cast<int64_t>(ServerTimeManager::getInstance()->getNowTimeSec());
    m_counted = static_cast<int>(now - m_coolStart);
    const tagActivitySet* activity = tables()->m_ActivitySet.getDataById(m_activity);
    // Without a table row the used tries are negated, so any use at all gives a negative number,
    // which hides the tries labels below.
    m_triesLeft = activity != nullptr ? static_cast<int>(activityTriesLeft(*activity, m_resetsUsed, m_used)) : -m_used;
    m_computedTries = m_triesLeft;
    const tagVIPSet* vip = vipRow();
    const bool coolFree = vip != nullptr && vip->noRaidCooldown > 0;
    // A cooldown is imposed while tries remain and the VIP row does not waive it. m_ready then
    // blocks both fighting and sweeping until playCoolDownTime lifts it.
    if (m_counted < kCoolDown && m_triesLeft >= 1 && !coolFree) {
        setShown(screen()->node("TimeLabel"), true);
        setShown(screen()->node("Time"), true);
        setText(screen()->node("Time"), convertCoolDownTime(kCoolDown - m_counted));
        m_ready = false;
        m_lastCounted = m_coolStart;
    } else {
        setShown(screen()->node("TimeLabel"), false);
        setShown(screen()->node("Time"), false);
        m_ready = true;
    }
    if (m_ticker != nullptr) m_ticker->start();
    // Taken before the count is raised to 0 further down; afterwards a negative result could not
    // be told from a stage with no tries left.
    const bool known = m_triesLeft >= 0;
    setShown(screen()->node("restTimeLabel"), known);
    setShown(screen()->node("restTime"), known);
    if (m_triesLeft > m_computedTries) m_triesLeft = m_computedTries;
    if (m_triesLeft < 1) m_triesLeft = 0;
    showTriesLabels();
}

// Runs from the ticker. Whether the stage is ready is decided from the server clock and the start
// time, so skipped frames cannot lengthen the wait; m_counted merely feeds the label.
void RaidDetailController::playCoolDownTime(float) {
    const int64_t now = static_cast<int64_t>(ServerTimeManager::getInstance()->getNowTimeSec());
    const tagVIPSet* vip = vipRow();
    if (now - m_coolStart >= kCoolDown || (vip != nullptr && vip->noRaidCooldown > 0) || m_triesLeft < 1) {
        setShown(screen()->node("Time"), false);
        setShown(screen()->node("TimeLabel"), false);
        m_ready = true;
        return;
    }
    m_ready = false;
    // Frames within the same server second stop here. Without this m_counted would rise once per
    // frame and the label would race down.
    if (now - m_lastCounted < 1) return;
    ++m_counted;
    setText(screen()->node("Time"), convertCoolDownTime(kCoolDown - m_counted));
    setShown(screen()->node("TimeLabel"), true);
    m_lastCounted = now;
}

// The rules both sweep buttons share up to the stage's own tries; true when the sweep may go.
bool RaidDetailController::sweepGate(bool ten) {
    const tagVIPSet* vip = vipRow();
    const tagMapSet* row = tables()->m_MapSet.getDataById(m_stage);
    if (vip == nullptr || row == nullptr) return false;
    const int level = static_cast<int>(me()->getLevel());
    const int vipLevel = static_cast<int>(me()->getMyselfVipLevel());
    const int needed = ten ? m_sweepTenLevel : m_sweepOneLevel;
    if (m_kind == kActivity) {
        if ((ten ? vip->type3Sweep10Open : vip->type3SweepOpen) != 1) {
            m_vipTipKind = ten ? 12 : 11;
            // The comma shows the dialog and then yields false, so a refusal fits in one
            // statement. m_vipTipKind must be set first, because text 26 passes it on to
            // ResetManager.
            return showWarningDialog(26), false;
        }
    } else {
        // With a needed level of 30 and a VIP limit of 3, a player at level 20 with VIP 1 gets
        // text 618, and one at level 20 with VIP 3 gets 387. From level 30 on both lines pass and
        // the VIP row's own flag decides.
        if (vipLevel < getSweepVipLimit(ten ? 10 : 9) && level < needed) return showWarningDialog(618, needed), false;
        if (level < needed) return showWarningDialog(387, needed), false;
        if ((ten ? vip->sweep10Open : vip->sweepOpen) != 1) {
            m_vipTipKind = ten ? 10 : 9;
            return showWarningDialog(26), false;
        }
    }
    if (!m_threeStars) return showWarningDialog(39), false;
    // Used when no tries remain: dialog 41 as long as the VIP level allows another reset,
    // otherwise the tip for the stage kind. It returns nothing, so the callers add the false.
    auto noTries = [&](bool elite) {
        if ((elite ? vip->raidResetTimes : vip->activityResetTimes) > m_resetsUsed) return showWarningDialog(41);
        m_vipTipKind = elite ? 0 : 1;
        showWarningDialog(elite ? 26 : 86);
    };
    // A single sweep costs one try, one book and the stamina of one round, checked in that order
    // with the cooldown after the tries.
    if (!ten) {
        if (m_kind == kElite && m_triesLeft <= 0) return noTries(true), false;
        if (m_kind == kActivity && m_triesLeft <= 0) return noTries(false), false;
        if (m_kind == kActivity && !m_ready) return showWarningDialog(51), false;
        if (m_bookCount < 1) return showWarningDialog(90), false;
        if (!checkPlayerStrength(m_stage, 1)) return showWarningDialog(28), false;
        return true;
    }
    if (m_kind == kActivity && !m_ready) return showWarningDialog(51), false;
    if (m_kind == kActivity && m_triesLeft <= 0) return noTries(false), false;
    // Books and stamina are counted for the rounds one request carries.
    const int rounds = m_triesLeft < kMostSweepsAtOnce ? m_triesLeft : kMostSweepsAtOnce;
    // With 4 tries left 4 books are enough, and with 25 left it takes 10. The first test asks for
    // one book even when rounds is 0.
    if (m_bookCount < 1 || m_bookCount < rounds) return showWarningDialog(90), false;
    if (m_kind == kElite && m_triesLeft <= 0) return noTries(true), false;
    if (!checkPlayerStrength(m_stage, rounds)) return showWarningDialog(28), false;
    return true;
}

// Opens the result screen and sends the request. True means that the request was passed on, and
// just then may the caller take off tries.
bool RaidDetailController::startSweep(int times, const char* event) {
    setSweepButtons(false);
    // A result screen that is already there means an earlier sweep is still being shown, so no
    // second one is started over it.
    if (getSceneMediator(kTownResult, kBattleResult, false) != nullptr) return false;
    CMediator* result = getSceneMediator(kTownResult, kBattleResult, true);
    cocos2d::Node* holder = screen()->node("resultNode");
    if (result == nullptr || holder == nullptr) return false;
    holder->setLocalZOrder(102);
    // The screen has to exist before the answer arrives, because showRaidSweepResult looks it up
    // without creating it.
    result->registerTarget(holder);
    VAzoChannel::instance()->eventBegin(event);
    model()->SendRaidSweep(static_cast<unsigned>(m_stage), static_cast<unsigned>(times));
    // Recorded before the callers subtract anything. onSweepBack restores this value after a
    // refusal, and showRaidSweepResult counts down from it after a success.
    m_triesBeforeSweep = m_triesLeft;
    return true;
}

void RaidDetailController::onEliminateClick(TEvent*) {
    VAzoChannel::instance()->addTag("SWEEP_ONCE", "START");
    if (!sweepGate(false)) return;
    if (!startSweep(1, "SWEEP_ONCE")) return;
    VAzoChannel::instance()->addTag("SWEEP_ONCE", "START");
    // Taken ahead of the answer, so 5 becomes 4 at once. The settled number is written in
    // onSweepBack.
    --m_triesLeft;
}

void RaidDetailController::onEliminate10Click(TEvent*) {
    VAzoChannel::instance()->addTag("SWEEP_MULTI", "START");
    if (!sweepGate(true)) return;
    // Must be the same cap as in sweepGate, so that the books and stamina checked there are those
    // of the rounds requested here.
    const int times = m_triesLeft < kMostSweepsAtOnce ? m_triesLeft : kMostSweepsAtOnce;
    if (!startSweep(times, "SWEEP_MULTI")) return;
    m_triesLeft -= times;
    // Ordinary stages have no daily count, so the next tap may ask for a full ten again. The other
    // kinds show text 92 until the answer brings the settled number.
    if (m_kind == kOrdinary) {
        m_triesLeft = 10;
        setText(screen()->node("eliminate10Pic"), tableText(87) + "10" + tableText(88));
    } else {
        setText(screen()->node("eliminate10Pic"), tableText(92));
    }
}

// Ends every sweep, with two outcomes: a success with a valid count of rounds goes on to the
// result screen, and everything else undoes what startSweep and the click handler did.
void RaidDetailController::onSweepBack(const RaidSweepAnswer& answer) {
    const bool swept = answer.result() == 0;
    const std::optional<int> rounds = swept ? SweepManager::sweptRounds(answer) : std::nullopt;
    if (rounds) {
        const tagVIPSet* vip = vipRow();
        // m_activity is 0 for the other kinds, so this concerns activities alone. Unless the VIP
        // row waives it, the sweep starts a new cooldown, so m_ready drops now and the exact tries
        // and start time are asked for again.
        if (m_activity != 0) {
            if (vip == nullptr || !(vip->noRaidCooldown > 0)) m_ready = false;
            model()->onEliteRaidInfoCall(m_activity, 3);
        }
        return showRaidSweepResult(answer, *rounds);
    }
    // Removes the screen that startSweep made, whichever scene it belongs to. If it stayed, the
    // next startSweep would find it and stop.
    TowerMediatorManager::getInstance()->releaseMediator(kTownResult);
    BattleMediatorManager::getInstance()->releaseMediator(kBattleResult);
    // A refused sweep took nothing: its tries come back and the buttons work again.
    m_triesLeft = m_triesBeforeSweep;
    setSweepButtons(true);
    if (m_kind == kOrdinary) setText(screen()->node("eliminate10Pic"), tableText(87) + "10" + tableText(88));
    else showTriesLabels();
    // A success whose rounds are no count is dropped like a refusal: nothing is known swept.
    if (swept) {
        VAzoChannel::instance()->eventEnd("SWEEP_END");
        return;
    }
    // Result 8 gets the stamina dialog, text 28; other codes are passed to logOutError.
    if (answer.result() == 8) return showWarningDialog(28);
    UtilTool::logOutError(static_cast<int>(answer.result()));
    VAzoChannel::instance()->eventEnd("SWEEP_END");
}

void RaidDetailController::showRaidSweepResult(const RaidSweepAnswer& answer, int times) {
    screen()->refreshStrengthInfo();
    m_bookCount = static_cast<int>(me()->getSweepBook());
    if (m_kind != kOrdinary) {
        // The rounds the server swept are the tries taken, whatever the tap asked.
        const int64_t left = static_cast<int64_t>(m_triesBeforeSweep) - times;
        // With 3 tries before the sweep and 2 rounds swept, 1 is left. If the server reports more
        // rounds than there were tries, the count stops at 0.
        m_triesLeft = left < 0 ? 0 : static_cast<int>(left);
    }
    VAzoChannel::instance()->eventEnd(times < 2 ? "SWEEP_ONCE" : "SWEEP_MULTI");
    // Caps what is played back, not what is paid for: the tries above were reduced by the uncapped
    // number.
    const int rounds = times < kMostSweepsAtOnce ? times : kMostSweepsAtOnce;
    if (auto* result = dynamic_cast<RaidResultMediator*>(getSceneMediator(kTownResult, kBattleResult, false)))
        result->setResultScrollViewSize(rounds);
    // Rounds and data are handed over before the playback message, so they are in place when a
    // listener starts on them.
    SweepManager::getInstance()->setTimes(rounds);
    SweepManager::getInstance()->setData(const_cast<RaidSweepAnswer*>(&answer));
    TMessage::getInstance()->sendMsg(kStartSweepPlayback);
    setText(screen()->node("restTime"), std::to_string(m_triesLeft));
    if (m_kind == kOrdinary) {
        m_triesLeft = 10;
        setText(screen()->node("eliminate10Pic"), tableText(87) + "10" + tableText(88));
    } else {
        showTriesLabels();
    }
}

// Runs after the server has accepted a reset. The tries are set to one full allowance, not added
// to, which fits because a reset is offered when none are left: a daily limit of 3 gives 3 again.
void RaidDetailController::resetEliteRaidTime() {
    // The count moves both the price row and the remaining resets shown in the next dialog.
    ++m_resetsUsed;
    if (m_kind == kActivity) {
        const tagActivitySet* activity = tables()->m_ActivitySet.getDataById(m_activity);
        m_triesLeft = activity != nullptr ? activity->timesPerReset : 0;
    } else {
        const tagMapSet* row = tables()->m_MapSet.getDataById(m_stage);
        m_triesLeft = row != nullptr ? row->dailyLimit : 0;
    }
    screen()->refreshStrengthInfo();
    m_bookCount = static_cast<int>(me()->getSweepBook());
    showTriesLabels();
}

// ---------------------------------------------------------------- model

RaidDetailModle::~RaidDetailModle() {
    // inited sets the flag after all its subscriptions. Each listenMsg there needs its removeMsg
    // here, or the server tool would keep a listener inside a deleted model.
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(kCreateAnswer, m_create);
    ServerTool::getInstance()->removeMsg(kStartNotify, m_start);
    ServerTool::getInstance()->removeMsg(kOccupyList, m_occupy);
    ServerTool::getInstance()->removeMsg(kTriesAnswer, m_tries);
    ServerTool::getInstance()->removeMsg(kSweepAnswer, m_sweep);
    ServerTool::getInstance()->removeMsg(kResetAnswer, m_reset);
}

void RaidDetailModle::inited() {
    ServerTool::getInstance()->listenMsg(kCreateAnswer, m_create);
    ServerTool::getInstance()->listenMsg(kStartNotify, m_start);
    ServerTool::getInstance()->listenMsg(kOccupyList, m_occupy);
    ServerTool::getInstance()->listenMsg(kTriesAnswer, m_tries);
    ServerTool::getInstance()->listenMsg(kSweepAnswer, m_sweep);
    ServerTool::getInstance()->listenMsg(kResetAnswer, m_reset);
    m_listening = true;
}

// Sent through m_createOut, unlike the tries request, which goes straight to ServerTool. The reply
// that matters to the screen is the start notice, handled in onRaidStartBack.
void RaidDetailModle::SendCreateRaid(int stage) {
    RaidCreateRequest request = makeRaidCreateRequest(static_cast<uint32_t>(stage));
    request.set_playerid(0);
    m_createOut.send(kCreateRequest, request);
}

void RaidDetailModle::onRaidStartBack(TEvent* event) {
    const auto* notice = event != nullptr ? static_cast<const RaidStartNotify*>(event->data) : nullptr;
    if (notice != nullptr && m_controller != nullptr)
        static_cast<RaidDetailController*>(m_controller)->onRaidStartNotify(notice->raid_id());
}

// An answer with an error code is logged and also shown as a stage without an occupier, so no
// earlier occupier stays on the screen.
void RaidDetailModle::onRaidOccupationBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const RaidOccupyListAnswer*>(event->data) : nullptr;
    auto* controller = static_cast<RaidDetailController*>(m_controller);
    if (answer == nullptr || controller == nullptr) return;
    auto* screen = static_cast<RaidDetailMediator*>(controller->getMediator());
    if (answer->result() == 0) {
        screen->setOccupyData(*answer);
    } else {
        screen->noOccupyData();
        UtilTool::logOutError(static_cast<int>(answer->result()));
    }
}

// The meaning of id depends on flag: a stage id with flag 2, an activity id with flag 3. No lock
// is held, so a new call may go out while an earlier one is unanswered.
void RaidDetailModle::onEliteRaidInfoCall(int id, int flag) {
    RaidRoomSurpluRequest request;
    request.set_flag(static_cast<uint64_t>(flag));
    request.set_id(static_cast<uint64_t>(id));
    ServerTool::getInstance()->send(kTriesRequest, request);
}

// The flag in the answer chooses the handler, and other flags are ignored. On an error the tries
// and labels stay as they were.
void RaidDetailModle::onEliteRaidInfoBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const RaidRoomSurpluAnswer*>(event->data) : nullptr;
    auto* controller = static_cast<RaidDetailController*>(m_controller);
    if (answer == nullptr || controller == nullptr) return;
    if (answer->result() != 0) return UtilTool::logOutError(static_cast<int>(answer->result()));
    if (answer->flag() == 3) controller->initActivityRaidData(*answer);
    else if (answer->flag() == 2) controller->resetRestTime(*answer);
}

void RaidDetailModle::SendRaidSweep(unsigned stage, unsigned times) {
    RaidSweepRequest request;
    request.set_raidid(stage);
    request.set_times(times);
    m_sweepOut.send(kSweepRequest, request);
}

void RaidDetailModle::SendRaidSweepBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const RaidSweepAnswer*>(event->data) : nullptr;
    // An answer that arrives while no sweep is waiting is dropped, so the same sweep cannot be
    // settled twice.
    if (answer == nullptr || !m_sweepOut.locked()) return;
    // Released before the controller is checked, so the lock does not stay on when there is nobody
    // left to handle the answer.
    m_sweepOut.release();
    if (m_controller == nullptr) return;
    static_cast<RaidDetailController*>(m_controller)->onSweepBack(*answer);
}

// The server is told the kind plus one id: the activity's for an activity, the stage's otherwise.
// For activity 6 the flag id is 6 and the stage argument goes unused.
void RaidDetailModle::onEliteRaidResetCall(int stage) {
    auto* controller = static_cast<RaidDetailController*>(m_controller);
    if (controller == nullptr) return;
    RaidActivitResetRequest request;
    request.set_activittype(static_cast<uint32_t>(controller->getKind()));
    const int flag = controller->getKind() == RaidDetailController::kActivity ? controller->getActivity() : stage;
    request.set_flagid(static_cast<uint32_t>(flag));
    m_resetOut.send(kResetRequest, request);
}

void RaidDetailModle::onEliteRaidResetBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    auto* controller = static_cast<RaidDetailController*>(m_controller);
    if (answer == nullptr || !m_resetOut.locked()) return;
    // Released for errors too, so a refused reset can be tried again. The tries change just in the
    // last step, after a result of 0.
    m_resetOut.release();
    if (controller == nullptr) return;
    if (answer->result() != 0) return UtilTool::logOutError(static_cast<int>(answer->result()));
    controller->resetEliteRaidTime();
}

}  // namespace fightNS
