#pragma once
#include <map>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Macros.h"
#include "engine/Node.h"
#include "inc/HeldRef.h"
#include "modules/tower/ui/randomAward/HandBoxes.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Sprite;
class Touch;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

class TipsNode;

// The carnival's prize preview: every item its configuration announces, six to a row in the
// scroll view "sc" (690 points wide, 380 shown), highest grade first; a touched prize shows its
// tips, "close" ends the pop-up. Built over the treasure hunt's preview layout with the
// carnival's title. Added as a child of the carnival screen; main thread only.
class ZhuanzhuanRewardPreviewLayer : public cocos2d::Node {
public:
    static constexpr float kContentWidth = 690, kShownHeight = 380;
    static constexpr int kColumns = 6, kCloseTarget = kPreviewClose;

    CREATE_FUNC(ZhuanzhuanRewardPreviewLayer);
    ~ZhuanzhuanRewardPreviewLayer() override;
    bool init() override;
    void onEnter() override;
    virtual void setListener();
    virtual void releaseListener() {}

    void initItemRewards();
    static int getItemColorById(int itemId);
    void sortData();
    void initItemData(int itemId);

    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);
    bool checkTouchDown(cocos2d::Touch* touch);
    void checkTouchUp(cocos2d::Touch* touch);
    void touchButton() {}
    void close();
    void showRewardTips(int itemId, cocos2d::Sprite* icon);

    GUILayer* getView() const { return m_view.get(); }
    cocos2d::Node* node(const char* name) const;
    cocos2d::extension::ScrollView* getScrollView() const { return m_scroll; }
    const std::vector<cocos2d::Sprite*>& getIcons() const { return m_icons; }
    TipsNode* lastTips() const { return m_tips; }

private:
    ZhuanzhuanRewardPreviewLayer() = default;

    HeldRef<GUILayer> m_view;
    std::vector<cocos2d::Sprite*> m_icons;  // inside the scroll content, in display order
    cocos2d::extension::ScrollView* m_scroll = nullptr;
    cocos2d::Node* m_close = nullptr;
    float m_contentWidth = kContentWidth, m_shownHeight = kShownHeight, m_contentHeight = kShownHeight;
    std::multimap<int, int> m_items;  // grade -> id, equal grades in insertion order
    int m_count = 0;
    TipsNode* m_tips = nullptr;  // the tips layer's
    bool m_accepted = false;
    int m_touched = 0;
    cocos2d::Node* m_tipsParent = nullptr;
    TEventHandle<ZhuanzhuanRewardPreviewLayer> m_downHandle{this, &ZhuanzhuanRewardPreviewLayer::onTouchBegin};
    TEventHandle<ZhuanzhuanRewardPreviewLayer> m_upHandle{this, &ZhuanzhuanRewardPreviewLayer::onTouchEnd};
};

}  // namespace fightNS
