/*
 * Decodes text one UTF-8 character at a time and copies, escapes or replaces each. utf8CharacterAt
 * gives every character, broken ones included, a length of at least one, which is what moves
 * safeText's loop to its end.
 */
#include "Log/SafeText.h"

namespace
{
const char HEX[] = "0123456789abcdef";
const char REPLACEMENT[] = "\xef\xbf\xbd";

// The well-formed UTF-8 sequences by their first byte: their length and the range of their second byte,
// which rules out overlong forms, surrogates and code points past U+10FFFF.
struct Lead
{
    unsigned char first, last;
    std::size_t length;
    unsigned char low, high;
};

// Only the second byte's range depends on the first: e0 80 would begin an overlong form, so e0
// needs a0 or more.
const Lead LEADS[] = {
    {0xc2, 0xdf, 2, 0x80, 0xbf}, {0xe0, 0xe0, 3, 0xa0, 0xbf}, {0xe1, 0xec, 3, 0x80, 0xbf},
    {0xed, 0xed, 3, 0x80, 0x9f}, {0xee, 0xef, 3, 0x80, 0xbf}, {0xf0, 0xf0, 4, 0x90, 0xbf},
    {0xf1, 0xf3, 4, 0x80, 0xbf}, {0xf4, 0xf4, 4, 0x80, 0x8f},
};

const Lead* leadOf(unsigned char byte)
{
    for (const Lead& lead : LEADS)
        if (byte >= lead.first && byte <= lead.last)
            return &lead;
    return nullptr;
}

} // namespace

Utf8Character utf8CharacterAt(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    // `at` must lie inside the text: this first read is not checked.
    if (byte(0) < 0x80)
        return {true, byte(0), 1};
    const Lead* lead = leadOf(byte(0));
    if (!lead)
        return {false, 0, 1};
    // Keeps the first byte's payload bits: the mask is 0x1f for two bytes, 0x0f for three, 0x07
    // for four.
    char32_t code = byte(0) & (0x7f >> lead->length);
    for (std::size_t i = 1; i < lead->length; ++i)
    {
        const unsigned char low = i == 1 ? lead->low : 0x80;
        const unsigned char high = i == 1 ? lead->high : 0xbf;
        // The offending byte is not consumed: in e2 82 41 the broken sequence has length 2, and 41
        // is then read as "A".
        if (at + i >= text.size() || byte(i) < low || byte(i) > high)
            return {false, 0, i};
        code = (code << 6) | (byte(i) & 0x3f);
    }
    return {true, code, lead->length};
}

namespace
{
bool writtenOut(char32_t code)
{
    return code < 0x20 || (code >= 0x7f && code <= 0x9f) || (code >= 0x202a && code <= 0x202e) ||
           (code >= 0x2066 && code <= 0x2069);
}

void writeOut(std::string& text, char32_t code)
{
    static const std::pair<char32_t, const char*> NAMED[] = {{0, "\\0"}, {'\n', "\\n"}, {'\r', "\\r"}};
    for (const auto& [named, written] : NAMED)
        if (code == named)
        {
            text += written;
            return;
        }
    const bool wide = code > 0x7f;
    text += wide ? "\\u" : "\\x";
    for (int shift = wide ? 12 : 4; shift >= 0; shift -= 4)
        text += HEX[(code >> shift) & 0xf];
}
} // namespace

std::string safeText(std::string_view text, LineEnds lineEnds)
{
    std::string safe;
    safe.reserve(text.size());
    for (std::size_t at = 0; at < text.size();)
    {
        const Utf8Character c = utf8CharacterAt(text, at);
        const bool passes = c.code == '\t' || (c.code == '\n' && lineEnds == LineEnds::Kept);
        // Tested first because a broken sequence carries code 0 and would otherwise be written as
        // NUL.
        if (!c.valid)
            safe += REPLACEMENT;
        else if (writtenOut(c.code) && !passes)
            writeOut(safe, c.code);
        else
            safe.append(text, at, c.length);
        at += c.length;
    }
    return safe;
}
