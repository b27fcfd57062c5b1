#pragma once
#include <array>
#include <vector>

#include "engine/Types.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"
#include "modules/common/GuideOverlays.h"
#include "modules/common/RequestLock.h"

class GUILayer;
namespace cocos2d {
class Label;
class Node;
class Sprite;
class SpriteFrame;
}  // namespace cocos2d

namespace fightNS {

class Slot;
struct GuiPareStruct;

class GetLifeGridUIModle : public CModle {};

// Town screen 25, the fate-stone hunt: the hunting field's 18 stones, the five hunting levels
// with their lit or grey heads, prices and the light of the highest lit level, the red point
// of a bag stone better than what is worn, and the flights and sale amounts the answers bring.
// It changes nothing itself: every answer asks for the bags again and 27 redraws. It holds the
// hunt (113), the pick-up (115) and the sale (125) out until each one's answer or its report
// after a drop, whether a button or the field sent it. Opened and closed by visibility; lives
// until the town's screens go. Main thread only.
class GetLifeGridUIMediator : public LayoutMediator {
public:
    static constexpr unsigned int kTownScreen = 25;
    static constexpr int kFieldSlots = 18;
    static constexpr int kLevels = 5;
    static constexpr int kJunkStone = 8001;
    static constexpr int kWholeField = 255;

    GetLifeGridUIMediator();
    ~GetLifeGridUIMediator() override;
    void inited() override;
    void initContorler() override;

    void setVisible(bool visible);
    // A tap on field stone `pos`: the junk stone is sold, another picked up while the bag has room.
    void onGridClickByIndex(int pos);
    // Each true when it went out: nothing while one of its kind is out.
    bool lieMingRequst(int isMore, int lockType, int level);
    // Position `pos` of the field, or every stone at kWholeField.
    bool requestPickUp(int pos);
    bool requestSale(int pos);
    void requestLevel();
    // Bit N-1 of `mask` lights level N; the current level becomes the highest lit one.
    void updateLevel(int mask);
    void updateTheSlotListUI();
    void upDateTheRed();
    void resetMyselInfo();
    // The life grid's rule, asked of screen 24 (made and bound here when it has no view yet).
    int isBetterThenHaveEquip(int id, int level);
    void creatAnimMgMove(int id, int level, int pos);
    void creatAnimMgMoney(int gold, int pos);
    void clearGuideLayerrAndSendMsg();
    void forgetGuideOverlays() { m_guides.forget(); }

    // Answers, by result.
    void onHuntAnswer(int result, int mask);
    void onPickUpAnswer(int result, const std::vector<std::array<int, 3>>& stones);  // (pos, id, level)
    void onSellAnswer(int result, int gold, const std::vector<int>& positions);
    void onLevelAnswer(int result, int mask);
    void onUnlockAnswer(int result);
    void onBagAnswer();
    void onOpeningEnded() { openingDone = true; }

    // Tutorial hooks of targets 29, 30 and 31: 1 once a talk text is up; 0 while waiting.
    int guideTurVikBtn(GuiPareStruct* guide);
    int guideMingGeBtn(GuiPareStruct* guide);
    int guideFirstLieMingSlot(GuiPareStruct* guide);
    const GuideOverlays& getGuideOverlays() const { return m_guides; }

    const std::vector<Slot*>& getFieldSlots() const { return fieldSlots; }
    // The price of a hunt at level 1 to 5; -1 without its row.
    static int huntPrice(int level);
    static int unlockPrice(int level);

    int currentLevel = 1;
    bool levelLit[kLevels] = {};
    bool openingDone = false;

private:
    int openShielDingLaryer(GuiPareStruct* guide, cocos2d::Node* target, bool needsOpening);
    cocos2d::Vec2 slotCentreInLayer(int pos) const;
    void writePrices();

    cocos2d::Node* mingGeButton = nullptr;
    cocos2d::Node* slotPanel = nullptr;
    cocos2d::Node* closeNode = nullptr;
    cocos2d::Node* redSpot = nullptr;
    cocos2d::Node* bagTarget = nullptr;
    cocos2d::Node* midNode = nullptr;
    std::vector<Slot*> fieldSlots;  // retained
    std::vector<cocos2d::Label*> fieldNameLabels;
    cocos2d::Node* levelButtons[kLevels] = {};
    cocos2d::Sprite* levelHeads[kLevels] = {};
    cocos2d::Node* levelLights[kLevels] = {};
    cocos2d::Label* priceLabels[kLevels] = {};
    HeldRef<cocos2d::SpriteFrame> litFrame, unlitFrame;
    HeldRef<cocos2d::SpriteFrame> headFrames[kLevels], greyHeadFrames[kLevels];
    GuideOverlays m_guides;
    RequestLock m_huntOut, m_pickUpOut, m_sellOut;
};

}  // namespace fightNS
