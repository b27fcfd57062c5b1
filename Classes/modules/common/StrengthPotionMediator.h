#pragma once
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"

class GUILayer;
class TEvent;

namespace cocos2d {
class Node;
class Sprite;
class Touch;
}  // namespace cocos2d

namespace fightNS {

// Drinks a potion (400) and hears the answers to item uses (195).
class StrengthPotionModel : public CModle {
public:
    ~StrengthPotionModel() override;
    void inited() override;
    void usePotion(int itemId);
    void onUseBack(TEvent* event);

private:
    TEventHandle<StrengthPotionModel> m_back{this, &StrengthPotionModel::onUseBack};
    bool m_listening = false;
    RequestLock m_use;  // one potion out until its answer or its report after a drop
};

class StrengthPotionController : public CControler {
public:
    // The selection of the close button.
    static constexpr int kCloseSelected = 99999;

    ~StrengthPotionController() override;
    void initModle() override;
    void inited() override;

    // Counts, gains and the touchable potions from the bag.
    void refresh();
    void onShow(TEvent* event);
    void onSceneTouchDown(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchUp(TEvent* event);
    void onBuyClick(TEvent* event);
    // True when the touch opened the popup or picked the close button or a potion.
    bool touchBegan(cocos2d::Touch* touch);
    void useItem(int itemId);
    void close();

    int getUseTimes() const { return m_useTimes; }
    const std::vector<cocos2d::Sprite*>& getTouchable() const { return m_touchable; }

private:
    int m_useTimes = 0;
    int m_selected = 0;
    bool m_touchBegan = false;
    std::vector<cocos2d::Sprite*> m_touchable;
    TEventHandle<StrengthPotionController> m_show{this, &StrengthPotionController::onShow};
    TEventHandle<StrengthPotionController> m_sceneDown{this, &StrengthPotionController::onSceneTouchDown};
    TEventHandle<StrengthPotionController> m_down{this, &StrengthPotionController::onTouchDown};
    TEventHandle<StrengthPotionController> m_up{this, &StrengthPotionController::onTouchUp};
    TEventHandle<StrengthPotionController> m_buy{this, &StrengthPotionController::onBuyClick};
};

// The stamina potions (town screen 152, kept hidden by the main city; battle 38, made on
// demand): the three sizes with their gains and counts; a tap on a held potion drinks one
// within the VIP level's daily uses; buy leads to the stamina purchase. Main thread only.
class StrengthPotionMediator : public LayoutMediator {
public:
    static constexpr unsigned int kTownScreen = 152;
    static constexpr unsigned int kBattleScreen = 38;
    static constexpr int kPotions[3] = {89100, 89200, 89300};

    // What a stamina plus button does: with a potion held, the popup is shown (in the city
    // the kept one, in battle one registered on `parent`) and 914 posted; otherwise the
    // stamina purchase (town 96 or battle 19) opens and 913 is posted.
    static void openFromPlus(cocos2d::Node* parent);
    // The stamina purchase screen of the scene, made visible (city) or registered (battle).
    static void openRecharge(cocos2d::Node* parent);
    // Whether a touch at `p` (world space) falls on the main-city interface's stamina plus: from
    // 120 points left of it to 41 right, within 60 above or below. False without the interface.
    static bool onPlusArea(cocos2d::Vec2 p);

    StrengthPotionMediator();
    void inited() override;
    void initContorler() override;
    // Visibility and touches together.
    void setVisible(bool visible);

    cocos2d::Node* getClose() const { return m_close; }

private:
    cocos2d::Node* m_close = nullptr;
};

}  // namespace fightNS
