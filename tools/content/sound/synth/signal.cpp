/*
 * Implements the time-varying controls and the effects that the instruments, the mastering and the
 * songs are built from. A Contour is a function of the time since the signal's start, and effects
 * evaluate it as they walk through the samples. Most effects rewrite the sample vector and return
 * the same signal, so a chain runs in the order it is written. Length matters to that order:
 * Strike and Reverberation take their timing from the current length, which Add, Echo, Wrap and
 * CrossLoop can change.
 */
#include "tools/content/sound/synth/signal.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Content::Sound {
namespace {

constexpr float silenceDecibels = -60;

/// Keeps a dying feedback loop out of the denormal range, where arithmetic is a hundred times slower.
constexpr float denormalGuard = 1e-18f;

float Ease(float fraction)
{
    // The curve is flat at both ends, so a fade starts and stops without a corner: a quarter of
    // the way gives 0.156, half gives 0.5.
    const float clamped = std::clamp(fraction, 0.0f, 1.0f);
    return clamped * clamped * (3 - 2 * clamped);
}

/// Adds one dull, repeating reflection of `input` to `output`.
void AddReflections(const Signal& input, float delay, float seconds, Signal& output)
{
    constexpr float brightness = 0.6f;
    // The loss per pass is proportional to the delay, so lines of different lengths all die away
    // over the same `seconds`. A delay of 0.0433 s in a ring of 1.9 s loses 1.37 decibels a pass,
    // a factor of 0.854.
    const float feedback = FromDecibels(silenceDecibels * delay / seconds);
    std::vector<float> line(SampleCount(delay));
    float dulled = 0;
    size_t tap = 0;
    for (size_t i = 0; i < output.samples.size(); ++i) {
        output.samples[i] += line[tap];
        // This one-pole low-pass sits inside the loop, so every further pass loses more treble.
        dulled += brightness * (line[tap] - dulled);
        // The slot is overwritten only after it was read, which makes the delay exactly the length
        // of the line. Past the input's end the line rings on alone.
        line[tap] = dulled * feedback + (i < input.samples.size() ? input.samples[i] : 0) + denormalGuard;
        tap = tap + 1 == line.size() ? 0 : tap + 1;
    }
}

/// Smears echoes in time without colouring them.
void Diffuse(Signal& signal, float delay)
{
    constexpr float feedback = 0.6f;
    std::vector<float> line(SampleCount(delay));
    size_t tap = 0;
    for (float& sample : signal.samples) {
        const float delayed = line[tap];
        line[tap] = sample + delayed * feedback + denormalGuard;
        // An all-pass needs the same factor fed back and subtracted here. A single 1 comes out as
        // -0.6, then 0.64, then 0.384, with equal energy at every frequency.
        sample = delayed - line[tap] * feedback;
        tap = tap + 1 == line.size() ? 0 : tap + 1;
    }
}

} // namespace

size_t SampleCount(float seconds)
{
    // Rounding matters: 0.0113 s is 361.6 samples and becomes 362.
    return static_cast<size_t>(std::lround(static_cast<double>(seconds) * sampleRate));
}

float FromDecibels(float decibels)
{
    return std::pow(10.0f, decibels / 20);
}

Contour::Contour(float constant) : function([constant](float) { return constant; }) {}

Contour::Contour(std::vector<Point> points)
    : function([points = std::move(points)](float time) {
          // The search finds the first point later than `time`, so the divisor below is above zero
          // even if two points share a time, which makes a jump. Between (0, 100) and (2, 300),
          // time 0.5 gives 150. At least one point is required.
          const auto next = std::ranges::upper_bound(points, time, {}, &Point::time);
          if (next == points.begin())
              return next->value;
          const Point& last = *std::prev(next);
          if (next == points.end())
              return last.value;
          return last.value + (next->value - last.value) * (time - last.time) / (next->time - last.time);
      })
{
}

Contour Glide(float from, float to, float seconds)
{
    // Glide(260, 180, 0.02) has reached about 209 after 0.02 s. The cap stops the exponential near
    // 1e-13, before it becomes denormal.
    return Contour([=](float time) { return to + (from - to) * std::exp(-std::min(time / seconds, 30.0f)); });
}

Contour Wobble(Contour centre, float depth, float rate)
{
    return Contour([=](float time) { return centre(time) * (1 + depth * std::sin(turn * rate * time)); });
}

float Signal::Peak() const
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

Signal& Signal::Add(const Signal& other, float gain, float start)
{
    const size_t offset = SampleCount(start);
    samples.resize(std::max(samples.size(), offset + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i)
        samples[offset + i] += other.samples[i] * gain;
    return *this;
}

Signal& Signal::Layer(const Signal& other, float peak, float start)
{
    const float ownPeak = other.Peak();
    // A peak of 0.05 asked to be 0.25 is mixed in with a gain of 5. A silent `other` changes
    // nothing, not even the length.
    return ownPeak > 0 ? Add(other, peak / ownPeak, start) : *this;
}

Signal& Signal::Resize(float seconds)
{
    samples.resize(SampleCount(seconds));
    return *this;
}

Signal& Signal::Reverse()
{
    std::ranges::reverse(samples);
    return *this;
}

Signal& Signal::Gain(float gain)
{
    for (float& sample : samples)
        sample *= gain;
    return *this;
}

Signal& Signal::Shape(const Contour& gain)
{
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] *= gain(TimeOf(i));
    return *this;
}

Signal& Signal::Strike(float attack)
{
    constexpr float fallDecibels = -48;
    const size_t top = SampleCount(attack);
    // The level falls by an equal factor per sample, 48 decibels in all, and the closing Fade
    // takes the last eighth down to zero. The attack must be shorter than the signal.
    const float step = FromDecibels(fallDecibels / static_cast<float>(samples.size() - top));
    float level = 1;
    for (size_t i = top; i < samples.size(); ++i, level *= step)
        samples[i] *= level;
    return Fade(attack, Seconds() / 8);
}

Signal& Signal::Fade(float in, float out)
{
    // A time of 0 gives no loop passes, so nothing is divided by zero. On a signal shorter than
    // both fades together they overlap and multiply.
    for (size_t i = 0, count = std::min(SampleCount(in), samples.size()); i < count; ++i)
        samples[i] *= Ease(TimeOf(i) / in);
    for (size_t i = 0, count = std::min(SampleCount(out), samples.size()); i < count; ++i)
        samples[samples.size() - 1 - i] *= Ease(TimeOf(i) / out);
    return *this;
}

Signal& Signal::LowPass(const Contour& cutoff, float resonance)
{
    return Filter(Band::Low, cutoff, resonance);
}

Signal& Signal::HighPass(const Contour& cutoff, float resonance)
{
    return Filter(Band::High, cutoff, resonance);
}

Signal& Signal::BandPass(const Contour& centre, float resonance)
{
    return Filter(Band::Middle, centre, resonance);
}

// A state-variable filter with trapezoidal integrators, which stays stable however fast its frequency moves.
Signal& Signal::Filter(Band band, const Contour& frequency, float resonance)
{
    constexpr size_t retuneEvery = 16;
    const float damping = 1 / resonance;
    float tuning = 0;
    float scale = 0;
    float middleState = 0;
    float lowState = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % retuneEvery == 0) {
            // The tangent is costly, so it is renewed only every 16 samples, half a millisecond.
            // The clamp keeps the frequency between 3.2 and 14400 Hz, clear of half the sample
            // rate, where the tangent runs to infinity.
            tuning = std::tan(turn / 2 * std::clamp(frequency(TimeOf(i)) / sampleRate, 1e-4f, 0.45f));
            scale = 1 / (1 + tuning * (tuning + damping));
        }
        // The guard alternates in sign so that it adds no constant offset.
        const float guarded = samples[i] + (i % 2 ? denormalGuard : -denormalGuard);
        const float high = (guarded - (damping + tuning) * middleState - lowState) * scale;
        const float middle = tuning * high + middleState;
        const float low = tuning * middle + lowState;
        middleState = middle + tuning * high;
        lowState = low + tuning * middle;
        // The band output is scaled by the damping so that its gain at the centre is 1 at any
        // resonance.
        samples[i] = band == Band::Low ? low : band == Band::High ? high : middle * damping;
    }
    return *this;
}

Signal& Signal::Drive(float amount)
{
    const float gain = amount / Peak();
    // Dividing by tanh(amount) puts the peak back at 1. With an amount of 1.5 a sample at a
    // quarter of the peak comes out at about 0.4.
    const float makeUp = 1 / std::tanh(amount);
    for (float& sample : samples)
        sample = std::tanh(sample * gain) * makeUp;
    return *this;
}

Signal& Signal::Echo(float delay, float feedback)
{
    // Counts the repeats until the echo is 60 decibels down: a feedback of 0.5 needs about 10, so
    // a delay of 0.3 s adds about 3 s.
    const float repeats = std::log(FromDecibels(silenceDecibels)) / std::log(feedback);
    Resize(Seconds() + delay * repeats);
    const size_t offset = SampleCount(delay);
    for (size_t i = offset; i < samples.size(); ++i)
        samples[i] += samples[i - offset] * feedback;
    return *this;
}

Signal& Signal::Reverb(float seconds, float wet)
{
    return Add(Reverberation(seconds), wet);
}

Signal Signal::Reverberation(float seconds, float size) const
{
    // The delays share no simple ratio, so the repeats of the six lines seldom coincide and the
    // tail sounds even.
    constexpr std::array reflectionDelays{0.0239f, 0.0283f, 0.0331f, 0.0379f, 0.0433f, 0.0487f};
    constexpr std::array diffusionDelays{0.0113f, 0.0061f, 0.0023f};
    Signal room(Seconds() + seconds);
    for (const float delay : reflectionDelays)
        AddReflections(*this, delay * size, seconds, room);
    for (const float delay : diffusionDelays)
        Diffuse(room, delay * size);
    return room.HighPass(160).Gain(0.3f).Fade(0, seconds / 4);
}

Signal& Signal::Wrap(float seconds)
{
    const size_t length = SampleCount(seconds);
    for (size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    return Resize(seconds);
}

Signal& Signal::CrossLoop(float overlap)
{
    const size_t count = SampleCount(overlap);
    const size_t length = samples.size() - count;
    for (size_t i = 0; i < count; ++i) {
        const float angle = turn / 4 * TimeOf(i) / overlap;
        // Squared sine and cosine add up to 1, which holds the power of noise steady. The new
        // first sample is the old one at `length`, which directly followed the new last one, so
        // the seam is continuous.
        samples[i] = samples[i] * std::sin(angle) + samples[length + i] * std::cos(angle);
    }
    samples.resize(length);
    return *this;
}

} // namespace Content::Sound
