/*
 * Hands a key frame's follow speed and acceleration to the map's camera, counts the span, and
 * resets the camera at its end, on reset and on destruction. The camera is looked up anew for each
 * call, and nothing is done to it without a map or camera.
 */
#include "CameraRuntime.h"

#include "CameraMover.h"
#include "EntityAction.h"
#include "IMapInterFace.h"
#include "MapManager.h"

namespace fightNS {

namespace {
CameraMover* camera() {
    MapManager* map = IMapInterFace::mapManager;
    return map != nullptr ? map->getCamera() : nullptr;
}
}  // namespace

CameraRuntime::~CameraRuntime() {
    if (CameraMover* c = camera()) c->reset();
}

void CameraRuntime::onInit(EntityAction* entry, float rate) {
    const auto& d = *static_cast<CameraFrameSet*>(entry)->getData();
    m_count = 0;
    m_duration = durationOf(rate, d.framecount());
    if (CameraMover* c = camera()) c->setSpeed(static_cast<float>(d.followspeed()), static_cast<float>(d.followacc()));
}

int CameraRuntime::onRun() {
    // The test precedes the count, so a duration of 2 returns 0 for three calls and -1 on the
    // fourth.
    if (m_count > m_duration) {
        if (CameraMover* c = camera()) c->reset();
        return -1;
    }
    ++m_count;
    return 0;
}

void CameraRuntime::reset() {
    if (CameraMover* c = camera()) c->reset();
    EntityRunTime::reset();
}

}  // namespace fightNS
