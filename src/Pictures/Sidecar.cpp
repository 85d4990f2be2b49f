/*
 * Turns a Sidecar into JSON text and back. Writing goes from sidecarText, which nests one-line
 * objects into a multi-line one, to writeSidecar, which replaces the file and throws on failure.
 * Reading goes from readSidecar, which bounds and loads the file, to readSidecarText, which fills
 * a Sidecar through small callbacks, one a member, and then asks cameraProblem about the values;
 * what they refuse comes back as text in SidecarReading. The two directions share no table of
 * members, so a member added or renamed in one must be changed in the other too.
 */
#include "Pictures/Sidecar.h"

#include "Files/SmallFile.h"
#include "Pictures/Json.h"
#include "Settings/SettingsFile.h"

#include <cmath>
#include <cstring>
#include <ctime>
#include <stdexcept>

namespace pictures
{

namespace
{
// An orientation shorter than this is no rotation that anyone meant, only parts that are all nearly 0,
// which the engine cannot make one of (it aborts); the programs write orientations of length 1.
const double SHORTEST_ORIENTATION = 1e-3;

using Read = std::function<void(json::Reader&, const std::string&)>;

// The callback keeps a reference to `field`, as those below do, so the field must outlive the read
// that runs it.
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
    // The range is checked while reading, so a side of 0 or 8193 is refused with its line and
    // column.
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
        // The parts are stored as they stand, of any length; cameraProblem judges them once all
        // four are there.
        reader.object(
            where, {{"w", readReal(q.w)}, {"x", readReal(q.x)}, {"y", readReal(q.y)}, {"z", readReal(q.z)}});
    };
}

using Members = std::vector<std::pair<const char*, std::string>>;

// The value goes in unescaped: it must be JSON already, a string passed through json::quoted or a
// nested object's text.
std::string member(const char* key, const std::string& value)
{
    return json::quoted(key) + ": " + value;
}

// The members on one line: {"x": 0, "y": 0, "z": 80}.
std::string onOneLine(const Members& members)
{
    std::string text;
    // The opening brace comes with the first member, so `members` must hold at least one.
    const char* separator = "{";
    for (const auto& [key, value] : members)
    {
        text += separator + member(key, value);
        separator = ", ";
    }
    return text + "}";
}

// Each member on a line of its own, below an object that starts after `indent`.
std::string aLineEach(const Members& members, const std::string& indent)
{
    std::string text = "{";
    const char* separator = "\n";
    for (const auto& [key, value] : members)
    {
        // With an indent of two spaces the members start after four and the closing brace after
        // two, in line with the key that the object belongs to.
        text += separator + indent + "  " + member(key, value);
        separator = ",\n";
    }
    return text + "\n" + indent + "}";
}
} // namespace

std::string cameraProblem(const Sidecar& sidecar)
{
    const Ogre::Vector3& p = sidecar.cameraPosition;
    // Finiteness comes before the length: a NaN length compares false with the limit below and
    // would pass as a rotation.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
        return "camera.position: not a point: a coordinate is infinite or not a number";
    const Ogre::Quaternion& q = sidecar.cameraOrientation;
    if (!std::isfinite(q.w) || !std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z))
        return "camera.orientation: not a rotation: a part is infinite or not a number";
    // Summed in double, since the square of a large float such as 1e30 overflows a float and that
    // of 1e-30 vanishes to 0. Parts of 0.0005, 0, 0, 0 give 0.0005 and are refused; 2, 0, 0, 0
    // gives 2 and passes, as only too short a length is a problem.
    const double length =
        std::sqrt(double(q.w) * q.w + double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z);
    if (length < SHORTEST_ORIENTATION)
        return "camera.orientation: not a rotation: its length is " + json::number(float(length)) +
               ", where a rotation's is 1";
    return "";
}

std::string sidecarPathOf(const std::string& picturePath)
{
    return picturePath + ".json";
}

std::string utcTime(std::chrono::system_clock::time_point when)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    // gmtime_r fills the caller's own struct, where gmtime would share a static one between
    // threads.
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string sidecarText(const Sidecar& s)
{
    const Ogre::Vector3& p = s.cameraPosition;
    const Ogre::Quaternion& q = s.cameraOrientation;
    // Indented by two spaces because the text becomes a member's value in the outer object, whose
    // own indent is empty.
    const std::string camera = aLineEach(
        {{"position",
          onOneLine({{"x", json::number(p.x)}, {"y", json::number(p.y)}, {"z", json::number(p.z)}})},
         {"orientation", onOneLine({{"w", json::number(q.w)},
                                    {"x", json::number(q.x)},
                                    {"y", json::number(q.y)},
                                    {"z", json::number(q.z)}})}},
        "  ");
    const std::string size =
        onOneLine({{"width", std::to_string(s.size.width)}, {"height", std::to_string(s.size.height)}});
    return aLineEach({{"program", json::quoted(s.program)},
                      {"material", json::quoted(s.material)},
                      {"camera", camera},
                      {"filtering", json::quoted(s.filtering)},
                      {"polygon_mode", json::quoted(s.polygonMode)},
                      {"size", size},
                      {"engine", json::quoted(s.engine)},
                      {"render_system", json::quoted(s.renderSystem)},
                      {"time", json::quoted(s.time)}},
                     "") +
           "\n";
}

void writeSidecar(const Sidecar& sidecar, const std::string& path)
{
    try
    {
        replaceFile(path, sidecarText(sidecar));
    }
    catch (const Ogre::Exception& e)
    {
        // Callers then need to catch only one kind of exception for a failed write, and get the
        // description without the engine's source details.
        throw std::runtime_error(e.getDescription());
    }
}

SidecarReading readSidecarText(const std::string& text)
{
    // Filled member by member as the text is read; on an error the half-filled sidecar is dropped
    // and only the reason returned.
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
        // Without this, text after the closing brace, such as a second object, would go unnoticed.
        reader.end();
    }
    catch (const json::Error& e)
    {
        return {std::nullopt, e.what()};
    }
    // Only a text that parsed gets here, so this reason names the member but has no line or
    // column.
    if (const std::string why = cameraProblem(s); !why.empty())
        return {std::nullopt, why};
    return {s, ""};
}

SidecarReading readSidecar(const std::string& path)
{
    const SmallFile file = readSmallFile(path, SMALL_FILE_LIMIT, FilePart::Start);
    if (file.status == SmallFile::Status::Unopened)
        return {std::nullopt, path + ": cannot read it: " + std::strerror(file.error)};
    if (file.status == SmallFile::Status::NotAFile)
        return {std::nullopt, notAFile(path, file)};
    // Refused before parsing, since a text cut at the limit would be reported as broken JSON
    // instead of as too large.
    if (file.cut)
        return {std::nullopt, path + ": larger than a sidecar can be (64 KiB)"};
    SidecarReading reading = readSidecarText(file.bytes);
    // The path is put in front only on failure, so that `error` stays empty beside a sidecar that
    // was read.
    if (!reading.sidecar)
        reading.error = path + ": " + reading.error;
    return reading;
}

} // namespace pictures
