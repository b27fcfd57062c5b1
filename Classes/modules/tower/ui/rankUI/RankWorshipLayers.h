#pragma once
#include <string>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Node.h"
#include "inc/HeldRef.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Sprite;
class Touch;
}  // namespace cocos2d

namespace fightNS {

enum class ChampionType;

// A pop-up node of the worship screen over a layout of its own: the open effect when it
// enters, the close effect that takes it off its parent, touches one by one.
class RankWorshipPopup : public cocos2d::Node {
public:
    ~RankWorshipPopup() override;
    void onEnter() override;
    // The close effect, then off the parent; a second call does nothing.
    void close();
    GUILayer* getView() const { return m_view; }
    cocos2d::Node* node(const char* name) const;
    bool isClosing() const { return m_closing; }

protected:
    bool load(const char* file);

    HeldRef<GUILayer> m_view;
    bool m_closing = false;
};

// The champion's own layer: the diamonds the server reports for the champion and the way to
// publish a diamond reward for the worshippers.
class RankWorshipTipLayer : public RankWorshipPopup {
public:
    static RankWorshipTipLayer* create();
    ~RankWorshipTipLayer() override;
    bool init() override;
    void onEnter() override;
    void setType(ChampionType type) { m_type = type; }
    ChampionType getType() const { return m_type; }

    void onDataAns(TEvent* event);
    void onTouchDown(TEvent* event);
    void onMobaiClick(TEvent* event);

private:
    ChampionType m_type;
    ViewEvents<RankWorshipTipLayer> m_events;
    TEventHandle<RankWorshipTipLayer> m_data{this, &RankWorshipTipLayer::onDataAns};
};

// The choice of the diamond reward to publish, paid on confirm (658).
class RankWorshipAwardLayer : public RankWorshipPopup {
public:
    static constexpr int kOptions = 3;

    static RankWorshipAwardLayer* create();
    ~RankWorshipAwardLayer() override;
    bool init() override;
    void onEnter() override;
    void setType(ChampionType type);
    int chosen() const { return m_chosen; }

    void onTouchDown(TEvent* event);
    void onTouchUp(TEvent* event);
    void onAwardClicked(TEvent* event);
    void onAnwardAns(TEvent* event);

private:
    void choose(int option);

    bool m_typed = false;
    ChampionType m_type;
    int m_chosen = -1;
    int m_pressed = -1;
    bool m_beganOutside = false, m_beganOnClose = false;
    RequestLock m_publishOut;  // the award costs diamonds: one out at a time
    ViewEvents<RankWorshipAwardLayer> m_events;
    TEventHandle<RankWorshipAwardLayer> m_answer{this, &RankWorshipAwardLayer::onAnwardAns};
};

// What a worship earned: the champion's name, up to two items, the diamonds received and given.
class RankWorshipRewardLayer : public RankWorshipPopup {
public:
    static RankWorshipRewardLayer* create();
    bool init() override;
    void setReward(bool serialTwo, const std::string& name, const std::vector<int>& itemIds, int diamond, int giveDiamond,
                   int monthExtra);
    void createTips(int itemId, cocos2d::Node* icon);
    cocos2d::Sprite* itemFrame(int slot) const { return slot >= 0 && slot < 2 ? m_frames[slot] : nullptr; }

    void onTouchDown(TEvent* event);
    void onTouchUp(TEvent* event);
    void onCertainClick(TEvent* event);

private:
    bool m_beganOutside = false;
    cocos2d::Sprite* m_frames[2] = {nullptr, nullptr};  // children of the item backgrounds' parent
    ViewEvents<RankWorshipRewardLayer> m_events;
};

}  // namespace fightNS
