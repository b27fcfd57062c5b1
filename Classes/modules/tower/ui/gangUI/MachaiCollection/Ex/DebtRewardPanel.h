#pragma once
#include <cstdint>
#include <vector>

#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
class Sprite;
class Touch;
}  // namespace cocos2d

namespace fightNS {

// The debt-collection reward panels' one design: the henchman that did the work with an
// experience bar that plays the gain (level-ups included, touches blocked meanwhile) and up to
// four reward cells whose icons open item tips. The openers register the panel on a view, then
// call setMercenary, setItems and setExpInc in that order. Closing releases its town screen.
class DebtRewardPanel : public LayoutMediator {
public:
    struct ItemData {
        int32_t id = 0;
        int32_t count = 0;
        int32_t extra = 0;  // shown through text 487 when 1 or more
    };

    // One reward cell: root "it%d", icon, frame, count and extra labels, a quality frame made over the frame.
    class Item {
    public:
        explicit Item(GUILayer* view, int n);
        void setItem(int id, int count, int extra);
        // Shown, and the touch on its frame.
        bool isTouched(cocos2d::Touch* touch) const;
        void onTouch() const;

        int id() const { return m_id; }
        cocos2d::Node* root() const { return m_root; }

    private:
        cocos2d::Node* m_root = nullptr;
        cocos2d::Sprite *m_icon = nullptr, *m_frame = nullptr, *m_qualityFrame = nullptr;
        cocos2d::Label *m_count = nullptr, *m_extra = nullptr;
        int m_id = 0;
    };

    DebtRewardPanel(unsigned screen, const char* layout)
        : LayoutMediator(Leave::PurgeEffect), m_screen(screen), m_layout(layout) {}
    ~DebtRewardPanel() override;
    void inited() override;
    void dispose() override { CMediator::dispose(); }
    bool isVisiable() override;

    void setMercenary(int id);
    // Cells in order; cells beyond the list are hidden, items beyond the fourth not shown.
    void setItems(const std::vector<ItemData>& items);
    void setExpInc(int exp);
    void close();

    int mercenaryId() const { return m_mercenary; }
    // The gain last handed to setExpInc.
    int expGain() const { return m_expGain; }
    const std::vector<Item*>& items() const { return m_items; }
    // True from setExpInc until its animation ends or it stops early.
    bool isPlaying() const { return m_blocking; }

protected:
    // The panel's own nodes beyond the shared ones.
    virtual void initMore() {}

private:
    // Where "light1" goes for a bar filled to `ratio`; hidden at the ends.
    void placeLight(float ratio);
    void unblock();

    const unsigned m_screen;
    const char* m_layout;
    cocos2d::Sprite *m_head = nullptr, *m_headFrame = nullptr;
    cocos2d::Label *m_name = nullptr, *m_level = nullptr, *m_exp = nullptr;
    cocos2d::Node *m_light = nullptr, *m_bar = nullptr, *m_levelUp = nullptr;
    std::vector<Item*> m_items;
    int m_mercenary = 0, m_expGain = 0;
    bool m_blocking = false;
};

// Touches: a touch begun and ended on "close" closes the panel; one begun on a shown cell and
// ended on any shown cell opens the tip of the cell it began on. "onCertainClick" closes too.
class DebtRewardPanelControllor : public CControler {
public:
    void inited() override;

    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);
    void onSureClicked(TEvent* = nullptr);

private:
    DebtRewardPanel* panel() const { return static_cast<DebtRewardPanel*>(m_mediator); }

    bool m_onClose = false;
    const DebtRewardPanel::Item* m_pressed = nullptr;  // a cell of this panel, from began to ended
    ViewEvents<DebtRewardPanelControllor> m_events;
};

}  // namespace fightNS
