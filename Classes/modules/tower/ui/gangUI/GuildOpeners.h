#pragma once

namespace cocos2d {
class Node;
}

namespace fightNS {

// The debt-collection main screen (town 116) on `parent`: its list reset, shown, 1540 posted.
void openDebtCollectionMain(cocos2d::Node* parent);
// For a player the hub knows in no guild: the hub is to open its screens on `parent`, asks for
// the current guild, and floating notice 349 tells the player to join one.
void askForGuildUnder(cocos2d::Node* parent);
// The shortcuts to the debt collection: the main screen with a current guild, else the ask.
void openDebtCollectionOrAskForGuild(cocos2d::Node* parent);

}  // namespace fightNS
