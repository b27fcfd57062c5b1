#pragma once
#include <cstdint>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "modules/battle/ui/NextStageControls.h"
#include "inc/LayoutMediator.h"

class EnterFrameCallSystem;
class GUILayer;
class RaidOccupyGetSelfAnswer;
class TEvent;

namespace cocos2d {
class MenuItem;
class Node;
}  // namespace cocos2d

namespace fightNS {

// Hears the next-stage answers (52, 77) and the stage the player occupies (395).
class ExitBattleModel : public CModle {
public:
    static constexpr int kOccupiedStage = 395;

    ~ExitBattleModel() override;
    void inited() override;
    void onOccupyDataBack(TEvent* event);
    void onRaidCreateBack(TEvent* event);
    void onRaidStartNotify(TEvent* event);

private:
    NextStageControls* controls() const;

    bool m_listening = false;
    TEventHandle<ExitBattleModel> m_occupied{this, &ExitBattleModel::onOccupyDataBack};
    TEventHandle<ExitBattleModel> m_create{this, &ExitBattleModel::onRaidCreateBack};
    TEventHandle<ExitBattleModel> m_start{this, &ExitBattleModel::onRaidStartNotify};
};

// Shows the screen on 605 with its buttons arranged, enables them from the first frame, brings
// the timeline to its end on a touch and afterwards opens the stage occupier's view from a
// touch over the occupier's plate; a 395 answer picks the occupation dialog.
class ExitBattleController : public CControler {
public:
    static constexpr int kShow = 605;
    static constexpr int kShowPlayer = 355;
    static constexpr int kNoDialog = 0;
    // The plate's touch area around "occupyBg": this far either side, and up to this far above.
    static constexpr float kPlateHalfWidth = 380;
    static constexpr float kPlateHeight = 88;
    static constexpr int kPlayerViewZ = 25;

    ~ExitBattleController() override;
    void initModle() override;
    void inited() override;

    void onShow(TEvent* event);
    void onTouchUp(TEvent* event);
    void onAniFinished(TEvent* event);
    void enableButton(float dt);
    void initOccupyData(void* answer);

    void onRestartClick(TEvent* event);
    void onTheMaincityClick(TEvent* event);
    void onBackToHeroClick(TEvent* event);
    void onNextRaidClick(TEvent* event);

    // The occupation dialog for the screen's figures and the stage the player occupies: 9999
    // (the question), 9998 (the notice) or kNoDialog.
    static int occupationDialog(uint64_t occupierId, uint64_t ownId, uint32_t ownDamage, uint32_t occupierDamage,
                                int occupiedStage, int map);

    NextStageControls& nextStage() { return m_nextStage; }
    void initRaidRecord() { m_nextStage.initRaidRecord(); }
    bool aniFinished() const { return m_aniFinished; }
    int occupiedStage() const { return m_occupiedStage; }

private:
    class ExitBattleMediator* view() const;

    bool m_aniFinished = false;
    int m_occupiedStage = 0;
    EnterFrameCallSystem* m_enableCall = nullptr;
    float m_enableCountdown = 0;
    NextStageControls m_nextStage{NextStageProfile::exitScreen()};

    TEventHandle<ExitBattleController> m_showHandle{this, &ExitBattleController::onShow};
    TEventHandle<ExitBattleController> m_upHandle{this, &ExitBattleController::onTouchUp};
    TEventHandle<ExitBattleController> m_aniHandle{this, &ExitBattleController::onAniFinished};
    TEventHandle<ExitBattleController> m_restartHandle{this, &ExitBattleController::onRestartClick};
    TEventHandle<ExitBattleController> m_cityHandle{this, &ExitBattleController::onTheMaincityClick};
    TEventHandle<ExitBattleController> m_heroHandle{this, &ExitBattleController::onBackToHeroClick};
    TEventHandle<ExitBattleController> m_nextHandle{this, &ExitBattleController::onNextRaidClick};
};

// Battle screen 12, the way out of a stage without a rating or rewards: layout
// "ui/TheBattleOfSettlement/TheBattleOFSettlement1.ccbi" at the visible size on its target,
// the next-stage buttons, the stage occupier's plate. Nothing in the battle opens it by
// itself; its opener fills the occupier's figures. Main thread only.
class ExitBattleMediator : public LayoutMediator {
public:
    static constexpr unsigned int kScreen = 12;

    ExitBattleMediator();
    void inited() override;
    void initContorler() override;

    void setVisible(bool visible);
    // The restart, main-city and next-stage buttons.
    void setButtonsEnabled(bool enabled);
    // The stage occupier shown on the plate and the damage of each side (all 0 when built).
    void setOccupier(uint64_t playerId, uint32_t occupierDamage, uint32_t ownDamage);

    cocos2d::Node* cityNode() const { return m_cityNode; }
    cocos2d::Node* occupyBg() const { return m_occupyBg; }
    uint64_t occupierId() const { return m_occupierId; }
    uint32_t occupierDamage() const { return m_occupierDamage; }
    uint32_t ownDamage() const { return m_ownDamage; }
    ExitBattleController* controller() const { return static_cast<ExitBattleController*>(m_controller); }

private:
    cocos2d::Node* m_cityNode = nullptr;
    cocos2d::Node* m_occupyBg = nullptr;
    cocos2d::MenuItem* m_buttons[3] = {};
    uint64_t m_occupierId = 0;
    uint32_t m_occupierDamage = 0;
    uint32_t m_ownDamage = 0;
};

}  // namespace fightNS
