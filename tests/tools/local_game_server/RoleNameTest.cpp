// The name a player types for a new role is the role's name everywhere the sample world says it:
// the enter-game answer, the leaderboards, the guild it heads, and after a rename the role list
// and the guild as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CreatePlayerAnswer.pb.h"
#include "CreatePlayerRequest.pb.h"
#include "EnterGameAnswer.pb.h"
#include "EnterGameRequest.pb.h"
#include "CommonRequest.pb.h"
#include "FrameClient.h"
#include "GuildCreateRequest.pb.h"
#include "GuildListNumberAnswer.pb.h"
#include "LocalGameServer.h"
#include "LoginRequest.pb.h"
#include "PlayerInfoAnswer.pb.h"
#include "PlayerInfoRequest.pb.h"
#include "PlayerRenameRequest.pb.h"
#include "RankListAnswer.pb.h"
#include "RankListRequest.pb.h"

namespace {

// Used both as the login's raw open id and as the open id of the role list request; the two must
// agree for the roles to be listed.
constexpr const char* kAccount = "acct-9";

// All requests of a test go over the fixture's one client, so the login that createRole makes
// still holds for the later lists, entries and renames.
class RoleName : public LinkedServerTest {
protected:
    // Logs in with the account and creates a role named `name`; its id.
    uint64_t createRole(const std::string& name) {
        LoginRequest login;
        login.set_channel(1), login.set_openid("web"), login.set_key("k"), login.set_source("");
        login.set_raw_openid(kAccount), login.set_raw_sid("");
        // EXPECT and not ASSERT, as GoogleTest's fatal assertions can only stand in a function
        // that returns void.
        EXPECT_FALSE(client_->ask(1, login.SerializePartialAsString()).empty());
        CreatePlayerRequest create;
        create.set_name(name), create.set_job(2);
        const std::vector<Frame> created = client_->ask(5, create.SerializePartialAsString());
        CreatePlayerAnswer a;
        // No answer, an unreadable one or a role count other than one gives 0, which is why each
        // test first asserts that the id is not 0.
        if (created.empty() || !a.ParseFromString(created[0].body) || a.playerinfo_size() != 1) return 0;
        return a.playerinfo(0).playerid();
    }
    // Entering is more than a way to read the name: it also changes what the role list shows, from
    // level 1 to 12 in the first test below. A failure gives a text that no test uses as a name,
    // so the comparison fails and shows it.
    std::string enteredName(uint64_t role) {
        EnterGameRequest enter;
        enter.set_playerid(role);
        const std::vector<Frame> frames = client_->ask(9, enter.SerializePartialAsString());
        EnterGameAnswer a;
        if (frames.empty() || !a.ParseFromString(frames[0].body)) return "(no answer)";
        return a.playerinfo().name();
    }
    std::vector<std::string> listedNames() {
        PlayerInfoRequest r;
        r.set_openid(kAccount);
        const std::vector<Frame> frames = client_->ask(3, r.SerializePartialAsString());
        PlayerInfoAnswer a;
        std::vector<std::string> names;
        // A failed request gives an empty list, which cannot equal the one-name list the test
        // expects.
        if (frames.empty() || !a.ParseFromString(frames[0].body)) return names;
        for (const auto& p : a.playerinfo()) names.push_back(p.name());
        return names;
    }
    // The level attribute (41) each listed role carries.
    std::vector<uint32_t> listedLevels() {
        PlayerInfoRequest r;
        r.set_openid(kAccount);
        const std::vector<Frame> frames = client_->ask(3, r.SerializePartialAsString());
        PlayerInfoAnswer a;
        std::vector<uint32_t> levels;
        // A level-up pushed before comes ahead of the answer.
        const auto answer = std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.id == 4; });
        if (answer == frames.end() || !a.ParseFromString(answer->body)) return levels;
        // Ids and values are parallel arrays, the value at k belonging to the id at k, so the loop
        // stops at the shorter one. A role without attribute 41 adds nothing.
        for (const auto& p : a.playerinfo())
            for (int k = 0; k < p.attrid_size() && k < p.attrval_size(); ++k)
                if (p.attrid(k) == 41) levels.push_back(p.attrval(k));
        return levels;
    }
};

// A start after playing lists the role at the level its world reached, a level-up included,
// not the level it was made with.
TEST_F(RoleName, TheRoleListShowsTheLevelTheRoleReached) {
    // Follows one role through three levels: 1 when created, 12 once entered, 13 after the pushed
    // level-up.
    const uint64_t role = createRole("旅人甲");
    ASSERT_NE(role, 0u);
    EXPECT_EQ(listedLevels(), std::vector<uint32_t>{1});  // made, never entered
    ASSERT_EQ(enteredName(role), "旅人甲");
    ASSERT_EQ(server_.playerWorld().world().attrs.at(41), 12u);  // the sample world's hero
    EXPECT_EQ(listedLevels(), std::vector<uint32_t>{12});
    ASSERT_TRUE(server_.pushNotice(353));
    // Waits up to 3 seconds for the world to hold level 13 before the list is asked for, so the
    // check does not race the push. The predicate is handed a const server, and the cast is there
    // only to call playerWorld() for reading.
    ASSERT_TRUE(server_.waitUntil([](const LocalGameServer& s) {
        return const_cast<LocalGameServer&>(s).playerWorld().world().attrs.at(41) == 13u;
    }, 3000));
    EXPECT_EQ(listedLevels(), std::vector<uint32_t>{13});
}

TEST_F(RoleName, TheTypedNameIsTheNameTheGameAndTheLeaderboardsSay) {
    const uint64_t role = createRole("旅人甲");
    ASSERT_NE(role, 0u);
    EXPECT_EQ(enteredName(role), "旅人甲");
    RankListRequest board;
    board.set_type(1), board.set_flag(0);
    const std::vector<Frame> frames = client_->ask(137, board.SerializeAsString());
    ASSERT_FALSE(frames.empty());
    RankListAnswer ranks;
    ASSERT_TRUE(ranks.ParseFromString(frames[0].body));
    // The number is a place counted from 1 and is used as an index less one: 3 reads data(2). Both
    // bounds are needed, since 0 would give index -1 and a number above the row count would read
    // past the end.
    ASSERT_GE(ranks.num(), 1u);
    ASSERT_LE(ranks.num(), static_cast<uint32_t>(ranks.data_size()));
    EXPECT_EQ(ranks.data(static_cast<int>(ranks.num() - 1)).name(), "旅人甲");
}

TEST_F(RoleName, ARenameIsTheRolesNameInTheRoleListAndWhenEnteredAgain) {
    const uint64_t role = createRole("旅人甲");
    ASSERT_NE(role, 0u);
    ASSERT_EQ(enteredName(role), "旅人甲");
    PlayerRenameRequest rename;
    rename.set_name("行者乙");
    ASSERT_FALSE(client_->ask(442, rename.SerializeAsString()).empty());
    // Compares the whole list, so the new name must have replaced the old one and not joined it as
    // a second role.
    EXPECT_EQ(listedNames(), std::vector<std::string>{"行者乙"});
    EXPECT_EQ(enteredName(role), "行者乙");
}

TEST_F(RoleName, TheGuildItHeadsNamesItsPresidentAndMemberByTheTypedNameAndItsRename) {
    // The guild world is set before the first request, so the creation (306) and both guild reads
    // (304) meet the same settings.
    GuildWorld guilds;
    guilds.answers = true;
    server_.guild().setWorld(guilds);
    const uint64_t role = createRole("旅人甲");
    ASSERT_NE(role, 0u);
    ASSERT_EQ(enteredName(role), "旅人甲");
    GuildCreateRequest create;
    create.set_guildname("Pine");
    create.set_iconid(7);
    ASSERT_FALSE(client_->ask(306, create.SerializeAsString()).empty());
    // Asks the server anew on each call, so the second call shows the state after the rename. On
    // failure it returns a message without members, and the size checks below stop the test before
    // player(0) is read.
    auto guild = [this] {
        const std::vector<Frame> frames = client_->ask(304, CommonRequest().SerializeAsString());
        GuildListNumberAnswer a;
        EXPECT_TRUE(!frames.empty() && a.ParseFromString(frames[0].body));
        return a;
    };
    GuildListNumberAnswer a = guild();
    EXPECT_EQ(a.extra().president(), "旅人甲");
    ASSERT_EQ(a.player().player_size(), 1);
    EXPECT_EQ(a.player().player(0).name(), "旅人甲");
    PlayerRenameRequest rename;
    rename.set_name("行者乙");
    ASSERT_FALSE(client_->ask(442, rename.SerializeAsString()).empty());
    // The guild is not created again, so the new name can only come from the rename reaching a
    // guild that already stood.
    a = guild();
    EXPECT_EQ(a.extra().president(), "行者乙");
    ASSERT_EQ(a.player().player_size(), 1);
    EXPECT_EQ(a.player().player(0).name(), "行者乙");
}

}  // namespace
