/*
 * Routes a test state to its handler notification and appends its name to a trace text.
 */
#include "MSBI/CMsgSrcResponse.h"

#include "MSBI/IMsgHandler.h"

#include <iterator>

namespace MSBI {

CMsgSrcResponse::CMsgSrcResponse(std::int32_t response) : m_response(response)
{
}

void CMsgSrcResponse::dispatchTo(IMsgHandler& handler) const
{
    handler.onMsgSrcResponse(*this);
}

void CMsgSrcResponse::writeDetails(std::string& text) const
{
    static constexpr const char* kNames[] = {"eTestNotYetStarted", "eTestRunning", "eTestStepping", "eTestPassed",
                                             "eTestFailed"};
    // The limit follows the table's size, five names here: 4 appends "eTestFailed", while 5 and
    // negative values append the invalid text.
    if (m_response >= 0 && m_response < static_cast<std::int32_t>(std::size(kNames))) {
        text += kNames[m_response];
    } else {
        text += "invalid response!";
    }
}

}  // namespace MSBI
