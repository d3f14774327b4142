// "ParameterRequest": the host starts or stops hearing of the changes of one parameter ("ParameterData").
#pragma once

#include "ADX/CCmdBase.h"

#include <cstdint>
#include <string>

namespace ADX {

class CADXParamHandler;

// "ParameterId" (4-byte integer, 0 when absent) and "Action" ("notify" or
// "remove"). An id outside the parameter table is refused with 5.
class CCmdParameterRequest final : public CCmdBase {
public:
    static constexpr std::int32_t kErrorNoAction = 1;
    static constexpr std::int32_t kErrorBadId = 5;

    CCmdParameterRequest(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength,
                         CADXParamHandler& parameters);

    bool execute() override;
    std::string getName() const override { return "ParameterRequest"; }
    std::string getReply() override;

protected:
    bool readArgument(CADXInputStream& input, const std::string& name, std::uint32_t valueLength) override;

private:
    enum class EAction : std::int32_t { None = 0, Notify = 1, Remove = 2 };

    CADXParamHandler& m_parameters;
    EAction m_action{EAction::None};
    std::int32_t m_id{0};
    bool m_ready{false};
    bool m_stopped{false};
    bool m_result{false};
};

}  // namespace ADX
