/*
 * Checks two kinds of hint: which material names are close to a mistyped one, and whether a pass
 * shows nothing sensible without a light. The name search is tried on a table of typical slips, on
 * one case of ties, and on random words against a plain reference search that fills the whole
 * table of edit distances. The light check builds real passes in a headless engine, one for each
 * row of its table, and compares the answer with the row's.
 */
#include "HeadlessEngine.h"
#include "Resources/SceneHints.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace
{
// The longest name that suggestions are still looked for.
const std::string LONGEST = "Long/" + std::string(251, 'n');

// Built from LONGEST, so it must stay below it: globals of one source file are initialised in the
// order they are defined. LONGEST has 5 + 251 = 256 characters.
const std::vector<std::string> LIBRARY = {
    "Demo/ToonRim", "Demo/TexCoordChecker", "Demo/LitTiles", "Demo/FlatFacets", "Head/Skin", LONGEST};

struct Slip
{
    const char* what;
    std::string typed;
    // The names expected, in order; an empty list means that nothing is suggested.
    std::vector<std::string> meant;
};

void PrintTo(const Slip& slip, std::ostream* os)
{
    *os << slip.what;
}

class ClosestNames : public ::testing::TestWithParam<Slip>
{
};

TEST_P(ClosestNames, AreTheMaterialsMeantClosestFirst)
{
    EXPECT_EQ(hints::closestNames(GetParam().typed, LIBRARY), GetParam().meant);
}

// The limit is the larger of 2 and a third of the typed length. "Hed/Sk" (6 characters) allows 2
// slips but is 3 away from "Head/Skin", so nothing is offered; "demo/toonrim" (12) allows 4 and
// needs 3. With LONGEST + "x" the typed name has 257 characters and is not looked up, while the
// slip inside keeps it at 256.
INSTANTIATE_TEST_SUITE_P(
    Slips, ClosestNames,
    ::testing::Values(
        Slip{"LetterTwice", "Demo/ToonRimm", {"Demo/ToonRim"}},
        Slip{"TrailingBlank", "Demo/ToonRim ", {"Demo/ToonRim"}},
        Slip{"Case", "demo/toonrim", {"Demo/ToonRim"}}, Slip{"NoPrefix", "LitTiles", {"Demo/LitTiles"}},
        Slip{"SomethingElse", "Robust/NoSuchMaterial", {}}, Slip{"Empty", "", {}},
        Slip{"TheNameItself", "Demo/LitTiles", {}}, Slip{"TwoSlips", "Demo/TonRimm", {"Demo/ToonRim"}},
        Slip{"ThreeSlipsInAShortName", "Hed/Sk", {}}, Slip{"LongestNameWithASlip", LONGEST + "x", {}},
        Slip{"LongestNameWithASlipInside", LONGEST.substr(0, 255) + "m", {LONGEST}},
        Slip{"FarLongerThanAnyMaterial", std::string(100000, 'n'), {}}),
    [](const ::testing::TestParamInfo<Slip>& info) { return std::string(info.param.what); });

TEST(ClosestNamesOrder, AreAtMostThreeClosestFirst)
{
    // Eight characters allow two slips. "Ab/cdef" and "Ab/cdefg" are 1 away, "Ab/cdeg" and
    // "Ab/cdez" 2, "Ab/cdxy" 3 and so out of reach. Equal distances go by name, which leaves
    // "Ab/cdez" fourth and cut off.
    const std::vector<std::string> names = {"Ab/cdef", "Ab/cdeg", "Ab/cdxy", "Ab/cdez", "Ab/cdefg"};
    const std::vector<std::string> expected = {"Ab/cdef", "Ab/cdefg", "Ab/cdeg"};
    EXPECT_EQ(hints::closestNames("Ab/cdef ", names), expected);
}

// The whole table of edit distances and every name within reach, as the search once was.
size_t wholeDistance(const std::string& a, const std::string& b)
{
    // table[i][j] is the distance between the first i characters of a and the first j of b, hence
    // one more row and column than characters.
    std::vector<std::vector<size_t>> table(a.size() + 1, std::vector<size_t>(b.size() + 1));
    // Each entry needs those above, to the left and diagonally before it, so both loops must run
    // upwards. For "ab" and "b" the last entry is the least of 1 + 1, 2 + 1 and 1 + 0, that is 1.
    for (size_t i = 0; i <= a.size(); ++i)
        for (size_t j = 0; j <= b.size(); ++j)
            table[i][j] = i == 0 || j == 0 ? i + j
                                           : std::min({table[i - 1][j] + 1, table[i][j - 1] + 1,
                                                       table[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
    return table[a.size()][b.size()];
}

std::vector<std::string> everyCloseName(const std::string& name, const std::vector<std::string>& candidates)
{
    // Pairs sort by distance first and then by name, which settles ties.
    std::vector<std::pair<size_t, std::string>> close;
    for (const std::string& candidate : candidates)
    {
        // The size check keeps the subtraction from wrapping below zero and asks for something
        // before the slash. "LitTiles" is compared with the last 9 characters of "Demo/LitTiles",
        // from position 4.
        const bool lacksPrefix =
            !name.empty() && candidate.size() > name.size() + 1 &&
            candidate.compare(candidate.size() - name.size() - 1, name.size() + 1, "/" + name) == 0;
        // A missing prefix counts as one slip, however long the prefix is; "Demo/" alone would
        // otherwise cost 5.
        const size_t distance = lacksPrefix ? 1 : wholeDistance(name, candidate);
        if (distance <= std::max<size_t>(2, name.size() / 3) && candidate != name)
            close.emplace_back(distance, candidate);
    }
    std::sort(close.begin(), close.end());
    std::vector<std::string> names;
    for (size_t i = 0; i < close.size() && i < 3; ++i)
        names.push_back(close[i].second);
    return names;
}

// The search that stops early finds the same names, in the same order, as the one that looked at all:
// among other names, slips of the typed one by insertions, deletions and changes, up to well past the
// distance that counts.
TEST(ClosestNamesSearch, FindsWhatTheWholeTableFinds)
{
    // The fixed seed gives the same words on each run with the same standard library, so a failure
    // can be repeated.
    std::mt19937 random(2026);
    // Gives 0 to end - 1; end must not be 0, or the subtraction wraps.
    const auto below = [&](size_t end) { return std::uniform_int_distribution<size_t>(0, end - 1)(random); };
    // So few letters make chance matches and equal distances frequent.
    const std::string letters = "abcAB/ ";
    const auto word = [&]
    {
        std::string text(below(17), ' ');
        for (char& c : text)
            c = letters[below(letters.size())];
        return text;
    };
    const auto slipOf = [&](std::string text)
    {
        // Up to 6 slips, while the longest word, 16 characters, allows 16 / 3 = 5.
        for (size_t slips = below(7); slips > 0; --slips)
        {
            // The position may be one past the last character, which only an insertion can use;
            // the other two kinds pull it back to the last one.
            const size_t at = below(text.size() + 1);
            const char letter = letters[below(letters.size())];
            // An empty text can only grow: for the other kinds size() - 1 would wrap.
            const size_t kind = text.empty() ? 0 : below(3);
            if (kind == 0)
                text.insert(at, 1, letter);
            else if (kind == 1)
                text.erase(std::min(at, text.size() - 1), 1);
            else
                text[std::min(at, text.size() - 1)] = letter;
        }
        return text;
    };
    for (int typed = 0; typed < 500; ++typed)
    {
        const std::string name = word();
        std::vector<std::string> candidates(40);
        // Half the candidates are unrelated words and half are slips of the name. With no slips a
        // candidate is the name itself, which must not be suggested.
        std::generate(candidates.begin(), candidates.begin() + 20, word);
        std::generate(candidates.begin() + 20, candidates.end(), [&] { return slipOf(name); });
        EXPECT_EQ(hints::closestNames(name, candidates), everyCloseName(name, candidates))
            << "\"" << name << "\"";
    }
}
} // namespace

namespace light_needed
{
// A pass lit by the fixed pipeline, and what its texture units do with the lit colour.
struct LitPass
{
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*setUp)(Ogre::Pass& pass);
    bool needsLight;
};

void PrintTo(const LitPass& pass, std::ostream* os)
{
    *os << pass.what;
}

// Returns the new unit so that the caller can go on to set how it blends.
Ogre::TextureUnitState& environmentMap(Ogre::Pass& pass, Ogre::TextureUnitState::EnvMapType type)
{
    Ogre::TextureUnitState* unit = pass.createTextureUnitState();
    unit->setEnvironmentMap(true, type);
    return *unit;
}

// A unit modulates by default, so the lit colour still darkens the result. Adding or replacing
// lets a texture show without light, unless a later unit brings the lit colour back, as
// LBS_DIFFUSE does after the replaced texture.
const LitPass LIT_PASSES[] = {
    {"LitUntextured", [](Ogre::Pass&) {}, true},
    {"LitItsTextureModulatedByTheLight", [](Ogre::Pass& pass) { pass.createTextureUnitState(); }, true},
    {"EnvironmentMapModulatedByTheLight",
     [](Ogre::Pass& pass) { environmentMap(pass, Ogre::TextureUnitState::ENV_CURVED); }, true},
    {"SphericalEnvironmentMapAddedToTheLitTexture",
     [](Ogre::Pass& pass)
     {
         pass.createTextureUnitState();
         environmentMap(pass, Ogre::TextureUnitState::ENV_CURVED)
             .setColourOperationEx(Ogre::LBX_ADD, Ogre::LBS_TEXTURE, Ogre::LBS_CURRENT);
     },
     false},
    {"CubicReflectionInPlaceOfTheLitColour",
     [](Ogre::Pass& pass)
     { environmentMap(pass, Ogre::TextureUnitState::ENV_REFLECTION).setColourOperation(Ogre::LBO_REPLACE); },
     false},
    {"TextureReplacedByTheLitColourAfterIt",
     [](Ogre::Pass& pass)
     {
         pass.createTextureUnitState()->setColourOperation(Ogre::LBO_REPLACE);
         pass.createTextureUnitState()->setColourOperationEx(Ogre::LBX_SOURCE1, Ogre::LBS_DIFFUSE,
                                                             Ogre::LBS_CURRENT);
     },
     true},
    {"Unlit", [](Ogre::Pass& pass) { pass.setLightingEnabled(false); }, false},
    {"Glowing", [](Ogre::Pass& pass) { pass.setSelfIllumination(0.2f, 0.2f, 0.2f); }, false},
};

class LightNeeded : public ::testing::TestWithParam<LitPass>
{
protected:
    // The managers that the test asks for need a running engine, and gtest builds a new fixture
    // for each row.
    media::HeadlessEngine engine{""};
};

TEST_P(LightNeeded, IsReportedOfAPassThatShowsTheLitColourAlone)
{
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(
        "LightNeeded", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    // The material owns the technique and the pass, so the reference holds only while the material
    // lives.
    Ogre::Pass& pass = *material->createTechnique()->createPass();
    GetParam().setUp(pass);
    EXPECT_EQ(hints::needsLight(pass), GetParam().needsLight);
}

INSTANTIATE_TEST_SUITE_P(Passes, LightNeeded, ::testing::ValuesIn(LIT_PASSES),
                         [](const ::testing::TestParamInfo<LitPass>& info) { return info.param.what; });
} // namespace light_needed
