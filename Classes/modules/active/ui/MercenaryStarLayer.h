#pragma once
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Macros.h"
#include "engine/Node.h"
#include "engine/Types.h"
#include "inc/HeldRef.h"
#include "modules/common/RequestLock.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class MachaiShengxingriInfoAnswer;
class TEvent;
namespace cocos2d {
class Label;
class Sprite;
class Touch;
namespace extension {
class ControlButton;
class ScrollView;
}  // namespace extension
}  // namespace cocos2d

namespace fightNS {

// The henchman star-up day: the featured henchman of the treasure hunt with up to four rows of
// its chips, one per star-up step of the star level it has reached, each claimed once. A player
// without the henchman sees it with the first row's count only and is led to the treasure hunt.
// A countdown runs to the next five o'clock reset, when the tab enters again, ownership first.
// The rows belong to the tab; it has no second family. Main thread only.
class MercenaryStarLayer : public cocos2d::Node {
public:
    static constexpr int kRows = 4;
    static constexpr int kStateAsk = 453, kStateAnswer = 454, kClaim = 455, kClaimAnswer = 456;

    // One reward row of the layout; row 1 names the henchman, rows 2 to 4 show their progress.
    struct ListNode {
        cocos2d::Node* node = nullptr;
        cocos2d::Label* name = nullptr;      // row 1
        cocos2d::Label* star = nullptr;      // row 1
        cocos2d::Label* count = nullptr;
        cocos2d::Label* required = nullptr;  // rows 2 to 4
        cocos2d::Label* progress = nullptr;  // rows 2 to 4
        cocos2d::Sprite* icon = nullptr;
        cocos2d::Sprite* frame = nullptr;
        cocos2d::Sprite* quality = nullptr;
        cocos2d::Node* mark = nullptr;
        cocos2d::Node* received = nullptr;
        cocos2d::extension::ControlButton* button = nullptr;
        cocos2d::Node* caption = nullptr;
        int itemId = 0;

        void setItem(int item, uint32_t amount, bool marked);
        void setRequiredRaffleTime(int index);
        void setRaffleTimes(int reached);
        // The tips of the row's item.
        void onTouched();
    };

    CREATE_FUNC(MercenaryStarLayer);
    ~MercenaryStarLayer() override;
    bool init() override;
    void onEnter() override;
    void setVisible(bool visible) override;
    void update(float dt) override;
    // The window tells the tab its area's world origin; the tab does not use it.
    void setPos(const cocos2d::Vec2& origin) { m_origin = origin; }
    const cocos2d::Vec2& getPos() const { return m_origin; }

    void onRewardClicked(TEvent* event);
    void onGetChipClicked(TEvent* event);
    void onGetCurrentState(TEvent* event);
    void onGetReward(TEvent* event);
    void onShilianchouEnd(TEvent* event);
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);

    static int getLuckyMercenaryID();
    void sendGetReward(int tag);
    void startTimer();
    // Seconds from `now` to five o'clock local time with the present minutes and seconds: on the
    // same day before five, else on the next.
    static float secondsToReset(std::time_t now);

    cocos2d::Node* node(const std::string& name) const;
    const ListNode& row(size_t i) const { return m_rows[i]; }
    int chipItem() const { return m_chipItem; }
    float countdown() const { return m_countdown; }
    bool owned() const;

private:
    MercenaryStarLayer() = default;
    void initRewardNodes();
    void setListerners();
    void releaseListerners();
    // The entry steps: the featured henchman, its pictures, then by ownership the state ask
    // or the not-owned layout.
    void enterSteps();
    void showNotOwned();
    void showState(const MachaiShengxingriInfoAnswer& answer);
    void setLuckyMercenary(const std::string& halfBody, const std::string& namePicture);
    void resetScroll(bool layoutContent);
    ListNode* checkTouchItems(cocos2d::Touch* touch);
    std::string henchmanName() const;

    HeldRef<GUILayer> m_view;
    cocos2d::extension::ScrollView* m_scroll = nullptr;
    GUILayer* m_container = nullptr;
    cocos2d::Size m_contentSize;
    cocos2d::Sprite* m_namePicture = nullptr;
    cocos2d::Sprite* m_figure = nullptr;
    cocos2d::Label* m_label1 = nullptr;
    cocos2d::Label* m_label2 = nullptr;
    cocos2d::Label* m_time = nullptr;
    cocos2d::Node* m_huoqu = nullptr;
    cocos2d::Node* m_tips1 = nullptr;
    cocos2d::Node* m_yizhaomu = nullptr;
    cocos2d::Node* m_tips2 = nullptr;
    std::vector<ListNode> m_rows;
    int m_mercenaryId = 0;
    int m_chipItem = 0;
    float m_countdown = 0.0f;
    int m_lastTag = 0;
    cocos2d::Vec2 m_origin;
    TEventHandle<MercenaryStarLayer> m_stateHandle{this, &MercenaryStarLayer::onGetCurrentState};
    RequestLock m_claimOut;  // one claim out at a time
    TEventHandle<MercenaryStarLayer> m_rewardHandle{this, &MercenaryStarLayer::onGetReward};
    TEventHandle<MercenaryStarLayer> m_drawEndHandle{this, &MercenaryStarLayer::onShilianchouEnd};
    TEventHandle<MercenaryStarLayer> m_beginHandle{this, &MercenaryStarLayer::onTouchBegin};
    TEventHandle<MercenaryStarLayer> m_endHandle{this, &MercenaryStarLayer::onTouchEnd};
    ViewEvents<MercenaryStarLayer> m_events;  // the view's buttons
};

}  // namespace fightNS
