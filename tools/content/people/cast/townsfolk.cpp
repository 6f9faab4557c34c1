/*
 * Describes ordinary people as rows of data. Each row gives Cast a name, a scale, a build, a face
 * and an outfit, and Cast wraps them in a function that calls Dress when the figure is wanted.
 * Four functions hold the rows by group, and Townsfolk joins their lists in a fixed order.
 */
#include "tools/content/people/cast/cast.h"

namespace Content {
namespace {

using namespace Palette;
using namespace Complexion;

constexpr Color blond = Color::Hex(0xe0b85c);
constexpr Color ginger = Color::Hex(0xb9552a);
constexpr Color black = Color::Hex(0x26212a);
constexpr Color denim = Color::Hex(0x46679c);

// Builds shared by the rows below. `man` is simply Physique's defaults, so changing those changes
// everyone who uses it.
const Physique man;
const Physique woman = Physique::Woman();
const Physique stout = Physique::Stout();
const Physique athlete = Physique::Athlete();

// The face and outfit usually arrive as temporaries that end with the row. Capturing by value
// copies what the references point to, so the function can safely run much later and more than
// once.
Role Cast(std::string name, float scale, const Physique& physique, const Face& face, const Outfit& outfit)
{
    return {std::move(name), [=] { return Dress({physique, face, outfit}); }, scale};
}

// Values are given by position where a row fills the leading members, and by name where it skips
// some: the women's faces name theirs to reach the lipstick without giving a beard or eyewear.
// Members left out keep their defaults, as with the commuter's shoes. Scale is against 1.9 units,
// so 0.95 stands about 1.8 tall.
std::vector<Role> Civilians()
{
    return {
        Cast("civilian_student", 0.95f, man, {fair, Hair::Quiff, ginger},
             {Top::Shirt, yellow, teal, Bottom::Trousers, denim, Shoes::Trainers, red}),
        Cast("civilian_clerk", 0.98f, man, {dark, Hair::Short, black, Beard::None, Eyewear::Glasses},
             {Top::Suit, steel, red, Bottom::Trousers, slate, Shoes::Plain, brown}),
        Cast("civilian_tourist", 0.94f, stout, {fair, Hair::Short, blond, Beard::Moustache, Eyewear::Shades},
             {Top::StripedShirt, white, coral, Bottom::Shorts, sand, Shoes::Trainers, blue, Hat::Brimmed, cream}),
        Cast("civilian_docker", 0.99f, stout, {bronze, Hair::Short, black, Beard::Full},
             {Top::Sweater, slate, slate, Bottom::Trousers, denim, Shoes::Boots, brown, Hat::HardHat, yellow,
              Vest::Reflective, orange}),
        Cast("civilian_elder", 0.93f, man, {tan, Hair::Balding, concrete, Beard::Moustache, Eyewear::Glasses},
             {Top::Sweater, green, cream, Bottom::Trousers, wood, Shoes::Plain, brown}),
        Cast("civilian_commuter", 0.98f, man, {tan, Hair::Short, black, Beard::Stubble},
             {Top::Coat, wood, navy, Bottom::Trousers, charcoal}),
        Cast("civilian_shopper", 0.92f, woman, {.skin = fair, .hair = Hair::Long, .hairColor = blond, .lipstick = red},
             {Top::Dress, coral, white, Bottom::Skirt, coral, Shoes::Plain, white}),
        Cast("civilian_jogger", 0.93f, woman,
             {.skin = bronze, .hair = Hair::Ponytail, .hairColor = black, .lipstick = brick},
             {Top::Hoodie, mint, white, Bottom::Tracksuit, violet, Shoes::Trainers, pink}),
        Cast("civilian_manager", 0.94f, woman, {.skin = dark, .hair = Hair::Bun, .hairColor = black, .lipstick = brick},
             {Top::Jacket, teal, cream, Bottom::Skirt, charcoal}),
    };
}

std::vector<Role> ClubVisitors()
{
    // A dress is a top and a skirt, so the woman's row repeats violet for both to make them look
    // like one garment. The shopper does the same with coral.
    return {
        Cast("visitor_man", 0.98f, man, {dark, Hair::Curls, black, Beard::Stubble, Eyewear::Shades},
             {Top::Jacket, white, pink, Bottom::Trousers, white, Shoes::Plain, violet}),
        Cast("visitor_woman", 0.93f, woman, {.skin = tan, .hair = Hair::Bob, .hairColor = pink, .lipstick = violet},
             {Top::Dress, violet, yellow, Bottom::Skirt, violet, Shoes::Boots, ink}),
    };
}

/// One gang wears red and black and hides its faces; the other wears violet and acid green, and shows off.
std::vector<Role> Gangs()
{
    const Color acid = Color::Hex(0xa6e22e);
    // The reds cover their faces with the scarf colour. The runner names no hairstyle and wears a
    // hood. Eyewear::None in the punk's row is there to reach the next position, the stern look,
    // and his outfit names its members so that `bottom` can keep its default.
    return {
        Cast("gang_red_thug", 1, athlete,
             {.skin = tan, .hair = Hair::Shaved, .hairColor = black, .stern = true, .scarf = red},
             {Top::Tank, ink, red, Bottom::Tracksuit, red, Shoes::Boots, ink, Hat::Beanie, ink}),
        Cast("gang_red_runner", 0.96f, man, {.skin = fair, .hairColor = black, .stern = true, .scarf = ink},
             {Top::Hoodie, red, ink, Bottom::Trousers, charcoal, Shoes::Trainers, ink, Hat::Hood, red}),
        Cast("gang_violet_punk", 0.97f, man, {fair, Hair::Mohawk, acid, Beard::Stubble, Eyewear::None, true},
             {.top = Top::Jacket,
              .topColor = violet,
              .trim = acid,
              .bottomColor = ink,
              .shoes = Shoes::Boots,
              .gloves = ink}),
        Cast("gang_violet_bruiser", 1.02f, stout, {bronze, Hair::Short, black, Beard::Full, Eyewear::Shades, true},
             {Top::Jacket, violet, acid, Bottom::Tracksuit, violet, Shoes::Trainers, acid, Hat::Ballcap, acid}),
    };
}

std::vector<Role> Forces()
{
    // Shared by both patrol officers, so a change here keeps their uniforms alike.
    const Outfit patrol{Top::Uniform, blue, navy, Bottom::Trousers, navy, Shoes::Plain, ink, Hat::Peaked, navy};
    return {
        Cast("police_man", 0.99f, man, {tan, Hair::Short, brown, Beard::Moustache, Eyewear::Shades, true}, patrol),
        Cast("police_woman", 0.95f, woman,
             {.skin = dark, .hair = Hair::Ponytail, .hairColor = black, .stern = true, .lipstick = brick}, patrol),
        Cast("police_riot", 1, athlete, {.skin = fair, .eyewear = Eyewear::Shades, .stern = true, .scarf = ink},
             {Top::Sweater, navy, white, Bottom::Trousers, navy, Shoes::Boots, ink, Hat::Helmet, navy, Vest::Armour,
              charcoal, ink}),
        Cast("soldier", 1, athlete, {bronze, Hair::Shaved, black, Beard::Stubble, Eyewear::None, true},
             {Top::Fatigues, olive, olive, Bottom::Fatigues, olive, Shoes::Boots, brown, Hat::Helmet, olive,
              Vest::Armour, Color::Hex(0x8f8459), brown}),
    };
}

} // namespace

// The order of the result is the order of this list, then of the rows within each group: 9
// civilians, 2 visitors, 4 gang members and 4 of the forces, 19 in all. A new group needs a
// function of the same type to fit the list.
std::vector<Role> Townsfolk()
{
    std::vector<Role> roles;
    for (const auto group : {Civilians, ClubVisitors, Gangs, Forces})
        std::ranges::move(group(), std::back_inserter(roles));
    return roles;
}

} // namespace Content
