#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "CarnivalConfigAnswer.pb.h"
#include "CarnivalHitData.pb.h"
#include "comm/TEventHandle.h"
#include "engine/Macros.h"
#include "engine/Node.h"
#include "inc/HeldRef.h"

class GUILayer;
class TEvent;

namespace fightNS {

// Shows the prize-pool hits of one draw one after the other on the layout's "Play Timeline":
// each hit's percentage, the diamonds won and the pool before it, with sound 39. Touches close
// it only once its first 3 seconds are over. Main thread.
class ZhuanzhuanWinningLayer : public cocos2d::Node {
public:
    static constexpr float kCloseDelay = 3.0f;

    CREATE_FUNC(ZhuanzhuanWinningLayer);
    ~ZhuanzhuanWinningLayer() override;
    bool init() override;
    void update(float dt) override;

    // Hits are numbered 1, 2, ... in the order they are added.
    void addReward(const CarnivalHitData& hit);
    // Shows hit `currentHit()`; nothing once the hits are used up.
    void start();

    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onTimelineEnded(TEvent* event);

    cocos2d::Node* node(const std::string& name) const;
    int currentHit() const { return m_currentHit; }
    int hitCount() const { return m_hitCount; }
    float closeDelay() const { return m_closeDelay; }

private:
    ZhuanzhuanWinningLayer() = default;
    void showPoolPercents();

    HeldRef<GUILayer> m_view;
    CarnivalConfigAnswer m_config;
    float m_closeDelay = kCloseDelay;
    int m_hitCount = 0;
    int m_currentHit = 1;
    bool m_closing = false;
    std::map<int, CarnivalHitData> m_hits;
    TEventHandle<ZhuanzhuanWinningLayer> m_beginHandle{this, &ZhuanzhuanWinningLayer::onTouchBegin};
    TEventHandle<ZhuanzhuanWinningLayer> m_endHandle{this, &ZhuanzhuanWinningLayer::onTouchEnd};
    TEventHandle<ZhuanzhuanWinningLayer> m_timelineHandle{this, &ZhuanzhuanWinningLayer::onTimelineEnded};
};

}  // namespace fightNS
