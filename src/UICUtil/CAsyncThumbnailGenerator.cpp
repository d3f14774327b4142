/*
 * Loads thumbnails on a thread of its own and sends the served models back to the window thread.
 * `loadThumbnail` puts a model in `m_waiting`, and `queueWaiting` turns waiting models into events
 * while fewer than 16 are under way. `serve` handles such an event on the generator thread and
 * passes the model to the receiver, whose `apply` ends in `requestDone`, so the next waiting model
 * can follow. Until `startThumbnailService` has run, the two accessors return null.
 */
#include "UICUtil/CAsyncThumbnailGenerator.h"

#include "UICUtil/CAsyncThumbnailReceiver.h"
#include "UICUtil/CNodePresentationModel.h"
#include "UICUtil/UICUtilEvents.h"

#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/IUIFBitmapProvider.h"
#include "THMI/IThreadMGR.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMOSFactory.h"
#include "oxf/OMThread.h"

#include <new>

namespace UICUtil {

namespace {

// The service: made once, on the window thread, and ended by `stopThumbnailService`.
OMThread* g_thread = nullptr;
CAsyncThumbnailGenerator* g_generator = nullptr;
CAsyncThumbnailReceiver* g_receiver = nullptr;

// The configured priority number of the calling thread.
int callerPriority()
{
    // A thread manager is asked first, by thread id. Without one the current `OMThread` gives its
    // own priority, or 0 if there is none, and the generator thread then gets 1.
    if (THMI::IThreadMGR* manager = THMI::IThreadMGR::findInstance()) {
        return manager->getThreadPriority(OMOSFactory::instance()->getCurrentThreadId());
    }
    const OMThread* current = OMThread::getCurrentThread();
    return current != nullptr ? current->getPriority() : 0;
}

}  // namespace

void startThumbnailService(OMThread* resultThread)
{
    // Generator and receiver are checked separately, so a repeated call makes nothing new and its
    // `resultThread` has no effect.
    if (g_generator == nullptr) {
        const int priority = callerPriority() + 1;
        g_thread = new OMThread(CAsyncThumbnailGenerator::kThreadName, priority, CAsyncThumbnailGenerator::kStackSize,
                                CAsyncThumbnailGenerator::kQueueSize);
        if (THMI::IThreadMGR* manager = THMI::IThreadMGR::findInstance()) {
            manager->setThreadName(g_thread, CAsyncThumbnailGenerator::kThreadName);
            // Naming gives the thread the priority configured for its name;
            // it runs one above the thread that asks for thumbnails.
            g_thread->setPriority(priority);
        }
        g_generator = new CAsyncThumbnailGenerator(g_thread);
        g_generator->startBehavior();
    }
    if (g_receiver == nullptr) {
        g_receiver = new CAsyncThumbnailReceiver(resultThread);
        g_receiver->startBehavior();
    }
}

// The pointers go back to null, so a later start builds a new service.
void stopThumbnailService()
{
    delete g_generator;
    g_generator = nullptr;
    delete g_thread;
    g_thread = nullptr;
    delete g_receiver;
    g_receiver = nullptr;
}

CAsyncThumbnailGenerator* thumbnailGenerator()
{
    return g_generator;
}

CAsyncThumbnailReceiver* thumbnailReceiver()
{
    return g_receiver;
}

CAsyncThumbnailGenerator::CAsyncThumbnailGenerator(OMThread* thread)
    : OMReactive(thread), m_running(*this, getRootState())
{
    getRootState().setDefault(m_running);
    UIF::replaceHeld(m_placeholder, static_cast<UIF::IUIFBitmapProvider*>(UIF::getBitmapProvider(kPlaceholderName)));
}

CAsyncThumbnailGenerator::~CAsyncThumbnailGenerator()
{
    // These models were never queued, so no result will come back for them and the reference from
    // `loadThumbnail` is given back here.
    for (CNodePresentationModel* model : m_waiting) {
        model->release();
    }
    m_waiting.clear();
    UIF::replaceHeld(m_placeholder, static_cast<UIF::IUIFBitmapProvider*>(nullptr));
}

void CAsyncThumbnailGenerator::loadThumbnail(CNodePresentationModel* model)
{
    if (model == nullptr) {
        return;
    }
    model->retain();
    m_waiting.push_back(model);
    queueWaiting();
}

void CAsyncThumbnailGenerator::requestDone()
{
    // The count is unsigned: going below 0 would wrap to a huge value and block all further
    // queueing.
    if (m_inFlight > 0) {
        --m_inFlight;
    }
    queueWaiting();
}

bool CAsyncThumbnailGenerator::queueRequest(CNodePresentationModel* model)
{
    // A failed allocation returns false instead of throwing, which leaves the model in the waiting
    // list.
    auto* event = new (std::nothrow) evUICUtilLoadThumbnail(model);
    if (event == nullptr) {
        TCSI::trace(TCSI::Channel::UICUtil, TCSI::kInfo, TCSI::kDefault, " could not create evUICUtilLoadThumbnail");
        return false;
    }
    return gen(event);
}

void CAsyncThumbnailGenerator::queueWaiting()
{
    // A model leaves the list only once its event is accepted; a refused one stays at the front
    // and keeps its turn. With 20 loads in a row and no result back, 16 are queued and 4 wait.
    // `requestDone` runs on this same thread, so it cannot come between the queueing and the
    // count.
    while (!m_waiting.empty() && m_inFlight < kMaxInFlight && queueRequest(m_waiting.front())) {
        m_waiting.pop_front();
        ++m_inFlight;
    }
}

void CAsyncThumbnailGenerator::serve(const OMEvent& event)
{
    CNodePresentationModel* model = static_cast<const evUICUtilLoadThumbnail&>(event).model();
    if (model == nullptr) {
        return;
    }
    // A model only the request holds is shown by nobody: no picture is made for it.
    if (model->referenceCount() >= 2) {
        model->fetchThumbnail();
    }
    // A model that was skipped above is passed on too, because the receiver gives back its
    // reference and frees its slot.
    if (g_receiver != nullptr) {
        g_receiver->thumbnailLoaded(model);
    }
}

}  // namespace UICUtil
