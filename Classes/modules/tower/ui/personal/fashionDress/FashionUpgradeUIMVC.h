#pragma once
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"
#include "modules/common/ViewEvents.h"
#include "modules/tower/ui/personal/fashionDress/FashionData.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
class Sprite;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

class TipsNode;

// Town screen 193, a fashion's activation (806) or star-up (808): its icon, name, stars and level,
// the attributes with the next star's values, the effect, the pieces' bonuses, and the gold and
// material of the next step. It redraws from each answer, so stars can be raised in a row;
// closing asks the wardrobe's list again (804).
class FashionUpgradeUIMediator : public LayoutMediator {
public:
    static constexpr unsigned int kTownScreen = 193;

    void inited() override;
    void initContorler() override;

    // Keeps the copy and redraws; a fashion without its row or star row draws nothing.
    void setData(FashionData data);
    void setUpgradeMaterial(int star);
    void updateTheCurY(cocos2d::Label* label);

    const FashionData& fashion() const { return m_fashion; }
    cocos2d::Node* attrContainer() const { return m_attrContainer; }
    cocos2d::Node* tipsHolder() const { return m_tipsHolder.get(); }
    const std::vector<cocos2d::Sprite*>& materialIcons() const { return m_materialIcons; }

private:
    HeldRef<cocos2d::Node> m_tipsHolder;
    HeldRef<cocos2d::Node> m_attrContainerRef;
    cocos2d::Node* m_attrContainer = nullptr;
    cocos2d::extension::ScrollView* m_attrScroll = nullptr;
    std::vector<cocos2d::Sprite*> m_materialIcons;  // nodes of the layer
    FashionData m_fashion;
    int m_textCursorY = 0;
};

class FashionUpgradeUIControler : public CControler {
public:
    void initModle() override;
    void inited() override;
    // Checks the maximum star (385), gold (95, text 18) and material (517), then activates or
    // raises a star.
    void onUpgradeClick(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    static bool touchButton(cocos2d::Vec2 point, cocos2d::Node* node, float width, float height);
    void showRewardTips(int itemId, cocos2d::Sprite* icon);
    void showWarningDialog(int textId);
    // Asks the wardrobe's list (804) and releases the screen: `this` goes with it.
    void close();

private:
    FashionUpgradeUIMediator* screen() const { return static_cast<FashionUpgradeUIMediator*>(m_mediator); }
    TipsNode* m_itemTips = nullptr;
    int m_touchedIcon = -1;
    ViewEvents<FashionUpgradeUIControler> m_events;
};

class FashionUpgradeUIModel : public CModle {
public:
    ~FashionUpgradeUIModel() override;
    void inited() override;
    void activateCall(int fashionId);
    void upgradeCall(int fashionId);
    void upgradeBack(TEvent* event);

private:
    RequestLock m_upgrade;  // an activation or a star, one out at a time
    TEventHandle<FashionUpgradeUIModel> m_back{this, &FashionUpgradeUIModel::upgradeBack};
    bool m_listening = false;
};

}  // namespace fightNS
