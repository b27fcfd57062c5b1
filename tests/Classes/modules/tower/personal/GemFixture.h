#pragma once
// The gem panel over the local game server: hole rows made by hand, the dust that opens and
// raises holes (84100, 5 diamonds a unit) and another item (84200), gems 84001 to 84004 with
// their pictures, attribute names A1 to A12, the texts the gem screens show, and the panel as
// the character panel's gem button opens it once the server's hole list is in. The role is at
// level 30 with 1000 gold and 100 diamonds.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "comm/TEventHandle.h"
#include "game/ServerTool.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "inc/GUILayer.h"
#include "inc/ResJewelryMapTempete.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/tower/ui/personal/personalEquip/GemUiMediator.h"
#include "support/HolderRows.h"

using fightNS::GemUiMediator;

inline constexpr int kDust = 84100, kOther = 84200;
using SlotRows = HolderRows<ResJewelryMapTempete<tagJewelrySlotSet>, tagJewelrySlotSet>;

// A hole row: position and hole as the table numbers them, its quality, the levels it needs
// (required, activation, upgrade), activation dust and gold, upgrade dust and gold, its gem
// and light, and bonuses.
struct Hole {
    int pos, slot, quality;
    unsigned required, activateAt, upAt;
    int activateCount;
    unsigned activateGold;
    int upCount;
    unsigned upGold;
    std::vector<std::pair<int, int>> bonuses;
};
inline tagJewelrySlotSet holeRow(const Hole& h) {
    tagJewelrySlotSet r = tableRow<tagJewelrySlotSet>(h.pos);
    r.openLevel = h.required;
    r.slot = h.slot;
    r.activateLevel = h.activateAt;
    std::strncpy(r.name, "Hole", sizeof(r.name) - 1);
    r.activateItem = kDust;
    r.activateCount = h.activateCount;
    r.activateGold = h.activateGold;
    r.quality = h.quality;
    r.upLevel = h.upAt;
    r.upItem = kDust;
    r.upCount = h.upCount;
    r.upGold = h.upGold;
    if (h.quality > 0) {
        r.showItem = 84000 + h.quality;
        std::snprintf(r.icon, sizeof(r.icon), "gem_light_%d.png", h.quality);
    }
    r.attrCount = static_cast<int>(h.bonuses.size());
    for (size_t i = 0; i < h.bonuses.size() && i < 6; ++i) r.attrs[i] = {h.bonuses[i].first, h.bonuses[i].second};
    return r;
}
// Qualities 0 to `top` of one hole, each needing level 1 and 3 dust and 100 gold to open,
// level 10, 2 dust and 200 gold to raise.
inline std::vector<tagJewelrySlotSet> ladder(int pos, int slot, int top, unsigned activateAt = 1) {
    std::vector<tagJewelrySlotSet> rows;
    for (int q = 0; q <= top; ++q) rows.push_back(holeRow({pos, slot, q, 1, activateAt, 10, 3, 100, 2, 200, {{1, 10 * q}}}));
    return rows;
}
inline std::vector<tagJewelrySlotSet> joined(std::vector<std::vector<tagJewelrySlotSet>> parts) {
    std::vector<tagJewelrySlotSet> all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

class GemPanel : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        if (HasFatalFailure()) return;
        auto& t = *fightNS::GameConfigData::getInstance();
        tagItemAttrSet dust = itemRow(kDust, "Dust", 0), other = itemRow(kOther, "Other", 0);
        dust.buyCurrency = other.buyCurrency = 2;
        dust.buyPrice = 5;
        std::vector<tagItemAttrSet> items = {dust, other};
        for (int q = 1; q <= 4; ++q) {
            tagItemAttrSet gem = itemRow(84000 + q, "Gem", 0);
            std::snprintf(gem.icon, sizeof(gem.icon), "gem_stone_%d.png", q);
            items.push_back(gem);
        }
        setRows(t.m_ItemAttrSet, items);
        std::vector<tagTipAttribute> names;
        for (int id = 1; id <= 12; ++id) {
            tagTipAttribute a = tableRow<tagTipAttribute>(id);
            std::snprintf(a.name, sizeof(a.name), "A%d", id);
            names.push_back(a);
        }
        setRows(t.m_TipAttribute, names);
        setRows(t.m_Chinese, {textRow(546, "opens at %d"), textRow(583, "top"), textRow(49, "level low"),
                              textRow(18, "gold low"), textRow(19, "diamonds low"), textRow(578, "buy %s%s%s"),
                              textRow(579, "for %s"), textRow(443, "BUY"), textRow(124, "bought"),
                              textRow(65, "Link lost")});
        setAttr(fightNS::ATTR_LEVEL, 30);
        setAttr(fightNS::ATTR_GOLD, 1000);
        setAttr(fightNS::ATTR_DIAMOND, 100);
    }
    void TearDown() override {
        townScreens()->releaseAll();
        slots_.reset();
        PanelTest::TearDown();
    }
    void tableOf(const std::vector<tagJewelrySlotSet>& rows) {
        slots_.reset();
        slots_ = std::make_unique<SlotRows>(fightNS::GameConfigData::getInstance()->m_JewelrySlotSet, rows);
    }
    // The server's holes and item bag, then the panel as the character panel's gem button opens it,
    // once the hole list is in.
    GemUiMediator* openWith(const std::vector<HoldingsWorld::GemSlots>& holes, uint32_t dust) {
        HoldingsWorld w = server_.holdings().world();
        w.gemSlots = holes;
        server_.holdings().setWorld(w);
        // With no dust the client's bag is emptied too: an earlier test's dust would still be
        // there until the panel's own bag answer comes, which a loaded machine brings late.
        serveItems(dust > 0 ? std::vector<HoldingsWorld::Item>{{0, kDust, dust}} : std::vector<HoldingsWorld::Item>{});
        // The bag keeps the previous case's holes, which may look like these: wait for the
        // answers themselves, one for each list asked for since.
        struct Answers {
            size_t n = 0;
            TEventHandle<Answers> heard{this, &Answers::on};
            Answers() { ServerTool::getInstance()->listenMsg(620, heard); }
            ~Answers() { ServerTool::getInstance()->removeMsg(620, heard); }
            Answers(const Answers&) = delete;
            Answers& operator=(const Answers&) = delete;
            void on(TEvent*) { ++n; }
        } answers;
        const size_t lists = sentCount(619);
        auto* p = dynamic_cast<GemUiMediator*>(townScreens()->getMediator(173, true));
        EXPECT_NE(p, nullptr);
        if (p == nullptr) return nullptr;
        p->registerTarget(parent_);
        fightNS::BagItems* b = fightNS::GameServerData::getInstance()->getBagItems();
        EXPECT_TRUE(pump([&] {
            const size_t asked = sentCount(619);
            return asked > lists && answers.n >= asked - lists &&
                   b->getGemSlot(holes.front().position).hole.size() == holes.front().holes.size();
        })) << "no hole list";
        frames(2);
        return p;
    }
    // The run's hole: index 1 is hole number 2, not opened, needing 3 dust.
    GemUiMediator* openOnUnopenedSecond(uint32_t dust) {
        tableOf(joined({ladder(1, 1, 3), ladder(1, 2, 3), ladder(1, 3, 3)}));
        return openWith({{0, {0, 2, 1}, {1, 0, 1}, {1, 0, 0}}}, dust);
    }
    fightNS::CommonTipsWindowMediator* dialog() {
        return dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
    }
    static std::string text(cocos2d::Node* n) { return labelText(n); }
    static std::string text(fightNS::CommonTipsWindowMediator* d, const char* name) {
        return d && d->getView() ? labelText(d->getView()->getRegisterNodeByName(name)) : "<no dialog>";
    }
    static std::string frameOf(cocos2d::Node* n) {
        auto* s = dynamic_cast<cocos2d::Sprite*>(n);
        if (s == nullptr || s->getSpriteFrame() == nullptr) return "<none>";
        // Sheets loaded again give new frame objects: compare the picture's place in its sheet.
        cocos2d::SpriteFrame* shown = s->getSpriteFrame();
        for (const char* name : {"gem_stone_1.png", "gem_stone_2.png", "gem_stone_3.png", "gem_light_1.png", "gem_light_2.png",
                                 "gem_light_3.png"}) {
            cocos2d::SpriteFrame* f = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
            if (f != nullptr && f->getTextureFilename() == shown->getTextureFilename() && f->getRect() == shown->getRect())
                return name;
        }
        return "<other>";
    }
    void touchHole(GemUiMediator* p, int index) {
        const cocos2d::Vec2 at = centreOf(p->hole(index).gembg);
        tap(at.x, at.y);
        frame();
    }
    std::unique_ptr<SlotRows> slots_;
};
