#pragma once
// The character panel and its bag over the local game server: the panel registered on the
// test's node and shown with its bag page, the sample worn pieces (weapon 10002 +5/2, clothes
// 10003 +1/0, jewel 70002) and bag entries as the server serves them, and the rows they need.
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
inline tagJewelryAttrSet jewelRow(int id, const char* name, int pos, int quality, int level = 1) {
    tagJewelryAttrSet r = tableRow<tagJewelryAttrSet>(id);
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    r.pos = pos;
    r.quality = quality;
    r.level = level;
    return r;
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
