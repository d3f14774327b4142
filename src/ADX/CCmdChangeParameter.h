// "ChangeParameter": the host asks the owner of a parameter to take a value given as text.
#pragma once

#include "ADX/CCmdBase.h"

#include <cstdint>
#include <string>

namespace ADX {

class CADXParamHandler;

// "Id" (4-byte integer) and "Value" (text). The reply says that an owner
// took the request ("true"; the owner's broadcast follows), or why the
// change was refused ("false" with `CADXParamHandler::EChangeResult`: 5 an
// id the parameters do not know, 6 a value that does not fit the
// parameter's type or range, 8 no owner, 9 no room in the parameter pools).
class CCmdChangeParameter final : public CCmdBase {
public:
    static constexpr std::int32_t kErrorBadId = 5;

    CCmdChangeParameter(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength,
                        CADXParamHandler& parameters);

    bool execute() override;
    std::string getName() const override { return "ChangeParameter"; }
    std::string getReply() override;

protected:
    bool readArgument(CADXInputStream& input, const std::string& name, std::uint32_t valueLength) override;

private:
    CADXParamHandler& m_parameters;
    std::int32_t m_id{0};
    std::string m_value;
    bool m_hasId{false};
    bool m_valid{false};
    // An "Id" of the wrong length ended the reading.
    bool m_stopped{false};
    bool m_result{false};
};

}  // namespace ADX
