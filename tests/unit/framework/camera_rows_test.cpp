/*
 * Checks which overlay rows CameraRows hands back as the camera's pose changes. The tests pass a
 * position and an orientation to changed() and compare the returned index and text pairs with a
 * literal list. The object remembers the pose between calls, so a test about a move first makes
 * one call that writes the starting pose.
 */
#include "Overlay/CameraRows.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
using Rows = std::vector<std::pair<unsigned int, std::string>>;

Rows rowsOf(const std::vector<CameraRows::Row>& changed)
{
    Rows rows;
    for (const CameraRows::Row& row : changed)
        rows.emplace_back(row.index, row.text);
    return rows;
}

const Ogre::Vector3 START(0, 0, 80);

// Rows 0 to 2 carry the position and rows 4 to 7 the quaternion in the order w, x, y, z, so
// identity reads 1, 0, 0, 0. Index 3 is not among the rows written.
TEST(CameraRows, TheFirstPoseWritesAllSevenRowsInGeneralNotation)
{
    CameraRows rows;
    EXPECT_EQ(rowsOf(rows.changed(START, Ogre::Quaternion::IDENTITY)),
              (Rows{{0, "0"}, {1, "0"}, {2, "80"}, {4, "1"}, {5, "0"}, {6, "0"}, {7, "0"}}));
}

TEST(CameraRows, AStillCameraWritesNothing)
{
    CameraRows rows;
    rows.changed(START, Ogre::Quaternion::IDENTITY);
    EXPECT_TRUE(rows.changed(START, Ogre::Quaternion::IDENTITY).empty());
    EXPECT_TRUE(rows.changed(START, Ogre::Quaternion::IDENTITY).empty());
}

struct Move
{
    const char* what;
    Ogre::Vector3 position;
    Ogre::Quaternion orientation;
    Rows written;
};

void PrintTo(const Move& move, std::ostream* os)
{
    *os << move.what;
}

class CameraRowsMove : public ::testing::TestWithParam<Move>
{
};

// Each move starts from the camera at (0, 0, 80) with no rotation, already written.
TEST_P(CameraRowsMove, WritesOnlyTheRowsWhoseValueChanged)
{
    CameraRows rows;
    rows.changed(START, Ogre::Quaternion::IDENTITY);
    EXPECT_EQ(rowsOf(rows.changed(GetParam().position, GetParam().orientation)), GetParam().written);
    EXPECT_TRUE(rows.changed(GetParam().position, GetParam().orientation).empty()) << "written twice";
}

const Ogre::Quaternion TURNED(Ogre::Degree(90), Ogre::Vector3::UNIT_Y);

// A turn of 90 degrees about y has w = cos 45 and y = sin 45, both 0.707107, so rows 4 and 6
// change while x and z stay 0.
INSTANTIATE_TEST_SUITE_P(
    Moves, CameraRowsMove,
    ::testing::Values(Move{"forward", {0, 0, 72.5f}, Ogre::Quaternion::IDENTITY, {{2, "72.5"}}},
                      Move{"sideways and up",
                           {-3, 1234.5678f, 80},
                           Ogre::Quaternion::IDENTITY,
                           {{0, "-3"}, {1, "1234.57"}}},
                      Move{"turned about y", START, TURNED, {{4, "0.707107"}, {6, "0.707107"}}},
                      Move{"back where it was", START, Ogre::Quaternion::IDENTITY, {}}));
} // namespace
