/*
 * Fills bag 13 in the local server's holdings, opens a TempBagLayer on the scene and hands it to
 * the test once answer 27 has come and the slots exist. A test that wants another slot size calls
 * useSlotFrameOf before openBag, because the layer lays out its grid from the shared frame cache.
 * The texts, the client's bag, the tips mediator and that cache outlive a single test, so TearDown
 * puts them back before the base fixture takes down the scene.
 */
#pragma once
// The carnival's temporary bag over the local game server: bag 13 as the server serves it, the
// layer opened once its bag answer came, its cells and the notices it shows.
#include <string>
#include <utility>
#include <vector>

#include "RewardTabFixture.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "modules/active/ui/TempBagUI/TempBagLayer.h"
#include "modules/active/ui/TempBagUI/TempBagSlot.h"
#include "modules/common/TipNullLayerMediator.h"
#include "modules/common/TipsNode.h"

using fightNS::TempBagLayer;
using fightNS::TempBagSlot;

class TempBagTest : public RewardTabTest {
protected:
    void SetUp() override {
        RewardTabTest::SetUp();
        if (HasFatalFailure()) return;
        // Replaces the rows the base SetUp stored; the reward tabs' texts are gone in these tests.
        useTexts({{682, "已放入背包"}, {122, "背包已满"}, {23, "金币不足"}, {589, "背包%s已满"}, {717, "活动已结束"},
                  {718, "没有物品"}, {719, "稍后再试"}});
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
    }
    void TearDown() override {
        // Does nothing if the test never changed the frame.
        useSlotFrameOf(0);
        fightNS::GameServerData::getInstance()->getBagItems()->ClearTempItem();
        // tips() looks for this mediator, and one left over would make the next test see tips it
        // never opened.
        fightNS::TowerMediatorManager::getInstance()->releaseMediator(74);
        RewardTabTest::TearDown();
    }

    // The cell frame of the sample layout, 80 points, made `side` points square (0: as it was).
    void useSlotFrameOf(float side) {
        auto* cache = cocos2d::SpriteFrameCache::getInstance();
        if (side == 0) {
            if (savedSlot_ == nullptr) return;
            // The cache takes its own reference here, so the one held since the swap can be
            // released afterwards.
            cache->addSpriteFrame(savedSlot_, kSlotFrame);
            savedSlot_->release();
            savedSlot_ = nullptr;
            return;
        }
        cache->addSpriteFramesWithFile("ui/allplist/Mercenary.plist");
        cocos2d::SpriteFrame* original = cache->getSpriteFrameByName(kSlotFrame);
        ASSERT_NE(original, nullptr);
        // Only the first swap saves the frame. A second call would otherwise keep the already
        // resized one as the original.
        if (savedSlot_ == nullptr) {
            savedSlot_ = original;
            // Replacing the frame under its name makes the cache drop its reference, which could
            // free the original.
            savedSlot_->retain();
        }
        // Same texture and origin, other size: with `side` 100 the frame covers 100 by 100 points
        // from where the 80-point one starts.
        cache->addSpriteFrame(
            cocos2d::SpriteFrame::createWithTexture(original->getTexture(), cocos2d::Rect(original->getRect().origin, cocos2d::Size(side, side))),
            kSlotFrame);
    }
    // Bag 13 as the server serves it; the client has it once `fetch` is set.
    void serveTempBag(const std::vector<std::pair<uint32_t, uint32_t>>& items, bool fetch) {
        HoldingsWorld h = server_.holdings().world();
        h.bags[13].items.clear();
        // The first value is the item's position, read before the item is added: 0 for the first,
        // 1 for the second.
        for (const auto& [id, num] : items) h.bags[13].items.push_back({static_cast<uint32_t>(h.bags[13].items.size()), id, num});
        server_.holdings().setWorld(h);
        if (!fetch) return;
        fightNS::BagItems* bag = fightNS::GameServerData::getInstance()->getBagItems();
        // Listens before the request goes out, so the answer cannot be missed.
        Heard answer(27);
        bag->RequestBagData(13);
        // Other bags answer under 27 as well, so the item count is checked too.
        ASSERT_TRUE(pump([&] { return answer.count > 0 && bag->getTempItems().size() == items.size(); }, 30000));
    }
    // The layer on the scene once it has laid out the bag the server serves.
    TempBagLayer* openBag(const std::vector<std::pair<uint32_t, uint32_t>>& items) {
        // Only the server gets the items; the client receives them through the ask that opening
        // the layer brings about.
        serveTempBag(items, false);
        Heard answer(27);
        TempBagLayer* bag = TempBagLayer::create();
        if (bag == nullptr) return nullptr;
        scene_->addChild(bag);
        // An empty bag passes too, since its grid still has empty slots. ASSERT cannot be used in
        // a function that returns a value.
        EXPECT_TRUE(pump([&] { return answer.count > 0 && !bag->slots().empty(); }, 30000));
        return bag;
    }
    bool onScene(TempBagLayer* bag) const {
        // Compares addresses only and reads nothing from `bag`.
        for (cocos2d::Node* child : scene_->getChildren())
            if (child == bag) return true;
        return false;
    }
    static std::vector<TempBagSlot*> shownSlots(TempBagLayer* bag) {
        std::vector<TempBagSlot*> out;
        // Slots that a smaller bag no longer needs stay in the list but are hidden: 20 items
        // followed by 2 leave 20 slots, 18 of them visible.
        for (TempBagSlot* s : bag->slots())
            if (s->isVisible()) out.push_back(s);
        return out;
    }
    static cocos2d::Vec2 centreOfSlot(TempBagSlot* s) {
        cocos2d::Node* frame = s->node("fame");
        return frame->getParent()->convertToWorldSpace(frame->getPosition());
    }
    static fightNS::TipsNode* tips() {
        // With `false` the mediator is not created, so null means that no tips were opened.
        auto* layer = dynamic_cast<fightNS::TipNullLayerMediator*>(fightNS::TowerMediatorManager::getInstance()->getMediator(74, false));
        return layer != nullptr ? layer->getTips() : nullptr;
    }
    static std::string textOfNode(cocos2d::Node* n) {
        auto* l = dynamic_cast<cocos2d::Label*>(n);
        return l != nullptr ? l->getString() : "<none>";
    }
    // Counts the posts of one local message.
    struct Posted {
        // The handle points at this object, so a Posted must stay where it was built; its
        // destructor removes the same handle.
        explicit Posted(int id) : id_(id) { TMessage::getInstance()->listenMsg(id_, handle_); }
        ~Posted() { TMessage::getInstance()->removeMsg(id_, handle_); }
        void on(TEvent*) { ++count; }
        int count = 0;
        int id_;
        TEventHandle<Posted> handle_{this, &Posted::on};
    };

    static tagItemAttrSet item(int id, const char* icon) {
        tagItemAttrSet r = tableRow<tagItemAttrSet>(id);
        std::strncpy(r.icon, icon, sizeof(r.icon) - 1);
        return r;
    }

    static constexpr const char* kSlotFrame = "merc_bag_slot.png";
    // Holds a reference of its own, and is set only while a resized frame is in the cache.
    cocos2d::SpriteFrame* savedSlot_ = nullptr;
    // The items the bags of these tests hold.
    TableRows<tagItemAttrSet> items_{fightNS::GameConfigData::getInstance()->m_ItemAttrSet,
                                     {item(70010, "item_fragment.png"), item(70011, "item_scroll.png"), item(89999, "item_potion.png")}};
};
