// The carnival's init answer (768) of 1,000 jackpot and 1,000 item records stored by the record
// store, which posts 380 so that both record lists of the screen reload, against parsing the
// same answer alone (HandledAgainstParse.h). The lists are made from their sample layouts;
// nothing is drawn.
#include <benchmark/benchmark.h>

#include "SampleGameBench.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "CarnivalInitAnswer.pb.h"
#include "HandledAgainstParse.h"
#include "engine/AutoreleasePool.h"
#include "engine/PoolManager.h"
#include "modules/active/ActivityHelper.h"
#include "modules/active/ZhuanzhuanManage.h"
#include "modules/active/ui/CrossServerNode.h"
#include "modules/active/ui/LocalServerNode.h"

namespace {

constexpr int kRecords = 1000, kInitAnswer = 768;

std::string initAnswer() {
    CarnivalInitAnswer a;
    a.set_result(0), a.set_activityid(1), a.set_diamondpool(1234567), a.set_onedrawfree(0);
    for (int i = 0; i < kRecords; ++i) {
        CarnivalDiamondRecordData* j = a.add_diamondrecordlist();
        j->set_srvid(1), j->set_serverid("双线2区"), j->set_playerid(static_cast<uint64_t>(i + 1));
        j->set_playername("欧皇" + std::to_string(i)), j->set_diamondnum(static_cast<uint32_t>(1000 + i));
        j->set_time(static_cast<uint32_t>(1700000000 - i * 60));
        CarnivalItemRecordData* w = a.add_itemrecordlist();
        w->set_playerid(static_cast<uint64_t>(i + 1)), w->set_playername("幸运星" + std::to_string(i));
        w->set_itemid(70010), w->set_itemnum(static_cast<uint32_t>(i % 9 + 1));
        w->set_time(static_cast<uint32_t>(1700000000 - i * 30));
    }
    return a.SerializeAsString();
}

// Both lists on the running scene over a fresh store; false when the game could not start.
bool listsOnScene() {
    static bool ready = false;
    if (ready) return true;
    setenv("GAME_NO_DRAWING", "1", 1);
    if (!sample_game_bench::prepare("carnival_records_bench")) return false;
    fightNS::ActivityHelper::getInstance()->_zhuanzhuanManage = std::make_unique<fightNS::ZhuanzhuanManage>();
    cocos2d::Scene* scene = cocos2d::Director::getInstance()->getRunningScene();
    for (cocos2d::Node* list : {static_cast<cocos2d::Node*>(new fightNS::CrossServerNode()),
                                static_cast<cocos2d::Node*>(new fightNS::LocalServerNode())}) {
        scene->addChild(list);
        list->release();
    }
    sample_game_bench::frame();
    ready = true;
    return true;
}

void InitAnswerOf1000RecordsStoredAndListedAgainstParse(benchmark::State& state) {
    if (!listsOnScene()) return state.SkipWithError("the game did not start");
    const std::string body = initAnswer();
    handledAgainstParse<CarnivalInitAnswer>(state, kInitAnswer, body,
                                            [] { cocos2d::PoolManager::getInstance()->getCurrentPool()->clear(); });
    const fightNS::ZhuanzhuanManage& store = *fightNS::ActivityHelper::getInstance()->_zhuanzhuanManage;
    if (store.crossServerRecords().size() != kRecords || store.localServerRecords().size() != kRecords)
        state.SkipWithError("the records were not stored");
}
BENCHMARK(InitAnswerOf1000RecordsStoredAndListedAgainstParse)->UseManualTime();

}  // namespace
