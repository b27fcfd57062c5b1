/*
 * Gives screen tests a henchman manager in a known state, without a server. Row builders make
 * table entries, and the helpers of the fixture class create records, file them in the manager's
 * lists and send it bags. The lists hold plain pointers into records owned by the fixture, so a
 * test can change a returned record and the manager sees it, and the lists must be cleared before
 * the fixture goes. The manager and the player outlive a test, which is why SetUp and TearDown
 * both clear the lists and the player's level is put back.
 */
#pragma once
// The first-generation henchman screens' fixture: the screen test's window over the sample
// layouts, the henchman manager's lists filled by the test (in place of the server's list), its
// bag fed by a local bag answer, and the rows these screens read.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AttrIdDefine.h"
#include "ListBagAnswer.pb.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"
#include "support/BusLog.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

namespace oldhenchmen {

inline fightNS::GameConfigData& store() { return *fightNS::GameConfigData::getInstance(); }
inline fightNS::MercenaryManager* manager() { return fightNS::MercenaryManager::getInstance(); }

// Takes up to three materials as pairs and ignores further ones; with fewer, the remaining places
// stay as tableRow made them.
inline tagMaChaiEquipSet equipRow(int id, int quality, int level, std::vector<std::pair<int, int>> materials = {}) {
    tagMaChaiEquipSet r = tableRow<tagMaChaiEquipSet>(id);
    std::strncpy(r.icon, "merc_eq.png", sizeof(r.icon) - 1);
    r.quality = quality;
    r.level = level;
    for (size_t i = 0; i < materials.size() && i < 3; ++i) r.materials[i] = {materials[i].first, materials[i].second};
    return r;
}
inline tagItemAttrSet itemRow(int id, int quality, int useRule = 0, int kind = 0) {
    tagItemAttrSet r = tableRow<tagItemAttrSet>(id);
    r.quality = quality;
    r.useRule = useRule;
    r.kind = kind;
    std::strncpy(r.icon, "merc_chip.png", sizeof(r.icon) - 1);
    return r;
}
inline tagChinese textRow(int id, const char* s) {
    tagChinese r = tableRow<tagChinese>(id);
    std::strncpy(r.text, s, sizeof(r.text) - 1);
    return r;
}
// The row id is the support slot counted from 1, while m_support in the manager is indexed from 0.
inline tagMaChaiSupportOpenSet openRow(int slot, int level) {
    tagMaChaiSupportOpenSet r = tableRow<tagMaChaiSupportOpenSet>(slot);
    r.openLevel = level;
    return r;
}
inline tagMaChaiSkillSet skillRow(int id, const char* name) {
    tagMaChaiSkillSet r = tableRow<tagMaChaiSkillSet>(id);
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    return r;
}

struct Grid {
    int id, count, expiry;
};

class OldHenchmenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        clearManager();
        bag({});
        // The level is read before setLevel changes it, otherwise TearDown would put back 30. At
        // 30 the player is exactly on the opening level of slot 3 and one below that of slot 4, so
        // both sides of the limit can be tested.
        levelBefore_ = fightNS::GameServerData::getInstance()->getPlayerMyself()->getAttr(fightNS::ATTR_LEVEL);
        setLevel(30);
    }
    void TearDown() override {
        // The lists must be emptied here, because the records they point to are destroyed with the
        // fixture right after TearDown.
        clearManager();
        bag({});
        fightNS::GameServerData::getInstance()->getPlayerMyself()->setAttr(fightNS::ATTR_LEVEL, levelBefore_);
        ScreenTest::TearDown();
    }
    static void clearManager() {
        fightNS::MercenaryManager* m = manager();
        m->m_owned.clear();
        m->m_all.clear();
        m->m_listB.clear();
        m->m_listC.clear();
        m->m_equipments.clear();
        m->m_equipments2.clear();
        for (int32_t& s : m->m_support) s = 0;
        m->updateIterator(0);
        m->m_selected = -1;
        m->m_detailMode = 0;
    }
    static void setLevel(int level) {
        fightNS::GameServerData::getInstance()->getPlayerMyself()->setAttr(fightNS::ATTR_LEVEL, level);
    }
    // Feeds the manager a henchman bag as the server's answer would.
    static void bag(const std::vector<Grid>& grids) {
        // Builds the answer locally and hands over its address, so it is valid only during the
        // call. An empty list gives an answer without any grid, which is what SetUp and TearDown
        // send.
        ListBagAnswer a;
        a.set_result(0);
        a.set_bagtype(9);
        a.set_validitembagnum(0);
        for (const Grid& g : grids) {
            MachaiBagGrid* c = a.add_chip();
            c->set_id(static_cast<uint32_t>(g.id));
            c->set_num(static_cast<uint32_t>(g.count));
            c->set_pos(0);
            c->set_ts(static_cast<uint32_t>(g.expiry));
        }
        ServerTool::getInstance()->sendMsg(27, &a);
    }
    // A henchman record kept by the fixture and put into the manager's lists.
    fightNS::_MercenaryInfo* henchman(int id, const char* name, int quality = 0, int qualityLevel = 0) {
        // A deque keeps its elements where they are when it grows at the end. With a vector, the
        // next record could move the earlier ones and leave the manager's lists pointing at freed
        // memory.
        records_.emplace_back();
        fightNS::_MercenaryInfo* h = &records_.back();
        h->configId = id;
        h->name = name;
        h->quality = quality;
        h->trainLevel = qualityLevel;
        h->headIcon = "merc_head.png";
        manager()->m_all.push_back(h);
        return h;
    }
    // The record goes into both m_all and m_owned, as the same pointer. Callers adjust further
    // fields on the returned record.
    fightNS::_MercenaryInfo* owned(int id, const char* name, int level = 10, int star = 1) {
        fightNS::_MercenaryInfo* h = henchman(id, name);
        h->level = level;
        h->star = star;
        h->chipsToStar = 10;
        manager()->m_owned.push_back(h);
        return h;
    }
    // Differs from collecting() in list and mark: ownership 2 goes with m_listB, ownership 1 with
    // m_listC. A screen may read either one, so keep the two in step.
    fightNS::_MercenaryInfo* recruitable(int id, const char* name) {
        fightNS::_MercenaryInfo* h = henchman(id, name);
        h->ownership = 2;
        manager()->m_listB.push_back(h);
        return h;
    }
    fightNS::_MercenaryInfo* collecting(int id, const char* name, int chips, int needed) {
        fightNS::_MercenaryInfo* h = henchman(id, name);
        h->ownership = 1;
        h->chips = chips;
        h->chipsToRecruit = needed;
        manager()->m_listC.push_back(h);
        return h;
    }
    static std::string text(cocos2d::Node* n) {
        auto* l = dynamic_cast<cocos2d::Label*>(n);
        return l != nullptr ? l->getString() : "<none>";
    }
    static bool shown(const cocos2d::Node* n) { return n != nullptr && n->isVisible(); }

    std::deque<fightNS::_MercenaryInfo> records_;
    double levelBefore_ = 0;  // the player's level is process-wide: a later test finds it as it was
    TableRows<tagChinese> texts_{store().m_Chinese, {textRow(198, "Collecting"), textRow(626, "Opens at %d")}};
    TableRows<tagMaChaiSupportOpenSet> opens_{store().m_MaChaiSupportOpenSet,
                                             {openRow(1, 1), openRow(2, 10), openRow(3, 30), openRow(4, 31), openRow(5, 50)}};
};

}  // namespace oldhenchmen
