#pragma once
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "modules/tower/ui/randomAward/HandBoxes.h"

class TEvent;

namespace cocos2d {
class Sprite;
class Touch;
}  // namespace cocos2d

namespace fightNS {

class PreviewMediator;
class TipsNode;

// The prize preview's tabs (pool and kind, each click rebuilding the grid), the prizes' tips by
// their content boxes (a drag over 40 points is a scroll and shows none) and the hand-made close
// box (130 x 35 points around the button).
class PreviewController : public CControler {
public:
    static constexpr int kCloseTarget = kPreviewClose;

    ~PreviewController() override;
    void initModle() override;
    void inited() override;

    void onGoldClick(TEvent* event);
    void onDiamondClick(TEvent* event);
    void onEquipClick(TEvent* event);
    void onMazaiClick(TEvent* event);
    void onMaterialClick(TEvent* event);
    void onTreasureClick(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchMove(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onRefreshItemSprite(TEvent* event);
    bool checkTouchDown(cocos2d::Touch* touch);
    void checkTouchUp(cocos2d::Touch* touch);
    void showRewardTips(int itemId, cocos2d::Sprite* icon);
    // Releases the screen: nothing of it may be touched afterwards.
    void close();

    int getPool() const { return m_pool; }
    int getKind() const { return m_kind; }
    const std::vector<cocos2d::Sprite*>& getIcons() const { return m_icons; }
    TipsNode* getLastTips() const { return m_tips; }

private:
    PreviewMediator* screen() const;
    void kindClicked(const char* tab, int kind);
    void rebuild();
    void bind(bool on);

    bool m_accepted = false;
    int m_touched = 0;
    int m_pool = 2;
    int m_kind = 2;
    std::vector<cocos2d::Sprite*> m_icons;
    TipsNode* m_tips = nullptr;  // the tips layer's; not dereferenced
    bool m_bound = false;

    TEventHandle<PreviewController> m_gold{this, &PreviewController::onGoldClick};
    TEventHandle<PreviewController> m_diamond{this, &PreviewController::onDiamondClick};
    TEventHandle<PreviewController> m_equip{this, &PreviewController::onEquipClick};
    TEventHandle<PreviewController> m_mazai{this, &PreviewController::onMazaiClick};
    TEventHandle<PreviewController> m_material{this, &PreviewController::onMaterialClick};
    TEventHandle<PreviewController> m_treasure{this, &PreviewController::onTreasureClick};
    TEventHandle<PreviewController> m_down{this, &PreviewController::onTouchDown};
    TEventHandle<PreviewController> m_move{this, &PreviewController::onTouchMove};
    TEventHandle<PreviewController> m_up{this, &PreviewController::onTouchEnd};
    TEventHandle<PreviewController> m_refresh{this, &PreviewController::onRefreshItemSprite};
};

}  // namespace fightNS
