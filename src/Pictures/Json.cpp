/*
 * Writes strings and numbers as JSON, and reads JSON with a cursor, mAt, that moves forward over
 * mText. object() is driven by a list of members: for each name in the text, member() finds the
 * matching entry and calls its read with the reader itself, so that a nested value can be read
 * from the same cursor. Strings and numbers skip the blanks before them but not those after, which
 * is why member() skips blanks once a value is read. failAt() turns an offset into a line and
 * column and throws, which ends the reading.
 */
#include "Pictures/Json.h"

#include "Log/SafeText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace pictures::json
{

namespace
{
struct Escape
{
    char byte;
    char letter;
};

// Used both ways: quoted() looks up the byte and writes the letter, escaped() looks up the letter
// and writes the byte.
const Escape SHORT_ESCAPES[] = {{'"', '"'},  {'\\', '\\'}, {'\b', 'b'}, {'\f', 'f'},
                                {'\n', 'n'}, {'\r', 'r'},  {'\t', 't'}};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Appends one to four bytes, the first holding the highest bits and each later one six more:
// U+00E9 becomes C3 A9, from 0xC0 | 3 and 0x80 | 0x29.
void appendUtf8(std::string& out, unsigned codePoint)
{
    if (codePoint < 0x80)
        out += static_cast<char>(codePoint);
    else if (codePoint < 0x800)
    {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    else if (codePoint < 0x10000)
    {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isHighSurrogate(unsigned u)
{
    return u >= 0xD800 && u <= 0xDBFF;
}

bool isLowSurrogate(unsigned u)
{
    return u >= 0xDC00 && u <= 0xDFFF;
}

std::string named(const std::string& where)
{
    return where.empty() ? "the sidecar" : where;
}

// Builds the dotted path that messages show: "size" in the outermost object, "size.width" inside
// that.
std::string memberPath(const std::string& where, const std::string& key)
{
    return where.empty() ? key : where + "." + key;
}
} // namespace

std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text)
    {
        const auto escape = std::find_if(std::begin(SHORT_ESCAPES), std::end(SHORT_ESCAPES),
                                         [c](const Escape& e) { return e.byte == c; });
        if (escape != std::end(SHORT_ESCAPES))
            out += std::string{'\\', escape->letter};
        else if (static_cast<unsigned char>(c) < 0x20)
        {
            char code[7];
            std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
            out += code;
        }
        else
            out += c;
    }
    return out + "\"";
}

std::string number(float value)
{
    // JSON has no way to write infinity or NaN.
    if (!std::isfinite(value))
        return "null";
    char digits[32];
    // Gives the shortest digits that read back as the same float, whatever the locale. It writes
    // no terminating null, hence the explicit end below.
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
    return std::string(digits, written.ptr);
}

void Reader::object(const std::string& where, const std::vector<Member>& members)
{
    skipBlanks();
    if (!next('{'))
        fail(named(where) + ": expected an object");
    // One flag for each member catches both repeated and missing ones; their order in the text
    // does not matter.
    std::vector<bool> given(members.size(), false);
    skipBlanks();
    if (!next('}'))
    {
        // A comma leads back into member(), which demands a name, so a trailing comma before the
        // brace fails there.
        do
            member(where, members, given);
        while (next(','));
        if (!next('}'))
            fail(named(where) + ": expected ',' or '}'");
    }
    // The cursor now stands just past the closing brace, so mAt - 1 reports a missing member at
    // the brace itself.
    for (std::size_t i = 0; i < members.size(); ++i)
        if (!given[i])
            failAt(mAt - 1, named(where) + ": \"" + members[i].key + "\" is missing");
}

void Reader::member(const std::string& where, const std::vector<Member>& members, std::vector<bool>& given)
{
    skipBlanks();
    // Kept before the name is read, so that an unknown or repeated name is reported where it
    // starts.
    const std::size_t keyAt = mAt;
    const std::string key = string(named(where) + ": a member's name");
    const auto found =
        std::find_if(members.begin(), members.end(), [&](const Member& m) { return key == m.key; });
    if (found == members.end())
        failAt(keyAt, named(where) + ": \"" + safeText(key) + "\" is not one of its members");
    const std::size_t index = static_cast<std::size_t>(found - members.begin());
    if (given[index])
        failAt(keyAt, named(where) + ": \"" + key + "\" is given twice");
    given[index] = true;
    skipBlanks();
    if (!next(':'))
        fail(named(where) + ": expected ':' after \"" + key + "\"");
    // The entry's read must consume its value and no more: the comma or brace that follows is left
    // for object().
    found->read(*this, memberPath(where, key));
    skipBlanks();
}

std::string Reader::string(const std::string& where)
{
    skipBlanks();
    if (!next('"'))
        fail(where + ": expected a string");
    std::string out;
    while (mAt < mText.size() && mText[mAt] != '"')
    {
        const char c = mText[mAt];
        // The cast keeps bytes of 0x80 and above, negative where char is signed, from passing for
        // control characters.
        if (static_cast<unsigned char>(c) < 0x20)
            fail(where + ": a control character in a string must be escaped");
        ++mAt;
        // A backslash that ends the text adds nothing: the loop stops and the missing quote is
        // reported below.
        if (c != '\\')
            out += c;
        else if (mAt < mText.size())
            escaped(out, where);
    }
    if (!next('"'))
        fail(where + ": the string is not closed");
    return out;
}

float Reader::real(const std::string& where)
{
    const std::string_view text = numberText(where);
    float value = 0;
    // numberText() has already checked the form, so only the range is left to fail.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        failAt(mAt - text.size(), where + ": " + std::string(text) + " is out of range");
    return value;
}

int Reader::whole(const std::string& where, int low, int high)
{
    skipBlanks();
    const std::size_t at = mAt;
    const std::string_view text = numberText(where);
    int value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is not a digit: 1.5 reads as 1 with text left
    // over, which the pointer test rejects.
    if (read.ec != std::errc() || read.ptr != text.data() + text.size() || value < low || value > high)
        failAt(at, where + ": expected a whole number from " + std::to_string(low) + " to " +
                       std::to_string(high));
    return value;
}

void Reader::end()
{
    skipBlanks();
    if (mAt < mText.size())
        fail("more text after the sidecar's end");
}

void Reader::failAt(std::size_t at, const std::string& why) const
{
    const std::string_view before = mText.substr(0, at);
    const std::size_t line = std::count(before.begin(), before.end(), '\n') + 1;
    const std::size_t lineStart = before.rfind('\n');
    // Columns count bytes from 1: with a newline at offset 4, offset 5 is column 1.
    const std::size_t column = lineStart == std::string_view::npos ? at + 1 : at - lineStart;
    throw Error("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + why);
}

void Reader::skipBlanks()
{
    while (mAt < mText.size() &&
           (mText[mAt] == ' ' || mText[mAt] == '\t' || mText[mAt] == '\n' || mText[mAt] == '\r'))
        ++mAt;
}

bool Reader::next(char c)
{
    if (mAt < mText.size() && mText[mAt] == c)
    {
        ++mAt;
        return true;
    }
    return false;
}

// JSON's grammar of numbers: no sign but minus, no leading zeros, digits on both sides of a point.
std::string_view Reader::numberText(const std::string& where)
{
    skipBlanks();
    const std::size_t start = mAt;
    const auto digits = [&]
    {
        const std::size_t first = mAt;
        while (mAt < mText.size() && isDigit(mText[mAt]))
            ++mAt;
        return mAt > first;
    };
    next('-');
    // A leading 0 is the whole integer part, so 012 yields 0 and leaves 12 unread.
    if (!next('0') && !digits())
        failAt(start, where + ": expected a number");
    if (next('.') && !digits())
        fail(where + ": expected digits after the decimal point");
    if (next('e') || next('E'))
    {
        if (!next('+'))
            next('-');
        if (!digits())
            fail(where + ": expected the exponent's digits");
    }
    return mText.substr(start, mAt - start);
}

unsigned Reader::hexDigits(const std::string& where)
{
    unsigned value = 0;
    for (int i = 0; i < 4; ++i, ++mAt)
    {
        // The text's end counts as a bad digit, so an escape cut short fails instead of being read
        // past the end.
        const int digit = mAt < mText.size() ? hexValue(mText[mAt]) : -1;
        if (digit < 0)
            fail(where + ": expected four hexadecimal digits after \\u");
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return value;
}

// A \u escape, a character beyond the first plane as two of them (a surrogate pair).
unsigned Reader::escapedCodePoint(const std::string& where)
{
    const std::size_t at = mAt - 2;
    const unsigned first = hexDigits(where);
    if (isLowSurrogate(first))
        failAt(at, where + ": \\u" + std::string(mText.substr(at + 2, 4)) + " is half of a character");
    if (!isHighSurrogate(first))
        return first;
    if (!next('\\') || !next('u'))
        failAt(at, where + ": \\u" + std::string(mText.substr(at + 2, 4)) + " is half of a character");
    const unsigned second = hexDigits(where);
    if (!isLowSurrogate(second))
        failAt(at, where + ": \\u" + std::string(mText.substr(at + 2, 4)) + " is half of a character");
    // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
}

void Reader::escaped(std::string& out, const std::string& where)
{
    // string() calls this only when a character follows the backslash. Once that is taken, mAt - 2
    // is the backslash.
    const char letter = mText[mAt++];
    if (letter == 'u')
    {
        appendUtf8(out, escapedCodePoint(where));
        return;
    }
    // Allowed, but not written: a material's name reads better with its slashes as they are.
    if (letter == '/')
    {
        out += '/';
        return;
    }
    const auto escape = std::find_if(std::begin(SHORT_ESCAPES), std::end(SHORT_ESCAPES),
                                     [letter](const Escape& e) { return e.letter == letter; });
    if (escape == std::end(SHORT_ESCAPES))
        failAt(mAt - 2, where + ": \\" + safeText(std::string(1, letter)) + " is not an escape");
    out += escape->byte;
}

} // namespace pictures::json
