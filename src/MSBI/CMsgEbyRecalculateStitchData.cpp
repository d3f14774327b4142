/*
 * Holds one reference to the stitch data of each item, from addItem until the message is
 * destroyed.
 */
#include "MSBI/CMsgEbyRecalculateStitchData.h"

#include "MSBI/CEbyStitchData.h"
#include "MSBI/IMsgHandler.h"

namespace MSBI {

CMsgEbyRecalculateStitchData::~CMsgEbyRecalculateStitchData()
{
    for (const SItem& item : m_items) {
        // Two items that share one stitch object took two references, so both are given back here.
        if (item.stitches != nullptr) {
            item.stitches->release();
        }
    }
}

void CMsgEbyRecalculateStitchData::addItem(const SItem& item)
{
    if (item.stitches != nullptr) {
        item.stitches->addRef();
    }
    m_items.push_back(item);
}

void CMsgEbyRecalculateStitchData::dispatchTo(IMsgHandler& handler) const
{
    handler.onMsgEbyRecalculateStitchData(*this);
}

}  // namespace MSBI
