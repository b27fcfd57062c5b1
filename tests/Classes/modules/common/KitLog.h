#pragma once
#include <string>
#include <vector>

#include "comm/GameDebugger.h"

// Notes the debugger's lines with their tag and colour for the life of the object.
class KitLog {
public:
    struct Line {
        std::string tag;
        int colour;
        std::string text;
    };
    KitLog() {
        lines().clear();
        GameDebugger::setObserver(&note);
    }
    ~KitLog() { GameDebugger::setObserver(nullptr); }
    KitLog(const KitLog&) = delete;
    KitLog& operator=(const KitLog&) = delete;

    // Lines under the tag, in order.
    std::vector<Line> under(const std::string& tag) const {
        std::vector<Line> out;
        for (const Line& l : lines())
            if (l.tag == tag) out.push_back(l);
        return out;
    }
    static std::vector<Line>& lines() {
        static std::vector<Line> all;
        return all;
    }

private:
    static void note(const char* tag, int colour, const char* text) { lines().push_back({tag, colour, text}); }
};
