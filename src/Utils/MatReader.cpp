#include "MatReader.h"

#include "Files/SmallFile.h"
#include "Log/SafeText.h"

#include <algorithm>
#include <iostream>

namespace utils
{
namespace
{
// The last non-empty line, without its line ending; false where it may start before `text` does, in
// the part of a longer file that was not read.
bool lastLine(const std::string& text, bool cut, std::string& line)
{
    line.clear();
    bool first = true;
    std::size_t start = 0;
    while (start < text.size())
    {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::size_t length = end - start;
        if (length > 0 && text[end - 1] == '\r')
            --length;
        // A line ending at the end of the file, or blank lines after the name, must not select the
        // empty name.
        if (length > 0)
        {
            line.assign(text, start, length);
            first = start == 0;
        }
        start = end + 1;
    }
    return !cut || (!line.empty() && !first);
}
} // namespace

std::optional<MatReader::Given> MatReader::mp_Given;

std::string MatReader::Read(std::string matFile)
{
    std::string materialName;
    std::string refusal;
    if (!ReadQuietly(matFile, materialName, &refusal))
        std::cout << "Imposible abrir el archivo!" << std::endl;
    if (!refusal.empty())
        std::cerr << safeText(refusal) << std::endl;
    std::cout << "El material a usar es: " << safeText(materialName) << std::endl;
    return materialName;
}

bool MatReader::ReadQuietly(const std::string& matFile, std::string& materialName, std::string* refusal)
{
    if (refusal)
        refusal->clear();
    if (mp_Given)
    {
        materialName = mp_Given->name;
        return true;
    }
    materialName.clear();
    // The name is on the file's last lines: a longer file (a log chosen by mistake) is read from its end.
    const SmallFile file = readSmallFile(matFile, SMALL_FILE_LIMIT, FilePart::End);
    std::string why;
    if (file.status == SmallFile::Status::NotAFile)
        why = notAFile(matFile, file) + ": ignored";
    else if (file.status == SmallFile::Status::Read && !lastLine(file.bytes, file.cut, materialName))
    {
        materialName.clear();
        why = matFile + ": its last line is longer than 64 KiB: ignored";
    }
    if (refusal)
        *refusal = why;
    return file.status == SmallFile::Status::Read;
}

void MatReader::Override(const std::string& name, const std::string& source)
{
    mp_Given = Given{name, source};
}

std::string MatReader::Source(const std::string& matFile)
{
    return mp_Given ? mp_Given->source : matFile;
}
} // namespace utils
