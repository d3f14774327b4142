#include "EBYI/CMsgEBYTraceBufferElement.h"

MSGI_DEFINE_MESSAGE_CLASS(EBYI::CMsgEBYTraceBufferElement, "CMsgEBYTraceBufferElement", 8);

namespace EBYI {

void CMsgEBYTraceBufferElement::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace EBYI
