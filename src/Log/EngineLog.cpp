#include "Log/EngineLog.h"

#include "Engine/EngineWords.h"
#include "Log/SafeText.h"

#include <iostream>

namespace
{
// Some engine messages carry line ends of their own (a shader compiler's log, an explanation of why a
// material has no usable technique); on the console each message stays one line.
std::string oneLine(const Ogre::String& message)
{
    std::string line;
    for (const char c : message)
    {
        if (c != '\n' && c != '\r')
            line += c;
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    }
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

// The engine writes what the linker said of a pass's programs as an error, after every reload, under no
// file, even where they linked (the driver's notes on them): the log keeps it, and a link that fails is
// said by live editing's own link of the pair, under the pair's files.
bool isLinkResult(const Ogre::String& message)
{
    return message.find(engine::LINK_RESULT) != std::string::npos;
}
} // namespace

EngineLog::EngineLog(const Ogre::String& fileName)
    : mManager(std::make_unique<Ogre::LogManager>()), mLog(mManager->createLog(fileName, true, false, true)),
      mFile(fileName)
{
    mLog->addListener(this);
}

EngineLog::~EngineLog()
{
    mLog->removeListener(this);
}

void EngineLog::messageLogged(const Ogre::String& message, Ogre::LogMessageLevel lml, bool,
                              const Ogre::String&, bool&)
{
    mFile.writeLine(message);
    if (lml < Ogre::LML_WARNING || isLinkResult(message))
        return;
    const std::string line = oneLine(message);
    if (mSink)
        mSink->push_back(line);
    else if (lml > Ogre::LML_WARNING || mWarned.insert(line).second)
        std::cerr << safeText(line) << std::endl;
}
