/*
 * Turns the line-based page source into SPage records and then checks the finished set. readPages
 * looks at the first character of a line: an indented line is body text for the open CBodyReader,
 * an unindented one starts a page or a language. The reader joins body lines into blocks, and
 * readSpans cuts their text into plain runs and links when a block ends. The first fault ends the
 * work with a message that where() puts a place in front of. checkPages needs the pages of every
 * source at once, since a link may lead to a page of another file.
 */
#include "PageSource.h"

#include <map>
#include <memory>
#include <sstream>

namespace pagegen {

namespace {

std::string where(const std::string& file, int line)
{
    return file + ":" + std::to_string(line) + ": ";
}

// A name that stays inside its archive and that a link can write.
bool isPlainName(const std::string& name)
{
    // main.cpp uses these names as file names in the archive folder, so separators and the two dot
    // names are refused.
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    for (const char c : name) {
        if (c == '/' || c == '\\' || c == '|' || c == ' ' || c == '\t' || c == '"' || c == '<' || c == '>' ||
            c == '[' || c == ']' || c == '(' || c == ')') {
            return false;
        }
    }
    return true;
}

std::vector<std::string> words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> found;
    for (std::string word; in >> word;) {
        found.push_back(word);
    }
    return found;
}

std::string trimmed(const std::string& text)
{
    // Text of nothing but blanks gives an empty string. Past that check the second search must
    // find something: "  ab " has first 2 and last 3, so two characters are kept.
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The spans of one item's text: "[shown text](page)" is a link; false with `fault` on a link not written so.
bool readSpans(const std::string& text, std::vector<SSpan>& spans, std::string& fault)
{
    // Holds the ordinary text since the last link; it becomes a span of its own when a link or the
    // end comes.
    std::string plain;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == ']' || c == '[') {
            // In "see [A](b)" the "[" is at 4, `close` is 6 and `end` is 9, giving "A" and "b". A
            // "]" met here has no "[" before it and is refused. The test for `close + 1` stands
            // before the character there is read, and an empty text or an empty target is a fault
            // too.
            const std::size_t close = text.find(']', at + 1);
            const std::size_t end = close == std::string::npos ? close : text.find(')', close);
            if (c == ']' || close == std::string::npos || close == at + 1 || close + 1 >= text.size() ||
                text[close + 1] != '(' || end == std::string::npos || end == close + 2) {
                fault = "a link is written \"[text](page)\"";
                return false;
            }
            const std::string shown = text.substr(at + 1, close - at - 1);
            const std::string target = text.substr(close + 2, end - close - 2);
            // `close` is the first "]", so the shown text can still hold a second "[", as in
            // "[a[b](c)"; that is refused.
            if (shown.find('[') != std::string::npos || !isPlainName(target)) {
                fault = "a link is written \"[text](page)\"";
                return false;
            }
            // The text before the link goes in first, which keeps the spans in reading order.
            if (!plain.empty()) {
                spans.push_back({plain, ""});
                plain.clear();
            }
            spans.push_back({shown, target});
            at = end + 1;
            continue;
        }
        plain += c;
        ++at;
    }
    if (!plain.empty()) {
        spans.push_back({plain, ""});
    }
    return true;
}

// Gathers the body lines of one language into blocks: blank lines part them; a block whose first line begins
// with "- " is a list, each such line beginning an item and the others going on with it.
class CBodyReader {
public:
    // The reader keeps a reference, so the SText must stay where it is until the last flush.
    explicit CBodyReader(SText& text) : m_text(text) {}

    bool add(const std::string& content, int line, std::string& fault)
    {
        if (content.empty()) {
            return flush(fault);
        }
        // The content comes in trimmed, so a lone "-" has lost its blank and is no item.
        const bool item = content.rfind("- ", 0) == 0;
        // The first line settles the kind of the whole block: a "- " line further down a paragraph
        // is joined to it as plain text.
        if (m_lines.empty()) {
            m_list = item;
            m_firstLine = line;
        }
        if (m_list && item) {
            m_lines.push_back(trimmed(content.substr(2)));
        } else if (m_lines.empty()) {
            m_lines.push_back(content);
        } else {
            // "- one", "two", "- three" become the items "one two" and "three". Links are read
            // only in flush, after this joining, so a link may run over a line end.
            m_lines.back() += " " + content;
        }
        return true;
    }
    bool flush(std::string& fault)
    {
        // Several blank lines in a row, or one right below the title, add no empty block.
        if (m_lines.empty()) {
            return true;
        }
        SBlock block;
        block.list = m_list;
        block.line = m_firstLine;
        for (const std::string& text : m_lines) {
            std::vector<SSpan> spans;
            if (!readSpans(text, spans, fault)) {
                return false;
            }
            block.items.push_back(std::move(spans));
        }
        m_text.blocks.push_back(std::move(block));
        // An empty m_lines is the sign that no block is open. After a fault the lines stay and
        // nothing is added to the text.
        m_lines.clear();
        return true;
    }
    // Stays valid after a failed flush, so a link fault is reported at the start of its block and
    // not at the blank line that ended it.
    int firstLine() const { return m_firstLine; }

private:
    SText& m_text;
    std::vector<std::string> m_lines;
    bool m_list{false};
    int m_firstLine{0};
};

}  // namespace

// Applied both to the names of a page and to link targets, so "w4744" and "w4744.htm" meet as the
// same entry in checkPages.
std::string entryName(const std::string& name)
{
    return name.find('.') == std::string::npos ? name + ".htm" : name;
}

// Pages are appended as soon as their "page" line is read; after a fault `pages` may therefore end
// with an incomplete one.
bool readPages(const std::string& text, const std::string& file, std::vector<SPage>& pages, std::string& error)
{
    std::istringstream in(text);
    // Points into `pages`, so it holds only until the next push_back and is set anew right after
    // each.
    SPage* page = nullptr;
    std::array<bool, kLanguageCount> given{};
    int language = -1;
    std::unique_ptr<CBodyReader> body;
    int number = 0;
    std::string fault;

    // Ends the language being read, and with `closing` the page too.
    const auto finish = [&](bool closing) {
        // The last block reaches the text only through this flush, so it must come before the test
        // for an empty text.
        if (body && !body->flush(fault)) {
            error = where(file, body->firstLine()) + fault;
            return false;
        }
        if (language >= 0 && page->texts[language].blocks.empty()) {
            error = where(file, page->texts[language].line) + "the page says nothing below its title";
            return false;
        }
        body.reset();
        language = -1;
        // No page is open at the first "page" line or in a source without pages; there is nothing
        // to miss then.
        if (closing && page != nullptr) {
            for (std::size_t index = 0; index < kLanguageCount; ++index) {
                if (!given[index]) {
                    error = where(file, page->line) + "the page has no text in \"" + kLanguageTags[index] + "\"";
                    return false;
                }
            }
        }
        return true;
    };

    for (std::string line; std::getline(in, line);) {
        ++number;
        // main.cpp reads the sources in binary, so a line ended by CR LF still carries its CR
        // here.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == ' ' || line[0] == '\t') {
            const std::string content = trimmed(line);
            if (content.empty()) {
                if (body && !body->add("", number, fault)) {
                    error = where(file, body->firstLine()) + fault;
                    return false;
                }
                continue;
            }
            if (!body) {
                error = where(file, number) + "text belongs below a language line (\"en TITLE\")";
                return false;
            }
            if (!body->add(content, number, fault)) {
                error = where(file, number) + fault;
                return false;
            }
            continue;
        }
        // Only a "#" in the first column makes a comment; an indented one is body text. The open
        // block is left alone, so text goes on across a comment.
        if (line[0] == '#') {
            continue;
        }
        const std::vector<std::string> fields = words(line);
        const std::string& keyword = fields.front();
        if (keyword == "page") {
            // This must come before the push_back below: it flushes and drops the reader, whose
            // reference into `pages` would dangle if the vector moved its elements.
            if (!finish(true)) {
                return false;
            }
            if (fields.size() < 2) {
                error = where(file, number) + "a page needs its name (\"page NAME...\")";
                return false;
            }
            SPage fresh;
            fresh.file = file;
            fresh.line = number;
            for (std::size_t index = 1; index < fields.size(); ++index) {
                if (!isPlainName(fields[index])) {
                    error = where(file, number) + "\"" + fields[index] + "\" is no page name";
                    return false;
                }
                fresh.names.push_back(entryName(fields[index]));
            }
            pages.push_back(std::move(fresh));
            page = &pages.back();
            given = {};
            continue;
        }
        int tag = -1;
        for (std::size_t index = 0; index < kLanguageCount; ++index) {
            if (keyword == kLanguageTags[index]) {
                tag = static_cast<int>(index);
            }
        }
        if (tag < 0) {
            error = where(file, number) + "\"" + keyword + "\" is neither \"page\" nor a language";
            return false;
        }
        if (page == nullptr) {
            error = where(file, number) + "a language line belongs to a page (\"page NAME\" first)";
            return false;
        }
        // Closes the previous language of the same page, so that its last block is stored before
        // `body` is replaced.
        if (!finish(false)) {
            return false;
        }
        if (given[tag]) {
            error = where(file, number) + "the page has \"" + keyword + "\" twice";
            return false;
        }
        // Cut from the line itself and not from `fields`, so the spacing inside the title is kept.
        const std::string title = trimmed(line.substr(keyword.size()));
        if (title.empty()) {
            error = where(file, number) + "a language line gives the page's title (\"" + keyword + " TITLE\")";
            return false;
        }
        given[tag] = true;
        language = tag;
        page->texts[tag].title = title;
        page->texts[tag].line = number;
        body = std::make_unique<CBodyReader>(page->texts[tag]);
    }
    // No "page" line follows the last page, so it is closed and checked here.
    return finish(true);
}

bool checkPages(const std::vector<SPage>& pages, std::string& error)
{
    // All names are gathered before any link is looked up, so links may lead forward. emplace
    // leaves an existing entry alone, so `found` is the page that had the name first; a name
    // repeated within one page is a fault as well.
    std::map<std::string, const SPage*> named;
    for (const SPage& page : pages) {
        for (const std::string& name : page.names) {
            const auto [found, fresh] = named.emplace(name, &page);
            if (!fresh) {
                error = where(page.file, page.line) + "\"" + name + "\" is the name of the page at " +
                        found->second->file + ":" + std::to_string(found->second->line) + " too";
                return false;
            }
        }
    }
    for (const SPage& page : pages) {
        for (const SText& text : page.texts) {
            for (const SBlock& block : text.blocks) {
                for (const std::vector<SSpan>& item : block.items) {
                    for (const SSpan& span : item) {
                        // Plain runs have an empty link and are passed over.
                        if (!span.link.empty() && named.count(entryName(span.link)) == 0) {
                            error = where(page.file, block.line) + "the link to \"" + span.link + "\" leads to no page";
                            return false;
                        }
                    }
                }
            }
        }
    }
    return true;
}

}  // namespace pagegen
