#pragma once
#include <array>

#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"

class GUINode;

namespace cocos2d {
class Label;
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

class EquipStrengthenUIMediator;
class Slot;
struct GuiPareStruct;

class SelectEquipSelfUIModle : public CModle {};
class SelectEquipSelfUIController : public CControler {
public:
    void initModle() override { m_modle = new SelectEquipSelfUIModle(); }
};

// The worn-equipment picker (town screen 20), the workshop's left half on the worn side: six
// cells, one per worn part, labelled with name and strengthen level or with stars and name, a
// red dot on each piece that can be worked on now, and the workshop's tab dots. The workshop
// drives it; a release on a cell selects that worn piece through the cell's own action. The
// view is held here and lives in the workshop's "m_nodeLeft" while shown. Main thread only.
class SelectEquipOnSelfUIMediator : public CMediator {
public:
    static constexpr unsigned kScreen = 20;
    static constexpr int kParts = 6;

    ~SelectEquipOnSelfUIMediator() override;
    void initContorler() override { m_controller = new SelectEquipSelfUIController(); }
    void inited() override;
    bool isVisiable() override;

    // -1 stores only; another part lights its cell alone (6 and 7 light none).
    void setCurSelect(int part);
    int curSelect() const { return m_part; }
    void setAllSlotLightDown();
    void onUpdateEquip();
    // 1 the strengthening labels, anything else the star labels.
    void showStarsOrStrength(int mode);
    void CheckStrengthEquip();
    void CheckUpStarEquip();
    void setRedShowBuyIndex(int part);
    void showStrengthBtnRed();
    void showUpStarBtnRed();
    // Hit-tests all six cells; a release on the weapon cell also ends the workshop's guide step.
    void IsInSlot(cocos2d::Vec2 point, bool release);
    int guideEquipWeaponBtn(GuiPareStruct* step);
    // The weapon cell's world origin; (0, 0) until the workshop's layout animation has finished.
    cocos2d::Vec2 getWeaponPosition() const;

    GUINode* getView() const { return m_view.get(); }
    Slot* cell(int part) const;
    cocos2d::Label* levelLabel(int part) const { return at(m_levelLabels, part); }
    cocos2d::Label* nameLevelLabel(int part) const { return at(m_nameLevelLabels, part); }
    cocos2d::Label* starNumLabel(int part) const { return at(m_starNumLabels, part); }
    cocos2d::Label* starNameLabel(int part) const { return at(m_starNameLabels, part); }
    cocos2d::Sprite* starSprite(int part) const { return at(m_starSprites, part); }
    cocos2d::Sprite* redDot(int part) const { return at(m_redDots, part); }

private:
    template <class T>
    static T* at(const std::array<T*, kParts>& list, int part) {
        return part >= 0 && part < kParts ? list[static_cast<size_t>(part)] : nullptr;
    }
    EquipStrengthenUIMediator* workshop() const;
    void reSetStarInfoPos(int part);
    void hideRedDots();
    void showTabDot(const char* name, bool on);

    HeldRef<GUINode> m_view;
    cocos2d::Node* m_strengthNode = nullptr;  // in the view
    cocos2d::Node* m_starNode = nullptr;
    std::array<Slot*, kParts> m_cells{};  // ours
    std::array<cocos2d::Label*, kParts> m_levelLabels{}, m_nameLevelLabels{}, m_starNumLabels{}, m_starNameLabels{};
    std::array<cocos2d::Sprite*, kParts> m_starSprites{}, m_redDots{};
    int m_part = -1;
};

}  // namespace fightNS
