/*
 * Checks the shop's screen from the catalogue to the chosen entry: building the lists, opening
 * categories, paging, buying, equipping, previews and looks. ShopManager turns the catalogue's
 * divisions into categories and their items into entries, and the tests find those entries by ID.
 * After GenerateUI a test must take the expected error, run a frame and fill the dictionary again
 * before it looks anything up. The last tests cover the helpers around the screen: requirement and
 * info panels, and the quest highlights.
 */
#include "items/catalogue/item_kinds.h"
#include "items/counters/player_info_manager.h"
#include "items/equipping/stuff_manager.h"
#include "items/shop/shop_elements.h"
#include "items/shop/shop_info_panels.h"
#include "items/shop/shop_manager.h"
#include "items/shop/ui_highlights_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "shell/analytics/analytics_events.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

/// The shop's screen built from a catalogue of two categories, with the real templates.
class ShopScreenTest : public GameTest {
protected:
    // The catalogue comes before the screen and the shop because the shop builds its lists from
    // it. Each item serves some case: a hidden weapon, clothes without a price, clothes limited to
    // one, and a division of a type the shop cannot show. The category colours are plain white and
    // black so that tests can tell open from closed.
    ShopScreenTest()
    {
        Make<PlayerInfoManager>("Counters");
        Build(R"({"name": "Root", "StuffManager": {}, "children": [
            {"name": "Catalogue", "ItemsManager": {}, "children": [
                {"name": "Weapons", "GameItem": {"ID": 1, "Type": "Weapon", "ShopVariables": {"isDivision": true, "Name": "WEAPONS"}},
                 "children": [
                    {"name": "Bat", "GameItemWeapon": {"ID": 101, "Type": "Weapon", "ShopVariables": {"price": 300}}},
                    {"name": "Secret", "GameItemWeapon": {"ID": 102, "Type": "Weapon", "ShopVariables": {"HideInShop": true}}}
                 ]},
                {"name": "Clothes", "GameItem": {"ID": 3, "Type": "Clothes", "ShopVariables": {"isDivision": true, "Name": "CLOTHES"}},
                 "children": [
                    {"name": "Cap", "GameItemClothes": {"ID": 321, "Type": "Clothes", "OccupiedSlots": ["Head"]}},
                    {"name": "Shirt", "GameItemClothes": {"ID": 323, "Type": "Clothes", "ShopVariables": {"price": 50, "MaxAmount": 1}, "OccupiedSlots": ["Body"]}}
                 ]},
                {"name": "Health", "GameItem": {"ID": 4, "Type": "HealthKit", "ShopVariables": {"isDivision": true}},
                 "children": [{"name": "Kit", "GameItemHealth": {"ID": 801, "Type": "HealthKit", "ShopVariables": {"price": 10, "MaxAmount": 0}}}]},
                {"name": "Packs", "GameItem": {"ID": 5, "Type": "Pack", "ShopVariables": {"isDivision": true}}}
            ]},
            {"name": "Screen", "Widget": {}, "children": [
                {"name": "Categories", "Widget": {}}, {"name": "Elements", "Widget": {}},
                {"name": "Equip", "active": false, "Widget": {}, "children": [{"name": "Label", "Text": {}}]}
            ]},
            {"name": "Shop", "ShopManager": {"Links": {"Categories": "/Screen/Categories", "Elements": "/Screen/Elements",
                                                       "EquipButton": "/Screen/Equip", "EquipButtonLabel": "/Screen/Equip/Label"},
                                             "ShopIcons": {"CategoryBackground": {"m_Transition": "ColorTint",
                                                 "m_ColorTintData": {"m_ActivateColor": "#ffffff", "m_DeactivateColor": "#000000"}}},
                                             "BlankElement": "@templates/shop/entry", "BlankCategory": "@templates/shop/category",
                                             "BlankContainer": "@templates/shop/container"}}
        ]})");
        shop = ShopManager::Instance();
        // The error is expected and taken here, so it does not count against the tests. Any later
        // GenerateUI reports it again, and it has to be taken again.
        EXPECT_TRUE(TakeError("ItemsTypes")) << "a pack cannot be a category";
        RunFrames();
    }

    // GetShopItem fills both references. For an item that has no entry, such as the hidden 102,
    // the result stays empty, so check it before use.
    Ref<ShopItem> Entry(int id) const
    {
        Ref<ShopItem> item;
        Ref<ShopCategory> category;
        shop->GetShopItem(id, item, category);
        return item;
    }

    // Reads the button's own active flag, so the answer does not depend on whether the screen
    // around it is shown.
    bool EquipShown() const { return shop->Links.EquipButton->IsActiveSelf(); }

    Ref<ShopManager> shop;
};

TEST_F(ShopScreenTest, TheScreenListsEveryShownItemUnderItsCategory)
{
    const std::vector<Ref<ShopCategory>> categories = shop->GetShopCategores();
    // Four divisions but three categories, since the pack was refused. They keep the catalogue's
    // order: weapons, clothes, health.
    ASSERT_EQ(categories.size(), 3u);
    EXPECT_EQ(categories[0]->GameItem()->ID, 1);
    EXPECT_TRUE(Entry(101));
    EXPECT_FALSE(Entry(102)) << "hidden from the shop";
    EXPECT_EQ(shop->GetFirstItemInCategory(categories[1])->GameItem()->ID, 321);

    // Enabling opens the first category; only its container is active, and the other lists stay
    // folded.
    shop->Enable();
    EXPECT_EQ(shop->ActiveCategory, categories[0]);
    EXPECT_TRUE(categories[0]->Container->IsActiveSelf());
    EXPECT_FALSE(categories[1]->Container->IsActiveSelf());
    // The jump opens the category of that type and also chooses an entry in it, here the only
    // health kit.
    shop->JumpToCategory<GameItemHealth>(ItemsTypes::HealthKit); // as the HUD's empty health-kit button does
    EXPECT_EQ(shop->ActiveCategory, categories[2]);
    EXPECT_EQ(shop->CurrentSelectedItem, Entry(801));
    EXPECT_FALSE(categories[0]->Container->IsActiveSelf());
    shop->JumpToCategory<GameItemBodyArmor>(ItemsTypes::BodyArmor); // no such category: nothing happens
    EXPECT_EQ(shop->ActiveCategory, categories[2]);
}

// Counts every performer on the object itself, because GetComponent would return one and hide a
// second. The cast gives null for components of other kinds, which are skipped.
int PerformersOn(const Object& object)
{
    return static_cast<int>(std::ranges::count_if(object.OwnedComponents(), [](const auto& component) {
        return dynamic_cast<const AnalyticsEventPerformer*>(component.get()) != nullptr;
    }));
}

TEST_F(ShopScreenTest, EachContainerTellsTheAnalyticsItsKindThroughOnePerformer)
{
    const std::vector<Ref<ShopCategory>> categories = shop->GetShopCategores();
    // The container template brings no performer settings of its own to keep, so this one sends
    // its event whenever the list is shown. Its label follows the type of the category: clothes
    // are reported as Skins.
    const Ref<AnalyticsEventPerformer> made = categories[0]->Container->GetComponent<AnalyticsEventPerformer>();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->ActionType, AnalyticEventActionType::AS);
    EXPECT_TRUE(made->SendEventOnEnable);
    EXPECT_EQ(made->Label, EventsLabels::Weapon);
    EXPECT_EQ(categories[1]->Container->GetComponent<AnalyticsEventPerformer>()->Label, EventsLabels::Skins);

    // A container authored with its own performer keeps it and only takes the label.
    shop->BlankContainer = Build(R"({"name": "Authored", "active": false, "children": [
        {"name": "Viewport", "children": [{"name": "Content"}]}],
        "AnalyticsEventPerformer": {"ActionType": "P", "SendEventOnClick": true}})");
    // The screen is built a second time within one test, now from the container above.
    shop->GenerateUI();
    TakeError("ItemsTypes");
    RunFrames(); // the old screen goes
    // The dictionary is filled once the old entries are gone, so lookups by ID find the new ones.
    shop->FillShopStuffDictionary();
    const Ref<Object> container = shop->GetShopCategores()[0]->Container;
    EXPECT_EQ(PerformersOn(*container), 1);
    const Ref<AnalyticsEventPerformer> kept = container->GetComponent<AnalyticsEventPerformer>();
    EXPECT_EQ(kept->ActionType, AnalyticEventActionType::P);
    EXPECT_FALSE(kept->SendEventOnEnable);
    EXPECT_EQ(kept->Label, EventsLabels::Weapon);
}

TEST_F(ShopScreenTest, APagedCategoryChoosesTheEntryOfThePageItComesTo)
{
    // Only clothes are paged. The three templates must be in place before GenerateUI, which
    // chooses between the paged and the scrolling kind for each category.
    shop->PagedCategories = {ItemsTypes::Clothes};
    shop->BlankPagedContainer = Assets::Load<Object>("templates/shop/paged_container");
    shop->BlankPageButton = Assets::Load<Object>("templates/shop/page_button");
    shop->BlankPagedElement = Assets::Load<Object>("templates/shop/paged_entry");
    shop->GenerateUI();
    TakeError("ItemsTypes");
    RunFrames(); // the old screen goes
    shop->FillShopStuffDictionary();
    shop->Enable();
    const Ref<ShopCategory> clothes = shop->GetShopCategores()[1];
    // The category is opened and given a frame before its pages are read, so the pages are laid
    // out when the test moves between them.
    shop->ChangeCategory(clothes);
    RunFrames();
    const Ref<ScrollSnapShopItems> pages = clothes->Container->GetComponent<ScrollSnapShopItems>();
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->m_ContentHolder->ChildCount(), 2) << "a page button for each entry";
    EXPECT_TRUE(Entry(323)) << "the entries are indexed as in a scrolling category";
    // Comparing the icon with the one in the template shows which template an entry was made from:
    // the paged card here, the small entry for the weapon below.
    EXPECT_EQ(Entry(323)->GetObject().Find("Icon")->GetComponent<Widget>()->Size(),
              shop->BlankPagedElement->Find("Icon")->GetComponent<Widget>()->Size())
        << "each entry is a page-sized card";
    EXPECT_EQ(Entry(101)->GetObject().Find("Icon")->GetComponent<Widget>()->Size(),
              shop->BlankElement->Find("Icon")->GetComponent<Widget>()->Size())
        << "the other categories keep their small entries";

    // Pages count from 0, so page 1 is the shirt, the second entry. Arriving there chooses it and
    // plays the snap sound.
    pages->m_ScrollSnap->GoToPage(1);
    EXPECT_EQ(shop->CurrentSelectedItem, Entry(323));
    EXPECT_TRUE(pages->m_AudioClipSnap->IsPlaying());
    pages->m_ContentHolder->Child(0)->GetComponent<Button>()->click();
    EXPECT_EQ(shop->CurrentSelectedItem, Entry(321)) << "its page button goes to the first page";

    // A page that is no entry only snaps.
    Build(R"({"name": "Banner", "Widget": {}})")->SetParent(pages->m_ScrollSnap->content->GetObject());
    // The sound is stopped first; otherwise the check below could pass on the one still playing
    // from the last move.
    pages->m_AudioClipSnap->Stop();
    pages->m_ScrollSnap->GoToPage(2);
    EXPECT_EQ(pages->m_ScrollSnap->CurrentPage(), 2);
    EXPECT_TRUE(pages->m_AudioClipSnap->IsPlaying());
    EXPECT_EQ(shop->CurrentSelectedItem, Entry(321));
}

TEST_F(ShopScreenTest, AFreeItemIsGivenWhenChosenAndTheEquipButtonFollowsWhatIsWorn)
{
    // The cap has no price, so choosing it is enough to own it, and as clothes it goes straight
    // into the head slot. The button therefore offers to take it off.
    shop->SelectItem(Entry(321));
    EXPECT_TRUE(ShopManager::BoughtAlredy(321)) << "free, so selecting it gives it";
    EXPECT_EQ(StuffManager::IDInSkinSlot(SkinSlot::Head), 321) << "clothes go on when given";
    EXPECT_TRUE(EquipShown());
    EXPECT_EQ(shop->Links.EquipButtonLabel->text, "UNEQUIP");

    // The same call puts on or takes off, depending on what is worn. The cap is still owned
    // afterwards, so the button stays and only its label changes.
    shop->EquipSelected();
    EXPECT_TRUE(StuffManager::SkinSlotIsEmpty(SkinSlot::Head));
    EXPECT_EQ(shop->Links.EquipButtonLabel->text, "EQUIP");

    shop->SelectItem(Entry(323));
    EXPECT_FALSE(EquipShown()) << "not owned yet";
    // Exactly the price of the shirt, so the purchase leaves 0.
    PlayerInfoManager::SetMoney(50);
    shop->BuySelectedItem();
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
    EXPECT_EQ(StuffManager::IDInSkinSlot(SkinSlot::Body), 323);
    // A second purchase changes nothing: MaxAmount is 1 and the money is gone, so the owned count
    // stays at 1.
    shop->BuySelectedItem();
    EXPECT_EQ(ShopManager::GetBIValue(323, false), 1);
}

TEST_F(ShopScreenTest, ChoosingTheSameClothesAgainSwitchesThePreviewBackAndForth)
{
    // The flag tells whether the preview shows the chosen clothes. Each further choice of the same
    // entry flips it: true, false, true.
    shop->SelectItem(Entry(323));
    EXPECT_TRUE(shop->selected);
    shop->SelectItem(Entry(323));
    EXPECT_FALSE(shop->selected) << "the player's own look";
    shop->SelectItem(Entry(323));
    EXPECT_TRUE(shop->selected);
    // Two choices of the bat in a row would flip the flag for clothes; for a weapon it stays true.
    shop->SelectItem(Entry(101));
    shop->SelectItem(Entry(101));
    EXPECT_TRUE(shop->selected) << "a weapon has no own look to go back to";
}

TEST_F(ShopScreenTest, TheRequirementPanelNamesTheLevelsStillMissing)
{
    // The panel has one part for the player level, one for the VIP level and a separator that
    // belongs between them, each checked on its own.
    const Ref<ShopInfoRequirementPanel> panel = Build(R"({"name": "Requirement", "children": [
        {"name": "Panel", "children": [{"name": "Level", "children": [{"name": "Label", "Text": {}}]},
                                       {"name": "Vip", "children": [{"name": "Label", "Text": {}}]},
                                       {"name": "Both"}]}],
        "ShopInfoRequirementPanel": {"m_Panel": "Panel", "m_SeparatorObject": "Panel/Both",
                                     "m_LvlObject": "Panel/Level", "m_LvlText": "Panel/Level/Label",
                                     "m_VIPObject": "Panel/Vip", "m_VIPText": "Panel/Vip/Label"}})")
                                                    ->GetComponent<ShopInfoRequirementPanel>();
    const Ref<GameItem> bat = Entry(101)->GameItem();
    // The requirements are written onto the live catalogue item. The player is at level 1 and VIP
    // level 2, so 5 and 3 are both still missing.
    bat->ShopVariables.playerLvl = 5;
    bat->ShopVariables.VipLvl = 3;
    PlayerInfoManager::SetVipLevel(2);

    panel->ShowItemRequirement(bat, false);
    EXPECT_TRUE(panel->m_Panel->IsActiveSelf());
    EXPECT_EQ(panel->m_LvlText->text, "5");
    EXPECT_EQ(panel->m_VIPText->text, "3");
    EXPECT_TRUE(panel->m_SeparatorObject->IsActiveSelf()) << "both are missing";

    // A VIP level equal to the required 3 is enough. Only the player level remains, so the
    // separator goes as well.
    PlayerInfoManager::SetVipLevel(3);
    panel->ShowItemRequirement(bat, false);
    EXPECT_TRUE(panel->m_LvlObject->IsActiveSelf());
    EXPECT_FALSE(panel->m_VIPObject->IsActiveSelf());
    EXPECT_FALSE(panel->m_SeparatorObject->IsActiveSelf());

    panel->ShowItemRequirement(bat, true);
    EXPECT_FALSE(panel->m_Panel->IsActiveSelf()) << "owned already, whatever the level";
}

TEST_F(ShopScreenTest, FixingAPanelsRectangleCentresItsPivotAndClearsItsOffsets)
{
    // The panel starts with everything wrong: a corner pivot, an offset of 30 and 40, its own size
    // and, set below, a doubled scale. One call must undo all four.
    const Ref<Object> parent = Build(R"({"name": "Holder", "Widget": {"size": [400, 300]}, "children": [
        {"name": "Panel", "Widget": {"anchor": "BottomLeft", "pivot": [0, 0], "at": [30, 40], "size": [100, 50]}}]})");
    const Ref<Object> panel = parent->Find("Panel");
    const Ref<Widget> widget = panel->GetComponent<Widget>();
    panel->SetLocalScale(Vector3(2));

    // With the pivot in the middle and no offset left, the panel sits on the centre of its parent
    // and takes its size of 400 by 300.
    shop->FixPanelRect(panel);
    EXPECT_EQ(panel->LocalScale(), Vector3(1));
    EXPECT_EQ(widget->Pivot(), Vector2(0.5f));
    EXPECT_EQ(widget->Size(), Vector2(400, 300)) << "it fills its parent";
    EXPECT_EQ(Vector2(panel->LocalPosition()), Vector2()) << "centred on it";

    const Ref<ShopInfoPanelManager> panels = Build(R"({"name": "Panels", "children": [
        {"name": "Default", "Widget": {"anchor": "TopLeft", "pivot": [0, 1], "at": [12, -8], "size": [100, 50]}, "ShopInfoPanelDefault": {}}],
        "ShopInfoPanelManager": {"DefaultInfoPanelPrefab": "Default"}})")
                                                 ->GetComponent<ShopInfoPanelManager>();
    // Init puts up the default panel as currInfoPanel, which the manager's own FixPanelRect works
    // on; it must run first.
    panels->Init();
    Object& shown = panels->currInfoPanel->GetObject();
    // The panel is halved after Init, so the check proves that FixPanelRect resets the scale and
    // not only the offset of 12 and -8.
    shown.SetLocalScale(Vector3(0.5f));
    panels->FixPanelRect();
    EXPECT_EQ(shown.LocalScale(), Vector3(1));
    EXPECT_EQ(shown.GetComponent<Widget>()->Pivot(), Vector2(0.5f));
    EXPECT_EQ(shown.GetComponent<Widget>()->AnchoredPosition(), Vector2());
}

TEST_F(ShopScreenTest, AQuestsTargetLeavesOnlyItsCategoryAndClearingItBringsThemAllBack)
{
    const Ref<UIHighlightsManager> highlights = Make<UIHighlightsManager>("Highlights");
    const std::vector<Ref<ShopCategory>> categories = shop->GetShopCategores();
    // The first category is open at this point, which makes the later check that its list is
    // folded mean something.
    shop->Enable();
    // The target is the shirt, so the highlights find its category, clothes, and switch the other
    // category buttons off. This concerns the buttons; the containers with the entries are
    // separate objects.
    highlights->SetTargetItem(Entry(323)->GameItem());
    EXPECT_EQ(highlights->m_TargetShopCategory, categories[1]);
    EXPECT_FALSE(categories[0]->GetObject().IsActiveSelf());
    EXPECT_TRUE(categories[1]->GetObject().IsActiveSelf());
    EXPECT_FALSE(categories[2]->GetObject().IsActiveSelf());
    EXPECT_FALSE(categories[0]->Container->IsActiveSelf()) << "every list is folded";

    // An empty target clears the highlight: every category button returns, and no target entry is
    // left.
    highlights->SetTargetItem({});
    for (const Ref<ShopCategory>& category : categories)
        EXPECT_TRUE(category->GetObject().IsActiveSelf());
    EXPECT_FALSE(highlights->m_TargetShopItem);
}

TEST_F(ShopScreenTest, TheOpenCategoryAndTheChosenEntryWearTheirActiveLooks)
{
    const std::vector<Ref<ShopCategory>> categories = shop->GetShopCategores();
    // White is the active colour given to the categories in the fixture and black the inactive
    // one, so the background's colour alone tells whether a category is open.
    const auto open = [](const Ref<ShopCategory>& category) { return category->Back.Image()->color == Color::white; };
    shop->Enable();
    EXPECT_TRUE(open(categories[0])) << "the shop's own look for categories";
    EXPECT_EQ(categories[1]->Back.Image()->color, Color::black);
    // Opening another category has to change two backgrounds, the new one to white and the old one
    // back.
    shop->ChangeCategory(categories[1]);
    EXPECT_FALSE(open(categories[0]));
    EXPECT_TRUE(open(categories[1]));

    const Ref<ShopItem> cap = Entry(321);
    const Ref<ShopItem> shirt = Entry(323);
    const Color chosen = shirt->Back.Transitor().m_ColorTintData.m_ActivateColor;
    // If the two colours were the same, the checks below could not tell a chosen entry from the
    // others, so the test stops here.
    ASSERT_NE(chosen, shirt->Back.Transitor().m_ColorTintData.m_DeactivateColor) << "the entry's own look";
    shop->SelectItem(shirt);
    EXPECT_EQ(shirt->Back.Image()->color, chosen);
    EXPECT_NE(cap->Back.Image()->color, chosen);
    // Only the background takes the active look; the icon keeps the sprite of its item.
    EXPECT_EQ(shirt->Icon.Image()->sprite, shirt->GameItem()->ShopVariables.ItemIcon.Sprite()) << "its picture stays";
}

} // namespace
} // namespace Game
