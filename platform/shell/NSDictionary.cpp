/*
 * Stores text, numbers and blocks in one sorted map, each entry tagged with its kind, which the
 * getters check before they read. The setters return the dictionary so that calls can be chained.
 * An absent key or a kind that cannot be converted gives an empty result instead of an error.
 */
#include "shell/NSDictionary.h"

#include <cstdlib>

NSDictionary& NSDictionary::setString(const std::string& key, const std::string& value) {
    // Starting from a fresh Value drops whatever the key held before, of whatever kind; the other
    // setters do the same.
    Value v;
    v.kind = Value::Kind::Text;
    v.text = value;
    values_[key] = std::move(v);
    return *this;
}

NSDictionary& NSDictionary::setNumber(const std::string& key, long long value) {
    Value v;
    v.kind = Value::Kind::Number;
    v.number = value;
    values_[key] = std::move(v);
    return *this;
}

NSDictionary& NSDictionary::setBlock(const std::string& key, Block block) {
    Value v;
    v.kind = Value::Kind::Block;
    v.block = std::move(block);
    values_[key] = std::move(v);
    return *this;
}

std::string NSDictionary::stringForKey(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return "";
    // 42 reads as "42".
    if (it->second.kind == Value::Kind::Number) return std::to_string(it->second.number);
    return it->second.kind == Value::Kind::Text ? it->second.text : "";
}

long long NSDictionary::integerForKey(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    if (it->second.kind == Value::Kind::Number) return it->second.number;
    if (it->second.kind != Value::Kind::Text) return 0;
    // "12ab" gives 12 and "abc" gives 0; a number too large for long long is clamped to its limit.
    return std::strtoll(it->second.text.c_str(), nullptr, 10);
}

NSDictionary::Block NSDictionary::blockForKey(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.kind != Value::Kind::Block) return nullptr;
    return it->second.block;
}

bool NSDictionary::isNumber(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.kind == Value::Kind::Number;
}

bool NSDictionary::isText(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.kind == Value::Kind::Text;
}

std::vector<std::string> NSDictionary::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    // The order is that of string comparison, so "10" comes before "9".
    for (const auto& entry : values_) out.push_back(entry.first);
    return out;
}
