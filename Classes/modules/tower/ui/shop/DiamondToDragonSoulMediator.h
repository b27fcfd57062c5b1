#pragma once
#include <cstdint>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"
#include "modules/tower/ui/shop/ExchangeFrame.h"
#include "modules/tower/ui/shop/ExchangeModel.h"

class ClickGoldCountAnswer;
class TEvent;

namespace fightNS {

class DiamondToDragonSoulController;

// Diamonds for dragon soul (town screen 171), one purchase at a time within the VIP allowance:
// the purchases left, the price of the day's next one (the last price row from the tenth on) and
// the soul it gives. Local 372 asks the server for today's count (585); the screen shows itself
// with the first answer. A purchase shuts the button until its answer (or its report
// after a drop) and for at least 500 ms of server time. Main thread only.
class DiamondToDragonSoulMediator : public CMediator {
public:
    static constexpr unsigned kTownScreen = 171;

    ~DiamondToDragonSoulMediator() override;
    void inited() override;
    bool isVisiable() override;
    void initContorler() override;

    GUILayer* getView() const { return m_frame.view(); }
    cocos2d::Node* node(const char* name) const { return m_frame.node(name); }
    cocos2d::Node* rowNode(const char* format, int row) const { return m_frame.rowNode(format, row); }
    ExchangeFrame& frame() { return m_frame; }
    DiamondToDragonSoulController* controller() const;

private:
    ExchangeFrame m_frame;
};

class DiamondToDragonSoulController : public CControler {
public:
    ~DiamondToDragonSoulController() override;
    void initModle() override;
    void inited() override;

    void onShow(TEvent* = nullptr);
    void onBuy1Click(TEvent* = nullptr);
    void initData(const ClickGoldCountAnswer& answer);
    void showWarningDialog(int row);
    void close();

    int getRemaining() const { return m_remaining; }
    int getAllowance() const { return m_allowance; }
    int getMade() const { return m_made; }
    // The pause after a purchase has passed and no purchase is out.
    bool isReady() const;
    int getTipKind() const { return m_tipKind; }

private:
    DiamondToDragonSoulMediator* screen() const { return static_cast<DiamondToDragonSoulMediator*>(m_mediator); }
    class DiamondToDragonSoulModel* model() const;
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);

    int m_remaining = 0;
    int m_allowance = 0;
    int m_made = 0;
    ExchangeButtons m_buttons;  // the lock and the close press
    int m_tipKind = 6;
    ViewEvents<DiamondToDragonSoulController> m_events;
    TEventHandle<DiamondToDragonSoulController> m_show{this, &DiamondToDragonSoulController::onShow};
};

class DiamondToDragonSoulModel : public ExchangeModel {
public:
    DiamondToDragonSoulModel();
    void onExchangeCall() { sendExchange(1); }

private:
    DiamondToDragonSoulController* controller() const { return static_cast<DiamondToDragonSoulController*>(m_controller); }
    // The count and the purchase answer alike.
    void onAnswer(TEvent* event);
    void onInfoBack(TEvent* event) override { onAnswer(event); }
    void onExchangeBack(TEvent* event) override { onAnswer(event); }
};

}  // namespace fightNS
