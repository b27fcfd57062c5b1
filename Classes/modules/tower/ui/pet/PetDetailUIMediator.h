#pragma once
#include <string>
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"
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

class PetDetailUIMediator;

// The detail's button and cost icons: activation (727) or a degree up (729) once gold and
// materials suffice on this side; the gold prompt (95), notice 35 or notice 687 otherwise.
class PetDetailUIController : public CControler {
public:
    static constexpr int kGoldShortText = 18, kMaterialShortText = 35, kTopDegreeText = 687;

    void initModle() override;
    void inited() override;

    void onCloseClick(TEvent* event);
    void onActivateClick(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchUp(TEvent* event);
    void checkTouchUp(cocos2d::Touch* touch);
    void showRewardTips(int itemId, cocos2d::Sprite* icon);
    void showWarningDialog(int textId);

private:
    PetDetailUIMediator* screen() const;

    bool m_touchBegan = false;
    ViewEvents<PetDetailUIController> m_events;
};

// Town screen 199: one pet over the pet window, its name, icon, attack type, description,
// capacity, degree and two attributes, and what its button costs: the activation, the next
// degree with the gains, or nothing at the top degree. Redrawn on each 378.
class PetDetailUIMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 199;
    static constexpr int kCostSlots = 3;

    PetDetailUIMediator();
    ~PetDetailUIMediator() override;
    void inited() override;
    void initContorler() override;
    void setVisible(bool visible);

    void setPet(int petId);
    void initData(TEvent* event);
    void resetPetData();
    void initAdditionData(int degree);
    // The attribute's value text into `label` ("+%d" or "+%0.2f%%"); other ids leave it.
    void setAttrValue(int attrId, int value, cocos2d::Label* label);

    int getPetId() const { return m_petId; }
    const std::vector<cocos2d::Sprite*>& costIcons() const { return m_costIcons; }
    cocos2d::Node* getOverlay() const { return m_overlay; }

private:
    void drawCostSlot(int slot, int itemId, int needed);
    void setText(const char* name, const std::string& text);

    cocos2d::Node* m_overlay = nullptr;  // within the view
    int m_petId = 0;
    int m_degree = 0;
    int m_activated = 0;
    int m_capacity = 0;
    int m_attrIds[2] = {0, 0};
    int m_attrValues[2] = {0, 0};
    std::vector<cocos2d::Sprite*> m_costIcons;  // within the view
    TEventHandle<PetDetailUIMediator> m_refresh{this, &PetDetailUIMediator::initData};
};

// Sends the activation (727) and the degree up (729); on a yes asks for the pet list again
// (and the pet bag after an activation).
class PetDetailUIModel : public CModle {
public:
    static constexpr int kActivate = 727, kActivateBack = 728, kUpgrade = 729, kUpgradeBack = 730;

    ~PetDetailUIModel() override;
    void inited() override;
    void activatePet(int id);
    void upgradePet(int id);
    void onActivateBack(TEvent* event);
    void onUpgradeBack(TEvent* event);

private:
    bool m_listening = false;
    RequestLock m_activateOut, m_upgradeOut;  // each goes once until its answer
    TEventHandle<PetDetailUIModel> m_activated{this, &PetDetailUIModel::onActivateBack};
    TEventHandle<PetDetailUIModel> m_upgraded{this, &PetDetailUIModel::onUpgradeBack};
};

}  // namespace fightNS
