#pragma once
#include <string>
#include <vector>

#include "engine/Types.h"
#include "inc/LayoutMediator.h"
#include "modules/common/GuideOverlays.h"
#include "modules/common/RequestLock.h"

class GUILayer;
namespace cocos2d {
class Layer;
class Node;
}  // namespace cocos2d

namespace fightNS {

class Slot;

// Town screen 10, the title gallery: the owned titles or the whole title table, three to a row,
// and the selected title's time left, bonuses, fighting power and one action (wear, take off,
// activate). A caller that wants a title item's activation offered sets m_shownItemId before
// setVisible(true). Closing releases screen 10, so every opening builds it anew. It acts on an
// item-use answer (195) only while its own activation is out.
class PersonalTitleUIMediator : public LayoutMediator {
public:
    static constexpr unsigned int kTownScreen = 10;
    static constexpr int kSlotType = 19;
    static constexpr int kColumns = 3;

    PersonalTitleUIMediator();
    void inited() override;
    void initContorler() override;

    // true: an empty pane, the all-titles tab with a pending title item or no title owned (else
    // the owned tab), then the title and item bags asked for; false closes (releases 10).
    void setVisible(bool visible);
    void onSelectIndex(int index);
    void onShowAlltitle();
    void onShowHaveTitle();
    // The tab shown now, built again.
    void redraw();
    void requestTitle();
    void requestUnTitle();
    void requestActivationTitle();
    // The fighting power of the title's bonuses; the formula over nothing for an unknown id.
    static int calculateZDL(int titleId);
    void clearRightTitleInfo();

    // Layout selectors and the dialog's buttons.
    void onExistClick();
    void onAllClick();
    void onUseClick();
    void onCloseClick();
    void onQuesClick();
    void onDialogCancel();
    // The view's touches, in world points.
    void touchBegan(cocos2d::Vec2 at);
    void touchMoved(cocos2d::Vec2 at);
    void touchEnded(cocos2d::Vec2 at);
    // 201, 203 and the own activation's 195: a success asks for the titles again.
    void onInstallAnswer(int result, const char* handler);
    void onActivationAnswer(int result);
    bool isActivationOut() const { return m_activationOut.locked(); }

    // Tutorial hooks: frame the grid's first title (an empty box without titles), the action
    // button or the close area; false while that kind of overlay is up.
    bool guideClickFirestTitle(const GuiPareStruct& guide);
    bool guideUseTitleBtn(const GuiPareStruct& guide);
    bool guideCloseBtn(const GuiPareStruct& guide);
    // Removes the overlays; posts 918 once when there was one.
    void removeGuideOverlays() { m_guides.clearAndSendMsg(); }
    // The tutorial removes them itself (local 369).
    void forgetGuideOverlays() { m_guides.forget(); }
    const GuideOverlays& getGuideOverlays() const { return m_guides; }

    cocos2d::Node* node(const std::string& name) const;
    cocos2d::Layer* getContainer() const { return m_container; }
    const std::vector<Slot*>& getSlots() const { return m_slots; }
    bool isAllTab() const;

    int m_shownItemId = 0;  // the title item whose activation is offered; 0 none
    int m_selectedTitleId = 0;
    int m_selectedIndex = 0;  // -1 none

private:
    void clearGrid();
    Slot* addSlot(int titleId, int index, int count, int position, bool grey);
    void placeEffect(Slot* slot);
    void showButton(const char* caption, bool enabled);
    void scrollToTop();
    void openActivationDialog();
    void selectTab(bool all);

    cocos2d::Layer* m_container = nullptr;  // in the view's scroll view
    std::vector<Slot*> m_slots;             // children of the container
    cocos2d::Vec2 m_down;
    bool m_moved = false;
    RequestLock m_activationOut;  // the item use (194) out until its answer or its report after a drop
    GuideOverlays m_guides;
};

}  // namespace fightNS
