/*
 * Keeps either the caller's pointer or a private heap copy; the owned flag, set only for the copy,
 * tells the destructor whether to free it.
 */
#include "UIF/IUIFTextProvider.h"

#include <cstring>

namespace UIF {

CUIFSimpleTextProvider::CUIFSimpleTextProvider(const char* text, bool copy)
{
    if (!copy) {
        m_text = text;
        return;
    }
    if (text == nullptr || text[0] == '\0') {
        return;
    }
    // The terminating zero is counted: "abc" takes 4 bytes.
    const std::size_t size = std::strlen(text) + 1;
    char* own = new char[size];
    std::memcpy(own, text, size);
    m_text = own;
    m_owned = 1;
}

CUIFSimpleTextProvider::~CUIFSimpleTextProvider()
{
    if (m_owned != 0) {
        delete[] m_text;
    }
}

}  // namespace UIF
