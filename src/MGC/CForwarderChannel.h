// The host-link end shared by the message forwarder's channels: the registration, the protocol notices, the reading of requests and the one state.
#pragma once

#include "MGC/MGCEvents.h"
#include "SPDI/CChannelRegistration.h"
#include "SPDI/IProtokollCB.h"
#include "SPDI/IProtokollPort.h"
#include "BTI/ITypedReader.h"
#include "BTI/ITypedWriter.h"
#include "SERI/IComplexType.h"
#include "oxf/OMOwnedState.h"
#include "oxf/OMReactive.h"

#include <cstdint>
#include <string>

namespace MGC {

// A reactive object serving channel `ChannelId`. The protocol callbacks only
// post the channel's events (`FailedId` for a lost link or a protocol error,
// `ReceivedId`, `SentId`); the state that takes `ReceivedId` calls
// `serveRequests`, which hands every waiting request text to `onRequest`.
// The request object is the channel object itself (one per channel).
template <std::uint8_t ChannelId, OMEventId FailedId, OMEventId ReceivedId, OMEventId SentId>
class CForwarderChannel : public OMReactive, public SPDI::IProtokollCB, public SERI::IComplexType {
public:
    static constexpr std::uint8_t kChannelId = ChannelId;

    // The one state, "initialized": serves the requests; sent reports are
    // taken without effect.
    class CInitialized final : public OMOwnedState<CForwarderChannel> {
    public:
        CInitialized(CForwarderChannel& owner, OMState& parent)
            : OMOwnedState<CForwarderChannel>(owner, parent, "initialized")
        {
        }
        bool handle(const OMEvent& event) override
        {
            if (event.getId() == FailedId) {
                this->m_owner.m_channel.lostNoticeTaken();
            }
            if (this->m_owner.handleOwnEvent(event)) {
                return true;
            }
            switch (event.getId()) {
            case ReceivedId:
                this->m_owner.serveRequests();
                return true;
            case SentId:
                this->m_owner.m_channel.sentNoticeTaken();
                return true;
            default:
                return OMState::handle(event);
            }
        }
    };

    // The channel on `manager` (null: false).
    bool registerChannel(SPDI::ISerialProtokollMGR* manager)
    {
        return m_channel.open(manager, kChannelId, this, *this);
    }
    void unregisterChannel() { m_channel.close(); }

    void protokollConnectionFailed() override
    {
        m_channel.noticeLost([this] { return post(*this, new CMGCEvent<FailedId>()); });
    }
    void protokollError() override { protokollConnectionFailed(); }
    void protokollReceived() override
    {
        m_channel.noticeReceived([this] { return post(*this, new CMGCEvent<ReceivedId>()); });
    }
    void protokollSent() override
    {
        m_channel.noticeSent([this] { return post(*this, new CMGCEvent<SentId>()); });
    }

    std::uint16_t getObjectId() const override { return 1; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    // Action of the state: every waiting request.
    void serveRequests()
    {
        m_channel.receiveEach([this](BTI::ITypedReader& reader) {
            std::string text;
            reader.readString(text);
            onRequest(text);
        });
    }

protected:
    explicit CForwarderChannel(OMThread* thread) : OMReactive(thread), m_initialized(*this, getRootState())
    {
        getRootState().setDefault(m_initialized);
    }

    // One request's text.
    virtual void onRequest(const std::string& text) = 0;
    // An event the channel's own kind takes before the state does (true:
    // taken). Here: none.
    virtual bool handleOwnEvent(const OMEvent& /*event*/) { return false; }
    // The state's taking of a sent notice, for a kind that takes it itself.
    void sentNoticeTaken() { m_channel.sentNoticeTaken(); }

    bool isChannelOpen() const { return m_channel.getPort() != nullptr; }
    // Sends `text` to the host; nothing while the channel is not open.
    void sendToHost(const std::string& text)
    {
        if (!isChannelOpen()) {
            return;
        }
        MMU::CRcPtr<BTI::ITypedWriter> writer;
        m_channel.getPort()->createWriter(writer);
        writer->writeString(text);
    }

private:
    SPDI::CChannelRegistration m_channel;
    CInitialized m_initialized;
};

}  // namespace MGC
