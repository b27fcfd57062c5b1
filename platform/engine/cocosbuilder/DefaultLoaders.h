#pragma once

namespace cocosbuilder {

class NodeLoaderLibrary;

// Registers the loaders of the engine's node classes under their layout class names.
void registerDefaultLoaders(NodeLoaderLibrary& library);

}  // namespace cocosbuilder
