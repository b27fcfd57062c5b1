#pragma once

namespace cocos2d {

class Node;

// The platform's own views above the game. Every frame the director draws the provider's node
// (autoreleased, in GL points; null for none) above the running scene. The provider outlives
// director rebuilds. Main thread only.
void setPlatformOverlay(Node* (*provider)());
// This frame's overlay node, or null.
Node* platformOverlayNode();
// The overlay alone on the director's view, with no scene, no time and no frame counted: the
// platform shows its views this way while the game has not started.
void drawPlatformOverlayAlone();

}  // namespace cocos2d
