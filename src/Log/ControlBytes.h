#pragma once

#include <string>
#include <string_view>

// Text from the user's files (a material name, say) that reaches a terminal or the log: control bytes
// would move the cursor, change colours or end the text early there, so they are written as "\0" for
// NUL and "\x1b" and the like for the others. The bytes in `kept` (a tab; a line end in the log) and
// every other byte pass unchanged, so text without control bytes reads exactly as it was.
std::string escapeControlBytes(std::string_view text, std::string_view kept = "\t");
