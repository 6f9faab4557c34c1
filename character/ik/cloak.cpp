/*
 * Keeps a cloak's cloth in step with its wearer: one component polls the vehicle state each frame
 * and switches the cloak object on or off, the other holds the cloth disabled for a set number of
 * frames after each enabling.
 */
#include "character/ik/cloak.h"

#include "character/managers/player_interactions_manager.h"
#include "platform/render/effects/cloth.h"

namespace Game {

REGISTER_CLASS(CloakController, Component);
REGISTER_CLASS(CloakResetter, Component);

namespace {
/// Switching a cloth off and on starts it again from the skinned pose.
void Restart(Cloth& cloth)
{
    cloth.SetEnabled(false);
    cloth.SetEnabled(true);
}
} // namespace

void CloakController::Describe(TypeInfo<CloakController>& type)
{
    type.Field("cloth", &CloakController::cloth).Property("IsHiden", &CloakController::IsHiden);
}

void CloakController::OnEnable()
{
    if (cloth)
        Restart(*cloth);
}

void CloakController::OnFrame()
{
    if (!cloth)
        return;
    Object& cloak = cloth->GetObject();
    // The state is read back from the cloak itself, so a switch made elsewhere is noticed and
    // corrected on the next frame.
    isHiden = !cloak.IsActiveSelf();
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    // With no interactions manager the hero counts as on foot and the cloak is shown.
    const bool seated = interactions && interactions->inVehicle;
    if (seated == isHiden)
        return;
    cloak.SetActive(!seated);
    isHiden = seated;
}

void CloakResetter::Describe(TypeInfo<CloakResetter>& type)
{
    type.Field("DebugLog", &CloakResetter::DebugLog)
        .Field("cloak", &CloakResetter::cloak)
        .Field("Frames", &CloakResetter::Frames)
        .Property("IsReseted", &CloakResetter::IsReseted);
}

void CloakResetter::OnEnable()
{
    if (!cloak)
        cloak = GetObject().GetComponent<Cloth>();
    if (!cloak)
        return;
    cloak->SetEnabled(false);
    // Each enabling starts the wait over. With Frames at 1 the first OnFrame counts down to 0 and
    // the second turns the cloth on; with 0 the first one does.
    framesToWait = Frames;
    reseted = false;
}

void CloakResetter::OnFrame()
{
    if (reseted || !cloak)
        return;
    if (framesToWait > 0) {
        --framesToWait;
        return;
    }
    cloak->SetEnabled(true);
    reseted = true;
    if (DebugLog)
        Log::Info("Cloak reseted");
}

} // namespace Game
