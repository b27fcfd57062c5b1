#pragma once
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "modules/common/GuideOverlays.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"

class GUILayer;
class GetDailyRewardAnswer;
class RaidCreateRequest;
class TEvent;

namespace cocos2d {
class Node;
}

namespace fightNS {

struct GuiPareStruct;

// A small pop-up menu of the main city's icons: a layout with a background "bg", icon buttons
// shown only for open functions and their red points; a touch far above or below the
// background closes it; a guide step can frame one of its buttons. Created once, then only
// shown and hidden.
class IconMenuMediator : public LayoutMediator {
public:
    explicit IconMenuMediator(const char* layout) : LayoutMediator(Leave::Purge), m_layout(layout) {}
    ~IconMenuMediator() override;
    void inited() override;
    // Shown: touches on, the buttons recomputed and the opening timeline played. Either way
    // the red points are refreshed (908).
    void setVisible(bool visible);
    virtual void initButton() = 0;
    // Red points from the player's red-point types, only beside visible buttons.
    virtual void refreshRedPoints() = 0;
    // Removes the overlays it placed; when there was one, reports the step finished (918 to
    // the first listener) once.
    void clearGuideLayerrAndSendMsg();

    bool isShown(const char* name) const;
    void show(const char* name, bool shown) const;
    // The button's rectangle in world coordinates: its position through its parent, its size.
    cocos2d::Rect worldRectOf(const char* name) const;
    // 150 points or more above or below the background, whatever the horizontal distance.
    bool isFarFromBackground(const cocos2d::Vec2& location) const;
    // The tutorial stopped its step and removes the overlays itself.
    void onStopCurNewbie(TEvent*) { m_guides.forget(); }
    const GuideOverlays& guides() const { return m_guides; }

protected:
    // 1 with no step or a placed overlay, 0 when that kind is up already.
    int guideButton(GuiPareStruct* step, const char* button);
    GuideOverlays m_guides;

private:
    const char* m_layout;
    bool m_listening = false;
};

// Binds the menu's selectors, the touch that may close it and the red-point refreshes.
class IconMenuController : public CControler {
public:
    using Handler = void (IconMenuController::*)(TEvent*);
    struct Selector {
        const char* name;
        Handler handler;
    };
    ~IconMenuController() override;
    void inited() override;
    void close();
    void onTouchDown(TEvent* event);
    void onRedPointNotify(TEvent*);
    IconMenuMediator* menu() const { return static_cast<IconMenuMediator*>(m_mediator); }
    bool m_judgingTouch = false;

protected:
    virtual std::vector<Selector> selectors() const = 0;
};

// Town screen 68: sign-in, online reward, achievements and gift code.
class HideMenuMediator : public IconMenuMediator {
public:
    HideMenuMediator();
    void initContorler() override;
    void initButton() override;
    void refreshRedPoints() override;
    // Seven online rewards taken: the online icon goes until the next opening.
    void setButtonVisible(const GetDailyRewardAnswer& answer);
    int guideClickAchieveBtn(GuiPareStruct* step);
    cocos2d::Rect getAchieveBtnPosiont() const;
};

class HideMenuController : public IconMenuController {
public:
    void initModle() override;
    void onSignClick(TEvent* event);
    void onOnlineClick(TEvent* event);
    void onActivateClick(TEvent* event);
    void onChengClick(TEvent* event);

protected:
    std::vector<Selector> selectors() const override;
};

// Listens to the daily-reward list (211) for the online count.
class HideMenuModel : public CModle {
public:
    ~HideMenuModel() override;
    void inited() override;
    void onDailyReward(TEvent* event);

private:
    bool m_listening = false;
};

// Town screen 69: escort, arena, training, hegemony, duel and sparring.
class HideMenu2Mediator : public IconMenuMediator {
public:
    HideMenu2Mediator();
    void initContorler() override;
    void initButton() override;
    void refreshRedPoints() override;
    // "red1" beside a visible escort button: a new debt-collection record, or collection done.
    void checkHijackedOrMCDone();
    int guideClickTrainBtn(GuiPareStruct* step);
    cocos2d::Rect getTrainBtnPosiont() const;
};

class HideMenu2Controller : public IconMenuController {
public:
    static constexpr int kTrainingRaid = 2601;
    void initModle() override;
    void onYabiaoClick(TEvent*);
    void onLeitaiClick(TEvent*);
    void onLianClick(TEvent*);
    void onZhengbaClick(TEvent*);
    void onPkClick(TEvent*);
    void onQiecuoClick(TEvent*);

protected:
    std::vector<Selector> selectors() const override;
};

// The training raid's start (77) leaves the city; new records (1550) and the end of the
// collection (1549) light the escort's point.
class HideMenu2Model : public CModle {
public:
    ~HideMenu2Model() override;
    void inited() override;
    // The training costs a try: one creation out until its answer (52) or its report.
    bool sendTraining(RaidCreateRequest& request);
    void onRaidCreated(TEvent*) { m_trainingOut.release(); }
    void onRaidStart(TEvent*);
    void onNewRecord(TEvent*);
    void onCollectionDone(TEvent*);

private:
    HideMenu2Mediator* menu() const;
    bool m_listening = false;
    RequestLock m_trainingOut;
};

}  // namespace fightNS
