#pragma once
#include <functional>
#include <string>

namespace cocos2d {
class Node;
class TouchInjector;
namespace ui {
class EditBox;
}
}  // namespace cocos2d
namespace fightNS {
class Entity;
}

// What the run's drivers share to play screens as a player would: reading the running scene's
// node tree to see which screen is up and where its buttons are, touching a node's centre,
// and picturing the frame. Messages start with `who` ("login play", "town play").
class HeroTouchScript;
class GUINode;

namespace runscene {

cocos2d::Node* scene();
// The first node of that name below `root`, depth first, or null.
cocos2d::Node* find(cocos2d::Node* root, const std::string& name);
// Shown on screen: the node and every node above it are visible.
bool shown(cocos2d::Node* node);
// The first shown node below `root` that `match` accepts, depth first, or null.
cocos2d::Node* findShown(cocos2d::Node* root, const std::function<bool(cocos2d::Node*)>& match);
// A shown node of that name in the running scene: hidden screens may hold nodes of the same name.
cocos2d::Node* shownNamed(const std::string& name);
// The first shown edit box of the running scene, or null.
cocos2d::ui::EditBox* shownEditBox();
std::string labelText(cocos2d::Node* node);
// A tap at the node's centre; false (and nothing touched) when the node is not shown.
bool touch(cocos2d::TouchInjector& touches, cocos2d::Node* node, const char* name, const char* who);
// A finger (`finger`) put on the city's joystick and dragged `reach` points sideways (negative:
// to the left), held until lifted; false (nothing touched) without a shown joystick.
bool holdStick(cocos2d::TouchInjector& touches, int finger, float reach);
// The frame's picture into `dir`/`file`; false with a message when it cannot be written.
// Each picture's texts are checked too (see checkShownTexts).
bool picture(const std::string& dir, const char* file, const char* what, const char* who);
// The running scene's shown texts checked as the picture `file` shows them: a line for each
// text that crosses another, lies under a later picture or leaves the screen or its clip.
void checkShownTexts(const std::string& file, const char* who);
// The texts found wrong over the run so far.
int shownTextFaultCount();
// Wall seconds the checks took.
double shownTextSeconds();
// The link is being logged into again: the drop is reported and the re-login has not ended, or
// the town's reconnect dialog or connecting screen is still up, or shrinking away (they take the
// touches until they are gone).
bool reloggingIn();
// A window of the running scene shrinks on its way out: it takes every touch until it is gone.
bool windowLeaving();
// The floating text notice while it is shown, or null.
GUINode* shownTextNotice();
// A floating text notice is still fading out over the screens.
bool textNoticeFading();
// The player's fighter of the running battle or city, or null.
fightNS::Entity* hero();
// A fighter with a judge that has not died.
bool alive(const fightNS::Entity* e);
// The first monster of the stage's boss camp (2), the hero aside; null without one.
fightNS::Entity* stageBoss();
// One frame of the hero's script on `boss`: it steers while both live and lifts its fingers
// otherwise; every 600 frames of steering `who` says the boss's health.
void steerAt(HeroTouchScript& script, int& frames, fightNS::Entity* boss, const char* who);

}  // namespace runscene
