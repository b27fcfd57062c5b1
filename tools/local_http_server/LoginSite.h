#pragma once
#include <cstdint>
#include <string>

class LocalHttpServer;

// What the client's login asks of the side services, answered for ./run and the end-to-end
// tests: the announcement configuration of the page files under `root`/notice (a rich-text,
// a layout and a picture page, each with its MD5 digest) at "/notice/config-<platform>.json",
// the login check (open id `account`), a server list of one new server at the game server's
// address, an empty record of used servers with its commit, random role names (another at each ask), the
// funnel monitor and the feedback form (requests recorded by the server), and one reward mail
// (id 7: 500 gold) of the update-reward service. A claim of it is paid by the game server,
// told through its back office on loopback port `gameOffice` (LocalGameServer::officePort):
// code 0 once the game server paid it, after which the list leaves it out; code 1 for a mail
// not listed, or when the game server refused or could not be told (0: no office). False when
// a page file cannot be read.
bool publishLoginSite(LocalHttpServer& server, const std::string& root, const std::string& platform,
                      const std::string& gameHost, uint16_t gamePort, const std::string& account, uint16_t gameOffice = 0);
