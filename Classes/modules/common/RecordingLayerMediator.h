#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "engine/Types.h"
#include "modules/common/PlainLayerMediator.h"

namespace fightNS {

// The least form of a screen that other screens call into before its feature exists: a plain
// view, and a log of the operations called on it, oldest first, each as "name(arg, arg)" with
// points as "(x, y)" and flags as true/false. The feature's own screen replaces it under the
// same name and number.
class RecordingLayerMediator : public PlainLayerMediator {
public:
    const std::vector<std::string>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

protected:
    template <class... Args>
    void record(const char* name, const Args&... args) {
        std::ostringstream out;
        out << name << '(';
        bool first = true;
        ((out << (first ? "" : ", "), put(out, args), first = false), ...);
        out << ')';
        m_calls.push_back(out.str());
    }

private:
    template <class T>
    static void put(std::ostringstream& out, const T& value) {
        out << value;
    }
    static void put(std::ostringstream& out, bool value) { out << (value ? "true" : "false"); }
    static void put(std::ostringstream& out, const cocos2d::Vec2& p) { out << '(' << p.x << ", " << p.y << ')'; }

    std::vector<std::string> m_calls;
};

}  // namespace fightNS
