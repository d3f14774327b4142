// Passes the warnings and errors of the element trees on to the processor's error manager.
#pragma once

#include "USP/IErrorManager.h"
#include "USPModel/IElementErrorReporter.h"

#include <cstdint>
#include <string>

namespace USP {

// The codes are the processor's error and warning codes.
class CElementErrorForwarder : public IElementErrorReporter {
public:
    explicit CElementErrorForwarder(IErrorManager& errorManager) : myErrorManager(errorManager) {}

    void doError(std::int32_t code, const std::string& text) override
    {
        myErrorManager.doError(static_cast<USPI::EError>(code), text.c_str());
    }
    void doError(std::int32_t code, std::int32_t parameterId, const std::string& text) override
    {
        myErrorManager.doError(static_cast<USPI::EError>(code), parameterId, text.c_str());
    }
    void doWarning(std::int32_t code, std::int32_t parameterId, const std::string& text) override
    {
        myErrorManager.doWarning(static_cast<USPI::EWarning>(code), parameterId, text.c_str());
    }

private:
    IErrorManager& myErrorManager;
};

}  // namespace USP
