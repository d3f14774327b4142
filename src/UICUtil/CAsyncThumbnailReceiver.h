// Hands each thumbnail the generator made to its node presentation model, on the window thread.
#pragma once

#include "UICUtil/CAsyncThumbnailReceiverStates.h"

#include "oxf/OMReactive.h"

class OMThread;

namespace UICUtil {

class CNodePresentationModel;

class CAsyncThumbnailReceiver : public OMReactive {
public:
    explicit CAsyncThumbnailReceiver(OMThread* thread);
    ~CAsyncThumbnailReceiver() override = default;

    const char* getReactiveName() const override { return "CAsyncThumbnailReceiver"; }

    // Any thread: queues the served request (and its reference) to the receiver.
    void thumbnailLoaded(CNodePresentationModel* model);
    // Window thread: applies the thumbnail unless only the request still
    // holds the model, gives the request's reference back and lets waiting
    // requests follow.
    void apply(const OMEvent& event);

    CAsyncThumbnailReceiver_running m_running;
};

}  // namespace UICUtil
