#include "engine/cocosbuilder/DefaultLoaders.h"

#include "engine/cocosbuilder/LayerLoader.h"
#include "engine/cocosbuilder/NodeLoader.h"
#include "engine/cocosbuilder/NodeLoaderLibrary.h"

namespace cocosbuilder {

void registerDefaultLoaders(NodeLoaderLibrary& library) {
    library.registerNodeLoader("CCNode", NodeLoader::loader());
    library.registerNodeLoader("CCLayer", LayerLoader::loader());
}

}  // namespace cocosbuilder
