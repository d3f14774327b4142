#include "IOPI/StepperCommandSupport.h"

#include "IOPI/IOPCommandSupport.h"
#include "CMDI/CCmdSession.h"
#include "CMDI/ICmd.h"
#include "TCSI/Assert.h"
#include "TCSI/TraceTypes.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace IOPI {

namespace {

// A decimal integer at the start of `text`; false when there are no digits.
bool parseLeadingInteger(const std::string& text, std::int32_t& value)
{
    std::size_t index = 0;
    while (index < text.size() && std::isspace(static_cast<unsigned char>(text[index])) != 0) {
        ++index;
    }
    bool negative = false;
    if (index < text.size() && (text[index] == '+' || text[index] == '-')) {
        negative = text[index] == '-';
        ++index;
    }
    const std::size_t first = index;
    std::int64_t magnitude = 0;
    constexpr std::int64_t kLimit = static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1;
    while (index < text.size() && std::isdigit(static_cast<unsigned char>(text[index])) != 0) {
        magnitude = std::min<std::int64_t>(magnitude * 10 + (text[index] - '0'), kLimit);
        ++index;
    }
    if (index == first) {
        return false;
    }
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    value = static_cast<std::int32_t>(std::clamp<std::int64_t>(signedValue, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
    return true;
}

}  // namespace

std::int32_t endConditionCode(const std::string& text)
{
    if (text == "PositiveEdge") {
        return 1;
    }
    if (text == "NegativeEdge") {
        return 2;
    }
    if (text == "BothEdges") {
        return 3;
    }
    return 0;
}

std::int32_t numberOrVariable(const CMDI::ICmd& command, const std::string& text, const char* label)
{
    std::int32_t value = 0;
    if (readSessionInteger(command, text, value) || parseLeadingInteger(text, value)) {
        return value;
    }
    command.traceText(std::string(label) + "-Variable: " + text + " not defined!", TCSI::kError);
    return 0;
}

void attachCompanion(CMDI::ICmd& command, CStepperMotionCompanion*& companion, CStepperMotionCompanion::IClient* client,
                     const char* source)
{
    if (companion != nullptr) {
        return;
    }
    CMDI::CCmdSession* session = command.getSession();
    OMThread* thread = session != nullptr ? session->getThread() : nullptr;
    if (!VXK_CHECK(thread != nullptr, source, 24)) {
        return;
    }
    companion = new CStepperMotionCompanion(thread, client, source);
}

void releaseCompanion(CStepperMotionCompanion*& companion)
{
    if (companion != nullptr) {
        companion->release();
        companion = nullptr;
    }
}

}  // namespace IOPI
