#pragma once
#include <cstdint>
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
class Touch;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

class Entity;
class PetConfiNode;
class PetConfigUIMediator;

// The follow setting's input: a tap selects a pet and shows its live model; the follow button
// asks the server (781) for the selected pet to follow, or for none when it already does; the
// tabs lead back to the window's other screens.
class PetConfigUIController : public CControler {
public:
    static constexpr float kCellReachX = 75, kCellReachY = 90;
    static constexpr int kLockedText = 713;

    ~PetConfigUIController() override;
    void initModle() override;
    void inited() override;

    void selectPet(int petId, bool locked);
    void onTouchDown(TEvent* event);
    void onTouchUp(TEvent* event);
    void onCloseClick(TEvent* event);
    void onFollowClick(TEvent* event);
    void onList1(TEvent* event);
    void onList2(TEvent* event);
    void onList3(TEvent* event);
    void onList4(TEvent* event);
    void enablePetRedPoint(TEvent* event);

    int getSelectedPet() const { return m_petId; }
    // The model shown, while the entity manager still holds it.
    Entity* model() const;

private:
    PetConfigUIMediator* screen() const;
    bool insideScroll(cocos2d::Touch* touch) const;
    int cellAt(cocos2d::Touch* touch) const;
    void freeModel();
    void leaveFor(unsigned number);

    uint64_t m_modelId = 0;
    Entity* m_model = nullptr;  // compared only: looked up by id before use
    bool m_touchBegan = false;
    int m_pressed = -1;
    int m_petId = 0;
    bool m_locked = false;
    ViewEvents<PetConfigUIController> m_events;
    TEventHandle<PetConfigUIController> m_redPoints{this, &PetConfigUIController::enablePetRedPoint};
};

// Town screen 204: the pets that may follow in a scrolling grid (at least a view of cells),
// the selected one's model in "chongwu", the follow or the stop button, and the window's tabs.
class PetConfigUIMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 204;
    static constexpr float kViewWidth = 570, kViewHeight = 375, kModelScale = 1.3f;

    PetConfigUIMediator();
    void inited() override;
    void initContorler() override;
    // Every call lays the grid out and selects the followed pet, or the first cell's.
    void setVisible(bool visible);

    void initData();
    PetConfiNode* getPetNode(int index);

    cocos2d::extension::ScrollView* getScroll() const { return m_scroll; }
    cocos2d::Node* getGrid() const { return m_grid; }
    const std::vector<PetConfiNode*>& cells() const { return m_cells; }
    float getModelBase() const { return m_modelBase; }
    PetConfigUIController* controller() const { return static_cast<PetConfigUIController*>(m_controller); }

private:
    cocos2d::extension::ScrollView* m_scroll = nullptr;  // these are within the view
    cocos2d::Node* m_grid = nullptr;
    std::vector<PetConfiNode*> m_cells;
    float m_margin = 5, m_gap = 5;
    float m_modelBase = 0;
};

// Sends the follow setting (781) and hears its answer (782): on a yes the pet is selected again
// and local 381 goes out with its id.
class PetConfigUIModel : public CModle {
public:
    static constexpr int kFollow = 781, kFollowBack = 782, kPetChanged = 381;

    ~PetConfigUIModel() override;
    void inited() override;
    void onFollowCall(int petId);
    void onFollowBack(TEvent* event);

private:
    int m_petId = 0;
    bool m_listening = false;
    TEventHandle<PetConfigUIModel> m_answer{this, &PetConfigUIModel::onFollowBack};
};

}  // namespace fightNS
