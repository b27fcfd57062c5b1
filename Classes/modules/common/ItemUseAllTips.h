#pragma once
#include <map>

#include "comm/TEventHandle.h"
#include "engine/EditBoxDelegate.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"

class GUILayer;
class TEvent;

namespace cocos2d {
class Label;
class Node;
class Sprite;
namespace ui {
class EditBox;
}
}  // namespace cocos2d

namespace fightNS {

class ItemUseAllTipsModel : public CModle {};

// The use-all logic: the count's buttons, the use conditions, the key dialog, the use
// request and the gains of its answers.
class ItemUseAllTipsController : public CControler {
public:
    ~ItemUseAllTipsController() override;
    void initModle() override;
    void inited() override;

    // Clears the bag's use-all flag and releases the popup.
    static void close();

    void onCertainClick(TEvent* event);
    void onAddClick(TEvent* event);
    void onReduceClick(TEvent* event);
    void onTouchUp(TEvent* event);
    void onItemUse(TEvent* event);
    void onDiamondToKey(TEvent* event);
    void onCancelClick(TEvent* event);
    void showReward();

    const std::map<int, int>& getGained() const { return m_gained; }
    int getUseCount() const { return m_useCount; }

private:
    // False, with a log line, when the bag list no longer has the popup's entry.
    bool sendUse(int count);

    std::map<int, int> m_gained;
    int m_useCount = 0;
    RequestLock m_useOut;  // one use out until its answer or its report after a drop
    TEventHandle<ItemUseAllTipsController> m_certain{this, &ItemUseAllTipsController::onCertainClick};
    TEventHandle<ItemUseAllTipsController> m_add{this, &ItemUseAllTipsController::onAddClick};
    TEventHandle<ItemUseAllTipsController> m_reduce{this, &ItemUseAllTipsController::onReduceClick};
    TEventHandle<ItemUseAllTipsController> m_up{this, &ItemUseAllTipsController::onTouchUp};
    TEventHandle<ItemUseAllTipsController> m_use{this, &ItemUseAllTipsController::onItemUse};
    TEventHandle<ItemUseAllTipsController> m_toKey{this, &ItemUseAllTipsController::onDiamondToKey};
    TEventHandle<ItemUseAllTipsController> m_cancel{this, &ItemUseAllTipsController::onCancelClick};
    bool m_listening = false;
};

// How many of one stacked bag item to use at once (town screen 197), opened by the bag's
// use-all: the item's cell, name and count, the number set by plus, minus or typing. It
// stays alive, hidden, while its use is out. Main thread only.
class ItemUseAllTipsMediator : public LayoutMediator, public cocos2d::ui::EditBoxDelegate {
public:
    static constexpr unsigned int kScreen = 197;

    ItemUseAllTipsMediator();
    void inited() override;
    void initContorler() override;

    // The second argument is not used.
    void setData(int itemId, int count, int maximum, int bagIndex);
    void setVisible(bool visible);
    // The count shown, within 1 and the maximum.
    void setChosen(int chosen);

    void editBoxReturn(cocos2d::ui::EditBox* editBox) override;
    void editBoxEditingDidEnd(cocos2d::ui::EditBox*) override {}

    cocos2d::Node* getClose() const { return m_close; }
    cocos2d::ui::EditBox* getEditBox() const { return m_editBox; }
    cocos2d::Label* getNumberLabel() const { return m_inputNum; }
    int getChosen() const { return m_chosen; }
    int getMaximum() const { return m_maximum; }
    int getItemId() const { return m_itemId; }
    int getBagIndex() const { return m_bagIndex; }

private:
    cocos2d::Node* m_close = nullptr;
    cocos2d::Sprite* m_icon = nullptr;
    cocos2d::Sprite* m_iconFrame = nullptr;
    cocos2d::Node* m_editBoxBg = nullptr;
    cocos2d::ui::EditBox* m_editBox = nullptr;
    cocos2d::Label* m_inputNum = nullptr;
    cocos2d::Label* m_count = nullptr;
    cocos2d::Label* m_name = nullptr;
    int m_chosen = 0;
    int m_maximum = 0;
    int m_itemId = 0;
    int m_bagIndex = 0;
};

}  // namespace fightNS
