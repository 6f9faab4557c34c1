/*
 * Checks how PoolManager hands out copies of a template, takes them back and limits their number.
 * Spark and Ember write each callback into a history string, so one comparison shows both the
 * order and the number of calls. Timed behaviour such as refilling, delayed returns and the debug
 * report is reached by running game seconds.
 */
#include "core/pools/pool_manager.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

class Spark : public Component, public IInitable {
public:
    void Init() override { history += "init "; }
    void DeInit() override
    {
        history += "deinit ";
        // Returns the object again while its return is already under way. The pool has to stand
        // this without running DeInit or the callbacks a second time.
        PoolManager::Instance()->ReturnToPool(this);
    }
    void Flash() { history += "flash "; }

    std::string history;
};

REGISTER_CLASS(Spark, Component);

class Ember : public Spark {};

REGISTER_CLASS(Ember, Spark);

class PoolTest : public GameTest {
protected:
    PoolTest() { Mount("spark.json", R"({"Spark": {}})"); }

    Ref<Spark> Take() const { return pools->GetFromPool(Assets::Load<Spark>("spark"), {1, 2, 3}); }

    Ref<PoolManager> pools = Make<PoolManager>();
};

TEST_F(PoolTest, AReturnRunsItsCallbacksOnceNewestFirstAndTheCopyIsNextOut)
{
    const Ref<Spark> spark = Take();
    EXPECT_EQ(spark->Position(), Vector3(1, 2, 3));
    pools->AddBeforeReturnEvent(spark, spark.Get(), &Spark::Flash);
    // The same method added twice runs once: the history holds a single flash per return.
    pools->AddBeforeReturnEvent(spark, spark.Get(), &Spark::Flash);
    pools->AddBeforeReturnEvent(spark, spark.Get(), [&] {
        spark->history += "last ";
        // The failing callback is the newest and runs first, so the flash after it shows that a
        // fault stops neither the other callbacks nor the return.
        Fail("a fault");
    });

    EXPECT_TRUE(pools->ReturnToPool(spark));
    EXPECT_TRUE(pools->ReturnToPool(spark));
    EXPECT_FALSE(pools->ReturnToPool(Object::Create("Stranger")));
    EXPECT_TRUE(TakeError("a fault"));
    EXPECT_EQ(spark->GetObject().Parent()->Name(), "spark_Pool");
    EXPECT_EQ(Take(), spark);

    pools->ReturnToPoolWithDelay(spark, 1);
    RunSeconds(1.1);
    // The second round has no flash, because callbacks are dropped after the return they were
    // added for.
    EXPECT_EQ(spark->history, "init last flash deinit init deinit ");
    EXPECT_EQ(pools->ItemInUseCount(), 0);
}

TEST_F(PoolTest, AnEmptiedPoolRefillsSlowlyAndAFullOneRefuses)
{
    Take();
    const Ref<Spark> lost = Take();
    RunSeconds(0.7);
    // The total counts copies in use as well as spare ones: 2 taken and 2 spare here, then 3
    // spare, where refilling stops.
    EXPECT_EQ(pools->TotalItemsCount(), 4);
    RunSeconds(5);
    EXPECT_EQ(pools->TotalItemsCount(), 5);

    while (pools->ItemInUseCount() < 100)
        ASSERT_TRUE(Take());
    EXPECT_FALSE(Take());
    EXPECT_TRUE(Logged("pool, named spark exceed maximum object count 100"));

    // Destroying a copy that was never returned frees its place among the 100.
    Destroy(lost->GetObject());
    RunFrames();
    EXPECT_TRUE(Take());
}

TEST_F(PoolTest, TheTemplatesOwnPartsHearOfTakesOnceEachAndOthersNever)
{
    const Ref<Object> prefab = Object::Create("Pair");
    prefab->AddComponent<Spark>();
    prefab->AddComponent<Spark>();
    const Ref<Object> pair = pools->GetFromPool(prefab);
    // Collected before the Ember is added, since an Ember is a Spark too and would make three.
    const std::vector<Ref<Spark>> sparks = pair->GetComponents<Spark>();
    ASSERT_EQ(sparks.size(), 2u);
    const Ref<Ember> late = pair->AddComponent<Ember>(); // of no class of the template's parts: nothing tells it
    pools->ReturnToPool(pair);
    EXPECT_EQ(sparks[0]->history, "init deinit ");
    EXPECT_EQ(sparks[1]->history, "init deinit ");
    EXPECT_EQ(late->history, "");
}

TEST_F(PoolTest, TheDebugReportListsWhatIsTakenOnlyWhileAskedFor)
{
    Take(); // before the report was asked for
    RunSeconds(10.1);
    EXPECT_TRUE(pools->DebugArray.empty());
    pools->IsDebug = true;
    const Ref<Spark> during = Take();
    const Ref<Spark> returned = Take();
    pools->ReturnToPool(returned->GetObject());
    RunSeconds(10.1);
    // Only what was taken while the report was asked for, and is still out.
    EXPECT_EQ(pools->DebugArray, std::vector<Ref<Object>>{during->GetObject()});
    // A report with the flag off forgets what was noted, so during is not listed later although it
    // is still out.
    pools->IsDebug = false;
    RunSeconds(10.1);
    pools->IsDebug = true;
    RunSeconds(10.1);
    EXPECT_TRUE(pools->DebugArray.empty());
}

} // namespace
} // namespace Game
