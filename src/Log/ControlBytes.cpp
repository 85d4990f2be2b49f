/*
 * Copies text byte by byte, replacing control bytes outside `kept` with printable escapes.
 */
#include "Log/ControlBytes.h"

namespace
{
bool isControl(unsigned char c)
{
    return c < 0x20 || c == 0x7f;
}
} // namespace

std::string escapeControlBytes(std::string_view text, std::string_view kept)
{
    static const char HEX[] = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text)
    {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so UTF-8 sequences stay whole; 0x1b splits into digits 1 and b.
        if (!isControl(byte) || kept.find(c) != std::string_view::npos)
            escaped += c;
        else if (byte == 0)
            escaped += "\\0";
        else
            escaped += {'\\', 'x', HEX[byte >> 4], HEX[byte & 0xf]};
    }
    return escaped;
}
