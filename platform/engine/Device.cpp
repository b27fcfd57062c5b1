/*
 * Keeps one process-wide DPI in an atomic, so threads may share it.
 */
#include "engine/Device.h"

#include <atomic>

namespace cocos2d {
namespace {
std::atomic<int> g_dpi{Device::kDefaultDPI};
}  // namespace

int Device::getDPI() {
    return g_dpi.load();
}

void Device::setDPI(int dpi) {
    g_dpi.store(dpi > 0 ? dpi : kDefaultDPI);
}

}  // namespace cocos2d
