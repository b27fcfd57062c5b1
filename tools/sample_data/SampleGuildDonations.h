#pragma once

// The guild's four donation kinds, shared by the sample data writer (the donation rows) and the
// local game server, which charges and credits a donation by them: the price in gold or
// diamonds, the contribution the donor gains, the funds the guild gains, and the donations of
// the kind a member may make a day.
namespace sample_data {

struct GuildDonationKind {
    int id, gold, diamonds, personal, guild, daily, recommended;
};
constexpr GuildDonationKind kGuildDonationKinds[] = {{1, 1000, 0, 10, 100, 5, 0},
                                                     {2, 0, 20, 30, 300, 3, 1},
                                                     {3, 0, 100, 150, 1500, 1, 0},
                                                     {4, 50000, 0, 60, 600, 2, 0}};

}  // namespace sample_data
