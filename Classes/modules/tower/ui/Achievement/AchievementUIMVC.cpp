/*
 * Shows the achievements in a scrolling table, lets the player collect the finished ones and plays
 * a popup with the rewards. Showing the screen requests the list; the answer rebuilds m_list from
 * the configuration table and the AchievementData cache, and the table view draws its cells from
 * m_list. A tap on a collectable cell places the popup and sends the collect request, and a
 * successful answer rebuilds the list and reveals the popup. m_list and the table view must stay
 * in step, so each rebuild is followed by reloadData. The controller only watches touches, to
 * close the screen on a tap.
 */
#include "modules/tower/ui/Achievement/AchievementUIMVC.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

#include "AchievementListAnswer.pb.h"
#include "AchievementReceiveRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/AchievementData.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemPopupCell.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/Slot.h"
#include "modules/common/TouchHits.h"
#include "modules/newbie/NewBieManager.h"

namespace fightNS {
namespace {

constexpr const char* kLog = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/SignIn/AchieveInterface.ccbi";
// 217 and 219 are heard through ServerTool and 218 is sent to it, while 369 travels over TMessage,
// so it has to be registered and removed there.
constexpr int kListAnswer = 217, kCollectRequest = 218, kCollectAnswer = 219, kStopGuideMessage = 369;
constexpr int kCollectedText = 380;
constexpr int kDiamondItem = 87300, kGoldItem = 83300;
// States as the cache holds them: 3 drops the achievement from the list, 1 makes it collectable,
// and any other value lists it as still in progress.
constexpr int kCollected = 3, kFinished = 1;
constexpr float kCellWidth = 875, kCellHeight = 134, kTableWidth = 880, kTableHeight = 495;
constexpr int kCellTag = 1;
// How far a finger may stray on either axis and still count as a tap on the close button.
constexpr float kCloseMove = 10;
const char* const kFont = "DroidSansFallback.ttf";
const char* const kSheets[] = {"ui/allplist/CommonRes.plist", "ui/allplist/CityPic.plist", "ui/allplist/ItemAttr.plist",
                               "ui/allplist/ItemAttr1.plist", "ui/allplist/Operation.plist"};

GameConfigData& tables() { return *GameConfigData::getInstance(); }

// The kinds whose progress a cell shows, with their sub-kinds.
const std::map<int, std::set<int>>& refMap() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::map<int, std::set<int>> kinds = {
        {2, {11, 22, 31, 32, 33, 34, 35, 41, 42, 51}},
        {5, {1, 2}},
        {6, {6}},
        {7, {11, 31, 32, 33, 41, 51, 61, 71, 81, 82, 83, 91}},
        {9, {1, 2, 3, 4}}};
    return kinds;
}

// The rewards of an achievement in slot order: diamonds, gold, then the reward row's items,
// at most three in all. A currency is marked so the slots show its picture and money text.
struct Reward {
    int id, count;
    bool currency;
};
// The cells and the popup both take their rewards from here, so slot k means the same reward in
// each. The limit of three matches m_slots, m_counts and the positions getXbyPos knows; raising it
// means changing those too.
std::vector<Reward> rewardsOf(const tagAchievementSet& a) {
    std::vector<Reward> out;
    // An amount below 1 adds nothing and takes no slot, so with no diamonds the gold moves up to
    // slot 0.
    if (a.amount2 >= 1) out.push_back({kDiamondItem, a.amount2, true});
    if (a.amount1 >= 1) out.push_back({kGoldItem, a.amount1, true});
    if (const tagCommonRewardSet* bundle = tables().m_CommonRewardSet.getDataById(a.rewardId)) {
        const int n = usedCount(bundle->count, 40);
        // With both currencies present only one item still fits; with neither, up to three do.
        // Entries with item id 0 are passed over without using up a slot.
        for (int e = 0; e < n && out.size() < 3; ++e)
            if (bundle->entries[e].itemId != 0) out.push_back({bundle->entries[e].itemId, bundle->entries[e].amount, false});
    }
    return out;
}

cocos2d::Label* cellLabel(const std::string& text, float size, cocos2d::Vec2 anchor, cocos2d::Vec2 at) {
    cocos2d::Label* label = cocos2d::Label::createWithTTF(text, kFont, size);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    return label;
}

// Builds a stretched background: lr is the inset of the left and right borders, tb that of the top
// and bottom. The result may be null, so callers test it before use.
cocos2d::ui::Scale9Sprite* plate(const char* frame, cocos2d::Size size, float lr, float tb) {
    cocos2d::ui::Scale9Sprite* s = cocos2d::ui::Scale9Sprite::createWithSpriteFrameName(frame);
    if (s == nullptr) return nullptr;
    s->setInsetLeft(lr);
    s->setInsetRight(lr);
    s->setInsetTop(tb);
    s->setInsetBottom(tb);
    s->setContentSize(size);
    return s;
}

}  // namespace

// Amounts up to 100000 are written in full; larger ones are cut down to whole units of ten
// thousand with a "w". So 100000 gives "x100000", 100001 gives "x10w" and 259999 gives "x25w".
std::string g_getMoneyChar(unsigned amount) {
    char text[32];
    if (amount <= 100000) std::snprintf(text, sizeof(text), "x%u", amount);
    else std::snprintf(text, sizeof(text), "x%u%s", amount / 10000, "w");
    return text;
}

// ---- the mediator ----

// The view goes before the tutorial's level-up checks, which ask the screens still shown.
AchievementUIMediator::~AchievementUIMediator() {
    GameDebugger::sendLog(kLog, 0, "%s %d", "~AchievementUIMediator", 0);
    if (m_view) {
        m_view->removeFromParent();
        m_view->purge();
    }
    m_view = nullptr;
    // Handles are removed only if inited got as far as registering them.
    if (m_listening) {
        ServerTool::getInstance()->removeMsg(kListAnswer, m_listBack);
        ServerTool::getInstance()->removeMsg(kCollectAnswer, m_collectBack);
        TMessage::getInstance()->removeMsg(kStopGuideMessage, m_stopGuide);
    }
    NewBieManager::getInstance()->OnLevelUp();
    m_list.clear();
    m_collectable.clear();
    for (Slot*& slot : m_slots) {
        if (slot != nullptr) slot->release();
        slot = nullptr;
    }
}

void AchievementUIMediator::initContorler() { m_controller = new AchievementUIController(); }

void AchievementUIMediator::inited() {
    // The cells create their sprites by frame name, which works only once these sheets are in the
    // frame cache.
    for (const char* sheet : kSheets) cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    if (m_view) m_view->purge();
    loadLayout(kLayout, "Achieve");
    cocos2d::Node* holder = node("m_tableView");
    m_close = node("close");
    m_popup = node("AnimNode2");
    m_popupText = dynamic_cast<cocos2d::Label*>(node("AnimDec"));
    m_popupTitle = dynamic_cast<cocos2d::Label*>(node("AnimTitle"));
    m_table = cocos2d::extension::TableView::create(this, cocos2d::Size(kTableWidth, kTableHeight));
    // This object is both data source and delegate, so the table calls back into the cell methods
    // below, and m_list is what it draws.
    m_table->setDelegate(this);
    m_table->setDirection(cocos2d::extension::ScrollView::Direction::VERTICAL);
    m_table->setVerticalFillOrder(cocos2d::extension::TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setBounceable(true);
    m_table->reloadData();
    if (holder != nullptr) holder->addChild(m_table);
    else GameDebugger::sendLog(kLog, 0, "%s: no \"m_tableView\"", kLayout);
    if (m_popup != nullptr) m_popup->setVisible(false);
    for (int k = 0; k < 3; ++k) {
        char name[48];
        std::snprintf(name, sizeof(name), "frame%d", k + 1);
        // A repeated inited gives up the slot of the earlier layout before taking one for the new
        // placeholder. A missing placeholder leaves null, which setAnim and the destructor allow
        // for.
        if (m_slots[k] != nullptr) m_slots[k]->release();
        auto* placeholder = dynamic_cast<cocos2d::Sprite*>(node(name));
        m_slots[k] = placeholder != nullptr ? new Slot(placeholder) : nullptr;
        std::snprintf(name, sizeof(name), "num%d", k + 1);
        m_counts[k] = dynamic_cast<cocos2d::Label*>(node(name));
        if (m_counts[k] != nullptr) m_counts[k]->enableOutline(cocos2d::Color4B::BLACK, 1);
    }
    // The cache hears its answers before this screen, so the lists read here are the new ones.
    AchievementData::getInstance();
    // Registers once, however often inited runs; the flag also tells the destructor that there is
    // something to remove.
    if (!m_listening) {
        ServerTool::getInstance()->listenMsg(kListAnswer, m_listBack);
        ServerTool::getInstance()->listenMsg(kCollectAnswer, m_collectBack);
        TMessage::getInstance()->listenMsg(kStopGuideMessage, m_stopGuide);
        m_listening = true;
    }
    m_list.clear();
    m_guides.forget();
}

// Showing requests a fresh list each time, so the cells change when the answer arrives rather than
// at once. Hiding keeps the view and its data; it only plays the close effect and lets the
// tutorial run its level-up checks.
void AchievementUIMediator::setvisible(bool shown) {
    if (!m_view) return;
    m_view->setTouchEnabled(shown);
    if (shown) {
        // The root child goes back to full size, whatever scale it was left with when the screen
        // was last hidden.
        if (!m_view->getChildren().empty()) m_view->getChildren().at(0)->setScale(1.0f);
        m_view->setVisible(true);
        AchievementData::getInstance()->SendAchievementListRequest();
    } else {
        m_view->runCloseEffect(0.06f, 1.05f, 0.06f, 0.9f);
        NewBieManager::getInstance()->OnLevelUp();
    }
}

// Rebuilds both lists from nothing. The configuration table decides what can appear, and the cache
// supplies state and progress, so the cache must be up to date before this runs.
void AchievementUIMediator::getTheIdList() {
    m_list.clear();
    m_collectable.clear();
    const ResMapTempete<tagAchievementSet>& table = tables().m_AchievementSet;
    for (int i = 0; i < table.getCount(); ++i) {
        const tagAchievementSet* a = &table.getData()[i];
        // An achievement with a predecessor stays hidden until the cache accepts that
        // predecessor's id; 0 means it has none.
        if (a->preAchievement != 0 && !AchievementData::getInstance()->isHaveThisId(a->preAchievement)) continue;
        addToIdList(a->id, a->sortOrder);
    }
    // Sorting comes before the finished ones are put in front, so their sort keys can't move them
    // back down among the others.
    sortlist();
    // Finished A, B and C, met in that order, are held as C, B, A; putting each at the front in
    // turn gives C, then B C, then A B C.
    for (const AchieveData& finished : m_collectable) m_list.insert(m_list.begin(), finished);
}

void AchievementUIMediator::addToIdList(int id, int sortKey) {
    // The cache keeps ids, states and progress in parallel vectors, so the index found in the
    // first is used for the other two, which must be at least as long.
    const AchievementData* cache = AchievementData::getInstance();
    const std::vector<int>& ids = cache->achieveIds();
    const auto at = std::find(ids.begin(), ids.end(), id);
    if (at == ids.end()) {
        // An id the cache doesn't know is still listed, with progress 0 and not collectable.
        m_list.push_back({id, 0, sortKey, false});
        return;
    }
    const size_t k = static_cast<size_t>(at - ids.begin());
    const int state = cache->achieveStates()[k], progress = cache->achieveProcess()[k];
    if (state == kCollected) return;
    // Each finished one goes to the front here and again when the list takes them, so they
    // end up first in table order.
    if (state == kFinished) m_collectable.insert(m_collectable.begin(), {id, progress, sortKey, true});
    else m_list.push_back({id, progress, sortKey, false});
}

void AchievementUIMediator::sortlist() {
    // A stable sort leaves entries that compare equal in the order of the configuration table.
    std::stable_sort(m_list.begin(), m_list.end());
}

// Tells whether a cell shows "progress/goal". Both the kind and its sub-kind must be in refMap:
// kind 2 with value 11 passes, kind 2 with value 12 doesn't. An unknown id counts as no.
bool AchievementUIMediator::check_show_ref(unsigned id) {
    const tagAchievementSet* a = tables().m_AchievementSet.getDataById(static_cast<int>(id));
    if (a == nullptr) return false;
    // Copied out first: the packed row's fields may sit at odd addresses.
    const auto refKind = a->refKind;
    const auto refValue = a->refValue;
    const auto kind = refMap().find(refKind);
    return kind != refMap().end() && kind->second.count(refValue) != 0;
}

// Centre of a reward slot inside a cell: 74, 164 and 254 for slots 0 to 2, and 0 for any other.
float AchievementUIMediator::getXbyPos(int slot) { return slot >= 0 && slot <= 2 ? 74.0f + 90.0f * slot : 0.0f; }

cocos2d::Size AchievementUIMediator::tableCellSizeForIndex(cocos2d::extension::TableView*, ssize_t) {
    return cocos2d::Size(kCellWidth, kCellHeight);
}

ssize_t AchievementUIMediator::numberOfCellsInTableView(cocos2d::extension::TableView*) {
    return static_cast<ssize_t>(m_list.size());
}

// Draws one row from m_list and its configuration row. An index out of range or an id without a
// row yields an empty cell, not null, so the table always gets something to place.
cocos2d::extension::TableViewCell* AchievementUIMediator::tableCellAtIndex(cocos2d::extension::TableView* table,
                                                                          ssize_t idx) {
    cocos2d::extension::TableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) cell = cocos2d::extension::TableViewCell::create();
    // A dequeued cell still carries the content of the row it last showed, so it is emptied and
    // built anew.
    cell->removeAllChildren();
    if (idx < 0 || static_cast<size_t>(idx) >= m_list.size()) return cell;
    const AchieveData& entry = m_list[static_cast<size_t>(idx)];
    const tagAchievementSet* a = tables().m_AchievementSet.getDataById(entry.id);
    if (a == nullptr) return cell;
    cocos2d::Node* content = cocos2d::Node::create();
    content->setContentSize(cocos2d::Size(kCellWidth, kCellHeight));
    content->setTag(kCellTag);
    cell->addChild(content);

    cocos2d::ui::Scale9Sprite* bg = entry.collectable ? plate("YellowFrame10.png", cocos2d::Size(865, 108), 16, 15)
                                                      : plate("WhiteFrame2.png", cocos2d::Size(865, 108), 17, 17);
    if (bg != nullptr) {
        bg->setAnchorPoint(cocos2d::Vec2(0, 0));
        bg->setPosition(18, 0);
        content->addChild(bg);
    }
    IconManager* icons = IconManager::getInstance();
    const std::vector<Reward> rewards = rewardsOf(*a);
    for (size_t k = 0; k < rewards.size(); ++k) {
        const float x = getXbyPos(static_cast<int>(k));
        cocos2d::Sprite* frame = cocos2d::Sprite::createWithSpriteFrameName("GreyFrame1.png");
        // An empty sprite stands in for a missing frame picture, because setItemFrame below is
        // handed this node.
        if (frame == nullptr) frame = cocos2d::Sprite::create();
        frame->setPosition(x, 54);
        content->addChild(frame);
        cocos2d::Sprite* icon = nullptr;
        if (rewards[k].currency) {
            icon = cocos2d::Sprite::createWithSpriteFrameName(rewards[k].id == kDiamondItem ? "87200.png" : "83300.png");
        } else {
            icon = cocos2d::Sprite::createWithSpriteFrame(icons->getSpriteFrameById(static_cast<uint64_t>(rewards[k].id)));
            if (icon != nullptr) icons->setItemFrame(static_cast<unsigned>(rewards[k].id), frame, icon, -1);
        }
        if (icon != nullptr) {
            icon->setPosition(x, 54);
            icon->setTag(rewards[k].id);
            content->addChild(icon);
        }
        const std::string text = rewards[k].currency ? g_getMoneyChar(static_cast<unsigned>(rewards[k].count))
                                                     : countText("x%d", rewards[k].count);
        // Anchored at its right edge, so longer numbers grow to the left and stay within their
        // slot's right border; for slot 0 that edge is at 109.
        cocos2d::Label* count = cellLabel(text, 20, cocos2d::Vec2(1, 0), cocos2d::Vec2(x + 35, 15));
        if (rewards[k].currency) count->enableOutline(cocos2d::Color4B::BLACK, 1);
        content->addChild(count, 1);
    }
    if (cocos2d::ui::Scale9Sprite* name = plate("TitleDisplay3.png", cocos2d::Size(300, 25), 30, 0)) {
        name->setPosition(436, 115);
        content->addChild(name);
    }
    cocos2d::Label* name = cellLabel(fieldText(a->name, sizeof(a->name)), 22, cocos2d::Vec2(0, 0.5f), cocos2d::Vec2(437, 116));
    name->setColor(cocos2d::Color3B(250, 255, 240));
    content->addChild(name, 1);
    cocos2d::Label* desc = cellLabel(fieldText(a->desc, sizeof(a->desc)), 22, cocos2d::Vec2(0.5f, 0.5f), cocos2d::Vec2(437, 54));
    desc->setWidth(230);
    desc->setAlignment(cocos2d::TextHAlignment::CENTER);
    content->addChild(desc, 1);
    if (entry.collectable)
        if (cocos2d::Sprite* badge = cocos2d::Sprite::createWithSpriteFrameName("Badge.png")) {
            badge->setPosition(792, 52);
            badge->setName("badge");
            content->addChild(badge, 1);
        }
    if (check_show_ref(static_cast<unsigned>(entry.id))) {
        char text[48];
        const int goal = a->goal;  // by value: the packed row's field may sit at an odd address
        // Progress is capped at the goal: 12 of 10 reads "10/10".
        std::snprintf(text, sizeof(text), "%d%s%d", std::min(entry.progress, goal), "/", goal);
        cocos2d::Label* progress = cellLabel(text, 22, cocos2d::Vec2(0.5f, 0.5f), cocos2d::Vec2(653, 54));
        progress->setColor(cocos2d::Color3B(0, 0, 0));
        progress->setName("progress");
        content->addChild(progress, 1);
    }
    return cell;
}

void AchievementUIMediator::tableCellHighlight(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell* cell) {
    if (cell != nullptr) cell->setScale(0.99f);
}

void AchievementUIMediator::tableCellUnhighlight(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell* cell) {
    if (cell != nullptr) cell->setScale(1.0f);
}

// Starts collecting the tapped achievement. Cells that aren't collectable do nothing more than end
// the guide when they are the first row.
void AchievementUIMediator::tableCellTouched(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell* cell) {
    if (cell == nullptr) return;
    const ssize_t idx = cell->getIdx();
    // Done before the collectable check, so a tap on the first row clears the guide whatever that
    // row's state.
    if (idx == 0) clearGuideLayerrAndSendMsg();
    if (idx < 0 || static_cast<size_t>(idx) >= m_list.size() || !m_list[static_cast<size_t>(idx)].collectable) return;
    if (m_popup != nullptr && m_popup->getParent() != nullptr && cell->getParent() != nullptr) {
        // The cell and the popup have different parents, so the position goes through world space.
        // The popup is hidden here and shown again only when the collect is granted.
        const cocos2d::Vec2 world = worldPositionOf(cell);
        m_popup->setPosition(m_popup->getParent()->convertToNodeSpace(world));
        m_popup->setVisible(false);
    }
    requestGetAchievenMent(static_cast<unsigned long long>(m_list[static_cast<size_t>(idx)].id));
}

void AchievementUIMediator::requestGetAchievenMent(unsigned long long id) {
    AchievementReceiveRequest request;
    request.set_id(static_cast<uint32_t>(id));
    // The popup is filled only if the request was really sent; a send that is turned down leaves
    // its content alone.
    if (m_collect.send(kCollectRequest, request)) setAnim(static_cast<int>(id));
}

// Fills the popup with the rewards, title and text of one achievement. It runs once after sending
// and again on the answer, so it has to give the same result when repeated.
void AchievementUIMediator::setAnim(int id) {
    for (int k = 0; k < 3; ++k) {
        if (m_slots[k] != nullptr) {
            // All three slots are emptied and hidden first; otherwise an achievement with one
            // reward would keep icons and counts from an earlier one with three.
            m_slots[k]->m_mediator->ClearItemIconIgnoreIndex();
            m_slots[k]->setVisible(false);
        }
        if (m_counts[k] != nullptr) m_counts[k]->setVisible(false);
    }
    const tagAchievementSet* a = tables().m_AchievementSet.getDataById(id);
    if (a == nullptr) return;
    const std::vector<Reward> rewards = rewardsOf(*a);
    for (size_t k = 0; k < rewards.size(); ++k) {
        if (m_slots[k] != nullptr) {
            m_slots[k]->m_mediator->addIconOutLineOrInLine(rewards[k].id);
            m_slots[k]->setVisible(true);
        }
        if (m_counts[k] != nullptr) {
            // The popup writes amounts in full, unlike the cells: 250000 gold is "x25w" in the row
            // and "x250000" here. Items show the bare number.
            m_counts[k]->setString(countText(rewards[k].currency ? "x%d" : "%d", rewards[k].count));
            m_counts[k]->enableOutline(cocos2d::Color4B::BLACK, 1);
            m_counts[k]->setVisible(true);
        }
    }
    if (m_popupTitle != nullptr) m_popupTitle->setString(fieldText(a->name, sizeof(a->name)));
    if (m_popupText != nullptr) m_popupText->setString(fieldText(a->desc, sizeof(a->desc)));
}

// The event is not read: the cache has already taken in the answer, and the list is rebuilt from
// there.
void AchievementUIMediator::onAnswerAchievenList(TEvent*) {
    getTheIdList();
    if (m_table != nullptr) m_table->reloadData();
}

void AchievementUIMediator::onAnswerAchievenList2(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const AchievementListAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // Released before the result is looked at, so a refused collect frees m_collect as well.
    m_collect.release();
    if (answer->result() != 0) {
        GameDebugger::sendLog(kLog, 0, "%s %d: return %d", "onAnswerAchievenList2", 0, static_cast<int>(answer->result()));
        return;
    }
    // A refused collect returns above with list and popup untouched; from here on the achievement
    // was granted. The rebuild leaves it out if the cache now marks it collected.
    getTheIdList();
    if (m_table != nullptr) m_table->reloadData();
    if (m_popup != nullptr) m_popup->setVisible(true);
    setAnim(static_cast<int>(answer->id()));
    if (m_view) m_view->playAnimation("Move");
    CommonTipsManage::getInstance()->playAnimTipsText(kCollectedText);
}

// The empty rectangle means that the first row isn't there, for instance while the list is empty
// or scrolled away from its top, since the table only returns cells it currently holds.
cocos2d::Rect AchievementUIMediator::getFirstAchieveCellWorldPos() {
    cocos2d::extension::TableViewCell* cell = m_table != nullptr ? m_table->cellAtIndex(0) : nullptr;
    if (cell == nullptr || cell->getParent() == nullptr) return cocos2d::Rect();
    const cocos2d::Vec2 origin = worldPositionOf(cell);
    return cocos2d::Rect(origin.x, origin.y, kCellWidth, kCellHeight);
}

// Puts a tutorial frame on the first row. True for a null guide, as there is nothing to frame;
// false when a guide of the same shape is already up or the row can't be found. Otherwise the
// result is that of m_guides.frame.
bool AchievementUIMediator::guideClickFirstAchieve(GuiPareStruct* guide) {
    if (guide == nullptr) return true;
    if (guide->circle ? static_cast<bool>(m_guides.layer) : static_cast<bool>(m_guides.rectLayer)) return false;
    const cocos2d::Rect first = getFirstAchieveCellWorldPos();
    // An origin of (0, 0) is taken as the sign of a missing cell, so this test depends on the
    // empty rectangle returned above.
    if (first.origin == cocos2d::Vec2(0, 0)) return false;
    // Only the position comes from the cell; the size is the guide's own.
    return m_guides.frame(guide, cocos2d::Rect(first.origin, cocos2d::Size(guide->width, guide->height)));
}

void AchievementUIMediator::clearGuideLayerrAndSendMsg() { m_guides.clearAndSendMsg(); }

void AchievementUIMediator::onStopGuide(TEvent*) { m_guides.forget(); }

// ---- the controller ----

void AchievementUIController::initModle() { m_modle = new AchievementUIModle(); }

void AchievementUIController::inited() {
    auto* screen = dynamic_cast<AchievementUIMediator*>(getMediator());
    GUILayer* view = screen != nullptr ? screen->getView() : nullptr;
    m_events.bindTouches(view, this, &AchievementUIController::onTouchDown,
                         &AchievementUIController::onTouchUp, {});
    m_events.on(view, kGUITouchMoved, this, &AchievementUIController::onTouchMove);
}

// Records where the touch began and clears m_moved, which the move and release handlers rely on.
void AchievementUIController::onTouchDown(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    m_startX = touch->getLocation().x;
    m_startY = touch->getLocation().y;
    m_moved = false;
}

void AchievementUIController::onTouchMove(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    // The distance is cut to whole units before the comparison, so 10.9 still counts as a tap and
    // 11 doesn't. Once set, m_moved stays set until the next touch, even if the finger returns to
    // its start.
    const int dx = static_cast<int>(touch->getLocation().x - m_startX);
    const int dy = static_cast<int>(touch->getLocation().y - m_startY);
    if (std::abs(dx) > kCloseMove || std::abs(dy) > kCloseMove) m_moved = true;
}

// Closes the screen when a touch that hardly moved ends over the close button. Only the release
// point is tested against the button, not the point where the touch began.
void AchievementUIController::onTouchUp(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    auto* screen = dynamic_cast<AchievementUIMediator*>(getMediator());
    cocos2d::Node* close = screen != nullptr ? screen->node("close") : nullptr;
    if (touch == nullptr || close == nullptr || close->getParent() == nullptr || m_moved) return;
    const cocos2d::Size size = close->getContentSize();
    const cocos2d::Vec2 world = worldPositionOf(close);
    // The node's position marks its anchor point, so the anchor's share of the size is taken off
    // to reach the lower left corner: at x 400, width 60 and anchor 0.5, the area starts at 370.
    const cocos2d::Rect area(world.x - size.width * close->getAnchorPoint().x, world.y - size.height * close->getAnchorPoint().y,
                             size.width, size.height);
    if (area.containsPoint(touch->getLocation())) screen->setvisible(false);
}

}  // namespace fightNS
