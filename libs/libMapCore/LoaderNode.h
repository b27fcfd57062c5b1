#pragma once
#include <functional>
#include <string>

#include "comm/ObjectPool.h"
#include "comm/PoolItem.h"
#include "engine/Value.h"

namespace cocos2d {
class Image;
class Texture2D;
}  // namespace cocos2d

namespace fightNS {

// One sheet load finished off the main thread: the decoded picture (retained until the node is
// done; null when the texture is already cached under `m_path`), the frame list, and the
// completion to run on the main thread.
class LoaderNode : public PoolItem {
public:
    // Empties the paths and the completion, releases the picture and forgets the texture.
    void reset() override;

    std::string m_path;
    std::string m_secondPath;
    std::function<void(LoaderNode*)> m_onLoaded;
    cocos2d::Image* m_image = nullptr;
    cocos2d::ValueMap m_frames;
    cocos2d::Texture2D* m_texture = nullptr;
};

// The process's pool of load nodes, made on first use.
ObjectPool<LoaderNode>* loaderNodePool();

}  // namespace fightNS
