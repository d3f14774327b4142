// Script command: stores whether the main shaft is in a window (1 or 0) in a session variable, once or from then on.
#pragma once

#include "UMSI/CMsgUMSPositionWindowReached.h"
#include "CMDI/ICmd.h"

#include <memory>
#include <string>

namespace UMSI {

// Succeeds with the window's first report; with "UpdatePermanently" the
// variable keeps following the window after the command has ended.
class CCmdUMSWindowStateToVariable : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdUMSWindowStateToVariable";

    CCmdUMSWindowStateToVariable();
    ~CCmdUMSWindowStateToVariable() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

protected:
    void onCancel() override;

private:
    class CPositionWindowReachedReceiver;

    void onWindowReached(const CMsgUMSPositionWindowReached& message);

    std::string m_windowName;
    std::string m_variable;
    bool m_updatePermanently{false};
    std::unique_ptr<CPositionWindowReachedReceiver> m_receiver;
};

}  // namespace UMSI
