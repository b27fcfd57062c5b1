#pragma once

namespace cocos2d {
class Node;
class Vec2;
namespace ui {
class EditBox;
class EditBoxDelegate;
}  // namespace ui
}  // namespace cocos2d

namespace fightNS {

// An edit box laid where a layout marks its place: 10 points narrower than `place` and 10 to
// its right, under the same parent, with a white placeholder, sensitive one-line input that
// sends on return, `maxLength` characters at `fontSize`. `background` may be null (none).
// Null, and nothing added, when `place` is null or has no parent; the caller logs which.
cocos2d::ui::EditBox* placeEditBox(cocos2d::Node* place, cocos2d::Node* background, const cocos2d::Vec2& anchor,
                                   cocos2d::ui::EditBoxDelegate* delegate, int maxLength, int fontSize);

}  // namespace fightNS
