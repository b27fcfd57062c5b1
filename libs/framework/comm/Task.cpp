/*
 * Passes completion to the loader; without one, finishing does nothing.
 */
#include "comm/Task.h"

#include "comm/TaskLoader.h"

void Task::finish() {
    if (m_loader != nullptr) m_loader->onEachCompete(this);
}
