#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Node.h"
#include "game/MercenaryInfoEx.h"
#include "modules/common/RequestLock.h"
#include "modules/common/ViewEvents.h"
#include "modules/tower/ui/MercenaryEx/MercenaryRef.h"

class GUILayer;
class GUINode;
class TEvent;
namespace cocos2d {
class Label;
class Sprite;
class Touch;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

// The grid of one dan's henchmen in one of three usages: browse (a card opens the detail),
// sell (free ones picked and sold for gold) and swallow (at most five free ones picked for the
// level-up, within the experience still needed). Cards come from a pool that only grows, by one
// card per frame; a reload repositions and re-labels the pool and binds the records once every
// card is placed. The plus buys bag slots for the dan. A plain node that swallows touches; it
// removes itself from its parent when closed in browse or swallow usage. Records are looked up
// when used: one the manager has forgotten is neither shown nor picked nor sold.
class MercenaryOverviewLayer : public cocos2d::Node {
public:
    enum Usage { kBrowse = 0, kSell = 1, kSwallow = 2 };

    // One card: icon, quality frame, name, level, stars, the on-duty badge, the usage's value
    // (capacity, sale price or merge experience), the check mark and the dark cover.
    class MercenaryCard : public cocos2d::Node {
    public:
        static MercenaryCard* create(int usage);
        ~MercenaryCard() override;
        bool init(int usage);
        // The card's frame's size.
        const cocos2d::Size& getContentSize() const override;

        void setUsage(int usage);
        void setMercenary(MercenaryInfoEx* r);
        void setID(unsigned id);
        void setName(const std::string& name);
        void setLevel(unsigned level);
        void setStar(unsigned star);
        void setSupported(int state, unsigned statepos);
        void setChoosen(bool on);
        bool isChoosen() const;
        bool checkTouched(cocos2d::Touch* touch) const;
        // The card's henchman now, or null when unbound or forgotten by the manager.
        MercenaryInfoEx* getData() const { return m_mercenary.get(); }
        cocos2d::Node* node(const std::string& name) const;

    private:
        GUINode* m_view = nullptr;  // a child of this card
        cocos2d::Sprite* m_quality = nullptr;
        cocos2d::Sprite* m_badge = nullptr;
        cocos2d::Node* m_frame = nullptr;
        cocos2d::Node* m_cover = nullptr;
        unsigned m_shownId = 0;
        int m_usage = -1;
        MercenaryRef m_mercenary;
    };

    static const char* const SupportImages[5];

    static MercenaryOverviewLayer* create(int usage);
    ~MercenaryOverviewLayer() override;
    bool init(int usage);
    void onEnter() override;
    void update(float dt) override;

    void setDan(int dan) { m_dan = dan; }
    void setSupportedMercnearys(std::vector<MercenaryInfoEx*> slots);
    void setSelf(MercenaryInfoEx* self);
    void setRequiredExpToFull(unsigned exp);
    void setSwallowSelecteds(std::vector<MercenaryInfoEx*> picks);

    void showByUsage();
    void loadMercenarys();
    void onTouchCard(MercenaryCard* card);
    void sellMercenary(TEvent* event = nullptr);
    void onCloseClicked();
    void onBuyBagClicked();

    void onSaleClicked(TEvent* event = nullptr);
    void onSwallowClicked(TEvent* event = nullptr);
    void onAutoSellClicked(TEvent* event = nullptr);
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);

    int usage() const { return m_usage; }
    int dan() const { return m_dan; }
    unsigned columns() const { return m_columns; }
    // The listed henchmen the manager still holds, in grid order.
    std::vector<MercenaryInfoEx*> shown() const;
    const std::vector<MercenaryCard*>& pool() const { return m_pool; }
    const std::vector<MercenaryCard*>& picked() const { return m_picked; }
    unsigned pickedExp() const { return m_pickedExp; }
    // Whether every card of the last load is placed and bound.
    bool loaded() const { return m_placed >= static_cast<unsigned>(m_needed) && !m_building; }
    GUILayer* view() const { return m_view; }
    cocos2d::Node* node(const std::string& name) const;
    cocos2d::extension::ScrollView* scrollView() const { return m_scroll; }

private:
    void initLayout();
    void setListeners();
    void releaseListeners();
    void addCards(int count);
    void addCardEveryFrame(float dt);
    MercenaryCard* getFreeCard();
    void placeNext(MercenaryCard* card);
    void bindCards();
    void showSaleTotal();
    // The automatic pick when one was made, else the checked cards' henchmen; only those held.
    std::vector<MercenaryInfoEx*> salePick() const;
    void askToSell();
    void onSellCancel(TEvent*);
    void onSellMercenary(TEvent* event);
    void onBuyBagCancel(TEvent*);
    void onBuyBagCertain(TEvent*);
    void onBuyBagAns(TEvent* event);
    void onSwallowMercenarys(TEvent*);
    void onStarOrLvUp(TEvent*);
    void onChangeSupport(TEvent*);
    void onAutoSellEvent(TEvent* event);
    void closeBag();

    int m_usage = kBrowse;
    int m_dan = 1;
    GUILayer* m_view = nullptr;  // a child of this node
    cocos2d::extension::ScrollView* m_scroll = nullptr;
    cocos2d::Node* m_container = nullptr;
    cocos2d::Node* m_close = nullptr;
    cocos2d::Node* m_plus = nullptr;
    bool m_closePressed = false;
    bool m_plusPressed = false;
    MercenaryCard* m_touchedCard = nullptr;
    cocos2d::Vec2 m_touchStart;
    float m_margin = 10.0f;
    unsigned m_columns = 1;
    int m_rows = 0;
    float m_rowGap = 10.0f;
    float m_cursorX = 0.0f, m_cursorY = 0.0f;
    float m_cellWidth = 0.0f, m_cardHeight = 0.0f;
    std::vector<MercenaryCard*> m_picked;
    std::vector<MercenaryCard*> m_pool;  // retained; detached in the destructor
    unsigned m_pickedExp = 0;
    unsigned m_requiredExp = 0;
    std::vector<MercenaryRef> m_shown;
    std::vector<MercenaryRef> m_supported;
    std::vector<MercenaryRef> m_preset;
    std::vector<MercenaryRef> m_autoPick;  // a sale pick made by quality, without check marks
    MercenaryRef m_self;
    int m_needed = 0;
    unsigned m_placed = 0;
    bool m_building = false;
    bool m_closing = false;
    RequestLock m_sale, m_slotPurchase;  // one of each out at a time
    ViewEvents<MercenaryOverviewLayer> m_events;  // comes off the view when the bag goes
    std::vector<std::pair<int, TEventHandle<MercenaryOverviewLayer>>> m_locals;
    std::vector<std::pair<int, TEventHandle<MercenaryOverviewLayer>>> m_answers;
    TEventHandle<MercenaryOverviewLayer> m_sellCertain{this, &MercenaryOverviewLayer::sellMercenary};
    TEventHandle<MercenaryOverviewLayer> m_sellCancel{this, &MercenaryOverviewLayer::onSellCancel};
    TEventHandle<MercenaryOverviewLayer> m_buyCertain{this, &MercenaryOverviewLayer::onBuyBagCertain};
    TEventHandle<MercenaryOverviewLayer> m_buyCancel{this, &MercenaryOverviewLayer::onBuyBagCancel};
};

}  // namespace fightNS
