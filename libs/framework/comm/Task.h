#pragma once
#include <string>

#include "engine/Ref.h"

class TaskLoader;

// One step of loading for a TaskLoader. excuse() is called once per frame until the task calls
// finish(); a task that needs several frames keeps a started flag so that it starts its work
// once. A subclass that registered listeners removes them in its finish() before calling this one.
class Task : public cocos2d::Ref {
public:
    Task() = default;
    ~Task() override = default;

    // Tells the loader that this task is done.
    virtual void finish();
    virtual void excuse() = 0;

    TaskLoader* m_loader = nullptr;  // set by TaskLoader::addTask
    std::string m_type;
    // Reported in the loader's progress event.
    std::string m_name;
};
