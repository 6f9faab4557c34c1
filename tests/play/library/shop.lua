-- The shop and the weapon panel, as a player works them from the HUD.

--- Opens the shop from the HUD and waits while it fades in.
function open_shop()
  tap("ShopButton", 5)
  wait_for(function() return active("ShopScreen") end, 2)
  wait(0.6)
end

--- Buys the pistol in the open shop and puts it in the sidearm slot.
function buy_pistol()
  tap("WEAPONS")
  tap("Pistol")
  tap("Buy")
  wait_for(function() return active("WeaponSlots") end, 2)
  wait(0.4)
  tap("Sidearm")
  wait_for(function() return not active("WeaponSlots") end, 2)
end

--- Leaves the shop for play.
function close_shop()
  tap("Back")
  wait_for(function() return not active("ShopScreen") and reachable("ShopButton") end, 3)
end

--- Takes a weapon from the weapon panel by its slot, counted from 0 as the panel counts them.
function choose_weapon(slot)
  tap("WeaponPanel")
  wait_for(function() return active("WeaponChoice") end, 2)
  wait(0.3)
  tap("Slot" .. slot)
  wait_for(function() return not active("WeaponChoice") end, 2)
end
