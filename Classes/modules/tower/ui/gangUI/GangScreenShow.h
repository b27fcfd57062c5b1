#pragma once

class CMediator;

namespace fightNS {

// Shows a guild screen the way its opener does: the guild entry, main, control panel, member,
// application, settings and notice screens through their own setVisible; any other screen is
// left as it is.
void showGangScreen(CMediator* screen);

}  // namespace fightNS
