// What a handler of the id-based message bus offers: acceptance by id and one notification per bus message kind.
#pragma once

#include <cstdint>

namespace MSBI {

class IMsg;
class CMsgAppModeStarted;
class CMsgEbyRecalculateStitchData;
class CMsgEbyRecalculateStitchDataAbort;
class CMsgEbyRecalculateStitchDataProgress;
class CMsgEbyRecalculateStitchDataResult;
class CMsgPTUserConfirmed;
class CMsgSrcCommand;
class CMsgSrcResponse;
class CMsgUIMessageBox;
class CMsgUIMessageBoxResult;

// The bus calls `dispatch` on its own thread for each message the handler
// accepts; the handler runs the notification there (`CMsgHandler`) or on a
// thread of its own (`CMsgBusClient`). Notifications do nothing by default.
class IMsgHandler {
public:
    IMsgHandler() = default;
    virtual ~IMsgHandler() = default;

    IMsgHandler(const IMsgHandler&) = delete;
    IMsgHandler& operator=(const IMsgHandler&) = delete;

    virtual void dispatch(const IMsg& message) = 0;
    virtual const char* getName() const = 0;
    virtual bool accepts(const IMsg& message) const = 0;
    virtual bool acceptsId(std::int32_t id) const = 0;

    virtual void onMsgAppModeStarted(const CMsgAppModeStarted& /*message*/) {}
    virtual void onMsgEbyRecalculateStitchData(const CMsgEbyRecalculateStitchData& /*message*/) {}
    virtual void onMsgEbyRecalculateStitchDataAbort(const CMsgEbyRecalculateStitchDataAbort& /*message*/) {}
    virtual void onMsgEbyRecalculateStitchDataProgress(const CMsgEbyRecalculateStitchDataProgress& /*message*/) {}
    virtual void onMsgEbyRecalculateStitchDataResult(const CMsgEbyRecalculateStitchDataResult& /*message*/) {}
    // After a subscribe: whether the handler was added (false: it was in the list already).
    virtual void onSubscribed(bool /*added*/) {}
    // After an unsubscribe: whether the handler was in the list.
    virtual void onUnsubscribed(bool /*removed*/) {}
    virtual void onMsgPTUserConfirmed(const CMsgPTUserConfirmed& /*message*/) {}
    virtual void onMsgSrcCommand(const CMsgSrcCommand& /*message*/) {}
    virtual void onMsgSrcResponse(const CMsgSrcResponse& /*message*/) {}
    virtual void onMsgUIMessageBox(const CMsgUIMessageBox& /*message*/) {}
    virtual void onMsgUIMessageBoxResult(const CMsgUIMessageBoxResult& /*message*/) {}

    virtual void setAcceptedId(std::int32_t id, bool on) = 0;
};

}  // namespace MSBI
