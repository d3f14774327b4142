/*
 * Brings served models back to the window thread: `thumbnailLoaded` wraps the model in an event,
 * and the running state hands that event to `apply`.
 */
#include "UICUtil/CAsyncThumbnailReceiver.h"

#include "UICUtil/CAsyncThumbnailGenerator.h"
#include "UICUtil/CNodePresentationModel.h"
#include "UICUtil/UICUtilEvents.h"

#include "OSSI/Assert.h"

namespace UICUtil {

namespace {
constexpr const char* kCAsyncThumbnailReceiverSource = "CAsyncThumbnailReceiver";
// Assertion ids: the window thread refused a served request.
constexpr std::int32_t kAssertRefused = 1;
}  // namespace

CAsyncThumbnailReceiver::CAsyncThumbnailReceiver(OMThread* thread)
    : OMReactive(thread), m_running(*this, getRootState())
{
    getRootState().setDefault(m_running);
}

void CAsyncThumbnailReceiver::thumbnailLoaded(CNodePresentationModel* model)
{
    if (!gen(new evUICUtilThumbnailLoaded(model))) {
        assertionFailed(kCAsyncThumbnailReceiverSource, kAssertRefused);
    }
}

void CAsyncThumbnailReceiver::apply(const OMEvent& event)
{
    CNodePresentationModel* model = static_cast<const evUICUtilThumbnailLoaded&>(event).model();
    if (model != nullptr) {
        // A count of 1 is the request's own reference, so nobody is left to show the picture. The
        // release comes last because it may destroy the model.
        if (model->referenceCount() >= 2) {
            model->applyThumbnail();
        }
        model->release();
    }
    // Looked up on each call, since the accessor returns null once the service has ended.
    if (CAsyncThumbnailGenerator* generator = thumbnailGenerator()) {
        generator->requestDone();
    }
}

}  // namespace UICUtil
