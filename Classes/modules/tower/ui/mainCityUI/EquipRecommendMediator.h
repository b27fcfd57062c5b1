#pragma once
#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "modules/common/RequestLock.h"

class GUINode;
class TEvent;
namespace cocos2d {
class Node;
}

namespace fightNS {

class Slot;

// Hears the answer to the popup's own item use (195) while the popup exists.
class EquipRecommendModle : public CModle {
public:
    ~EquipRecommendModle() override;
    void inited() override;
    void onItemUse(TEvent* event);

private:
    bool m_listening = false;
    TEventHandle<EquipRecommendModle> m_used{this, &EquipRecommendModle::onItemUse};
};

// The popup's buttons and the city's touches (301, 303) that reach its item cell.
class EquipRecommendController : public CControler {
public:
    ~EquipRecommendController() override;
    void initModle() override;
    void inited() override;
    void onSure(TEvent* event);
    void onCloseClick(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);

private:
    void bind(bool on);
    HeldRef<GUINode> m_view;
    bool m_listening = false;
    TEventHandle<EquipRecommendController> m_sure{this, &EquipRecommendController::onSure};
    TEventHandle<EquipRecommendController> m_close{this, &EquipRecommendController::onCloseClick};
    TEventHandle<EquipRecommendController> m_down{this, &EquipRecommendController::onTouchDown};
    TEventHandle<EquipRecommendController> m_end{this, &EquipRecommendController::onTouchEnd};
};

// The equipment recommendation (town screen 62): the city's popup for the first queued
// suggestion, a better piece to wear (bag type 3) or an item worth using (bag type 1), with one
// button. Wearing over a levelled piece goes through the inherit tip; a title item opens the
// titles; a usable item is used and the popup waits for that use's answer. The main city hangs
// the view on its node; releasing the screen takes the view off, drops the first suggestion and
// lets the city show the next. Main thread only.
class EquipRecommendMediator : public CMediator {
public:
    static constexpr unsigned kScreen = 62;
    static constexpr int kSlotType = 38;

    ~EquipRecommendMediator() override;
    void inited() override;
    void initContorler() override;
    bool isVisiable() override;

    // Stores the suggestion and fills the popup from its row; a missing row leaves it as it was.
    void loadId(unsigned long long itemId, int pos, int inherit, int bagType);
    // The tips of the item on show at a world point.
    void creatTIp(cocos2d::Vec2 point);
    void setvisible(bool) {}
    void setcurItemId(unsigned long long id) { m_itemId = id; }
    unsigned long long getcurItemId() const { return m_itemId; }
    int getcurPos() const { return m_pos; }
    int getBagType() const { return m_bagType; }
    int getInherit() const { return m_inherit; }

    // "onSure": wear, hand over to the titles or use, by bag and item type.
    void sure();
    // The answer to this popup's own use (while its use is out).
    void onUseAnswer(int result, int itemId);
    int useOut() const { return m_useOut.locked() ? m_useItemId : 0; }

    GUINode* getView() const { return m_view.get(); }
    cocos2d::Node* node(const char* name) const;
    Slot* getSlot() const { return m_slot; }
    cocos2d::Node* getTipHolder() const { return m_tipHolder.get(); }

private:
    void wear();
    void useItem();
    // The main city's view, where the screens this one opens go.
    cocos2d::Node* cityView() const;

    HeldRef<GUINode> m_view;
    HeldRef<cocos2d::Node> m_tipHolder;
    Slot* m_slot = nullptr;  // over "slot"; ours
    unsigned long long m_itemId = 0;
    int m_pos = 0, m_inherit = 0, m_bagType = 0;
    RequestLock m_useOut;  // one use out until its answer or its report after a drop
    int m_useItemId = 0;   // the item that use is for
};

}  // namespace fightNS
