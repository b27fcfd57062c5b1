#pragma once
#include <string>

#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/GUILayer.h"
#include "inc/LayoutMediator.h"
#include "modules/common/GuideOverlays.h"

class TEvent;

namespace fightNS {

class GuideLayer;
class GuideRectLayer;
struct GuiPareStruct;

class CommonTipsWindowModle : public CModle {};

// A handler argument that takes its class from the first one, so a null literal may stand in it.
template <class T>
struct NoDeduce {
    using type = TEventHandle<T>;
};

// Closes the box on a touch that begins inside its close area (the wing and treasure-box
// variants), and on the box's own confirm button.
class CommonTipsWindowControler : public CControler {
public:
    void initModle() override;
    void onTouchDown(TEvent* event);
    void onCertainClick(TEvent* event);
};

// The one confirmation, warning and notice box of the game (login screens 6 and 15, town 42
// and 160, battle 10 and 48; the second of each pair serves the connection-lost prompts).
// Register it on the node that shall hold it, call one bind: the box's layout is loaded
// there, centred, swallowing the touches below; its labels are filled; the caller's handlers
// hear the layout's selectors; it opens with the popup scale. A bind purges the box shown
// before at once, without effect, so only the new box's handlers remain. setVisible(false)
// releases screens 6, 42 and 10 of their factories (so the ordinary box goes); releasing the
// dialog, also from inside its own handlers, closes the box with the close scale after its
// touches and selectors are already gone. Handlers are TEventHandle objects of the caller's
// class (null ones are skipped). Main thread only.
class CommonTipsWindowMediator : public LayoutMediator {
public:
    CommonTipsWindowMediator();
    ~CommonTipsWindowMediator() override;

    void inited() override;
    void initContorler() override;

    // Any layout: label node1 gets text1, node2 text2 (null names skipped); event1 goes to
    // handler1, event2 to handler2 (null events skipped).
    template <class T>
    void bindData(const char* layout, const char* node1, const char* text1, const char* node2, const char* text2,
                  const char* event1, TEventHandle<T>* handler1, const char* event2, typename NoDeduce<T>::type* handler2) {
        beginBind(layout);
        if (node1) setLabel(node1, text1);
        if (node2) setLabel(node2, text2);
        listen(event1, handler1);
        listen(event2, handler2);
        setVisible(true);
    }
    template <class T>
    void bindData2(const char* text, TEventHandle<T>* certain) {
        beginBind("ui/PromptInterface/GUILayer2.ccbi");
        setLabel("desc", text);
        listen("onCertainClick", certain);
        setVisible(true);
    }
    // A one-button notice that closes itself.
    void bindDataOneMessege(const char* text);
    template <class T>
    void bindData4(const char* text1, const char* text2, TEventHandle<T>* certain, typename NoDeduce<T>::type* cancel) {
        beginBind("ui/PromptInterface/GUILayer4.ccbi");
        setLabel("text1", text1);
        setLabel("text2", text2);
        listenTwo(certain, cancel);
    }
    template <class T>
    void bindData9(const char* text1, const char* text2, const char* text3, TEventHandle<T>* certain,
                   typename NoDeduce<T>::type* cancel) {
        beginBind("ui/PromptInterface/GUILayer9.ccbi");
        setLabel("label1", text1);
        setLabel("label2", text2);
        setLabel("label3", text3);
        listenTwo(certain, cancel);
    }
    template <class T>
    void bindData13(const char* text1, cocos2d::Color3B colour1, const char* text2, cocos2d::Color3B colour2,
                    const char* text3, TEventHandle<T>* certain, typename NoDeduce<T>::type* cancel) {
        beginBind("ui/PromptInterface/GUILayer13.ccbi");
        listen("onCertainClick", certain);
        listen("onCancelClick", cancel);
        setLabel("MingGe1", text1, &colour1);
        setLabel("MingGe2", text2, &colour2);
        setLabel("exp", text3);
        setVisible(true);
    }
    template <class T>
    void bindData19(const char* text1, cocos2d::Color3B colour1, const char* text2, TEventHandle<T>* certain,
                    typename NoDeduce<T>::type* cancel) {
        beginBind("ui/PromptInterface/GUILayer19.ccbi");
        setLabel("MingGe1", text1, &colour1);
        setLabel("exp", text2);
        listenTwo(certain, cancel);
    }
    // The item sale box: name, "+plus" and "stars" placed one after another, the star after
    // them, the text, the icon frame and the item's cell. `flag` is not used.
    template <class T>
    void bindData17(int itemId, const char* name, cocos2d::Color3B colour, int plus, int stars, const char* iconFrame,
                    TEventHandle<T>* certain, TEventHandle<T>* cancel, bool flag, const char* text) {
        beginBind("ui/PromptInterface/GUILayer17.ccbi");
        fillSaleBox(itemId, name, colour, plus, stars, iconFrame, flag, text);
        listenTwo(certain, cancel);
    }
    // Diamonds and coins as "x1,234,567".
    template <class T>
    void bindData18(int diamonds, int coins, TEventHandle<T>* certain, typename NoDeduce<T>::type* cancel) {
        beginBind("ui/PromptInterface/GUILayer18.ccbi");
        setCommaCount("dia_num", diamonds);
        setCommaCount("coin_num", coins);
        listenTwo(certain, cancel);
    }
    template <class T>
    void bindData21(int diamonds, int hunts, TEventHandle<T>* certain, typename NoDeduce<T>::type* cancel) {
        beginBind("ui/PromptInterface/GUILayer21.ccbi");
        setCount("dia_num", "x%d", diamonds);
        setCount("hunt_num", "x%d", hunts);
        listenTwo(certain, cancel);
    }
    // The treasure box of a bag item (which has a record); a touch in "close" closes it.
    template <class T>
    void bindDataBaoXiang(int itemId, const char* iconFrame, TEventHandle<T>* certain) {
        beginBind("ui/PromptInterface/GUILayer37.ccbi");
        fillTreasureBox(itemId, iconFrame);
        listen("onCertainClick", certain);
        iniTouchDown();
        setVisible(true);
    }
    // The wing's star-up choice; a touch in "close" closes it.
    template <class T>
    void bindWingMoreUpStar(const char* materialText, int diamonds, int times, TEventHandle<T>* onDiamond,
                            typename NoDeduce<T>::type* onMaterial) {
        beginBind("ui/PromptInterface/GUILayer33.ccbi");
        fillWingBox(materialText, diamonds, times);
        listen("onDiamondUp", onDiamond);
        listen("onMaterialUp", onMaterial);
        iniTouchDown();
        setVisible(true);
    }
    template <class T>
    void bindJindouTip(TEventHandle<T>* go, typename NoDeduce<T>::type* cancel) {
        beginBind("ui/PromptInterface/GUILayer30.ccbi");
        listen("onGoClick", go);
        listen("onCancelClick", cancel);
        setVisible(true);
    }
    // State 1: text 217 and "buy"; 0: text 218 and "recharge"; other: text 290 and "getNow".
    template <class T>
    void bindVipDataTip(TEventHandle<T>* buy, typename NoDeduce<T>::type* next, int state) {
        beginBind("ui/VIP/VIPLayer.ccbi");
        fillVipBox(state);
        listen("onBuyClicik", buy);
        listen("onNextClicik", next);
        setVisible(true);
    }
    // A gem slot of an equipment position (from 0): the slot kind and quality the bag keeps
    // for it name the gem record shown.
    template <class T>
    void bindDataGem(int position, int slotIndex, TEventHandle<T>* certain, typename NoDeduce<T>::type* cancel) {
        beginBind("ui/EquipStrengthen/JewelInterfacetips1.ccbi");
        fillGemBox(position, slotIndex);
        listenTwo(certain, cancel);
    }
    template <class T>
    void bindPetBossWanted(int times, int a, int b, int c, TEventHandle<T>* certain) {
        beginBind("ui/CopyActivites/ChongwuTips2.ccbi");
        setCount("label3", "+%d", a);
        setCount("label5", "+%d", b);
        setCount("label7", "+%d", c);
        setCount("times", "%d", times);
        listen("onCertainClick", certain);
        setVisible(true);
    }
    template <class T>
    void bindOccupyData(TEventHandle<T>* certain) {
        beginBind("ui/CopyInterface/GUILayer1.ccbi");
        m_view->playAnimation("Play Timeline");
        listen("onCertainClick", certain);
        setVisible(true);
    }

    // Hides every label child of parentName, then shows labelName.
    void changeBtnLabel(const char* parentName, const char* labelName);
    // The confirm button reads "reconnect", the other "back". Without `reconnect` only the way
    // back is left: connecting again would meet the refusal it was told once more.
    void setReconnectBtnLabel(bool reconnect = true);
    void setSureBtnText(int textId);
    void setGUILayer13(const char* nodeName, const char* text);
    // Nothing without a box. True enables its touches and opens it; false releases the
    // ordinary dialog numbers 6, 42 and 10 (this dialog goes if it is one of them).
    void setVisible(bool visible);
    void onCertainClick(TEvent* event);
    // Watches touches that begin on the box, for the close area.
    void iniTouchDown();
    // The confirm button's rectangle in world coordinates while shown; empty otherwise.
    cocos2d::Rect getSureBtnPos();
    // Tutorial overlays framing "sureBtn": false when one of the step's kind is already up.
    bool guideSureBtn(const GuiPareStruct* guide);
    bool guideCancelBtn(const GuiPareStruct* guide);
    // Removes the overlays; posts 918 when there was one.
    void clearGuideLayerrAndSendMsg();
    // Local 369: the overlays are forgotten, not removed.
    void onStopGuide(TEvent* event);

    cocos2d::Node* getCloseArea() const { return m_closeArea; }
    GuideLayer* getGuideLayer() const { return m_guides.layer; }
    GuideRectLayer* getGuideRectLayer() const { return m_guides.rectLayer; }

private:
    void beginBind(const char* layout);
    cocos2d::Node* node(const char* name) const;
    void setLabel(const char* name, const char* text, const cocos2d::Color3B* colour = nullptr);
    void setCount(const char* name, const char* format, int value);
    void setCommaCount(const char* name, int value);
    void fillSaleBox(int itemId, const char* name, cocos2d::Color3B colour, int plus, int stars, const char* iconFrame,
                     bool flag, const char* text);
    void fillTreasureBox(int itemId, const char* iconFrame);
    void fillWingBox(const char* materialText, int diamonds, int times);
    void fillVipBox(int state);
    void fillGemBox(int position, int slotIndex);

    template <class T>
    void listen(const char* event, TEventHandle<T>* handler) {
        if (event && handler) m_view->getDispatcher()->addEventListener(event, *handler);
    }
    template <class T>
    void listenTwo(TEventHandle<T>* certain, typename NoDeduce<T>::type* cancel) {
        listen("onCertainClick", certain);
        listen("onCancelClick", cancel);
        setVisible(true);
    }

    cocos2d::Node* m_closeArea = nullptr;
    GuideOverlays m_guides;
    bool m_listening = false;
};

}  // namespace fightNS
