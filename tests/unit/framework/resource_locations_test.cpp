#include "BaseApplication.h"
#include "HeadlessEngine.h"
#include "Resources/MediaLocations.h"

#include <OgreArchiveFactory.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace
{
// Archives that only remember, across all groups, the order in which the engine was asked to open them.
std::vector<std::string> openedLocations;

class RecordingArchive : public Ogre::Archive
{
public:
    RecordingArchive(const Ogre::String& name, const Ogre::String& type) : Ogre::Archive(name, type) {}
    bool isCaseSensitive() const override { return true; }
    void load() override { openedLocations.push_back(mType + ":" + mName); }
    void unload() override {}
    Ogre::DataStreamPtr open(const Ogre::String&, bool) const override { return Ogre::DataStreamPtr(); }
    Ogre::StringVectorPtr list(bool, bool) const override { return std::make_shared<Ogre::StringVector>(); }
    Ogre::FileInfoListPtr listFileInfo(bool, bool) const override
    {
        return std::make_shared<Ogre::FileInfoList>();
    }
    Ogre::StringVectorPtr find(const Ogre::String&, bool, bool) const override
    {
        return std::make_shared<Ogre::StringVector>();
    }
    bool exists(const Ogre::String&) const override { return false; }
    time_t getModifiedTime(const Ogre::String&) const override { return 0; }
    Ogre::FileInfoListPtr findFileInfo(const Ogre::String&, bool, bool) const override
    {
        return std::make_shared<Ogre::FileInfoList>();
    }
};

class RecordingArchiveFactory : public Ogre::ArchiveFactory
{
public:
    explicit RecordingArchiveFactory(const Ogre::String& type) : mType(type) {}
    const Ogre::String& getType() const override { return mType; }
    Ogre::Archive* createInstance(const Ogre::String& name, bool) override
    {
        return new RecordingArchive(name, mType);
    }
    void destroyInstance(Ogre::Archive* archive) override { delete archive; }

private:
    Ogre::String mType;
};

// Runs the framework's resource step alone, against a file of the test's own.
class ResourceStep : public BaseApplication
{
public:
    explicit ResourceStep(const std::string& cfg) { mResourcesCfg = cfg; }
    void createScene() override {}
    using BaseApplication::setupResources;
};

class ResourceLocations : public ::testing::Test
{
protected:
    void SetUp() override
    {
        openedLocations.clear();
        Ogre::ArchiveManager::getSingleton().addArchiveFactory(&alpha);
        Ogre::ArchiveManager::getSingleton().addArchiveFactory(&beta);
    }

    void declare(const std::string& content)
    {
        // Tests run in parallel processes: each writes a file of its own.
        const std::string path =
            ::testing::TempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".cfg";
        std::ofstream(path) << content;
        ResourceStep(path).setupResources();
    }

    RecordingArchiveFactory alpha{"AType"};
    RecordingArchiveFactory beta{"BType"};
    media::HeadlessEngine engine{""};
};

TEST_F(ResourceLocations, GroupsInNameOrderTypesInNameOrderSameTypeInFileOrder)
{
    declare("[Beta]\n"
            "BType=b1\n"
            "AType=a1\n"
            "BType=b2\n"
            "[Alpha]\n"
            "BType=x\n"
            "AType=y\n");

    const std::vector<std::string> expected = {"AType:y", "BType:x", "AType:a1", "BType:b1", "BType:b2"};
    EXPECT_EQ(openedLocations, expected);
}

TEST_F(ResourceLocations, AcceptsEverySeparatorAndTrimsBlanks)
{
    declare("[G]\nAType = spaced\nAType:colon\nAType\ttab\n");

    const std::vector<std::string> expected = {"AType:spaced", "AType:colon", "AType:tab"};
    EXPECT_EQ(openedLocations, expected);
}

TEST_F(ResourceLocations, NoLocationIsSearchedRecursively)
{
    declare("[G]\nAType=one\nBType=two\n");

    const auto& locations = Ogre::ResourceGroupManager::getSingleton().getResourceLocationList("G");
    ASSERT_EQ(locations.size(), 2u);
    for (const auto& location : locations)
        EXPECT_FALSE(location.recursive);
}

TEST_F(ResourceLocations, EmptyFileDeclaresNothing)
{
    declare("");
    EXPECT_TRUE(openedLocations.empty());
}

// A file of megabytes (a log saved under the name, say) is read to its first 64 KiB, to the last whole
// line, and said so.
TEST_F(ResourceLocations, ALongFileIsReadToItsLastWholeLineWithin64KiB)
{
    std::string content = "[G]\nAType=first\n#";
    // A comment to 8 bytes short of the limit: the next line is cut by it, after "AType=cu".
    content += std::string(64 * 1024 - 8 - content.size() - 1, 'x') + "\n";
    content += "AType=cut\nAType=beyond\n";
    ::testing::internal::CaptureStderr();
    declare(content);
    const std::string err = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(openedLocations, std::vector<std::string>{"AType:first"});
    EXPECT_NE(err.find(" is longer than 64 KiB: only its first 64 KiB are read\n"), std::string::npos) << err;
}

TEST_F(ResourceLocations, MissingFileIsAnEngineError)
{
    ResourceStep step(::testing::TempDir() + "no_such_resources.cfg");
    EXPECT_THROW(step.setupResources(), Ogre::FileNotFoundException);
}

// The programs' own folders come after every other location, each keeping its place among them, so that a
// user's location wins over them wherever the file lists it.
TEST(MediaLocationOrder, ShippedFoldersComeLastInTheirOwnOrder)
{
    const std::string path = ::testing::TempDir() + "shipped_last.cfg";
    std::ofstream(path) << "[B]\nFileSystem=/s1\nFileSystem=/u1\n[A]\nZip=/u2.zip\nFileSystem=/s2/\n";

    std::vector<std::string> order;
    for (const MediaLocation& location : readMediaLocations(path, {"/s1", "/s2"}))
        order.push_back(location.group + " " + location.type + " " + location.path);
    const std::vector<std::string> expected = {"A Zip /u2.zip", "B FileSystem /u1", "A FileSystem /s2/",
                                               "B FileSystem /s1"};
    EXPECT_EQ(order, expected);
}
} // namespace
