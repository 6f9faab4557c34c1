// The cross-promotion service's reply: any text gives a state and a store address, empty where it has none.
#include "tests/fuzz/fuzz_target.h"

#include "shell/promotion/cross_promotion.h"

FUZZ_TARGET(text)
{
    const Game::RewardedCrossPromotionResponse response = Game::ParseCrossPromotionReply(text);
    FUZZ_CHECK(response.state.size() <= text.size() && response.store_url.size() <= text.size());
}
