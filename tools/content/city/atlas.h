// The two pictures that texture the whole city: one for the ground and one for walls, roofs and signs. Each is a
// stack of bands that repeat along their width, so that one material draws a tile of the city at a time.
#pragma once

#include "tools/content/city/plan.h"
#include "tools/content/modelling/image.h"

namespace Content::City {

inline constexpr float atlasRepeat = 16; ///< metres along a band before it repeats

/// Where a band lies in its picture, and how many metres it spans across.
struct Band {
    float bottom = 0; ///< v, 0..1
    float top = 1;
    float across = 1; ///< metres

    /// The picture's coordinates of a point `along` and `across` metres into the band.
    Vector2 At(float along, float acrossMetres) const
    {
        return {along / atlasRepeat, bottom + (top - bottom) * std::clamp(acrossMetres / across, 0.0f, 1.0f)};
    }
};

Band GroundBand(Surface surface);

Band FacadeBand(Facade facade);
Band ShopBand();
Band BillboardBand();
/// Four signs of 4 by 2 metres side by side: hospital, police, club and metro.
Band SignBand();

Image GroundAtlas();
Image FacadeAtlas();

} // namespace Content::City
