#pragma once
#include <google/protobuf/message_lite.h>

// The one prototype of message class T. Every id row of T, in whichever group it is listed,
// gets this same object, so a frame under any of T's ids replaces what the last one left.
// Created on first use and kept until the program ends.
template <class T>
google::protobuf::MessageLite* sharedPrototype() {
    static T prototype;
    return &prototype;
}
