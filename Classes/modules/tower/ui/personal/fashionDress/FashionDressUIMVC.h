#pragma once
#include <cstdint>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Node.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"
#include "modules/common/InterfaceFigure.h"
#include "modules/common/ViewEvents.h"
#include "modules/tower/ui/personal/fashionDress/FashionData.h"

class GUILayer;
class GUINode;
class TEvent;
namespace cocos2d {
class Label;
class Sprite;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

class Entity;

// One cell of the wardrobe's list: a fashion's icon in its quality frame, name, stars, whether it
// is worn, and for one not owned whether it can be activated now.
class FashionNode : public cocos2d::Node {
public:
    FashionNode();
    ~FashionNode() override;

    void bindData(const FashionData& data);
    // 1 when the star row exists and the player's level, skin items and gold reach it.
    static int checkActivate(int fashionId, int star);
    void selected();
    void unselected();

    int getFashionId() const { return m_fashionId; }
    int getStarLevel() const { return m_star; }
    int getFC() const { return m_fightCapacity; }
    int getExtraFC() const { return m_starCapacity; }
    int getState() const { return m_state; }
    cocos2d::Node* node(const char* name) const;

private:
    HeldRef<GUINode> m_view;
    int m_fashionId = 0;
    int m_fightCapacity = 0;
    int m_starCapacity = 0;
    int m_star = 0;
    int m_state = 2;
};

// Town screen 8, the wardrobe: the first ten fashions of the table, the role wearing the selected
// one, its capacity and attribute text; wears or takes off an owned fashion (812), and opens the
// activation and star-up (193) and the attribute tip (192). It asks for no list itself: each list
// answer (805) rebinds the cells. Closing shows the character panel again.
class FashionDressUIMediator : public LayoutMediator {
public:
    static constexpr unsigned int kTownScreen = 8;
    static constexpr int kSlots = 10;

    ~FashionDressUIMediator() override;
    void inited() override;
    void initContorler() override;

    void resetMyselInfo(TEvent* event);
    void initData();
    void selectFashion(int index);
    void resetFashionData();
    void refreshAttr(int index);
    static int checkEquipUpgradeAvailable(int pieceId, int level);
    void updateTheCurY(cocos2d::Label* label);

    FashionData* slots() { return m_slots; }
    FashionNode* cell(int index) const;
    int selectedIndex() const { return m_selectedIndex; }
    int listHeight() const { return m_listHeight; }
    cocos2d::Node* attrContainer() const { return m_attrContainer.get(); }
    const std::vector<cocos2d::Sprite*>& pieceIcons() const { return m_pieceIcons; }
    Entity* figure() const { return m_figure.entity(); }

private:
    cocos2d::Node* m_figureNode = nullptr;
    cocos2d::Node* m_activateNode = nullptr;
    cocos2d::Label* m_buttonCaption = nullptr;
    cocos2d::Node* m_starUpMark = nullptr;
    cocos2d::Node* m_effectMark = nullptr;
    InterfaceFigure m_figure;
    cocos2d::Label* m_fightCapLabel = nullptr;
    cocos2d::Label* m_nameLabel = nullptr;
    FashionData m_slots[kSlots];
    HeldRef<FashionNode> m_cells[kSlots];
    int m_listHeight = 0;
    int m_selectedIndex = 0;
    cocos2d::extension::ScrollView* m_listScroll = nullptr;
    cocos2d::extension::ScrollView* m_attrScroll = nullptr;
    std::vector<cocos2d::Sprite*> m_pieceIcons;  // nodes of the layer
    HeldRef<cocos2d::Node> m_attrContainer;
    int m_textCursorY = 0;
};

class FashionDressUIControler : public CControler {
public:
    ~FashionDressUIControler() override;
    void initModle() override;
    void inited() override;

    void onPlus01Click(TEvent* event);
    void onPlus02Click(TEvent* event);
    void onActivateClick(TEvent* event);
    void onShuxingClick(TEvent* event);
    void onShengxingClick(TEvent* event);
    // Releases the screen: `this` goes with it.
    void onCloseButtonClick(TEvent* event);
    void onBagClick(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    void resetMyselInfo(TEvent* event);
    void showWarningDialog(int textId);
    void onCertainClick(TEvent* event);
    void onCancelClick(TEvent* event);
    int findDefaultFashion() { return 0; }
    static bool touchButton(cocos2d::Vec2 point, cocos2d::Node* node, float width, float height);

private:
    FashionDressUIMediator* screen() const { return static_cast<FashionDressUIMediator*>(m_mediator); }
    void openUpgrade();
    using Handle = TEventHandle<FashionDressUIControler>;
    Handle m_attr{this, &FashionDressUIControler::resetMyselInfo};
    ViewEvents<FashionDressUIControler> m_events;
    bool m_listening = false;
    int m_touchedCell = 0;
    int m_touchedPiece = 0;
    bool m_cellHit = false;
    bool m_pieceHit = false;
};

class FashionDressUIModle : public CModle {
public:
    ~FashionDressUIModle() override;
    void inited() override;
    static void getFashionDressList();
    static void exchangeRequest(int fashionId);
    void onFashionListCallBack(TEvent* event);
    void onFashionChangeCallBack(TEvent* event);

private:
    using Handle = TEventHandle<FashionDressUIModle>;
    Handle m_list{this, &FashionDressUIModle::onFashionListCallBack};
    Handle m_change{this, &FashionDressUIModle::onFashionChangeCallBack};
    bool m_listening = false;
};

}  // namespace fightNS
