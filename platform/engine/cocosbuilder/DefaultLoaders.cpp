/*
 * Binds twelve layout class names to the loaders that build them. Each loader() call returns a
 * fresh autoreleased object, and the library's own retain is what keeps it alive after
 * registration. Since registering a name again replaces its loader, this belongs before any custom
 * registrations.
 */
#include "engine/cocosbuilder/DefaultLoaders.h"

#include "engine/cocosbuilder/ControlButtonLoader.h"
#include "engine/cocosbuilder/LabelBMFontLoader.h"
#include "engine/cocosbuilder/LabelTTFLoader.h"
#include "engine/cocosbuilder/LayerColorLoader.h"
#include "engine/cocosbuilder/LayerLoader.h"
#include "engine/cocosbuilder/MenuItemImageLoader.h"
#include "engine/cocosbuilder/MenuLoader.h"
#include "engine/cocosbuilder/NodeLoader.h"
#include "engine/cocosbuilder/NodeLoaderLibrary.h"
#include "engine/cocosbuilder/Scale9SpriteLoader.h"
#include "engine/cocosbuilder/ScrollViewLoader.h"
#include "engine/cocosbuilder/SpriteLoader.h"

namespace cocosbuilder {

// Calling this on a library that already holds loaders overwrites those under these names and
// leaves other names alone. The strings are lookup keys matched exactly, case included, so a
// layout class spelled differently finds no loader.
void registerDefaultLoaders(NodeLoaderLibrary& library) {
    library.registerNodeLoader("CCNode", NodeLoader::loader());
    library.registerNodeLoader("CCLayer", LayerLoader::loader());
    library.registerNodeLoader("CCLayerColor", LayerColorLoader::loader());
    library.registerNodeLoader("CCSprite", SpriteLoader::loader());
    library.registerNodeLoader("CCScale9Sprite", Scale9SpriteLoader::loader());
    library.registerNodeLoader("CCLabelTTF", LabelTTFLoader::loader());
    library.registerNodeLoader("CCLabelBMFont", LabelBMFontLoader::loader());
    library.registerNodeLoader("CCMenu", MenuLoader::loader());
    library.registerNodeLoader("CCMenuItemImage", MenuItemImageLoader::loader());
    library.registerNodeLoader("CCControlButton", ControlButtonLoader::loader());
    library.registerNodeLoader("CCScrollView", ScrollViewLoader::loader());
}

}  // namespace cocosbuilder
