#pragma once

// The object a behaviour tree works on, kept as one untyped pointer: the monster's controller
// for monster AI, the map manager's script record for stage scripts. The runner's owner owns
// the holder; nodes keep a plain pointer to it.
class BehaviorTarget {
public:
    template <class T>
    void setValue(T& object) {
        m_value = &object;
    }
    // Null until a value was set.
    template <class T>
    void getValue(T*& out) const {
        out = static_cast<T*>(m_value);
    }

private:
    void* m_value = nullptr;
};
