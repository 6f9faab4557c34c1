/*
 * Loads small JSON assets into types described field by field, and checks how inheritance,
 * references, enumerations and bad input come out. Describe links JSON names to members, and
 * REGISTER_CLASS lets the "type" key name a class. Loading fills the described fields and then
 * calls OnLoad, whose result is read back by property name.
 */
#include "platform/data/json.h"
#include "tests/support/scene_test.h"

using namespace Platform;

namespace {

enum class Weather { None = -1, Sun, Rain = 40 };
enum class Grade { Worst = -12, Poor = -2, Fair = 0 };

} // namespace

// Weather's -1 is found without such a specialization, but Grade reaches down to -12. It has to
// stand before the first use that would instantiate the template for Grade.
template <>
inline constexpr int Platform::lowestEnumerator<Grade> = -12;

namespace {

struct Shape : Tracked {};

struct Circle : Shape {
    static void Describe(TypeInfo<Circle>& type) { type.Field("radius", &Circle::radius); }

    float radius = 1;
};

struct Day {
    static void Describe(TypeInfo<Day>& type) { type.Field("weather", &Day::weather).Field("wind", &Day::wind); }

    Weather weather = Weather::None;
    std::optional<Vector3> wind;
};

class Forecast : public Asset {
public:
    static void Describe(TypeInfo<Forecast>& type)
    {
        type.Field("days", &Forecast::days)
            .Field("skies", &Forecast::skies)
            .Field("cloud", &Forecast::cloud)
            .Field("next", &Forecast::next)
            .Property("LoadedDays", &Forecast::loadedDays);
    }

    std::vector<Day> days;
    OrderedMap<Weather, Color> skies;
    std::unique_ptr<Shape> cloud;
    Ref<Forecast> next;

private:
    // Relies on the fields being filled already: b counts the 2 days it takes over from a.
    void OnLoad() override { loadedDays = static_cast<int>(days.size()); }

    int loadedDays = 0;
};

REGISTER_CLASS(Circle, Tracked);
REGISTER_CLASS(Forecast, Asset);

using CodecTest = SceneTest;

TEST_F(CodecTest, AssetsExtendAndReferToEachOther)
{
    Mount("a.json", R"({"type": "Forecast", "days": [{"weather": "Rain"}, {"wind": [1, 0, 0]}], "next": "@b",
                        "skies": {"Sun": "#ff0000 0.5"}, "cloud": {"type": "Circle", "radius": 3}})");
    Mount("b.json", R"({"extends": "a", "skies": {"Rain": [0, 0, 1]}, "next": {"type": "Forecast", "next": "@a"}})");

    const Ref<Forecast> a = Assets::Load<Forecast>("a");
    const Ref<Forecast> b = a->next;
    // The references form a ring, from a to b to an inline forecast and back, and must end at the
    // same a rather than a second copy.
    EXPECT_EQ(b->next->next, a);
    EXPECT_EQ(GetMember(*b, "LoadedDays"), 2);
    EXPECT_EQ(b->days[0].weather, Weather::Rain);
    EXPECT_FALSE(b->days[0].wind);
    EXPECT_EQ(b->days[1].wind, Axis::right);
    EXPECT_EQ(b->skies.At(Weather::Sun), Color::red.WithAlpha(0.5f));
    // Maps merge by key: b adds Rain and keeps the Sun of a.
    EXPECT_EQ(b->skies.At(Weather::Rain), Color::blue);
    EXPECT_EQ(dynamic_cast<Circle&>(*b->cloud).radius, 3);
    EXPECT_EQ(PrintJson(ToValue(b->days[1])), R"({"weather":"None","wind":[1.0,0.0,0.0]})");
}

TEST_F(CodecTest, EnumerationsKnowTheirNames)
{
    EXPECT_EQ(EnumValues<Weather>(), (std::vector{Weather::None, Weather::Sun, Weather::Rain}));
    EXPECT_EQ(EnumName(static_cast<Weather>(7)), "7");
    EXPECT_EQ(ParseEnum<Weather>("Rain"), Weather::Rain);
    EXPECT_THROW(FromValue<Weather>("Snow"), Error);
    EXPECT_EQ(EnumValues<Grade>(), (std::vector{Grade::Worst, Grade::Poor, Grade::Fair}));
    EXPECT_EQ(EnumName(Grade::Poor), "Poor");
}

TEST_F(CodecTest, HostileJsonIsAnError)
{
    // Empty, nested too deep, not UTF-8, and too large for a double.
    for (const std::string& text :
         {std::string(), std::string(100000, '['), std::string("\"\xff\""), std::string("1e999")})
        EXPECT_THROW(ParseJson(text), Error);
}

} // namespace
