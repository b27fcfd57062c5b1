#include "modules/login/HostNameCache.h"

bool hostname_resolved(char*) { return false; }
