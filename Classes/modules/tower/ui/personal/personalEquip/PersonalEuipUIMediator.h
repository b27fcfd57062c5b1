#pragma once
#include <array>
#include <string>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"
#include "modules/common/GuideOverlays.h"
#include "modules/common/InterfaceFigure.h"
#include "modules/common/TipsButton.h"

class GUILayer;
class GUINode;
class TEvent;
struct tagFashionDressSet;

namespace cocos2d {
class Label;
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

class Slot;
class TipsNode;
struct GuiPareStruct;

// The character panel (town screen 2): the six worn pieces or jewels with their levels, the
// role's live figure, name, title, VIP level, currencies and id, the fashion and wing icons,
// and a right page holding the bag (4) or the attribute page (3). Every tip of the panel and of
// the bag is made here, on "m_Tips", handed to the tip layer (74), and the two screens share
// its selection (the worn position, or the bag's display index, and the id). It stays
// registered while hidden; the main city shows it. Main thread only.
class PersonalEuipUIMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 2;
    static constexpr int kCells = 12;
    static constexpr int kWornCells = 6;
    enum RightPage { kNoPage = -1, kBagPage = 1, kInfoPage = 2 };

    PersonalEuipUIMediator();
    ~PersonalEuipUIMediator() override;
    void inited() override;
    void initContorler() override;

    // Showing refreshes everything (texts, icons, the bags asked for again, the figure, the
    // title, the red points); hiding refreshes the texts and closes the tip.
    void setVisible(bool visible);
    void addBag();
    void addInfo();
    void ClearTheChild();
    void upDateTheBtnText();
    void resetMyselInfo();
    void upDateTitile();
    void upDateFashionAndWingIcon();
    const tagFashionDressSet* getCurFashionDress() const;
    void showWearEquip();
    void showWearJewerly();

    // A tip on "m_Tips" given to the tip layer: an item (isItem not 0) or an equipment piece.
    void creatTip(int id, int isItem, bool worn, bool buttons, TipNodeEnum kind);
    // A jewel's tip: from the bag's jewels at display index `index` for kind 8, else the worn
    // jewel at position `index`.
    void creatJewerlyTip(int index, int unused, bool worn, bool buttons, TipNodeEnum kind);
    // The tip on show, held by the tip layer; null when it has gone.
    TipsNode* currentTip() const;
    // Lets the tip layer go, and the tip with it.
    static void closeTip();
    void setAllSlotLightDown();
    int isHaveWearThisEquip(int id) const;
    int isHaveWearThisJewerly(int id) const;
    void requestUnloadJewely();

    void onOpenWingUI();
    void onOpenFashionDressUI();
    void onTitleClick();
    void onEquipJewelyClick();
    void onAttrOrBagClick();
    void onGemClick();
    void onNobilityClick();
    void onPlus01Click();
    void onPlus02Click();
    void onViewNameClick();
    // Closing: the pages hidden, the panel hidden, the main city shown, sound 7.
    void onReturn();
    // The page switch's timeline ended.
    void onEndAnim(const std::string& timeline);

    void clearGuideLayerrAndSendMsg();
    int guideClickWing(GuiPareStruct* guide);
    int guideClickGoldHand(GuiPareStruct* guide);
    int guideVipPrivilege(GuiPareStruct* guide);
    int guideTitleBtn(GuiPareStruct* guide);
    int guideCloseBtn(GuiPareStruct* guide);
    cocos2d::Rect getWingBtnRect() const;
    cocos2d::Rect getGoldBtnPosiont() const;
    cocos2d::Rect getNobleBtnRect() const;
    cocos2d::Rect getTitleBtnPosiont() const;
    cocos2d::Rect getClosePoint() const;
    GuideOverlays& guides() { return m_guides; }

    void onInstallEquipAnswer(TEvent* event);
    void onUnloadEquipAnswer(TEvent* event);
    void onInstallJewelyAnswer(TEvent* event);
    void onAnswerUnLoadJewely(TEvent* event);
    void onUpdateEquip(TEvent* event);
    void onMySelfAttr(TEvent* event);
    void onStopCurNewbie(TEvent* event);

    Slot* cell(int i) const { return i >= 0 && i < kCells ? m_cells[static_cast<size_t>(i)] : nullptr; }
    int rightPage() const { return m_rightPage; }
    const InterfaceFigure& figure() const { return m_figure; }

    int m_selected = -1;         // the worn position, or the bag's display index
    int m_selectedEquipId = 0;
    int m_jewelView = 0;         // 1 while the six cells show the worn jewels

private:
    void registerListeners();
    void removeListeners();
    void drawWornEquip();
    void drawWornJewels();
    int guideOn(GuiPareStruct* guide, cocos2d::Rect rect);
    cocos2d::Rect worldRect(const char* name) const;
    // Puts a page's view into "m_RightNode", holding it while it is the panel's.
    void hostPage(CMediator* screen, cocos2d::Node* view);
    // The pages' views back on their own screens' nodes, hidden, before the panel's view goes.
    void handBackPages();
    void refreshBag(int type) const;

    HeldRef<GUINode> m_effect;
    std::array<Slot*, kCells> m_cells{};
    int m_rightPage = kNoPage;
    cocos2d::Vec2 m_namePosition;
    GuideOverlays m_guides;
    InterfaceFigure m_figure;
    bool m_listening = false;
    // The page views hosted so far (the bag's and the attribute page's): their screens may keep
    // plain pointers to them, so they outlive their moves in and out of "m_RightNode".
    std::array<HeldRef<cocos2d::Node>, 2> m_pages;

    TEventHandle<PersonalEuipUIMediator> m_install{this, &PersonalEuipUIMediator::onInstallEquipAnswer};
    TEventHandle<PersonalEuipUIMediator> m_unload{this, &PersonalEuipUIMediator::onUnloadEquipAnswer};
    TEventHandle<PersonalEuipUIMediator> m_jewelInstall{this, &PersonalEuipUIMediator::onInstallJewelyAnswer};
    TEventHandle<PersonalEuipUIMediator> m_jewelUnload{this, &PersonalEuipUIMediator::onAnswerUnLoadJewely};
    TEventHandle<PersonalEuipUIMediator> m_bagAnswer{this, &PersonalEuipUIMediator::onUpdateEquip};
    TEventHandle<PersonalEuipUIMediator> m_attrs{this, &PersonalEuipUIMediator::onMySelfAttr};
    TEventHandle<PersonalEuipUIMediator> m_stopGuide{this, &PersonalEuipUIMediator::onStopCurNewbie};
};

}  // namespace fightNS
