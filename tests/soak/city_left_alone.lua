-- The city left alone at the highest density, ten minutes unless told otherwise, with the simulation within 1.5 ms
-- a frame (see `leave_city_alone`).
-- `vigil-drive tests/soak/city_left_alone.lua [MINUTES = 10]`
leave_city_alone(tonumber((...) or 10), 1.5)
