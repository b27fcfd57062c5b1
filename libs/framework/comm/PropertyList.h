#pragma once
#include <map>
#include <string>

// A flat XML property list: one dictionary of strings, integers, reals and booleans, as the
// login data keeps it in the writable directory. Main thread only.
class PlistValue {
public:
    enum class Type { None, Boolean, Integer, Real, String };

    PlistValue() = default;
    static PlistValue boolean(bool v);
    static PlistValue integer(long long v);
    static PlistValue real(double v);
    static PlistValue string(const std::string& v);

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::None; }
    // Another kind reads as 0, false or "" (a string is not parsed).
    bool asBool() const { return type_ == Type::Boolean && bool_; }
    long long asInteger() const { return type_ == Type::Integer ? integer_ : 0; }
    double asReal() const { return type_ == Type::Real ? real_ : 0; }
    const std::string& asString() const { return string_; }

private:
    Type type_ = Type::None;
    bool bool_ = false;
    long long integer_ = 0;
    double real_ = 0;
    std::string string_;
};

using PlistMap = std::map<std::string, PlistValue>;

namespace PropertyList {

// False (and `out` empty) when the file is missing, not well-formed or holds no dictionary;
// entries of other kinds are skipped.
bool readFile(const std::string& fullPath, PlistMap& out);
// Writes the whole dictionary to a file beside `fullPath` and renames it over the old one;
// false (the old file untouched) when it cannot be written.
bool writeFile(const PlistMap& map, const std::string& fullPath);

}  // namespace PropertyList
