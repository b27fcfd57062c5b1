#pragma once

class CControler;
class CModle;

// The part of a screen that owns its view. registerTarget binds the screen to the node that
// holds its view: the subclass's controller and model are made and linked, then the
// mediator's, the controller's and the model's inited() run in that order, so the view exists
// before the controller binds to it and both before the model asks the server. dispose()
// deletes the model, the controller and the mediator itself, in that order. Main thread only.
class CMediator {
public:
    CMediator() = default;
    CMediator(const CMediator&) = delete;
    CMediator& operator=(const CMediator&) = delete;
    // Deletes the controller (and with it the model).
    virtual ~CMediator();

    // The current target again does nothing; another target replaces the controller and model.
    virtual void registerTarget(void* target);
    // Builds the view; nothing in the base.
    virtual void inited() {}
    // `this` is invalid afterwards.
    virtual void dispose();
    // Whether the screen is shown now.
    virtual bool isVisiable() = 0;
    // Makes the controller and stores it in m_controller; the base makes a plain CControler.
    virtual void initContorler();

    void* getTarget() const { return m_target; }
    CControler* getControler() const { return m_controller; }
    // The controller's model, or null.
    CModle* getModle() const;

protected:
    // The model, then the controller.
    void deleteTriad();

    CControler* m_controller = nullptr;
    void* m_target = nullptr;
};
