#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "comm/TEventHandle.h"
#include "game/MercenaryManager.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/GuideOverlays.h"
#include "modules/common/InterfaceFigure.h"
#include "modules/common/ViewEvents.h"

class EnterFrameCallSystem;
class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
class Sprite;
class Touch;
}  // namespace cocos2d

namespace fightNS {

class CommonTipsWindowMediator;
struct GuiPareStruct;

// One equipment slot as screen 86 is told of it (local 1208); valid during the dispatch.
struct _MercenaryEquipInfo {
    int32_t id = 0;
    std::string icon;
    int32_t count = 0;
    std::string name;
    int32_t value1 = 0, value2 = 0, value3 = 0;
    bool ready = false;
    int32_t action = 0;  // 0 compose, 1 wear or find sources, 2 worn
};

// A raise result's before and after (locals 1202, 1203); valid during the dispatch.
struct _UpgradeInfo {
    int32_t starBefore = 0, starAfter = 0;
    float lifeBefore = 0, attackBefore = 0, defenceBefore = 0;
    float lifeAfter = 0, attackAfter = 0, defenceAfter = 0;
    int32_t lifeGain = 0, attackGain = 0, defenceGain = 0;
    std::string headBefore, headAfter, skillsBefore, skillsAfter, nameBefore, nameAfter;
    int32_t qualityBefore = 0, qualityAfter = 0, qualityLevelBefore = 0, qualityLevelAfter = 0;
    int32_t id = 0, levelBefore = 0, levelAfter = 0;
};

// What local 1229 asks the skill tip to show.
struct MercenarySkillTipRequest {
    bool passiveLocked = false;
    int32_t id = 0;
};

class MercenaryDetailModel : public CModle {
public:
    void inited() override;
    // The index 0 to 4 of the id among the support slots, -1 when absent.
    int getOrderInFights(int id) const;
    // Whether the henchman bag holds `count` of the item or it can be made from the bag now.
    static bool checkCanBeCompose(int itemId, int count);
    MercenaryManager* manager() const { return m_manager; }

private:
    MercenaryManager* m_manager = nullptr;
};

// Touches, buttons and the redraws of the detail; the raise effects live here too.
class MercenaryDetailController : public CControler {
public:
    ~MercenaryDetailController() override;
    void initModle() override;
    void inited() override;

    void onEnter(TEvent* event = nullptr);
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onCultivateHandler(TEvent* event = nullptr);
    void onRaiseStarHandler(TEvent* event = nullptr);
    void onRaidListHandler(TEvent* event = nullptr);
    void onPreviousMercenaryHandler(TEvent* event = nullptr);
    void onNextMercenaryHandler(TEvent* event = nullptr);
    void onRechargeGold(TEvent* event = nullptr);
    void onRechargeDiamond(TEvent* event = nullptr);
    void onHelpHandler(TEvent* event = nullptr);
    void onStopCurNewbie(TEvent* event);
    void onRecruitCancel(TEvent* event);
    void onRecruitConfirm(TEvent* event);

    // The raise effects: 1223 plays the star effect and opens the star result when it ends;
    // 1224 plays the quality effect and flies the six slot icons into the model, then 1228
    // opens the quality result half a second later; 1227 shows a notice.
    void onUpgradeStarSuccess(TEvent* event = nullptr);
    void onUpgradeQualitySuccess(TEvent* event = nullptr);
    void onUpgradeQualityEffectDone(TEvent* event = nullptr);
    void onShowMsgTips(TEvent* event);
    void showStarUpEffect();
    void showIncreateEffect();
    void showRaiseStarDialog(TEvent* event = nullptr);
    void createIncreaseAnimation();

    bool canCultivate() const { return m_canCultivate; }
    const _MercenaryInfo& snapshot() const { return m_snapshot; }
    // The recruit confirmation while it is up, else null.
    CommonTipsWindowMediator* recruitDialog() const;

private:
    friend class MercenaryDetailMediator;
    class MercenaryDetailMediator* screen() const;
    MercenaryDetailModel* model() const { return static_cast<MercenaryDetailModel*>(getModle()); }
    _MercenaryInfo* shown() const;
    void bindData(_MercenaryInfo& h);
    void showEquipIcons(const _MercenaryInfo& h);
    void showBars(_MercenaryInfo& h);
    void showModes(const _MercenaryInfo& h);
    void close();
    void openPotions();
    void openChipSources();
    void openSlot();
    void openSkillTip(cocos2d::Node* icon);
    void step(int by);
    void dropGuide();
    cocos2d::Node* slotUnder(cocos2d::Touch* touch, int* index) const;
    cocos2d::Node* skillUnder(cocos2d::Touch* touch) const;
    // Both model effects; the second's end heard when `listenEnd`. False when they cannot be
    // played (no model, no entity manager, no effect file), and then touches stay open.
    bool playModelEffects(bool listenEnd);
    void flyNextIcon(float dt);
    void openCultivateResult(float dt);
    void forgetStarEffect();

    int32_t m_lastShownId = -1;
    _MercenaryInfo m_snapshot;
    bool m_closePressed = false;
    bool m_equipPressed = false;
    int32_t m_pressedEquipmentId = 0;
    bool m_canCultivate = false;
    bool m_skillPressed = false;
    bool m_chipPressed = false;
    bool m_recruitOpen = false;
    EnterFrameCallSystem* m_increaseAnimation = nullptr;
    EnterFrameCallSystem* m_cultivateDelay = nullptr;
    float m_increaseElapsed = 0;
    int32_t m_increaseIndex = 0;
    uint64_t m_starEffectId = 0;  // the effect whose end opens the star result, 0 when none  // dialog 42 belongs to its factory: looked up, never kept

    TEventHandle<MercenaryDetailController> m_redraw{this, &MercenaryDetailController::onEnter};
    TEventHandle<MercenaryDetailController> m_stop{this, &MercenaryDetailController::onStopCurNewbie};
    ViewEvents<MercenaryDetailController> m_events;
    TEventHandle<MercenaryDetailController> m_cancel{this, &MercenaryDetailController::onRecruitCancel};
    TEventHandle<MercenaryDetailController> m_confirm{this, &MercenaryDetailController::onRecruitConfirm};
    TEventHandle<MercenaryDetailController> m_starDone{this, &MercenaryDetailController::onUpgradeStarSuccess};
    TEventHandle<MercenaryDetailController> m_qualityDone{this, &MercenaryDetailController::onUpgradeQualitySuccess};
    TEventHandle<MercenaryDetailController> m_flown{this, &MercenaryDetailController::onUpgradeQualityEffectDone};
    TEventHandle<MercenaryDetailController> m_notice{this, &MercenaryDetailController::onShowMsgTips};
    TEventHandle<MercenaryDetailController> m_effectEnd{this, &MercenaryDetailController::showRaiseStarDialog};
};

// Town screen 79, one first-generation henchman: model, name, attributes, bars, skills, the
// six equipment slots and the support mark, and the way to potions, star raise, quality raise,
// recruiting, chip sources, a slot, a skill tip, the neighbours, gold, diamonds and help. Its
// opener stores the henchman in the manager and posts 1201. Created once and kept: closing
// hides it and shows screen 78 again.
class MercenaryDetailMediator : public LayoutMediator {
public:
    static constexpr int kSlots = 6;
    static constexpr int kStars = 10;
    static constexpr int kModelTag = 999;

    MercenaryDetailMediator();
    ~MercenaryDetailMediator() override;
    void inited() override;
    void dispose() override;
    bool isVisiable() override;
    void initContorler() override;

    void setVisible(bool visible);
    void initArrays();

    bool ClickExpButtonGuide(const GuiPareStruct& guide);
    bool ClickFirstEquipGuide(const GuiPareStruct& guide);
    bool ClickCloseGuide(const GuiPareStruct& guide);
    bool ClickRecruitGuide(const GuiPareStruct& guide);
    bool ClickRecruitSureGuide(const GuiPareStruct& guide);

    cocos2d::Node* node(const std::string& name) const;
    cocos2d::Node* slotSprite(int k) const { return m_slotSprites[k]; }
    cocos2d::Sprite* slotIcon(int k) const { return m_slotIcons[k]; }
    cocos2d::Node* slotLittlePlus(int k) const { return m_slotLittlePlus[k]; }
    cocos2d::Node* modelRoot() const { return m_modelRoot; }
    cocos2d::Sprite* headPicture() const { return m_headPicture; }
    MercenaryDetailController* controller() const { return static_cast<MercenaryDetailController*>(m_controller); }
    GuideOverlays& guides() { return m_guides; }

private:
    friend class MercenaryDetailController;
    bool guideOn(cocos2d::Node* target, const GuiPareStruct& guide, bool withOffset = false);

    cocos2d::Node* m_close = nullptr;
    cocos2d::Sprite* m_headFrame = nullptr;
    cocos2d::Node* m_modelRoot = nullptr;
    cocos2d::Node* m_skillLock = nullptr;
    cocos2d::Node* m_passiveLock = nullptr;
    cocos2d::Sprite* m_skillIcon = nullptr;
    cocos2d::Sprite* m_passiveIcon = nullptr;
    cocos2d::Node* m_slotSprites[kSlots] = {};
    cocos2d::Node* m_chipGlow = nullptr;
    cocos2d::Node* m_stars[kStars] = {};
    cocos2d::Label* m_life = nullptr;
    cocos2d::Label* m_attack = nullptr;
    cocos2d::Label* m_defence = nullptr;
    cocos2d::Label* m_level = nullptr;
    cocos2d::Label* m_name = nullptr;
    cocos2d::Label* m_expLabel = nullptr;
    cocos2d::Label* m_chipLabel = nullptr;
    cocos2d::Node* m_starText = nullptr;
    cocos2d::Node* m_qualityText = nullptr;
    cocos2d::Node* m_expButton = nullptr;
    cocos2d::Node* m_expBar = nullptr;
    cocos2d::Node* m_chipBar = nullptr;
    cocos2d::Node* m_expGlow = nullptr;
    cocos2d::Node* m_chipButton = nullptr;
    cocos2d::Node* m_raiseStarButton = nullptr;
    cocos2d::Node* m_qualityButton = nullptr;
    cocos2d::Sprite* m_headPicture = nullptr;
    cocos2d::Label* m_slotStates[kSlots] = {};
    cocos2d::Node* m_slotPlus[kSlots] = {};
    cocos2d::Node* m_slotLittlePlus[kSlots] = {};
    cocos2d::Node* m_slotPlusFrames[kSlots] = {};
    cocos2d::Sprite* m_slotIcons[kSlots] = {};
    cocos2d::Node* m_slotShades[kSlots] = {};
    std::map<int, cocos2d::Node*> m_supportMarks;
    InterfaceFigure m_model;
    cocos2d::Node* m_recruitLabel = nullptr;
    cocos2d::Node* m_expPlus = nullptr;
    cocos2d::Label* m_capacity = nullptr;
    cocos2d::Node* m_recruitStatus = nullptr;
    cocos2d::Node* m_noRecruit = nullptr;
    cocos2d::Node* m_chipArea = nullptr;
    cocos2d::Node* m_obtainLabel = nullptr;
    cocos2d::Node* m_cultivateGlow = nullptr;
    cocos2d::Node* m_qualityGlow = nullptr;
    GuideOverlays m_guides;
};

}  // namespace fightNS
