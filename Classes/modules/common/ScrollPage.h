#pragma once
#include <string>

namespace cocos2d {
class Node;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

// Lays a page of `height` into `scroll`: a page taller than the view makes the content that
// tall; a shorter one sits at the top of content the size of the view (`page` placed there).
// The view then shows the top of the page.
void placePageAtTop(cocos2d::extension::ScrollView* scroll, cocos2d::Node* page, float height);

// Whether a layout file from outside reads as a whole with the root class `className` (a trial
// read by the bounded reader, before the file is used).
bool layoutFileReads(const std::string& path, const char* className);

}  // namespace fightNS
