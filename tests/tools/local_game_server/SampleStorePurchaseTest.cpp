// The sample store adds up: every good the local game server's gold list offers is charged, in
// the currency its buy dialog names (diamonds for a good with a diamond price, else gold), the
// sale price of its row in the built sample table, which is what that dialog shows.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "FrameClient.h"
#include "LocalGameServer.h"
#include "MallBuyRequest.pb.h"
#include "inc/ResMapTempete.h"
#include "inc/tables/ShopVipRecords.h"
#include "support/TestPaths.h"

namespace {

constexpr uint32_t kGold = 37, kDiamonds = 38, kStartGold = 10000, kStartDiamonds = 1000;

class SampleStorePurchase : public LinkedServerTest {};

TEST_F(SampleStorePurchase, EachGoodIsChargedTheSalePriceItsDialogShows) {
    ResMapTempete<tagMallGoldSet> rows;
    ASSERT_EQ(rows.loadData((std::string(gameTestBinaryDir()) + "/sample_data/excelData/MallGoldSet.bin").c_str()), 0);
    int offered = 0;
    const std::map<uint32_t, std::vector<ShopWorld::Good>> lists = ShopWorld::defaultLists();
    for (const ShopWorld::Good& good : lists.at(1)) {
        if (good.count == 0) continue;
        SCOPED_TRACE("good " + std::to_string(good.id));
        const tagMallGoldSet* row = rows.getDataById(static_cast<int>(good.id));
        ASSERT_NE(row, nullptr);
        // The table's records are packed: their fields are read by value, never bound by reference.
        const int salePrice = row->salePrice, diamondPrice = row->diamondPrice;
        ASSERT_GT(salePrice, 0) << "the dialog would show a price of 0";
        PlayerWorld player = server_.playerWorld().world();
        player.attrs[kGold] = kStartGold;
        player.attrs[kDiamonds] = kStartDiamonds;
        server_.playerWorld().setWorld(player);
        MallBuyRequest r;
        r.set_flag(1);
        r.set_id(good.id);
        const std::map<uint32_t, uint32_t> pushed = pushedAttrs(client_->ask(208, r.SerializeAsString()));
        const bool forDiamonds = diamondPrice >= 1;
        const uint32_t paid = forDiamonds ? kDiamonds : kGold, kept = forDiamonds ? kGold : kDiamonds;
        ASSERT_EQ(pushed.count(paid), 1u) << "no 48 after the purchase";
        EXPECT_EQ(pushed.at(paid), (forDiamonds ? kStartDiamonds : kStartGold) - static_cast<uint32_t>(salePrice));
        EXPECT_EQ(pushed.count(kept), 0u) << "the other currency moved";
        ++offered;
    }
    EXPECT_EQ(offered, 5) << "the sample offers five goods, the third sold out";
}

}  // namespace
