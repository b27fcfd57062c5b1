// The reset-times tips: which VIP column each type reads, the next level by the reset table's
// stored order, the texts, the main city's dialog and its confirm, the battle notice.
#include <string>
#include <vector>

#include "PopupServerFixture.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/ResetManager.h"
#include "modules/tower/ui/TownScreens.h"
#include "support/VipScreenView.h"

namespace {

using fightNS::ResetManager;
using Calls = std::vector<std::string>;

// The column of each type, read off the VIP table's layout by hand; "main" is the main text
// row (357 takes the level), "hint" whether a higher level earns text 355, "own0" whether the
// player's own value counts as 0.
struct TypeCase {
    int type;
    size_t offset;
    int main;
    bool hint;
    bool own0;
};
const std::vector<TypeCase> kTypes = {
    {0, 32, 117, true, false},   {1, 36, 86, true, false},    {2, 56, 351, true, false},
    {3, 44, 117, true, false},   {4, 52, 117, true, false},   {5, 60, 117, true, false},
    {6, 68, 356, true, false},   {7, 72, 357, false, false},  {8, 76, 356, true, false},
    {9, 84, 357, false, false},  {10, 88, 357, false, false}, {11, 92, 357, false, false},
    {12, 96, 357, false, false}, {13, 104, 357, false, false}, {14, 108, 357, false, false},
    {15, 112, 357, false, false}, {16, 120, 356, true, false}, {17, 40, 356, true, false},
    {18, 156, 356, true, true},  {19, 152, 356, true, true},  {20, 160, 357, false, false},
};

class ResetTips : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        auto& t = *fightNS::GameConfigData::getInstance();
        setRows(t.m_Chinese, {textRow(117, "Resets used up"), textRow(86, "Activities used up"),
                              textRow(351, "Relives used up"), textRow(356, "Purchases used up"),
                              textRow(357, "Opens at VIP %d"), textRow(355, "VIP %d gives more")});
        setAttr(fightNS::ATTR_VIP_LEVEL, 2);
    }
    // VIP levels 0 to 5; `values` are the column's allowances by level. The reset table lists
    // the levels in the order given.
    void setColumn(size_t offset, const std::vector<int>& values, const std::vector<int>& resetOrder) {
        std::vector<tagVIPSet> vip;
        for (size_t level = 0; level < values.size(); ++level) {
            tagVIPSet row = tableRow<tagVIPSet>(static_cast<int>(level));
            putField(row, offset, values[level]);
            vip.push_back(row);
        }
        setRows(fightNS::GameConfigData::getInstance()->m_VIPSet, vip);
        std::vector<tagVIPResetSet> resets;
        for (int id : resetOrder) resets.push_back(tableRow<tagVIPResetSet>(id));
        setRows(fightNS::GameConfigData::getInstance()->m_VIPResetSet, resets);
    }
    fightNS::CommonTipsWindowMediator* dialog() {
        return dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
    }
    std::string dialogLabel(const char* name) {
        auto* d = dialog();
        return d && d->getView() ? labelText(d->getView()->getRegisterNodeByName(name)) : "<no dialog>";
    }
};

TEST_F(ResetTips, EachTypeReadsItsColumnAndGetsItsTexts) {
    ResetManager* m = ResetManager::getInstance();
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.type);
        // Own level 2 has 3; level 4 has 3 again, level 3 has 7: stored order 1, 4, 3, 5.
        setColumn(c.offset, {0, 1, 3, 7, 3, 9}, {1, 4, 3, 5});
        EXPECT_EQ(m->getEachLevelResetTimes(c.type, 3), 7);
        EXPECT_EQ(m->getMyResetTimesByType(c.type), c.own0 ? 0 : 3);
        // Counted from 0, level 1 (1 > 0) is the first; from 3, level 3 (7 > 3) comes before 5.
        const int next = c.own0 ? 1 : 3;
        EXPECT_EQ(m->getNextVipLevelByType(c.type), next);
        m->initVipTips(c.type, parent_);
        std::string main;
        switch (c.main) {
            case 117: main = "Resets used up"; break;
            case 86: main = "Activities used up"; break;
            case 351: main = "Relives used up"; break;
            case 356: main = "Purchases used up"; break;
            default: main = "Opens at VIP " + std::to_string(next); break;
        }
        EXPECT_EQ(m->getMainText(), main);
        // A hint only when the next level lies above the player's 2.
        const std::string hint = c.hint && next > 2 ? "VIP " + std::to_string(next) + " gives more" : "";
        EXPECT_EQ(m->getHintText(), hint);
        EXPECT_EQ(dialogLabel("text1"), main);
        EXPECT_EQ(dialogLabel("text2"), hint);
        townScreens()->releaseMediator(42);
    }
}

TEST_F(ResetTips, NoLevelBeatingTheOwnGivesTheOwnLevelAndNoHint) {
    ResetManager* m = ResetManager::getInstance();
    setColumn(32, {0, 1, 9, 7, 3, 9}, {1, 3, 4, 5});
    EXPECT_EQ(m->getNextVipLevelByType(0), 2);
    m->initVipTips(0, parent_);
    EXPECT_EQ(m->getMainText(), "Resets used up");
    EXPECT_EQ(m->getHintText(), "");
    // Types 18 and 19: the first non-zero level is the player's own or below: no hint.
    setColumn(156, {0, 0, 4, 5, 0, 0}, {2, 3});
    EXPECT_EQ(m->getNextVipLevelByType(18), 2);
    m->initVipTips(18, parent_);
    EXPECT_EQ(m->getHintText(), "");
    // An empty reset table.
    setColumn(32, {0, 1, 3, 7, 3, 9}, {});
    EXPECT_EQ(m->getNextVipLevelByType(0), 2);
}

TEST_F(ResetTips, ATypeWithoutAColumnGivesEmptyTextsAndTheOwnLevel) {
    ResetManager* m = ResetManager::getInstance();
    setColumn(32, {5, 5, 5, 5, 5, 5}, {1, 3});
    for (int type : {21, 40, -1}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(m->getMyResetTimesByType(type), 0);
        EXPECT_EQ(m->getEachLevelResetTimes(type, 3), 0);
        EXPECT_EQ(m->getNextVipLevelByType(type), 2);
        m->initVipTips(type, parent_);
        EXPECT_EQ(m->getMainText(), "");
        EXPECT_EQ(m->getHintText(), "");
        EXPECT_EQ(dialogLabel("text1"), "");
    }
}

TEST_F(ResetTips, ALevelWithoutItsVipRowGrantsNothing) {
    ResetManager* m = ResetManager::getInstance();
    setColumn(32, {0, 1}, {1, 7, 2});  // the player's 2 and the listed 7 have no rows
    EXPECT_EQ(m->getMyResetTimesByType(0), 0);
    EXPECT_EQ(m->getEachLevelResetTimes(0, 7), 0);
    EXPECT_EQ(m->getNextVipLevelByType(0), 1);
}

TEST_F(ResetTips, ConfirmInTheCityReopensTheVipScreenAtTheNextLevel) {
    setColumn(32, {0, 1, 3, 7, 3, 9}, {1, 4, 3, 5});
    // The diamond-to-gold screen and the VIP screen with its details are open.
    for (unsigned int id : {77u, 43u, 44u}) townScreens()->getMediator(id, true)->registerTarget(scene_);
    CMediator* oldVip = townScreens()->getMediator(43, false);
    static_cast<fightNS::VIPUIMediator*>(oldVip)->setViewType(2);
    ResetManager::getInstance()->initVipTips(0, parent_);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getView()->getParent(), parent_);
    press(dialog()->getView(), "onCertainClick");
    EXPECT_EQ(townScreens()->getMediator(77, false), nullptr);
    EXPECT_EQ(townScreens()->getMediator(42, false), nullptr);
    auto* vip = dynamic_cast<fightNS::VIPUIMediator*>(townScreens()->getMediator(43, false));
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->getTarget(), parent_);
    // The details that were open went; the new screen's own sit in its node.
    CMediator* details = townScreens()->getMediator(44, false);
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->getTarget(), vip->node("vipNode"));
    EXPECT_EQ(vip->getViewLevel(), 3);
    EXPECT_EQ(townVipShows(), "privileges");
    EXPECT_EQ(townVipLevelShown(), 3);
}

TEST_F(ResetTips, CancelInTheCityOnlyClosesTheDialog) {
    setColumn(32, {0, 1, 3, 7, 3, 9}, {1, 4, 3, 5});
    ResetManager::getInstance()->initVipTips(0, parent_);
    press(dialog()->getView(), "onCancelClick");
    EXPECT_EQ(townScreens()->getMediator(42, false), nullptr);
    EXPECT_EQ(townScreens()->getMediator(43, false), nullptr);
}

TEST_F(ResetTips, InBattleANoticeJoinsTheTextsOrShowsTheMainTextAlone) {
    fightNS::GameServerData::getInstance()->inTown = false;
    setColumn(32, {0, 1, 3, 7, 3, 9}, {1, 4, 3, 5});
    ResetManager::getInstance()->initVipTips(0, parent_);
    EXPECT_EQ(noticeText(), "Resets used up,VIP 3 gives more");
    setColumn(72, {0, 1, 3, 7, 3, 9}, {1, 4, 3, 5});
    ResetManager::getInstance()->initVipTips(7, parent_);
    EXPECT_EQ(noticeText(), "Opens at VIP 3");
    EXPECT_EQ(townScreens()->getMediator(42, false), nullptr);
    EXPECT_EQ(battleScreens()->getMediator(10, false), nullptr);
}

}  // namespace
