/*
 * Builds an element tree with a state machine that takes one character at a time. The three parse
 * overloads differ only in where the bytes come from: each calls begin, then feed until that
 * returns false or the input ends, then finish. The state, the partial token and the stack of open
 * elements are members, so a tag or a run of text may span two blocks. The parser owns the root,
 * while the stack holds plain pointers into the tree; its top receives text, element attributes
 * and children.
 */
#include "SERI/CXMLENVParser.h"

#include "SERI/SerialTrace.h"
#include "SERI/XmlEntities.h"
#include "BTI/ITypedReader.h"
#include "FSAI/IReader.h"

#include <algorithm>
#include <array>

namespace SERI {

namespace {

// Characters of the block before a failing one that the Error line shows.
constexpr std::size_t kTracebackLength = 200;

// The set is fixed and independent of the locale; bytes from 0x80 up are never white space.
bool isSpaceXMLENVParser(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Checks the first character of a name only: "<a1>" is accepted, "<1a>" is a parse error.
bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Trace lines carry no control characters.
char printable(char c)
{
    // Without the cast, a byte such as 0xC3 would be negative where char is signed and would
    // compare below 0x20.
    const auto code = static_cast<unsigned char>(c);
    return code >= 0x20 && code != 0x7F ? c : '.';
}

}  // namespace

void CXMLENVParser::begin()
{
    m_state = State::kContent;
    m_token.clear();
    m_attributeName.clear();
    m_quote = '\0';
    m_dashes = 0;
    // The stack points into the tree, so it is emptied before the tree goes. Elements of an
    // earlier parse die here unless `releaseRoot` took them.
    m_stack.clear();
    m_root.reset();
    m_failed = false;
    m_ended = false;
}

CXMLENVElement* CXMLENVParser::parse(BTI::ITypedReader& reader)
{
    begin();
    std::array<char, kBlockSize> block{};
    for (;;) {
        const std::int32_t count = reader.readRaw(block.data(), static_cast<std::int32_t>(block.size()));
        // Zero and negative counts both end the input; a document cut short inside an element is
        // then caught by finish, through its open elements.
        if (count <= 0 || !feed(block.data(), static_cast<std::size_t>(count))) {
            break;
        }
    }
    return finish();
}

CXMLENVElement* CXMLENVParser::parse(FSAI::IReader& reader)
{
    begin();
    std::array<char, kBlockSize> block{};
    for (;;) {
        const std::int32_t count = reader.read(block.data(), static_cast<std::int32_t>(block.size()));
        if (count <= 0 || !feed(block.data(), static_cast<std::size_t>(count))) {
            break;
        }
    }
    return finish();
}

CXMLENVElement* CXMLENVParser::parse(const char* data, std::size_t length)
{
    begin();
    // Null data is treated as empty input. A length of 1300 is fed as 512, 512 and 276 characters.
    for (std::size_t offset = 0; data != nullptr && offset < length; offset += kBlockSize) {
        if (!feed(data + offset, std::min(kBlockSize, length - offset))) {
            break;
        }
    }
    return finish();
}

bool CXMLENVParser::feed(const char* block, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i) {
        if (!parseChar(block[i])) {
            // With `m_failed` already set, a more precise Error line has been written, so the
            // traceback is left out.
            if (!m_failed) {
                traceFailure(block[i], block, i);
                m_failed = true;
            }
            return false;
        }
        // `closeElement` returns nothing, so an end tag without an open element shows only in this
        // flag; the rest of the input is ignored.
        if (m_ended) {
            return false;
        }
    }
    return true;
}

CXMLENVElement* CXMLENVParser::finish()
{
    // A non-empty stack means elements are still open. Input without any element passes this test
    // and gives null without an Error line.
    if (m_failed || !m_stack.empty()) {
        traceSerialError("CXMLENVParser::parse(). Error");
        m_stack.clear();
        m_root.reset();
        return nullptr;
    }
    return m_root.get();
}

void CXMLENVParser::traceFailure(char c, const char* block, std::size_t index) const
{
    traceSerialError("CXMLENVParser::parseChar(): Error at char: ",
                     std::string(1, printable(c)) + " in following traceback:");
    // Only the current block is at hand, so the traceback never reaches into the one before: a
    // failure at index 350 shows 150 to 349, one at index 40 shows 0 to 39.
    const std::size_t start = index > kTracebackLength ? index - kTracebackLength : 0;
    std::string traceback(block + start, block + index);
    std::transform(traceback.begin(), traceback.end(), traceback.begin(), printable);
    traceSerialError(traceback);
}

bool CXMLENVParser::parseChar(char c)
{
    switch (m_state) {
    case State::kContent:
    case State::kQuotedText:
    case State::kQuotedTextEscape:
        return parseContent(c);
    case State::kInstruction:
        if (c == '>') {
            m_state = State::kContent;
        }
        return true;
    case State::kComment:
        // The count covers the run of dashes directly before this character, so both "-->" and
        // "--->" end the comment, while "->" does not.
        if (c == '>' && m_dashes >= 2) {
            m_state = State::kContent;
        }
        m_dashes = c == '-' ? m_dashes + 1 : 0;
        return true;
    default:
        return parseTag(c);
    }
}

bool CXMLENVParser::parseContent(char c)
{
    switch (m_state) {
    case State::kQuotedText:
        // Quotes and backslashes stay in the text; the states only decide whether "<" is markup.
        // In "a\"<b" the escaped quote does not end the run, so the "<" after it is kept.
        m_token.push_back(c);
        if (c == '\\') {
            m_state = State::kQuotedTextEscape;
        } else if (c == '"') {
            m_state = State::kContent;
        }
        return true;
    case State::kQuotedTextEscape:
        m_token.push_back(c);
        m_state = State::kQuotedText;
        return true;
    default:
        break;
    }
    if (c == '<') {
        // Each run of text is decoded and appended when the next tag begins, which is how text
        // around child elements gets joined.
        if (!m_stack.empty() && !m_token.empty()) {
            if (!decodeEntities(m_token)) {
                return false;
            }
            m_stack.back()->appendText(m_token);
        }
        m_token.clear();
        m_state = State::kTagOpen;
        return true;
    }
    // Drops everything outside the root and the white space at the start of each run: "<a>x <b/>
    // y</a>" gives "x y", the space coming from the end of the first run.
    if (m_stack.empty() || (m_token.empty() && isSpaceXMLENVParser(c))) {
        return true;
    }
    m_token.push_back(c);
    if (c == '"') {
        m_state = State::kQuotedText;
    }
    return true;
}

bool CXMLENVParser::parseTag(char c)
{
    switch (m_state) {
    case State::kTagOpen:
        if (isLetter(c)) {
            m_token.assign(1, c);
            m_state = State::kElementName;
        } else if (c == '/') {
            m_state = State::kEndTagStart;
        } else if (c == '?') {
            m_state = State::kInstruction;
        } else if (c == '!') {
            m_dashes = 0;
            m_state = State::kComment;
        } else {
            return false;
        }
        return true;
    case State::kElementName:
        if (!isSpaceXMLENVParser(c) && c != '/' && c != '>') {
            m_token.push_back(c);
            return true;
        }
        // The element is opened as soon as its name ends, so element attributes that follow find
        // it on top of the stack.
        if (!openElement()) {
            return false;
        }
        m_state = State::kAfterName;
        // The character that ended the name also has a meaning of its own: in "<a>" the ">" closes
        // the tag too. It is therefore parsed again in the new state.
        return parseTag(c);
    case State::kAfterName:
    case State::kTagSpace:
        if (isSpaceXMLENVParser(c)) {
            m_state = State::kTagSpace;
        } else if (c == '/') {
            m_state = State::kEmptyClose;
        } else if (c == '>') {
            // The tag ends but the element stays on the stack, so the content that follows goes to
            // it.
            m_state = State::kContent;
        } else if (m_state == State::kTagSpace && isLetter(c)) {
            // Needs white space in front. After a value the state is `kAfterName`, so a second
            // element attribute directly behind the closing quote is an error.
            m_attributeName.assign(1, c);
            m_state = State::kAttributeName;
        } else {
            return false;
        }
        return true;
    case State::kAttributeName:
        if (isSpaceXMLENVParser(c)) {
            m_state = State::kBeforeEquals;
        } else if (c == '=') {
            m_state = State::kAfterEquals;
        } else {
            m_attributeName.push_back(c);
        }
        return true;
    case State::kBeforeEquals:
        if (c == '=') {
            m_state = State::kAfterEquals;
        } else if (!isSpaceXMLENVParser(c)) {
            return false;
        }
        return true;
    case State::kAfterEquals:
        if (c == '"' || c == '\'') {
            m_quote = c;
            m_token.clear();
            m_state = State::kAttributeValue;
        } else if (!isSpaceXMLENVParser(c)) {
            return false;
        }
        return true;
    case State::kAttributeValue:
        // Only the quote that opened the value ends it; the other kind is an ordinary character.
        // References are decoded after the end is found, so a decoded quote cannot cut the value
        // short.
        if (c == m_quote) {
            if (!decodeEntities(m_token)) {
                return false;
            }
            m_stack.back()->addAttribute(std::move(m_attributeName), std::move(m_token));
            // A moved-from string has unspecified content, so both are cleared before the next
            // use.
            m_attributeName.clear();
            m_token.clear();
            m_state = State::kAfterName;
        } else {
            m_token.push_back(c);
        }
        return true;
    case State::kEmptyClose:
        if (c != '>') {
            return false;
        }
        closeElement();
        return true;
    case State::kEndTagStart:
        if (!isLetter(c)) {
            return false;
        }
        // The name in an end tag is read past without being stored.
        m_state = State::kEndTagName;
        return true;
    case State::kEndTagName:
    case State::kEndTagSpace:
        if (c == '>') {
            closeElement();
        } else if (isSpaceXMLENVParser(c)) {
            m_state = State::kEndTagSpace;
        } else if (m_state == State::kEndTagSpace) {
            // "</a >" is accepted, "</a b>" is not.
            return false;
        }
        return true;
    default:
        return false;
    }
}

// Needs an open element, since the Error line names the top of the stack; both callers make sure
// there is one.
bool CXMLENVParser::decodeEntities(std::string& text)
{
    if (text.find('&') == std::string::npos) {
        return true;
    }
    std::string decoded;
    std::string problem;
    if (!decodeXmlEntities(text, decoded, problem)) {
        traceSerialError("CXMLENVParser: unknown or malformed entity ",
                         problem + " in element " + m_stack.back()->getName());
        m_failed = true;
        return false;
    }
    text = std::move(decoded);
    return true;
}

bool CXMLENVParser::openElement()
{
    // A root with an empty stack has already been closed, so another start tag would be a second
    // top element.
    if (m_root != nullptr && m_stack.empty()) {
        traceSerialError("CXMLENVParser:: More than one Top-Element");
        m_failed = true;
        return false;
    }
    // The stack size is the depth before this element: the 1000th nested element is accepted, the
    // 1001st refused.
    if (m_stack.size() >= kMaxDepth) {
        traceSerialError("CXMLENVParser: elements nested deeper than ", std::to_string(kMaxDepth) + " levels");
        m_failed = true;
        return false;
    }
    auto element = std::make_unique<CXMLENVElement>(std::move(m_token));
    m_token.clear();
    if (m_root == nullptr) {
        m_root = std::move(element);
        m_stack.push_back(m_root.get());
    } else {
        // The parent takes ownership through a `unique_ptr`, so the address on the stack stays
        // valid when the list of children grows.
        m_stack.push_back(&m_stack.back()->addChild(std::move(element)));
    }
    return true;
}

void CXMLENVParser::closeElement()
{
    m_state = State::kContent;
    if (m_stack.empty()) {
        traceSerialError("CXMLENVParser: Unbalanced Elements");
        m_ended = true;
        return;
    }
    m_stack.pop_back();
}

}  // namespace SERI
