#pragma once
// The guild entry screen's fixture: the item popups' fixture (a local game server with a guild
// world of the test's own, a parent node, the notices' layer) with the player's own id, the
// guild texts, and helpers that open the entry screen the way the guild button does and touch
// its nodes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "../../common/LocalPosts.h"
#include "../../common/PopupServerFixture.h"
#include "../TownTestSupport.h"
#include "game/HeldRequests.h"
#include "GuildAddRequest.pb.h"
#include "GuildCreateRequest.pb.h"
#include "GuildListNumberAnswer.pb.h"
#include "engine/EditBox.h"
#include "engine/Sprite.h"
#include "engine/MenuItem.h"
#include "engine/ScrollView.h"
#include "inc/GameConfigData.h"
#include "modules/tower/ui/gangUI/GangCreateLayer.h"
#include "modules/tower/ui/gangUI/GangEntryMVC.h"
#include "modules/tower/ui/gangUI/GangIconListMVC.h"
#include "modules/tower/ui/gangUI/GangListLayer.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/tower/ui/gangUI/GangSearchLayer.h"

namespace gangtest {

inline fightNS::GangManager* hub() { return fightNS::GangManager::getInstance(); }
inline fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
inline fightNS::GameConfigData& tables() { return *fightNS::GameConfigData::getInstance(); }

constexpr uint64_t kOwnId = 5001;
// The icon table's ids in file order; the n-th row shows "guild_icon_<n>.png".
constexpr int kIconIds[12] = {5, 1, 9, 12, 3, 20, 7, 2, 11, 4, 8, 6};

inline GuildWorld::Guild guild(uint32_t id, uint32_t needapply = 0, uint32_t levelLimit = 0, uint32_t cur = 1,
                               uint32_t max = 20, uint64_t president = 7000) {
    GuildWorld::Guild g;
    g.id = id;
    g.name = "g" + std::to_string(id);
    g.needapply = needapply;
    g.levellimit = levelLimit;
    g.curnum = cur;
    g.maxnum = max;
    g.presidentId = president;
    g.level = 1;
    return g;
}

// `count` free guilds of ids 1, 2, ... at falling levels, so the list keeps their order.
inline std::vector<GuildWorld::Guild> guilds(int count) {
    std::vector<GuildWorld::Guild> out;
    for (int i = 1; i <= count; ++i) {
        GuildWorld::Guild g = guild(static_cast<uint32_t>(i));
        g.level = static_cast<uint32_t>(1000 - i);
        out.push_back(g);
    }
    return out;
}

class GangScreens : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        savedId_ = me()->getId();
        me()->setId(kOwnId);
        setAttr(41, 30);  // level 30
        const int texts[] = {210, 211, 212, 219, 220, 221, 222, 234, 237, 238, 247, 248, 266, 291, 292, 297, 406, 408, 463, 803, 19};
        std::vector<tagChinese> rows;
        for (int id : texts) rows.push_back(textRow(id, ("t" + std::to_string(id) + (id == 247 || id == 297 || id == 406 ? " %d" : "")).c_str()));
        setRows(tables().m_Chinese, rows);
        std::vector<tagGuildIconSet> icons;
        for (int i = 0; i < 12; ++i) {
            tagGuildIconSet r = tableRow<tagGuildIconSet>(kIconIds[i]);
            std::snprintf(r.icon, sizeof r.icon, "guild_icon_%d.png", i + 1);
            icons.push_back(r);
        }
        setRows(tables().m_GuildIconSet, icons);
        tagGangLevelSet first = tableRow<tagGangLevelSet>(1);
        first.createPrice = 100;
        setRows(tables().m_GangLevelSet, {first});
        hub()->reloadConfig();
        towntest::leaveGuild();
        hub()->getConfig()->listFilterOn = false;
        world_.answers = true;
        serve();
    }
    void TearDown() override {
        towntest::leaveGuild();
        // A spending request left unanswered is reported failed: it shuts no later test's send.
        fightNS::HeldRequests::instance().dropAll("the test ends");
        hub()->getConfig()->listFilterOn = false;
        clock_.advance(121000);
        hub()->isJoinCooldownRunning();  // a cooldown this test began ends with it
        me()->setId(savedId_);
        PopupServer::TearDown();
    }
    void serve() { server_.guild().setWorld(world_); }

    fightNS::GangEntryMediator* entry() const {
        return dynamic_cast<fightNS::GangEntryMediator*>(townScreens()->getMediator(101, false));
    }
    fightNS::GangListLayer* list() const {
        return entry() ? static_cast<fightNS::GangListLayer*>(entry()->getTabLayer(fightNS::kGangListTab)) : nullptr;
    }
    fightNS::GangCreateLayer* createTab() const {
        return entry() ? static_cast<fightNS::GangCreateLayer*>(entry()->getTabLayer(fightNS::kGangCreateTab)) : nullptr;
    }
    fightNS::GangSearchLayer* searchTab() const {
        return entry() ? static_cast<fightNS::GangSearchLayer*>(entry()->getTabLayer(fightNS::kGangSearchTab)) : nullptr;
    }
    // Until the list is drawn and its rows have slid in.
    void waitListDrawn(size_t listsBefore) {
        ASSERT_TRUE(pump([&] { return lists_.of(1503).size() > listsBefore && list() != nullptr && list()->isIdle(); }))
            << "no guild list drawn";
    }
    // Opens the entry screen as the guild button does: the parent set, the current guild asked.
    void openEntry() {
        const size_t before = lists_.of(1503).size();
        hub()->setLayerParent(parent_);
        hub()->sendGetCurrentGangInfo();
        ASSERT_TRUE(pump([&] { return entry() != nullptr && entry()->isVisiable(); })) << "no entry screen";
        waitListDrawn(before);
    }
    void tapNode(cocos2d::Node* node) {
        ASSERT_NE(node, nullptr);
        const cocos2d::Vec2 c = centreOf(node);
        tap(c.x, c.y);
    }
    // The tab layer's node of that name (the layouts register their members).
    static cocos2d::Node* named(GUILayer* view, const char* name) { return view ? view->getRegisterNodeByName(name) : nullptr; }
    // The rows on show, by guild id, in slot order.
    std::vector<uint32_t> shownRows() const {
        std::vector<uint32_t> ids;
        for (int i = 0; i < fightNS::GangListLayer::kRows; ++i) {
            const fightNS::GangListItemNode& r = list()->row(i);
            if (r.root != nullptr && r.root->isVisible()) ids.push_back(r.gangId);
        }
        return ids;
    }
    const fightNS::GangListItemNode* rowOf(uint32_t id) const {
        for (int i = 0; i < fightNS::GangListLayer::kRows; ++i) {
            const fightNS::GangListItemNode& r = list()->row(i);
            if (r.root != nullptr && r.root->isVisible() && r.gangId == id) return &r;
        }
        return nullptr;
    }
    std::string pagesLabel() const { return labelText(named(list()->getView(), "pages")); }
    void typeName(fightNS::GangCreateLayer* tab, const std::string& name) {
        cocos2d::ui::EditBox* box = tab->getNameBox();
        box->setText("");
        box->openKeyboard();
        box->insertText(name);
        box->closeKeyboard();
    }

    GuildWorld world_;
    uint64_t savedId_ = 0;
    LocalPosts lists_{{1503}};
};

}  // namespace gangtest
