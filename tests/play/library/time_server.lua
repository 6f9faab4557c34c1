-- The time service that properties are timed by, played by a server on the loopback address whose clock the script
-- sets apart from the device's, or which lets requests go unanswered.

--- Points the game at the loopback server, whose clock reads `at` and then runs on.
function preparations.time_server(at)
  get("@settings/time_service").url = serve_web() .. "/getTime_1_0"
  set_server_time(at)
end

--- From now on the server's clock reads `at` and runs on; with none the server withholds its replies.
function set_server_time(at)
  if at then
    web_answer('{"code":200,"message":{clock}}', 200, at)
  else
    web_answer(nil)
  end
end
