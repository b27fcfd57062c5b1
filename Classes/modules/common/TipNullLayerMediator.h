#pragma once
#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/GuideOverlays.h"
#include "modules/common/TipsButton.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class TEvent;

namespace fightNS {

class GuideLayer;
class GuideRectLayer;
class TipsNode;
struct GuiPareStruct;

class TipNullLayerModel : public CModle {};

// Forwards the layer's touches to the held panel: a touch ending outside it closes the layer.
class TipNullLayerController : public CControler {
public:
    void initModle() override;
    void inited() override;
    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);

private:
    ViewEvents<TipNullLayerController> m_events;
};

// The tips layer (town screen 74): an invisible full-screen layer holding the one tips panel
// shown. It opens the panel with a small scale effect, closes itself (close effect, then
// release) when a touch ends outside the panel, lets the panel's buttons fire on release, and
// carries the tutorial hooks that frame the wear, decompose and stone equip buttons. It owns
// the panel it holds and deletes it when released. Main thread only.
class TipNullLayerMediator : public LayoutMediator {
public:
    TipNullLayerMediator();
    ~TipNullLayerMediator() override;
    void inited() override;
    void initContorler() override;

    // Takes the first panel only (and plays its open effect); later ones are ignored.
    void setTips(TipsNode* panel);
    // The held panel is being deleted by someone else: it is no longer held.
    void forgetTips(TipsNode* panel);
    TipsNode* getTips() const { return m_tips; }

    void runOpenEffect(float startScale, float time1, float scale1, float time2);
    void runCloseEffect(float time1, float scale1, float time2, float scale2);
    // Releases town screen 74.
    void callBackAnim();

    cocos2d::Rect getTipBtnPointByType(TipBtnType type);
    void guideWearEquipBtn(GuiPareStruct* guide);
    void guideFenJieBtn(GuiPareStruct* guide);
    void guideMingGeWearBtn(GuiPareStruct* guide);
    // Removes the tutorial overlays; 918 once when there was one.
    void clearGuideLayerrAndSendMsg();
    // Local 369: the overlays are forgotten, not removed.
    void onStopCurNewbie(TEvent* event);

    GuideLayer* getGuideLayer() const { return m_guides.layer; }
    GuideRectLayer* getGuideRectLayer() const { return m_guides.rectLayer; }

private:
    void guideButton(GuiPareStruct* guide, TipBtnType type);

    TipsNode* m_tips = nullptr;
    GuideOverlays m_guides;
    bool m_listening = false;
    bool m_closing = false;
};

}  // namespace fightNS
