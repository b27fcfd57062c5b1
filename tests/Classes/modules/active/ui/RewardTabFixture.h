#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AttrIdDefine.h"
#include "DanbichongzhiSetAnswer.pb.h"
#include "HuodesuipianSetAnswer.pb.h"
#include "LeijichongzhiRewardRequest.pb.h"
#include "TiantianyouliSetAnswer.pb.h"
#include "comm/TMessage.h"
#include "engine/ControlButton.h"
#include "engine/Label.h"
#include "engine/SpriteFrame.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "modules/active/ActivityHelper.h"
#include "modules/active/ui/ActiveRewardCell.h"
#include "modules/active/ui/ActivityRewardTab.h"
#include "modules/tower/TowerMediatorManager.h"
#include "inc/GUINode.h"
#include "modules/common/CommonTipsManage.h"
#include "support/OverLocalServer.h"
#include "support/TableRows.h"
#include "support/ScreenFixture.h"

// A reward tab over the local game server: its settings stored in the activity service as the
// settings answer would store them, its record kept by the server's activity world.
class RewardTabTest : public OverLocalServer<ScreenTest> {
public:
    // One settings entry: its id, its goal values and its further items.
    struct Entry {
        uint32_t id;
        const char* desc;
        uint32_t a, b;  // days and quota; quota1 and quota2; piecesid and piecesnum
        uint32_t dropid;
        std::vector<uint32_t> itemid, itemnum;
    };
    enum class Kind { Recharge, Single, Progress };

protected:

    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        if (HasFatalFailure()) return;
        fightNS::ActivityHelper::destroyInstance();
        fightNS::ActivityHelper::getInstance();
        for (auto& [id, value] : savedAttrs_) value = me()->getAttr(id);
        me()->setAttr(fightNS::ATTR_JOB, 1);
        me()->setAttr(fightNS::ATTR_VIP_LEVEL, 0);
        me()->setAttr(fightNS::ATTR_TMP_VIP_LEVEL, 0);
        useTexts({{388, "%d年%d月%d日"}, {386, "%d级完成%s开启"}, {508, "白色"}, {509, "绿色"}, {510, "蓝色"}, {511, "紫色"},
                  {512, "橙色"}, {273, "第%d-%d名"}, {616, "第%d名"}, {274, "元"}, {380, "领取成功"}});
    }
    // The text table holds exactly these rows.
    void useTexts(const std::vector<std::pair<int, const char*>>& own) {
        std::vector<tagChinese> texts;
        for (const auto& [id, t] : own) {
            tagChinese row = tableRow<tagChinese>(id);
            std::strncpy(row.text, t, sizeof(row.text) - 1);
            texts.push_back(row);
        }
        texts_.reset();
        texts_ = std::make_unique<TableRows<tagChinese>>(fightNS::GameConfigData::getInstance()->m_Chinese, texts);
    }
    void TearDown() override {
        ui_.reset();
        quests_.reset();
        texts_.reset();
        if (scene_ != nullptr) scene_->removeAllChildren();
        for (unsigned id : {75u, 89u, 91u, 100u, 43u, 77u, 96u, 70u}) fightNS::TowerMediatorManager::getInstance()->releaseMediator(id);
        frame();
        fightNS::ActivityHelper::destroyInstance();
        for (const auto& [id, value] : savedAttrs_) me()->setAttr(id, value);
        OverLocalServer<ScreenTest>::TearDown();
    }
    // Whether two frames show the same region of the same texture (a cache may hand out copies).
    static bool sameFrame(cocos2d::SpriteFrame* a, cocos2d::SpriteFrame* b) {
        if (a == nullptr || b == nullptr) return false;
        const cocos2d::Rect& r = a->getRect();
        const cocos2d::Rect& q = b->getRect();
        return r.origin.x == q.origin.x && r.origin.y == q.origin.y && r.size.width == q.size.width &&
               r.size.height == q.size.height && a->getTextureFilename() == b->getTextureFilename();
    }
    static fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }

    template <class M>
    static void dated(M& m, const std::string& content) {
        m.set_content(content);
        m.set_startyear(2015), m.set_startmonth(3), m.set_startday(1);
        m.set_endyear(2015), m.set_endmonth(3), m.set_endday(9);
    }
    // The settings under `answerId` as the service keeps them.
    static void storeSettings(int answerId, Kind kind, const std::vector<Entry>& entries) {
        auto fill = [](auto* e, const Entry& x) {
            e->set_id(x.id);
            e->set_desc(x.desc);
            e->set_dropid(x.dropid);
            for (uint32_t i : x.itemid) e->add_itemid(i);
            for (uint32_t n : x.itemnum) e->add_itemnum(n);
        };
        if (kind == Kind::Single) {
            DanbichongzhiSetAnswer m;
            dated(m, "single");
            for (const Entry& x : entries) {
                auto* e = m.add_data();
                fill(e, x);
                e->set_quota1(x.a), e->set_quota2(x.b);
            }
            ServerTool::getInstance()->sendMsg(answerId, &m);
        } else if (kind == Kind::Progress) {
            HuodesuipianSetAnswer m;
            dated(m, "progress");
            m.set_refresh(0);
            for (const Entry& x : entries) {
                auto* e = m.add_data();
                fill(e, x);
                e->set_days(0), e->set_piecesid(x.a), e->set_piecesnum(x.b);
            }
            ServerTool::getInstance()->sendMsg(answerId, &m);
        } else {
            TiantianyouliSetAnswer m;
            dated(m, "recharge");
            for (const Entry& x : entries) {
                auto* e = m.add_data();
                fill(e, x);
                e->set_days(x.a), e->set_quota(x.b);
            }
            ServerTool::getInstance()->sendMsg(answerId, &m);
        }
    }
    void setRecord(uint16_t ask, const ActivityWorld::RewardRecord& record) {
        ActivityWorld w = server_.activities().world();
        w.records[ask] = record;
        server_.activities().setWorld(w);
    }
public:
    // Adds the tab to the scene once its record ask has reached the server.
    template <class Tab>
    Tab* open(bool dtd) {
        const size_t before = sent(static_cast<uint16_t>(Tab::kPlainIds.recordAsk));
        const size_t beforeDtd = sent(static_cast<uint16_t>(Tab::kDTDIds.recordAsk));
        Tab* tab = Tab::create(dtd);
        if (tab == nullptr) return nullptr;
        scene_->addChild(tab);
        const uint16_t ask = static_cast<uint16_t>(dtd ? Tab::kDTDIds.recordAsk : Tab::kPlainIds.recordAsk);
        EXPECT_TRUE(pump([&] { return sent(ask) > (dtd ? beforeDtd : before); }, 30000));
        return tab;
    }
protected:
    // Function `id` opens at `level` after main quest `quest` (named `questName`, 0 for none).
    void functionRow(int id, int level, int quest, const char* questName) {
        tagUISet ui = tableRow<tagUISet>(id);
        ui.openLevel = level;
        ui.openQuest = quest;
        ui_ = std::make_unique<TableRows<tagUISet>>(fightNS::GameConfigData::getInstance()->m_UISet, std::vector<tagUISet>{ui});
        tagQuestSet q = tableRow<tagQuestSet>(quest);
        std::strncpy(q.name, questName, sizeof(q.name) - 1);
        quests_ = std::make_unique<TableRows<tagQuestSet>>(fightNS::GameConfigData::getInstance()->m_QuestSet,
                                                          std::vector<tagQuestSet>{q});
    }
    // The go button `go` of a henchman tab: while function 19 is closed the notice names its
    // level and nothing opens; once open the treasure hunt (70) opens and 343 shows it.
    void expectTreasureHuntBehindFunction19(cocos2d::Node* go) {
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
        me()->setAttr(fightNS::ATTR_LEVEL, 3);
        functionRow(19, 20, 0, "");
        tapNode(go);
        EXPECT_EQ(notice(), "20级完成开启");
        EXPECT_EQ(fightNS::TowerMediatorManager::getInstance()->getMediator(70, false), nullptr);

        me()->setAttr(fightNS::ATTR_LEVEL, 30);
        struct Count {
            int n = 0;
            void on(TEvent*) { ++n; }
        } count;
        TEventHandle<Count> handle(&count, &Count::on);
        TMessage::getInstance()->listenMsg(343, handle);
        tapNode(go);
        TMessage::getInstance()->removeMsg(343, handle);
        EXPECT_EQ(count.n, 1);
        EXPECT_NE(fightNS::TowerMediatorManager::getInstance()->getMediator(70, false), nullptr);
    }
    // The floating notice's text, "" while none shows.
    std::string notice() const {
        GUINode* n = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice();
        if (n == nullptr || !n->isVisible()) return "";
        auto* l = dynamic_cast<cocos2d::Label*>(n->getRegisterNodeByName("desc"));
        return l != nullptr ? l->getString() : "";
    }
    static std::string text(fightNS::ActivityRewardTab* tab, const char* name) {
        auto* l = dynamic_cast<cocos2d::Label*>(tab->node(name));
        return l != nullptr ? l->getString() : "<none>";
    }
    static std::string title(fightNS::ActiveRewardCell* row) {
        auto* l = row != nullptr ? dynamic_cast<cocos2d::Label*>(row->node("title1")) : nullptr;
        return l != nullptr ? l->getString() : "<none>";
    }
    void tapNode(cocos2d::Node* n) {
        ASSERT_NE(n, nullptr);
        const cocos2d::Vec2 at = centreOf(n);
        tap(at.x, at.y);
    }

    // Counts the answers under one id as the client dispatches them.
    struct Heard {
        explicit Heard(int id) : id_(id) { ServerTool::getInstance()->listenMsg(id_, handle_); }
        ~Heard() { ServerTool::getInstance()->removeMsg(id_, handle_); }
        void on(TEvent*) { ++count; }
        int count = 0;
        int id_;
        TEventHandle<Heard> handle_{this, &Heard::on};
    };
    // The activity window, bound to the scene, as the claim effects need it.
    void openWindow() {
        CMediator* w = fightNS::TowerMediatorManager::getInstance()->getMediator(100, true);
        ASSERT_NE(w, nullptr);
        w->registerTarget(scene_);
    }

    std::unique_ptr<TableRows<tagChinese>> texts_;
    std::unique_ptr<TableRows<tagUISet>> ui_;
    // The own player's attributes the tabs' tests change, given back at the end: a later
    // suite's screen would show the VIP level of the last case here.
    std::pair<uint32_t, double> savedAttrs_[4] = {
        {fightNS::ATTR_JOB, 0}, {fightNS::ATTR_LEVEL, 0}, {fightNS::ATTR_VIP_LEVEL, 0}, {fightNS::ATTR_TMP_VIP_LEVEL, 0}};
    std::unique_ptr<TableRows<tagQuestSet>> quests_;

    // The row on show whose claim button carries entry id `id`.
    // Scrolled into view when it is not on show.
    static fightNS::ActiveRewardCell* rowOf(fightNS::ActivityRewardTab* tab, int id) {
        auto find = [tab, id]() -> fightNS::ActiveRewardCell* {
            for (ssize_t i = 0; i < 64; ++i) {
                fightNS::ActiveRewardCell* row = tab->shownRow(i);
                if (row != nullptr && row->node("btn") != nullptr && row->node("btn")->getTag() == id) return row;
            }
            return nullptr;
        };
        if (fightNS::ActiveRewardCell* row = find()) return row;
        fightNS::GTableView* table = tab->getTable();
        if (table == nullptr) return nullptr;
        const ssize_t n = tab->numberOfCellsInTableView(table);
        const float h = tab->tableCellSizeForIndex(table, 0).height;
        for (ssize_t i = 0; i < n; ++i) {
            const float y = table->getViewSize().height - table->getContainer()->getContentSize().height + static_cast<float>(i) * h;
            table->setContentOffset(cocos2d::Vec2(0, std::min(0.0f, y)), false);
            if (fightNS::ActiveRewardCell* row = find()) return row;
        }
        return nullptr;
    }
    static std::vector<int> shownIds(fightNS::ActivityRewardTab* tab) {
        std::vector<int> ids;
        for (ssize_t i = 0; i < 64; ++i)
            if (fightNS::ActiveRewardCell* row = tab->shownRow(i)) ids.push_back(row->node("btn")->getTag());
        return ids;
    }
    // The ids of the claims the server received under `id`.
    std::vector<uint32_t> claimsSent(uint16_t id) const {
        std::vector<uint32_t> ids;
        for (const LocalGameServer::Received& r : server_.receivedWithId(id)) {
            LeijichongzhiRewardRequest m;
            m.ParsePartialFromString(r.body);
            ids.push_back(m.id());
        }
        return ids;
    }
};
