#pragma once

#include "ProgramTest.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// One row of the robustness table: what is done to a fresh run folder or to the running program, what the
// user must see, and how the program must end. Every row also checks that the program ended by itself
// (no signal, no core file) within the row's bound, and that the files it was given are as they were:
// material.txt, resources.cfg and plugins.cfg unchanged, ogre.cfg unchanged or as the dialog saves it.
namespace robust
{

enum class Stream
{
    Out,
    Err,
    Log // the run's Ogre.log
};

// How far the user takes the program: started only (it must end before any dialog), to its dialog (which
// the row's ending answers), the dialog accepted (it must end before any frame), or a session in its
// window that the row's ending finishes.
enum class Reach
{
    Start,
    Dialog,
    Accept,
    Window
};

// Any one of the texts on the stream; "%M" in a text stands for the material that the program's run
// folder ships with.
struct Message
{
    Stream stream;
    std::vector<std::string> texts;
};

using Action = std::function<void(e2e::DemoRun&)>;

struct Row
{
    explicit Row(std::string name, std::string program = "Tiskavar");

    Row& edit(std::function<void(e2e::RunFolder&)> change);
    Row& through(std::vector<std::string> command);
    Row& ownerPermissionsOnly();
    // Runs the program under a real window manager, as on a desktop.
    Row& underAWindowManager();
    // Runs the program with little memory to spare, so that one that reads a file without end fails
    // quickly instead of taking the machine's memory.
    Row& underAMemoryLimit();
    Row& reach(Reach how);
    Row& during(Action action);
    Row& endedBy(Action action);
    Row& says(Stream stream, std::string text);
    Row& saysOneOf(Stream stream, std::vector<std::string> texts);
    Row& exits(int status);
    Row& within(int seconds);
    Row& savesSettings();

    std::string name;
    std::string program;
    std::function<void(e2e::RunFolder&)> change;
    std::vector<std::string> wrapper; // runs the program, as in DemoRun::start
    Reach how = Reach::Window;
    Action act;    // in the window, before the ending
    Action ending; // how a session ends; Escape if not given
    std::vector<Message> messages;
    int status = 0;
    int bound = 30;     // seconds from the last thing the user did to the program's end
    bool saves = false; // ogre.cfg is rewritten by the dialog rather than kept as it was
    bool windowManager = false;
};

void PrintTo(const Row& row, std::ostream* os);
std::string rowName(const ::testing::TestParamInfo<Row>& info);

// The material named in the program's shipped material.txt, without its line ending.
std::string shippedMaterial(const std::string& program);
// Whether a resource location is the archive `file` or a directory that holds it.
bool provides(const std::filesystem::path& location, const std::string& file);
// The run folder's resource location that provides `file`, such as "ogrehead.mesh" or "SdkTrays.zip".
std::string locationHolding(const e2e::RunFolder& folder, const std::string& file);
// Copies the suite's own materials, shaders and textures (media/) into the run folder's resource locations.
void addSuiteMedia(e2e::RunFolder& folder);

// Puts the run folder on a small file system of its own, full: the program and the test's copies of its
// output stay outside. Skips the case where file systems cannot be mounted.
void onAFullDisk(e2e::RunFolder& folder);

// Closes the configuration dialog as a window manager asks a client to, and as its close button does;
// the program must end without a window and build no scene.
void closeDialog(e2e::DemoRun& run);
void closeDialogByItsButton(e2e::DemoRun& run);
void closeDialogWithAltF4(e2e::DemoRun& run);

// What the program wrote on standard output, standard error and into Ogre.log holds no raw control
// character (a line end and a tab aside), no C1 control, no character that reorders text and no byte that
// never stands in UTF-8.
void nothingRawShown(e2e::DemoRun& run);

void pressEscape(e2e::DemoRun& run);
void requestClose(e2e::DemoRun& run);

class RobustnessTest : public ProgramTest, public ::testing::WithParamInterface<Row>
{
protected:
    RobustnessTest();
    void TearDown() override;

    void drive(const Row& row);
    std::string textOf(Stream stream);
    void expectMessages(const Row& row);
};

} // namespace robust
