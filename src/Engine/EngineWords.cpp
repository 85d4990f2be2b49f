#include "Engine/EngineWords.h"

#include <regex>

namespace engine
{
std::string quoted(const std::string& name)
{
    return "'" + name + "'";
}

std::string unusableProgram(const std::string& name)
{
    return "program " + name + " cannot be used";
}

std::optional<LexerError> lexerError(const std::string& logLine)
{
    // "Error: ScriptLexer - no matching closing bracket '}' for open bracket '{' at Lex.material:2"
    static const std::regex format(R"(ScriptLexer - (.*) at (.*):([0-9]+)$)");
    std::smatch match;
    if (!std::regex_search(logLine, match, format))
        return std::nullopt;
    return LexerError{match[2], std::stoi(match[3]), match[1]};
}
} // namespace engine
