/*
 * Turns page text into an item tree with a stack of its own for nested elements. Elements register
 * their content range with open; run reads one child for the topmost element, hands it over and
 * goes on with whatever is then on top, so a child that opened itself is filled before its next
 * sibling. Nesting too deep or too many items stop the parse, and the tree read so far is kept.
 */
#include "UIF/CUIFHTMLPageParser.h"

#include "UIF/CUIFHTMLPanel.h"

#include "OSSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <memory>
#include <string>

namespace UIF {

namespace {

constexpr const char* kCUIFHTMLPageParserSource = "CUIFHTMLPageParser";

thread_local CUIFHTMLPageParser* t_current = nullptr;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

// Parsers nest like stack frames: the former one is remembered here and put back by the
// destructor, so they must be destroyed in reverse order on the same thread.
CUIFHTMLPageParser::CUIFHTMLPageParser(std::string_view page) : m_page(page), m_outer(t_current)
{
    t_current = this;
}

CUIFHTMLPageParser::~CUIFHTMLPageParser()
{
    t_current = m_outer;
}

CUIFHTMLPageParser* CUIFHTMLPageParser::current()
{
    return t_current;
}

std::size_t CUIFHTMLPageParser::offsetOf(std::string_view text) const
{
    const char* const begin = m_page.data();
    const char* const end = begin + m_page.size();
    // Every item inside a page is read from a part of that page that runs to its end.
    if (!VXK_CHECK(text.data() >= begin && text.data() <= end && text.data() + text.size() == end,
                   kCUIFHTMLPageParserSource, 1)) {
        return m_page.size();
    }
    return static_cast<std::size_t>(text.data() - begin);
}

void CUIFHTMLPageParser::indexEndTags()
{
    m_indexed = true;
    for (std::size_t at = m_page.find("</"); at != std::string_view::npos; at = m_page.find("</", at + 1)) {
        // A name holds no '>', so the first one after "</" ends the only end tag that can start here.
        const std::size_t nameStart = at + 2;
        // Bounds the scan after each "</"; the + 1 leaves room for the '>' behind a name of full
        // length. Longer names are not indexed.
        const std::size_t limit = std::min(m_page.size(), nameStart + CUIFHTMLPanel::kMaxTagName + 1);
        std::size_t close = nameStart;
        while (close < limit && m_page[close] != '>') {
            ++close;
        }
        if (close < limit) {
            // For "</b>" at 10 the name starts at 12 and the key "b" receives 10. Keys are views
            // into the page text, which must outlive the index. Positions arrive ascending, as the
            // binary search in findEndTag needs.
            m_endTags[m_page.substr(nameStart, close - nameStart)].push_back(at);
        }
    }
}

std::size_t CUIFHTMLPageParser::findEndTag(std::string_view name, std::size_t from)
{
    if (!m_indexed) {
        indexEndTags();
    }
    const auto found = m_endTags.find(name);
    if (found == m_endTags.end()) {
        return std::string_view::npos;
    }
    const std::vector<std::size_t>& positions = found->second;
    // With positions 10 and 40, a search from 10 gives 10 and one from 11 gives 40.
    const auto next = std::lower_bound(positions.begin(), positions.end(), from);
    return next != positions.end() ? *next : std::string_view::npos;
}

void CUIFHTMLPageParser::stop(const char* reason)
{
    if (!m_stopped) {
        TCSI::trace(TCSI::Channel::UIF, TCSI::kWarning, TCSI::kProcessing,
                    std::string("UIF::CUIFHTMLPanel: ") + reason + ", the rest is not shown");
    }
    m_stopped = true;
}

bool CUIFHTMLPageParser::open(CUIFHTMLItem& element, std::size_t start, std::size_t end)
{
    if (m_stopped) {
        return false;
    }
    if (m_open.size() >= static_cast<std::size_t>(CUIFHTMLPanel::kMaxNesting)) {
        stop("page nested too deep");
        return false;
    }
    m_open.push_back({&element, start, end});
    return true;
}

void CUIFHTMLPageParser::run()
{
    while (!m_open.empty() && !m_stopped) {
        const std::size_t index = m_open.size() - 1;
        // A copy, because parseItem can open the child and grow m_open, which may move its
        // entries.
        const SOpen reading = m_open[index];
        std::size_t at = reading.next;
        while (at < reading.end && isSpace(m_page[at])) {
            ++at;
        }
        // The min keeps the unsigned subtraction from wrapping when the position already lies past
        // the end.
        std::size_t length = reading.end - std::min(at, reading.end);
        // Text that no kind of item takes ends the element's content, as does its end.
        std::unique_ptr<CUIFHTMLItem> child =
            length > 0 ? CUIFHTMLPanel::parseItem(m_page.substr(at), length) : nullptr;
        if (child == nullptr) {
            m_open.erase(m_open.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        // The child may have opened itself above its parent.
        m_open[index].next = at + length;
        // Moving the pointer leaves the child itself where it is in memory, so a raw pointer to it
        // on the stack stays valid.
        reading.element->addChild(std::move(child));
        if (++m_items >= kMaxItems) {
            stop("page too large");
        }
    }
    m_open.clear();
}

}  // namespace UIF
