/*
 * Asks the system to open a page; a null address is ignored.
 */
#include "core/JumpTpAppStore.h"

#include "shell/UIApplication.h"

void JumpTpAppStore::jumpToUrl(const char* url) {
    if (url == nullptr) return;
    UIApplication::sharedApplication()->openURL(url);
}
