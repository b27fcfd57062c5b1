/*
 * Maps layout class names to loaders and owns one reference to each registered loader.
 * Registration retains; replacement, removal, purge and destruction release that reference.
 * Lookups return the stored pointer without an extra retain, so a caller that keeps it past an
 * unregister must retain it.
 */
#include "engine/cocosbuilder/NodeLoaderLibrary.h"

#include "engine/cocosbuilder/DefaultLoaders.h"
#include "engine/cocosbuilder/NodeLoader.h"

namespace cocosbuilder {

NodeLoaderLibrary* NodeLoaderLibrary::library() {
    auto* l = new NodeLoaderLibrary();
    l->autorelease();
    return l;
}

NodeLoaderLibrary* NodeLoaderLibrary::newDefaultNodeLoaderLibrary() {
    NodeLoaderLibrary* l = library();
    l->registerDefaultNodeLoaders();
    return l;
}

NodeLoaderLibrary::~NodeLoaderLibrary() {
    purge();
}

void NodeLoaderLibrary::registerDefaultNodeLoaders() {
    registerDefaultLoaders(*this);
}

void NodeLoaderLibrary::registerNodeLoader(const char* className, NodeLoader* loader) {
    if (className == nullptr || loader == nullptr) return;
    // Retaining before the old entry is released keeps re-registration of the same loader from
    // destroying it: its count goes from 1 to 2 and back to 1.
    loader->retain();
    auto it = loaders_.find(className);
    if (it != loaders_.end()) {
        it->second->release();
        it->second = loader;
    } else {
        loaders_.emplace(className, loader);
    }
}

void NodeLoaderLibrary::unregisterNodeLoader(const char* className) {
    if (className == nullptr) return;
    auto it = loaders_.find(className);
    if (it == loaders_.end()) return;
    NodeLoader* loader = it->second;
    // The entry is erased first, so the map never holds a released pointer.
    loaders_.erase(it);
    loader->release();
}

void NodeLoaderLibrary::purge() {
    // Swapping empties the map before any release, so code run by a loader's destruction sees an
    // empty library; a second purge does nothing.
    std::map<std::string, NodeLoader*> held;
    held.swap(loaders_);
    for (auto& entry : held) entry.second->release();
}

NodeLoader* NodeLoaderLibrary::getNodeLoader(const char* className) const {
    if (className == nullptr) return nullptr;
    auto it = loaders_.find(className);
    return it == loaders_.end() ? nullptr : it->second;
}

}  // namespace cocosbuilder
