#pragma once
#include <cstdint>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/HeldRef.h"
#include "modules/common/GuideOverlays.h"
#include "modules/tower/ui/shop/ExchangeFrame.h"
#include "modules/tower/ui/shop/ExchangeModel.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class ClickGoldCountAnswer;
class EnterFrameCallSystem;
class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

struct GuiPareStruct;
class DiamondToGoldController;

// The exchange of diamonds for gold (town screen 77, battle 24): today's exchanges left of the
// VIP allowance, the next exchange's price and gold, a buy-once and a buy-ten button and the list
// of what the last exchange gave. Local 353 asks the server for today's count (249); the screen
// shows itself with the first answer. A purchase shuts both buttons until its answer (or its
// report after a drop) and for at least 500 ms of server time (5 s after ten). Main thread only.
class DiamondToGoldMediator : public CMediator {
public:
    static constexpr unsigned kTownScreen = 77;
    static constexpr unsigned kBattleScreen = 24;
    static constexpr int kResultRows = ExchangeFrame::kResultRows;

    ~DiamondToGoldMediator() override;
    void inited() override;
    bool isVisiable() override;
    void initContorler() override;
    void setVisible(bool visible);
    // Guide target 78: highlights the buy-once button; false without it.
    bool clickUseGuide(const GuiPareStruct& step);
    bool clickGuide(const GuiPareStruct& step, cocos2d::Rect rect);
    void forgetGuides() { m_guides.forget(); }
    void clearGuides() { m_guides.closeOneAndSendMsg(); }

    GUILayer* getView() const { return m_frame.view(); }
    GUILayer* getResultList() const { return m_frame.list(); }
    cocos2d::extension::ScrollView* getScroll() const { return m_frame.scroll(); }
    cocos2d::Node* node(const char* name) const { return m_frame.node(name); }
    // A node of the result list's row (1 to 10) by its format.
    cocos2d::Node* rowNode(const char* format, int row) const { return m_frame.rowNode(format, row); }
    ExchangeFrame& frame() { return m_frame; }
    DiamondToGoldController* controller() const;

private:
    ExchangeFrame m_frame;
    GuideOverlays m_guides;
};

class DiamondToGoldController : public CControler {
public:
    ~DiamondToGoldController() override;
    void initModle() override;
    void inited() override;

    void onShow(TEvent* = nullptr);
    void onBuy1Click(TEvent* = nullptr);
    void onBuy10Click(TEvent* = nullptr);
    void buy10TimesCertainClick(TEvent* = nullptr);
    void onCancelClick(TEvent* = nullptr);
    void playGoldAnimation(float dt);
    void initData(const ClickGoldCountAnswer& answer);
    void initDetailData(const ClickGoldCountAnswer& answer);
    void resetDetailData();
    void showWarningDialog(int row);
    // The diamonds and the gold of the ten exchanges after today's; false when a row is missing.
    bool getDiamondBy10Times();
    bool getGoldBy10Times();
    void close();

    int getRemaining() const { return m_remaining; }
    int getAllowance() const { return m_allowance; }
    int getMade() const { return m_made; }
    // The pause after a purchase has passed and no purchase is out.
    bool isReady() const;
    int getTipKind() const { return m_tipKind; }
    uint32_t getDiamondSum() const { return m_diamondSum; }
    uint32_t getGoldSum() const { return m_goldSum; }

private:
    DiamondToGoldMediator* screen() const { return static_cast<DiamondToGoldMediator*>(m_mediator); }
    class DiamondToGoldModel* model() const;
    void onStopCurNewbie(TEvent*) { screen()->forgetGuides(); }
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    void lock(int multiplier, const char* listTimeline);

    int m_remaining = 0;
    int m_allowance = 0;
    int m_made = 0;
    uint32_t m_diamondSum = 0;
    uint32_t m_goldSum = 0;
    ExchangeButtons m_buttons;  // the lock and the close press
    int m_tipKind = 6;
    ViewEvents<DiamondToGoldController> m_events;
    TEventHandle<DiamondToGoldController> m_show{this, &DiamondToGoldController::onShow};
    TEventHandle<DiamondToGoldController> m_stopGuide{this, &DiamondToGoldController::onStopCurNewbie};
    TEventHandle<DiamondToGoldController> m_certain{this, &DiamondToGoldController::buy10TimesCertainClick};
    TEventHandle<DiamondToGoldController> m_cancel{this, &DiamondToGoldController::onCancelClick};
};

class DiamondToGoldModel : public ExchangeModel {
public:
    DiamondToGoldModel();
    void onDiamondToGoldCall(int count) { sendExchange(count); }

private:
    DiamondToGoldController* controller() const { return static_cast<DiamondToGoldController*>(m_controller); }
    void onInfoBack(TEvent* event) override;
    void onExchangeBack(TEvent* event) override;
};

}  // namespace fightNS
