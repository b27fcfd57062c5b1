#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/FileUtils.h"
#include "engine/FontFreeType.h"

using namespace cocos2d;

namespace {

const char* kRealFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct CutCase { const char* name; double kept; };  // the share of the real font's bytes kept

class CutFonts : public ::testing::TestWithParam<CutCase> {};

// FreeType reads a font's tables only when it draws, so a cut file would open and draw with
// glyphs missing: it is refused when loaded, with a line naming it.
TEST_P(CutFonts, AFontWhoseTablesRunPastItsEndIsRefused) {
    const std::string whole = bytesOf(kRealFont);
    if (whole.empty()) GTEST_SKIP() << kRealFont << " is not installed";
    const CutCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.path() + "/" + c.name + ".ttf";
    std::ofstream(path, std::ios::binary) << whole.substr(0, static_cast<size_t>(whole.size() * c.kept));
    ::testing::internal::CaptureStderr();
    FontFreeType* font = FontFreeType::get(path, 20);
    const std::string logged = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(font, nullptr);
    EXPECT_NE(logged.find("FontFreeType: font \"" + path + "\" is damaged"), std::string::npos) << logged;
}

INSTANTIATE_TEST_SUITE_P(Fonts, CutFonts,
                         ::testing::Values(CutCase{"lastByteGone", 0.999999}, CutCase{"half", 0.5},
                                           CutCase{"insideTheDirectory", 0.0001}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WholeFonts, AWholeCopyOfTheFontIsAccepted) {
    const std::string whole = bytesOf(kRealFont);
    if (whole.empty()) GTEST_SKIP() << kRealFont << " is not installed";
    TempDir dir;
    const std::string path = dir.path() + "/whole.ttf";
    std::ofstream(path, std::ios::binary) << whole;
    ::testing::internal::CaptureStderr();
    FontFreeType* font = FontFreeType::get(path, 20);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(font, nullptr);
    EXPECT_GT(font->glyph(U'A', 0).width, 0);
}

// A name is read through the search paths: after they change, the same name is the other
// folder's font, and the first folder's again once they are back.
TEST(WholeFonts, TheSameNameFollowsTheSearchPaths) {
    const std::string whole = bytesOf(kRealFont);
    if (whole.empty()) GTEST_SKIP() << kRealFont << " is not installed";
    TempDir first, second;
    for (const TempDir* dir : {&first, &second}) std::ofstream(dir->path() + "/named.ttf", std::ios::binary) << whole;
    FileUtils* files = FileUtils::getInstance();
    const std::vector<std::string> saved = files->getSearchPaths();
    files->setSearchPaths({first.path()});
    FontFreeType* inFirst = FontFreeType::get("named.ttf", 20);
    files->setSearchPaths({second.path()});
    FontFreeType* inSecond = FontFreeType::get("named.ttf", 20);
    files->setSearchPaths({first.path()});
    FontFreeType* firstAgain = FontFreeType::get("named.ttf", 20);
    files->setSearchPaths(saved);
    ASSERT_NE(inFirst, nullptr);
    EXPECT_NE(inSecond, inFirst);
    EXPECT_EQ(firstAgain, inFirst);
}

}  // namespace
