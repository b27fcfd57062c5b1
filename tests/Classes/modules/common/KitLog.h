#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "comm/GameDebugger.h"

// Notes the debugger's lines with their tag and colour for the life of the object. Worker
// threads (downloads, the socket) log too, so every access to the lines is under a lock.
class KitLog {
public:
    struct Line {
        std::string tag;
        int colour;
        std::string text;
    };
    KitLog() {
        clear();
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
    // A copy of every line so far, in order.
    static std::vector<Line> lines() {
        std::lock_guard<std::mutex> hold(guard());
        return all();
    }
    static bool has(const std::string& text) {
        for (const Line& l : lines())
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }
    static void clear() {
        std::lock_guard<std::mutex> hold(guard());
        all().clear();
    }

private:
    static std::vector<Line>& all() {
        static std::vector<Line> lines;
        return lines;
    }
    static std::mutex& guard() {
        static std::mutex m;
        return m;
    }
    static void note(const char* tag, int colour, const char* text) {
        std::lock_guard<std::mutex> hold(guard());
        all().push_back({tag, colour, text});
    }
};
