#pragma once

class GUILayer;

namespace fightNS {

// The version labels of the login screens: "ver_num" gets "ver:", "beta:" or "alpha:" (alpha
// winning when "version_url" names both) followed by "version.manifest" (the updated copy
// first), when that file exists; "ver_num1" gets "game_ver.png" when it exists.
void fillVersionLabels(GUILayer* view);

}  // namespace fightNS
