/*
 * Smooths a stream of vectors: each new sample goes to the front of a fixed-size window, then the
 * stored value is recomputed as a mean whose weights are multiplied by the coefficient per step of
 * age. The window starts out filled with zeros, so early results are pulled towards zero.
 */
#include "camera/input/input_filter.h"

namespace Game {

namespace {

/// The newest `count - 1` samples weighted by `coef` to the power of their age; the oldest slot does not count.
template <class V>
V WeightedMean(const std::vector<V>& samples, float coef)
{
    V sum(0);
    float weights = 0;
    float weight = 1;
    for (size_t k = 0; k + 1 < samples.size(); ++k) {
        sum += samples[k] * weight;
        weights += weight;
        weight *= coef;
    }
    // With one slot nothing is summed and the result is zero. Three slots and a coefficient of 0.5
    // give (newest + 0.5 * next) / 1.5.
    return weights > 0 ? sum / weights : V(0);
}

template <class V>
void Push(std::vector<V>& samples, V sample)
{
    std::shift_right(samples.begin(), samples.end(), 1);
    samples.front() = sample;
}

} // namespace

InputFilter::InputFilter(int samplesNum, float coef)
    : samples(std::max(samplesNum, 1), Vector2(0)), weightCoef(coef), numSamples(std::max(samplesNum, 1))
{
}

void InputFilter::AddSample(Vector2 sample)
{
    Push(samples, sample);
    value = WeightedMean(samples, weightCoef);
}

void InputFilter::Reset(Vector2 sample)
{
    std::ranges::fill(samples, sample);
}

PositionFilter::PositionFilter(int samplesNum, float coef)
    : samples(std::max(samplesNum, 1), Vector3(0)), weightCoef(coef), numSamples(std::max(samplesNum, 1))
{
}

void PositionFilter::AddSample(Vector3 sample)
{
    Push(samples, sample);
    value = WeightedMean(samples, weightCoef);
}

void PositionFilter::Reset(Vector3 sample)
{
    std::ranges::fill(samples, sample);
    AddSample(sample);
}

} // namespace Game
