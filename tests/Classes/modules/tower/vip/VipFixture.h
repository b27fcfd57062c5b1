#pragma once
// The VIP screens' fixture: the popups' fixture with eleven VIP levels (level v needs the
// experience kNeed[v]; the gift of level v lists at 200 v and costs 60 v, its free gift set
// 500 + v, its VIP gift set 600 + v), their privilege lines, the screens' texts and a VIP 0
// player, and the VIP screen opened as every opener does.
#include <cstring>
#include <string>
#include <vector>

#include "../../common/PopupServerFixture.h"
#include "AttrIdDefine.h"
#include "VipGetFlagAnswer.pb.h"
#include "engine/Label.h"
#include "modules/tower/ui/vip/VIPInfoMVC.h"
#include "modules/tower/ui/vip/VIPUIMVC.h"
#include "support/VipScreenView.h"

namespace viptest {

constexpr int kNeed[11] = {0, 100, 300, 600, 1000, 2000, 3000, 5000, 8000, 12000, 20000};

inline tagVIPSet level(int v) {
    tagVIPSet r = tableRow<tagVIPSet>(v);
    r.rechargeNeed = kNeed[v];
    if (v > 0) {
        r.giftValue = 200 * v;
        r.giftPrice = 60 * v;
        r.dailyGiftReward = 500 + v;
        r.buyGiftReward = 600 + v;
    }
    return r;
}

inline tagCommonRewardSet rewards(int id, std::vector<std::pair<int, int>> items, int shown = -1) {
    tagCommonRewardSet r = tableRow<tagCommonRewardSet>(id);
    r.count = static_cast<int32_t>(items.size());
    r.showCount = shown < 0 ? r.count : shown;
    for (size_t i = 0; i < items.size(); ++i) r.entries[i] = {items[i].first, items[i].second, {}};
    return r;
}

inline tagVIPDescSet privileges(int v, std::vector<const char*> lines) {
    tagVIPDescSet r = tableRow<tagVIPDescSet>(v);
    r.lineCount = static_cast<int32_t>(lines.size());
    for (size_t i = 0; i < lines.size() && i < 15; ++i) std::strncpy(r.lines[i], lines[i], sizeof r.lines[i] - 1);
    return r;
}

}  // namespace viptest

class VipScreenTest : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        if (HasFatalFailure()) return;
        auto& t = *fightNS::GameConfigData::getInstance();
        std::vector<tagVIPSet> levels;
        for (int v = 0; v <= 10; ++v) levels.push_back(viptest::level(v));
        setRows(t.m_VIPSet, levels);
        std::vector<tagCommonRewardSet> sets;
        for (int v = 1; v <= 10; ++v) {
            sets.push_back(viptest::rewards(500 + v, {{70010, v}, {70011, 1}}));
            sets.push_back(viptest::rewards(600 + v, {{70011, 2 * v}, {10002, 1}, {70010, 5}}));
        }
        setRows(t.m_CommonRewardSet, sets);
        setRows(t.m_Chinese,
                {textRow(274, " yuan"), textRow(373, "%d days left"), textRow(374, "no card"), textRow(640, "bought"),
                 textRow(641, "once only"), textRow(371, "renew in %d days"), textRow(40, "pay?"), textRow(217, "buy gift"),
                 textRow(218, "recharge first"), textRow(290, "claim gift"), textRow(227, "VIP%d free"),
                 textRow(228, "VIP%d gift"), textRow(226, "buy it?"), textRow(19, "short of diamonds")});
        setAttr(fightNS::ATTR_VIP_LEVEL, 0);
        setAttr(fightNS::ATTR_GOLD, 5000);
        setAttr(fightNS::ATTR_DIAMOND, 120);
        for (int id : {191, 349, 189, 351}) heard_.listen(id);
    }
    void TearDown() override {
        if (tool_ != nullptr) tool_->m_rechargeKind = 0;
        PopupServer::TearDown();
    }

    // The VIP screen registered on the parent with a view type (and a view level), shown, and
    // the answers to every flag request it made (registering, showing and the privileges view
    // each ask) taken, so that a test's own answers come last.
    fightNS::VIPUIMediator* openVip(int type, int viewLevel = 0) {
        const size_t before = heard_.withId(191).size();
        const size_t askedBefore = sentCount(190);
        auto* vip = dynamic_cast<fightNS::VIPUIMediator*>(townScreens()->getMediator(43, true));
        EXPECT_NE(vip, nullptr);
        if (vip == nullptr) return nullptr;
        vip->registerTarget(parent_);
        if (viewLevel != 0) vip->setViewLevel(viewLevel);
        vip->setViewType(type);
        vip->setVisible(true);
        flushed();
        const size_t asked = sentCount(190) - askedBefore;
        EXPECT_GE(asked, 2u);
        EXPECT_TRUE(pump([&] { return heard_.withId(191).size() >= before + asked && !heard_.withId(349).empty(); }));
        frame();
        return vip;
    }
    // A flag answer as the server would send it, taken at once.
    static void flags(uint32_t ts, std::vector<uint32_t> bought, uint32_t freeBits = 0, uint32_t giftBits = 0,
                      uint32_t result = 0) {
        VipGetFlagAnswer a;
        a.set_result(result);
        a.set_flag(freeBits);
        a.set_totaldiamond(0);
        for (uint32_t id : bought) a.add_idlist(id);
        a.set_rewardflag(giftBits);
        a.set_ts(ts);
        ServerTool::getInstance()->sendMsg(191, &a);
    }
    static fightNS::VIPInfoMediator* privilegesView() {
        return dynamic_cast<fightNS::VIPInfoMediator*>(townScreens()->getMediator(44, false));
    }
    static std::string text(fightNS::VIPUIMediator* vip, const char* name) { return labelText(vip->node(name)); }
    static bool shown(cocos2d::Node* node) { return node != nullptr && node->isVisible(); }
    // The world point of a node's position, as the screen hit-tests it.
    static cocos2d::Vec2 worldOf(cocos2d::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
};
