/*
 * A tagged value holding nothing, a bool, a number, a string, a list or a map. type_ says which
 * member counts; lists and maps sit in heap objects owned by exactly one Value, so copies are deep
 * and moves hand over the pointer. The as... readers convert between scalar types and fall back to
 * zero, false or empty, but the non-const container accessors change the value itself.
 */
#include "engine/Value.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace cocos2d {
namespace {
// Static storage, because the const accessors return references to these.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
}  // namespace

const Value Value::Null;

Value::Value(const ValueVector& v) : type_(Type::VECTOR), vector_(new ValueVector(v)) {}
Value::Value(const ValueMap& v) : type_(Type::MAP), map_(new ValueMap(v)) {}

Value::Value(const Value& other) {
    copyFrom(other);
}

// Clearing the source's pointers keeps both destructors from deleting the same container. The
// source ends as NONE.
Value::Value(Value&& other) noexcept
    : type_(other.type_),
      bool_(other.bool_),
      int_(other.int_),
      double_(other.double_),
      string_(std::move(other.string_)),
      vector_(other.vector_),
      map_(other.map_) {
    other.vector_ = nullptr;
    other.map_ = nullptr;
    other.type_ = Type::NONE;
}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // The copy is finished before the old content is freed, so assigning an element of this
        // value's own list to it works, and a failed allocation leaves it unchanged.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this == &other) return *this;
    // Frees the container held so far, whose pointer is overwritten below.
    reset();
    type_ = other.type_;
    bool_ = other.bool_;
    int_ = other.int_;
    double_ = other.double_;
    string_ = std::move(other.string_);
    vector_ = other.vector_;
    map_ = other.map_;
    other.vector_ = nullptr;
    other.map_ = nullptr;
    other.type_ = Type::NONE;
    return *this;
}

Value::~Value() {
    reset();
}

// Old numbers and text may remain in their members; with type NONE they are not read.
void Value::reset() {
    delete vector_;
    delete map_;
    vector_ = nullptr;
    map_ = nullptr;
    type_ = Type::NONE;
}

// Overwrites the pointers without deleting them, so it must run on a value that owns no container,
// as in the copy constructor.
void Value::copyFrom(const Value& other) {
    type_ = other.type_;
    bool_ = other.bool_;
    int_ = other.int_;
    double_ = other.double_;
    string_ = other.string_;
    vector_ = other.vector_ ? new ValueVector(*other.vector_) : nullptr;
    map_ = other.map_ ? new ValueMap(*other.map_) : nullptr;
}

bool Value::operator==(const Value& other) const {
    // No conversion takes place: integer 1 differs from double 1, and a FLOAT differs from a
    // DOUBLE of the same number.
    if (type_ != other.type_) return false;
    switch (type_) {
        case Type::NONE:
            return true;
        case Type::BOOLEAN:
            return bool_ == other.bool_;
        case Type::INTEGER:
            return int_ == other.int_;
        case Type::FLOAT:
        case Type::DOUBLE:
            return double_ == other.double_;
        case Type::STRING:
            return string_ == other.string_;
        case Type::VECTOR:
            return asValueVector() == other.asValueVector();
        case Type::MAP:
            return asValueMap() == other.asValueMap();
    }
    return false;
}

bool Value::asBool() const {
    switch (type_) {
        case Type::BOOLEAN:
            return bool_;
        case Type::INTEGER:
            return int_ != 0;
        case Type::FLOAT:
        case Type::DOUBLE:
            return double_ != 0;
        case Type::STRING:
            // Any other text is true, including "no" and "0.0".
            return !(string_ == "0" || string_ == "false" || string_.empty());
        default:
            // Lists and maps are false even when they have elements.
            return false;
    }
}

int Value::asInt() const {
    switch (type_) {
        case Type::BOOLEAN:
            return bool_ ? 1 : 0;
        case Type::INTEGER:
            return int_;
        case Type::FLOAT:
        case Type::DOUBLE:
            // The fraction is cut towards zero: 2.9 gives 2 and -2.9 gives -2.
            return static_cast<int>(double_);
        case Type::STRING:
            // Leading digits are enough: "12abc" gives 12, and "abc" gives 0.
            return static_cast<int>(std::strtol(string_.c_str(), nullptr, 10));
        default:
            return 0;
    }
}

float Value::asFloat() const {
    return static_cast<float>(asDouble());
}

double Value::asDouble() const {
    switch (type_) {
        case Type::BOOLEAN:
            return bool_ ? 1 : 0;
        case Type::INTEGER:
            return int_;
        case Type::FLOAT:
        case Type::DOUBLE:
            return double_;
        case Type::STRING:
            return std::strtod(string_.c_str(), nullptr);
        default:
            return 0;
    }
}

std::string Value::asString() const {
    char text[64];
    switch (type_) {
        case Type::BOOLEAN:
            return bool_ ? "true" : "false";
        case Type::INTEGER:
            std::snprintf(text, sizeof(text), "%d", int_);
            return text;
        case Type::FLOAT:
        case Type::DOUBLE:
            // "%g" keeps six significant digits, so 1234567.0 becomes "1.23457e+06" and the text
            // may not restore the number.
            std::snprintf(text, sizeof(text), "%g", double_);
            return text;
        case Type::STRING:
            return string_;
        default:
            return "";
    }
}

const ValueVector& Value::asValueVector() const {
    return vector_ ? *vector_ : kEmptyVector;
}

ValueVector& Value::asValueVector() {
    // Calling this on another type discards its content and leaves an empty list, so an INTEGER 5
    // is lost. Use a const Value to look without converting.
    if (!vector_) {
        reset();
        type_ = Type::VECTOR;
        vector_ = new ValueVector();
    }
    return *vector_;
}

const ValueMap& Value::asValueMap() const {
    return map_ ? *map_ : kEmptyMap;
}

ValueMap& Value::asValueMap() {
    // The same conversion applies here: a list asked for as a map is deleted and replaced by an
    // empty map.
    if (!map_) {
        reset();
        type_ = Type::MAP;
        map_ = new ValueMap();
    }
    return *map_;
}

}  // namespace cocos2d
