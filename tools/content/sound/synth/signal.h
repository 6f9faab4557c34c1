#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <vector>

/// The synthesiser. Times are in seconds, frequencies in hertz and gains are plain factors.
namespace Content::Sound {

inline constexpr int sampleRate = 32000;
inline constexpr float turn = 2 * std::numbers::pi_v<float>;

size_t SampleCount(float seconds);
inline float TimeOf(size_t sample)
{
    return static_cast<float>(sample) / sampleRate;
}
float FromDecibels(float decibels);

/// A value that changes over time: a pitch, a cut-off or a gain.
class Contour {
public:
    struct Point {
        float time;
        float value;
    };

    Contour(float constant);
    /// Straight lines between points in order of time; level before the first and after the last.
    Contour(std::initializer_list<Point> points) : Contour(std::vector<Point>(points)) {}
    explicit Contour(std::vector<Point> points);
    explicit Contour(std::function<float(float)> function) : function(std::move(function)) {}

    float operator()(float time) const { return function(time); }

private:
    std::function<float(float)> function;
};

/// Starts at `from` and covers about two thirds of the remaining way to `to` every `seconds`.
Contour Glide(float from, float to, float seconds);
/// `centre`, swinging by the fraction `depth` either way `rate` times a second.
Contour Wobble(Contour centre, float depth, float rate);

/// One channel of sound. Each effect works in place and returns the signal, so that they chain.
class Signal {
public:
    explicit Signal(float seconds = 0) : samples(SampleCount(seconds)) {}

    float Seconds() const { return TimeOf(samples.size()); }
    float Peak() const;

    /// Mixes `other` in, growing to hold it.
    Signal& Add(const Signal& other, float gain = 1, float start = 0);
    /// Mixes `other` in with its peak at `peak`, whatever filtering has left of it.
    Signal& Layer(const Signal& other, float peak = 1, float start = 0);
    Signal& Resize(float seconds);
    Signal& Reverse();

    Signal& Gain(float gain);
    Signal& Shape(const Contour& gain);
    /// The envelope of something hit: rises over `attack`, then dies away to nothing by the signal's end.
    Signal& Strike(float attack = 0.001f);
    /// Rises smoothly from silence over `in` and returns to it over the last `out`.
    Signal& Fade(float in, float out);

    Signal& LowPass(const Contour& cutoff, float resonance = 0.7f);
    Signal& HighPass(const Contour& cutoff, float resonance = 0.7f);
    Signal& BandPass(const Contour& centre, float resonance = 1);
    /// Saturates: 1 warms, 10 is a fuzz box. The result peaks near 1.
    Signal& Drive(float amount);
    Signal& Echo(float delay, float feedback);
    /// Adds the reverberation of a space that rings for `seconds`.
    Signal& Reverb(float seconds, float wet);
    /// The reverberation alone. Rooms of slightly different `size` give the two channels of a wide sound.
    Signal Reverberation(float seconds, float size = 1) const;

    /// Makes a loop of `seconds` by folding whatever rings on past that point back over the start.
    Signal& Wrap(float seconds);
    /// Makes a loop of steady noise by cross-fading its last `overlap` into its start, which shortens it by as much.
    Signal& CrossLoop(float overlap);

    std::vector<float> samples;

private:
    enum class Band { Low, Middle, High };

    Signal& Filter(Band band, const Contour& frequency, float resonance);
};

} // namespace Content::Sound
