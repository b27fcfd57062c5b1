#pragma once
// The character panel and its bag over the local game server: the panel registered on the
// test's node and shown with its bag page, the sample worn pieces (weapon 10002 +5/2, clothes
// 10003 +1/0, jewel 70002) and bag entries as the server serves them, and the rows they need.
#include <cstring>
#include <string>
#include <vector>

#include "../../common/PopupServerFixture.h"
#include "ListBagRequest.pb.h"
#include "engine/Sprite.h"
#include "game/BagItems.h"
#include "modules/common/Slot.h"
#include "modules/tower/ui/personal/personalBag/PersonalBagUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"

inline tagEquipAttrSet equipRow(int id, const char* name, int pos, int quality, int level = 1, int job = 0) {
    tagEquipAttrSet r = tableRow<tagEquipAttrSet>(id);
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    r.pos = pos;
    r.quality = quality;
    r.level = level;
    r.job = job;
    return r;
}
inline tagItemAttrSet itemRow(int id, const char* name, int kind, int value = 0) {
    tagItemAttrSet r = tableRow<tagItemAttrSet>(id);
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    r.kind = kind;
    r.useRule = 2;
    r.value = value;
    return r;
}
inline tagJewelryAttrSet jewelRow(int id, const char* name, int pos, int quality, int level = 1) {
    tagJewelryAttrSet r = tableRow<tagJewelryAttrSet>(id);
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    r.pos = pos;
    r.quality = quality;
    r.level = level;
    return r;
}

// A formula row with two ints, the second replaced by float f2 when it is not 0, and float f3.
inline tagFormulaConstantSet formulaRow(int id, int v1, int v2, float f2, float f3) {
    tagFormulaConstantSet f = tableRow<tagFormulaConstantSet>(id);
    f.value1 = v1;
    f.value2 = v2;
    if (f2 != 0) std::memcpy(&f.value2, &f2, sizeof(float));
    std::memcpy(&f.value3, &f3, sizeof(float));
    return f;
}
// Attack alone weighs, stones count singly, row 22 holds A = 10 and B = 2.
inline std::vector<tagFormulaConstantSet> inheritFormulas() {
    return {formulaRow(1, 2, 0, 0, 1.0f), formulaRow(4, 2, 0, 70010.0f, 1.0f), formulaRow(5, 2, 0, 70010.0f, 1.0f),
            formulaRow(22, 10, 2, 0, 0)};
}

class PanelTest : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        if (HasFatalFailure()) return;
        auto& t = *fightNS::GameConfigData::getInstance();
        setRows(t.m_EquipAttrSet, {equipRow(10001, "Blade", 0, 3, 1, 1), equipRow(10002, "Sword", 0, 2),
                                   equipRow(10003, "Coat", 1, 1)});
        setRows(t.m_JewelrySet, {jewelRow(70001, "Ring", 0, 1), jewelRow(70002, "Pearl", 0, 2)});
        tagAvatarResSet avatar = tableRow<tagAvatarResSet>(1);
        setRows(t.m_AvatarResSet, {avatar});
        setAttr(fightNS::ATTR_AVATAR_ID, 1);
        setAttr(fightNS::ATTR_LEVEL, 30);
        setAttr(fightNS::ATTR_JOB, 1);
        // An earlier test's lists would pass for the answers a show waits for.
        fightNS::BagItems* b = fightNS::GameServerData::getInstance()->getBagItems();
        b->ClearEquipItem();
        b->ClearJewelyItem();
        b->ClearUsedEquipItem();
        b->ClearUseJewely();
    }
    fightNS::PersonalEuipUIMediator* panel() {
        return dynamic_cast<fightNS::PersonalEuipUIMediator*>(townScreens()->getMediator(2, false));
    }
    fightNS::PersonalBagUIMediator* bag() {
        return dynamic_cast<fightNS::PersonalBagUIMediator*>(townScreens()->getMediator(4, false));
    }
    // The panel as the city's bag button opens it, with the worn lists and the bag in.
    fightNS::PersonalEuipUIMediator* openPanel(bool withBag = true) {
        auto* p = dynamic_cast<fightNS::PersonalEuipUIMediator*>(townScreens()->getMediator(2, true));
        EXPECT_NE(p, nullptr);
        if (p == nullptr) return nullptr;
        p->registerTarget(parent_);
        if (withBag)
            p->addBag();
        else
            p->addInfo();
        p->setVisible(true);
        fightNS::BagItems* b = fightNS::GameServerData::getInstance()->getBagItems();
        EXPECT_TRUE(pump([&] {
            return b->getUsedEquips()[0].id == 10002 && b->getUsedJewels()[0].id == 70002 && !b->getEquips().empty() &&
                   !b->getJewels().empty();
        })) << "no bags";
        flushed();
        frame();
        return p;
    }
    // Worn weapon 10002 (quality 2, attack 100; strengthen rule 1: 10 stones a level, star rule 1:
    // 4 stones a star) and the new weapon 10004 (quality 3, attack `newAttack`; strengthen rule 2:
    // 5 stones a level, star rule 1), 10 gold a level; attack alone weighs, stones count singly,
    // row 22 holds A = 10 and B = 2.
    void inheritRows(int newAttack) {
        auto& t = *fightNS::GameConfigData::getInstance();
        auto weapon = [](int id, int quality, int strengthenId, int attack) {
            tagEquipAttrSet r = equipRow(id, "Weapon", 0, quality);
            r.maxStrengthen = 10;
            r.strengthenId = strengthenId;
            r.upgradeId = 1;
            r.attrCount = 1;
            r.attrs[0] = {2, attack};
            return r;
        };
        setRows(t.m_EquipAttrSet, {weapon(10002, 2, 1, 100), weapon(10004, 3, 2, newAttack), equipRow(10003, "Coat", 1, 1)});
        tagEquipStrengthenSet s1 = tableRow<tagEquipStrengthenSet>(1), s2 = tableRow<tagEquipStrengthenSet>(2);
        s1.stonePerLevel = 10;
        s2.stonePerLevel = 5;
        s1.goldFactor = s2.goldFactor = 1;
        tagEquipUpgradeSet u = tableRow<tagEquipUpgradeSet>(1);
        u.stonePerStar = 4;
        u.goldPerStar = 20;
        std::vector<tagEquipGlodCalculateSet> curve;
        for (int level = 1; level <= 10; ++level) {
            tagEquipGlodCalculateSet g = tableRow<tagEquipGlodCalculateSet>(level);
            g.factor = 10;
            curve.push_back(g);
        }
        setRows(t.m_EquipStrengthenSet, {s1, s2});
        setRows(t.m_EquipUpgradeSet, {u});
        setRows(t.m_EquipGlodCalculateSet, curve);
        setRows(t.m_FormulaConstant, inheritFormulas());
    }
    // The bag types of the bag requests (26) the server got from the n-th on.
    std::vector<uint32_t> bagRequestsFrom(size_t first) {
        std::vector<uint32_t> types;
        const auto got = server_.receivedWithId(26);
        for (size_t i = first; i < got.size(); ++i) {
            ListBagRequest r;
            r.ParseFromString(got[i].body);
            types.push_back(r.bagtype());
        }
        return types;
    }
    static cocos2d::Vec2 worldOf(cocos2d::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }
    static bool shown(cocos2d::Node* n) { return n != nullptr && n->isVisible(); }
};
