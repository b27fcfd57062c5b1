#pragma once

// The one instance of T for the whole process: created with `new` on the first Instance() call
// and never destroyed, so it can still be used while other objects are torn down at exit.
// Main thread only: the first call is not guarded against a race.
template <class T>
class SingletonHolder {
public:
    static T* Instance() {
        if (instance_ == nullptr) instance_ = new T();
        return instance_;
    }

private:
    static T* instance_;
};

template <class T>
T* SingletonHolder<T>::instance_ = nullptr;
