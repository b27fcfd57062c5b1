/*
 * Runs the stage map: picks ordinary or elite mode and a chapter, fills chapter pages, and turns
 * taps into chest, detail or close actions. The mode buttons lead to selectLevel, which binds up
 * to three pooled layers to neighbouring chapters; paging then moves a far layer to the new side
 * through recyclePage. Tags tie it together: a layer's is its chapter, a picture's its stage id, a
 * chest's its gift code. unLock leaves the failed condition in m_failIndex and m_failType, so code
 * that reads them must run right after it.
 */
#include "modules/tower/ui/raidUI/RaidController.h"

#include <cstdio>
#include <string>

#include "RaidSectionStarGiftQueryAnswer.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/MoveActions.h"
#include "engine/Repeat.h"
#include "engine/RotateActions.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/GlobalScheduler.h"
#include "game/PlayerMyself.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/PageScrollView.h"
#include "modules/common/SceneScreens.h"
#include "modules/common/SpriteImageEffects.h"
#include "modules/common/CloseBox.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/raidUI/RaidGiftMediator.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "modules/tower/ui/raidUI/RaidMediator.h"
#include "modules/tower/ui/raidUI/RaidModle.h"
#include "ParallelColumns.h"
#include "RaidRules.h"

namespace fightNS {
namespace {

constexpr int kShowMap = 304, kShowDetail = 310, kAttrChanged = 900, kStopGuide = 369, kPageSettled = 927;
// Screen numbers come in pairs, one for town and one for battle, and getSceneMediator is given
// both.
constexpr unsigned kTownDetail = 13, kBattleDetail = 14, kTownGift = 138, kBattleGift = 16;
constexpr unsigned kTownReward = 75, kBattleReward = 45;
constexpr int kPageSound = 6, kCloseSound = 7, kStageSound = 25;
// The two tags may be equal because they sit under different parents: the arrow under "node<n>",
// the grey lock under "pic<n>".
constexpr int kGuideArrowTag = 100, kLockTag = 100;
constexpr int kHelpTopic = 10;
constexpr int kMonthCardRow = 29, kLifeCardRow = 30;
constexpr const char* kSheets[] = {"ui/allplist/CommonWord.plist",      "ui/allplist/SpecialEffects.plist",
                                   "ui/allplist/CheckpointWord.plist",  "ui/allplist/TheMapOfTheworld.plist",
                                   "ui/allplist/Hero.plist",            "ui/allplist/CopySweepWord.plist"};

bool inTown() { return GameServerData::getInstance()->inTown; }
GameConfigData* tables() { return GameConfigData::getInstance(); }
const tagMapSet* stageRow(int id) { return tables()->m_MapSet.getDataById(id); }
std::string named(const char* format, int n) {
    char name[32];
    std::snprintf(name, sizeof(name), format, n);
    return name;
}
std::string named(const char* format, int a, int b) {
    char name[32];
    std::snprintf(name, sizeof(name), format, a, b);
    return name;
}
cocos2d::Node* nodeOf(GUILayer* layer, const std::string& name) {
    return layer != nullptr ? layer->getRegisterNodeByName(name) : nullptr;
}
void setFrame(cocos2d::Node* node, const std::string& frame) {
    auto* sprite = dynamic_cast<cocos2d::Sprite*>(node);
    cocos2d::SpriteFrame* f = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    if (sprite != nullptr && f != nullptr) sprite->setSpriteFrame(f);
}
// The last digit of a gift code is the chest's state. In 21032 the chapter is 21032 / 10000 = 2,
// the chest is 21032 % 1000 / 10 = 3 and the state is 2.
int giftState(int code) { return code % 10; }
int formulaBonus(int row) {
    const tagFormulaConstantSet* f = tables()->m_FormulaConstant.getDataById(row);
    return f != nullptr ? static_cast<int>(f->floatValue(4)) : 0;  // the float at byte 16
}

}  // namespace

// The title texts are not numbered in one run: chapter 8 takes text 100, but chapter 9 takes 525.
// A chapter outside 1 to 10 gets the title of chapter 1.
std::string getChapter(int chapter) {
    static const int kTitles[] = {93, 94, 95, 96, 97, 98, 99, 100, 525, 526};
    return tableText(chapter >= 1 && chapter <= 10 ? kTitles[chapter - 1] : 93);
}

RaidMediator* RaidController::screen() const { return static_cast<RaidMediator*>(m_mediator); }
RaidModle* RaidController::model() const { return static_cast<RaidModle*>(m_modle); }
void RaidController::initModle() { m_modle = new RaidModle(); }

// The handles registered with the message bus and the reward view are members, so they must be
// taken off before they die. m_listening skips the bus when inited did not get as far as
// registering.
RaidController::~RaidController() {
    if (m_rewardView != nullptr && m_rewardView->getDispatcher() != nullptr)
        m_rewardView->getDispatcher()->removeEventListener(kGUIAnimationCompleted, m_rewardMoved);
    if (!m_listening) return;
    TMessage* bus = TMessage::getInstance();
    bus->removeMsg(kShowMap, m_show);
    bus->removeMsg(kAttrChanged, m_attr);
    bus->removeMsg(kStopGuide, m_stopGuide);
    bus->removeMsg(kPageSettled, m_swiped);
}

void RaidController::inited() {
    GUILayer* view = screen()->getView();
    m_events.bindTouches(view, this, &RaidController::onTouchDown, &RaidController::onTouchEnd,
                         {{"onPagePreviousClick", &RaidController::onPagePreviousClick},
                          {"onPageNextClick", &RaidController::onPageNextClick},
                          {"onPtClick", &RaidController::onNormalLevelClick},
                          {"onJingyingClick", &RaidController::onEliteLevelClick},
                          {"onMyRaidClick", &RaidController::onMyRaidClick},
                          {"onQuesClick", &RaidController::onHelpClick}});
    m_events.on(view, kGUITouchMoved, this, &RaidController::onTouchMove);
    TMessage* bus = TMessage::getInstance();
    bus->listenMsg(kShowMap, m_show);
    bus->listenMsg(kAttrChanged, m_attr);
    bus->listenMsg(kStopGuide, m_stopGuide);
    bus->listenMsg(kPageSettled, m_swiped);
    m_listening = true;
    cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
    for (const char* sheet : kSheets) cache->addSpriteFramesWithFile(sheet);
    // This comes after the sheets are loaded, since the frames are looked up by name in the cache.
    // A frame that is not found is left out, so the list can be shorter than seven or empty.
    m_openFrames.clear();
    for (int n = 1; n <= 7; ++n)
        if (cocos2d::SpriteFrame* f = cache->getSpriteFrameByName(named("shilc_%02d.png", n))) m_openFrames.push_back(f);
}

// ---------------------------------------------------------------- showing and tabs

void RaidController::refreshStamina(int current) {
    // The maximum is the level row's stamina plus the bonuses of the cards held: 100 with bonuses
    // of 20 and 10 and a current value of 45 reads "45 / 130". The maximum is not a cap here, so a
    // larger current value is shown as it is.
    const tagExpSet* level = tables()->m_ExpSet.getDataById(static_cast<int>(me()->getLevel()));
    int maximum = level != nullptr ? level->maxStamina : 0;
    if (me()->m_timedCardActive) maximum += formulaBonus(kMonthCardRow);
    if (me()->m_lifetimeCardOwned) maximum += formulaBonus(kLifeCardRow);
    setLabelText(dynamic_cast<cocos2d::Label*>(screen()->node("phy")),
                 std::to_string(current) + " / " + std::to_string(maximum));
}

void RaidController::onShow(TEvent*) {
    refreshStamina(GlobalScheduler::getInstance()->getStrength());
    switchRaidMap();
}

void RaidController::onRefreshAttr(TEvent*) { refreshStamina(static_cast<int>(me()->getPower())); }

// The page is stored before the mode handler is called, because selectLevel, which that handler
// runs, reads it to choose the page to open. An elite stage of chapter 4 therefore opens the elite
// map on page 4.
void RaidController::rememberAndSelect(const tagMapSet* stage) {
    if (stage->type == kElite) {
        m_elitePage = stage->chapter;
        onEliteLevelClick(nullptr);
    } else {
        m_ordinaryPage = stage->chapter;
        onNormalLevelClick(nullptr);
    }
}

// Chooses what the map opens on. In battle that is the elite map; in town the raid channel
// decides: 0 goes by the stored raid id, 1 by the main quest and 2 by the current task. Where a
// quest or stage row is missing, some paths return with the map left as it was.
void RaidController::switchRaidMap() {
    if (!inTown()) {
        onEliteLevelClick(nullptr);
        return;
    }
    PlayerMyself* player = me();
    switch (player->getRaidChannel()) {
        case 0: {
            if (player->getRaidId() == 0) {
                onNormalLevelClick(nullptr);
                return;
            }
            const tagMapSet* stage = stageRow(player->getRaidId());
            if (stage != nullptr && (stage->type == kOrdinary || stage->type == kElite)) rememberAndSelect(stage);
            return;
        }
        case 1: {
            const tagQuestSet* quest = tables()->m_QuestSet.getDataById(player->m_mainQuestId);
            // Quest types 2 to 5 are the ones whose targetId is taken as a stage id; getTaskRaid
            // uses the same range.
            if (quest == nullptr || quest->questType < 2 || quest->questType > 5) {
                onNormalLevelClick(nullptr);
                return;
            }
            if (const tagMapSet* stage = stageRow(quest->targetId)) rememberAndSelect(stage);
            return;
        }
        case 2: {
            const tagQuestSet* quest = tables()->m_QuestSet.getDataById(player->getCurrentTask());
            if (quest == nullptr) return;
            if (const tagMapSet* stage = stageRow(quest->targetId)) rememberAndSelect(stage);
            return;
        }
        default: return;
    }
}

// Undoes what onMyRaidClick did to the page view and its own button. The arrows and mode lights
// are left to resetButton, so both mode handlers call the two together.
void RaidController::leaveMyStages() {
    setShown(screen()->node("pageView"), true);
    setShown(screen()->node("grey_my"), true);
    setShown(screen()->node("light_my"), false);
    if (auto* item = dynamic_cast<cocos2d::MenuItem*>(screen()->node("myRaidBtn"))) item->unselected();
}

void RaidController::resetButton() {
    setShown(screen()->node("light1"), false);
    setShown(screen()->node("light2"), false);
    setShown(screen()->node("nextPageBtn"), true);
    setShown(screen()->node("previousPageBtn"), true);
}

void RaidController::onNormalLevelClick(TEvent*) {
    leaveMyStages();
    resetButton();
    setShown(screen()->node("light1"), true);
    m_mode = kOrdinary;
    selectLevel(m_mode);
}

void RaidController::onEliteLevelClick(TEvent*) {
    // The open guide is closed before the page is rebuilt for elite mode.
    screen()->guides().closeOneAndSendMsg();
    leaveMyStages();
    resetButton();
    setShown(screen()->node("light2"), true);
    m_mode = kElite;
    selectLevel(m_mode);
}

void RaidController::onMyRaidClick(TEvent*) {
    setShown(screen()->node("pageView"), false);
    resetButton();
    setShown(screen()->node("grey_my"), false);
    setShown(screen()->node("light_my"), true);
    if (auto* item = dynamic_cast<cocos2d::MenuItem*>(screen()->node("myRaidBtn"))) item->selected();
    // The arrows are hidden after resetButton, which shows them; in the other order they would
    // stay visible over a list without pages.
    setShown(screen()->node("nextPageBtn"), false);
    setShown(screen()->node("previousPageBtn"), false);
    model()->onMyRaidCall();
}

void RaidController::onHelpClick(TEvent*) {
    auto* help = dynamic_cast<CommonHelpMediator*>(
        getSceneMediator(CommonHelpMediator::kTownScreen, CommonHelpMediator::kBattleScreen, true));
    if (help == nullptr) return;
    help->setHelpDataId(kHelpTopic);
    help->registerTarget(m_mediator->getTarget());
    help->setVisible(true);
}

void RaidController::onStopCurNewbie(TEvent*) { screen()->guides().forget(); }

// Returns how many chapter pages are open for a kind, at least 1 even with no records. Twelve
// stages reaching chapter 2 give 2 pages; eighteen give 18 % 9 == 0 and so a third. The count of
// cleared stages is kept in m_clearedCount as a side effect.
int RaidController::getTotalChapterByType(int kind) {
    int count = 0, highest = 0;
    for (const auto& record : me()->m_raidRecords) {
        // These two ids are left out because one extra record would upset the nine-per-chapter
        // arithmetic below. updatePageData skips 1010 as well.
        if (record.first == 999 || record.first == 1010) continue;
        const tagMapSet* stage = stageRow(record.first);
        if (stage == nullptr || stage->type != kind) continue;
        ++count;
        if (stage->chapter > highest) highest = stage->chapter;
    }
    int pages = highest < 1 ? 1 : highest;
    // Every stage of the last chapter cleared opens the next chapter's page, up to ten.
    if (pages <= 9 && count != 0 && count % 9 == 0) ++pages;
    m_clearedCount = count;
    return pages;
}

int RaidController::getTotalStarPerChapter(int chapter, int kind) {
    int stages = 0;
    forEachRecord(tables()->m_MapSet, [&](const tagMapSet& row) {
        if (row.chapter == chapter && row.type == kind) ++stages;
        return true;
    });
    // Three stars a stage: nine stages make a total of 27.
    return 3 * stages;
}

// A layer is found by its tag, so the tag must match the chapter it shows. Null means the page is
// not loaded, and the callers use it as that test.
GUILayer* RaidController::pageLayer(int page) const {
    for (const HeldRef<GUILayer>& layer : m_pool)
        if (layer && layer->getTag() == page) return layer;
    return nullptr;
}

void RaidController::resetAllGUIlayer() {
    for (HeldRef<GUILayer>& layer : m_pool) {
        if (!layer) continue;
        // Pooled layers are kept for reuse and parked one page width left of the first page;
        // updatePageData brings back those that are needed.
        layer->setPosition(-kViewWidth, 0);
        for (int slot = 1; slot <= 9; ++slot) {
            if (cocos2d::Node* root = nodeOf(layer, named("node%d", slot))) root->removeChildByTag(kGuideArrowTag);
            setShown(nodeOf(layer, named("light%d", slot)), false);
            for (int star = 1; star <= 3; ++star) setShown(nodeOf(layer, named("yellow%d_%d", slot, star)), false);
        }
    }
}

// Rebuilds the map for a mode. The page count comes first since it sets the range, and the icons
// and chests are emptied before the pages are made because filling appends to those lists.
// Resetting m_poolCount makes createPageLayer hand out the existing layers again from the first.
void RaidController::selectLevel(int mode) {
    m_pageCount = getTotalChapterByType(mode);
    m_poolCount = 0;
    screen()->icons().clear();
    resetAllGUIlayer();
    m_chests.clear();
    PageScrollView* view = screen()->getPageView();
    if (view == nullptr) return;
    view->setPageSize(m_pageCount);
    const int remembered = mode == kElite ? m_elitePage : m_ordinaryPage;
    // A remembered page of 0 means none was chosen yet, and the last open page is used.
    m_currentPage = remembered != 0 ? remembered : m_pageCount;
    int first = 1;
    // Three neighbouring pages are loaded around the current one. With 8 pages, page 1 loads 1 to
    // 3, page 5 loads 4 to 6 and page 8 loads 6 to 8. With three pages or fewer the whole range is
    // loaded.
    if (m_pageCount > 3) {
        if (m_currentPage == 1) first = 1;
        else if (m_currentPage < m_pageCount) first = m_currentPage - 1;
        else first = m_pageCount - 2;
    }
    const int last = m_pageCount <= 3 ? m_pageCount : first + 2;
    for (int page = first; page <= last; ++page) createPageLayer(page);
    view->setPageNum(m_currentPage, false);
    initSectionGiftData(m_currentPage, mode);
}

// ---------------------------------------------------------------- pages

void RaidController::createPageLayer(int page) {
    cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
    // These pictures are separate image files, not part of a sheet. They are put in the frame
    // cache under their plain names so that setFrame can find them; names already cached are
    // skipped.
    for (int n = 1; n <= 11; ++n) {
        const std::string frame = named("fb%d.png", n);
        if (cache->getSpriteFrameByName(frame) != nullptr) continue;
        if (cocos2d::Sprite* picture = cocos2d::Sprite::create(named("ui/CheckpointInterface/fb%d.png", n)))
            cache->addSpriteFrame(picture->getSpriteFrame(), frame);
    }
    // The pool has room for three layers, and further pages get one through recyclePage.
    if (m_poolCount >= 3) return;
    HeldRef<GUILayer>& slot = m_pool[m_poolCount++];
    if (slot) {
        slot->setTag(page);
    } else {
        cocos2d::Node* container = screen()->getPageContainer();
        if (container == nullptr) return;
        slot.adopt(new GUILayer());
        slot->loadCCBI("ui/CopyInterface/Page01.ccbi", "Page01", container, cocos2d::Size(kViewWidth, kViewHeight));
        slot->setTag(page);
        slot->setPosition((page - 1) * kViewWidth, 0);
    }
    // The old grey copies must go before the page is filled: updatePageData adds a new one to a
    // locked stage without removing an earlier one.
    resetAllLock(slot);
    updatePageData(page);
}

void RaidController::resetAllLock(GUILayer* layer) {
    // The loop ends at the first missing "pic<n>", so the layout has to number its pictures
    // without gaps.
    for (int n = 1;; ++n) {
        cocos2d::Node* picture = nodeOf(layer, named("pic%d", n));
        if (picture == nullptr) break;
        picture->removeAllChildren();
        if (cocos2d::Node* root = nodeOf(layer, named("node%d", n))) root->removeChildByTag(kGuideArrowTag);
    }
}

void RaidController::updatePageData(int page) {
    GUILayer* layer = pageLayer(page);
    if (layer == nullptr) return;
    layer->setPosition((page - 1) * kViewWidth, 0);
    const tagMapSet* city = nullptr;
    forEachRecord(tables()->m_MapSet, [&](const tagMapSet& row) {
        if (row.type == 0 && row.chapter == page) city = &row;
        // Returning false ends the scan at the first type 0 row of the chapter, which supplies the
        // city name for the title.
        return city == nullptr;
    });
    if (city == nullptr) return;
    setLabelText(dynamic_cast<cocos2d::Label*>(nodeOf(layer, "raidTitle")), getChapter(page) + "   " + city->name);
    const int guideStage = getTaskRaid(me()->getCurrentTask());
    // Stage ids encode their place: chapter 2 has 2001 to 2009 as ordinary stages and 2201 to 2209
    // as elite ones. That is why id / 1000 gives the page and id % 10 the slot from 1 to 9.
    const int base = page * 1000 + (m_mode == kElite ? 201 : 1);
    const auto& records = me()->m_raidRecords;
    for (int id = base; id <= base + 8; ++id) {
        const tagMapSet* stage = stageRow(id);
        if (stage == nullptr || id == 1010 || stage->type != m_mode || stage->chapter != page) continue;
        // unLock writes these fields on failure and leaves them alone otherwise, so without the
        // reset the m_failIndex test below could read the previous stage's result.
        m_failIndex = 0;
        m_failType = 0;
        const int slot = id % 10;
        auto* picture = dynamic_cast<cocos2d::Sprite*>(nodeOf(layer, named("pic%d", slot)));
        setFrame(picture, stage->icon);
        auto record = records.find(id);
        const int stars = record != records.end() ? record->second : 0;
        for (int star = 1; star <= 3; ++star) setShown(nodeOf(layer, named("yellow%d_%d", slot, star)), star <= stars);
        setLabelText(dynamic_cast<cocos2d::Label*>(nodeOf(layer, named("label%d_2", slot))), stage->name);
        if (id == guideStage && inTown()) playRaidGuide(nodeOf(layer, named("node%d", slot)));
        if (picture == nullptr) continue;
        // An ordinary stage becomes a touch target even while locked, so a tap on it can explain
        // what is missing. An elite stage joins the list further down, once it is drawn in colour.
        if (m_mode == kOrdinary) {
            picture->setTag(id);
            screen()->icons().push_back(picture);
        }
        // The order of the tests matters: unLock must run before m_failIndex is read. Index 1
        // means the first condition was met and the second failed; such a stage is drawn in
        // colour, and a tap on it brings the warning. A failed first condition draws it grey.
        if (stage->unlockCount == 0 || unLock(stage->unlock) || m_failIndex == 1) {
            picture->removeAllChildren();
            if (m_mode == kElite) {
                picture->setTag(id);
                screen()->icons().push_back(picture);
            }
        } else if (cocos2d::Sprite* grey = MakeSpiteGray(picture)) {
            const cocos2d::Size& size = picture->getContentSize();
            grey->setPosition(size.width / 2, size.height / 2);
            // The grey sprite covers the picture as its child, so removing the picture's children
            // is enough to show the stage in colour again.
            picture->addChild(grey, 0, kLockTag);
        }
    }
    layer->setVisible(true);
}

// Takes a page's pictures and chests out of the touch lists by the chapter in their tags: stage
// 3204 / 1000 and chest code 31021 / 10000 both give 3. The layer's sprites are reused, so entries
// left behind would come up twice after the next fill.
void RaidController::removePageData(int page) {
    auto& icons = screen()->icons();
    for (auto it = icons.begin(); it != icons.end();) it = (*it)->getTag() / 1000 == page ? icons.erase(it) : it + 1;
    for (auto it = m_chests.begin(); it != m_chests.end();) it = (*it)->getTag() / 10000 == page ? m_chests.erase(it) : it + 1;
    GUILayer* layer = pageLayer(page);
    if (layer == nullptr) return;
    for (int slot = 1; slot <= 9; ++slot) {
        if (cocos2d::Node* root = nodeOf(layer, named("node%d", slot))) root->removeChildByTag(kGuideArrowTag);
        setShown(nodeOf(layer, named("light%d", slot)), false);
        for (int star = 1; star <= 3; ++star) setShown(nodeOf(layer, named("yellow%d_%d", slot, star)), false);
    }
}

// Turns the layer of one chapter into another's. The data is removed while the tag still says
// `from`, because removePageData finds the layer by it. If `from` is not loaded nothing happens,
// so asking twice for the same move does no harm.
void RaidController::recyclePage(int from, int to) {
    GUILayer* layer = pageLayer(from);
    if (layer == nullptr) return;
    removePageData(from);
    layer->setTag(to);
    resetAllLock(layer);
    updatePageData(to);
}

void RaidController::onPageNextClick(TEvent*) {
    GameMusicTool::playEventByEnum(kPageSound);
    PageScrollView* view = screen()->getPageView();
    if (view == nullptr) return;
    int target = view->getPageNum() + 1;
    if (target < 1) target = 1;
    if (target > m_pageCount) target = m_pageCount;
    view->setPageNum(target, true);
    initSectionGiftData(target, m_mode);
    // Keeps a page loaded on each side of the target. Moving to page 5 of 10 turns the layer of
    // page 3 into page 6, leaving 4, 5 and 6. On the last page there is no further chapter to
    // prepare.
    if (target >= 3 && target < m_pageCount) recyclePage(target - 2, target + 1);
}

void RaidController::onPagePreviousClick(TEvent*) {
    GameMusicTool::playEventByEnum(kPageSound);
    PageScrollView* view = screen()->getPageView();
    if (view == nullptr) return;
    int target = view->getPageNum() < 3 ? 1 : view->getPageNum() - 1;
    if (target > m_pageCount) target = m_pageCount;
    view->setPageNum(target, true);
    initSectionGiftData(target, m_mode);
    // The mirror of the step forward: going back to page 4 of 10 turns the layer of page 6 into
    // page 3, leaving 3, 4 and 5.
    if (target >= 2 && target + 2 <= m_pageCount) recyclePage(target + 2, target - 1);
}

void RaidController::refreshData(TEvent* event) {
    const int page = event != nullptr && event->data != nullptr ? *static_cast<const int*>(event->data) : 0;
    // The event gives the page but not the direction, so both sides are tried and recyclePage
    // ignores the one that is not loaded. Settling on page 5 with 3, 4 and 5 loaded finds no page
    // 7, then turns 3 into 6.
    if (page >= 2 && page + 2 <= m_pageCount) recyclePage(page + 2, page - 1);
    if (page >= 3 && page < m_pageCount) recyclePage(page - 2, page + 1);
    initSectionGiftData(page, m_mode);
}

// ---------------------------------------------------------------- chests

void RaidController::initSectionGiftData(int chapter, int kind) {
    // The answer holds parallel lists, and one index picks a chapter's id, map type, stars and
    // claimed rewards. Without an entry for this chapter and kind the bar and chests stay as they
    // were.
    const RaidSectionStarGiftQueryAnswer& gifts = me()->m_starGiftQuery;
    int entry = -1;
    for (int i = 0; i < gifts.sectionid_size(); ++i) {
        if (static_cast<int>(gifts.sectionid(i)) == chapter && static_cast<int>(cellAt(gifts.maptype(), i)) == kind) {
            entry = i;
            break;
        }
    }
    if (entry < 0) return;
    const int total = getTotalStarPerChapter(chapter, kind);
    if (total == 0) return;
    const uint32_t stars = cellAt(gifts.star(), entry), claimed = cellAt(gifts.rewardnum(), entry);
    cocos2d::Node* bar = screen()->node("loading1");
    cocos2d::Node* light = screen()->node("light");
    const float width = chapterStarBarWidth(stars, static_cast<uint32_t>(total));
    if (width > 0) {
        if (bar != nullptr) bar->setContentSize(cocos2d::Size(width, 14));
        // The light sits at the end of the filled part: a bar at x 50 with a width of 120 puts it
        // at 170.
        if (bar != nullptr && light != nullptr) light->setPositionX(bar->getPositionX() + width);
        setShown(bar, true);
        setShown(light, chapterStarBarLit(stars));
    } else {
        setShown(bar, false);
        setShown(light, false);
    }
    m_chests.clear();
    cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
    for (int k = 0; k < 3; ++k) {
        cocos2d::Node* chest = screen()->node(named("chest%d", k + 1).c_str());
        if (chest == nullptr) continue;
        // The z-order also stores the chest's index, which playGiftAnimation reads back with % 100
        // to choose the picture.
        chest->setLocalZOrder(100 + k);
        chest->removeAllChildren();
        const ChestState state = chestState(k, stars, static_cast<uint32_t>(total), claimed);
        // The first chest's picture has no number: the three closed ones are "CloseBox.png",
        // "CloseBox1.png" and "CloseBox2.png".
        const std::string suffix = k == 0 ? ".png" : std::to_string(k) + ".png";
        setFrame(chest, (state == kChestOpened ? "OpenBox" : "CloseBox") + suffix);
        if (state == kChestOpenable) {
            const cocos2d::Size& size = chest->getContentSize();
            auto glow = [&](float sx, float sy, float seconds) {
                cocos2d::SpriteFrame* frame = cache->getSpriteFrameByName("EffectPic.png");
                cocos2d::Sprite* s = frame != nullptr ? cocos2d::Sprite::createWithSpriteFrame(frame) : nullptr;
                if (s == nullptr) return;
                s->setAnchorPoint(chest->getAnchorPoint());
                s->setPosition(size.width / 2, size.height / 2);
                s->setScaleX(sx);
                s->setScaleY(sy);
                s->runAction(cocos2d::RepeatForever::create(cocos2d::RotateBy::create(seconds, 360)));
                chest->addChild(s, -1);
            };
            // Two glows of different size and speed turn behind the chest, one in 4 seconds and
            // one in 6; the negative x scale mirrors the second. The removal of children above
            // keeps them from piling up on each refresh.
            glow(0.35f, 0.35f, 4);
            glow(-0.25f, 0.3f, 6);
        }
        chest->setTag(static_cast<int>(chestTag(static_cast<uint32_t>(chapter), static_cast<uint32_t>(kind), k, state)));
        m_chests.push_back(chest);
    }
}

RequestLock& RaidController::giftOut() { return model()->giftOut(); }

// Opens the gift screen for a chest code. While m_chestEnabled is false taps are ignored. The code
// is kept because playGiftAnimation and showRewardGift work from it later.
void RaidController::selectGift(int code) {
    if (!m_chestEnabled) return;
    m_selectedGift = code;
    auto* gift = dynamic_cast<RaidGiftMediator*>(getSceneMediator(kTownGift, kBattleGift, true));
    if (gift == nullptr) return;
    gift->registerTarget(m_mediator->getTarget());
    gift->setItemData(code);
}

void RaidController::playGiftAnimation() {
    const int chest = (m_selectedGift % 1000) / 10;
    cocos2d::Node* node = screen()->node(named("chest%d", chest).c_str());
    if (node != nullptr) {
        // Swaps the state digit and keeps the rest of the tag. The chest still matches its chapter
        // and number, but checkTouchDown no longer enlarges it.
        node->setTag(node->getTag() - giftState(node->getTag()) + kChestOpened);
        const int n = node->getLocalZOrder() % 100;
        setFrame(node, n == 0 ? std::string("OpenBox.png") : named("OpenBox%d.png", n));
        node->removeAllChildren();
        if (!m_openFrames.empty()) {
            auto* opening = cocos2d::Sprite::createWithSpriteFrame(m_openFrames.front());
            const cocos2d::Size& size = node->getContentSize();
            opening->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
            opening->setPosition(size.width / 2, size.height / 2);
            // With the seven frames found, the opening runs for 7 * 0.09 = 0.63 seconds.
            opening->runAction(cocos2d::Animate::create(cocos2d::Animation::createWithSpriteFrames(m_openFrames, 0.09f)));
            node->addChild(opening);
        }
    }
    showRewardGift();
}

// Shows the reward of the selected chest in the shared popup. Chests are enabled again at once
// when there is no reward row or no dispatcher to wait on; with a popup on screen that is left to
// the end of its "move" animation.
void RaidController::showRewardGift() {
    const tagRaidStarRewardSet* row = raidStarRewardFor(tables()->m_RaidStarRewardSet, m_selectedGift);
    if (row == nullptr) {
        m_chestEnabled = true;  // no reward to wait for
        return;
    }
    std::vector<int> ids, counts;
    if (row->itemId >= 1) {
        ids.push_back(row->itemId);
        counts.push_back(row->itemCount);
    }
    auto* popup = dynamic_cast<CommonRewardTipMediator*>(getSceneMediator(kTownReward, kBattleReward, false));
    if (popup == nullptr) {
        popup = dynamic_cast<CommonRewardTipMediator*>(getSceneMediator(kTownReward, kBattleReward, true));
        if (popup == nullptr) return;
        popup->registerTarget(m_mediator->getTarget());
    }
    popup->setVisible(true);
    GUILayer* layer = popup->getView();
    if (layer == nullptr || layer->getDispatcher() == nullptr) {
        m_chestEnabled = true;
    } else if (layer != m_rewardView) {
        if (m_rewardView != nullptr && m_rewardView->getDispatcher() != nullptr)
            m_rewardView->getDispatcher()->removeEventListener(kGUIAnimationCompleted, m_rewardMoved);
        // The view is held so that the listener can be taken off later, here or in the destructor.
        // The same view is not registered a second time when the popup is reused.
        m_rewardView.hold(layer);
        layer->getDispatcher()->addEventListener(kGUIAnimationCompleted, m_rewardMoved);
    }
    // Amounts are raised to at least 0 before the cast, since a negative int turned unsigned would
    // become a huge number.
    popup->loadId(ids, counts, static_cast<unsigned>(row->amount1 > 0 ? row->amount1 : 0),
                  static_cast<unsigned>(row->amount2 > 0 ? row->amount2 : 0));
}

void RaidController::onGiftRewardAnimationFinish(TEvent* event) {
    const char* name = event != nullptr ? static_cast<const char*>(event->data) : nullptr;
    // The name is compared as a string because == on the raw pointer would compare addresses.
    // Other animations of the popup leave the chests as they are.
    if (name != nullptr && std::string(name) == "move") m_chestEnabled = true;
}

// ---------------------------------------------------------------- touches

void RaidController::resetAllRaidIcon() {
    for (HeldRef<GUILayer>& layer : m_pool) {
        if (!layer) continue;
        for (int n = 1;; ++n) {
            cocos2d::Node* light = nodeOf(layer, named("light%d", n));
            if (light == nullptr) break;
            light->setVisible(false);
        }
    }
    // 0.85 is a chest's resting size; checkTouchDown raises a pressed one to 1.0.
    for (cocos2d::Node* chest : m_chests) chest->setScale(0.85f);
}

bool RaidController::inPageView(const cocos2d::Vec2& at) const {
    PageScrollView* view = screen()->getPageView();
    if (view == nullptr) return false;
    const cocos2d::Vec2 origin = worldPositionOf(view);
    return at.x >= origin.x && at.x <= origin.x + kViewWidth && at.y >= origin.y && at.y <= origin.y + kViewHeight;
}

// Returns the icon's place counted from 1, so that 0 can mean no hit. Icons whose chapter has no
// layer at the moment are passed over.
int RaidController::hitIcon(const cocos2d::Vec2& at) const {
    const auto& icons = screen()->icons();
    for (size_t i = 0; i < icons.size(); ++i) {
        cocos2d::Sprite* icon = icons[i];
        if (pageLayer(icon->getTag() / 1000) == nullptr) continue;
        if (nearCentre(icon, at, 80, 65)) return static_cast<int>(i) + 1;
    }
    return 0;
}

void RaidController::lightIcon(int stage, bool on) const {
    setShown(nodeOf(pageLayer(stage / 1000), named("light%d", stage % 10)), on);
}

// Records what was pressed in m_pressTarget, which checkTouchUp compares on release. A chest is
// stored by its tag, at least 10000 as it starts with the chapter, and a stage by its list place,
// which three pages of nine keep within 27, so the two cannot be confused. The close button is
// tried first, then chests, then stages.
bool RaidController::checkTouchDown(cocos2d::Touch* touch) {
    const cocos2d::Vec2 at = touch->getLocation();
    if (CloseBox().press(screen()->node("close"), touch)) {
        m_pressTarget = kCloseTarget;
        return true;
    }
    cocos2d::Node* pages = screen()->node("pageView");
    if (pages != nullptr && pages->isVisible()) {
        for (cocos2d::Node* chest : m_chests) {
            if (!nearCentre(chest, at, 48, 48)) continue;
            m_pressTarget = chest->getTag();
            if (giftState(chest->getTag()) != kChestOpened) chest->setScale(1.0f);
            return true;
        }
    }
    if (inPageView(at)) {
        if (const int hit = hitIcon(at)) {
            m_touchedStage = screen()->icons()[hit - 1]->getTag();
            lightIcon(m_touchedStage, true);
            m_pressTarget = hit;
            return true;
        }
    }
    return false;
}

// Returns true for a stage tap alone. The close button and the chests are dealt with here and
// return false, which makes onTouchEnd stop without looking for a stage.
bool RaidController::checkTouchUp(cocos2d::Touch* touch) {
    const cocos2d::Vec2 at = touch->getLocation();
    if (CloseBox().release(screen()->node("close"), touch) && m_pressTarget == kCloseTarget) {
        onReturnClick();
        return false;
    }
    cocos2d::Node* pages = screen()->node("pageView");
    if (pages != nullptr && pages->isVisible()) {
        for (cocos2d::Node* chest : m_chests) {
            if (chest->getTag() != m_pressTarget || !nearCentre(chest, at, 48, 48)) continue;
            selectGift(m_pressTarget);
            return false;
        }
    }
    if (inPageView(at)) {
        const int hit = hitIcon(at);
        if (hit != 0 && hit == m_pressTarget) {
            GameMusicTool::playEventByEnum(kStageSound);
            m_touchedStage = screen()->icons()[hit - 1]->getTag();
            lightIcon(m_touchedStage, true);
            return true;
        }
    }
    return false;
}

void RaidController::onTouchDown(TEvent* event) {
    m_pressed = false;
    m_touchedStage = 0;
    resetAllRaidIcon();
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    m_touchStart = touch->getLocation();
    m_pressed = checkTouchDown(touch);
}

void RaidController::onTouchMove(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    // More than 100 away from the start counts as a drag and puts the lights out. Coming back
    // within 100 allows a tap again.
    if (touch->getLocation().distance(m_touchStart) > 100) {
        m_pressed = false;
        resetAllRaidIcon();
    } else {
        m_pressed = true;
    }
}

void RaidController::onTouchEnd(TEvent* event) {
    resetAllRaidIcon();
    cocos2d::Touch* touch = touchOfEvent(event);
    if (!m_pressed || touch == nullptr || !checkTouchUp(touch)) return;
    m_pressed = false;
    if (m_touchedStage == 0) return;
    const tagMapSet* stage = stageRow(m_touchedStage);
    if (stage == nullptr) return;
    GameMusicTool::playEventByEnum(kStageSound);
    // The conditions are checked again at the tap, as level or records may have changed since the
    // page was drawn. The call also sets the fields showWarningDialog reads, so nothing that calls
    // unLock may come between the two.
    if (unLock(stage->unlock))
        goToRaidDetail(m_touchedStage);
    else
        showWarningDialog(m_touchedStage);
}

// ---------------------------------------------------------------- stages

bool RaidController::unLock(const tagUnLockCond* conditions) {
    PlayerMyself* player = me();
    for (int i = 0; i < 2; ++i) {
        const tagUnLockCond& c = conditions[i];
        bool met = true;
        switch (c.type) {
            case 1: met = static_cast<int>(player->getLevel()) >= c.value; break;
            case 2: met = static_cast<int>(player->getMyselfVipLevel()) >= c.value; break;
            case 3: met = player->m_raidRecords.count(c.value) != 0; break;
            case 4: met = NewBieManager::getInstance()->isMainQuestFinished(c.value); break;
            default: break;
        }
        if (!met) {
            m_failIndex = i;
            m_failType = c.type;
            return false;
        }
    }
    return true;
}

void RaidController::goToRaidDetail(int stage) {
    screen()->guides().clearAndSendMsg();
    CMediator* detail = getSceneMediator(kTownDetail, kBattleDetail, true);
    if (detail == nullptr) return;
    detail->registerTarget(m_mediator->getTarget());
    int id = stage;
    // The message carries the address of a local, so a listener has to copy the id before sendMsg
    // returns. The detail screen is fetched and given its target first.
    TMessage::getInstance()->sendMsg(kShowDetail, &id);
}

void RaidController::showWarningDialog(int stage) {
    const tagMapSet* row = stageRow(stage);
    if (row == nullptr) return;
    // The numbers come from the condition that failed.
    const tagUnLockCond& failed = row->unlock[m_failIndex == 1 ? 1 : 0];
    std::string text;
    switch (m_failType) {
        case 4: {
            const tagQuestSet* quest = tables()->m_QuestSet.getDataById(failed.value);
            text = tableText(193) + (quest != nullptr ? fieldText(quest->name) : "");
            break;
        }
        case 3: text = tableText(row->type == kOrdinary ? 468 : 192); break;
        case 1:
            text = tableText(118) + std::to_string(failed.value) + tableText(36) + tableText(91) + "," + tableText(804);
            break;
        // Condition type 2 has no text of its own and ends here with the unknown types.
        default: text = tableText(192); break;
    }
    CommonTipsManage::getInstance()->playAnimTipsTextByString(text);
}

// Finds the stage the guide arrow should mark for a task by walking back from its target to one
// that can be played. If 3005 is locked behind 3004, and 3004 is open but not cleared, the walk
// goes from 3005 to 3004 and returns 3004. A finished task starts the walk from 0 in place of its
// target.
int RaidController::getTaskRaid(int task) {
    const tagQuestSet* quest = tables()->m_QuestSet.getDataById(task);
    if (quest == nullptr) return 0;
    bool finished = false;
    for (const quest_entry& q : me()->m_quests)
        if (q.id == task && q.state == 2) finished = true;
    const int candidate = finished || quest->questType < 2 || quest->questType > 5 ? 0 : quest->targetId;
    // unLock overwrites these fields during the walk, so they are saved here and restored at the
    // end; the search leaves no trace for other readers.
    const int savedIndex = m_failIndex, savedType = m_failType;
    int current = candidate;
    int result = 0;
    // The limit ends the walk if the table's conditions form a circle; the result is then 0.
    for (int guard = 0; guard < 100; ++guard) {
        const tagMapSet* stage = stageRow(current);
        if (stage == nullptr) break;
        if (unLock(stage->unlock)) {
            result = current;
            break;
        }
        int previous = 0;
        for (int i = 0; i < stage->unlockCount && i < 2; ++i)
            if (stage->unlock[i].type == 3) {
                previous = stage->unlock[i].value;
                break;
            }
        if (previous == 0) break;
        // The earlier stage is already cleared, so something else keeps this one locked. Going
        // back further would not help, and the arrow stays on this stage.
        if (me()->m_raidRecords.count(previous) != 0) {
            result = current;
            break;
        }
        current = previous;
    }
    m_failIndex = savedIndex;
    m_failType = savedType;
    return result;
}

void RaidController::playRaidGuide(cocos2d::Node* node) {
    // A slot gets one arrow at most; a page filled again finds the existing one by its tag.
    if (node == nullptr || node->getChildByTag(kGuideArrowTag) != nullptr) return;
    cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("ArrowMap.png");
    if (frame == nullptr) return;
    cocos2d::Sprite* arrow = cocos2d::Sprite::createWithSpriteFrame(frame);
    arrow->setPosition(0, 100);
    arrow->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    // Up 25 and down 25 in 0.6 seconds each brings the arrow back to its start every 1.2 seconds,
    // so the endless loop does not drift.
    arrow->runAction(cocos2d::RepeatForever::create(cocos2d::Sequence::create(
        cocos2d::MoveBy::create(0.6f, cocos2d::Vec2(0, 25)), cocos2d::MoveBy::create(0.6f, cocos2d::Vec2(0, -25)), nullptr)));
    node->addChild(arrow, 200, kGuideArrowTag);
}

void RaidController::onReturnClick() {
    GameMusicTool::playEventByEnum(kCloseSound);
    if (!inTown()) {
        model()->onMainCityCall();
        return;
    }
    // With the id cleared, switchRaidMap on channel 0 opens the ordinary map next time and not the
    // last stage's page.
    me()->setRaidId(0);
    if (auto* city = dynamic_cast<MainCityUIMediator*>(TowerMediatorManager::getInstance()->getMediator(0, false)))
        city->resetMyselInfo();
    // The release comes last because this controller belongs to that screen; none of its members
    // should be used afterwards.
    TowerMediatorManager::getInstance()->releaseMediator(RaidMediator::kTownScreen);
}

}  // namespace fightNS
