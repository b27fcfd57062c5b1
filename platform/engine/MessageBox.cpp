/*
 * Logs each message box and keeps it in one shared record, where a newer box overwrites the text
 * and raises the count until takeMessageBoxes() empties it.
 */
#include "engine/MessageBox.h"

#include "engine/Log.h"

namespace cocos2d {

namespace {
MessageBoxShown g_shown;
}

void MessageBox(const char* message, const char* title) {
    // Null becomes empty text, as a std::string cannot be assigned from a null pointer.
    g_shown.message = message ? message : "";
    g_shown.title = title ? title : "";
    ++g_shown.count;
    log("[%s] %s", g_shown.title.c_str(), g_shown.message.c_str());
}

MessageBoxShown takeMessageBoxes() {
    MessageBoxShown shown = g_shown;
    g_shown = MessageBoxShown();
    return shown;
}

}  // namespace cocos2d
