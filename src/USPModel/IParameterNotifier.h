// Tells the sewing side which parameters the elements of a tree follow, and passes changes of element parameters on.
#pragma once

#include <cstdint>

namespace PARI {
class CParameter;
class IParameterSet;
}  // namespace PARI

namespace USP {

// Implemented by the processor's adapter. An element registers exactly the
// parameters it linked and unregisters the same set when it unlinks them.
class IParameterNotifier {
public:
    virtual ~IParameterNotifier() = default;

    virtual void registerParameters(const PARI::IParameterSet& parameters) = 0;
    virtual void unregisterParameters(const PARI::IParameterSet& parameters) = 0;
    // The pattern, segment and action numbers of the processor's position.
    virtual bool getCurrentPosition(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) = 0;
    // The parameter that holds a repeat remainder of an element.
    virtual void noteRepeatRemainder(PARI::CParameter& parameter) = 0;
    // A changed element parameter, with two flags, the element's numbers
    // (-1 for none) and one further flag.
    virtual void publishParameter(PARI::CParameter& parameter, bool first, bool second, std::int32_t pattern,
                                  std::int32_t segment, std::int32_t action, std::int32_t further) = 0;
    // The same with two further values.
    virtual void publishParameter(PARI::CParameter& parameter, bool first, bool second, std::int32_t pattern,
                                  std::int32_t segment, std::int32_t action, std::int32_t further,
                                  std::int32_t extra) = 0;
    // The same without the further flag.
    virtual void publishParameter(PARI::CParameter& parameter, bool first, bool second, std::int32_t pattern,
                                  std::int32_t segment, std::int32_t action) = 0;
    // New limits of a parameter the element reports to the machine.
    virtual void publishStateOutputRange(PARI::CParameter& parameter, bool first, bool second, std::int32_t pattern,
                                         std::int32_t segment, std::int32_t action) = 0;
    virtual void noticeId(std::int32_t id) = 0;
};

}  // namespace USP
