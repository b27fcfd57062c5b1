#pragma once

namespace cocos2d {
class Sprite;
}

namespace fightNS {

// Grey and round copies of a sprite, made by drawing it into an off-screen picture of its
// content size, reading the picture back and building a new sprite from the changed pixels.
// Both return an autoreleased sprite and leave the given one where it was; null for a null
// sprite or one of no size. They render synchronously: once per icon when a view is built.

// Grey = int(0.1 R + 0.6 G + 0.3 B) in each colour channel; alpha kept.
cocos2d::Sprite* MakeSpiteGray(cocos2d::Sprite* sprite);
// Alpha 0 outside the circle of radius r = width / 2 (whole pixels) around (r, r).
cocos2d::Sprite* MakeSpiteCircle(cocos2d::Sprite* sprite);

}  // namespace fightNS
