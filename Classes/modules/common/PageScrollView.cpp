/*
 * A scroll view that comes to rest on whole pages, counted from 1 and laid out left to right, so
 * page p rests at offset (1 - p) * width. A touch's end or cancel leads to settle(), which picks
 * the page from the drag's length and time, slides there and sends 927. Touches stay off during
 * that slide until the timer turns them on again. The clock is shared by all views and can be
 * replaced.
 */
#include "modules/common/PageScrollView.h"

#include <chrono>
#include <cstdlib>

#include "comm/TMessage.h"

namespace fightNS {
namespace {

constexpr int kPageSettled = 927;
constexpr unsigned int kQuickSwipeMs = 600;
constexpr float kSecondsPerPageWidth = 0.6f;
constexpr float kEdgeSnapSeconds = 0.000001f;
const char* const kTimerKey = "PageScrollView.timer";

uint64_t steadyMilliseconds() {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

PageScrollView::MillisecondClock& clockSlot() {
    static PageScrollView::MillisecondClock clock = &steadyMilliseconds;
    return clock;
}

unsigned int nowMs() { return static_cast<unsigned int>(clockSlot()()); }

}  // namespace

void PageScrollView::setClock(MillisecondClock clock) { clockSlot() = clock ? clock : &steadyMilliseconds; }

PageScrollView* PageScrollView::create(cocos2d::Size size, cocos2d::Node* container) {
    auto* view = new PageScrollView();
    if (!view->initWithViewSize(size, container)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    view->setContentSize(size);
    // The page count goes first, because setPageNum() checks the page against the content width it
    // sets.
    view->setPageSize(1);
    view->setPageNum(1, false);
    return view;
}

void PageScrollView::setPageSize(int count) {
    m_pageCount = count;
    const cocos2d::Size view = getViewSize();
    setContentSize(cocos2d::Size(view.width * count, view.height));
}

void PageScrollView::setPageNum(int page, bool animated) {
    m_currentPage = page;
    const float width = getViewSize().width;
    const cocos2d::Vec2 now = getContentOffset();
    if (page * width <= getContentSize().width) {
        // With a width of 600, page 3 rests at -1200.
        const cocos2d::Vec2 target((1 - page) * width, now.y);
        setContentOffset(target, animated);
        m_targetOffset = target;
    } else {
        setContentOffset(now, false);
    }
}

bool PageScrollView::onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event) {
    // Claims the touch without handing it to the scroll view while a slide is running.
    if (!m_touchSwitch) return true;
    m_pressTime = nowMs();
    return ScrollView::onTouchBegan(touch, event);
}

void PageScrollView::onTouchMoved(cocos2d::Touch* touch, cocos2d::Event* event) {
    if (m_dragSwitch) ScrollView::onTouchMoved(touch, event);
}

void PageScrollView::onTouchEnded(cocos2d::Touch* touch, cocos2d::Event* event) {
    if (!m_touchSwitch) return;
    ScrollView::onTouchEnded(touch, event);
    // Stops the scrolling the base class may have scheduled on release, which would fight the
    // slide. It has to come before settle(), whose own timer it would otherwise remove, leaving
    // touches off.
    unscheduleAllCallbacks();
    settle();
}

void PageScrollView::onTouchCancelled(cocos2d::Touch* touch, cocos2d::Event* event) {
    if (!m_touchSwitch) return;
    ScrollView::onTouchCancelled(touch, event);
    unscheduleAllCallbacks();
    settle();
}

void PageScrollView::settle() {
    const cocos2d::Vec2 offset = getContentOffset();
    const float x = offset.x;
    const float width = getViewSize().width;
    // The offset of the last page: three pages of 600 give -1200.
    const float minX = -(getContentSize().width - width);
    if (x == 0 || x == minX) {
        m_currentPage = static_cast<int>(1 - x / width);
        return;
    }
    if (x > 0) {
        setContentOffsetInDuration(cocos2d::Vec2(0, offset.y), kEdgeSnapSeconds);
    } else if (x < minX) {
        setContentOffsetInDuration(cocos2d::Vec2(minX, offset.y), kEdgeSnapSeconds);
    } else {
        // Unsigned difference: right across a wrap of the 32-bit millisecond count too. A press
        // held beyond 10 s is judged like a slow one.
        const unsigned int held = nowMs() - m_pressTime;
        // A quick swipe turns the page after a fifteenth of the width, a slow drag after a third:
        // 40 or 200 for a width of 600.
        const float threshold = held <= kQuickSwipeMs ? width / 15 : width / 3;
        // The drag is measured from the last resting offset. From page 2 of width 600 (-600), a
        // quick release at -650 gives -50, past -40, so the target becomes -1200 and the page 3.
        const int d = static_cast<int>(x - m_targetOffset.x);
        if (d >= threshold) {
            m_targetOffset.x += width;
            m_currentPage -= 1;
        } else if (d <= -threshold) {
            m_targetOffset.x -= width;
            m_currentPage += 1;
        }
        // Constant speed, 0.6 s for a full width: the 550 left in that example take 0.55 s. A drag
        // too short to turn the page slides back the same way.
        const float seconds = kSecondsPerPageWidth / width * std::abs(static_cast<int>(m_targetOffset.x - x));
        setContentOffsetInDuration(m_targetOffset, seconds);
        m_touchSwitch = false;
        scheduleOnce([this](float dt) { timer(dt); }, seconds, kTimerKey);
    }
    if (m_currentPage < 1) m_currentPage = 1;
    if (m_currentPage > m_pageCount) m_currentPage = m_pageCount;
    // Listeners get a pointer to the member itself, after it was brought within 1 and the page
    // count.
    TMessage::getInstance()->sendMsg(kPageSettled, &m_currentPage, false);
}

void PageScrollView::timer(float) { m_touchSwitch = true; }

}  // namespace fightNS
