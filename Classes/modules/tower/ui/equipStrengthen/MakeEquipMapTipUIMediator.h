#pragma once
#include <cstdint>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class TEvent;

namespace cocos2d {
class Node;
}

namespace fightNS {

class Slot;

class MakeEquipMapTipUIModle : public CModle {};

// The popup's touches (a drag of more than 5 points is no tap; outside the popup and the
// material origin it closes) and its compose and decompose buttons.
class MakeEquipMapTipUIController : public CControler {
public:
    void initModle() override { m_modle = new MakeEquipMapTipUIModle(); }
    void inited() override;
    void onTouchDown(TEvent* event);
    void onTouchMove(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onSynClick(TEvent*);
    void onResolveClick(TEvent*);

private:
    cocos2d::Vec2 m_downAt;
    bool m_moved = false;
    ViewEvents<MakeEquipMapTipUIController> m_events;
};

// The recipe tip over the bag (town screen 60): the recipe item, the equipment it makes, its two
// inputs with owned/needed (red when short) and a compose button sending the recipe's compose id
// (42, all 0) when both inputs are held, one at a time; touching an input opens the material
// origin popup (61) beside it, the recipe or the product an item tip. A successful compose asks
// for the item bag and closes the tip, and the origin popup never outlives it. Main thread only.
class MakeEquipMapTipUIMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 60;

    MakeEquipMapTipUIMediator();
    ~MakeEquipMapTipUIMediator() override;
    void initContorler() override { m_controller = new MakeEquipMapTipUIController(); }
    void inited() override;
    virtual bool getMaterialEnough() const { return m_materialEnough; }
    virtual void setMaterialEnough(bool const& enough) { m_materialEnough = enough; }

    void loadTheMapById(int itemId);
    void requestComposEquip();
    void onAnswerComposEquip(TEvent* event);
    void creatEquipTip(cocos2d::Vec2 point);
    void creatMapTip(cocos2d::Vec2 point);
    void OpenMapTip();
    void OpenMaterialTip();
    bool isInRect(cocos2d::Vec2 location) const;

    // The layout's node, logged when it lacks it.
    cocos2d::Node* node(const char* name) const;
    cocos2d::Node* tipNode() const { return m_tipNode; }
    // Product, material, first input, recipe: the order a touch's end tests them in.
    Slot* slot(int k) const { return m_slots[k]; }
    uint32_t composeId() const { return m_composeId; }

private:
    void openOrigin(uint32_t itemId);

    Slot* m_slots[4] = {};  // ours
    cocos2d::Node* m_bg = nullptr;
    cocos2d::Node* m_originHolder = nullptr;
    cocos2d::Node* m_tipNode = nullptr;  // in the view
    bool m_materialEnough = false;
    bool m_listening = false;
    RequestLock m_composeOut;  // only the answer to ours is ours
    uint32_t m_composeId = 0, m_firstInputId = 0, m_materialId = 0, m_productId = 0;
    TEventHandle<MakeEquipMapTipUIMediator> m_answer{this, &MakeEquipMapTipUIMediator::onAnswerComposEquip};
};

}  // namespace fightNS
