#pragma once

// Base of every listener description.
class TBaseEventHandle {
public:
    TBaseEventHandle() = default;

    int m_tag = 0;
};
