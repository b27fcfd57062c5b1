#pragma once
#include <string>

// The common head of an action's named parameters, so one table holds all three value types.
struct BNodeParamBase {
    explicit BNodeParamBase(std::string paramName) : name(std::move(paramName)) {}
    virtual ~BNodeParamBase() = default;
    std::string name;
};

// One named parameter of an action; T is int, float or std::string.
template <class T>
struct BNodeParam : BNodeParamBase {
    BNodeParam(std::string paramName, const T& paramValue) : BNodeParamBase(std::move(paramName)), value(paramValue) {}
    T value;
};
