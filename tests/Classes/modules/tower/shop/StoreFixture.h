/*
 * Puts the client's tables, the player's purse and the server's lists into a known state, then
 * drives the real screens against them. A test fills world_ and the goods tables first; open()
 * hands world_ to the server, makes the store and waits for its list. Waiting rests on one
 * counter, answers_, which rises with each list, refresh or purchase answer, so it has to be read
 * before the action that asks. The screens are looked up by id on each use and never kept, which
 * lets a test see a release as null. TearDown undoes the shared state, since the managers and the
 * player are singletons that outlive a test.
 */
#pragma once
// The store (town 49) and its buy dialog (town 40) over the local game server: the goods tables
// of the test, the mall lists the server answers, and the store opened as the city's shop
// button opens it.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "AttrIdDefine.h"
#include "MallListAnswer.pb.h"
#include "ShopItemData.pb.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "engine/Label.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/shop/MysteryShopBuyMediator.h"
#include "modules/tower/ui/shop/StoreUIMediator.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "../TownTestSupport.h"

namespace storetest {

using Good = ShopWorld::Good;

inline fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
inline fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

inline std::string textOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

// The sale price has no currency of its own: it replaces whichever of gold or diamonds is set.
// With gold 100 and sale 80 the good costs 80 gold; with diamonds 30 and sale 25 it costs 25
// diamonds. A sale of 0 leaves the plain price.
inline tagMallGoldSet goldGood(int id, int item, int gold, int diamonds, int sale, int tag = 0, int reward = 0) {
    tagMallGoldSet r = tableRow<tagMallGoldSet>(id);
    r.itemId = item;
    r.goldPrice = gold;
    r.diamondPrice = diamonds;
    r.salePrice = sale;
    r.cornerTag = tag;
    r.rewardId = reward;
    return r;
}

// An item with the sample's box icon.
inline tagItemAttrSet item(int id, const char* name, int quality) {
    tagItemAttrSet r = towntest::rowWithText(id, &tagItemAttrSet::name, name);
    r.quality = quality;
    std::snprintf(r.icon, sizeof r.icon, "%s", "item_box.png");
    return r;
}

// The server clock the store's tests stand at (seconds): the lists' prevtime 0 lies far behind
// it, so no mystery window is open unless a test opens one.
constexpr uint64_t kNow = 1700000000;

template <class T>
using Rows = std::unique_ptr<HolderRows<ResMapTempete<T>, T>>;

// The caller must keep the result: a dropped return value destroys the holder at once.
template <class T>
Rows<T> rows(ResMapTempete<T>& holder, const std::vector<T>& list) {
    return std::make_unique<HolderRows<ResMapTempete<T>, T>>(holder, list);
}

// A derived SetUp must call this one first and then check HasFatalFailure(), because a failed
// ASSERT leaves only the function it stands in.
class StoreScreen : public OverLocalServer<ScreenTest> {
protected:
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        fightNS::GameServerData::getInstance()->inTown = true;
        // The test clock counts milliseconds while kNow and the lists' prevtime are in seconds,
        // hence the factor of 1000.
        clock_.set(kNow * 1000);
        texts_ = rows(t->m_Chinese, std::vector<tagChinese>{
                                        towntest::text(18, "Short of gold"), towntest::text(19, "Short of diamonds"),
                                        towntest::text(26, "VIP too low"), towntest::text(122, "Sold out"),
                                        towntest::text(47, "Refresh"), towntest::text(534, "Costs "),
                                        towntest::text(78, "VIP only"), towntest::text(486, "Shut"),
                                        towntest::text(159, "Gold tab"), towntest::text(160, "Other tab"),
                                        towntest::text(176, "Owned %d"), towntest::text(303, "Too few points"),
                                        towntest::text(35, "Too few materials")});
        std::vector<tagShopUseDiamondSet> prices;
        // Rows 1 to 4 cost 100 to 400. The fourth is there so that a price held at the third row
        // can be told from one that simply runs out of rows.
        for (int n = 1; n <= 4; ++n) {
            tagShopUseDiamondSet r = tableRow<tagShopUseDiamondSet>(n);
            r.mallRefreshPrice = 100 * n;
            prices.push_back(r);
        }
        prices_ = rows(t->m_ShopUseDiamondSet, prices);
        me()->setAttr(fightNS::ATTR_GOLD, 1000);
        me()->setAttr(fightNS::ATTR_DIAMOND, 100);
        me()->setAttr(fightNS::ATTR_JOB, 1);
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
        // These answer the requests 204, 206 and 208. They share one counter, so a wait ends on
        // whichever comes first.
        for (int id : {205, 207, 209}) ServerTool::getInstance()->listenMsg(id, heard_);
        world_ = ShopWorld();
        // Emptied so that the server has just the lists a test puts in.
        world_.lists.clear();
    }
    void TearDown() override {
        // The handler calls back into this fixture, so it has to be off before the fixture is
        // destroyed.
        for (int id : {205, 207, 209}) ServerTool::getInstance()->removeMsg(id, heard_);
        town()->releaseAll();
        frame(0);
        // The player is shared by the whole test program; a purse or a mystery state left behind
        // would leak into the next test.
        for (int attr : {fightNS::ATTR_GOLD, fightNS::ATTR_DIAMOND, fightNS::ATTR_RED_JIFEN, fightNS::ATTR_JIN_DOU,
                         fightNS::ATTR_MYSTERY_SHOP_STATE})
            me()->setAttr(attr, 0);
        me()->setAttr(fightNS::ATTR_JOB, 1);
        // The tables go only after releaseAll has closed the screens that draw from them.
        tables_.clear();
        prices_.reset();
        texts_.reset();
        OverLocalServer<ScreenTest>::TearDown();
    }
    // The gold goods table of the test.
    void goldGoods(const std::vector<tagMallGoldSet>& list) {
        gold_ = rows(fightNS::GameConfigData::getInstance()->m_MallGoldSet, list);
    }
    void items(const std::vector<tagItemAttrSet>& list) { items_ = rows(fightNS::GameConfigData::getInstance()->m_ItemAttrSet, list); }
    // A change to world_ does not reach the server by itself: call this again after editing it
    // once the store is open.
    void serve() { server_.shop().setWorld(world_); }
    // As the city's shop button does: made on the scene, shown, the gold list in.
    void open() {
        serve();
        // Read before the store is made, so that its first list cannot arrive uncounted.
        const int before = answers_;
        CMediator* s = town()->getMediator(49, true);
        ASSERT_NE(s, nullptr);
        // A store that is already up keeps its target, so open() may be called again without
        // registering it twice.
        if (s->getTarget() == nullptr) s->registerTarget(scene_);
        screen()->setVisible(true);
        waitList(before);
    }
    // `before` is the value of answers_ from before the request. Any later answer ends the wait,
    // refusals included.
    void waitList(int before) {
        ASSERT_TRUE(pump([&] { return answers_ > before; }, 30000)) << "no list";
        frames(2);
    }
    // An answer handed to the screen as the connection would hand it.
    void answer(uint32_t result, uint32_t flag, const std::vector<std::pair<uint32_t, uint32_t>>& goods, uint64_t prevtime = 0,
                uint32_t refreshes = 0) {
        // This bypasses the connection, so answers_ does not rise and waitList must not follow it.
        // The message lives on the stack and the event only points to it, which is enough for the
        // direct call below.
        MallListAnswer a;
        a.set_result(result);
        a.set_flag(flag);
        a.set_refreshcount(refreshes);
        a.set_prevtime(static_cast<uint32_t>(prevtime));
        for (const auto& g : goods) {
            ShopItemData* d = a.add_item();
            d->set_id(g.first);
            d->set_count(g.second);
            d->set_boughtcount(0);
        }
        TEvent e(nullptr, &a);
        screen()->onAnswerGoodsList(&e);
    }
    static fightNS::StoreUIMediator* screen() { return dynamic_cast<fightNS::StoreUIMediator*>(town()->getMediator(49, false)); }
    static fightNS::MysteryShopBuyMediator* buyDialog() {
        return dynamic_cast<fightNS::MysteryShopBuyMediator*>(town()->getMediator(40, false));
    }
    // `i` counts tiles from 0, while `base` depends on the kind of node: btnGoods, goodsBg and
    // black_ take 0; num, soldOut and E_name take 1. The store must be open, as screen() is used
    // unchecked.
    static cocos2d::Node* tile(const char* kind, int i, int base) { return screen()->tileNode(kind, i, base); }
    static bool shown(const char* kind, int i, int base) { return tile(kind, i, base)->isVisible(); }
    // Gives the world place of the node's own position, not of a corner of its box. The node needs
    // a parent.
    static cocos2d::Vec2 originOf(cocos2d::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }
    // The offsets start at the button's position, which lets a test probe the edges of the hit
    // box.
    void tapTile(int i, float dx = 0, float dy = 0) {
        const cocos2d::Vec2 at = originOf(tile("btnGoods", i, 0));
        tap(at.x + dx, at.y + dy);
    }
    void heard(TEvent*) { ++answers_; }

    ShopWorld world_;
    int answers_ = 0;
    TEventHandle<StoreScreen> heard_{this, &StoreScreen::heard};
    Rows<tagChinese> texts_;
    Rows<tagShopUseDiamondSet> prices_;
    Rows<tagMallGoldSet> gold_;
    Rows<tagItemAttrSet> items_;
    // shared_ptr<void> remembers how to destroy what it was made from, so holders of different row
    // types can share this list.
    std::vector<std::shared_ptr<void>> tables_;  // further tables a test puts in
};

}  // namespace storetest
