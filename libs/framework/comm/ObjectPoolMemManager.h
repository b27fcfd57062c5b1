#pragma once
#include <vector>

class IObjectPool;

// Keeps the list of every live pool. Pools enter it in their constructor and leave it in their
// destructor. Created on first use and never destroyed, so a pool that dies during process
// exit can still leave the list.
class ObjectPoolMemManager {
public:
    static ObjectPoolMemManager* GetInstance();

    void addPool(IObjectPool* pool);
    void removePool(IObjectPool* pool);
    const std::vector<IObjectPool*>& pools() const { return pools_; }

private:
    std::vector<IObjectPool*> pools_;
};
