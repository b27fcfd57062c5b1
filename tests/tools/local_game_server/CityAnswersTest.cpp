// The local game server's city: the mail list, the stamina purchase, the boss raids of the
// asked type and the tower's last ranking answered; the summoned boss, the diamond rain and
// the level-up attributes and the red-point list pushed on request.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BossRaidInfoAnswer.pb.h"
#include "BossRaidInfoRequest.pb.h"
#include "BossSummonRaidOpenNotify.pb.h"
#include "CarnivalDrawHitNotify.pb.h"
#include "CommonAnswer.pb.h"
#include "FrameClient.h"
#include "FunctionAvailableNotify.pb.h"
#include "LocalGameServer.h"
#include "MailListAnswer.pb.h"
#include "ThousandTowerPrevRankAnswer.pb.h"
#include "UpgradeAttrNotify.pb.h"

namespace {

class CityAnswersTest : public LinkedServerTest {
protected:
    template <class M>
    M only(uint16_t request, const std::string& body, uint16_t answer) {
        const std::vector<Frame> frames = client_->ask(request, body);
        M m;
        EXPECT_EQ(idsOf(frames), (std::vector<uint16_t>{answer}));
        if (!frames.empty()) {
            EXPECT_TRUE(m.ParseFromString(frames[0].body));
        }
        return m;
    }
};

TEST_F(CityAnswersTest, TheMailListCarriesTheWorldsMailsWithTheirReadFlags) {
    EXPECT_EQ(only<MailListAnswer>(105, "", 106).mailentry_size(), 0);
    CityWorld w;
    w.mails = {{501, "guild", "welcome", 0}, {502, "shop", "receipt", 1}};
    server_.city().setWorld(w);
    const MailListAnswer a = only<MailListAnswer>(105, "", 106);
    ASSERT_EQ(a.mailentry_size(), 2);
    EXPECT_EQ(a.mailentry(0).mailid(), 501u);
    EXPECT_EQ(a.mailentry(0).readed(), 0u);
    EXPECT_EQ(a.mailentry(1).readed(), 1u);
    EXPECT_EQ(a.mailentry(1).maildata().title(), "receipt");
}

TEST_F(CityAnswersTest, TheBossRaidsAnswerTheAskedTypeAndTheStaminaPurchaseItsResult) {
    CityWorld w;
    w.bossRaids = {{31, 1, 1700000000, 2, 5}};
    w.staminaBuyResult = 7;
    w.towerRank = 12;
    server_.city().setWorld(w);
    BossRaidInfoRequest r;
    r.set_type(2);
    const BossRaidInfoAnswer raids = only<BossRaidInfoAnswer>(601, r.SerializeAsString(), 602);
    EXPECT_EQ(raids.type(), 2u);
    ASSERT_EQ(raids.id_size(), 1);
    EXPECT_EQ(raids.id(0), 31u);
    EXPECT_EQ(raids.playerjoinnum(0), 5u);
    EXPECT_EQ(only<CommonAnswer>(196, "", 197).result(), 7u);
    EXPECT_EQ(only<ThousandTowerPrevRankAnswer>(637, "", 638).rank(), 12u);
}

TEST_F(CityAnswersTest, TheCitysNoticesArePushedOnRequest) {
    for (uint16_t id : {698, 780, 353, 193}) ASSERT_TRUE(server_.pushNotice(id)) << id;
    const Frame boss = client_->next();
    ASSERT_EQ(boss.id, 698);
    BossSummonRaidOpenNotify b;
    ASSERT_TRUE(b.ParseFromString(boss.body));
    EXPECT_EQ(b.bossid(), 31u);
    EXPECT_EQ(b.bosstype(), 2u);
    EXPECT_EQ(b.name(), "Gorm");
    const Frame rain = client_->next();
    ASSERT_EQ(rain.id, 780);
    CarnivalDrawHitNotify c;
    EXPECT_TRUE(c.ParseFromString(rain.body));
    const Frame level = client_->next();
    ASSERT_EQ(level.id, 353);
    UpgradeAttrNotify u;
    ASSERT_TRUE(u.ParseFromString(level.body));
    EXPECT_EQ(u.prew_level(), 11u);
    EXPECT_EQ(u.cur_level(), 12u);
    // The red-point list: the package's, the mail's and the draw's types, all due now.
    const Frame red = client_->next();
    ASSERT_EQ(red.id, 193);
    FunctionAvailableNotify f;
    ASSERT_TRUE(f.ParseFromString(red.body));
    EXPECT_EQ(f.result(), 0u);
    EXPECT_EQ(std::vector<uint32_t>(f.type().begin(), f.type().end()), (std::vector<uint32_t>{0, 3, 21}));
    EXPECT_EQ(std::vector<uint32_t>(f.ts().begin(), f.ts().end()), (std::vector<uint32_t>{0, 0, 0}));
}

}  // namespace
