#pragma once
#include <cstdint>

#include "engine/ScrollView.h"

namespace fightNS {

// A horizontal scroll view over a row of equal pages, each as wide as the view. Page n (from 1)
// lies at content offset x = (1 - n) * W. A touch that ends settles the content on a page: a
// swipe of W / 15 within 600 ms, or of W / 3 when slower, turns one page; then the content
// glides there at 0.6 s per page width, touches are swallowed until it arrives, and local 927
// goes out on the global bus with a pointer to the page number. At rest on the first or the
// last page nothing moves and nothing is posted. Moves scroll the content only while the drag
// switch is on (off at creation). The swipe is timed on a monotonic millisecond clock that
// tests may replace. Main thread only.
class PageScrollView : public cocos2d::extension::ScrollView {
public:
    using MillisecondClock = uint64_t (*)();
    // Null puts the steady clock back.
    static void setClock(MillisecondClock clock);

    // Autoreleased, one page, on page 1; null when the engine cannot make the view.
    static PageScrollView* create(cocos2d::Size size, cocos2d::Node* container);

    // Content becomes W * count wide and as high as the view.
    void setPageSize(int count);
    // Stores the page; moves there only when the page lies within the content.
    void setPageNum(int page, bool animated);
    int getPageSize() const { return m_pageCount; }
    int getPageNum() const { return m_currentPage; }
    void setDragEnabled(bool enabled) { m_dragSwitch = enabled; }
    bool isTouchSwitchOn() const { return m_touchSwitch; }

    bool onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event) override;
    void onTouchMoved(cocos2d::Touch* touch, cocos2d::Event* event) override;
    void onTouchEnded(cocos2d::Touch* touch, cocos2d::Event* event) override;
    void onTouchCancelled(cocos2d::Touch* touch, cocos2d::Event* event) override;

    // The one-shot end of a snap: touches are taken again.
    void timer(float dt);

protected:
    PageScrollView() = default;

private:
    void settle();

    cocos2d::Vec2 m_targetOffset;
    unsigned int m_pressTime = 0;  // ms of the monotonic clock, compared wrap-safe
    bool m_touchSwitch = true;
    int m_pageCount = 0;
    int m_currentPage = 0;
    bool m_dragSwitch = false;
};

}  // namespace fightNS
