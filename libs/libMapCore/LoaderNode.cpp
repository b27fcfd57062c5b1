/*
 * Empties a load node for reuse, releasing the picture it retains but merely forgetting the
 * texture, and supplies the shared node pool.
 */
#include "LoaderNode.h"

#include "engine/Image.h"

namespace fightNS {

void LoaderNode::reset() {
    m_path.clear();
    m_secondPath.clear();
    m_onLoaded = nullptr;
    if (m_image != nullptr) m_image->release();
    m_image = nullptr;
    m_frames.clear();
    m_texture = nullptr;
}

ObjectPool<LoaderNode>* loaderNodePool() {
    static ObjectPool<LoaderNode>* pool = new ObjectPool<LoaderNode>();
    return pool;
}

}  // namespace fightNS
