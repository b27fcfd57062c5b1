/*
 * Shows the arena's fight history in a window that is built once, hidden, and then opened and
 * closed by effects. The kShow message reaches onShow(), which opens the window and has the model
 * send its request; the answer comes back through onArenaHistoryBack() to initData(), which fills
 * the rows. Touches are judged in two steps: the press decides whether the touch may close the
 * window, and the release carries it out. m_touchPending and m_touchTarget carry that decision
 * from one to the other.
 */
#include "modules/tower/ui/arena/ArenaHistoryMVC.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "ArenaRules.h"
#include "CommonRequest.pb.h"
#include "CompetitiveHistoryListAnswer.pb.h"
#include "PlayerInfoAttrs.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CloseBox.h"
#include "modules/common/IconManager.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"

namespace fightNS {
namespace {

// At least four rows' height is laid out, however few fights there are.
constexpr int kRequest = 228, kAnswer = 229, kCloseSound = 7, kFewestRows = 4;
constexpr float kRowHeight = 111, kRowMargin = 10, kTopOffset = 510, kShowOffset = -590, kWidth = 600;
constexpr float kCloseHalfWidth = 65, kCloseHalfHeight = 35, kPanelHalfWidth = 375, kPanelHalfHeight = 305;

// The touch's distance from a node's origin in world space; far away without the node.
cocos2d::Vec2 offsetFrom(cocos2d::Node* node, const cocos2d::Vec2& at) {
    // The huge distance lies beyond each limit it is compared with, so a missing node counts as
    // not hit.
    if (node == nullptr) return cocos2d::Vec2(1e9f, 1e9f);
    const cocos2d::Vec2 o = worldPositionOf(node);
    return cocos2d::Vec2(std::fabs(at.x - o.x), std::fabs(at.y - o.y));
}

}  // namespace

std::string arenaHistoryTime(uint32_t timestamp) {
    const time_t t = static_cast<time_t>(timestamp);
    struct tm local {};
    // localtime_r writes into the caller's struct instead of a shared static one.
    localtime_r(&t, &local);
    char text[32];
    // tm_mon counts from 0, hence the + 1. A stamp of 0 on a device set to UTC gives "01/01
    // 00:00".
    std::snprintf(text, sizeof text, "%02d/%02d  %02d:%02d", local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
    return text;
}

// ---------------------------------------------------------------- the screen

ArenaHistoryMediator::ArenaHistoryMediator() : LayoutMediator(Leave::Purge) {}

void ArenaHistoryMediator::initContorler() { m_controller = new ArenaHistoryController(); }

void ArenaHistoryMediator::inited() {
    loadLayout("ui/Arena/Match.ccbi", "ArenaHistoryUI");
    // Stays null when the layout has no scroll view under that name, so users of getScroll() test
    // it.
    m_scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("scroll"));
    // The list lets the view hear its touches too: the panel tests them itself.
    if (m_scroll != nullptr) m_scroll->setSwallowsTouches(false);
    // Called on the view itself, not through this class's setVisible(), so the window starts
    // hidden without playing the closing effect.
    m_view->setVisible(false);
    m_view->setTouchEnabled(false);
}

// Touches are switched at once, not at the end of the effect, so a window that is closing takes no
// more of them.
void ArenaHistoryMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setTouchEnabled(visible);
    if (visible)
        m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
    else
        m_view->runCloseEffect(0.06f, 1.05f, 0.06f, 0.9f);
}

// ---------------------------------------------------------------- the controller

ArenaHistoryController::~ArenaHistoryController() { TMessage::getInstance()->removeMsg(ArenaHistoryMediator::kShow, m_show); }

void ArenaHistoryController::initModle() { m_modle = new ArenaHistoryModel(); }

ArenaHistoryMediator* ArenaHistoryController::screen() const { return static_cast<ArenaHistoryMediator*>(m_mediator); }

void ArenaHistoryController::inited() {
    GUILayer* view = screen()->getView();
    // Touches arrive singly, which suits the one pending flag and one target kept between press
    // and release.
    if (view != nullptr) view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    m_events.on(view, kGUITouchBegan, this, &ArenaHistoryController::onTouchDown);
    m_events.on(view, kGUITouchEnded, this, &ArenaHistoryController::onTouchEnd);
    TMessage::getInstance()->listenMsg(ArenaHistoryMediator::kShow, m_show);
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/Monster.plist");
}

void ArenaHistoryController::onShow(TEvent*) {
    screen()->setVisible(true);
    // A starting position for the time until the answer arrives; initData() then sets the offset
    // that fits the number of rows.
    if (cocos2d::extension::ScrollView* scroll = screen()->getScroll()) scroll->setContentOffset(cocos2d::Vec2(0, kShowOffset), false);
    // Forgets the target of the last touch, so that a new showing starts without one.
    m_touchTarget = 0;
    if (auto* model = static_cast<ArenaHistoryModel*>(m_modle)) model->onArenaHistoryCall();
}

void ArenaHistoryController::initData(const CompetitiveHistoryListAnswer& answer) {
    ArenaHistoryMediator* s = screen();
    // The server sends at most ten; more find no slot.
    const int n = std::min(answer.data_size(), kSlots);
    const int r = std::max(n, kFewestRows);
    // Fights fill consecutive slots from here. Two fights still count as four rows, so they start
    // at 11 - 4 = 7 and take slots 7 and 8, while 9 and 10 stay hidden. Six start at 5 and end at
    // 10; ten start at 1.
    const int first = kSlots + 1 - r;
    for (int k = 1; k <= kSlots; ++k) setShown(s->slot("node", k), false);  // rows of a longer answer before
    for (int i = 0; i < n; ++i) {
        const CompetitiveHistoryData& record = answer.data(i);
        const int k = first + i;
        const PlayerBaseInfo* who = &record.playerinfo();
        if (auto* head = dynamic_cast<cocos2d::Sprite*>(s->slot("head", k)))
            head->setSpriteFrame(IconManager::getInstance()->getHeadIconSpriteFrameByJob(
                static_cast<int>(getAttrValueFromPlayerInfo(who, ATTR_JOB))));
        setLabelText(dynamic_cast<cocos2d::Label*>(s->slot("level", k)), std::to_string(getAttrValueFromPlayerInfo(who, ATTR_LEVEL)));
        setLabelText(dynamic_cast<cocos2d::Label*>(s->slot("name", k)), who->name());
        setLabelText(dynamic_cast<cocos2d::Label*>(s->slot("time", k)), arenaHistoryTime(record.timestamp()));
        // Only states up to 3 are translated into marks.
        if (record.state() <= 3) {
            const ArenaHistoryMarks marks = arenaHistoryMarks(record.state());
            setShown(s->slot("vic", k), marks.won);
            setShown(s->slot("fail", k), !marks.won);
            // A placeMove of 0 hides both arrows. The rank is written only when the marks call for
            // it.
            setShown(s->slot("up", k), marks.placeMove > 0);
            setShown(s->slot("down", k), marks.placeMove < 0);
            setShown(s->slot("figure", k), marks.showsPlace);
            if (marks.showsPlace) setLabelText(dynamic_cast<cocos2d::Label*>(s->slot("figure", k)), std::to_string(record.rank()));
        }
        // Shown last, once the row's texts and icon are in place.
        setShown(s->slot("node", k), true);
    }
    if (cocos2d::extension::ScrollView* scroll = s->getScroll()) {
        // Four rows give a height of 4 * 111 + 10 = 454 and an offset of 510 - 444 = 66; ten rows
        // give 1120 and -600. The offset falls by one row height for each row added.
        scroll->setContentSize(cocos2d::Size(kWidth, static_cast<float>(r) * kRowHeight + kRowMargin));
        scroll->setContentOffset(cocos2d::Vec2(0, kTopOffset - static_cast<float>(r) * kRowHeight), false);
    }
}

// Tells whether a press may lead to closing: on the button, or outside the panel. The panel
// reaches 375 to each side of the origin of "bg" and 305 up and down; a press exactly on that edge
// already counts as outside.
bool ArenaHistoryController::checkTouchDown(cocos2d::Touch* touch) {
    if (CloseBox{kCloseHalfWidth, kCloseHalfHeight}.press(screen()->node("close"), touch)) {
        m_touchTarget = kCloseTouch;
        return true;
    }
    const cocos2d::Vec2 b = offsetFrom(screen()->node("bg"), touch->getLocation());
    if (b.x >= kPanelHalfWidth || b.y >= kPanelHalfHeight) {
        m_touchTarget = kCloseTouch;
        return true;
    }
    return false;
}

bool ArenaHistoryController::checkTouchUp(cocos2d::Touch* touch) {
    const cocos2d::Vec2 at = touch->getLocation();
    cocos2d::Node* close = screen()->node("close");
    // Puts the button back to its normal size whether or not this release closes the window.
    if (close != nullptr) close->setScale(1.0f);
    const cocos2d::Vec2 c = offsetFrom(close, at), b = offsetFrom(screen()->node("bg"), at);
    const bool ends = (c.x >= kCloseHalfWidth && c.y >= kCloseHalfHeight) || b.x <= kPanelHalfWidth || b.y <= kPanelHalfHeight;
    if (m_touchTarget != kCloseTouch || !ends) return false;
    this->close();
    return true;
}

void ArenaHistoryController::onTouchDown(TEvent* event) {
    // Cleared first, so an event without a touch cannot leave the last press pending.
    m_touchPending = false;
    if (cocos2d::Touch* touch = touchOfEvent(event)) m_touchPending = checkTouchDown(touch);
}

void ArenaHistoryController::onTouchEnd(TEvent* event) {
    // A touch that began inside the panel, away from the button, was never made pending, so its
    // release ends here wherever the finger is lifted.
    if (!m_touchPending) return;
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch != nullptr && checkTouchUp(touch)) m_touchPending = false;
}

// Only plays the closing effect and turns touches off. The controller and its listener are not
// released here, so the next kShow message can open the same window again.
void ArenaHistoryController::close() {
    GameMusicTool::playEventByEnum(kCloseSound);
    screen()->setVisible(false);
}

// ---------------------------------------------------------------- the model

ArenaHistoryModel::~ArenaHistoryModel() { ServerTool::getInstance()->removeMsg(kAnswer, m_history); }

void ArenaHistoryModel::inited() { ServerTool::getInstance()->listenMsg(kAnswer, m_history); }

void ArenaHistoryModel::onArenaHistoryCall() {
    CommonRequest request;
    ServerTool::getInstance()->send(kRequest, request);
}

void ArenaHistoryModel::onArenaHistoryBack(TEvent* event) {
    // The cast is unchecked: it relies on kAnswer events carrying this answer type in data.
    const auto* a = event != nullptr ? static_cast<const CompetitiveHistoryListAnswer*>(event->data) : nullptr;
    if (a == nullptr || getController() == nullptr) return;
    // A refusal goes to the error hook and the rows keep what they showed before.
    if (a->result() != 0) {
        UtilTool::logOutError(static_cast<int>(a->result()));
        return;
    }
    getController()->initData(*a);
}

}  // namespace fightNS
