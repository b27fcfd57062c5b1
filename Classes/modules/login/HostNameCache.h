#pragma once

// True when the host named in `nameOrUrl` (scheme, path and port removed) is resolved in the
// host-name cache. The cache comes with the login screens; until then no host is resolved.
bool hostname_resolved(char* nameOrUrl);
