#pragma once
#include <cstdint>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
class Sprite;
class Touch;
}  // namespace cocos2d

namespace fightNS {

class PageScrollView;
class TipsNode;

// One good of the exchange store: a listed exchange row and how often the player has taken it.
struct ExchangeGood {
    int32_t id = 0;
    int32_t boughtCount = 0;
};

// The exchange store (town screen 194), opened over the store (49): the listed exchange rows on
// sheets of six, each with its material price and the exchanges left. Until the server's flag-6
// list (205) comes every good shows none left; the list's counts are matched to the goods by
// row id. A good's icon shows its tips, the good itself opens the exchange popup (195). Main
// thread only.
class ExchangeStoreMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 194;
    static constexpr int kPerPage = 6;
    static constexpr int kMaxGoods = 60;
    static constexpr int kMaxPages = 10;

    ExchangeStoreMediator();
    ~ExchangeStoreMediator() override;
    void inited() override;
    void initContorler() override;

    void initPageView();
    void initData();
    void initPageData(int page);
    void updatePageData(int page);
    void selectPage(int page);
    // The flag-6 list: counts matched by row id.
    void onShopBackList(TEvent* event);

    // A node of sheet `page` (from 1): `kind` followed by `number`.
    cocos2d::Node* sheetNode(int page, const char* kind, int number) const;
    PageScrollView* getPageView() const { return m_pages; }
    int pageCount() const { return static_cast<int>(m_sheets.size()); }
    int getCurrentPage() const { return m_currentPage; }
    void setCurrentPage(int page) { m_currentPage = page; }
    cocos2d::Sprite* getDot(int page) const;
    const std::vector<ExchangeGood>& goods() const { return m_goods; }
    const ExchangeGood* goodById(int id) const;
    uint32_t getPrevTime() const { return m_prevTime; }
    const std::vector<cocos2d::Sprite*>& icons() const { return m_icons; }
    const std::vector<cocos2d::Node*>& goodNodes() const { return m_goodNodes; }

private:
    PageScrollView* m_pages = nullptr;  // a node of the view
    std::vector<HeldRef<GUILayer>> m_sheets;
    std::vector<cocos2d::Sprite*> m_dots;       // nodes of the view
    std::vector<ExchangeGood> m_goods;
    std::vector<cocos2d::Sprite*> m_icons;      // nodes of the sheets
    std::vector<cocos2d::Node*> m_goodNodes;    // nodes of the sheets
    int m_currentPage = 1;
    uint32_t m_prevTime = 0;
};

class ExchangeStoreController : public CControler {
public:
    ~ExchangeStoreController() override;
    void initModle() override;
    void inited() override;

    bool checkTouchDown(cocos2d::Touch* touch);
    void checkTouchEnd(cocos2d::Touch* touch);
    bool touchButton(cocos2d::Touch* touch, cocos2d::Node* node, int width, int height) const;
    void showRewardTips(int itemId, cocos2d::Sprite* sprite);
    void buyItem(int rowId);
    void goToOtherStore(int tab);
    void onMySelfAttr(TEvent* = nullptr);

    void onReturnClick(TEvent* = nullptr);
    void onGoldClick(TEvent* = nullptr);
    void onJifenClick(TEvent* = nullptr);
    void onShenmiClick(TEvent* = nullptr);
    void onVipClick(TEvent* = nullptr);
    void onPlus01Click(TEvent* = nullptr);
    void onPlus02Click(TEvent* = nullptr);

    TipsNode* getTips() const { return m_tips; }

private:
    ExchangeStoreMediator* screen() const { return static_cast<ExchangeStoreMediator*>(m_mediator); }
    void onTouchDown(TEvent* event);
    void onTouchMove(TEvent*) {}
    void onTouchEnd(TEvent* event);
    bool inArea(cocos2d::Touch* touch) const;

    int m_pressedTag = 0;
    bool m_hit = false;
    TipsNode* m_tips = nullptr;  // owned by the tips node's parent
    ViewEvents<ExchangeStoreController> m_events;
    TEventHandle<ExchangeStoreController> m_attr{this, &ExchangeStoreController::onMySelfAttr};
};

class ExchangeStoreModel : public CModle {
public:
    ~ExchangeStoreModel() override;
    void inited() override;

private:
    ExchangeStoreMediator* screen() const;
    void onShopBackList(TEvent* event);
    TEventHandle<ExchangeStoreModel> m_list{this, &ExchangeStoreModel::onShopBackList};
};

}  // namespace fightNS
