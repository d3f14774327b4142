/*
 * Takes over the text and help page by move, then routes the request to its handler notification;
 * the string getters' references last only as long as the message.
 */
#include "MSBI/CMsgUIMessageBox.h"

#include "MSBI/IMsgHandler.h"

#include <utility>

namespace MSBI {

CMsgUIMessageBox::CMsgUIMessageBox(std::int32_t kind, std::int32_t boxId, std::string text, std::string helpPage)
    : m_kind(kind), m_boxId(boxId), m_text(std::move(text)), m_helpPage(std::move(helpPage))
{
}

void CMsgUIMessageBox::dispatchTo(IMsgHandler& handler) const
{
    handler.onMsgUIMessageBox(*this);
}

}  // namespace MSBI
