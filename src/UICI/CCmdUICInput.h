// Script command: checks a text that a script or the host sends as the user's input (`CMsgUICInput`).
#pragma once

#include "UICI/CMsgUICInput.h"

#include "CMDI/ICmd.h"

#include <memory>
#include <string>

namespace UICI {

// "Text": the expected input; "WaitForInput" (false by default). Without
// waiting it ends at once, successful when the last input received equals
// "Text" exactly. Waiting, it ends on the next input: successful when that
// text equals "Text", failed otherwise (that text is not kept). Inputs that
// arrive while it does not wait become the last input.
class CCmdUICInput : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdUICInput";

    CCmdUICInput();
    ~CCmdUICInput() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

    void onMsgUICInput(const CMsgUICInput& message);
    const std::string& lastInput() const { return m_lastInput; }

protected:
    // Listens from the moment its script is attached on the session's
    // thread, so that input sent before the execution counts.
    void onAttached() override;

private:
    class CReceiver;
    void makeReceiver();

    std::string m_text;
    bool m_waitForInput{false};
    std::string m_lastInput;
    // Made on the session's thread, which delivers the input there.
    std::unique_ptr<CReceiver> m_receiver;
};

}  // namespace UICI
