// `vigil-content sheet`, run as a developer runs it, and the picture it leaves read back.
#include "platform/data/content_files.h"
#include "platform/model/bitmap.h"
#include "tests/support/scene_test.h"
#include "tools/content/command.h"

#include <fstream>
#include <iterator>

using namespace Platform;

namespace Content {
namespace {

constexpr Rgba backdrop{0x8e, 0x9a, 0xa8, 0xff};

class SheetTest : public SceneTest {
protected:
    /// Runs the command and reads back the picture it wrote, under build/sheets/ with the given name.
    static Bitmap Draw(std::vector<std::string> words, const std::string& name)
    {
        const auto command = std::ranges::find(Command::All(), std::string("sheet"), &Command::name);
        EXPECT_EQ((*command)->run(words), 0);
        const auto file = std::filesystem::path(ContentFiles::Folders().back()).parent_path() / "sheets" / name;
        std::ifstream stream(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(stream), {}};
        return Bitmap::Decode(bytes, file.string());
    }

    /// How many pixels of a cell of the sheet are not the backdrop, and whether its rim is all backdrop.
    static std::pair<int, bool> Figure(const Bitmap& sheet, int left, int bottom, int width, int height)
    {
        int drawn = 0;
        bool rimClear = true;
        for (int y = bottom; y < bottom + height; ++y)
            for (int x = left; x < left + width; ++x) {
                const bool backdropHere = sheet.At(x, y) == backdrop;
                drawn += backdropHere ? 0 : 1;
                const bool rim = x == left || x == left + width - 1 || y == bottom || y == bottom + height - 1;
                rimClear &= backdropHere || !rim;
            }
        return {drawn, rimClear};
    }

    /// Whether two cells of the sheet differ in more than a few pixels.
    static bool Differ(const Bitmap& sheet, int leftA, int leftB, int bottom, int width, int height)
    {
        int differing = 0;
        for (int y = bottom; y < bottom + height; ++y)
            for (int x = 0; x < width; ++x)
                differing += sheet.At(leftA + x, y) == sheet.At(leftB + x, y) ? 0 : 1;
        return differing > width * height / 100;
    }
};

TEST_F(SheetTest, AModelStandsWholeInEachOfItsFourViews)
{
    const Bitmap sheet = Draw({"models/people/hero.glb"}, "hero.png");
    ASSERT_EQ(sheet.Width(), 4 * 384);
    ASSERT_EQ(sheet.Height(), 512);
    for (int view = 0; view < 4; ++view) {
        SCOPED_TRACE(view);
        const auto [drawn, rimClear] = Figure(sheet, view * 384, 0, 384, 512);
        EXPECT_GT(drawn, 384 * 512 / 20);
        EXPECT_TRUE(rimClear);
    }
    // The front and the back are not one picture.
    EXPECT_TRUE(Differ(sheet, 0, 3 * 384, 0, 384, 512));
}

TEST_F(SheetTest, AClipShowsEightFramesThatMoveWithinOneFraming)
{
    const Bitmap sheet = Draw({"models/people/hero.glb", "Walk"}, "hero_Walk.png");
    ASSERT_EQ(sheet.Width(), 8 * 256);
    ASSERT_EQ(sheet.Height(), 2 * 384);
    for (int row = 0; row < 2; ++row)
        for (int frame = 0; frame < 8; ++frame) {
            SCOPED_TRACE(fmt::format("row {}, frame {}", row, frame));
            const auto [drawn, rimClear] = Figure(sheet, frame * 256, row * 384, 256, 384);
            EXPECT_GT(drawn, 256 * 384 / 25);
            EXPECT_TRUE(rimClear);
        }
    // Half a stride apart, the legs have changed places.
    EXPECT_TRUE(Differ(sheet, 0, 2 * 256, 384, 256, 384));
}

TEST_F(SheetTest, RefusesWhatItCannotDraw)
{
    const auto command = std::ranges::find(Command::All(), std::string("sheet"), &Command::name);
    const std::vector<std::string> none, tooMany{"a", "b", "c"};
    EXPECT_THROW((*command)->run(none), std::runtime_error);
    EXPECT_THROW((*command)->run(tooMany), std::runtime_error);
}

} // namespace
} // namespace Content
