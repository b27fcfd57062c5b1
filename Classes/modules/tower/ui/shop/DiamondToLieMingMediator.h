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

class DiamondToLieMingController;

// Hunting draws for diamonds (town screen 99), once or ten at a time, with no daily limit: the
// n-th purchase of the day is priced by tier min((n - 1) / 10 + 1, 10) and gives the level's
// base draws raised by 30 % per ten diamonds of that price. Visible from creation; local 354
// asks for today's count (259). The server refuses what it will not sell. Main thread only.
class DiamondToLieMingMediator : public CMediator {
public:
    static constexpr unsigned kTownScreen = 99;

    ~DiamondToLieMingMediator() override;
    void inited() override;
    bool isVisiable() override;
    void initContorler() override;
    // Touch and the open or close effect.
    void setVisible(bool visible);

    GUILayer* getView() const { return m_frame.view(); }
    cocos2d::Node* node(const char* name) const { return m_frame.node(name); }
    cocos2d::Node* rowNode(const char* format, int row) const { return m_frame.rowNode(format, row); }
    ExchangeFrame& frame() { return m_frame; }
    DiamondToLieMingController* controller() const;

    // The price tier of the n-th purchase of the day (from 1).
    static int tierOf(int n);
    // The diamonds and the draws of the n-th purchase; false without the tier's or the level's row.
    static bool priceOf(int n, int& diamonds);
    static bool drawsOf(int n, int& draws);

private:
    ExchangeFrame m_frame;
};

class DiamondToLieMingController : public CControler {
public:
    ~DiamondToLieMingController() override;
    void initModle() override;
    void inited() override;

    void onShow(TEvent* = nullptr);
    void onBuy1Click(TEvent* = nullptr);
    void onBuy10Click(TEvent* = nullptr);
    void buy10TimesCertainClick(TEvent* = nullptr);
    void onCancelClick(TEvent* = nullptr);
    void initData(const ClickGoldCountAnswer& answer);
    void showWarningDialog(int row);
    void close();

    int getMade() const { return m_made; }
    // The pause after a purchase has passed and no purchase is out.
    bool isReady() const;
    uint32_t getDiamondSum() const { return m_diamondSum; }
    uint32_t getDrawSum() const { return m_drawSum; }

private:
    DiamondToLieMingMediator* screen() const { return static_cast<DiamondToLieMingMediator*>(m_mediator); }
    class DiamondToLieMingModel* model() const;
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    void purchase(int count, const char* listTimeline);

    ExchangeButtons m_buttons;  // the lock and the close press
    int m_made = 0;
    uint32_t m_diamondSum = 0;
    uint32_t m_drawSum = 0;
    ViewEvents<DiamondToLieMingController> m_events;
    TEventHandle<DiamondToLieMingController> m_show{this, &DiamondToLieMingController::onShow};
    TEventHandle<DiamondToLieMingController> m_certain{this, &DiamondToLieMingController::buy10TimesCertainClick};
    TEventHandle<DiamondToLieMingController> m_cancel{this, &DiamondToLieMingController::onCancelClick};
};

class DiamondToLieMingModel : public ExchangeModel {
public:
    DiamondToLieMingModel();
    void onExchangeCall(int count) { sendExchange(count); }

private:
    DiamondToLieMingController* controller() const { return static_cast<DiamondToLieMingController*>(m_controller); }
    void onInfoBack(TEvent* event) override;
    void onExchangeBack(TEvent* event) override;
};

}  // namespace fightNS
