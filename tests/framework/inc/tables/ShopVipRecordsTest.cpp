/*
 * Checks that VIP, recharge and shop records are read at their byte offsets, and that the fightNS
 * lookups on them clamp, filter and fall back as expected. SetUpTestSuite loads the tables once
 * into the stores reached through store(). Each FieldCase then renders one or more values as text,
 * and the single parameterized test compares that text with the expected one. Numbers in the rows
 * often follow a pattern such as 10 * n, so an expected value can be traced back to its row and
 * column.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GroupTablesFixture.h"
#include "inc/tables/ShopVipRecords.h"

using namespace group_tables;

namespace {

RecordBytes vip(int level, int huntSpots) { return RecordBytes(164).i32(0, level).i32(116, huntSpots); }

RecordBytes recharge(int id, int platform, int cardKind) {
    return RecordBytes(84).i32(0, id).i32(44, platform).i32(76, cardKind);
}

class ShopVipTables : public ::testing::TestWithParam<FieldCase> {
protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<ScratchTables>();
        auto& s = store();
        // Levels 1 and 2 allow the sweep at 84, and level 2 alone the tenfold sweep at 88. The
        // hunt spots at 116 go 2, 3, 5, 4 by level, so spots 4 and 5 both open at level 2. Level 3
        // grants less than level 2, which shows that the lookups want the lowest level that
        // qualifies, not one from which all higher levels qualify.
        dir_->load(s.m_VIPSet, "VIPSet", 164,
                   {vip(0, 2),
                    vip(1, 3)
                        .i32(4, 100)
                        .i32(8, 300)
                        .i32(12, 50)
                        .f32(24, 1.0f)
                        .f32(28, 0.0f)
                        .i32(40, 1)
                        .f32(64, 0.1f)
                        .i32(84, 1)
                        .i32(120, 2)
                        .i32(132, 40),
                    vip(2, 5).i32(84, 1).i32(88, 1).i32(152, 3).i32(156, 4).i32(160, 1), vip(3, 4)});
        // Each column set here has its own factor, so a value tells both row and column: row 4
        // gives 20, 80, 4 and 28 in the resetPrices case. Row 10 is the last one and therefore the
        // answer for number 11.
        std::vector<RecordBytes> resets;
        for (int n = 1; n <= 10; ++n) {
            resets.push_back(RecordBytes(64).i32(0, n).i32(16, 10 * n).i32(32, 5 * n).i32(36, 20 * n).i32(40, n).i32(60, 7 * n));
        }
        dir_->load(s.m_VIPResetSet, "VIPResetSet", 64, resets);
        // A record is an id, a line count and fifteen texts of 200 bytes: 8 + 15 * 200 = 3008. Row
        // 2 has a text but a count of 0. Row 3 claims 20 lines and fills the last slot, at 8 + 14
        // * 200 = 2808, up to the final byte of the record, so no terminator follows the text.
        dir_->load(s.m_VIPDescSet, "VIPDescSet", 3008,
                   {RecordBytes(3008).i32(0, 1).i32(4, 3).text(8, 200, "First").text(208, 200, "Second").text(408, 200, "Third"),
                    RecordBytes(3008).i32(0, 2).i32(4, 0).text(8, 200, "Unused"),
                    RecordBytes(3008).i32(0, 3).i32(4, 20).text(2808, 200, std::string(200, 'z'))});
        // The offers differ in platform at 44 and card kind at 76: rows 1, 3 and 4 are for
        // platform 2 with kinds 0, 1 and 2, while row 2 is for platform 3.
        dir_->load(s.m_VIPRechargeSet, "VIPRechargeSet", 84,
                   {recharge(1, 2, 0).text(4, 28, "com.game.60").i32(32, 60), recharge(2, 3, 0), recharge(3, 2, 1).i32(40, 30),
                    recharge(4, 2, 2)});
        dir_->load(s.m_MallGoldSet, "MallGoldSet", 98,
                   {RecordBytes(98).i32(0, 1).i32(8, 70001).i32(70, 100).i32(78, 3).i32(82, 80)});
        dir_->load(s.m_MallDiamondSet, "MallDiamondSet", 98,
                   {RecordBytes(98).i32(0, 1).i32(74, 50), RecordBytes(98).i32(0, 2).i32(74, 50).i32(82, 40)});
        // This layout has one more price, at 78, than the 98-byte gold table. That moves the
        // corner tag from 78 to 82 and the sale price from 82 to 86.
        dir_->load(s.m_MallVipSet, "MallVipSet", 102,
                   {RecordBytes(102).i32(0, 1).i32(4, 33).i32(70, 10).i32(74, 20).i32(78, 7).i32(82, 5).i32(86, 9)});
        dir_->load(s.m_MallScoreSet, "MallScoreSet", 102, {RecordBytes(102).i32(0, 1).i32(78, 12).i32(82, 0)});
        // Rows 1 to 3 each set a different one of the columns 120, 124 and 128, and row 4 sets
        // none of them, so mysteryShopPay has to give 0, 1, 2 and 3 in turn.
        dir_->load(s.m_MysteryShopSet, "MysteryShopSet", 152,
                   {RecordBytes(152).i32(0, 1).i32(120, 1).i32(136, 500).i32(132, 2), RecordBytes(152).i32(0, 2).i32(124, 1),
                    RecordBytes(152).i32(0, 3).i32(128, 30), RecordBytes(152).i32(0, 4)});
        std::vector<RecordBytes> refresh;
        for (int n = 1; n <= 3; ++n) refresh.push_back(RecordBytes(16).i32(0, n).i32(4, 10 * n).i32(8, 20 * n).i32(12, 30 * n));
        dir_->load(s.m_ShopUseDiamondSet, "ShopUseDiamondSet", 16, refresh);
        // Offset 4 is a reward id and offset 8 an item id. Each row sets one of the two, with the
        // count at 12.
        dir_->load(s.m_FirstTopUpSet, "FirstTopUpSet", 16,
                   {RecordBytes(16).i32(0, 1).i32(4, 40).i32(12, 2), RecordBytes(16).i32(0, 2).i32(8, 70001).i32(12, 5)});
    }
    static void TearDownTestSuite() { dir_.reset(); }

    static std::unique_ptr<ScratchTables> dir_;
};
std::unique_ptr<ScratchTables> ShopVipTables::dir_;

const tagVIPSet& vipRow(int level) { return *store().m_VIPSet.getDataById(level); }

// Puts a bar after each line and answers "none" for a row without lines, so an empty list shows up
// plainly in a failure. Numbers count down to 1: of three lines, the first is numbered 3 and the
// last 1.
std::string lines(int level) {
    std::string out;
    for (const auto& line : fightNS::vipDescLines(*store().m_VIPDescSet.getDataById(level))) {
        out += fightNS::vipDescLineText(line) + "|";
    }
    return out.empty() ? "none" : out;
}

// Joins the ids without a separator, which stays readable because the fixture ids are single
// digits. A kind of -1 does not filter by kind: platform 2 gives "134", and kind 1 narrows that to
// "3".
std::string offers(int platform, int kind) {
    std::string out;
    for (const tagVIPRechargeSet* o : fightNS::rechargeOffersFor(store().m_VIPRechargeSet, platform, kind)) out += str(o->id);
    return out;
}

TEST_P(ShopVipTables, ReadsWhatTheScreensRead) {
    const FieldCase& c = GetParam();
    EXPECT_EQ(c.actual(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ShopVipTables,
    ::testing::Values(
        FieldCase{"vipGift",
                  [] { return str(vipRow(1).rechargeNeed) + " " + str(vipRow(1).giftValue) + " x" + str(vipRow(1).giftPrice); },
                  "100 300 x50"},
        FieldCase{"floatCooldownFlags",
                  [] { return str(vipRow(1).noRaidCooldown > 0) + "," + str(vipRow(1).noArenaCooldown > 0); }, "true,false"},
        FieldCase{"chestBonusIsAFloat", [] { return str(vipRow(1).anabasisBoxBonus); }, str(0.1f)},
        FieldCase{"vipLevelWithoutRow", [] { return idOf(store().m_VIPSet.getDataById(9)); }, "null"},
        FieldCase{"allowanceByKind",
                  [] {
                      // The kinds do not follow the file order: 18 gives the 4 stored at 156, and
                      // 19 the 3 stored before it at 152. Kind 21 has no allowance and gives 0.
                      return str(fightNS::vipAllowance(vipRow(1), 16)) + "," + str(fightNS::vipAllowance(vipRow(1), 17)) + "," +
                             str(fightNS::vipAllowance(vipRow(2), 18)) + "," + str(fightNS::vipAllowance(vipRow(2), 19)) + "," +
                             str(fightNS::vipAllowance(vipRow(2), 21));
                  },
                  "2,1,4,3,0"},
        FieldCase{"lowestWithSweep", [] { return str(fightNS::lowestVipLevelWithSweep(store().m_VIPSet, 9)); }, "1"},
        FieldCase{"lowestWithTenSweep", [] { return str(fightNS::lowestVipLevelWithSweep(store().m_VIPSet, 10)); }, "2"},
        FieldCase{"lowestForBossSweep", [] { return str(fightNS::lowestVipLevelFor(store().m_VIPSet, 20)); }, "2"},
        FieldCase{"noLevelGrantsAutoHunt", [] { return str(fightNS::lowestVipLevelFor(store().m_VIPSet, 13)); }, "-1"},
        FieldCase{"huntSpot3", [] { return str(fightNS::huntSpotOpenVipLevel(store().m_VIPSet, 3)); }, "1"},
        FieldCase{"huntSpot4", [] { return str(fightNS::huntSpotOpenVipLevel(store().m_VIPSet, 4)); }, "2"},
        FieldCase{"huntSpot5", [] { return str(fightNS::huntSpotOpenVipLevel(store().m_VIPSet, 5)); }, "2"},
        FieldCase{"resetRow3", [] { return str(fightNS::vipResetRowClamped(store().m_VIPResetSet, 3)->arenaBuyPrice); }, "30"},
        FieldCase{"resetEleventhUsesTenth",
                  [] { return str(fightNS::vipResetRowClamped(store().m_VIPResetSet, 11)->arenaBuyPrice); }, "100"},
        FieldCase{"resetPrices",
                  [] {
                      const tagVIPResetSet* r = store().m_VIPResetSet.getDataById(4);
                      return str(r->relivePrice) + "," + str(r->fateCoinExchangePrice) + "," + str(r->reliveValue) + "," +
                             str(r->petActionPrice);
                  },
                  "20,80,4,28"},
        FieldCase{"linesNumberedFromBottom", [] { return lines(1); }, "3.First|2.Second|1.Third|"},
        FieldCase{"lineCountZero", [] { return lines(2); }, "none"},
        FieldCase{"lineCountBeyondRecord",
                  [] { return str(fightNS::vipDescLines(*store().m_VIPDescSet.getDataById(3)).size()); }, "15"},
        FieldCase{"fullLineWithoutTerminator",
                  [] { return str(fightNS::vipDescLines(*store().m_VIPDescSet.getDataById(3)).back().text.size()); }, "200"},
        FieldCase{"offersOfChannel", [] { return offers(2, -1); }, "134"},
        FieldCase{"timedCard", [] { return offers(2, 1); }, "3"},
        FieldCase{"permanentCard", [] { return offers(2, 2); }, "4"},
        FieldCase{"offerFields",
                  [] {
                      const tagVIPRechargeSet* o = store().m_VIPRechargeSet.getDataById(1);
                      return fightNS::recordText(o->productCode) + " " + str(o->diamonds) + " days" +
                             str(store().m_VIPRechargeSet.getDataById(3)->cardDays);
                  },
                  "com.game.60 60 days30"},
        FieldCase{"goldTab",
                  [] {
                      const tagMallGoldSet* g = store().m_MallGoldSet.getDataById(1);
                      return str(g->itemId) + " " + str(g->goldPrice) + "/" + str(g->salePrice) + " " + str(fightNS::mallCornerBadge(g->cornerTag));
                  },
                  "70001 100/80 ConerLimite.png"},
        FieldCase{"diamondTabWithoutSale",
                  [] { return str(fightNS::mallDiamondCharge(*store().m_MallDiamondSet.getDataById(1))); }, "50"},
        FieldCase{"diamondTabOnSale",
                  [] { return str(fightNS::mallDiamondCharge(*store().m_MallDiamondSet.getDataById(2))); }, "40"},
        FieldCase{"vipTab",
                  [] {
                      const tagMallVipSet* g = store().m_MallVipSet.getDataById(1);
                      return str(g->rewardId) + " " + str(g->goldPrice) + "," + str(g->diamondPrice) + " beans" +
                             str(g->otherPrice) + " sale" + str(g->salePrice) + " " + str(fightNS::mallCornerBadge(g->cornerTag));
                  },
                  "33 10,20 beans7 sale9 ConerNew.png"},
        FieldCase{"pointsTab",
                  [] {
                      const tagMallScoreSet* g = store().m_MallScoreSet.getDataById(1);
                      return str(g->otherPrice) + " " + str(fightNS::mallCornerBadge(g->cornerTag));
                  },
                  "12 (null)"},
        FieldCase{"badges",
                  [] {
                      // Tags 1 to 5 have an image. The values on either side, 0 and 6, give a null
                      // pointer, which str renders as "(null)".
                      std::string out;
                      for (int tag = 0; tag <= 6; ++tag) out += str(fightNS::mallCornerBadge(tag)) + ";";
                      return out;
                  },
                  "(null);ComerSeller.png;ConerTimeLimit.png;ConerLimite.png;ConerPromotion.png;ConerNew.png;(null);"},
        FieldCase{"mysteryPay",
                  [] {
                      std::string out;
                      for (int id = 1; id <= 4; ++id) out += str(static_cast<int>(fightNS::mysteryShopPay(*store().m_MysteryShopSet.getDataById(id))));
                      return out + " " + str(store().m_MysteryShopSet.getDataById(1)->price);
                  },
                  "0123 500"},
        FieldCase{"refreshRow2", [] { return str(fightNS::shopRefreshRow(store().m_ShopUseDiamondSet, 2)->arenaRefreshPrice); }, "40"},
        FieldCase{"refreshFifthUsesThird",
                  [] {
                      // Rows 1 to 3 exist, so number 5 falls back to the last of them: 3 * 10, 3 *
                      // 20 and 3 * 30.
                      const tagShopUseDiamondSet* r = fightNS::shopRefreshRow(store().m_ShopUseDiamondSet, 5);
                      return str(r->mallRefreshPrice) + "," + str(r->arenaRefreshPrice) + "," + str(r->guildRefreshPrice);
                  },
                  "30,60,90"},
        FieldCase{"firstTopUp",
                  [] {
                      const tagFirstTopUpSet* a = store().m_FirstTopUpSet.getDataById(1);
                      const tagFirstTopUpSet* b = store().m_FirstTopUpSet.getDataById(2);
                      return str(a->rewardId) + "x" + str(a->count) + " " + str(b->itemId) + "x" + str(b->count);
                  },
                  "40x2 70001x5"}),
    caseName);

}  // namespace
