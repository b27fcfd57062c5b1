#pragma once
// The guild main screen's fixture: the entry screen's fixture with the player in guild 40 of
// the test's members, the main screen opened the way the guild button opens it, and the texts,
// formula rows and popups the running guild needs.
#include <string>
#include <vector>

#include "GangScreensFixture.h"
#include "GuildListNumberAnswer.pb.h"
#include "engine/ControlButton.h"
#include "engine/Label.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/tower/ui/gangUI/GangControlPanelMVC.h"
#include "modules/tower/ui/gangUI/GangMainUIMVC.h"
#include "modules/tower/ui/gangUI/GangMemberInfoMVC.h"
#include "modules/tower/ui/gangUI/GangMemberListNode.h"

namespace gangtest {

constexpr uint32_t kOwnGuild = 40;
constexpr int kTipsFigure = 7, kBossLevel = 4;

// The first child of that kind, or null.
template <class T>
T* childOfKind(cocos2d::Node* parent) {
    if (parent == nullptr) return nullptr;
    for (cocos2d::Node* c : parent->getChildren())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

inline GuildWorld::Member member(uint64_t id, uint32_t office, uint32_t fightCap = 0, uint32_t vip = 0,
                                 uint32_t logout = 0, uint32_t job = 1) {
    GuildWorld::Member m;
    m.playerid = id;
    m.name = "m" + std::to_string(id);
    m.office = office;
    m.fightCap = fightCap;
    m.vip = vip;
    m.lastLogout = logout;
    m.job = job;
    m.level = 20 + static_cast<uint32_t>(id % 10);
    m.donate = static_cast<uint32_t>(id % 1000);
    return m;
}

class GangMainScreens : public GangScreens {
protected:
    void SetUp() override {
        GangScreens::SetUp();
        // Formats carry " %d"; the others are the plain id.
        const int plain[] = {19, 78, 89, 210, 211, 212, 221, 223, 224, 225, 229, 232, 233, 252, 258, 281, 368, 725, 739, 740, 741};
        const int formats[] = {367, 369, 370, 389};
        std::vector<tagChinese> rows;
        for (int id : plain) rows.push_back(textRow(id, ("t" + std::to_string(id)).c_str()));
        for (int id : formats) rows.push_back(textRow(id, ("t" + std::to_string(id) + " %d").c_str()));
        setRows(tables().m_Chinese, rows);
        setRows(tables().m_FormulaConstant, {formula(53, kTipsFigure), formula(69, kBossLevel)});
        setRows(tables().m_GuildJobSet, {office(1, "member"), office(2, "vice"), office(3, "president"), office(4, "elder")});
    }
    static tagFormulaConstantSet formula(int id, int value) {
        tagFormulaConstantSet r = tableRow<tagFormulaConstantSet>(id);
        const float f = static_cast<float>(value);
        std::memcpy(reinterpret_cast<char*>(&r) + 8, &f, sizeof f);
        return r;
    }
    static tagGuildJobSet office(int id, const char* name) {
        tagGuildJobSet r = tableRow<tagGuildJobSet>(id);
        std::strncpy(r.name, name, sizeof(r.name) - 1);
        return r;
    }
    // Guild 40 of level `level` with these members; the player's own entry among them.
    void inGuild(std::vector<GuildWorld::Member> members, uint32_t level = 5, uint64_t president = 7000) {
        GuildWorld::Guild g = guild(kOwnGuild, 0, 0, static_cast<uint32_t>(members.size()), 30, president);
        g.name = "Oak";
        g.level = level;
        g.fightcapacity = 4321;
        g.desc = "notice of oak";
        g.iconid = 9;  // "guild_icon_3.png"
        world_.guilds = {g};
        world_.myGuild = kOwnGuild;
        world_.members = std::move(members);
        world_.guildDonate = 900;
        world_.contribution = 55;
        serve();
    }
    // As the guild button does: the parent set, the current guild asked, the main screen drawn.
    void openMain() {
        LocalPosts shown({1502});
        hub()->setLayerParent(parent_);
        hub()->sendGetCurrentGangInfo();
        ASSERT_TRUE(pump([&] { return !shown.all().empty() && main() != nullptr && main()->isVisiable(); })) << "no main screen";
    }
    // Asks for the guild again and waits for the hub to have it.
    void refreshed() {
        LocalPosts shown({1500, 1501, 1502});
        hub()->sendGetCurrentGangInfo();
        ASSERT_TRUE(pump([&] { return !shown.all().empty(); })) << "no 305";
    }
    static fightNS::GangMainUIMediator* main() {
        return dynamic_cast<fightNS::GangMainUIMediator*>(townScreens()->getMediator(102, false));
    }
    static fightNS::GangMemberInfoMediator* popup() {
        return dynamic_cast<fightNS::GangMemberInfoMediator*>(townScreens()->getMediator(104, false));
    }
    static fightNS::GangControlPanelMediator* panel() {
        return dynamic_cast<fightNS::GangControlPanelMediator*>(townScreens()->getMediator(103, false));
    }
    static fightNS::CommonTipsWindowMediator* dialog() {
        return dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
    }
    static std::string dialogText() {
        fightNS::CommonTipsWindowMediator* d = dialog();
        return d && d->getView() ? labelText(d->getView()->getRegisterNodeByName("desc")) : "<no dialog>";
    }
    static cocos2d::Node* mainNode(const char* name) { return named(main()->getView(), name); }
    static std::string mainText(const char* name) { return labelText(mainNode(name)); }
    // The row node of table row `i`, or null when it has no cell.
    static fightNS::GangMemberListNode* row(ssize_t i) {
        cocos2d::extension::TableViewCell* cell = main()->getTable()->cellAtIndex(i);
        return cell ? static_cast<fightNS::GangMemberListNode*>(cell->getChildByTag(1)) : nullptr;
    }
    static std::string rowText(ssize_t i, const char* name) {
        fightNS::GangMemberListNode* r = row(i);
        return r ? labelText(named(r->getView(), name)) : "<no row>";
    }
    // A tap on the middle of row `i`.
    void tapRow(ssize_t i) {
        fightNS::GangMemberListNode* r = row(i);
        ASSERT_NE(r, nullptr);
        tapNode(named(r->getView(), "frame"));
    }
    // Opens the popup on row `i` of the list, as a touch on it does.
    void openPopupOn(ssize_t i) {
        tapRow(i);
        ASSERT_TRUE(pump([] { return popup() != nullptr && popup()->isVisiable(); })) << "no member popup";
    }
    void openPanel() {
        press(main()->getView(), "onManageClick");
        ASSERT_TRUE(pump([] { return panel() != nullptr && panel()->isVisiable(); })) << "no control panel";
    }
    // Until the server has `count` requests of the id in all.
    void waitSent(uint16_t id, size_t count) {
        ASSERT_TRUE(server_.waitUntil([&](const LocalGameServer& s) { return s.receivedWithId(id).size() >= count; }, 30000))
            << "no request " << id;
    }
};

}  // namespace gangtest
