// Host-link channel 85: a zlib-compressed picture of the screen, a tap on the screen, and a fixed answer.
#pragma once

#include "DSS/CDisplaySnapShotStates.h"
#include "PDCI/CMsgPDCPointingStateChanged.h"
#include "SPDI/CChannelRegistration.h"
#include "SPDI/IProtokollCB.h"
#include "oxf/OMReactive.h"

#include <cstdint>
#include <string>

namespace BTI {
class ITypedReader;
class ITypedWriter;
}  // namespace BTI

namespace SPDI {
class ISerialProtokollMGR;
}

namespace DSS {

// Requests are longs: 0 a snapshot (a 10-byte header, then one zlib stream
// of the pixels), 1 pointer, x, y a tap (a press and a release of the touch
// pointer, answered with 0), 2 answered with 256. Anything else, or a
// request cut short, is a trace line and no answer. Lives on the "DSS"
// thread; the protocol callbacks only post an event.
class CDisplaySnapShot : public OMReactive,
                         public SPDI::IProtokollCB,
                         public PDCI::CMsgPDCPointingStateChanged::CMsgPDCPointingStateChangedSender {
public:
    static constexpr std::uint8_t kChannelId = 85;
    static constexpr std::int32_t kSnapshot = 0;
    static constexpr std::int32_t kTap = 1;
    static constexpr std::int32_t kQuestion = 2;
    static constexpr std::int32_t kQuestionAnswer = 256;

    explicit CDisplaySnapShot(OMThread* thread);
    ~CDisplaySnapShot() override;

    bool registerChannel(SPDI::ISerialProtokollMGR* manager);
    void unregisterChannel();

    void protokollConnectionFailed() override {}
    void protokollError() override {}
    void protokollReceived() override;
    void protokollSent() override {}

    // Action of the state: every waiting request.
    void serveRequests();

    const char* getReactiveName() const override { return "CDisplaySnapShot"; }

private:
    void serveRequest(BTI::ITypedReader& request);
    void writeSnapshot(BTI::ITypedWriter& writer);
    // Whether the press and the release were sent (false: refused).
    bool tap(std::int32_t pointer, std::int32_t x, std::int32_t y);

    SPDI::CChannelRegistration m_channel;
    CDisplaySnapShot_initialized m_initialized;
};

}  // namespace DSS
