#pragma once
#include <string>

// Text helpers of the conversion report. Texts are UTF-8; each reads up to a first zero byte.
namespace GDTHelper {

// MD5 of the bytes as 32 upper-case hexadecimal digits (`ZVServer::md5` gives lower-case).
std::string MD5(const std::string& text);
// Form encoding: letters, digits and "-._~" stay, a space becomes "+", every other byte "%XX".
std::string URLEncode(const std::string& text);
// Each UTF-16 code unit XOR the key's code unit at the same place, the key repeated from its
// first unit. An empty key gives the text unchanged.
std::string XOR(const std::string& text, const std::string& key);
// Base64 with "=" padding of an ASCII text; a text with any other byte gives "".
std::string Base64(const std::string& text);

}  // namespace GDTHelper
