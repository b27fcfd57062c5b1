#pragma once
#include <string>

// Generic-password items by service and account, kept in "keychain.db" under the writable
// root. Each value is sealed with AES-256-GCM (a fresh nonce per write, service and account
// bound in), so the file shows no value, not even a password's digest. The key is kept apart
// from the sealed data: the file GAME_KEYCHAIN_KEY_FILE names, else
// $XDG_CONFIG_HOME/game-client/keychain.key, else $HOME/.config/game-client/keychain.key; a
// place inside the writable root is refused. Files are 0600 and replaced atomically; a folder
// made for the key is 0700. A key an older build left beside the data is moved there on first
// use (the items it sealed are sealed again when a key was already there). A missing, damaged
// or foreign item reads as absent, with one log line.
//
// Protects against: a copy of the writable root (a backup, a synced folder, a bug report) or a
// tampered or swapped item; neither gives a value without the key file. Does not protect
// against anything running as the same user or as root, which reads the key file too, nor
// against a copy of the whole home folder, nor against the running process's memory.
class Keychain {
public:
    static bool set(const std::string& service, const std::string& account, const std::string& value);
    static bool get(const std::string& service, const std::string& account, std::string& value);
    static bool remove(const std::string& service, const std::string& account);
    static std::string filePath();
    // Where the key lives by the settings above; empty when there is no such place.
    static std::string keyPath();
};
