// Knob mappings that note what the window's widgets push and pop, and a main application that only lends the window that mapping.
#pragma once

#include "support/CStateRecorder.h"

#include "UICI/CUIConfirmationToken.h"
#include "UICI/CUIParamAdapter.h"
#include "UICI/IMIEMapAction.h"
#include "UICI/IUIAction.h"
#include "UICI/IUIMainApp.h"
#include "UIF/CUIFValueModel.h"

#include <string>

namespace ebywintest {

// Notes each run of a knob mapping's push or pop; a push keeps its action, which a test may run as the knob would.
class CNoteAction : public UICI::IUIAction {
public:
    CNoteAction(CStateRecorder& notes, std::string line, UICI::IUIAction* held = nullptr)
        : m_notes(notes), m_line(std::move(line))
    {
        UIF::replaceHeld(m_held, held);
    }
    ~CNoteAction() override { UIF::replaceHeld(m_held, static_cast<UICI::IUIAction*>(nullptr)); }
    CNoteAction(const CNoteAction&) = delete;
    CNoteAction& operator=(const CNoteAction&) = delete;
    void run(float /*context*/) override { m_notes.note(m_line); }
    UICI::IUIAction* held() const { return m_held; }
    const std::string& line() const { return m_line; }

private:
    CStateRecorder& m_notes;
    std::string m_line;
    UICI::IUIAction* m_held{nullptr};
};

class CNoteKnobs : public UICI::IMIEMapAction {
public:
    explicit CNoteKnobs(CStateRecorder& notes) : m_notes(notes) {}
    UICI::IUIAction* createActionPopAction(std::int32_t encoder) override
    {
        return new CNoteAction(m_notes, "pop knob " + std::to_string(encoder));
    }
    UICI::IUIAction* createActionPushAction(std::int32_t encoder, UICI::IUIAction* action, float factor) override
    {
        return new CNoteAction(
            m_notes, "push knob " + std::to_string(encoder) + " " + std::to_string(static_cast<int>(factor)), action);
    }
    UICI::IUIAction* createActionPushNULLAction(std::int32_t encoder) override
    {
        return new CNoteAction(m_notes, "push nothing " + std::to_string(encoder));
    }
    // "push parameter <encoder> <id> <degrees> <step in thousandths>".
    UICI::IUIAction* createActionPushParamAction(std::int32_t encoder, UICI::CUIParamAdapter* adapter, float degrees,
                                                 float step) override
    {
        return new CNoteAction(m_notes, "push parameter " + std::to_string(encoder) + " " +
                                            std::to_string(adapter != nullptr ? adapter->parameterId() : -1) + " " +
                                            std::to_string(static_cast<int>(degrees)) + " " +
                                            std::to_string(static_cast<int>(step * 1000.0f + 0.5f)));
    }
    UICI::IUIAction* createActionPushValueAction(std::int32_t encoder, UIF::CUIFValueModel* /*model*/,
                                                 float /*degrees*/, float /*step*/) override
    {
        return new CNoteAction(m_notes, "push value " + std::to_string(encoder));
    }

private:
    CStateRecorder& m_notes;
};

// A main application that only lends the window its knob mapping.
class CKnobsApp : public UICI::IUIMainApp {
public:
    explicit CKnobsApp(UICI::IMIEMapAction& knobs) : m_knobs(knobs) {}
    ~CKnobsApp() override { stopDispatching(); }
    CKnobsApp(const CKnobsApp&) = delete;
    CKnobsApp& operator=(const CKnobsApp&) = delete;
    void initializeStep(UICI::CUIConfirmationToken* token) override { token->release(); }
    UICI::IMIEMapAction* mieMapAction() override { return &m_knobs; }
    UICI::IUISubApp* objectByKind(std::int32_t /*runMode*/, std::int32_t /*subMode*/) override { return nullptr; }

private:
    UICI::IMIEMapAction& m_knobs;
};

}  // namespace ebywintest
