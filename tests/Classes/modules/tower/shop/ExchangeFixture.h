/*
 * Runs an exchange screen against a local game server and lets a test wait for the server's
 * answers by counting them. SetUp puts in the texts and player attributes, subscribes heard_ to
 * the answer ids and copies the shop's world into world_. A test alters world_ and its tables,
 * then open() hands the world to the server, makes the screen and sends its local message. Waiting
 * compares answers_ with a count taken before the request, so that count must be read first.
 * TearDown drops the listeners and the screens before the tables go back.
 */
#pragma once
// The dragon-soul and hunting-draw purchases (towns 171 and 99) over the local game server: the
// tables of the test, the screen opened as its callers open it, and the answers counted.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AttrIdDefine.h"
#include "ClickGoldCountAnswer.pb.h"
#include "ClickGoldExchangeRequest.pb.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/tower/TowerMediatorManager.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "../TownTestSupport.h"

namespace exchangetest {

inline fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
inline fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// A null node, or one that is not a label, gives the placeholder text, so a missing label fails a
// text comparison instead of crashing the test.
inline std::string textOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

template <class T>
using Rows = std::unique_ptr<HolderRows<ResMapTempete<T>, T>>;

template <class T>
Rows<T> rows(ResMapTempete<T>& holder, const std::vector<T>& list) {
    return std::make_unique<HolderRows<ResMapTempete<T>, T>>(holder, list);
}

inline tagFormulaConstantSet formulaRow(int id, int word, float value) {
    tagFormulaConstantSet r = tableRow<tagFormulaConstantSet>(id);
    // word counts 4-byte steps from the start of the row: word 3 writes bytes 12 to 15. The
    // float's bits are copied unchanged, whatever type the field there has, and the word must lie
    // inside the row.
    std::memcpy(reinterpret_cast<char*>(&r) + 4 * word, &value, sizeof value);
    return r;
}

inline ClickGoldCountAnswer countAnswer(uint32_t count, const std::vector<ShopWorld::Exchange>& entries) {
    ClickGoldCountAnswer a;
    a.set_result(0);
    a.set_count(count);
    for (const auto& e : entries) {
        // The three lists run in parallel: the same index in each belongs to one entry.
        a.add_multiple(e.multiple);
        a.add_diamonds(e.diamonds);
        a.add_gold(e.gold);
    }
    return a;
}

// `screen` is the town number, `show` the local message that opens it, `answers` the two
// answer ids it takes.
class ExchangeScreen : public OverLocalServer<ScreenTest> {
protected:
    ExchangeScreen(unsigned screen, int show, std::vector<int> answers) : screen_(screen), show_(show), answerIds_(std::move(answers)) {}
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        // A failed ASSERT in the base only leaves the base's SetUp, so the failure has to be
        // checked here before server_ is used.
        if (HasFatalFailure()) return;
        fightNS::GameServerData::getInstance()->inTown = true;
        texts_ = rows(fightNS::GameConfigData::getInstance()->m_Chinese,
                      std::vector<tagChinese>{towntest::text(19, "Short of diamonds"), towntest::text(41, "Ten?"),
                                              towntest::text(126, "None left")});
        me()->setAttr(fightNS::ATTR_LEVEL, 12);
        me()->setAttr(fightNS::ATTR_DIAMOND, 10000);
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
        for (int id : answerIds_) ServerTool::getInstance()->listenMsg(id, heard_);
        world_ = server_.shop().world();
    }
    void TearDown() override {
        // heard_ points back to this fixture and must be off the listeners before the fixture is
        // destroyed.
        for (int id : answerIds_) ServerTool::getInstance()->removeMsg(id, heard_);
        town()->releaseAll();
        frame(0);
        // The player outlives the test, so a later test would otherwise start with these
        // attributes.
        me()->setAttr(fightNS::ATTR_DIAMOND, 0);
        me()->setAttr(fightNS::ATTR_DRAGON_SOUL, 0);
        me()->setAttr(fightNS::ATTR_LEVEL, 1);
        tables_.clear();
        texts_.reset();
        OverLocalServer<ScreenTest>::TearDown();
    }
    // As its callers do: made on the scene, then the local message; the count comes.
    CMediator* open() {
        server_.shop().setWorld(world_);
        CMediator* s = town()->getMediator(screen_, true);
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return nullptr;
        if (s->getTarget() == nullptr) s->registerTarget(scene_);
        // Read before the message goes out, so an answer counts however soon it comes.
        const int before = answers_;
        TMessage::getInstance()->sendMsg(show_);
        waitAnswer(before);
        return s;
    }
    void waitAnswer(int before) {
        ASSERT_TRUE(pump([&] { return answers_ > before; }, 30000)) << "no answer";
        frames(2, 0);
    }
    // As waitAnswer, on frames that leave the game clock where it is: a test timing a lock on
    // that clock must not see the round trip's frames move it.
    void waitAnswerClockStill(int before) {
        // The limit runs on real time, because frame(0) does not advance the game clock and a
        // limit on that clock would never be reached.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (answers_ <= before) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no answer";
            frame(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    template <class T>
    void put(ResMapTempete<T>& holder, const std::vector<T>& list) {
        // A shared_ptr to void keeps the deleter of the real type, so rows of different tables can
        // share one vector and still be destroyed as what they are.
        tables_.push_back(rows(holder, list));
    }
    void press(GUILayer* view, const char* selector) { view->getDispatcher()->dispatchEventWith(selector); }
    static fightNS::CommonTipsWindowMediator* dialog() {
        return dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false));
    }
    std::vector<uint32_t> exchangeCounts(uint16_t id) const {
        std::vector<uint32_t> out;
        for (const auto& r : server_.receivedWithId(id)) {
            ClickGoldExchangeRequest q;
            // A body that fails to parse marks the test failed but still adds an entry, so the
            // result has one count for each request.
            EXPECT_TRUE(q.ParseFromString(r.body));
            out.push_back(q.count());
        }
        return out;
    }
    void heard(TEvent*) { ++answers_; }

    const unsigned screen_;
    const int show_;
    const std::vector<int> answerIds_;
    ShopWorld world_;
    int answers_ = 0;
    TEventHandle<ExchangeScreen> heard_{this, &ExchangeScreen::heard};
    Rows<tagChinese> texts_;
    std::vector<std::shared_ptr<void>> tables_;
};

}  // namespace exchangetest
