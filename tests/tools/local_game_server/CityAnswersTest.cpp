// The local game server's city: the mail list, the stamina purchase, the boss raids of the
// asked type and the tower's last ranking answered; the summoned boss, the diamond rain and
// the level-up attributes and the red-point list pushed on request.
#include <gtest/gtest.h>

#include <map>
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
#include "MailDelRequest.pb.h"
#include "MailGetAttachAnswer.pb.h"
#include "MailGetAttachRequest.pb.h"
#include "MailListAnswer.pb.h"
#include "MailReadRequest.pb.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "ThousandTowerPrevRankAnswer.pb.h"
#include "UpgradeAttrNotify.pb.h"

namespace {

// Sets just what most tests look at; a test that needs an attachment state, items or a template
// sets them afterwards on the returned mail or on its entry in w.mails.
CityWorld::Mail mail(uint64_t id, const char* sender, const char* title, uint32_t read) {
    CityWorld::Mail m;
    m.id = id;
    m.sender = sender;
    m.title = title;
    m.read = read;
    return m;
}

// Holds the one step most tests share: ask, expect a lone answer, parse it.
class CityAnswersTest : public LinkedServerTest {
protected:
    // Sends `body` under the id `request` and expects exactly one frame back, of id `answer`,
    // parsed as M. The checks are EXPECTs because gtest's ASSERT macros can't be used in a
    // function that returns a value. So after a failure the caller still gets a message, a default
    // one if no frame came, and its own checks run on that.
    template <class M>
    M only(uint16_t request, const std::string& body, uint16_t answer) {
        const std::vector<Frame> frames = client_->ask(request, body);
        M m;
        // The whole list of ids is compared, so an extra frame beside the answer fails too; a
        // request that brings several frames has to call ask itself. The extra parentheses keep
        // the macro from splitting its arguments at commas inside the braces.
        EXPECT_EQ(idsOf(frames), (std::vector<uint16_t>{answer}));
        // An empty reply has already failed above; this only keeps frames[0] from reading past the
        // end.
        if (!frames.empty()) {
            EXPECT_TRUE(m.ParseFromString(frames[0].body));
        }
        return m;
    }
};

TEST_F(CityAnswersTest, TheMailListCarriesTheWorldsMailsWithTheirReadFlags) {
    // Asked before any mail is set: an empty list still gets its answer 106, with no entries.
    EXPECT_EQ(only<MailListAnswer>(105, "", 106).mailentry_size(), 0);
    CityWorld w;
    w.mails = {mail(501, "guild", "welcome", 0), mail(502, "shop", "receipt", 1)};
    server_.city().setWorld(w);
    const MailListAnswer a = only<MailListAnswer>(105, "", 106);
    ASSERT_EQ(a.mailentry_size(), 2);
    EXPECT_EQ(a.mailentry(0).mailid(), 501u);
    EXPECT_EQ(a.mailentry(0).readed(), 0u);
    EXPECT_EQ(a.mailentry(1).readed(), 1u);
    EXPECT_EQ(a.mailentry(1).maildata().title(), "receipt");
}

TEST_F(CityAnswersTest, AMailCarriesItsTimeAttachmentCurrenciesItemsAndTemplate) {
    CityWorld w;
    CityWorld::Mail m = mail(601, "System", "Arena", 0);
    m.sendTime = 1700000000;
    // State 2 is an attachment still to take; taking it turns the state to 1, as the next test
    // shows.
    m.attachState = 2;
    m.type = 1;
    m.templateId = 31;
    m.gold = 500;
    m.power = 20;
    // The answer tells the items as two lists matched by index: entry 1 is id 70010 in
    // attachitemid and 9 in attachitemnum.
    m.items = {{10001, 2}, {70010, 9}};
    m.argv = {"Ann", "3"};
    w.mails = {m};
    server_.city().setWorld(w);
    const MailListAnswer a = only<MailListAnswer>(105, "", 106);
    ASSERT_EQ(a.mailentry_size(), 1);
    const MailEntry& e = a.mailentry(0);
    EXPECT_EQ(e.sendtime(), 1700000000u);
    EXPECT_EQ(e.attachreceived(), 2u);
    EXPECT_EQ(e.maildata().type(), 1u);
    EXPECT_EQ(e.maildata().mailid(), 31u);  // a template mail names its row
    EXPECT_EQ(e.maildata().gold(), 500u);
    EXPECT_EQ(e.maildata().power(), 20u);
    ASSERT_EQ(e.maildata().attachitemid_size(), 2);
    EXPECT_EQ(e.maildata().attachitemid(1), 70010u);
    EXPECT_EQ(e.maildata().attachitemnum(1), 9u);
    ASSERT_EQ(e.maildata().argv_size(), 2);
    EXPECT_EQ(e.maildata().argv(0), "Ann");
}

// Traces three mails: 1 and 2 start with an attachment to take, 3 has none. Taking 2 and then
// deleting all removes 2 and 3 and leaves 1; taking all then finds mail 1 alone.
TEST_F(CityAnswersTest, TakingReadingAndDeletingChangeTheMailsTheListShows) {
    CityWorld w;
    w.mails = {mail(1, "a", "one", 0), mail(2, "b", "two", 0), mail(3, "c", "three", 0)};
    w.mails[0].attachState = 2;
    w.mails[1].attachState = 2;
    server_.city().setWorld(w);
    MailGetAttachRequest take;
    take.set_mailid(2);
    MailGetAttachAnswer taken = only<MailGetAttachAnswer>(107, take.SerializeAsString(), 108);
    EXPECT_EQ(taken.result(), 0u);
    ASSERT_EQ(taken.mailid_size(), 1);
    EXPECT_EQ(taken.mailid(0), 2u);
    // A take that names one mail answers multi 0; the take of all further down answers 1.
    EXPECT_EQ(taken.multi(), 0u);
    MailReadRequest read;
    read.set_mailid(3);
    // Reading has no answer of its own, so the ask must come back without frames.
    EXPECT_TRUE(client_->ask(110, read.SerializeAsString()).empty());
    // Deleting all leaves the mail whose attachment is still to take.
    MailDelRequest all;
    // Id 0 stands for all mails, in the delete request here and in the take request below.
    all.set_mailid(0);
    EXPECT_EQ(only<CommonAnswer>(111, all.SerializeAsString(), 112).result(), 0u);
    const MailListAnswer left = only<MailListAnswer>(105, "", 106);
    ASSERT_EQ(left.mailentry_size(), 1);
    EXPECT_EQ(left.mailentry(0).mailid(), 1u);
    // The world itself has lost the two mails, not just the list told to the client.
    EXPECT_EQ(server_.city().world().mails.size(), 1u);
    take.set_mailid(0);
    taken = only<MailGetAttachAnswer>(107, take.SerializeAsString(), 108);
    EXPECT_EQ(taken.multi(), 1u);
    ASSERT_EQ(taken.mailid_size(), 1);
    // Taking alone doesn't delete: mail 1 is still in the world, its state gone from 2 to 1.
    EXPECT_EQ(server_.city().world().mails[0].attachState, 1u);
}

TEST_F(CityAnswersTest, ATestsResultsRefuseTakingAndDeletingAndLeaveTheMails) {
    CityWorld w;
    w.mails = {mail(1, "a", "one", 0)};
    w.mails[0].attachState = 2;
    // A result other than 0 set in the world is answered as it stands, and the request then
    // changes nothing: no mail id is listed as taken, the mail stays and its state is still 2.
    w.mailTakeResult = 9;
    w.mailDeleteResult = 4;
    server_.city().setWorld(w);
    MailGetAttachRequest take;
    take.set_mailid(1);
    const MailGetAttachAnswer taken = only<MailGetAttachAnswer>(107, take.SerializeAsString(), 108);
    EXPECT_EQ(taken.result(), 9u);
    EXPECT_EQ(taken.mailid_size(), 0);
    MailDelRequest del;
    del.set_mailid(1);
    EXPECT_EQ(only<CommonAnswer>(111, del.SerializeAsString(), 112).result(), 4u);
    // Fatal, since the next line indexes the first mail.
    ASSERT_EQ(server_.city().world().mails.size(), 1u);
    EXPECT_EQ(server_.city().world().mails[0].attachState, 2u);
}

TEST_F(CityAnswersTest, TheBossRaidsAnswerTheAskedTypeAndTheStaminaPurchaseItsResult) {
    CityWorld w;
    // The first figure, 31, comes back as the raid's id and the last, 5, as the number of players
    // joined, at the same index of their own lists.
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
    // The purchase's item answer (195, the holdings') comes first, then the city's 197.
    const std::vector<Frame> bought = client_->ask(196, "");
    // Two frames in a fixed order, so `only` doesn't fit here; the check is fatal because
    // bought[1] is read next.
    ASSERT_EQ(idsOf(bought), (std::vector<uint16_t>{195, 197}));
    CommonAnswer stamina;
    ASSERT_TRUE(stamina.ParseFromString(bought[1].body));
    EXPECT_EQ(stamina.result(), 7u);
    EXPECT_EQ(only<ThousandTowerPrevRankAnswer>(637, "", 638).rank(), 12u);
}

TEST_F(CityAnswersTest, TheCitysNoticesArePushedOnRequest) {
    // All four notices are pushed before the first is read. The level-up brings a 48 before and
    // after it, so six frames wait in this order: 698, 780, 48, 353, 48, 193. Each next() takes
    // one, so a skipped or added read shifts all the later checks.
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
    // Only checks that the body parses; none of its fields are compared.
    EXPECT_TRUE(c.ParseFromString(rain.body));
    ASSERT_EQ(client_->next().id, 48) << "the experience that earns the level-up goes first";
    const Frame level = client_->next();
    ASSERT_EQ(level.id, 353);
    UpgradeAttrNotify u;
    ASSERT_TRUE(u.ParseFromString(level.body));
    EXPECT_EQ(u.prew_level(), 12u);
    EXPECT_EQ(u.cur_level(), 13u);
    ASSERT_EQ(client_->next().id, 48) << "the risen attributes follow the level-up";
    // The red-point list: the package's, the mail's and the draw's types, all due now.
    const Frame red = client_->next();
    ASSERT_EQ(red.id, 193);
    FunctionAvailableNotify f;
    ASSERT_TRUE(f.ParseFromString(red.body));
    EXPECT_EQ(f.result(), 0u);
    EXPECT_EQ(std::vector<uint32_t>(f.type().begin(), f.type().end()), (std::vector<uint32_t>{0, 3, 21}));
    EXPECT_EQ(std::vector<uint32_t>(f.ts().begin(), f.ts().end()), (std::vector<uint32_t>{0, 0, 0}));
}

// The level-up window's figures are the player's attributes before the rise and the ones the
// server then tells and keeps: the sample hero's HP 1000, attack 100 and defence 0 at level 12.
TEST_F(CityAnswersTest, ALevelUpsFiguresAreThePlayersAttributesBeforeAndAfter) {
    ASSERT_TRUE(server_.pushNotice(353));
    ASSERT_EQ(client_->next().id, 48) << "the experience that earns the level-up goes first";
    const Frame level = client_->next();
    ASSERT_EQ(level.id, 353);
    UpgradeAttrNotify u;
    ASSERT_TRUE(u.ParseFromString(level.body));
    // Level, HP, attack, defence, power: the same order is used for `after` and for the attribute
    // ids 41, 1, 2, 3, 39 below, so the lists can be compared whole.
    const std::vector<uint32_t> before = {u.prew_level(), u.prew_hp(), u.prew_attack(), u.prew_defence(), u.prew_power()};
    const std::vector<uint32_t> after = {u.cur_level(), u.cur_hp(), u.cur_attack(), u.cur_defence(), u.cur_power()};
    EXPECT_EQ(before, (std::vector<uint32_t>{12, 1000, 100, 0, 60}));
    // One level adds 60 HP, 10 attack, 5 defence and 10 power to the figures above.
    EXPECT_EQ(after, (std::vector<uint32_t>{13, 1060, 110, 5, 70}));
    const Frame pushed = client_->next();
    ASSERT_EQ(pushed.id, 48);
    PlayerAttrByIdAnswer a;
    ASSERT_TRUE(a.ParseFromString(pushed.body));
    std::map<uint32_t, uint32_t> told;
    for (const auto& attr : a.attr()) told[attr.id()] = static_cast<uint32_t>(attr.value());
    // operator[] gives 0 for an attribute that wasn't told, so a missing one shows up as a
    // mismatch in the list.
    EXPECT_EQ((std::vector<uint32_t>{told[41], told[1], told[2], told[3], told[39]}), after);
    // Attribute 43 is checked against capacityOf worked out from the world after the rise, so it
    // must reflect the new attributes, not the old.
    EXPECT_EQ(told.at(43), PlayerWorldAnswers::capacityOf(server_.playerWorld().world()));
    // The window, the push and the stored world must all agree; this last check catches a rise
    // that was told but not kept.
    const PlayerWorld kept = server_.playerWorld().world();
    EXPECT_EQ((std::vector<uint32_t>{kept.attrs.at(41), kept.attrs.at(1), kept.attrs.at(2), kept.attrs.at(3), kept.attrs.at(39)}), after);
}

}  // namespace
