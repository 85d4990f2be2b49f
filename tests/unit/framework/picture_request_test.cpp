/*
 * Checks how a render request is put together from command line choices and an optional sidecar.
 * Each row of REQUEST_CASES sets the choices, may alter the sidecar from keptSidecar, and inspects
 * the request that requestOf returns. Options come first, then the sidecar, then defaults. The
 * last test covers sidecars whose labels are not recognised, which give an error in place of a
 * request.
 */
#include "Render/PictureRequest.h"

#include <gtest/gtest.h>

namespace
{
using render::PictureRequest;

// A complete sidecar whose labels are both valid. Tests change one field of their own copy, so a
// different result comes from that field.
pictures::Sidecar keptSidecar()
{
    pictures::Sidecar sidecar;
    sidecar.program = "Tiskavar";
    sidecar.material = "Demo/FresnelRim";
    sidecar.cameraPosition = Ogre::Vector3(1, 2, 3);
    sidecar.cameraOrientation = Ogre::Quaternion(0, 1, 0, 0);
    sidecar.filtering = "Anisotropic";
    sidecar.polygonMode = "Wireframe";
    sidecar.size = {640, 480};
    return sidecar;
}

struct RequestCase
{
    const char* label;
    // Plain function pointers, so the lambdas in the table cannot capture anything.
    void (*choose)(cli::Choices&);
    bool withSidecar;
    // Runs whether or not the sidecar is passed on, so it must not be null; `nothing` fills the
    // place.
    void (*keep)(pictures::Sidecar&);
    void (*expect)(const PictureRequest&);
};

void PrintTo(const RequestCase& c, std::ostream* os)
{
    *os << c.label;
}

void nothing(pictures::Sidecar&) {}

const RequestCase REQUEST_CASES[] = {
    {"OptionsAlone",
     [](cli::Choices& c)
     {
         c.render = "shots/../a.png";
         c.compare = "/refs/a.png";
         c.frames = 9;
         c.overlay = true;
     },
     false, nothing,
     [](const PictureRequest& r)
     {
         // A relative path is joined to the folder given to requestOf and then simplified:
         // /typed/shots/../a.png becomes /typed/a.png. The absolute reference below keeps its own
         // folder.
         EXPECT_EQ(r.file, "/typed/a.png");
         EXPECT_EQ(r.reference, "/refs/a.png");
         EXPECT_EQ(r.size, cli::DEFAULT_RENDER_SIZE);
         EXPECT_EQ(r.frames, 9);
         EXPECT_TRUE(r.overlay);
         // No value means that nobody chose a material. That differs from an empty name, which the
         // last row expects to be passed on as a choice.
         EXPECT_FALSE(r.material) << "material.txt's";
         EXPECT_FALSE(r.view) << "the program's start";
     }},
    {"SidecarWhereNoOptionSays", [](cli::Choices& c) { c.render = "a.png"; }, true, nothing,
     [](const PictureRequest& r)
     {
         // The sidecar supplies no picture to compare with, so without the option the reference is
         // empty.
         EXPECT_EQ(r.reference, "");
         EXPECT_EQ(r.size, (pictures::PictureSize{640, 480}));
         EXPECT_EQ(r.material, std::optional<std::string>("Demo/FresnelRim"));
         // Stops here when there is no view, since the lines below dereference it.
         ASSERT_TRUE(r.view);
         EXPECT_EQ(r.view->cameraPosition, Ogre::Vector3(1, 2, 3));
         EXPECT_EQ(r.view->cameraOrientation, Ogre::Quaternion(0, 1, 0, 0));
         EXPECT_EQ(r.view->filtering.filtering, Ogre::TFO_ANISOTROPIC);
         // The sidecar stores just the label; the anisotropy of 8 comes with the setting that the
         // label stands for.
         EXPECT_EQ(r.view->filtering.anisotropy, 8u);
         EXPECT_EQ(r.view->polygonMode.mode, Ogre::PM_WIREFRAME);
     }},
    {"OptionsWinOverTheSidecar",
     [](cli::Choices& c)
     {
         c.render = "a.png";
         c.size = pictures::PictureSize{32, 16};
         c.material = "Demo/ToonRim";
     },
     true, nothing,
     [](const PictureRequest& r)
     {
         EXPECT_EQ(r.size, (pictures::PictureSize{32, 16}));
         EXPECT_EQ(r.material, std::optional<std::string>("Demo/ToonRim"));
         // Overriding size and material does not discard the rest: the sidecar's view still
         // applies.
         EXPECT_TRUE(r.view);
     }},
    // The scene's own materials, whatever material.txt names now.
    {"SidecarOfTheScenesOwnMaterials", [](cli::Choices& c) { c.render = "a.png"; }, true,
     [](pictures::Sidecar& s) { s.material = ""; },
     [](const PictureRequest& r) { EXPECT_EQ(r.material, std::optional<std::string>("")); }},
};

class RequestTest : public ::testing::TestWithParam<RequestCase>
{
};

TEST_P(RequestTest, TakesTheOptionsThenTheSidecar)
{
    // The order matters: the sidecar is altered before it is copied into the optional that
    // requestOf receives.
    cli::Choices choices;
    GetParam().choose(choices);
    pictures::Sidecar sidecar = keptSidecar();
    GetParam().keep(sidecar);
    const render::RequestReading reading =
        render::requestOf(choices, "Tiskavar", "/typed",
                          GetParam().withSidecar ? std::optional<pictures::Sidecar>(sidecar) : std::nullopt);
    // Ends the test with the reason when there is no request, before it is dereferenced.
    ASSERT_TRUE(reading.request) << reading.error;
    EXPECT_EQ(reading.request->program, "Tiskavar");
    GetParam().expect(*reading.request);
}

INSTANTIATE_TEST_SUITE_P(Requests, RequestTest, ::testing::ValuesIn(REQUEST_CASES),
                         [](const auto& info) { return std::string(info.param.label); });

// A sidecar edited by hand that names a setting in other words than the panel's is refused, naming it.
TEST(RequestFromSidecar, RefusesLabelsThatThePanelDoesNotShow)
{
    cli::Choices choices;
    choices.render = "a.png";
    pictures::Sidecar filtering = keptSidecar();
    // Differs from the valid label in its first letter's case alone, so matching must be exact.
    filtering.filtering = "anisotropic";
    EXPECT_EQ(render::requestOf(choices, "Tiskavar", "/typed", filtering).error,
              "\"filtering\": \"anisotropic\" is not one of the details panel's labels");
    pictures::Sidecar polygonMode = keptSidecar();
    polygonMode.polygonMode = "Lines";
    // The message uses the sidecar's key, polygon_mode, not the name of the member, so that it can
    // be found in the file.
    EXPECT_EQ(render::requestOf(choices, "Tiskavar", "/typed", polygonMode).error,
              "\"polygon_mode\": \"Lines\" is not one of the details panel's labels");
}
} // namespace
