#include "Pictures/Sidecar.h"

#include "Pictures/Json.h"
#include "Settings/SettingsFile.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

namespace pictures
{

namespace
{
// Far more than a sidecar holds: a larger file is not one, and is not read whole into memory.
const std::streamsize MAX_SIDECAR_BYTES = 64 * 1024;

using Read = std::function<void(json::Reader&, const std::string&)>;

Read readText(std::string& field)
{
    return [&field](json::Reader& reader, const std::string& where) { field = reader.string(where); };
}

Read readReal(float& field)
{
    return [&field](json::Reader& reader, const std::string& where) { field = reader.real(where); };
}

Read readSide(int& field)
{
    return [&field](json::Reader& reader, const std::string& where)
    { field = reader.whole(where, 1, MAX_PICTURE_SIDE); };
}

Read readPosition(Ogre::Vector3& v)
{
    return [&v](json::Reader& reader, const std::string& where) {
        reader.object(where, {{"x", readReal(v.x)}, {"y", readReal(v.y)}, {"z", readReal(v.z)}});
    };
}

Read readOrientation(Ogre::Quaternion& q)
{
    return [&q](json::Reader& reader, const std::string& where)
    {
        reader.object(
            where, {{"w", readReal(q.w)}, {"x", readReal(q.x)}, {"y", readReal(q.y)}, {"z", readReal(q.z)}});
    };
}

std::string member(const char* key, const std::string& value)
{
    return json::quoted(key) + ": " + value;
}

std::string positionText(const Ogre::Vector3& v)
{
    return "{" + member("x", json::number(v.x)) + ", " + member("y", json::number(v.y)) + ", " +
           member("z", json::number(v.z)) + "}";
}

std::string orientationText(const Ogre::Quaternion& q)
{
    return "{" + member("w", json::number(q.w)) + ", " + member("x", json::number(q.x)) + ", " +
           member("y", json::number(q.y)) + ", " + member("z", json::number(q.z)) + "}";
}

std::string sizeText(const PictureSize& size)
{
    return "{" + member("width", std::to_string(size.width)) + ", " +
           member("height", std::to_string(size.height)) + "}";
}
} // namespace

std::string sidecarPathOf(const std::string& picturePath)
{
    return picturePath + ".json";
}

std::string utcTime(std::chrono::system_clock::time_point when)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string sidecarText(const Sidecar& s)
{
    return "{\n"
           "  " +
           member("program", json::quoted(s.program)) +
           ",\n"
           "  " +
           member("material", json::quoted(s.material)) +
           ",\n"
           "  \"camera\": {\n"
           "    " +
           member("position", positionText(s.cameraPosition)) +
           ",\n"
           "    " +
           member("orientation", orientationText(s.cameraOrientation)) +
           "\n"
           "  },\n"
           "  " +
           member("filtering", json::quoted(s.filtering)) +
           ",\n"
           "  " +
           member("polygon_mode", json::quoted(s.polygonMode)) +
           ",\n"
           "  " +
           member("size", sizeText(s.size)) +
           ",\n"
           "  " +
           member("engine", json::quoted(s.engine)) +
           ",\n"
           "  " +
           member("render_system", json::quoted(s.renderSystem)) +
           ",\n"
           "  " +
           member("time", json::quoted(s.time)) +
           "\n"
           "}\n";
}

void writeSidecar(const Sidecar& sidecar, const std::string& path)
{
    replaceFile(path, sidecarText(sidecar));
}

SidecarReading readSidecarText(const std::string& text)
{
    Sidecar s;
    json::Reader reader(text);
    const Read camera = [&s](json::Reader& r, const std::string& where)
    {
        r.object(where, {{"position", readPosition(s.cameraPosition)},
                         {"orientation", readOrientation(s.cameraOrientation)}});
    };
    const Read size = [&s](json::Reader& r, const std::string& where) {
        r.object(where, {{"width", readSide(s.size.width)}, {"height", readSide(s.size.height)}});
    };
    try
    {
        reader.object("", {{"program", readText(s.program)},
                           {"material", readText(s.material)},
                           {"camera", camera},
                           {"filtering", readText(s.filtering)},
                           {"polygon_mode", readText(s.polygonMode)},
                           {"size", size},
                           {"engine", readText(s.engine)},
                           {"render_system", readText(s.renderSystem)},
                           {"time", readText(s.time)}});
        reader.end();
    }
    catch (const json::Error& e)
    {
        return {std::nullopt, e.what()};
    }
    return {s, ""};
}

SidecarReading readSidecar(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {std::nullopt, path + ": cannot read it: " + std::strerror(errno)};
    std::string bytes(MAX_SIDECAR_BYTES + 1, '\0');
    in.read(bytes.data(), MAX_SIDECAR_BYTES + 1);
    if (in.bad())
        return {std::nullopt, path + ": cannot read it: " + std::strerror(errno)};
    if (in.gcount() > MAX_SIDECAR_BYTES)
        return {std::nullopt, path + ": larger than a sidecar can be (64 KiB)"};
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    SidecarReading reading = readSidecarText(bytes);
    if (!reading.sidecar)
        reading.error = path + ": " + reading.error;
    return reading;
}

} // namespace pictures
