#pragma once
// The debt-collection screens' fixture: the player in guild "Oak" (77) beside "Pine" (88),
// the activity's constants (three runs, five attempts a day), the texts the screens show, and
// the main screen opened from the escort button's way in once the guild list was acted on.
#include <cstring>
#include <string>

#include "Classes/modules/common/PopupServerFixture.h"
#include "Classes/modules/tower/TownTestSupport.h"
#include "GuildZhuizhaiInfoAnswer.pb.h"
#include "comm/SingletonHolder.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "inc/GameConfigData.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/tower/ui/gangUI/GuildOpeners.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCMainMediator.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCMainModel.h"

class MCScreen : public PopupServer {
public:
    static constexpr uint32_t kOwnGuild = 77, kOtherGuild = 88;

protected:
    void SetUp() override {
        PopupServer::SetUp();
        resetProcessWide();
        fightNS::GameConfigData& t = *fightNS::GameConfigData::getInstance();
        setRows(t.m_Chinese, {textRow(19, "too few diamonds"), textRow(42, "left "), textRow(43, "price "),
                              textRow(320, " days ago"), textRow(321, "today"), textRow(324, "buy attempts"),
                              textRow(326, "same guild"), textRow(327, "no revenge"), textRow(329, "no attempts"),
                              textRow(331, "attempts full"), textRow(494, "no one to plunder")});
        setRows(t.m_FormulaConstant, {debtRow(3.0f, 5.0f)});
        setRows(t.m_ZhuizhaiSet, {debtLevel(1, 1), debtLevel(3, 2)});
        towntest::joinGuild("Oak");
        hub()->setHasNewRecord(false);
        GuildWorld w;
        w.answers = true;
        w.myGuild = kOwnGuild;
        GuildWorld::Guild oak, pine;
        oak.id = kOwnGuild;
        oak.name = "Oak";
        pine.id = kOtherGuild;
        pine.name = "Pine";
        pine.zhuizhaiNum = 2;
        w.guilds = {oak, pine};
        server_.guild().setWorld(w);
    }
    void TearDown() override {
        townScreens()->releaseAll();
        towntest::leaveGuild();
        resetProcessWide();
        PopupServer::TearDown();
    }
    static void resetProcessWide() {
        fightNS::MCMainMediator::UsedMercenary.clear();
        fightNS::MCMainMediator::ZhuizhaiMercenaryID = 0;
        fightNS::isInQuick = false;
        fightNS::s_totalTime = 0;
    }
    static fightNS::GangManager* hub() { return SingletonHolder<fightNS::GangManager>::Instance(); }

    // Row 18 keeps floats: c8 the runs a day, c12 the attempts a day, c32 a run's seconds.
    static tagFormulaConstantSet debtRow(float runs, float attempts, float duration = 1800.0f) {
        tagFormulaConstantSet r = tableRow<tagFormulaConstantSet>(18);
        for (auto [byte, value] : {std::pair<size_t, float>{8, runs}, {12, attempts}, {32, duration}}) {
            int32_t bits;
            std::memcpy(&bits, &value, sizeof bits);
            putField(r, byte, bits);
        }
        return r;
    }

    static tagZhuizhaiSet debtLevel(int level, int quality) {
        tagZhuizhaiSet r = tableRow<tagZhuizhaiSet>(level);
        r.quality = quality;
        return r;
    }

    // The escort button's way in, settled: the guild list came and the own guild's collectors
    // were asked for.
    fightNS::MCMainMediator* openMain() {
        const size_t lists = sentCount(368);
        fightNS::openDebtCollectionMain(parent_);
        auto* main = dynamic_cast<fightNS::MCMainMediator*>(townScreens()->getMediator(116, false));
        EXPECT_TRUE(main != nullptr);
        if (main == nullptr) return nullptr;
        EXPECT_TRUE(pump([&] { return sentCount(368) > lists; }));
        EXPECT_TRUE(pump([&] { return text(main->node("name")) == "[Oak]"; }));
        return main;
    }
    // The own state as answer 367 tells it.
    static void tellState(uint32_t attemptsLeft, uint32_t runsLeft = 3, uint32_t bought = 0, uint32_t collecting = 0,
                          uint32_t starttime = 0) {
        GuildZhuizhaiInfoAnswer a;
        a.set_result(0);
        a.set_zhuizhaimachaiid(collecting);
        a.set_level(1);
        a.set_avaliablecount(runsLeft);
        a.set_avaliablehijackcount(attemptsLeft);
        a.set_buycount(bought);
        a.set_starttime(starttime);
        ServerTool::getInstance()->sendMsg(367, &a);
    }
    static std::string text(cocos2d::Node* node) { return labelText(node); }
    // Whether the sprite shows that frame: the same texture and rectangle.
    static bool shows(cocos2d::Node* node, cocos2d::SpriteFrame* frame) {
        auto* sprite = dynamic_cast<cocos2d::Sprite*>(node);
        return sprite != nullptr && frame != nullptr && sprite->getTexture() == frame->getTexture() &&
               sprite->getTextureRect() == frame->getRect();
    }
    static bool shown(cocos2d::Node* node) { return node != nullptr && node->isVisible(); }
};
