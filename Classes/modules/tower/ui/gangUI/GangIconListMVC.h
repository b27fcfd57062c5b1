#pragma once
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
class Sprite;
class Touch;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

// Town screen 109, the guild icon picker: a grid of every icon of the icon table, five to a row,
// in table order. A tap on an icon reports its number (its table position plus 1) on 1511 and
// releases the picker; a touch that begins and ends outside the panel releases it with no
// choice; a vertical move of more than 15 points is a scroll.
class GangIconListMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 109;

    GangIconListMediator();
    ~GangIconListMediator() override;
    void inited() override;
    void dispose() override { CMediator::dispose(); }
    // Shown while the view and every node above it show, on a parent or not.
    bool isVisiable() override;
    void initContorler() override;

    // Touches and visibility together, without an effect.
    void setVisible(bool visible);
    // The sprites of position `index`, made and added to the content when missing; hidden.
    cocos2d::Sprite* getIcon(int index);
    cocos2d::Sprite* getIconFrame(int index);
    // Lays the grid out again from the icon table (`inited` does).
    void initIcons();
    void scrollToTop();
    // The shown icon under `touch`, in position order; null for none.
    cocos2d::Sprite* iconAt(cocos2d::Touch* touch) const;

    cocos2d::Node* getFrame() const { return m_frame; }
    cocos2d::extension::ScrollView* getScrollView() const { return m_sv; }
    cocos2d::Node* getContent() const { return m_content; }
    const std::vector<cocos2d::Sprite*>& icons() const { return m_icons; }

private:  // the target holds it too
    cocos2d::Node* m_frame = nullptr;
    cocos2d::extension::ScrollView* m_sv = nullptr;
    cocos2d::Node* m_content = nullptr;
    std::vector<cocos2d::Sprite*> m_icons;   // children of the content
    std::vector<cocos2d::Sprite*> m_frames;  // children of the content
};

class GangIconListControllor : public CControler {
public:
    static constexpr float kTapSlop = 15.0f;

    ~GangIconListControllor() override;
    void initModle() override;
    void inited() override;
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);

private:
    GangIconListMediator* screen() const { return static_cast<GangIconListMediator*>(m_mediator); }

    bool m_beganOutside = false;
    bool m_beganOnIcon = false;
    ViewEvents<GangIconListControllor> m_events;
};

// Scrolls the grid to its top each time the picker is opened (1510).
class GangIconListModel : public CModle {
public:
    GangIconListModel();
    ~GangIconListModel() override;

private:
    void onEnter(TEvent* event);
    TEventHandle<GangIconListModel> m_enter{this, &GangIconListModel::onEnter};
};

}  // namespace fightNS
