#!/usr/bin/env bash
# The script driver's exit status and message tell what went wrong.  Usage: drive_exit_status.sh VIGIL-DRIVE
driver=$1
script=$(mktemp --suffix .lua)
trap 'rm -f "$script"' EXIT
failures=0

# expect STATUS MESSAGE BODY
expect() {
    echo "run({ scene = 'DriverStage' }, function() $3 end)" >"$script"
    output=$("$driver" "$script" 2>&1)
    status=$?
    if [[ $status != "$1" || $output != *"$2"* ]]; then
        printf '%s\n  should give status %s and "%s", but gave %s and:\n%s\n' "$3" "$1" "$2" "$status" "$output"
        ((++failures))
    fi
}

log_error='pcall(load_scene, "Nowhere")'
expect 0 "" 'wait(1)'
expect 1 "at $script:1" 'assert(false)'
expect 1 "waited 2 s in vain" 'wait_for(function() return false end, 2)'
expect 1 "no variable or function 'tapp'" 'tapp("OpenButton")'
expect 1 "near 'end'" 'wait('
expect 1 "the game logged an error" "$log_error"
expect 1 "the game logged an error" "$log_error kill()"
expect 0 "" "expect_error('nowhere') $log_error"
expect 1 "was logged" 'expect_error("never")'
expect 1 "the game crashed" 'os.execute("kill -KILL $PPID")'
exit $((failures > 0))
