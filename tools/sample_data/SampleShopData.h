#pragma once
#include <string>
#include <vector>

#include "SampleGoldExchange.h"
#include "SampleGuildData.h"
#include "SampleSettlementData.h"
#include "SampleVipGifts.h"
#include "TableFileWriter.h"

// The VIP and recharge screens' sample rows: each level's gifts and privilege lines, the
// recharge cards of channel 2 and the screens' own texts; the store of the sample data and the
// diamonds-for-gold exchange's rows.
namespace sample_data {

extern const TextRow kShopTexts[15];
// The gift columns of a VIPSet row of `level`.
table_writer::RecordBytes withVipGifts(table_writer::RecordBytes row, int level);
// The gifts' reward bundles.
std::vector<table_writer::RecordBytes> vipGiftBundleRows();
bool writeSampleShopTables(const std::string& root, std::string& error);

// The gold tab's six goods (MallGoldSet rows 1 to 6), which the local game server's default gold
// list offers in that order, one of each corner tag, and the store's texts. The buy dialog shows
// the sale price and the server charges it, so every good on offer has one; only the third,
// sold out, stands at its list price alone.
// A gold-tab good: row id, item, list prices, corner tag, sale price.
struct MallGoldGood {
    int row, itemId, gold, diamonds, tag, sale;
};
constexpr MallGoldGood kMallGoldGoods[6] = {{1, 70030, 100, 0, 1, 90}, {2, 70011, 0, 20, 2, 18}, {3, 70010, 50, 0, 3, 0},
                                            {4, 89999, 100, 0, 4, 80}, {5, 91000, 0, 20, 5, 15}, {6, 70010, 200, 0, 0, 180}};
extern const TextRow kStoreTexts[9];

// Diamonds for gold: a level-0 VIP exchanges a few times a day, priced as SampleGoldExchange.h
// says.
constexpr int kGoldExchangesAtZero = 3;

std::vector<SampleTable> sampleMallTables();

}  // namespace sample_data
