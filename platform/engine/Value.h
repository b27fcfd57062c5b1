#pragma once
#include <string>
#include <unordered_map>
#include <vector>

namespace cocos2d {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

// One value of a property list: nothing, a boolean, a number, a string, a list or a map.
// The as... readers convert between the scalar kinds (a string "12" reads as 12) and give
// an empty list or map for any other kind.
class Value {
public:
    enum class Type { NONE, BOOLEAN, INTEGER, FLOAT, DOUBLE, STRING, VECTOR, MAP };

    static const Value Null;

    Value() = default;
    explicit Value(bool v) : type_(Type::BOOLEAN), bool_(v) {}
    explicit Value(int v) : type_(Type::INTEGER), int_(v) {}
    explicit Value(float v) : type_(Type::FLOAT), double_(v) {}
    explicit Value(double v) : type_(Type::DOUBLE), double_(v) {}
    explicit Value(const char* v) : type_(Type::STRING), string_(v ? v : "") {}
    explicit Value(const std::string& v) : type_(Type::STRING), string_(v) {}
    explicit Value(const ValueVector& v);
    explicit Value(const ValueMap& v);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    // Same kind and same contents (lists and maps compared element by element).
    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::NONE; }

    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    const ValueVector& asValueVector() const;
    ValueVector& asValueVector();
    const ValueMap& asValueMap() const;
    ValueMap& asValueMap();

private:
    void reset();
    void copyFrom(const Value& other);

    Type type_ = Type::NONE;
    bool bool_ = false;
    int int_ = 0;
    double double_ = 0;
    std::string string_;
    ValueVector* vector_ = nullptr;
    ValueMap* map_ = nullptr;
};

}  // namespace cocos2d
