#pragma once
#include <string>

// The progress of a TaskLoader, sent with event 2000002 before each step of the current task.
struct QueueMessage {
    int total = 0;     // tasks in the queue
    int finished = 0;  // tasks finished so far
    std::string name;  // the current task's name
};
