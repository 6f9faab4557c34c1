/*
 * Sets a bar's values by hand, refreshes it, and checks whether its front shows, how far it is
 * scaled and what the label reads.
 */
#include "platform/ui/world_text.h"
#include "shell/views/world_stat_bar.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

using WorldStatBarTest = GameTest;

TEST_F(WorldStatBarTest, ItHidesWhenFullOrEmptyAndReadsInWholePercent)
{
    const Ref<WorldStatBar> bar = Build<WorldStatBar>(R"({"WorldStatBar": {"SpriteFrontTrf": "Front"},
      "children": [{"name": "Front"}, {"name": "Label", "WorldText": {}}]})");
    RunFrames();
    struct Case {
        float current;
        bool shown;
        std::string label;
    };
    // 99.6 is not full, so the bar shows although its label rounds to 100/100; the front keeps the
    // exact share, 0.996. While hidden, label and scale are not compared.
    for (const Case& c :
         {Case{100, false, ""}, Case{99.6f, true, "100/100"}, Case{37, true, "37/100"}, Case{0, false, ""}}) {
        bar->max = 100;
        bar->current = c.current;
        bar->UpdateDisplayValue();
        EXPECT_EQ(bar->SpriteFrontTrf->IsActiveSelf(), c.shown) << c.current;
        if (c.shown) {
            EXPECT_EQ(bar->TextMesh->text, c.label);
            EXPECT_FLOAT_EQ(bar->SpriteFrontTrf->LocalScale().x, c.current / 100);
        }
    }
}

} // namespace
} // namespace Game
