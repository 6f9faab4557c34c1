/*
 * Stores a multiplier for each damage type, together with a lower and an upper limit. SetValue
 * applies the limits to each value it writes, and Set, Add and Sub all go through it after
 * updating the limits. The operators start from an empty Defence, copy the left side into it and
 * then change the copy, so their operands stay as they were.
 */
#include "character/health/defence.h"

namespace Game {

void Defence::DefencePrimitive::Describe(TypeInfo<DefencePrimitive>& type)
{
    type.Field("DamageType", &DefencePrimitive::DamageType)
        .Field("DefenceMultiplier", &DefencePrimitive::DefenceMultiplier);
}

void Defence::Describe(TypeInfo<Defence>& type)
{
    type.Field("defencePrimitives", &Defence::defencePrimitives)
        .Field("MinLimit", &Defence::MinLimit)
        .Field("MaxLimit", &Defence::MaxLimit);
}

// A type without an entry counts as 0.
float Defence::GetValue(DamageType type) const
{
    float value = 0;
    for (const DefencePrimitive& entry : defencePrimitives)
        if (entry.DamageType == type)
            value = entry.DefenceMultiplier;
    return value;
}

void Defence::SetValue(DamageType type, float defValue)
{
    // Not std::clamp: the limits of a sum may cross.
    const float value = defValue < MinLimit ? MinLimit : (defValue > MaxLimit ? MaxLimit : defValue);
    for (DefencePrimitive& entry : defencePrimitives) {
        if (entry.DamageType == type) {
            entry.DefenceMultiplier = value;
            return;
        }
    }
    defencePrimitives.push_back({type, value});
}

// The limits are taken over first, so the copied values are held to the new ones. Types that the
// other side lacks keep their entries.
void Defence::Set(const Defence& additionalDefence)
{
    MinLimit = additionalDefence.MinLimit;
    MaxLimit = additionalDefence.MaxLimit;
    for (const DefencePrimitive& entry : additionalDefence.defencePrimitives)
        SetValue(entry.DamageType, entry.DefenceMultiplier);
}

// The limits grow before the values: two ranges of 0 to 1 make 0 to 2, so 0.7 plus 0.6 stays 1.3.
void Defence::Add(const Defence& additionalDefence)
{
    MinLimit += additionalDefence.MinLimit;
    MaxLimit += additionalDefence.MaxLimit;
    for (const DefencePrimitive& entry : additionalDefence.defencePrimitives)
        SetValue(entry.DamageType, GetValue(entry.DamageType) + entry.DefenceMultiplier);
}

void Defence::Sub(const Defence& additionalDefence)
{
    // The limits are added here too: saved tunings rely on it.
    MinLimit += additionalDefence.MinLimit;
    MaxLimit += additionalDefence.MaxLimit;
    // A type found only on the other side starts from 0, so 0.3 gives -0.3, which a minimum of 0
    // raises back to 0.
    for (const DefencePrimitive& entry : additionalDefence.defencePrimitives)
        SetValue(entry.DamageType, GetValue(entry.DamageType) - entry.DefenceMultiplier);
}

Defence operator+(const Defence& a, const Defence& b)
{
    Defence sum;
    sum.Set(a);
    sum.Add(b);
    return sum;
}

Defence operator-(const Defence& a, const Defence& b)
{
    Defence difference;
    difference.Set(a);
    difference.Sub(b);
    return difference;
}

// The limits are not scaled: 0.6 times 2 under a maximum of 1 gives 1.
Defence operator*(const Defence& a, float factor)
{
    Defence product;
    product.Set(a);
    for (const Defence::DefencePrimitive& entry : a.defencePrimitives)
        product.SetValue(entry.DamageType, entry.DefenceMultiplier * factor);
    return product;
}

} // namespace Game
