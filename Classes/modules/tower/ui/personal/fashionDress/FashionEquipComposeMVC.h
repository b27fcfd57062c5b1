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
#include "modules/common/ViewEvents.h"
#include "modules/tower/ui/personal/fashionDress/FashionData.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Sprite;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

// A compose cell: how many of its compose row's material the skin bag holds, against the count.
class ComposeNode : public cocos2d::Node {
public:
    void refreshData();
    cocos2d::Label* countLabel = nullptr;
    int32_t composeId = 0;
};

// Town screen 214, the panel of one fashion piece: its name, level, icon, the gold and material
// the next level costs and its attributes now and next, with a compose part the "Open
// Timeline" reveals. The upgrade (811) and compose (815) answers and the skin bag (27 of bag
// 14) redraw it.
class FashionEquipComposeMediator : public LayoutMediator {
public:
    static constexpr unsigned int kTownScreen = 214;

    void inited() override;
    void initContorler() override;

    // Shows the piece at its level; a level without its row leaves the panel as it was.
    void setData(EquipData piece);
    void refreshCompseData();
    void updateTheCurY(cocos2d::Label* label);

    cocos2d::Node* attrContainer() const { return m_attrContainer; }
    EquipData shownPiece() const { return {m_pieceId, m_pieceLevel}; }

private:
    HeldRef<cocos2d::Node> m_tipsHolder;
    HeldRef<cocos2d::Node> m_attrContainerRef;
    cocos2d::Node* m_attrContainer = nullptr;
    cocos2d::extension::ScrollView* m_attrScroll = nullptr;
    int32_t m_textCursorY = 0;
    int32_t m_pieceId = 0;
    int32_t m_pieceLevel = 0;
    int32_t m_materialId = 0;
    std::vector<ComposeNode*> m_composeCells;
};

class FashionEquipComposeController : public CControler {
public:
    void initModle() override;
    void inited() override;
    void onComposeClick(TEvent* event);
    void onstrengthenClick(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    bool checkTouchDown(cocos2d::Vec2 point) const;
    bool checkTouchEnd(cocos2d::Vec2 point) const { return checkTouchDown(point); }
    // Inside the box of that size centred on the node's world position.
    static bool touchButton(cocos2d::Vec2 point, cocos2d::Node* node, float width, float height);

private:
    FashionEquipComposeMediator* screen() const { return static_cast<FashionEquipComposeMediator*>(m_mediator); }
    ViewEvents<FashionEquipComposeController> m_events;
};

class FashionEquipComposeModel : public CModle {
public:
    ~FashionEquipComposeModel() override;
    void inited() override;
    void composeBack(TEvent* event);
    void strengthenBack(TEvent* event);
    void onListBag(TEvent* event);
    FashionEquipComposeMediator* getMediator() const { return static_cast<FashionEquipComposeMediator*>(m_mediator); }

private:
    using Handle = TEventHandle<FashionEquipComposeModel>;
    Handle m_compose{this, &FashionEquipComposeModel::composeBack};
    Handle m_strengthen{this, &FashionEquipComposeModel::strengthenBack};
    Handle m_bag{this, &FashionEquipComposeModel::onListBag};
    bool m_listening = false;
};

}  // namespace fightNS
