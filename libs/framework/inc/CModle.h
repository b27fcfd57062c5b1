#pragma once

class CControler;
class CMediator;

// The part of a screen that talks to the game server: it registers its answer handlers in
// inited() and removes them in its destructor.
class CModle {
public:
    CModle() = default;
    CModle(const CModle&) = delete;
    CModle& operator=(const CModle&) = delete;
    virtual ~CModle() = default;

    virtual void inited() {}

    CControler* getControler() const { return m_controller; }
    CMediator* getMediator() const { return m_mediator; }

    CControler* m_controller = nullptr;
    CMediator* m_mediator = nullptr;
};
