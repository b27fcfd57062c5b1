/*
 * Builds a known world for the pet screen tests: row builders fill the config tables, a fixed
 * clock pins the day, and the local server holds the player's pets and pieces. A test calls
 * catalogue() first, which installs the pet rows, changes the server's world and waits until the
 * client has read it, then open(), which shows the window and waits for its bag request. The cell
 * lookups need that window open. The game's managers are singletons that outlive a test, so
 * TearDown clears or restores what was changed in them.
 */
#pragma once
// The pet screens' fixture: the pet tables of a test's own, the local game server's pets and
// pieces, and the pet window opened as the city's pet button does.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ListBagRequest.pb.h"
#include "comm/ServerTimeManager.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PetManage.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/PageScrollView.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/pet/PetConfigUIMediator.h"
#include "modules/tower/ui/pet/PetDetailUIMediator.h"
#include "modules/tower/ui/pet/PetMainUIMediator.h"
#include "modules/tower/ui/pet/PetMenuNode.h"
#include "modules/tower/ui/pet/PetNode.h"
#include "modules/tower/ui/pet/PetBossUIMediator.h"
#include "modules/tower/ui/pet/PetBattleReadyUIMediator.h"
#include "modules/tower/ui/pet/PetFameAwardUIMediator.h"
#include "modules/tower/ui/pet/PetFameRankUIMediator.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "support/TzGuard.h"
#include "../TownTestSupport.h"
#include <functional>

namespace pettest {

using fightNS::PetMainUIMediator;
using fightNS::PetNode;

// In seconds, as m_createTime wants it; the clock takes the value times 1000. The 64-bit type
// matters for that product, 1700049600000, which does not fit in 32 bits.
constexpr uint64_t kNoonDay10 = 1700049600;  // 2023-11-15 12:00 UTC
constexpr int kBone = 105001, kClaw = 105002;

inline fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
inline fightNS::PetManage* pets() { return fightNS::GameServerData::getInstance()->getPetManage(); }
inline fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }

inline std::string textOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

// The first three fields have no defaults and are given in order, as in {6100, 1, 0}; the rest may
// be left out. A material of 0 means the pet has no activation item, and follows ends up in the
// row's configurable field.
struct Pet {
    int id, type, quality;
    int material = 0, count = 0;  // the activation's material
    int attrId = 2, attrValue = 40;
    int follows = 0;
};

inline tagPetSet petRow(const Pet& p) {
    tagPetSet r = tableRow<tagPetSet>(p.id);
    std::snprintf(r.name, sizeof(r.name), "P%d", p.id);
    // The icon number stays within 1 to 9: id 6000 leaves 6 when divided by 9, so it gets
    // pet_7.png.
    std::snprintf(r.icon, sizeof(r.icon), "pet_%d.png", 1 + (p.id % 9));
    r.type = p.type;
    r.quality = p.quality;
    r.shown = 1;
    r.configurable = p.follows;
    r.attrCount = 1;
    r.attrs[0] = {p.attrId, p.attrValue};
    if (p.material != 0) {
        r.activateCount = 1;
        r.activateItems[0] = {p.material, p.count};
    }
    return r;
}

// The row's id is the pet's, not one of its own, so several degrees of a pet share an id and
// differ by level. That is why these rows go into the multimap table.
inline tagPetUpgradeSet degreeRow(int pet, int level, int material, int count) {
    tagPetUpgradeSet r = tableRow<tagPetUpgradeSet>(pet);
    r.level = level;
    r.itemCount = 1;
    r.items[0] = {material, count};
    return r;
}

inline tagPetTypeSet typeRow(int id, const char* name) {
    tagPetTypeSet r = tableRow<tagPetTypeSet>(id);
    // At most size - 1 bytes are copied, so for a name that fills the field the closing zero has
    // to come from the row tableRow made.
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    std::strncpy(r.icon, "pet_type_1.png", sizeof(r.icon) - 1);
    return r;
}

inline tagTipAttribute attrName(int id, const char* name) { return towntest::rowWithText(id, &tagTipAttribute::name, name); }

// The floats are written by byte offset: byte 16 is the fifth 4-byte slot, number 4 counted from
// 0. So d4 lands in slot 4, d5 in slot 5, 1000 in slots 6 to 8 and d9 in slot 9, which ends at
// byte 40. A change to the row's layout would silently move them.
inline tagFormulaConstantSet divisors(float d4, float d5, float d9) {
    tagFormulaConstantSet r = tableRow<tagFormulaConstantSet>(7);
    const float values[] = {d4, d5, 1000, 1000, 1000, d9};
    std::memcpy(reinterpret_cast<unsigned char*>(&r) + 16, values, sizeof(values));
    return r;
}

inline tagUISet tabsRow(int days) {
    tagUISet r = tableRow<tagUISet>(54);
    r.openDays = days;
    return r;
}

class PetMainTest : public OverLocalServer<ScreenTest> {
protected:
    void SetUp() override {
        // The clock is fixed before the base SetUp, so whatever that starts already runs at the
        // test's noon.
        clock_.set(kNoonDay10 * 1000);
        OverLocalServer<ScreenTest>::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be checked
        // here before going on.
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        texts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            t->m_Chinese, std::vector<tagChinese>{towntest::text(693, "Degree %d"), towntest::text(801, "Opens on day %d")});
        names_ = std::make_unique<HolderRows<ResMapTempete<tagTipAttribute>, tagTipAttribute>>(
            t->m_TipAttribute, std::vector<tagTipAttribute>{attrName(1, "HP"), attrName(2, "Atk"), attrName(10, "Crit"),
                                                            attrName(21, "Hit"), attrName(25, "Dodge"), attrName(4, "Def")});
        formulas_ = std::make_unique<HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet>>(
            t->m_FormulaConstant, std::vector<tagFormulaConstantSet>{divisors(1000, 1000, 400)});
        types_ = std::make_unique<HolderRows<ResMapTempete<tagPetTypeSet>, tagPetTypeSet>>(
            t->m_PetTypeSet, std::vector<tagPetTypeSet>{typeRow(1, "Beasts"), typeRow(2, "Guards"), typeRow(3, "Gods")});
        ui_ = std::make_unique<HolderRows<ResMapTempete<tagUISet>, tagUISet>>(t->m_UISet, std::vector<tagUISet>{tabsRow(3)});
        savedCreate_ = me()->m_createTime;
        // The player is created at the very moment the clock shows, so the account's age is zero
        // unless a test moves this back.
        me()->m_createTime = static_cast<uint32_t>(kNoonDay10);
        // The server starts with no pets and an empty bag 12, the one for pet pieces; catalogue()
        // adds to these lists and does not clear them.
        holdings([](HoldingsWorld& w) {
            w.pets.clear();
            w.bags[12].items.clear();
        });
    }
    void TearDown() override {
        // The screens go first, while the rows they were built from are still in the tables. The
        // row holders are then released in the reverse order of their making.
        town()->releaseAll();
        pets()->clear();
        me()->m_createTime = savedCreate_;
        upgrades_.reset();
        catalogue_.reset();
        ui_.reset();
        types_.reset();
        formulas_.reset();
        names_.reset();
        texts_.reset();
        OverLocalServer<ScreenTest>::TearDown();
    }
    // Works on a copy of the server's world and puts the whole copy back, so a change touches just
    // the fields it names.
    void holdings(const std::function<void(HoldingsWorld&)>& change) {
        HoldingsWorld w = server_.holdings().world();
        change(w);
        server_.holdings().setWorld(w);
    }
    // The catalogue, with the server's list of owned pets (id, degree) and pet pieces read.
    void catalogue(const std::vector<Pet>& list, const std::vector<std::pair<uint32_t, uint32_t>>& owned = {},
                   const std::vector<std::pair<uint32_t, uint32_t>>& pieces = {},
                   const std::vector<tagPetUpgradeSet>& degrees = {}) {
        std::vector<tagPetSet> rows;
        for (const Pet& p : list) rows.push_back(petRow(p));
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        // The old holders must go before the new ones are made. Plain assignment would build the
        // new holder first and run the old one's destructor afterwards, on the same table.
        upgrades_.reset();
        catalogue_.reset();
        catalogue_ = std::make_unique<HolderRows<ResMapTempete<tagPetSet>, tagPetSet>>(t->m_PetSet, rows);
        upgrades_ = std::make_unique<HolderRows<ResMultiMapTempete<tagPetUpgradeSet>, tagPetUpgradeSet>>(t->m_PetUpgradeSet, degrees);
        holdings([&](HoldingsWorld& w) {
            for (auto [id, degree] : owned) w.pets.push_back({id, degree, {{2, 40.0f, 0.0f}}, 100});
            uint32_t pos = 0;
            for (auto [id, num] : pieces) w.bags[12].items.push_back({pos++, id, num});
        });
        // The expected total is taken from the server's world, so the wait ends when the client's
        // pets add up to what the server holds.
        const int fc = static_cast<int>(server_.holdings().world().petFc());
        pets()->initPetData();
        ASSERT_TRUE(pump([&] { return pets()->getPetTotalFC() == fc; }, 30000));
        // The pieces are known before the window opens, as after an earlier visit; the manager
        // keeps the last test's otherwise.
        fightNS::GameServerData::getInstance()->getBagItems()->RequestBagData(12);
        // With no pieces asked for, the sizes can match before anything is sent; the sent(26) part
        // makes sure the request has gone out.
        ASSERT_TRUE(pump([&] { return pets()->getPieces().size() == pieces.size() && sent(26) > 0; }, 30000));
        flushed();
        frames(3);
    }
    // Opens 198 as the city's pet button does; the bag answer (27 of type 12) has come.
    PetMainUIMediator* open() {
        // Passing true lets the manager make the screen; the lookups below pass false and get null
        // when it is not there. As this function returns a pointer it cannot use ASSERT, hence
        // EXPECT and an early return.
        auto* screen = dynamic_cast<PetMainUIMediator*>(town()->getMediator(PetMainUIMediator::kScreen, true));
        EXPECT_NE(screen, nullptr);
        if (screen == nullptr) return nullptr;
        if (screen->getTarget() == nullptr) screen->registerTarget(scene_);
        // catalogue() has already sent a 26, so the wait counts from here: if one was sent before,
        // it ends at the second.
        const size_t before = sent(26);
        screen->setVisible(true);
        EXPECT_TRUE(pump([&] { return sent(26) > before; }, 30000));
        flushed();
        frames(3);
        return screen;
    }
    PetMainUIMediator* screen() const {
        return dynamic_cast<PetMainUIMediator*>(town()->getMediator(PetMainUIMediator::kScreen, false));
    }
    std::vector<PetNode*> shownCells() const {
        std::vector<PetNode*> out;
        for (PetNode* c : screen()->cells())
            if (c->isVisible()) out.push_back(c);
        return out;
    }
    int dotCount() const {
        int n = 0;
        // Tries each possible page index and adds 1 for each one that has a dot.
        for (int p = 0; p < PetMainUIMediator::kSlots; ++p) n += screen()->pageDot(p) != nullptr;
        return n;
    }
    // A node's position is in its parent's space, so the parent does the conversion; the node must
    // have one.
    cocos2d::Vec2 worldOf(cocos2d::Node* n) const { return n->getParent()->convertToWorldSpace(n->getPosition()); }
    PetNode* cellOf(int petId) const {
        for (PetNode* c : screen()->cells())
            if (c->isVisible() && c->getPetId() == petId) return c;
        return nullptr;
    }
    bool open(unsigned number) const { return town()->getMediator(number, false) != nullptr; }
    // Existing and being visible are separate: the pet window is hidden but still open while the
    // follow setting covers it, so open(number) is true then and shown(number) is false.
    bool shown(unsigned number) const {
        CMediator* s = town()->getMediator(number, false);
        return s != nullptr && s->isVisiable();
    }
    // Sends the button's event straight to the view's dispatcher, with no touch, so the button's
    // place and visibility play no part.
    void press(const char* selector) { screen()->getView()->getDispatcher()->dispatchEventWith(selector); }

    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> texts_;
    std::unique_ptr<HolderRows<ResMapTempete<tagTipAttribute>, tagTipAttribute>> names_;
    std::unique_ptr<HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet>> formulas_;
    std::unique_ptr<HolderRows<ResMapTempete<tagPetTypeSet>, tagPetTypeSet>> types_;
    std::unique_ptr<HolderRows<ResMapTempete<tagUISet>, tagUISet>> ui_;
    std::unique_ptr<HolderRows<ResMapTempete<tagPetSet>, tagPetSet>> catalogue_;
    std::unique_ptr<HolderRows<ResMultiMapTempete<tagPetUpgradeSet>, tagPetUpgradeSet>> upgrades_;
    uint32_t savedCreate_ = 0;
};

// Ids run upwards from firstId: ofType(2, 3) gives 1000, 1001 and 1002, all of type 2 and quality
// 0, with no activation item and not able to follow.
inline std::vector<Pet> ofType(int type, int n, int firstId = 1000) {
    std::vector<Pet> list;
    for (int i = 0; i < n; ++i) list.push_back({firstId + i, type, 0});
    return list;
}

}  // namespace pettest
