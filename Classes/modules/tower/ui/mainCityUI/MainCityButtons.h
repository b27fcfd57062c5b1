#pragma once
#include <functional>
#include <string>

#include "comm/TEventHandle.h"

class GUILayer;
class GUINode;
class TEvent;
class TEventDispathcher;
struct tagUISet;
namespace cocos2d {
class Node;
}

namespace fightNS {

// One clickable function of the main city: its icon, the interface handler a click runs (by
// name, empty for none) and the button's preferred size. Rows 27 and 32 are rewritten at run time.
struct buttonInfo {
    int id;
    std::string icon;
    std::string handler;
    float width, height;
};

// A button place of the main city: panel 0 lies on the main layer, panels 1 and 2 in the
// button menu "m_BtnCCB".
struct CcbButtonInfo {
    int panel;
    int row;
    const char* nodeName;
    const char* selectorName;
    buttonInfo* info;  // the function placed here, null when empty
};

constexpr int kButtonRows = 30;
constexpr int kButtonSlots = 20;

// The function's row, or null.
buttonInfo* getButtonInfo(int id);
// The placement order: a's order field below b's.
bool UISetCompare(const tagUISet* a, const tagUISet* b);
// The twenty places, in placement order.
CcbButtonInfo* getButtonSlots();
// The main layer's node of a fixed button (50, 14, 51, 53, 56), or null for other ids.
const char* GetBossButtonName(int id);

// The main city's function buttons on its two layouts: places the open functions in the slots
// by the function table's order, the fixed buttons, the first top-up button and the next
// function to open. A click on a placed button reaches `onClick` with the row's handler name;
// `effectNode` is the first top-up effect node (null: none). Main thread only.
class MainCityButtons {
public:
    using ClickSink = std::function<void(const std::string& handler, TEvent* event)>;

    MainCityButtons(GUILayer* mainLayer, GUINode* menu, ClickSink onClick);
    ~MainCityButtons();
    MainCityButtons(const MainCityButtons&) = delete;
    MainCityButtons& operator=(const MainCityButtons&) = delete;

    // Reads the button menu's own layout ("ui/MainInterface/MainBtnCCB.ccbi") into the main
    // layer's sub-layout node "m_BtnCCB"; null (logged) without that node.
    static GUINode* loadMenu(GUILayer* mainLayer);
    // The node name of the slot holding the function, or null when it is not placed.
    static const char* getButtonName(int id);

    void initAllClickButton();
    // Places again with `id` added: a candidate is the named function or one placed now, and
    // qualifies by level and accepted main quest alone.
    void addClickButton(int id);
    void initBossButton();
    void initFirstRechargeButton();
    void resetFirstRechargeEffectPosition();
    // The first top-up offer changed (926).
    void CheckIsHaveTOPup(TEvent* event);
    void nextOpenFunction();

    // Sets the icon and size of a control button for its normal and highlighted states; false
    // (logged) without the frame or the button.
    static bool setButtonIcon(cocos2d::Node* node, const std::string& icon, float width, float height);

private:
    template <int N>
    void onSlot(TEvent* event) {
        clickSlot(N, event);
    }
    void clickSlot(int slot, TEvent* event);
    // Clears and fills every slot; `onlyNamed`: the candidates of addClickButton.
    void place(bool onlyNamed, int namedId);
    cocos2d::Node* slotNode(const CcbButtonInfo& slot) const;
    TEventDispathcher* slotDispatcher(const CcbButtonInfo& slot) const;
    void bindSlot(int index);

    GUILayer* m_main;
    GUINode* m_menu;
    ClickSink m_onClick;
    TEventHandle<MainCityButtons> m_slotHandles[kButtonSlots];
};

}  // namespace fightNS
