#pragma once
#include <map>
#include <string>

#include "engine/Ref.h"

namespace cocosbuilder {

class NodeLoader;

// The node loaders of a reader, by layout class name; each loader is retained while registered.
// Registering a name again replaces its loader.
class NodeLoaderLibrary : public cocos2d::Ref {
public:
    // An autoreleased library holding the default loaders (FORMAT.md lists their classes).
    static NodeLoaderLibrary* newDefaultNodeLoaderLibrary();
    static NodeLoaderLibrary* library();

    NodeLoaderLibrary() = default;
    ~NodeLoaderLibrary() override;
    NodeLoaderLibrary(const NodeLoaderLibrary&) = delete;
    NodeLoaderLibrary& operator=(const NodeLoaderLibrary&) = delete;

    void registerDefaultNodeLoaders();
    void registerNodeLoader(const char* className, NodeLoader* loader);
    void unregisterNodeLoader(const char* className);
    void purge();
    // Null for a class without a loader.
    NodeLoader* getNodeLoader(const char* className) const;

private:
    std::map<std::string, NodeLoader*> loaders_;
};

}  // namespace cocosbuilder
