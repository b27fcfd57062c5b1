#pragma once

class CMediator;
class CModle;

// The part of a screen that handles input and logic: it binds the view's events in inited().
// Made by its mediator's initContorler(); it makes its model in initModle().
class CControler {
public:
    CControler() = default;
    CControler(const CControler&) = delete;
    CControler& operator=(const CControler&) = delete;
    // Deletes the model.
    virtual ~CControler();

    // Makes the model and stores it in m_modle; the base makes a plain CModle.
    virtual void initModle();
    virtual void inited() {}

    CModle* getModle() const { return m_modle; }
    // The mediator's target: null once that node has gone.
    void* getTarget() const;
    CMediator* getMediator() const { return m_mediator; }

    CModle* m_modle = nullptr;
    CMediator* m_mediator = nullptr;

private:
    friend class CMediator;
    void* m_target = nullptr;  // for a controller made without a mediator
};
