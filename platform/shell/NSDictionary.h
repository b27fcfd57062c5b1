#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

// The command dictionaries the shell and the account service exchange: text, number and
// block values by key. Values are copied; a block runs on whatever thread calls it.
class NSDictionary {
public:
    using Block = std::function<void(const NSDictionary&)>;

    NSDictionary& setString(const std::string& key, const std::string& value);
    NSDictionary& setNumber(const std::string& key, long long value);
    NSDictionary& setBlock(const std::string& key, Block block);

    bool has(const std::string& key) const { return values_.count(key) != 0; }
    // A text value, or a number as decimal text; "" when absent or a block.
    std::string stringForKey(const std::string& key) const;
    // The integer value of a number or of a text's leading digits (0 when there are none).
    long long integerForKey(const std::string& key) const;
    // Null block when absent or not a block.
    Block blockForKey(const std::string& key) const;
    bool isNumber(const std::string& key) const;
    bool isText(const std::string& key) const;
    // The keys in their sorted order.
    std::vector<std::string> keys() const;
    size_t count() const { return values_.size(); }

private:
    struct Value {
        enum class Kind { Text, Number, Block } kind = Kind::Text;
        std::string text;
        long long number = 0;
        Block block;
    };
    std::map<std::string, Value> values_;
};
