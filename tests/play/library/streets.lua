-- Getting about the streets as a player does: on foot along them, and stopping a car of the traffic to take it. The
-- streets make a grid, every 100 m from -300 to 300 both ways, and traffic keeps to the right.

local GRID = 100
local HALF_WIDTH = 12.5 -- from a street's middle to the house fronts, pavements included

local function street_at(v) return math.floor(v / GRID + 0.5) * GRID end

local function flat(p) return vector(p.x, 0, p.z) end

--- The streets whose width holds a point, each as { along = "x" or "z", at = its middle's other coordinate }.
local function streets_through(p)
  local list = {}
  if math.abs(p.z - street_at(p.z)) < HALF_WIDTH then list[#list + 1] = { along = "x", at = street_at(p.z) } end
  if math.abs(p.x - street_at(p.x)) < HALF_WIDTH then list[#list + 1] = { along = "z", at = street_at(p.x) } end
  return list
end

--- Whether two points lie in one street, so that one sees the other along it.
function in_one_street(a, b)
  for _, one in ipairs(streets_through(a)) do
    for _, other in ipairs(streets_through(b)) do
      if one.along == other.along and one.at == other.at then return true end
    end
  end
  return false
end

local FRONTS_CLEAR = 9.5 -- from a street's middle, the outer side of the pavement: clear of scaffolds and doorsteps

--- Where to run on the way from `from` to `to` along a street, keeping off the band along the house fronts, where a
--- scaffold or a porch stands across the way of whoever hugs the wall: out of that band first, at a slant, then on.
--- At a junction, or between two streets, `to` itself.
function clear_of_fronts(from, to)
  local streets = streets_through(to)
  if #streets ~= 1 or not in_one_street(from, to) then return to end
  local street = streets[1]
  local function split(p) -- along the street, and aside from its middle
    if street.along == "x" then return p.x, p.z - street.at end
    return p.z, p.x - street.at
  end
  local function join(along, aside)
    if street.along == "x" then return vector(along, to.y, street.at + aside) end
    return vector(street.at + aside, to.y, along)
  end
  local from_along, from_aside = split(from)
  local to_along, to_aside = split(to)
  local clamp = function(aside) return math.max(-FRONTS_CLEAR, math.min(FRONTS_CLEAR, aside)) end
  if math.abs(from_aside) > FRONTS_CLEAR and math.abs(to_along - from_along) > 3 then
    return join(from_along + (to_along > from_along and 2 or -2), clamp(from_aside))
  end
  return join(to_along, clamp(to_aside))
end

--- The edge of the road abreast of a point of a street, on its side: where a runner held against something on the
--- pavement steps out to. At a junction, the junction's middle.
function out_into_the_road(p)
  local streets = streets_through(p)
  if #streets ~= 1 then return vector(street_at(p.x), p.y, street_at(p.z)) end
  local street = streets[1]
  local side = (street.along == "x" and p.z or p.x) - street.at
  local edge = street.at + (side < 0 and -5 or 5)
  return street.along == "x" and vector(p.x, p.y, edge) or vector(edge, p.y, p.z)
end

--- The shortest way on foot between two points of the streets that keeps off the blocks: straight along one street,
--- or to the junction of two and round the corner. Returns its points and its length, or nil.
function way_along_streets(from, to)
  local best, best_length
  for _, a in ipairs(streets_through(from)) do
    for _, b in ipairs(streets_through(to)) do
      local way
      if a.along == b.along and a.at == b.at then
        way = { to }
      elseif a.along ~= b.along then
        way = { a.along == "x" and vector(b.at, to.y, a.at) or vector(a.at, to.y, b.at), to }
      end
      if way then
        local length, at = 0, from
        for _, point in ipairs(way) do
          length, at = length + distance(flat(at), flat(point)), point
        end
        if not best or length < best_length then best, best_length = way, length end
      end
    end
  end
  return best, best_length
end

--- Where to walk next on the way from one point of the streets to another: the next corner of the shortest way, or,
--- between two parallel streets, the junction from which the cross street leads over. Off the streets, the goal.
function next_corner(from, to)
  local way = way_along_streets(from, to)
  if way then return way[1] end
  local here = streets_through(from)[1]
  if not here then return to end
  if here.along == "x" then return vector(street_at(to.x), from.y, here.at) end
  return vector(here.at, from.y, street_at(to.z))
end

--- A thumb kept on the stick: `towards(point)` pushes it the way the hero should go, from the view, and `towards(nil)`
--- lets it back to the middle. With `sprinting`, the other thumb holds the sprint button while the way lies within
--- 45 degrees of the view: a sprint runs where the view looks, the stick only steering it aside, so the stick is
--- pushed across by the tangent of the turn. Farther round he runs without it, and the view swings after him.
function thumb_on_stick(sprinting)
  local finger, at, sprint = hold("MoveStick"), { 0, 0 }, nil
  local self = {}
  function self.towards(where)
    local want, turn = { 0, 0 }, nil
    if where then
      local hero, eye = get("Hero:Player"), get("ViewCamera")
      local to = where - hero.Position
      turn = math.atan(to.x, to.z) - math.atan(eye.Forward.x, eye.Forward.z)
      turn = (turn + 3 * math.pi) % (2 * math.pi) - math.pi
    end
    local ahead = sprinting and turn and math.abs(turn) < math.pi / 4
    if ahead and not sprint and reachable("Sprint") then
      sprint = hold("Sprint")
    elseif not ahead and sprint then
      release(sprint)
      sprint = nil
    end
    if sprint then
      local across = math.tan(turn)
      want = { across * 70, math.sqrt(1 - across * across) * 70 }
    elseif turn then
      want = { math.sin(turn) * 70, math.cos(turn) * 70 }
    end
    if want[1] ~= at[1] or want[2] ~= at[2] then drag(finger, { want[1] - at[1], want[2] - at[2] }, 1 / 60) end
    at = want
  end
  function self.release()
    if sprint then release(sprint) end
    sprint = nil
    release(finger)
    frames(6) -- the stick eases back to the middle before the next touch counts
  end
  return self
end

local RUN_SPEED = 5.5 -- what the hero makes good on foot, sprinting, round corners included

--- A way for the hero to stand in a car's lane ahead of it before it gets there, short of the junction it drives to
--- (where it may turn), and the seconds to spare; nil when there is none. Only a car driving straight along a street
--- is waited for.
local function way_in_front_of(hero, driver)
  local forward = driver.Forward
  local along = math.abs(forward.x) > 0.98 and "x" or math.abs(forward.z) > 0.98 and "z" or nil
  if not along then return nil end
  local sign = along == "x" and (forward.x > 0 and 1 or -1) or (forward.z > 0 and 1 or -1)
  local heading = along == "x" and vector(sign, 0, 0) or vector(0, 0, sign)
  local at = driver.Position
  local s = along == "x" and at.x or at.z
  local junction = sign > 0 and math.floor(s / GRID + 1) * GRID or math.ceil(s / GRID - 1) * GRID
  for ahead = 10, math.abs(junction - s) - 14, 3 do
    local stand = vector(at.x + heading.x * ahead, hero.Position.y, at.z + heading.z * ahead)
    local way, length = way_along_streets(hero.Position, stand)
    if way then
      local mine = length / RUN_SPEED * 1.15 + 2
      local its = ahead / math.max(driver.Speed, 2)
      if mine < its then return way, its - mine end
    end
  end
end

--- The traffic's drivers of cars (not of two-wheelers) that still drive.
local function drivers_of_cars()
  local list = {}
  for _, driver in ipairs(find_all("TrafficDriver")) do
    local body = active(driver) and driver.IsControlled and driver.Object.Parent
    if body and body:find("DrivableCar") and not body:find("DrivableMotorcycle") then list[#list + 1] = driver end
  end
  return list
end

--- Stops a car of the traffic as a player does, by running into its lane ahead of it and standing there until it
--- brakes (waiting at the corner of a junction until one comes that he can reach in time), then takes it from its
--- driver by touch. Returns the car's `DrivableCar` once the hero sits at the wheel.
function take_a_car_from_traffic(seconds)
  local hero = get("Hero:Player")
  local stick = thumb_on_stick()
  local sprint, plan
  local function run(on)
    if on and not sprint then sprint = hold("Sprint") end
    if not on and sprint then
      release(sprint)
      sprint = nil
    end
  end
  local deadline = now() + (seconds or 120)
  while true do
    assert(now() < deadline, "no car of the traffic stopped for the hero")
    if plan then -- given up once the car turns off, or has passed where he meant to stand
      local driver = plan.driver
      local left = plan.way[#plan.way] - driver.Position
      local forward = driver.Forward
      if not (active(driver) and driver.IsControlled and left.x * forward.x + left.z * forward.z > 3
            and forward.x * plan.heading.x + forward.z * plan.heading.z > 0.95) then
        plan = nil
      end
    end
    if not plan then
      for _, driver in ipairs(drivers_of_cars()) do
        local way, spare = way_in_front_of(hero, driver)
        if way and (not plan or spare > plan.spare) then
          plan = { driver = driver, way = way, spare = spare, heading = driver.Forward }
        end
      end
    end
    if plan then
      local driver = plan.driver
      local forward, to = driver.Forward, hero.Position - driver.Position
      local ahead, aside = to.x * forward.x + to.z * forward.z, math.abs(to.x * forward.z - to.z * forward.x)
      if aside < 1.2 and ahead > 3 then -- in its lane, ahead of it: he stands and waits for it to brake
        stick.towards(nil)
        run(false)
        if driver.Speed < 0.3 and driver.RoadBlocked and ahead < 9 then break end
      else
        if #plan.way > 1 and distance(flat(hero.Position), flat(plan.way[1])) < 1.5 then table.remove(plan.way, 1) end
        stick.towards(plan.way[1])
        run(true)
      end
    else -- none to reach in time: he waits at the corner of the nearest junction, where four streets meet
      local p = hero.Position
      local x, z = street_at(p.x), street_at(p.z)
      local corner = vector(x + (p.x < x and -10 or 10), p.y, z + (p.z < z and -10 or 10))
      stick.towards(distance(flat(p), flat(corner)) > 1.5 and corner or nil)
      run(false)
    end
    frames(3)
  end
  stick.release()
  -- Up to its bonnet, which keeps it braked.
  return walk_up_and_get_in(plan.driver.Object.Parent)
end

--- Walks the hero by touch up to a car until the get-in button offers it, taps the button, and waits until he sits at
--- the wheel; `meanwhile` is called on the way. Returns the car's `DrivableCar`.
function walk_up_and_get_in(car, meanwhile)
  local interactions = get("PlayerInteractionsManager")
  local stick = thumb_on_stick()
  assert(wait_for(function()
    if meanwhile then meanwhile() end
    stick.towards(car.Position)
    local offered = interactions.LastDrivableVehicle
    return reachable("GetInButton") and offered and distance(offered.Object, car) < 0.1
  end, 10), "the get-in button offers " .. car.Name)
  stick.release()
  tap("GetInButton")
  assert(wait_for(function() return interactions.sitInVehicle end, 10), "the hero takes the wheel")
  return car:find("DrivableCar")
end

local EDGE = 300 -- the outermost streets
-- From a street's middle to the middle of the lanes on its right: the avenue and the boulevard have two each way.
local function lane_offset(street) return street == 0 and 4 or 1.6 end

local function right_of(v) return vector(v.z, 0, -v.x) end

--- Whether four streets run round the block between two opposite junctions. The park has none through its middle.
local function a_block(a, b)
  local x0, z0 = math.min(a.x, b.x), math.min(a.z, b.z)
  local inside = x0 >= -EDGE and x0 + GRID <= EDGE and z0 >= -EDGE and z0 + GRID <= EDGE
  return inside and not (x0 >= -GRID and x0 < GRID and z0 < -GRID)
end

--- The points that drive a car round a block and back beside where it stands: on to the next junction 20 m or more
--- ahead, then four turns the same way, to the right unless there is no block there. Each point is where the lane
--- driven meets the lane turned into.
function round_the_block(car)
  local at, forward = car.Position, car.Forward
  local streets = streets_through(at) -- the street it stands in says which way it goes, however it faces
  local along = #streets == 1 and streets[1].along or (math.abs(forward.x) > math.abs(forward.z) and "x" or "z")
  local heading = along == "x" and vector(forward.x > 0 and 1 or -1, 0, 0) or vector(0, 0, forward.z > 0 and 1 or -1)
  local s, sign = heading.x ~= 0 and at.x or at.z, heading.x + heading.z
  local ahead = sign > 0 and math.ceil((s + 20) / GRID) * GRID or math.floor((s - 20) / GRID) * GRID
  local first = heading.x ~= 0 and vector(ahead, 0, street_at(at.z)) or vector(street_at(at.x), 0, ahead)
  for _, turn in ipairs({ 1, -1 }) do
    local across = right_of(heading) * (turn * GRID)
    if a_block(first, first + across - heading * GRID) then
      local points, junction, going = {}, first, heading
      for _ = 1, 4 do
        local next = right_of(going) * turn
        local street_in = going.x ~= 0 and junction.z or junction.x
        local street_out = next.x ~= 0 and junction.z or junction.x
        points[#points + 1] = junction + right_of(going) * lane_offset(street_in)
          - going * (turn * lane_offset(street_out))
        junction, going = junction + next * GRID, next
      end
      -- Back in the lane beside where it stood: a car pulled up at the kerb stood beside the posts and trees of
      -- the pavement, which a straight line back to it would run along.
      local street = heading.x ~= 0 and street_at(at.z) or street_at(at.x)
      local lane = street + lane_offset(street) * (heading.x ~= 0 and -heading.x or heading.z)
      points[#points + 1] = heading.x ~= 0 and vector(at.x, 0, lane) or vector(lane, 0, at.z)
      return points
    end
  end
  error("no block to drive round from " .. tostring(at))
end

--- The nearest point to `p` on the middle of a street; the streets run only between the outermost ones.
local function onto_street(p)
  local function clamp(v) return math.max(-EDGE, math.min(EDGE, street_at(v))) end
  local best
  for _, point in ipairs({ vector(clamp(p.x), p.y, p.z), vector(p.x, p.y, clamp(p.z)) }) do
    if math.abs(point.x) <= EDGE and math.abs(point.z) <= EDGE
        and (not best or distance(flat(point), flat(p)) < distance(flat(best), flat(p))) then
      best = point
    end
  end
  return best or vector(clamp(p.x), p.y, clamp(p.z))
end

--- The points of a way from `from` to `target` through the city: out to the nearest street, along the streets to the
--- one nearest the target, round at most one corner, then straight to it.
function way_through_streets(from, target)
  local way = { onto_street(from) }
  local street_end = onto_street(target)
  for _, point in ipairs(way_along_streets(way[1], street_end) or { street_end }) do way[#way + 1] = point end
  way[#way + 1] = target
  return way
end

--- Runs the hero by touch to `target` as a player finds his way across the city: out to the nearest street, along the
--- streets to the one nearest the target, round at most one corner, then straight to it, going round what stands in
--- his way, people included; dialogs are read, the hospital's offers declined and whoever sets upon him fought back
--- on the way. Brought down or carried off, he finds his way again from where he comes to. Ends once `done()` holds,
--- or `target` is reached when none is given.
function run_along_streets(target, done, seconds)
  local hero = get("Hero:Player")
  local from = hero.Position
  local way
  local function plan() way = way_through_streets(hero.Position, target) end
  plan()
  done = done or function() return distance(flat(hero.Position), flat(target)) < 1.5 end
  local stick, sprint = nil, nil -- the thumbs, on the stick and the sprint button while he runs
  local checked, progress, side, aside, aside_until, tries = now(), flat(from), 1, nil, 0, 0
  local last, lost = flat(from), false
  local deadline = now() + (seconds or 120)
  local function let_go()
    if sprint then release(sprint) end
    if stick then stick.release() end
    stick, sprint = nil, nil
  end
  while not done() do
    assert(now() < deadline, ("the hero did not get from %s to %s in time: held up at %s short of %s")
      :format(tostring(from), tostring(target), tostring(hero.Position), tostring(way[1])))
    local offered = reachable("No") -- the hospital's offer to heal one hurt in a fight: declined
    if distance(flat(hero.Position), last) > 8 then lost = true end -- thrown, or woken in the hospital
    last = flat(hero.Position)
    if hero.Dead or dialog_showing() or reachable("CloseAdvert") or offered or not reachable("MoveStick") then
      let_go()
      if hero.Dead then lost = true end
      if reachable("CloseAdvert") then
        tap("CloseAdvert")
      elseif offered then
        tap("No")
      elseif dialog_showing() then
        read_dialogs()
      end
    elseif armed() and attacker_of_hero(12) then
      let_go()
      fight_back()
      lost = true
    elseif lost then
      plan()
      lost, tries, aside_until = false, 0, 0
      checked, progress = now(), flat(hero.Position)
    else
      local at = flat(hero.Position)
      if #way > 1 and distance(at, flat(way[1])) < 2 then table.remove(way, 1) end
      local going_aside = now() < aside_until
      if going_aside then -- each step aside is followed by a full second's try straight on
        checked, progress = now(), at
      elseif now() > checked + 1 then -- held up by something in the way: he goes along it, farther each time, and
        if distance(at, progress) < 0.5 then -- after three tries along its other side
          local ahead = flat(way[1]) - at
          tries = tries + 1
          if tries % 3 == 0 then side = -side end
          aside = right_of(ahead * (1 / math.max(length(ahead), 0.01))) * (side * 10)
          aside_until = now() + math.min(tries, 10)
          going_aside = true
        elseif now() > aside_until + 3 then
          tries = 0
        end
        checked, progress = now(), at
      end
      stick = stick or thumb_on_stick()
      stick.towards(going_aside and hero.Position + aside or past_people(way[1]))
      if not sprint and reachable("Sprint") then sprint = hold("Sprint") end
    end
    frames(3)
  end
  let_go()
end
