/*
 * Runs the guild boss screen: a place's chapters, the opened boss with its health, the rewards,
 * the paid encouragement and the attack. The model requests the data when it is set up, and the
 * mediator draws from the shared GangDataManage, not from the answer's fields. An attack passes
 * through several messages: request 787, its answer 788, raid request 51, and the start notice 77
 * that leaves for the battle. setPlaceId must come before the data is drawn, because the place
 * selects both the table row and the boss record.
 */
#include "modules/tower/ui/gangUI/GangSelectBossChapteMainUIMediator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "GuildBossAttackAnswer.pb.h"
#include "GuildBossCommonRequest.pb.h"
#include "GuildBossInfoAnswer.pb.h"
#include "GuildEncourageAnswer.pb.h"
#include "GuildRules.h"
#include "RaidCreateRequest.pb.h"
#include "RaidRules.h"
#include "RaidStartNotify.pb.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "inc/tables/GuildDebtRecords.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/Slot.h"
#include "modules/tower/TowerManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/common/TouchHits.h"

namespace fightNS {
namespace {

constexpr int kRequestInfo = 783, kAnswerInfo = 784, kRequestEncourage = 785, kAnswerEncourage = 786, kRequestFight = 787,
              kAnswerFight = 788, kRequestRaid = 51, kRaidCreated = 52, kRaidStart = 77,
              kAnswerStorage = 793;
constexpr int kMsgPurse = 900;
constexpr int kTextShortOfDiamonds = 19, kTextFightRefused62 = 720, kTextFightRefused66 = 721, kTextEncourageRefused = 726,
              kTextLocked = 728, kTextTimeLeft = 734, kTextEncouraged = 735, kTextNoChapter = 736;
constexpr uint32_t kResult62 = 62, kResult66 = 66, kResult68 = 68;
constexpr unsigned kStorageScreen = 211, kChallengersScreen = 213;
constexpr int kSoundButton = 22;
constexpr int kPersonalSlotType = 42, kGuildSlotType = 43;
constexpr const char* kTag = "GangSelectBossChapteMain";

GameConfigData& tables() { return *GameConfigData::getInstance(); }
GangDataManage* bosses() { return GameServerData::getInstance()->getGangDataManage(); }
void notice(int text) { CommonTipsManage::getInstance()->playAnimTipsText(text); }


template <class M>
const M* answerOf(TEvent* event) {
    // The cast is unchecked, so M must be the message type that belongs to the id the handler
    // listens to. A null event or an event without data gives null, which the handlers test.
    return event != nullptr ? static_cast<const M*>(event->data) : nullptr;
}

const tagGangBossPlaceSet* placeRow(int place) {
    const tagGangBossPlaceSet* row = tables().m_GangBossPlaceSet.getDataById(place);
    if (row == nullptr) GameDebugger::sendLog(kTag, 0, "GangBossPlaceSet: no row %d", place);
    return row;
}

// The boss monster of a chapter's map, 0 without the row.
int bossOf(int chapterId) {
    // The chapter id doubles as the map id here, and as the raid id when the battle is created and
    // started.
    const tagMapSet* map = tables().m_MapSet.getDataById(chapterId);
    if (map == nullptr) GameDebugger::sendLog(kTag, 0, "MapSet: no row %d", chapterId);
    return map != nullptr ? map->bossId : 0;
}

void showTips(int id, cocos2d::Vec2 point, cocos2d::Node* over) {
    showItemTips(id, point, over, kTipsFirstFour | kTipsPetItems);
}

}  // namespace

// ---------------------------------------------------------------- the screen

GangSelectBossChapteMainUIMediator::GangSelectBossChapteMainUIMediator()
    : LayoutMediator(kTag, "~GangSelectBossChapteMainUIMediator", Leave::Purge) {}

// The slots were made with new in inited and are released here. Their icons are cleared first,
// while the slot and its mediator still exist. An entry is null where the layout had no sprite for
// it.
GangSelectBossChapteMainUIMediator::~GangSelectBossChapteMainUIMediator() {
    m_figure.free();
    for (Slot*& slot : m_slots) {
        if (slot == nullptr) continue;
        slot->m_mediator->ClearItemIconIgnoreIndex();
        slot->release();
        slot = nullptr;
    }
}

void GangSelectBossChapteMainUIMediator::initContorler() { m_controller = new GangSelectBossChapteMainUIController(); }

// Collects the nodes that the later updates write to, so those need no more lookups by name. It
// draws only the purse and the storage mark; the boss data follows when the model's request is
// answered.
void GangSelectBossChapteMainUIMediator::inited() {
    IconManager::getInstance()->addPlist();
    loadLayout("ui/Guild/GuildBoss1.ccbi", "ChatMVC");
    // Makes names such as "Lock3" from a pattern and a number. snprintf cuts the result at 23
    // characters, so a longer pattern would look up a shortened name.
    auto numbered = [&](const char* pattern, int n) {
        char name[24];
        std::snprintf(name, sizeof name, pattern, n);
        return node(name);
    };
    m_hpBar = node("iconLoading");
    // The layout width stands for full health. It is kept once, and updataTheHpUi takes its
    // fraction from it.
    m_hpBarWidth = m_hpBar != nullptr ? m_hpBar->getContentSize().width : 0.0f;
    m_close = node("close");
    m_name = labelNamed(m_view, "name");
    m_attacks = labelNamed(m_view, "cishu");
    m_guildAttacks = labelNamed(m_view, "label3");
    m_hpText = labelNamed(m_view, "percent4");
    m_figureHolder = node("renwu");
    m_storageRed = node("red2");
    for (int n = 1; n <= kFrames; ++n) {
        // The layout numbers its nodes from 1 and the array counts from 0, hence n - 1 here and in
        // the buff loop.
        leftSelectUI& f = m_frames[static_cast<size_t>(n - 1)];
        char name[24];
        std::snprintf(name, sizeof name, "Label%d_1", n);
        f.chapterName = labelNamed(m_view, name);
        std::snprintf(name, sizeof name, "Label%d_2", n);
        f.bossName = labelNamed(m_view, name);
        std::snprintf(name, sizeof name, "Label%d_3", n);
        f.lockText = labelNamed(m_view, name);
        f.lock = numbered("Lock%d", n);
        f.cleared = numbered("Tongguan%d", n);
        f.bossIcon = dynamic_cast<cocos2d::Sprite*>(numbered("BossIcon%d", n));
        f.mask = numbered("Black%d", n);
        f.light = numbered("light%d", n);
    }
    for (int n = 1; n <= 3; ++n) {
        m_buffIcons[static_cast<size_t>(n - 1)] = numbered("buffSp%d", n);
        m_buffValues[static_cast<size_t>(n - 1)] = dynamic_cast<cocos2d::Label*>(numbered("percent%d", n));
        if (const tagGangBossBufConfigSet* row = tables().m_GangBossBufConfigSet.getDataById(n))
            setFrameIfAny(m_buffIcons[static_cast<size_t>(n - 1)], fieldText(row->icon, sizeof row->icon));
    }
    // The level is read when the screen is set up, and updataUI uses it to find the guild's attack
    // limit. Without a current guild the member keeps its initial value.
    if (const GangInfo* gang = GangManager::getInstance()->getCurrentGang()) m_guildLevel = gang->GangLevel;
    for (int i = 0; i < 5; ++i) {
        auto* base = dynamic_cast<cocos2d::Sprite*>(numbered("Icon%d", i + 1));
        // A missing sprite leaves a null entry and the loop goes on, so code that walks the slots
        // has to test each one.
        if (base == nullptr) {
            GameDebugger::sendLog(kTag, 0, "GuildBoss1: no sprite \"Icon%d\"", i + 1);
            continue;
        }
        Slot* slot = new Slot(base);
        const bool personal = i < kPersonalRewards;
        slot->m_mediator->SetSlotType(personal ? kPersonalSlotType : kGuildSlotType);
        // The index restarts for the guild's rewards: with the two personal rewards that updataUI
        // fills in, i = 3 becomes guild index 1. The tip methods take an index counted this way
        // within its own reward list.
        slot->m_mediator->m_index = personal ? i : i - kPersonalRewards;
        m_slots[static_cast<size_t>(i)] = slot;
    }
    // Places count from 1, so 0 means none: place() gives null until setPlaceId has run.
    m_place = 0;
    m_tipParent.hold(cocos2d::Node::create());
    m_view->addChild(m_tipParent.get(), 20);
    m_price = labelNamed(m_view, "Dia");
    m_time = labelNamed(m_view, "label1");
    resetMyselInfo();
    checkItemRed();
}

bool GangSelectBossChapteMainUIMediator::isVisiable() { return shownWithAncestors(m_view); }

void GangSelectBossChapteMainUIMediator::setVisible(bool visible) { setScreenShown(m_view, visible); }

// The place is also stored in the shared data, from which requestGangBuff takes it. Setting it
// draws nothing; the screen changes with the next updataUI.
void GangSelectBossChapteMainUIMediator::setPlaceId(int place) {
    m_place = place;
    bosses()->m_curPlace = place;
}

// Place 1 is entry 0 of the list, and a place outside the list gives null. The pointer leads into
// the shared vector, so it must not be kept across a change of that list.
const GangBossDataItem* GangSelectBossChapteMainUIMediator::place() const {
    const std::vector<GangBossDataItem>& domains = bosses()->getDomains();
    if (m_place < 1 || static_cast<size_t>(m_place) > domains.size()) return nullptr;
    return &domains[static_cast<size_t>(m_place - 1)];
}

bool GangSelectBossChapteMainUIMediator::isInTheRect(cocos2d::Node* node, cocos2d::Vec2 point) const {
    return node != nullptr && node->getParent() != nullptr && worldBox(node).containsPoint(point);
}

bool GangSelectBossChapteMainUIMediator::isInTheBtn(cocos2d::Vec2 point) const { return isInTheRect(m_close, point); }

void GangSelectBossChapteMainUIMediator::resetMyselInfo() {
    setPurseLabels(labelNamed(m_view, "goldNum"), labelNamed(m_view, "diamondNum"));
}

void GangSelectBossChapteMainUIMediator::checkItemRed() { setShown(m_storageRed, GangManager::getInstance()->isNeddShowStoreRed()); }

// Gives -1 when the table is empty or lacks the row; updataBufUI then keeps the old price text and
// onGuwuClick stops. Without boss data the count of encouragements is taken as 0, so the first
// price is shown. The empty table is sorted out before guildNextPriceRow gets the row count.
int GangSelectBossChapteMainUIMediator::nextEncouragementPrice() const {
    const uint32_t rows = static_cast<uint32_t>(tables().m_GangBossBuyBuffSet.getCount());
    const GangBossDataItem* d = place();
    if (rows == 0) return -1;
    const tagGangBossBuyBuffSet* row =
        tables().m_GangBossBuyBuffSet.getDataById(static_cast<int>(guildNextPriceRow(d != nullptr ? d->encourageCount : 0, rows)));
    return row != nullptr ? row->price : -1;
}

void GangSelectBossChapteMainUIMediator::updataUI() {
    // The time and the buffs look up their own data, so they are refreshed even when the return
    // below skips the rest.
    setTheTitleTimeInfo();
    updataBufUI();
    const GangBossDataItem* found = place();
    const tagGangBossPlaceSet* row = placeRow(m_place);
    if (found == nullptr || row == nullptr) {
        GameDebugger::sendLog(kTag, 0, "updataUI: no boss data for place %d", m_place);
        return;
    }
    // This is a copy, so the values stay valid whatever the manager calls below do to its list.
    const GangBossDataItem d = *found;
    // The count from the table bounds every index into chapters below, so it is held to 0 to 30
    // first.
    const int count = std::clamp(row->chapterCount, 0, 30);
    m_openedChapter = static_cast<int>(d.openedBoss);
    // With no chapter opened, the position stays on the last one, which makes the window below
    // show the place's last chapters.
    int position = count - 1;
    if (m_openedChapter != 0) {
        bosses()->setCurUiBossChapterId(m_openedChapter);
        const int at = bosses()->getIndexByChapterIdAndPlaceId(m_openedChapter, m_place);
        if (at >= 0) position = at;
        else GameDebugger::sendLog(kTag, 0, "updataUI: chapter %d is not one of place %d's", m_openedChapter, m_place);
    }
    const tagGangLevelSet* level = tables().m_GangLevelSet.getDataById(static_cast<int>(m_guildLevel));
    const int limit = level != nullptr ? level->bossTimes : 0;
    // Shows the attacks left against the limit: a limit of 10 with 3 used reads "7/10".
    setLabelText(m_guildAttacks, concatChar("%d%s%d", limit - static_cast<int>(d.guildAttackCount), "/", limit));
    setLabelText(m_attacks, concatChar("%d", d.attackCount));
    // clamp lets a NaN through, because its comparisons are all false, and turning that into an
    // int for the bar width would be undefined. So a value that is not finite becomes 0 first.
    const float hp = std::isfinite(d.bossHp) ? std::clamp(d.bossHp, 0.0f, 1.0f) : 0.0f;
    updataTheHpUi(hp);
    setLabelText(m_hpText, guildBossHpText(hp));

    // The window: the opened chapter at the bottom and three after it, or the last four.
    m_window.clear();
    // The highest chapter comes first. With 10 chapters and position 2, the window holds indexes
    // 5, 4, 3, 2; from position 6 on it stays at 9, 8, 7, 6. With 3 chapters it holds 2, 1, 0, and
    // with none it stays empty.
    if (position < count - 4) {
        for (int i = 3; i >= 0; --i) m_window.push_back(row->chapters[position + i]);
    } else {
        for (int i = count - 1; i >= std::max(0, count - 4); --i) m_window.push_back(row->chapters[i]);
    }
    // The frame of the opened chapter separates the cleared chapters from those to come. With
    // indexes 9, 8, 7, 6 in the window and 7 opened, it is 2.
    int openedFrame = 0;
    for (size_t i = 0; i < m_window.size(); ++i)
        if (m_openedChapter != 0 && m_window[i] == m_openedChapter) openedFrame = static_cast<int>(i);
    IconManager* icons = IconManager::getInstance();
    for (int i = 0; i < kFrames; ++i) {
        leftSelectUI& f = m_frames[static_cast<size_t>(i)];
        // A place with fewer chapters than frames leaves some frames unused, and all their nodes
        // are hidden so that nothing stays from another place.
        const bool used = static_cast<size_t>(i) < m_window.size();
        for (cocos2d::Node* n : {static_cast<cocos2d::Node*>(f.chapterName), static_cast<cocos2d::Node*>(f.bossName),
                                 static_cast<cocos2d::Node*>(f.lockText), f.lock, static_cast<cocos2d::Node*>(f.bossIcon),
                                 f.cleared, f.mask, f.light})
            if (!used) setShown(n, false);
        if (!used) continue;
        const int c = m_window[static_cast<size_t>(i)];
        const tagGangChaterInfoSet* chapter = tables().m_GangChaterInfoSet.getDataById(c);
        if (chapter == nullptr) GameDebugger::sendLog(kTag, 0, "GangChaterInfoSet: no row %d", c);
        for (cocos2d::Node* n : {static_cast<cocos2d::Node*>(f.chapterName), static_cast<cocos2d::Node*>(f.bossName),
                                 static_cast<cocos2d::Node*>(f.lockText), static_cast<cocos2d::Node*>(f.bossIcon)})
            setShown(n, true);
        if (chapter != nullptr) {
            setLabelText(f.chapterName, fieldText(chapter->name, sizeof chapter->name));
            setLabelText(f.bossName, fieldText(chapter->caption2, sizeof chapter->caption2));
            setLabelText(f.lockText, fieldText(chapter->caption3, sizeof chapter->caption3));
        }
        // A used frame first gets the closed look: lock and mask on, light off. The block below
        // changes that for the opened chapter alone, so these lines must come before it.
        setShown(f.lock, true);
        setShown(f.mask, true);
        setShown(f.light, false);
        if (c == m_openedChapter) {
            setShown(f.mask, false);
            if (chapter != nullptr) setLabelText(m_name, fieldText(chapter->caption2, sizeof chapter->caption2));
            setShown(f.light, true);
            // The opened chapter can still be locked itself, and then its lock and the text with
            // it stay visible although the mask is gone. requestBossFight refuses an attack on the
            // same value.
            setShown(f.lock, d.openedBossLock == 1);
            setShown(f.lockText, d.openedBossLock == 1);
        }
        // Frames after the opened one hold earlier chapters, since the window runs downwards, so
        // they carry the cleared mark. With no chapter opened, all used frames carry it.
        setShown(f.cleared, m_openedChapter == 0 || i > openedFrame);
        if (f.bossIcon != nullptr) {
            // An icon that cannot be found leaves the frame's previous picture.
            if (cocos2d::SpriteFrame* icon = icons->getSpriteFrameById(static_cast<uint64_t>(bossOf(c)))) f.bossIcon->setSpriteFrame(icon);
        }
    }

    // With no chapter opened, the rewards are those of the window's first entry, which is the
    // place's last chapter. An empty window gives 0, and the slots stay as they were.
    const int rewarded = m_openedChapter != 0 ? m_openedChapter : (m_window.empty() ? 0 : m_window.front());
    if (rewarded == 0) return;
    const tagGangChaterInfoSet* chapter = tables().m_GangChaterInfoSet.getDataById(rewarded);
    if (chapter == nullptr) return;
    m_personalRewards = {chapter->rewardA1, chapter->rewardA2};
    m_guildRewards = {chapter->rewardB1, chapter->rewardB2, chapter->rewardB3};
    for (int i = 0; i < 5; ++i) {
        Slot* slot = m_slots[static_cast<size_t>(i)];
        if (slot == nullptr) continue;
        // The index is saved and put back around the clearing, so the slot keeps its number within
        // its reward group whatever that call does to it.
        const int index = slot->m_mediator->m_index;
        slot->m_mediator->ClearItemIconIgnoreIndex();
        slot->m_mediator->m_index = index;
        slot->m_mediator->addIconOutLineOrInLine(i < kPersonalRewards ? m_personalRewards[static_cast<size_t>(i)]
                                                                      : m_guildRewards[static_cast<size_t>(i - kPersonalRewards)]);
    }
}

void GangSelectBossChapteMainUIMediator::updataTheHpUi(float ratio) {
    // The cast drops the fraction, so the bar has a whole number of points: a width of 183 at half
    // health gives 91. Very low health can therefore draw an empty bar while the text is still
    // above zero.
    setBarWidth(m_hpBar, static_cast<float>(static_cast<int>(m_hpBarWidth * ratio)));
}

// Shows the hours and minutes left until the end of the place's last open day, with the name of
// the place that follows.
void GangSelectBossChapteMainUIMediator::setTheTitleTimeInfo() {
    const tagGangBossPlaceSet* row = placeRow(m_place);
    if (row == nullptr) return;
    const time_t now = static_cast<time_t>(ServerTimeManager::getInstance()->getNowTimeSec());
    tm local{};
    localtime_r(&now, &local);
    const int days = row->openDayTo - local.tm_wday;
    int hours = 0, minutes = 0;
    // The three cases carry the borrowing by hand, so 60 minutes is not shown. One day before the
    // last, 21:15:30 gives 24 + 23 - 21 = 26 hours and 59 - 15 = 44 minutes; 21:15:00 gives 26 and
    // 45; 21:00:00 gives 27 and 0. Seconds left over are dropped.
    if (local.tm_sec > 0) {
        minutes = 59 - local.tm_min;
        hours = 24 * days + 23 - local.tm_hour;
    } else if (local.tm_min > 0) {
        minutes = 60 - local.tm_min;
        hours = 24 * days + 23 - local.tm_hour;
    } else {
        hours = 24 * days + 24 - local.tm_hour;
    }
    // The places follow in a circle: 1 leads to 2, 2 to 3, and 3 or any other number back to 1.
    const int next = m_place == 1 || m_place == 2 ? m_place + 1 : 1;
    const tagGangBossPlaceSet* nextRow = placeRow(next);
    const std::string nextName = nextRow != nullptr ? fieldText(nextRow->name, sizeof nextRow->name) : std::string();
    setLabelText(m_time, formatTableText(tableText(kTextTimeLeft).c_str(), {std::to_string(hours), std::to_string(minutes), nextName}));
}

// Reads the place's record afresh, so onGangBuff can call it alone after an encouragement without
// redrawing the chapters. No more than three values are shown, one for each label, even if the
// record holds more.
void GangSelectBossChapteMainUIMediator::updataBufUI() {
    if (const GangBossDataItem* d = place()) {
        const size_t shown = std::min<size_t>(3, d->encourageAttrValues.size());
        for (size_t i = 0; i < shown; ++i) setLabelText(m_buffValues[i], concatChar("%d%s", static_cast<int>(d->encourageAttrValues[i]), "%"));
    }
    const int price = nextEncouragementPrice();
    if (price >= 0) setLabelText(m_price, concatChar("x%d", price));
}

void GangSelectBossChapteMainUIMediator::updataTheBossMode(int monsterId) {
    // The old figure is given up before its holder is emptied and before the monster is looked up.
    // An unknown monster therefore leaves the holder empty and does not keep the previous boss on
    // show.
    m_figure.free();
    if (m_figureHolder == nullptr) return;
    m_figureHolder->removeAllChildrenWithCleanup(true);
    const tagMonsterSet* monster = tables().m_MonsterSet.getDataById(monsterId);
    if (monster == nullptr) {
        GameDebugger::sendLog(kTag, 0, "MonsterSet: no row %d", monsterId);
        return;
    }
    m_figure.show(m_figureHolder, monster->avatarId, 0);
}

void GangSelectBossChapteMainUIMediator::showChapterFigure(int chapterId) { updataTheBossMode(bossOf(chapterId)); }

void GangSelectBossChapteMainUIMediator::onSelectLeftUi(int frame) {
    // The frame number is an index into the window that updataUI built, not a chapter id. Before
    // the first drawing the window is empty and a tap does nothing.
    if (frame >= 0 && static_cast<size_t>(frame) < m_window.size()) showChapterFigure(m_window[static_cast<size_t>(frame)]);
}

void GangSelectBossChapteMainUIMediator::creatPersonAwardTip(int index, cocos2d::Vec2 point) {
    if (index >= 0 && static_cast<size_t>(index) < m_personalRewards.size())
        showTips(m_personalRewards[static_cast<size_t>(index)], point, m_tipParent.get());
}

void GangSelectBossChapteMainUIMediator::creatGangAwardTip(int index, cocos2d::Vec2 point) {
    if (index >= 0 && static_cast<size_t>(index) < m_guildRewards.size())
        showTips(m_guildRewards[static_cast<size_t>(index)], point, m_tipParent.get());
}

// ---------------------------------------------------------------- the controller

void GangSelectBossChapteMainUIController::initModle() { m_modle = new GangSelectBossChapteMainUIModel(); }

GangSelectBossChapteMainUIModel* GangSelectBossChapteMainUIController::model() const {
    return static_cast<GangSelectBossChapteMainUIModel*>(m_modle);
}

void GangSelectBossChapteMainUIController::inited() {
    using C = GangSelectBossChapteMainUIController;
    m_events.bindModal(screen()->getView(), this, &C::onTouchDown, &C::onTouchEnd,
                       {{"onCloseClick", &C::onCloseClick}, {"onDaojuClick", &C::onDaojuClick},
                        {"onTiaozhanClick", &C::onTiaozhanClick}, {"onGuwuClick", &C::onGuwuClick},
                        {"onQuesClick", &C::onQuesClick}});
}

// Rewards and chapter frames are tested separately, so a hit on a reward does not stop the frames
// from being tried. The slot search ends at the first slot that reports a hit.
void GangSelectBossChapteMainUIController::onTouchDown(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    const cocos2d::Vec2 at = touch->getLocation();
    for (int i = 0; i < 5; ++i)
        if (Slot* slot = screen()->rewardSlot(i); slot != nullptr && slot->m_mediator->isinTheSlot(at, false, false)) break;
    for (int i = 0; i < GangSelectBossChapteMainUIMediator::kFrames; ++i) {
        cocos2d::Node* mask = screen()->frame(i).mask;
        // updataUI hides the mask on the opened chapter's frame, which makes that frame the one
        // that answers; a hidden mask still supplies the area to hit. Unused frames have hidden
        // masks too, but onSelectLeftUi drops their numbers because they lie beyond the window.
        if (mask != nullptr && !mask->isVisible() && screen()->isInTheRect(mask, at)) screen()->onSelectLeftUi(i);
    }
}

void GangSelectBossChapteMainUIController::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    const cocos2d::Vec2 at = touch->getLocation();
    for (int i = 0; i < 5; ++i)
        if (Slot* slot = screen()->rewardSlot(i); slot != nullptr && slot->m_mediator->isinTheSlot(at, true, false)) break;
    // Closing comes last because it releases the screen, and this controller may go with it.
    if (screen()->isInTheBtn(at)) onCloseClick();
}

void GangSelectBossChapteMainUIController::onCloseClick(TEvent*) {
    TowerMediatorManager::getInstance()->releaseMediator(GangSelectBossChapteMainUIMediator::kScreen);
}

void GangSelectBossChapteMainUIController::openOnTarget(unsigned screenId) {
    GameMusicTool::playEventByEnum(kSoundButton);
    // The new screen goes on the same parent node as this one. The target is read while this
    // screen still exists, and nothing here closes it.
    if (CMediator* s = TowerMediatorManager::getInstance()->getMediator(screenId, true)) s->registerTarget(screen()->getTarget());
}

void GangSelectBossChapteMainUIController::onDaojuClick(TEvent*) { openOnTarget(kStorageScreen); }

void GangSelectBossChapteMainUIController::onQuesClick(TEvent*) { openOnTarget(kChallengersScreen); }

void GangSelectBossChapteMainUIController::onTiaozhanClick(TEvent*) {
    model()->requestBossFight();
    GameMusicTool::playEventByEnum(kSoundButton);
}

void GangSelectBossChapteMainUIController::onGuwuClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
    const int price = screen()->nextEncouragementPrice();
    // This must come before the cast below: -1 as an unsigned number is 4294967295, and the player
    // would be told that diamonds are short when in truth there is no price.
    if (price < 0) return;
    // Holding exactly the price is enough.
    if (static_cast<uint32_t>(price) <= GameServerData::getInstance()->getPlayerMyself()->getDiamond()) {
        // Nothing is deducted here. The purse labels follow when message 900 reports a change,
        // through onMySelfAttr.
        model()->requestGangBuff();
        return;
    }
    DiamondRechargeMediator::showShortage(tableText(kTextShortOfDiamonds).c_str(), static_cast<cocos2d::Node*>(screen()->getTarget()));
}

// ---------------------------------------------------------------- the model

GangSelectBossChapteMainUIModel::~GangSelectBossChapteMainUIModel() {
    // The handles point at this model, so they are unregistered before their owners free them. The
    // purse handle is null if inited did not get as far as creating it.
    for (auto& [id, handle] : m_answers) ServerTool::getInstance()->removeMsg(id, *handle);
    if (m_purse != nullptr) TMessage::getInstance()->removeMsg(kMsgPurse, *m_purse);
}

void GangSelectBossChapteMainUIModel::inited() {
    using M = GangSelectBossChapteMainUIModel;
    requestGangBossData();
    // A further call asks for the data again but stops here, so no handler is registered twice.
    if (!m_answers.empty()) return;
    const std::pair<int, void (M::*)(TEvent*)> answers[] = {{kAnswerInfo, &M::onGangBossData},
                                                            {kAnswerEncourage, &M::onGangBuff},
                                                            {kAnswerFight, &M::onBossFight},
                                                            {kRaidStart, &M::onRaidStartNotify},
                                                            {kRaidCreated, &M::onRaidCreated},
                                                            {kAnswerStorage, &M::onItemFenPeiCallBack}};
    for (const auto& [id, handler] : answers) {
        // Each handle is allocated on its own, so its address stays the same while the vector
        // grows. The listener is given a reference to it, which a vector of plain handles would
        // break when it reallocates.
        m_answers.emplace_back(id, std::make_unique<TEventHandle<M>>(this, handler));
        ServerTool::getInstance()->listenMsg(id, *m_answers.back().second);
    }
    m_purse = std::make_unique<TEventHandle<M>>(this, &M::onMySelfAttr);
    TMessage::getInstance()->listenMsg(kMsgPurse, *m_purse);
}

void GangSelectBossChapteMainUIModel::requestGangBossData() {
    CommonRequest request;
    ServerTool::getInstance()->send(kRequestInfo, request);
}

void GangSelectBossChapteMainUIModel::requestGangBuff() {
    GuildBossCommonRequest request;
    // The place comes from the shared data here, so setPlaceId must have run before an
    // encouragement is requested.
    request.set_domainid(static_cast<uint32_t>(bosses()->m_curPlace));
    m_encourageOut.send(kRequestEncourage, request);
}

void GangSelectBossChapteMainUIModel::requestBossFight() {
    GangSelectBossChapteMainUIMediator* s = screen();
    if (s == nullptr) return;
    // The tests run from the general to the particular: no chapter opened, then the chapter still
    // locked, then a raid creation still pending. The first two tell the player why, while the
    // last returns silently.
    if (s->getCurChapterId() == 0) {
        notice(kTextNoChapter);
        return;
    }
    const GangBossDataItem* d = s->place();
    if (d != nullptr && d->openedBossLock == 1) {
        notice(kTextLocked);
        return;
    }
    // An attack granted leads to a raid's creation: none before the last one's is answered.
    if (m_createOut.locked()) return;
    GuildBossCommonRequest request;
    request.set_domainid(static_cast<uint32_t>(s->getPlaceIndex()));
    m_fightOut.send(kRequestFight, request);
}

void GangSelectBossChapteMainUIModel::onGangBossData(TEvent* event) {
    const auto* answer = answerOf<GuildBossInfoAnswer>(event);
    GangSelectBossChapteMainUIMediator* s = screen();
    if (answer == nullptr || s == nullptr) return;
    // Just the result is read from the answer here; the values drawn come from the shared data. On
    // a refusal the screen keeps what it showed before.
    if (answer->result() != 0) {
        GameDebugger::sendLog(kTag, 0, "onGangBossData: result %u", answer->result());
        return;
    }
    // updataUI sets the opened chapter from the new data, so the chapter for the figure is asked
    // for after it.
    s->updataUI();
    int chapter = s->getCurChapterId();
    // With no chapter opened, the place's last one supplies the figure, which agrees with the
    // rewards updataUI picks in that case.
    if (chapter == 0) {
        if (const tagGangBossPlaceSet* row = placeRow(s->getPlaceIndex())) chapter = gangBossLastChapter(*row);
    }
    if (chapter != 0) s->updataTheBossMode(bossOf(chapter));
}

void GangSelectBossChapteMainUIModel::onGangBuff(TEvent* event) {
    const auto* answer = answerOf<GuildEncourageAnswer>(event);
    GangSelectBossChapteMainUIMediator* s = screen();
    if (answer == nullptr) return;
    // The release comes before the screen and the result are looked at, so a refused request or a
    // screen already gone does not leave the next encouragement blocked.
    m_encourageOut.release();
    if (s == nullptr) return;
    if (answer->result() == 0) {
        notice(kTextEncouraged);
        s->updataBufUI();
    } else if (answer->result() == kResult68) {
        notice(kTextEncourageRefused);
    } else {
        GameDebugger::sendLog(kTag, 0, "onGangBuff: result %u", answer->result());
    }
}

void GangSelectBossChapteMainUIModel::onBossFight(TEvent* event) {
    const auto* answer = answerOf<GuildBossAttackAnswer>(event);
    GangSelectBossChapteMainUIMediator* s = screen();
    if (answer == nullptr) return;
    // Released for a refusal too, so the player can try again after the notice. A granted attack
    // is then guarded by m_createOut, which requestBossFight tests.
    m_fightOut.release();
    if (s == nullptr) return;
    switch (answer->result()) {
        case 0: {
            // The boss's present health is stored before the raid is requested, so it is in the
            // shared data by the time the battle starts.
            bosses()->setCurPlaceOfBossHp(answer->bosscurhp());
            RaidCreateRequest request = makeRaidCreateRequest(static_cast<uint32_t>(s->getCurChapterId()));
            request.set_playerid(0);
            m_createOut.send(kRequestRaid, request);
            return;
        }
        case kResult62: notice(kTextFightRefused62); return;
        case kResult66: notice(kTextFightRefused66); return;
        default: GameDebugger::sendLog(kTag, 0, "onBossFight: result %u", answer->result());
    }
}

void GangSelectBossChapteMainUIModel::onRaidStartNotify(TEvent* event) {
    const auto* start = answerOf<RaidStartNotify>(event);
    GangSelectBossChapteMainUIMediator* s = screen();
    if (start == nullptr || s == nullptr || s->getCurChapterId() == 0) return;
    // The notice names a raid, and one for a raid other than this screen's chapter is ignored, so
    // it cannot pull the player into the battle from here.
    if (static_cast<int>(start->raid_id()) != s->getCurChapterId()) return;
    // The scene id is set before the switch, since nothing of this screen may be used once
    // exitTower has run.
    GameServerData::getInstance()->getPlayerMyself()->setSceneId(static_cast<uint32_t>(s->getCurChapterId()));
    // The switch releases every town screen, this one with it.
    TowerManager::getInstance()->exitTower(SCENE_BATTLE, false);
}

void GangSelectBossChapteMainUIModel::onItemFenPeiCallBack(TEvent*) {
    // The message's content is not read: it serves as a signal to ask GangManager again whether
    // the storage mark should show.
    if (GangSelectBossChapteMainUIMediator* s = screen()) s->checkItemRed();
}

void GangSelectBossChapteMainUIModel::onMySelfAttr(TEvent*) {
    if (GangSelectBossChapteMainUIMediator* s = screen()) s->resetMyselInfo();
}

}  // namespace fightNS
