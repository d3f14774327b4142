// Reads a help page into its item tree in one pass: the elements whose content is being read wait on a stack, and
// where each end tag stands is indexed once, so a page costs time in proportion to its size.
#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace UIF {

class CUIFHTMLItem;

// Made by the outermost element's `parse` over the whole page text and current on its thread while it lives; the
// elements read inside it hand their content to it (`open`) instead of reading it themselves, and the outermost
// one then reads everything (`run`).
class CUIFHTMLPageParser {
public:
    // A page of more items than this is cut there: no help page comes near it, and each item costs memory.
    static constexpr std::size_t kMaxItems = 50000;

    explicit CUIFHTMLPageParser(std::string_view page);
    ~CUIFHTMLPageParser();
    CUIFHTMLPageParser(const CUIFHTMLPageParser&) = delete;
    CUIFHTMLPageParser& operator=(const CUIFHTMLPageParser&) = delete;

    // The parser of the page being read on this thread, or null outside a parse.
    static CUIFHTMLPageParser* current();

    // Where `text`, a part of the page that runs to its end, starts in the page.
    std::size_t offsetOf(std::string_view text) const;
    // The position in the page of the first "</" + `name` + ">" at or after `from`, or npos.
    std::size_t findEndTag(std::string_view name, std::size_t from);
    // The content of `element` is the page from `start` to `end`: `run` reads it into the element's children.
    // False when the element lies too deep or the parse has ended; the element then has no content.
    bool open(CUIFHTMLItem& element, std::size_t start, std::size_t end);
    // Reads the content of every element opened, the innermost first, each item in page order.
    void run();

private:
    // An element whose content is being read: the next position to read and where the content ends.
    struct SOpen {
        CUIFHTMLItem* element;
        std::size_t next;
        std::size_t end;
    };

    void indexEndTags();
    void stop(const char* reason);

    std::string_view m_page;
    std::vector<SOpen> m_open;
    // The positions of the end tags by name, ascending; built on the first search.
    std::unordered_map<std::string_view, std::vector<std::size_t>> m_endTags;
    bool m_indexed{false};
    bool m_stopped{false};
    std::size_t m_items{1};
    CUIFHTMLPageParser* m_outer{nullptr};
};

}  // namespace UIF
