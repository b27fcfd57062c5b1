#pragma once
// One named row of each tips range, so a test tells by the name shown which panel an id opened:
// items 70001 "Potion" and 91001 "Scroll", the recipe 70002 "Recipe" (kind 11, making 10001),
// equipment 10001 "Sword", the fate stone 8001 "Stone", henchman equipment 92001 "Saddle", the
// pet item 105001 "Bone", the fashion item 3000001 "Hat" and the jewels 60001 "Ruby" and 60002
// "Jade". The rows stand while the object lives.
#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "engine/Label.h"
#include "inc/GameConfigData.h"
#include "modules/common/TipNullLayerMediator.h"
#include "modules/common/TipsNode.h"
#include "modules/tower/TowerMediatorManager.h"
#include "support/TableRows.h"

struct TipsRangeRows {
    template <class T>
    static T named(int id, const char* name) {
        T r = tableRow<T>(id);
        std::strncpy(r.name, name, sizeof(r.name) - 1);
        return r;
    }
    static tagItemAttrSet recipe() {
        tagItemAttrSet r = named<tagItemAttrSet>(70002, "Recipe");
        r.kind = 11;
        r.composeId = 5;
        return r;
    }
    static tagEquipComposeSet compose() {
        tagEquipComposeSet r = tableRow<tagEquipComposeSet>(5);
        r.productId = 10001;
        return r;
    }
    static tagMinggeSet stone() {
        tagMinggeSet r = named<tagMinggeSet>(8001, "Stone");
        r.level = 1;
        return r;
    }

    fightNS::GameConfigData& t = *fightNS::GameConfigData::getInstance();
    TableRows<tagItemAttrSet> items{t.m_ItemAttrSet, {named<tagItemAttrSet>(70001, "Potion"), named<tagItemAttrSet>(91001, "Scroll"), recipe()}};
    TableRows<tagEquipAttrSet> equips{t.m_EquipAttrSet, {named<tagEquipAttrSet>(10001, "Sword")}};
    TableRows<tagEquipComposeSet> composes{t.m_EquipComposeSet, {compose()}};
    TableRows<tagMinggeSet, ResMultiMapTempete> stones{t.m_MinggeSet, {stone()}};
    TableRows<tagMaChaiEquipSet> saddles{t.m_MaChaiEquipSet, {named<tagMaChaiEquipSet>(92001, "Saddle")}};
    TableRows<tagPetItemSet> pets{t.m_PetItemSet, {named<tagPetItemSet>(105001, "Bone")}};
    TableRows<tagFashionItemSet> fashions{t.m_FashionItemSet, {named<tagFashionItemSet>(3000001, "Hat")}};
    TableRows<tagJewelryAttrSet> jewels{t.m_JewelrySet, {named<tagJewelryAttrSet>(60001, "Ruby"), named<tagJewelryAttrSet>(60002, "Jade")}};
};

// A case of a screen's tips by id: the panel names `shownName` (null: no panel) and carries
// `shownId` (set by the equipment and recipe contents only).
struct TipsRangeCase {
    const char* name;
    uint32_t id;
    const char* shownName;
    int shownId;
};

// Whether a label below `root` reads `text`.
inline bool hasLabelText(cocos2d::Node* root, const std::string& text) {
    if (root == nullptr) return false;
    for (cocos2d::Node* c : root->getChildren()) {
        auto* l = dynamic_cast<cocos2d::Label*>(c);
        if ((l != nullptr && l->getString() == text) || hasLabelText(c, text)) return true;
    }
    return false;
}

// The panel the tips layer (74) holds after a touch: none for a case without a name, else one
// over `parent` naming the case's item and carrying its id.
inline void expectTipsPanel(const TipsRangeCase& c, cocos2d::Node* parent) {
    auto* layer = dynamic_cast<fightNS::TipNullLayerMediator*>(fightNS::TowerMediatorManager::getInstance()->getMediator(74, false));
    fightNS::TipsNode* tips = layer != nullptr ? layer->getTips() : nullptr;
    if (c.shownName == nullptr) {
        EXPECT_EQ(tips, nullptr);
        return;
    }
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(hasLabelText(tips->uiNode, c.shownName)) << c.shownName;
    EXPECT_EQ(tips->shownId, c.shownId);
    EXPECT_EQ(tips->uiNode->getParent(), parent);
}
