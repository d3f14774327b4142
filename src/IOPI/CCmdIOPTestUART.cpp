/*
 * Sends one character through a UART and compares what comes back. doExecute prepares the point,
 * posts a read and then writes; the point's data-received call reaches the companion, whose state
 * calls onAnswer on the session's thread to judge the receive buffer. endTest undoes the
 * preparation, and the next execution then starts from the beginning.
 */
#include "IOPI/CCmdIOPTestUART.h"

#include "IOPI/IOPIEvents.h"
#include "IOPI/IOPointCasts.h"
#include "IOPI/IStreamReader.h"
#include "IOPI/IStreamWriter.h"
#include "IOPI/IUartDevice.h"
#include "IOPI/ScriptPointAccess.h"
#include "CMDI/CCmdSession.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <utility>

namespace IOPI {

namespace {
// The character sent; the same must come back.
constexpr std::uint8_t kTestText = 'B';
}  // namespace

CCmdIOPTestUART::CCmdIOPTestUART() = default;

CCmdIOPTestUART::~CCmdIOPTestUART()
{
    endTest();
}

void CCmdIOPTestUART::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
}

void CCmdIOPTestUART::forwardToChildren()
{
    // The companion stands for the whole preparation: while it exists, a repeated call changes
    // nothing. Without a session there is no thread to run it on, so nothing is set up and
    // prepareOnce later fails on the null point.
    if (m_context == nullptr && getSession() != nullptr) {
        m_context = new CUARTContext(*this, getSession()->getThread());
        m_point = toUartDevice(fetchPoint(m_name));
        m_context->startBehavior();
    }
}

bool CCmdIOPTestUART::prepareOnce()
{
    if (m_ready) {
        return true;
    }
    if (m_point == nullptr) {
        return false;
    }
    // The claim is remembered apart from m_ready, so a retry after a failed open does not claim
    // the point a second time.
    if (!m_claimed) {
        m_claimed = m_point->claim();
        if (!m_claimed) {
            return false;
        }
    }
    m_point->isAvailable();
    m_point->close();
    m_ready = m_point->registerCB(m_context);
    IStreamReader* reader = m_point->getReader();
    IStreamWriter* writer = m_point->getWriter();
    // Reader and writer are asked only once the point is open. Any failure clears m_ready, so the
    // next execution repeats these steps.
    if (!(m_point->open() && reader != nullptr && reader->isReady() && writer != nullptr && writer->isReady())) {
        m_ready = false;
    }
    return m_ready && m_claimed;
}

void CCmdIOPTestUART::doExecute()
{
    // A cancel forgot the point and the companion: prepare again.
    forwardToChildren();
    if (!prepareOnce()) {
        notifyFailed();
        return;
    }
    m_point->close();
    m_ready = m_point->registerCB(m_context);
    // open() stands first so that it is called even when the registration failed; with the
    // operands swapped, && would skip it.
    m_ready = m_point->open() && m_ready;
    // Wipes the answer of an earlier execution: a "B" left in the buffer could otherwise pass for
    // a new one.
    m_receiveBuffer = ' ';
    IStreamReader* reader = m_point->getReader();
    IStreamWriter* writer = m_point->getWriter();
    if (reader == nullptr || writer == nullptr) {
        notifyFailed();
        return;
    }
    // The read is posted before the character is sent, so an answer that comes back at once finds
    // a read waiting for it.
    reader->read(&m_receiveBuffer, 1);
    const std::uint8_t text = kTestText;
    writer->write(&text, 1);
    if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    } else if (m_timeoutMs == 0) {
        notifyFailed();
    }
}

void CCmdIOPTestUART::onAnswer()
{
    // An answer after a time-out or another end of the command is ignored, so it cannot report a
    // second result.
    if (!isRunning()) {
        return;
    }
    if (m_receiveBuffer == kTestText) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

void CCmdIOPTestUART::endTest()
{
    if (m_point != nullptr) {
        // The point forgets the companion and a pending read into the
        // receive buffer before either goes.
        m_point->registerCB(nullptr);
        if (m_claimed) {
            m_point->release();
            m_claimed = false;
        }
        m_point->close();
        m_point = nullptr;
    }
    // With m_ready and m_context both cleared, the next doExecute fetches the point and builds a
    // companion again.
    m_ready = false;
    if (m_context != nullptr) {
        // Deleted at once, or after the answer it is handling.
        std::exchange(m_context, nullptr)->endBehavior(true);
    }
}

CCmdIOPTestUART::CUARTContext::CUARTContext(CCmdIOPTestUART& command, OMThread* thread)
    : OMReactive(thread), m_command(command), m_event(new evIOPIUARTReceived()), m_waitResponse(getRootState())
{
    getRootState().setDefault(m_waitResponse);
}

// Defined here because deleting the kept event needs the full type of evIOPIUARTReceived, which
// the header only declares.
CCmdIOPTestUART::CUARTContext::~CUARTContext() = default;

void CCmdIOPTestUART::CUARTContext::dataReceived()
{
    // The event is kept: a refused post only loses this answer.
    gen(m_event.get());
}

}  // namespace IOPI
