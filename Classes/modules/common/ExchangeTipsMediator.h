#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"

class GUILayer;
class TEvent;

namespace cocos2d {
class Label;
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

// Sends the exchange (208 under the exchange store's list) and hears its answer (209).
class ExchangeTipsModle : public CModle {
public:
    ~ExchangeTipsModle() override;
    void inited() override;
    void buy(int exchangeId);
    void onBuyBack(TEvent* event);

private:
    TEventHandle<ExchangeTipsModle> m_back{this, &ExchangeTipsModle::onBuyBack};
    bool m_listening = false;
    RequestLock m_buy;  // one exchange out until its answer or its report after a drop
};

class ExchangeTipsControler : public CControler {
public:
    void initModle() override;
    void inited() override;
    void onBuyClick(TEvent* event);
    void onCloseClick();
    void onTouchEnd(TEvent* event);
    void showItemTips(int itemId, cocos2d::Sprite* sprite);

private:
    TEventHandle<ExchangeTipsControler> m_buy{this, &ExchangeTipsControler::onBuyClick};
    TEventHandle<ExchangeTipsControler> m_up{this, &ExchangeTipsControler::onTouchEnd};
};

// The exchange store's confirmation (town screen 195): one row of the exchange table, the
// goods and the price with what the player owns of each; buying checks the currency and the
// row's limit, and the popup closes once the server has taken the purchase. Register it on the
// store's parent, initData, setVisible(true). Main thread only.
class ExchangeTipsMediator : public LayoutMediator {
public:
    static constexpr unsigned int kScreen = 195;
    // The exchange store's list in the store's purchase request.
    static constexpr unsigned int kExchangeList = 6;

    ExchangeTipsMediator();
    void inited() override;
    void initContorler() override;

    void initData(int exchangeId, int boughtCount);
    void setVisible(bool visible);

    cocos2d::Sprite* getGoodsIcon() const { return m_goodsIcon; }
    cocos2d::Sprite* getPriceIcon() const { return m_priceIcon; }
    cocos2d::Node* getBackground() const { return m_bg; }
    cocos2d::Node* getClose() const { return m_close; }
    cocos2d::Node* getTipsHolder() const { return m_tipsHolder; }
    int getExchangeId() const { return m_exchangeId; }
    int getBoughtCount() const { return m_boughtCount; }

private:
    cocos2d::Sprite* m_goodsIcon = nullptr;
    cocos2d::Sprite* m_goodsFrame = nullptr;
    cocos2d::Sprite* m_priceIcon = nullptr;
    cocos2d::Sprite* m_priceFrame = nullptr;
    cocos2d::Node* m_bg = nullptr;
    cocos2d::Node* m_close = nullptr;
    cocos2d::Label* m_goodsCount = nullptr;
    cocos2d::Label* m_goodsOwned = nullptr;
    cocos2d::Label* m_price = nullptr;
    cocos2d::Label* m_currencyOwned = nullptr;
    cocos2d::Label* m_goodsName = nullptr;
    cocos2d::Label* m_currencyName = nullptr;
    cocos2d::Label* m_goodsIntro = nullptr;
    cocos2d::Node* m_tipsHolder = nullptr;
    int m_exchangeId = 0;
    int m_currencyId = 0;
    int m_boughtCount = 0;
};

}  // namespace fightNS
