#pragma once

namespace fightNS {

// The friends, applications and helpers. For now it keeps the friend limit that entering the
// game sets (formula row 15's float at +16); the lists come once the friend model is built.
// Owned by the data hub. Main thread only.
class FriendDataManage {
public:
    void iniData();
    void clear() {}
    int getFriendLimit() const { return m_friendLimit; }

private:
    int m_friendLimit = 0;
};

}  // namespace fightNS
