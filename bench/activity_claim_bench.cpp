// A claim in the chip collection tab of 50 rows, scrolled half way: the claim answer (542,
// answered under 542 as the new record) plays the claimed row's effects and reloads the list
// keeping its offset, against parsing the same answer alone (HandledAgainstParse.h). The tab is
// made from its sample layouts; nothing is drawn.
#include <benchmark/benchmark.h>

#include "SampleGameBench.h"

#include <cstdlib>
#include <string>

#include "HandledAgainstParse.h"
#include "HuodesuipianInfoAnswer.pb.h"
#include "HuodesuipianSetAnswer.pb.h"
#include "engine/AutoreleasePool.h"
#include "engine/PoolManager.h"
#include "modules/active/ActivityHelper.h"
#include "modules/active/GTableView.h"
#include "modules/active/ui/ActiveRewardCell.h"
#include "modules/active/ui/BuyMCChipLayer.h"

namespace {

constexpr int kRows = 50, kSettings = 538, kRecord = 540, kClaimAnswer = 542;

void storeSettings() {
    HuodesuipianSetAnswer m;
    m.set_content("chips"), m.set_refresh(0);
    m.set_startyear(2001), m.set_startmonth(1), m.set_startday(1);
    m.set_endyear(2096), m.set_endmonth(1), m.set_endday(1);
    for (int id = 1; id <= kRows; ++id) {
        HuodesuipianSetEntry* e = m.add_data();
        e->set_id(static_cast<uint32_t>(id)), e->set_desc("集齐%s%d个"), e->set_dropid(0), e->set_days(0);
        e->set_piecesid(78101), e->set_piecesnum(static_cast<uint32_t>(id));
        e->add_itemid(70010), e->add_itemnum(1);
    }
    ServerTool::getInstance()->sendMsg(kSettings, &m);
}

// Every row reached; the rows of `claimed` received.
std::string record(int claimed) {
    HuodesuipianInfoAnswer a;
    a.set_result(0);
    for (int id = 1; id <= kRows; ++id) {
        SuipianPieces* p = a.add_pieces();
        p->set_id(static_cast<uint32_t>(id)), p->set_num(100);
    }
    for (int id = 1; id <= claimed; ++id) a.add_receivedid(static_cast<uint32_t>(id));
    std::string body;
    a.SerializeToString(&body);
    return body;
}

fightNS::BuyMCChipLayer* tabOnScene() {
    static fightNS::BuyMCChipLayer* tab = nullptr;
    if (tab != nullptr) return tab;
    setenv("GAME_NO_DRAWING", "1", 1);
    if (!sample_game_bench::prepare("activity_claim_bench")) return nullptr;
    fightNS::ActivityHelper::getInstance();
    storeSettings();
    tab = fightNS::BuyMCChipLayer::create(false);
    if (tab == nullptr) return nullptr;
    cocos2d::Director::getInstance()->getRunningScene()->addChild(tab);
    HuodesuipianInfoAnswer first;
    first.ParseFromString(record(0));
    ServerTool::getInstance()->sendMsg(kRecord, &first);
    sample_game_bench::frame();
    fightNS::GTableView* table = tab->getTable();
    if (table == nullptr) return nullptr;
    const float half = (table->getViewSize().height - table->getContainer()->getContentSize().height) / 2;
    table->setContentOffset(cocos2d::Vec2(0, half), false);
    return tab;
}

void ClaimIn50RowsAgainstParse(benchmark::State& state) {
    fightNS::BuyMCChipLayer* tab = tabOnScene();
    if (tab == nullptr) return state.SkipWithError("no chip tab");
    const std::string body = record(1);
    const cocos2d::Vec2 offset = tab->getTable()->getContentOffset();
    // Before each claim answer a row is waiting for it, as its button leaves it.
    auto pend = [tab] {
        for (ssize_t i = 0; i < kRows; ++i)
            if (fightNS::ActiveRewardCell* row = tab->shownRow(i)) {
                tab->cellButtonCallback(row, row->node("btn")->getTag());
                return;
            }
    };
    pend();
    handledAgainstParse<HuodesuipianInfoAnswer>(state, kClaimAnswer, body, [&] {
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
        pend();
    });
    if (tab->getTable()->getContentOffset() != offset) state.SkipWithError("the offset was not kept");
}
BENCHMARK(ClaimIn50RowsAgainstParse)->UseManualTime();

}  // namespace
