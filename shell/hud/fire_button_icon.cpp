/*
 * Polls the hero's weapon every frame and copies its picture and a fallback glyph onto the button,
 * so a weapon change needs no event to show up.
 */
#include "shell/hud/fire_button_icon.h"

#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "platform/ui/image.h"

namespace Game {

REGISTER_CLASS(FireButtonIcon, Component);

void FireButtonIcon::Describe(TypeInfo<FireButtonIcon>& type)
{
    type.Field("Icon", &FireButtonIcon::Icon)
        .Field("MeleeIcon", &FireButtonIcon::MeleeIcon)
        .Field("RangedIcon", &FireButtonIcon::RangedIcon);
}

void FireButtonIcon::OnFrame()
{
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const Ref<Player> hero = players ? players->Player : Ref<Player>{};
    const Ref<WeaponController> weapons = hero ? hero->GetComponent<WeaponController>() : Ref<WeaponController>{};
    if (!Icon || !weapons)
        return;
    const Ref<Weapon> weapon = weapons->CurrentWeapon();
    // An empty hand and a weapon of type None count alike: the picture is cleared and the glyph
    // shows.
    const bool bareHands = !weapon || weapon->Type == WeaponTypes::None;
    Icon->sprite = bareHands ? Ref<Sprite>{} : weapon->image;
    const std::string& glyph = weapon && weapon->Archetype != WeaponArchetype::Melee ? RangedIcon : MeleeIcon;
    // Compared first, so the string is assigned only when the glyph changes.
    if (Icon->icon != glyph)
        Icon->icon = glyph;
}

} // namespace Game
