#pragma once
#include <string>

// Generic-password items by service and account, kept in "keychain.db" under the writable
// root. The file and its key file "keychain.key" are 0600 and replaced atomically; each value
// is sealed with AES-256-GCM (a fresh nonce per write, service and account bound in), so the
// file shows no value, not even a password's digest. A missing, damaged or foreign item
// reads as absent, with one log line.
class Keychain {
public:
    static bool set(const std::string& service, const std::string& account, const std::string& value);
    static bool get(const std::string& service, const std::string& account, std::string& value);
    static bool remove(const std::string& service, const std::string& account);
    static std::string filePath();
    static std::string keyPath();
};
