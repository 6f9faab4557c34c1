/*
 * Checks a traffic light whose colour follows from the clock alone. CalculateCurrentColor turns a
 * time within the cycle and a direction into a colour and the seconds left, and At wraps it so
 * that any moment can be asked for. The tests compare it with known times, then with running
 * lights, including one that is built late and one that sleeps for a while. The stop box has to be
 * active exactly while its light is awake and red.
 */
#include "city/traffic/traffic_light.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

using Color = TrafficLight::TrafficLightColor;

/// Red 10, yellow 2, green 8: halved at the ends to 5, 2, 4, so a cycle lasts 11 s.
class TrafficLightTest : public GameTest {
protected:
    // The doubled braces are how fmt writes a single one; only the value of `RedFirst` is filled
    // in.
    Ref<TrafficLight> Light(bool redFirst)
    {
        return Build<TrafficLight>(fmt::format(R"({{"TrafficLight": {{"RedFirst": {}, "LightAndObjects": [
            {{"TrafficLight": "Red", "ActiveTime": 10, "Objects": ["/StopBox"]}},
            {{"TrafficLight": "Yellow", "ActiveTime": 2}}, {{"TrafficLight": "Green", "ActiveTime": 8}}]}},
            "children": [{{"name": "StopBox"}}]}})",
                                               redFirst));
    }

    static std::pair<Color, float> At(const TrafficLight& light, float time)
    {
        float left = 0;
        bool up = false;
        // Every second cycle runs backwards, so the colours at the ends meet themselves and their
        // halves join up. With red first, red lasts from 0 to 5, yellow to 7, green to 11 and on
        // to 15, yellow to 17 and red to 22.
        const auto cycle = static_cast<int>(time / light.CycleTime());
        const Color color = light.CalculateCurrentColor(std::fmod(time, light.CycleTime()), cycle % 2 == 0, left, up);
        return {color, left};
    }
};

TEST_F(TrafficLightTest, TheClockAloneGivesTheColour)
{
    const Ref<TrafficLight> light = Light(true);
    EXPECT_EQ(light->CycleTime(), 11);
    // Time 12 is second 1 of the backward cycle, which opens with 4 seconds of green, so 3 are
    // left.
    const std::tuple<float, Color, float> cases[] = {{3, Color::Red, 2}, {6, Color::Yellow, 1}, {12, Color::Green, 3}};
    for (const auto& [time, color, left] : cases) {
        const auto [actual, remaining] = At(*light, time);
        EXPECT_EQ(actual, color) << time;
        EXPECT_NEAR(remaining, left, 1e-4f) << time;
    }
    const auto [opposite, left] = At(*Light(false), 3);
    EXPECT_EQ(opposite, Color::Green);
    EXPECT_NEAR(left, 1, 1e-4f);
}

TEST_F(TrafficLightTest, CrossingDirectionsAreNeverGreenTogetherEvenWhenSwitchedOnLate)
{
    const Ref<TrafficLight> north = Light(true);
    RunSeconds(8.7); // the other light joins in the middle of its end colour
    const Ref<TrafficLight> east = Light(false);
    Ref<Object> stop = east->GetObject().Find("StopBox");
    float redInARow = 0;
    float longestRed = 0;
    for (int step = 0; step < 60 * 50; ++step) {
        RunSteps();
        // Over the 22 seconds of both directions the northern light is green from 7 to 15, the
        // eastern one from 18 round to 4.
        ASSERT_FALSE(north->CurrentColor() == Color::Green && east->CurrentColor() == Color::Green) << step;
        EXPECT_EQ(stop->IsActive(), east->CurrentColor() == Color::Red);
        redInARow = east->CurrentColor() == Color::Red ? redInARow + Time::step : 0;
        longestRed = std::max(longestRed, redInARow);
        EXPECT_EQ(north->CurrentColor(), At(*north, Time::Now()).first) << Time::Now();
        EXPECT_EQ(east->CurrentColor(), At(*east, Time::Now()).first) << Time::Now();
    }
    // Two halves of 5 joined at the turn of the cycle make the full 10. The tolerance allows for
    // counting in whole steps.
    EXPECT_NEAR(longestRed, 10, 0.05f);
}

TEST_F(TrafficLightTest, ASleepingLightHoldsNoOneUpAndWakesInStepWithTheClock)
{
    // The stop box stands beside its light, as in the city, so that only the light sleeps.
    const Ref<Object> junction = Build(R"({"children": [{"name": "Light", "TrafficLight": {"RedFirst": true,
        "LightAndObjects": [{"TrafficLight": "Red", "ActiveTime": 10, "Objects": ["/StopBox"]},
        {"TrafficLight": "Yellow", "ActiveTime": 2}, {"TrafficLight": "Green", "ActiveTime": 8}]}},
        {"name": "StopBox"}]})");
    const Ref<TrafficLight> light = junction->Find("Light")->GetComponent<TrafficLight>();
    const Ref<Object> stop = junction->Find("StopBox");
    RunSeconds(1);
    ASSERT_EQ(light->CurrentColor(), Color::Red);
    ASSERT_TRUE(stop->IsActive());

    light->GetObject().SetActive(false);
    // The box must go with the light, or it would hold traffic up for as long as the light sleeps.
    EXPECT_FALSE(stop->IsActive());
    RunSeconds(5.5);
    light->GetObject().SetActive(true);
    // 1 + 5.5 = 6.5 seconds have passed, which is within yellow, from 5 to 7. A light that had
    // stood still while asleep would show red here.
    EXPECT_EQ(light->CurrentColor(), Color::Yellow);
    EXPECT_FALSE(stop->IsActive());
    RunSeconds(11.5); // on through green and yellow
    // At 18 seconds the backward cycle has reached its second 7, past 4 of green and 2 of yellow.
    EXPECT_EQ(light->CurrentColor(), Color::Red);
    EXPECT_TRUE(stop->IsActive());
}

} // namespace
} // namespace Game
