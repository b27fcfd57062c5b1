/*
 * Draws one page of the hub's guild list into ten reused rows and handles the page, filter and
 * join buttons. RefreshGangList is the centre: the page buttons call it directly, while the filter
 * buttons ask the server and leave the drawing to the list message. A redraw ends in startSlideIn,
 * which clears m_idle, and update plays the slides in turn until it sets the flag again. A join
 * runs from onJoinClick, which stores the slot in m_pendingJoin, to onJoinApplySendSuccess, which
 * passes that row to gangJoinSent.
 */
#include "modules/tower/ui/gangUI/GangListLayer.h"

#include <algorithm>
#include <string>

#include "ServerTextFormat.h"
#include "comm/TEvent.h"
#include "comm/GameDebugger.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/MenuItem.h"
#include "engine/MoveActions.h"
#include "engine/ScrollView.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/Created.h"
#include "modules/common/KitScene.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangManager.h"

namespace fightNS {
namespace {

constexpr int kMsgListReady = 1503, kMsgJoinSent = 1509, kMsgJoinCooldown = 1535;
constexpr int kEmptyText = 219, kAppliedText = 221, kClosedText = 248, kLevelText = 247, kFullText = 463,
              kInAGuildText = 803, kCooldownText = 266;
constexpr unsigned kEntryScreen = 101;
constexpr int kSoundButton = 22;
constexpr float kRowGap = 5.0f;

GangManager* hub() { return GangManager::getInstance(); }
void notice(int text) { CommonTipsManage::getInstance()->playAnimTipsText(text); }
uint32_t playerLevel() { return GameServerData::getInstance()->getPlayerMyself()->getLevel(); }

void highlight(cocos2d::MenuItem* item, bool on) {
    if (item == nullptr) return;
    if (on)
        item->selected();
    else
        item->unselected();
}

// A guild the filter leaves out: above the player's level, or not taking members at once or by
// application.
bool filteredOut(const GangInfo& g) {
    // A full guild still passes the filter; its lack of room is told when the join button is
    // pressed.
    return g.LevelLimit > playerLevel() || (g.JoinCond != kJoinFree && g.JoinCond != kJoinByApply);
}

struct Selector {
    const char* name;
    void (GangListLayer::*handler)(TEvent*);
};
// The destructor pairs this table with m_selectors by index, so init must register the entries in
// this same order.
constexpr Selector kSelectors[] = {
    {"onJoinclick", &GangListLayer::onJoinClick},        {"onLeftClick", &GangListLayer::onPrevHandler},
    {"onRightClick", &GangListLayer::onNextHandler},     {"onCloseClick", &GangListLayer::onFilterCloseHandler},
    {"onOpenClick", &GangListLayer::onFilterOpenHandler},
};

}  // namespace

void gangJoinSent(GangListItemNode& row) {
    const GangInfo* g = row.gang();
    if (g == nullptr) return;
    if (g->JoinCond == kJoinFree) {
        // The request goes out before the release, and nothing touches the row afterwards: the row
        // belongs to a layer that may go with the entry screen.
        hub()->sendGetCurrentGangInfo();
        TowerMediatorManager::getInstance()->releaseMediator(kEntryScreen);
        return;
    }
    row.hideButtons();
    notice(kAppliedText);
    hub()->insertGangApplyRecord(g->GangId);
}

GangListLayer* GangListLayer::create() { return createInited<GangListLayer>(); }

// The handles are members of this object, so each has to be unregistered before it is destroyed.
// The tests for null and the loop over m_selectors.size() also cover an init that stopped halfway,
// when the view or the selectors were not set up yet.
GangListLayer::~GangListLayer() {
    TMessage::getInstance()->removeMsg(kMsgListReady, m_listReady);
    TMessage::getInstance()->removeMsg(kMsgJoinSent, m_joinSent);
    TMessage::getInstance()->removeMsg(kMsgJoinCooldown, m_cooldown);
    if (m_view != nullptr && m_view->getDispatcher() != nullptr)
        for (size_t i = 0; i < m_selectors.size(); ++i)
            m_view->getDispatcher()->removeEventListener(kSelectors[i].name, m_selectors[i]);
    dropSlides();
    if (m_view != nullptr) m_view->purge();
    m_view = nullptr;
}

bool GangListLayer::init() {
    if (!cocos2d::Node::init()) return false;
    m_view = new GUILayer();
    m_view->loadCCBI("ui/Guild/GuildListLayer.ccbi", "ListLayer", this, cocos2d::Director::getInstance()->getVisibleSize());
    m_view->release();  // this node holds it
    m_sv = dynamic_cast<cocos2d::extension::ScrollView*>(m_view->getRegisterNodeByName("sv"));
    m_svRoot = m_view->getRegisterNodeByName("svRoot");
    m_openBtn = dynamic_cast<cocos2d::MenuItem*>(m_view->getRegisterNodeByName("openBtn"));
    m_shutBtn = dynamic_cast<cocos2d::MenuItem*>(m_view->getRegisterNodeByName("shutBtn"));
    m_pages = dynamic_cast<cocos2d::Label*>(m_view->getRegisterNodeByName("pages"));
    if (m_sv == nullptr || m_svRoot == nullptr) {
        GameDebugger::sendLog("GangListLayer", 0xff0000, "ui/Guild/GuildListLayer.ccbi: no sv or svRoot");
        return false;
    }
    // The rows' layer moves into the scroll view, under a container of its own, so that it can
    // be placed at the top of the content whatever the scroll offset.
    m_svRoot->retain();
    // Leaving the parent drops its reference; without the retain before this the rows could be
    // freed before addChild takes them.
    m_svRoot->removeFromParent();
    m_sv->setDirection(cocos2d::extension::ScrollView::Direction::VERTICAL);
    m_sv->setContainer(cocos2d::Layer::create());
    m_sv->getContainer()->addChild(m_svRoot);
    m_svRoot->release();
    m_rows.resize(kRows);
    for (int i = 0; i < kRows; ++i) {
        // Node names count from 1 and slots from 0, so slot 0 is tied to "root1" and slot 9 to
        // "root10".
        m_rows[static_cast<size_t>(i)].bindNodes(m_view, i + 1, i);
        if (m_rows[static_cast<size_t>(i)].root != nullptr) m_rows[static_cast<size_t>(i)].root->setVisible(false);
    }
    TMessage::getInstance()->listenMsg(kMsgListReady, m_listReady);
    TMessage::getInstance()->listenMsg(kMsgJoinSent, m_joinSent);
    TMessage::getInstance()->listenMsg(kMsgJoinCooldown, m_cooldown);
    // A vector that grows moves its elements, which would leave the dispatcher with dangling
    // addresses, so room for the whole table is taken before the first emplace_back.
    m_selectors.reserve(std::size(kSelectors));  // the dispatcher keeps their addresses
    for (const Selector& s : kSelectors) {
        m_selectors.emplace_back(this, s.handler);
        m_view->getDispatcher()->addEventListener(s.name, m_selectors.back());
    }
    return true;
}

void GangListLayer::sendGetGangList() { hub()->sendGetGangListRequest(); }
void GangListLayer::sendJoinGang(uint32_t id) { hub()->sendJoinRequest(0, id); }

// A node can be visible itself under a hidden ancestor, so the whole chain is walked. The last
// test is for a detached layer, which would pass the loop without being shown.
bool GangListLayer::onScreen() const {
    for (const cocos2d::Node* n = this; n != nullptr; n = n->getParent())
        if (!n->isVisible()) return false;
    return getParent() != nullptr;
}

void GangListLayer::RefreshGangList(TEvent*) {
    // A redraw during the slides would be wrong: startSlideIn takes the rows' current positions as
    // their resting places, and rows still waiting stand one view height too low. The flag makes
    // update run the redraw later.
    if (!m_idle) {
        m_redrawWhenIdle = true;
        return;
    }
    m_redrawWhenIdle = false;
    GangSystemConfig* config = hub()->getConfig();
    const auto& list = hub()->getGangList();
    m_svRoot->removeChildByTag(kEmptyLabelTag);
    for (GangListItemNode& r : m_rows)
        if (r.root != nullptr) r.root->setVisible(false);
    highlight(m_openBtn, config->listFilterOn);
    highlight(m_shutBtn, !config->listFilterOn);
    const cocos2d::Size view = m_sv->getViewSize();
    if (list.empty()) {
        cocos2d::Label* empty = cocos2d::Label::createWithTTF(tableText(kEmptyText), "DroidSansFallback.ttf", 24);
        m_sv->setContentSize(view);
        empty->setPosition(view.width * 0.5f, -view.height * 0.5f);  // the content's centre, below its top edge
        m_svRoot->addChild(empty, 0, kEmptyLabelTag);
    }
    // The lower bound of 1 prevents a division by zero. With 23 guilds and a page size of 10 this
    // gives 2 full pages plus 1 for the remainder, so 3.
    const size_t pageSize = std::max<uint32_t>(config->pageSize, 1);
    int pages = static_cast<int>(list.size() / pageSize + (list.size() % pageSize != 0 ? 1 : 0));
    // The page buttons change m_page without checking it and rely on this clamp: Next on page 3 of
    // 3 gives 4 and comes back to 3, Previous on page 1 gives 0 and comes back to 1. An empty list
    // has 0 pages and still ends on page 1.
    if (m_page > pages) m_page = pages;
    if (m_page <= 0) m_page = 1;
    if (m_pages != nullptr) m_pages->setString(std::to_string(m_page));
    const size_t first = static_cast<size_t>(m_page - 1) * pageSize;
    const size_t last = std::min(list.size(), first + pageSize);
    float height = 0;
    float rowHeight = 0;
    size_t slot = 0;
    // The page's range is cut from the unfiltered list, so a filtered page can show fewer rows.
    // The slot test keeps a server page size above ten from running past m_rows.
    for (size_t i = first; i < last && slot < m_rows.size(); ++i) {
        const GangInfo& g = *list[i];
        if (config->listFilterOn && filteredOut(g)) continue;
        GangListItemNode& r = m_rows[slot++];
        r.bindGangInfo(&g);
        r.setFromMainUI(m_fromMainUI);
        if (r.root != nullptr) r.root->setVisible(true);
        rowHeight = r.frame != nullptr ? r.frame->getContentSize().height : 0;
        height += rowHeight + kRowGap;
    }
    const cocos2d::Size content = height > view.height ? cocos2d::Size(view.width, height) : view;
    if (!list.empty()) m_sv->setContentSize(content);
    // Rows hang downwards from the top edge of the content. With a view 400 high and content 650
    // high the root goes to y = 650, and the offset below becomes 400 - 650 = -250, which shows
    // the top of the list.
    m_svRoot->setPosition(m_svRoot->getPosition().x, m_sv->getContentSize().height);
    m_sv->setContentOffset(cocos2d::Vec2(view.width - m_sv->getContentSize().width,
                                         view.height - m_sv->getContentSize().height), false);
    if (m_rows[0].frame != nullptr) startSlideIn(m_rows[0].frame->getContentSize().height);
}

void GangListLayer::startSlideIn(float rowHeight) {
    dropSlides();
    const cocos2d::Size view = m_sv->getViewSize();
    const int frameHeight = static_cast<int>(rowHeight);
    if (frameHeight <= 0) return;
    // Enough rows are moved to fill the view, counting a partly visible one: a view of 500 and
    // rows of 120 give 4, and the remainder of 20 makes it 5. The return above keeps the modulo
    // from dividing by zero.
    int k = static_cast<int>(view.height / rowHeight);
    if (static_cast<int>(view.height) % frameHeight != 0) ++k;
    k = std::min(k, kRows);
    for (int i = 0; i < k; ++i) {
        cocos2d::Node* row = m_rows[static_cast<size_t>(i)].root;
        if (row == nullptr) continue;
        const cocos2d::Vec2 p = row->getPosition();
        // The row starts one view height below its place and the action brings it back to p. The
        // extra retain keeps the action alive until update or dropSlides releases it, since a
        // later row waits before it runs.
        row->setPosition(p - cocos2d::Vec2(0, view.height));
        cocos2d::ActionInterval* move = cocos2d::MoveTo::create(kSlideSeconds, p);
        move->retain();
        m_slides.push_back({row, move, false});
    }
    if (m_slides.empty()) return;
    m_idle = false;
    m_sv->setTouchEnabled(false);
    scheduleUpdate();
}

void GangListLayer::dropSlides() {
    for (Slide& s : m_slides) {
        // An action that never started is not attached to the row, so it needs just the release.
        if (s.started) s.row->stopAction(s.move);
        s.move->release();
    }
    m_slides.clear();
}

// One slide runs at a time. A finished one is popped and the next starts in the same call, so no
// frame is lost between two rows.
void GangListLayer::update(float) {
    if (!m_slides.empty() && m_slides.front().started && m_slides.front().move->isDone()) {
        m_slides.front().move->release();
        m_slides.pop_front();
    }
    if (m_slides.empty()) {
        // These steps come before the redraw because RefreshGangList returns early while m_idle is
        // false, and a new slide-in schedules update and disables touch again. Done afterwards,
        // they would cancel the new slides.
        m_idle = true;
        unscheduleUpdate();
        m_sv->setTouchEnabled(true);
        if (m_redrawWhenIdle) RefreshGangList();
        return;
    }
    Slide& front = m_slides.front();
    if (!front.started) {
        front.started = true;
        front.row->runAction(front.move);
    }
}

void GangListLayer::onPrevHandler(TEvent*) {
    if (!m_idle) return;
    GameMusicTool::playEventByEnum(kSoundButton);
    --m_page;
    RefreshGangList();
}

void GangListLayer::onNextHandler(TEvent*) {
    if (!m_idle) return;
    GameMusicTool::playEventByEnum(kSoundButton);
    ++m_page;
    RefreshGangList();
}

void GangListLayer::onFilterOpenHandler(TEvent*) {
    hub()->getConfig()->listFilterOn = true;
    // The filter changes what each page shows, so the view goes back to page 1.
    reset();
    sendGetGangList();
}

void GangListLayer::onFilterCloseHandler(TEvent*) {
    hub()->getConfig()->listFilterOn = false;
    reset();
    sendGetGangList();
}

void GangListLayer::onJoinClick(TEvent* event) {
    auto* const* sender = event ? static_cast<cocos2d::Ref* const*>(event->data) : nullptr;
    auto* button = sender ? dynamic_cast<cocos2d::Node*>(*sender) : nullptr;
    if (button == nullptr || button->getParent() == nullptr || m_sv->getParent() == nullptr) return;
    GameMusicTool::playEventByEnum(kSoundButton);
    // A row scrolled above the view is not pressed on purpose: the press turns the page.
    const cocos2d::Rect box = button->getBoundingBox();
    // The button's upper left corner is taken through world space into the space of the scroll
    // view's parent, where svBox is measured. With the view from y = 100 and 400 high, a corner at
    // 510 lies above its top edge of 500.
    const cocos2d::Vec2 top =
        m_sv->getParent()->convertToNodeSpace(button->getParent()->convertToWorldSpace(cocos2d::Vec2(box.getMinX(), box.getMaxY())));
    const cocos2d::Rect svBox = m_sv->getBoundingBox();
    if (top.y > svBox.getMinY() + m_sv->getViewSize().height) {
        onNextHandler(event);
        return;
    }
    if (hub()->isJoinCooldownRunning()) {
        notice(kCooldownText);
        return;
    }
    const int slot = button->getTag();
    if (slot < 0 || slot >= kRows) return;
    const GangInfo* g = m_rows[static_cast<size_t>(slot)].gang();
    if (g == nullptr) return;
    // The first obstacle that applies is the one told: a closed guild that also asks for a higher
    // level gives kClosedText.
    if (g->JoinCond == kJoinClosed) {
        notice(kClosedText);
    } else if (g->LevelLimit > playerLevel()) {
        CommonTipsManage::getInstance()->playAnimTipsTextByString(
            fillPattern(tableText(kLevelText), {std::to_string(g->LevelLimit)}, kUnboundedText));
    } else if (g->CurNum == g->MaxNum) {
        notice(kFullText);
    } else if (const GangInfo* own = hub()->getCurrentGang(); own != nullptr && own->GangId != 0 && !own->IsSystemGang) {
        // The system guild only holds players until they join one of their own.
        notice(kInAGuildText);
    } else {
        m_pendingJoin = slot;
        sendJoinGang(g->GangId);
    }
}

void GangListLayer::onJoinApplySendSuccess(TEvent*) {
    if (m_pendingJoin < 0 || !onScreen()) return;
    const int slot = m_pendingJoin;
    // Cleared before the row is handled, so a second success message does not handle the same join
    // again.
    m_pendingJoin = -1;
    // A free join releases the entry screen with this layer: it stays alive to the frame's end.
    retain();
    autorelease();
    gangJoinSent(m_rows[static_cast<size_t>(slot)]);
}

void GangListLayer::onJoinApplyCooldown(TEvent*) { notice(kCooldownText); }

}  // namespace fightNS
