#pragma once

namespace cocos2d {
class Sprite;
}

namespace fightNS {

// Turns a fate stone's icon: the twelve frames "<base>_00.png" to "<base>_11.png" of its
// level-1 MinggeSet row, 0.06 s each, played for ever on a new sprite at the icon's centre (a
// child of the icon). Frames the cache lacks are left out. Null, and nothing added, for a null
// icon, a stone without a level-1 row or a base without frames.
cocos2d::Sprite* playFateStoneTurn(cocos2d::Sprite* icon, int stoneId);

}  // namespace fightNS
