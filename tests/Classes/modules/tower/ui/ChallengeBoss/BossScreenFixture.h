#pragma once
// The boss screens' fixture: the item popups' one (a local game server, a parent node, the
// notices) with the process zone pinned to UTC, so that a device second d reads as the display
// time d + 8 h, and the player in the main city at level 12.
#include <cstdint>
#include <string>

#include "AttrIdDefine.h"
#include "Classes/modules/common/PopupServerFixture.h"
#include "engine/ControlButton.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "game/GameServerData.h"
#include "inc/GameConfigData.h"
#include <cstdlib>
#include "support/TzGuard.h"

// A table of the store as the sample data holds it, for one scope; the rows before come back.
template <class T>
class SampleTable {
public:
    SampleTable(ResMapTempete<T>& holder, const std::string& file) : holder_(holder), saved_(holder) {
        const char* build = std::getenv("GAME_BINARY_DIR");
        holder_.loadData((std::string(build ? build : ".") + "/sample_data/excelData/" + file + ".bin").c_str());
    }
    ~SampleTable() { holder_ = saved_; }
    SampleTable(const SampleTable&) = delete;
    SampleTable& operator=(const SampleTable&) = delete;

private:
    ResMapTempete<T>& holder_;
    ResMapTempete<T> saved_;
};

class BossScreenTest : public PopupServer {
protected:
    // 2026-12-28 00:00:00 UTC.
    static constexpr int64_t kDay = 1798329600;
    static constexpr int64_t kDisplayShift = 8 * 3600;

    void SetUp() override {
        PopupServer::SetUp();
        if (HasFatalFailure()) return;
        setAttr(fightNS::ATTR_LEVEL, 12);
        setAttr(fightNS::ATTR_SCENE_ID, 1);
        setAttr(fightNS::ATTR_GOLD, 1234567);
        setAttr(fightNS::ATTR_DIAMOND, 890);
        // The transfer and the fight are not answered unless a test says so: answered, they
        // would leave the city.
        server_.town().setMode(13, AnswerMode::Withhold);
        server_.battle().setMode(597, AnswerMode::Withhold);
        fightNS::GameServerData* hub = fightNS::GameServerData::getInstance();
        saved_ = {hub->bossKind, hub->bossId, hub->bossReturnSceneId};
        hub->bossKind = 0;
        hub->bossId = 0;
        hub->bossReturnSceneId = 0;
    }
    void TearDown() override {
        fightNS::GameServerData* hub = fightNS::GameServerData::getInstance();
        hub->bossKind = saved_.kind;
        hub->bossId = saved_.id;
        hub->bossReturnSceneId = saved_.town;
        PopupServer::TearDown();
    }
    // The clock at display time h:m:s of the test day.
    void at(int h, int m, int s) { clock_.set(static_cast<uint64_t>(deviceAt(h, m, s)) * 1000ull); }
    // The clock there and one frame with the game's frame message (904), which the battle
    // clock posts in the game.
    void tick(int h, int m, int s) {
        at(h, m, s);
        frame(0);
        TMessage::getInstance()->sendMsg(904);
    }
    static int64_t deviceAt(int h, int m, int s) { return kDay + h * 3600 + m * 60 + s - kDisplayShift; }
    static bool enabled(cocos2d::Node* button) {
        auto* b = dynamic_cast<cocos2d::extension::ControlButton*>(button);
        return b != nullptr && b->isEnabled();
    }
    static bool shown(cocos2d::Node* node) { return node != nullptr && node->isVisible(); }

    TzGuard zone_{"UTC"};
    fightNS::GameConfigData* store_ = fightNS::GameConfigData::getInstance();
    SampleTable<tagWorldBossSet> worldBosses_{store_->m_WorldBossSet, "WorldBossSet"};
    SampleTable<tagSummonBossSet> summonBosses_{store_->m_SummonBossSet, "SummonBossSet"};
    SampleTable<tagSummonBossTimeSet> summonTimes_{store_->m_SummonBossTimeSet, "SummonBossTimeSet"};
    SampleTable<tagMapSet> maps_{store_->m_MapSet, "MapSet"};
    SampleTable<tagMonsterSet> monsters_{store_->m_MonsterSet, "MonsterSet"};
    SampleTable<tagAvatarResSet> avatars_{store_->m_AvatarResSet, "AvatarResSet"};
    SampleTable<tagCommonRewardSet> rewards_{store_->m_CommonRewardSet, "CommonRewardSet"};
    SampleTable<tagChinese> texts_{store_->m_Chinese, "Chinese"};
    SampleTable<tagItemAttrSet> items_{store_->m_ItemAttrSet, "ItemAttrSet"};
    SampleTable<tagFormulaConstantSet> formulas_{store_->m_FormulaConstant, "FormulaConstant"};
    struct Saved {
        int kind, id, town;
    } saved_{};
};
