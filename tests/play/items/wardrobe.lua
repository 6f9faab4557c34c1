-- Clothes in the preview room and on the hero. Tapping an unowned jacket three times shows it on the dummy, then the
-- player's own outfit, then the jacket again, and the player's loadout stays as it was. The hero suit, bought while
-- the jacket is worn, takes the jacket off all its slots, and the city's hero and his ragdoll wear it; back in the
-- jacket, the default boots return where the suit was. A drag on the preview spins the stand.

--- The item the player wears in a slot, by its loadout key; 0 for none.
local function worn(key)
  local loadout = profile("Loadout")
  return loadout and loadout.Skin[key] or 0
end

local function mesh_of(path)
  return get(path .. ":SkinnedMeshRenderer").mesh
end

run({ scene = "Game", fresh = true, date = "2030-06-15T12:00:00+00:00", saves = NO_SALES,
      profile = { MoneyPlayerInfo = 5000, GemsPlayerInfo = 100, LvLPlayerInfo = 3 } }, function()
  wait_for(function() return is_loaded("ShopRoom") and not active("Waiting/Panel") end, 10)
  open_shop()
  tap("CLOTHES")
  local room = get("ShowRoom:PreviewManager")
  local bare = worn("BodyID")
  tap("Hoodie")
  tap("Jacket")
  wait(1)
  expect_equal(room.PreviewLoadout.Skin.BodyID, 324)
  expect_equal(room.PreviewLoadout.Skin.ArmsID, 324)
  shot("wardrobe-jacket-tried.png")
  tap("Jacket")
  expect_equal(room.PreviewLoadout.Skin.BodyID, bare) -- the player's own look
  tap("Jacket")
  expect_equal(room.PreviewLoadout.Skin.BodyID, 324)
  expect_equal(worn("BodyID"), bare)

  -- A drag on the picture spins the stand, and it eases back to its slow turn.
  local stand = get("WardrobeStand/Top")
  local before = stand.EulerAngles.y
  release(drag("ShopScreen/Content/Info/Preview", { -120, 0 }, 0.3))
  assert(math.abs(stand.EulerAngles.y - before) > 20, "the drag turns the stand")
  wait(2)
  expect_near(get("ShowRoom/Room:PreviewRotator").rotationSpeed, 0.1, 0.01)

  tap("Buy")
  expect_equal(worn("ArmsID"), 324)
  local bare_health = get("Hero:Player").Health.Max
  tap("HeroSuit")
  wait(1)
  shot("wardrobe-suit-tried.png")
  tap("Buy")
  local skin = profile("Loadout").Skin
  expect_equal(skin.BodyID, 327)
  expect_equal(skin.ArmsID, 327)
  expect_equal(skin.FootsID, 327)
  expect_equal(skin.HeadID, 0) -- untouched, so the hero's own head is drawn
  expect_equal(skin.MaskID, 351) -- the suit comes with its mask
  expect_near(get("Hero:Player").Health.Max, bare_health + 25, 0.01) -- the suit's bonus, counted once
  local suit = get("HeroSuit:GameItemClothes").SkinMesh.TriangleCount
  expect_equal(mesh_of("Hero/Model/Body").TriangleCount, suit)
  assert(not get("Hero/Model/Arms:SkinnedMeshRenderer").enabled, "the suit's further slots are hidden")
  assert(get("Hero/Model/Head:SkinnedMeshRenderer").enabled, "the default head returns")
  expect_equal(mesh_of("HeroRagdoll(Clone)/Body").TriangleCount, suit)
  shot("wardrobe-suit-bought.png")

  -- Back into the jacket, which covers fewer slots: the suit leaves all of its own, and the default garments return
  -- on those that the jacket leaves free.
  assert(not get("Hero/Model/Foots:SkinnedMeshRenderer").enabled, "the suit's boots take the feet")
  tap("Jacket")
  tap("Row/Equip")
  skin = profile("Loadout").Skin
  expect_equal(skin.BodyID, 324)
  expect_equal(skin.ArmsID, 324)
  expect_equal(skin.FootsID, 0)
  expect_equal(skin.MaskID, 0)
  expect_near(get("Hero:Player").Health.Max, bare_health, 0.01) -- the suit's bonus is gone with it
  local feet = get("Hero/Model/Foots:SkinnedMeshRenderer")
  assert(feet.enabled and feet.mesh.TriangleCount > 0, "the default feet return")
  expect_equal(mesh_of("Hero/Model/Body").TriangleCount, get("Jacket:GameItemClothes").SkinMesh.TriangleCount)
  assert(get("HeroRagdoll(Clone)/Foots:SkinnedMeshRenderer").enabled, "and so are the ragdoll's feet")
  tap("HeroSuit")
  tap("Row/Equip")
  expect_equal(profile("Loadout").Skin.BodyID, 327)
  close_shop()
  wait(1.5)
  shot("wardrobe-city.png")
end)

run({ scene = "Game", language = "ru", size = { 1024, 768 } }, function()
  spawn("templates/lasting/localization_manager") -- the consent scene would have made it
  wait_for(function() return is_loaded("ShopRoom") end, 10)
  expect_equal(mesh_of("Hero/Model/Body").TriangleCount, get("HeroSuit:GameItemClothes").SkinMesh.TriangleCount)
  open_shop()
  tap("ОДЕЖДА")
  tap("Jeans")
  wait(1)
  shot("wardrobe-ru-4x3.png")
end)
