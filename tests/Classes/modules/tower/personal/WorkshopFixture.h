#pragma once
// The equipment workshop over the local game server, opened as the city's strengthen button
// opens it, with helpers to feed it bag answers as if they came in.
#include <vector>

#include "ListBagAnswer.pb.h"
#include "PanelFixture.h"
#include "engine/MenuItem.h"
#include "game/ServerTool.h"
#include "modules/tower/ui/personal/personalEquip/MaterialOriginUIMediator.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipStrengthenUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/SelectEquipOnSelfUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/StrengthenEquipUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/UpStarEquipUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipUpLevelMediator.h"

using fightNS::EquipStrengthenUIMediator;

class Workshop : public PanelTest {
protected:
    void TearDown() override {
        fightNS::BagItems* b = fightNS::GameServerData::getInstance()->getBagItems();
        b->ClearEquipItem();
        b->ClearUsedEquipItem();
        PanelTest::TearDown();
    }
    // The workshop as the city's strengthen button opens it; the answers it asks for still out.
    EquipStrengthenUIMediator* open() {
        auto* w = dynamic_cast<EquipStrengthenUIMediator*>(townScreens()->getMediator(18, true));
        EXPECT_NE(w, nullptr);
        if (w == nullptr) return nullptr;
        w->registerTarget(parent_);
        w->setVisiable(true);
        return w;
    }
    EquipStrengthenUIMediator* workshop() {
        return dynamic_cast<EquipStrengthenUIMediator*>(townScreens()->getMediator(18, false));
    }
    template <class T>
    T* screen(unsigned id) {
        return dynamic_cast<T*>(townScreens()->getMediator(id, false));
    }
    // A bag answer of `bagType` holding piece 10002 at each server position, heard as if it came in.
    static void answer(uint32_t bagType, const std::vector<uint32_t>& positions, uint32_t result = 0) {
        ListBagAnswer a;
        a.set_result(result);
        a.set_bagtype(bagType);
        a.set_validitembagnum(100);
        for (uint32_t pos : positions) {
            EquipItemProp* e = a.add_equip();
            e->set_pos(pos);
            e->mutable_equipprop()->set_id(10002);
            e->mutable_equipprop()->set_uuid(pos + 1);
            e->mutable_equipprop()->set_strengthenlevel(0);
            e->mutable_equipprop()->set_upgradelevel(0);
        }
        ServerTool::getInstance()->sendMsg(27, &a);
    }
    static bool selected(cocos2d::Node* n) {
        auto* item = dynamic_cast<cocos2d::MenuItem*>(n);
        return item != nullptr && item->isSelected();
    }
    static cocos2d::Node* viewOf(unsigned id) {
        CMediator* m = townScreens()->getMediator(id, false);
        if (auto* s = dynamic_cast<fightNS::PlainLayerMediator*>(m)) return s->getView();
        if (auto* s = dynamic_cast<fightNS::SelectEquipOnSelfUIMediator*>(m)) return s->getView();
        if (auto* s = dynamic_cast<fightNS::StrengthenEquipUIMediator*>(m)) return s->getView();
        if (auto* s = dynamic_cast<fightNS::EquipUpLevelMediator*>(m)) return s->getView();
        if (auto* s = dynamic_cast<fightNS::UpStarEquipUIMediator*>(m)) return s->getView();
        return nullptr;
    }
};
