#pragma once
#include <string>

#include "engine/Ref.h"

// What every pool reports about itself, whatever type it holds.
class IObjectPool : public cocos2d::Ref {
public:
    ~IObjectPool() override = default;

    // Objects the pool has created so far.
    virtual int getCount() = 0;
    // Of those, the ones handed out and not yet given back.
    virtual int getUsedCount() = 0;
    // The run-time type name of the pooled class.
    virtual std::string getTypeName() = 0;
};
