#pragma once
#include <initializer_list>
#include <string>

class GUILayer;

namespace cocos2d {
class Label;
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

// An empty sprite at the mark's place, one above the mark in its parent, with `above` raised over
// both: the quality frame the icon cells draw over their layout's frame. Null without a parent.
cocos2d::Sprite* frameOver(cocos2d::Node* mark, cocos2d::Node* above);

// The label's own colour becomes its text colour under a white node colour, with a black rim.
void keepColourWithOutline(cocos2d::Label* label);

// A henchman's name, with " +n" from quality level 1.
std::string henchmanTitle(const std::string& name, int qualityLevel);

// The prepare and selection layouts are each shared by the two generations of their screen:
// hides the named nodes of the other screen, with what they hold. Names it lacks are passed over.
void hideOtherScreensNodes(GUILayer* view, std::initializer_list<std::string> names);

}  // namespace fightNS
