#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace cocos2d {

// Objects by string key, each retained while it is held. Setting a key again replaces (and
// releases) the earlier object.
class __Dictionary : public Ref {
public:
    static __Dictionary* create();
    __Dictionary() = default;
    ~__Dictionary() override;
    __Dictionary(const __Dictionary&) = delete;
    __Dictionary& operator=(const __Dictionary&) = delete;

    // A null object removes the key.
    void setObject(Ref* object, const std::string& key);
    // Null when the key is not held.
    Ref* objectForKey(const std::string& key) const;
    void removeObjectForKey(const std::string& key);
    void removeAllObjects();
    unsigned int count() const { return static_cast<unsigned int>(objects_.size()); }
    std::vector<std::string> allKeys() const;

private:
    std::map<std::string, Ref*> objects_;
};

}  // namespace cocos2d
