#pragma once
#include <array>
#include <string>
#include <vector>

#include "CarnivalConfigAnswer.pb.h"
#include "comm/TEventHandle.h"
#include "engine/Macros.h"
#include "engine/Node.h"
#include "inc/HeldRef.h"

class GUILayer;
class GUINode;
class TEvent;
namespace cocos2d {
class Sprite;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

class TipsNode;

// The prize icons of the open rank-reward pop-up, in row order and within a row in item order.
extern std::vector<cocos2d::Sprite*> zzRewardVec;

// One rank bracket: its places as text and its prizes with counts.
class ZhuanzhuanRankRewardNode : public cocos2d::Node {
public:
    static constexpr int kItemPlaces = 4;
    CREATE_FUNC(ZhuanzhuanRankRewardNode);
    ~ZhuanzhuanRankRewardNode() override;
    bool init() override;
    void bindData(const CarnivalRankRewardData& bracket);
    cocos2d::Node* node(const std::string& name) const;

private:
    ZhuanzhuanRankRewardNode() = default;
    GUINode* m_view = nullptr;  // retained
    cocos2d::Node* m_label = nullptr;
};

// What each range of places of the carnival's rank wins; a touch on a prize opens its tips.
// Main thread.
class ZhuanzhuanRankRewardUILayer : public cocos2d::Node {
public:
    static constexpr int kRowSlots = 20, kRowHeight = 150, kCloseIndex = 99999;

    CREATE_FUNC(ZhuanzhuanRankRewardUILayer);
    ~ZhuanzhuanRankRewardUILayer() override;
    bool init() override;
    void onEnter() override;
    virtual void setListener();
    virtual void releaseListener() {}

    void initItemRewards();
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);
    void close();
    void showRewardTips(int itemId, cocos2d::Sprite* icon);

    cocos2d::Node* node(const std::string& name) const;
    ZhuanzhuanRankRewardNode* row(int i) const { return i >= 0 && i < kRowSlots ? m_rows[i] : nullptr; }
    TipsNode* lastTips() const { return m_tips; }

private:
    ZhuanzhuanRankRewardUILayer() = default;
    // The 1-based index of the icon under the point, kCloseIndex for the close button, else 0.
    int touchedAt(const cocos2d::Vec2& at) const;

    HeldRef<GUILayer> m_view;
    cocos2d::extension::ScrollView* m_scroll = nullptr;
    cocos2d::Node* m_close = nullptr;
    int m_contentWidth = 470, m_viewHeight = 470;
    TipsNode* m_tips = nullptr;
    bool m_touchAccepted = false;
    int m_touchIndex = 0;
    cocos2d::Node* m_tipsParent = nullptr;
    std::array<ZhuanzhuanRankRewardNode*, kRowSlots> m_rows{};
    std::vector<cocos2d::Sprite*> m_icons;  // this pop-up's share of zzRewardVec
    CarnivalConfigAnswer m_config;
    TEventHandle<ZhuanzhuanRankRewardUILayer> m_touchBeginHandle{this, &ZhuanzhuanRankRewardUILayer::onTouchBegin};
    TEventHandle<ZhuanzhuanRankRewardUILayer> m_touchEndHandle{this, &ZhuanzhuanRankRewardUILayer::onTouchEnd};
};

}  // namespace fightNS
