// Makes the thumbnails of slow media off the window thread: one request per node presentation model, served in order on the thread "ThumbnailGenerator".
#pragma once

#include "UICUtil/CAsyncThumbnailGeneratorStates.h"

#include "oxf/OMReactive.h"

#include <cstddef>
#include <cstdint>
#include <deque>

class OMThread;

namespace UIF {
class IUIFBitmapProvider;
}

namespace UICUtil {

class CAsyncThumbnailReceiver;
class CNodePresentationModel;

// Starts the thumbnail service once per process: the thread
// "ThumbnailGenerator" (the calling thread's priority + 1, stack 8192, queue
// 128) with the generator, and the receiver bound to `resultThread`. Called
// on the window thread by every browser before it makes a node model.
void startThumbnailService(OMThread* resultThread);
// Ends the service (the generator, its thread and the receiver are deleted).
// Only when no request is under way: a request still queued keeps its model.
void stopThumbnailService();
// Null while the service is not started.
CAsyncThumbnailGenerator* thumbnailGenerator();
CAsyncThumbnailReceiver* thumbnailReceiver();

// The request's reference to a model is taken on the window thread and given
// back there by the receiver, also for a request the generator skipped: a
// model and the providers it holds are destroyed on the window thread only.
class CAsyncThumbnailGenerator : public OMReactive {
public:
    static constexpr const char* kThreadName = "ThumbnailGenerator";
    static constexpr std::size_t kStackSize = 8192;
    static constexpr std::size_t kQueueSize = 128;
    static constexpr const char* kPlaceholderName = "usdf0023";
    // Requests under way at once (queued, served or on their way back): the
    // results never fill the window thread's queue, which also takes input.
    static constexpr std::size_t kMaxInFlight = 16;
    static_assert(kMaxInFlight < kQueueSize);

    // Made on the window thread (the placeholder is looked up there).
    explicit CAsyncThumbnailGenerator(OMThread* thread);
    ~CAsyncThumbnailGenerator() override;

    const char* getReactiveName() const override { return "CAsyncThumbnailGenerator"; }

    // Window thread. Adds the request's reference to `model` and queues it;
    // nothing for null. Beyond `kMaxInFlight` requests under way (or while
    // the queue refuses) the request waits in a list of the window thread and
    // follows, in order, as results come back.
    void loadThumbnail(CNodePresentationModel* model);
    // Window thread: a request came back; the next waiting ones are queued.
    void requestDone();
    std::size_t waitingCount() const { return m_waiting.size(); }
    std::size_t inFlightCount() const { return m_inFlight; }
    UIF::IUIFBitmapProvider* placeholder() const { return m_placeholder; }

    // Generator thread: serves one request and passes the model on.
    void serve(const OMEvent& event);

    CAsyncThumbnailGenerator_running m_running;

private:
    bool queueRequest(CNodePresentationModel* model);
    void queueWaiting();

    UIF::IUIFBitmapProvider* m_placeholder{nullptr};
    // Window thread only.
    std::deque<CNodePresentationModel*> m_waiting;
    std::size_t m_inFlight{0};
};

}  // namespace UICUtil
