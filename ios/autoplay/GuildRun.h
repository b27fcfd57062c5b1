#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's guild, in the main city, for a player in none: the guild button (in the button menu,
// opened first when closed) opens the entry screen on its list (pictured as city_guild_list.png
// once the list is drawn); the creation tab takes a name typed on its box's keyboard and an icon
// chosen in the icon picker; the confirmation sends the creation, and the guild's main screen
// that its answer opens is pictured with its members (city_guild_main.png) once the hub holds
// the new guild. A touch on the second row opens the member popup (city_guild_member.png), a tap
// outside its panel closes it; "manage" opens the control panel (city_guild_control.png), a tap
// outside hides it; the main screen's close hides the guild again. Touches and the keyboard
// only. The guild stays for the steps after it.
std::vector<PhasedRun::Phase> guildPhases(PhasedRun& run);

// The run's guild boss, after the guild: the guild button opens the guild's main screen, its hall
// the boss places (city_guild_boss_places.png), the first place (open every day) its chapter
// screen on the server's boss data (city_guild_boss.png); one encouragement is bought; the
// challenge enters the chapter's battle (city_guild_boss_fight.png), where the run's hero script
// beats the boss as the battle step does; the result screen shows the server's score
// (city_guild_boss_result.png) and its back button leads to the city. Then the guild again, its
// chapter screen, whose storage button opens the guild storage (city_guild_storage.png); each
// closed by its close.
std::vector<PhasedRun::Phase> guildBossPhases(PhasedRun& run);

// The name the run types for its guild.
constexpr const char* kRunGuildName = "晨星公会";
