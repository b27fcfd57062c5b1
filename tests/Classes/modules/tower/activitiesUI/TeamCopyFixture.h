/*
 * Sets up the conditions the team-copy screens are tested under. SetUp puts test rows into the
 * shared config tables through HolderRows objects, saves the player's values and sets known ones;
 * TearDown releases the screens, then gives the values and tables back. The player, the tables and
 * the screen managers are singletons, so whatever a test leaves in them would reach the next one.
 * A test shapes the server's answers with world(), starts a WireLog before the request it wants to
 * follow, and waits with answered().
 */
#pragma once
// What the team-copy screens' tests share: copies, stages, texts, VIP rows of their own, the
// player's values, the local server's team world, and a log of answers as they arrive.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "engine/Label.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonMediatorManager.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/tower/TowerMediatorManager.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "../TownTestSupport.h"

namespace teamtest {

constexpr int kFirstStage = 7101;  // copy k (from 1) plays stage kFirstStage + k - 1
constexpr int kStamina = 10;
// The player's VIP level and the buys its row allows. The rows of the other levels allow 1, so a
// limit of 5 can only come from the row of level 2.
constexpr int kVip = 2, kVipLimit = 5;
constexpr uint64_t kOwnId = 555;

// Answers of one id as they reach the client.
class WireLog {
public:
    // The body runs after both members are built, so handle_ is ready when it is registered. An
    // answer that arrived before the log was made is not counted.
    explicit WireLog(std::vector<int> ids) : ids_(std::move(ids)) {
        for (int id : ids_) ServerTool::getInstance()->listenMsg(id, handle_);
    }
    // Has to mirror the constructor: handle_ points at this object, and a registration left behind
    // would call into a destroyed log.
    ~WireLog() {
        for (int id : ids_) ServerTool::getInstance()->removeMsg(id, handle_);
    }
    void onMessage(TEvent* event) {
        int id = 0;
        event->getType(id);
        heard.push_back(id);
    }
    int count(int id) const {
        int n = 0;
        for (int h : heard) n += h == id ? 1 : 0;
        return n;
    }
    // In order of arrival with repeats kept, and never emptied, so count() gives totals since the
    // log was made.
    std::vector<int> heard;

private:
    std::vector<int> ids_;
    TEventHandle<WireLog> handle_{this, &WireLog::onMessage};
};

struct Copy {
    int id;
    int level = 0;  // 0: no level condition
    // Becomes the dailyTimes of the copy's row.
    float freeTimes = 2;
};

// numbered(3) gives the ids 1, 2 and 3, without a level condition and with two free tries each; 0
// gives an empty list.
inline std::vector<Copy> numbered(int n) {
    std::vector<Copy> copies;
    for (int k = 1; k <= n; ++k) copies.push_back({k});
    return copies;
}

inline fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
inline fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

inline std::string textOf(cocos2d::Node* node) {
    // The cast also yields null for a null node, so a missing label ends in a readable mismatch
    // instead of a crash.
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

class TeamCopyFixture : public OverLocalServer<ScreenTest> {
protected:
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        // A fatal failure in the base only leaves the base's SetUp; without this check the code
        // below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        texts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            t->m_Chinese,
            std::vector<tagChinese>{towntest::text(88, "次"), towntest::text(626, "%d级开启"), towntest::text(272, "需要%d级"),
                                    towntest::text(634, "房间已满"), towntest::text(635, "房间不存在"),
                                    towntest::text(28, "体力不足"), towntest::text(42, "可购买"), towntest::text(43, "价格"),
                                    towntest::text(642, "购买次数"), towntest::text(19, "钻石不足"), towntest::text(78, "暂未开放"),
                                    towntest::text(26, "VIP不足")});
        std::vector<tagVIPSet> vips;
        for (int level = 0; level <= 3; ++level) {
            tagVIPSet v = tableRow<tagVIPSet>(level);
            v.teamCopyBuyTimes = level == kVip ? kVipLimit : 1;
            vips.push_back(v);
        }
        vips_ = std::make_unique<HolderRows<ResMapTempete<tagVIPSet>, tagVIPSet>>(t->m_VIPSet, vips);
        std::vector<tagVIPResetSet> prices;
        for (int n = 1; n <= 3; ++n) {
            tagVIPResetSet p = tableRow<tagVIPResetSet>(n);
            // Rows 1, 2 and 3 cost 20, 40 and 60, so each price tells which row was read.
            p.teamCopyBuyPrice = 20 * n;
            prices.push_back(p);
        }
        prices_ = std::make_unique<HolderRows<ResMapTempete<tagVIPResetSet>, tagVIPResetSet>>(t->m_VIPResetSet, prices);
        // The default for tests that don't care; a derived fixture may call setCopies again with
        // its own list.
        setCopies(numbered(3));
        savedId_ = me()->getId();
        savedName_ = me()->getName();
        // Has to come before the setAttr calls below, or the test's own values would be saved and
        // "restored".
        for (int attr : kTouchedAttrs) saved_.push_back(me()->getAttr(attr));
        me()->setId(kOwnId);
        me()->setAttr(fightNS::ATTR_LEVEL, 20);
        me()->setAttr(fightNS::ATTR_POWER, 100);
        me()->setAttr(fightNS::ATTR_DIAMOND, 1000);
        me()->setAttr(fightNS::ATTR_VIP_LEVEL, kVip);
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
    }
    void TearDown() override {
        // Screens go first, while the rows, the player's values and the base's scene they were
        // opened with are still in place.
        fightNS::CommonMediatorManager::getInstance()->releaseAll();
        town()->releaseAll();
        me()->setId(savedId_);
        me()->setName(savedName_);
        // Runs over saved_, so no attribute is written when SetUp returned before saving them.
        for (size_t i = 0; i < saved_.size(); ++i) me()->setAttr(static_cast<uint32_t>(kTouchedAttrs[i]), saved_[i]);
        saved_.clear();
        copies_.reset();
        stages_.reset();
        prices_.reset();
        vips_.reset();
        texts_.reset();
        OverLocalServer<ScreenTest>::TearDown();
    }
    // The copies in table order; their stages cost kStamina and show the copy's id as name.
    void setCopies(const std::vector<Copy>& copies) {
        // Assigning over a live pointer would build the new holder first and destroy the old one
        // afterwards, on the same table. The resets end the old rows before the new ones start.
        copies_.reset();
        stages_.reset();
        std::vector<tagMultiRaidSet> rows;
        std::vector<tagMapSet> stages;
        for (const Copy& c : copies) {
            tagMultiRaidSet r = tableRow<tagMultiRaidSet>(c.id);
            // Copy 3 plays stage 7103. Ids have to differ within a list, since they key both
            // tables.
            r.mapId = kFirstStage + c.id - 1;
            r.dailyTimes = c.freeTimes;
            rows.push_back(r);
            tagMapSet m = tableRow<tagMapSet>(r.mapId);
            m.type = 11;
            m.stamina = kStamina;
            std::snprintf(m.name, sizeof m.name, "copy%d", c.id);
            // The condition sits in the second slot, so the count is 2 and the first slot stays as
            // tableRow made it. Copy{3, 90} gives unlock[1] = {1, 90}.
            if (c.level != 0) {
                m.unlockCount = 2;
                m.unlock[1] = tagUnLockCond{1, c.level};
            }
            stages.push_back(m);
        }
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        copies_ = std::make_unique<HolderRows<ResMapTempete<tagMultiRaidSet>, tagMultiRaidSet>>(t->m_MultiRaidSet, rows);
        stages_ = std::make_unique<HolderRows<ResMapTempete<tagMapSet>, tagMapSet>>(t->m_MapSet, stages);
    }
    void world(const TeamWorld& w) { server_.teams().setWorld(w); }
    // Returns a copy: changing it has no effect on the server until it is passed to world(w).
    TeamWorld world() { return server_.teams().world(); }
    // Waits until `n` answers of `id` arrived in all.
    bool answered(const WireLog& log, int id, int n = 1) {
        // n is the total since the log was made, not the number still to come: waiting for a
        // second answer on the same log takes n = 2.
        return pump([&] { return log.count(id) >= n; }, 30000);
    }
    // The frames of `id` the server has, once everything sent before has reached it.
    size_t sentAfter(uint16_t id) {
        // Without the flush a frame still on its way would be missed, and a check that nothing was
        // sent could pass too early.
        flushed();
        return sent(id);
    }
    std::string notice() const { return towntest::notice(); }
    void hideNotice() {
        if (GUINode* n = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice()) n->setVisible(false);
    }

    // The player's values the team tests set, given back afterwards.
    static constexpr int kTouchedAttrs[] = {fightNS::ATTR_LEVEL, fightNS::ATTR_POWER, fightNS::ATTR_DIAMOND, fightNS::ATTR_VIP_LEVEL,
                                            fightNS::ATTR_AVATAR_ID, fightNS::ATTR_SWEEP_BOOK, fightNS::ATTR_SCENE_ID};
    uint64_t savedId_ = 0;
    std::string savedName_;
    // saved_[i] belongs to kTouchedAttrs[i]; the two are matched by index alone.
    std::vector<double> saved_;
    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> texts_;
    std::unique_ptr<HolderRows<ResMapTempete<tagVIPSet>, tagVIPSet>> vips_;
    std::unique_ptr<HolderRows<ResMapTempete<tagVIPResetSet>, tagVIPResetSet>> prices_;
    std::unique_ptr<HolderRows<ResMapTempete<tagMultiRaidSet>, tagMultiRaidSet>> copies_;
    std::unique_ptr<HolderRows<ResMapTempete<tagMapSet>, tagMapSet>> stages_;
};

}  // namespace teamtest
