/*
 * Tests how the player stands with the factions and how that changes through crimes, time and
 * saving. Each test gets a new manager built from a small relation table, and some build a second
 * one to stand for another visit to the city. Crimes lower the police and its friends together,
 * and quiet time brings them back to 0. Saved values go through the profile, which the next
 * manager reads when it is built, so a save or a clear has to come before that.
 */
#include "character/health/hit_entity.h"
#include "city/factions/factions_manager.h"
#include "core/profile/base_profile.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

/// Police and the civilians stand together; the gangsters start at odds with the player.
class FactionsTest : public GameTest {
protected:
    // The civilians' 3 is authored on purpose: as friends of the police they start at 0 all the
    // same. Factions missing from the table, such as Boss, are neutral.
    static constexpr std::string_view relations = R"({"FactionsManager": {"m_RelationManager": {
        "type": "RelationManager",
        "m_DefaultPlayerRaltions": {"type": "PlayerRelationsList", "m_Details": [
            {"NpcFaction": "Gangster", "RelationValue": -10}, {"NpcFaction": "Civilian", "RelationValue": 3},
            {"NpcFaction": "Yakuza", "RelationValue": 2}]},
        "m_DefaultNPCRelations": {"type": "NpcRelationsList", "m_Details": [
            {"FirstFaction": "Police", "SecondFaction": "Civilian", "TheirRelations": "Friendly"},
            {"FirstFaction": "Civilian_Clerks", "SecondFaction": "Police", "TheirRelations": "Friendly"},
            {"FirstFaction": "Gangster", "SecondFaction": "Yakuza", "TheirRelations": "Hostile"}]}}}})";

    // Builds another manager from the same table. Called again within a test, it plays the part of
    // entering the city anew with whatever the profile holds by then.
    Ref<FactionsManager> Enter() { return Build<FactionsManager>(relations); }

    float Police() { return factions->GetPlayerRelationsValue(Faction::Police); }

    Ref<FactionsManager> factions = Enter();
};

TEST_F(FactionsTest, RelationsFollowTheRulesInTurn)
{
    EXPECT_EQ(factions->GetRelations(Faction::NoneFaction, Faction::NoneFaction), Relations::Neutral);
    EXPECT_EQ(factions->GetRelations(Faction::Player, Faction::Player), Relations::Friendly);
    EXPECT_EQ(factions->GetRelations(Faction::Gangster, Faction::Player), Relations::Hostile);
    // A value of 2 is still neutral.
    EXPECT_EQ(factions->GetRelations(Faction::Player, Faction::Yakuza), Relations::Neutral);
    // The table lists this pair as Gangster and Yakuza; asking in the other order gives the same
    // answer.
    EXPECT_EQ(factions->GetRelations(Faction::Yakuza, Faction::Gangster), Relations::Hostile);
    EXPECT_EQ(factions->GetRelations(Faction::Military, Faction::Boss), Relations::Neutral);
    EXPECT_NEAR(factions->GetPlayerRelationNormalized(Faction::Gangster), -1, 1e-6);
    // Setting a relation by name stores a number for it, and for Hostile that is -10, the same
    // line the gangsters start on.
    factions->ChangePlayerRelations(Faction::Boss, Relations::Hostile);
    EXPECT_EQ(factions->GetPlayerRelationsValue(Faction::Boss), -10);
}

TEST_F(FactionsTest, CrimesLowerThePoliceAndItsFriendsDownToTheHostileLine)
{
    // Each crime takes 1 from the police, so two lead from 0 to -2 and to the first star. The
    // clerks drop by the same amount, as they are friends of the police.
    factions->CommitedACrime();
    factions->CommitedACrime();
    EXPECT_EQ(Police(), -2);
    EXPECT_EQ(factions->WantedStars(), 1);
    EXPECT_EQ(factions->GetPlayerRelationsValue(Faction::Civilian_Clerks), -2);
    // Nine more make eleven crimes in all, yet the value stops at -10, which is five stars.
    for (int crime = 0; crime < 9; ++crime)
        factions->CommitedACrime();
    EXPECT_EQ(Police(), -10);
    EXPECT_EQ(factions->WantedStars(), 5);
}

TEST_F(FactionsTest, ThePoliceCoolDownTwentySecondsAfterTheLastCrime)
{
    RunSeconds(1);
    factions->CommitedACrime();
    factions->CommitedACrime();
    RunSeconds(20);
    EXPECT_EQ(Police(), -2);
    // The value climbs back gradually: 2.5 seconds later it lies between -2 and 0, and the
    // following 10 seconds are enough to finish.
    RunSeconds(2.5);
    EXPECT_GT(Police(), -2);
    EXPECT_LT(Police(), 0);
    RunSeconds(10);
    EXPECT_EQ(Police(), 0);
    EXPECT_EQ(factions->GetPlayerRelationsValue(Faction::Civilian), 0);
}

TEST_F(FactionsTest, HurtingOneCivilianAgainIsNoNewCrimeAndHurtingAnOfficerNone)
{
    const Ref<HitEntity> civilian = Make<HitEntity>("Civilian");
    civilian->Faction = Faction::Civilian_Clerks;
    const Ref<HitEntity> officer = Make<HitEntity>("Officer");
    officer->Faction = Faction::Police;
    // Of these ten attacks just the first on the civilian counts, so the police end at -1. The
    // same HitEntity must be passed each time, since another victim would be a new crime.
    for (int hit = 0; hit < 5; ++hit) {
        factions->PlayerAttackHuman(civilian);
        factions->PlayerAttackHuman(officer);
    }
    EXPECT_EQ(Police(), -1);
}

TEST_F(FactionsTest, SavedRelationsComeBackButNeverThePoliceOrTheCivilians)
{
    factions->ChangePlayerRelations(Faction::Gangster, 4.0f);
    factions->ChangePlayerRelations(Faction::Civilian, 4.0f);
    factions->CommitedACrime();
    factions->SavePlayerRelations();
    // Factions are saved by their number, so renumbering the enum would change this list and the
    // meaning of existing saves.
    EXPECT_EQ(BaseProfile::ResolveArray<int>(FactionsManager::PlayerRelationsFactionsArrayName),
              (std::vector<int>{2, 3, 9}));

    // This change comes after the save and must be lost. The new manager shows the saved -10 + 4 =
    // -6.
    factions->ChangePlayerRelations(Faction::Gangster, 50.0f);
    factions = Enter();
    EXPECT_EQ(factions->GetPlayerRelationsValue(Faction::Gangster), -6);
    EXPECT_EQ(Police(), 0);
    // A saved police-friendly faction restarts at 0 as well.
    EXPECT_EQ(factions->GetPlayerRelationsValue(Faction::Civilian), 0);
}

TEST_F(FactionsTest, ANewGameStartsFromTheAuthoredRelations)
{
    // This takes the Yakuza from 2 to 7. After the clear the saved 7 is gone and the table's 2
    // applies again.
    factions->ChangePlayerRelations(Faction::Yakuza, 5.0f);
    factions->SavePlayerRelations();
    FactionsManager::ClearPlayerRelations();
    factions = Enter();
    EXPECT_EQ(factions->GetPlayerRelationsValue(Faction::Yakuza), 2);
}

TEST_F(FactionsTest, InTheCityThePoliceStandWithAllFiveCiviliansWhoStartEveryVisitAtPeaceWithThePlayer)
{
    // Saved as no reward can leave them, to show that nothing saved survives for the police's friends.
    BaseProfile::StoreArray<int>({4, 7, 8, 9, 10, 11, 3}, FactionsManager::PlayerRelationsFactionsArrayName);
    // The values belong to the faction numbers above by position: the first, -6, goes with 4 and
    // the last, 10, with 3. Both arrays must keep the same length and order.
    BaseProfile::StoreArray<float>({-6, 10, 10, -10, 10, -10, 10}, FactionsManager::PlayerRelationsValuesArrayName);
    // This manager uses the city's own relation table instead of the small one above, so a change
    // to that table can fail this test.
    factions = Build<FactionsManager>(R"({"FactionsManager": {"m_RelationManager": "@tables/city/relations"}})");
    for (const Faction faction : {Faction::Police, Faction::Civilian, Faction::Civilian_Samson,
                                  Faction::Civilian_Clerks, Faction::Civilian_Fatso, Faction::Civilian_Hot_Girl}) {
        EXPECT_EQ(factions->GetNPCRelations(Faction::Police, faction), Relations::Friendly)
            << static_cast<int>(faction);
        EXPECT_EQ(factions->GetPlayerRelationsValue(faction), 0) << static_cast<int>(faction);
    }
    EXPECT_EQ(factions->GetPlayerRelations(Faction::Gangster), Relations::Hostile);
    EXPECT_EQ(factions->GetPlayerRelations(Faction::Transformer), Relations::Hostile);
    EXPECT_EQ(factions->GetNPCRelations(Faction::Gangster, Faction::Yakuza), Relations::Hostile);
    EXPECT_EQ(factions->GetPlayerRelations(Faction::Yakuza), Relations::Friendly) << "a gang won over stays so";
    // Hurting a docker is a crime like hurting any other passer-by.
    const Ref<HitEntity> docker = Make<HitEntity>("Docker");
    // The new manager started the police at 0, so this one attack leaves them at -1.
    docker->Faction = Faction::Civilian_Samson;
    factions->PlayerAttackHuman(docker);
    EXPECT_EQ(Police(), -1);
}

} // namespace
} // namespace Game
