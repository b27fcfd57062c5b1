#pragma once
#include <vector>

#include "CityNoticesRun.h"

// The run's character panel, from the main city, by touches: the bag button (in the button menu,
// opened first when closed) opens the panel on its bag (pictured as panel_bag.png once the
// bag's weapon is drawn); the bag weapon's tip and its wear button, over the worn weapon that
// carries strengthen levels, open the inherit tip (panel_inherit_tip.png); its confirmation
// wears the bag weapon with the levels it takes over: the worn cell shows them and the gold
// drops by the tip's price (both probed). The panel is closed, the city's head button opens it
// again on the attribute page (panel_attributes.png), and its close shows the city again.
std::vector<PhasedRun::Phase> characterPanelPhases(PhasedRun& run);
// The phase that opens the city's button menu until the bag button shows (`step` names the run
// step in its message), and the touch on that button that opens the character panel.
PhasedRun::Phase bagButtonMenuPhase(PhasedRun& run, const char* step);
bool touchBagButton(PhasedRun& run);

// The recommendation the server's better-equipment notice brings up in the city: the suggested
// bag piece in its popup over the city (city_equip_recommend.png), closed by its close.
std::vector<PhasedRun::Phase> recommendationPhases(const ServerNudge& server, PhasedRun& run);

// The bag weapon the run wears over the worn one.
constexpr unsigned kRunBagWeapon = 10004;
